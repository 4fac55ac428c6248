// Sound and video: the settings gate music and effects, the click and screen tables, the silent name.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RecordingHost.h"
#include "SettingData.h"
#include "SoundSystem.h"
#include "TestEnv.h"
#include "VideoSystem.h"
#include "host/HostCalls.h"
#include "system/Audio.h"

namespace {

class SoundSystemTest : public testenv::CleanTest {
protected:
    // Initial and Init may call the engine themselves, so the record is cleared last and each test
    // sees just its own calls.
    void SetUp() override {
        CleanTest::SetUp();
        m_sound = SoundSystem::GetSingleton();
        m_sound->Initial();
        SettingData::Init();
        Audio().ClearCalls();
    }

    static sys::AudioEngine& Audio() { return sys::AudioEngine::Shared(); }
    std::vector<std::string> Calls() const { return sys::AudioEngine::Shared().Calls(); }

    SoundSystem* m_sound = nullptr;
};

TEST_F(SoundSystemTest, SoundOffKeepsTheLoginMusicFromPlaying) {
    SettingData::Set(SettingData::SOUND, false);
    // Switching the setting off reaches the engine too; clearing here leaves the two calls below
    // as the ones judged.
    Audio().ClearCalls();
    m_sound->playBackgroundMusic("logo.mp3", true);
    m_sound->pauseBackgroundMusic(false);
    EXPECT_TRUE(Calls().empty());
    EXPECT_FALSE(Audio().IsMusicPlaying());

    // Turning it on again resumes; the music starts when asked.
    SettingData::Set(SettingData::SOUND, true);
    m_sound->playBackgroundMusic("logo.mp3", true);
    // The setting alone brings a resume and no start: the request refused earlier is not
    // remembered, so the caller has to ask for the music again.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"resumeMusic", "playMusic logo.mp3"}));
    EXPECT_TRUE(Audio().IsMusicPlaying());
}

TEST_F(SoundSystemTest, SoundSettingPausesAndResumesTheMusic) {
    m_sound->playBackgroundMusic("logo.mp3", true);
    SettingData::Set(SettingData::SOUND, false);
    EXPECT_TRUE(Audio().IsMusicPaused());
    // False asks for a resume. The setting has the last word, so a screen that resumes the music
    // on return can't undo the player's choice.
    m_sound->pauseBackgroundMusic(false);
    EXPECT_TRUE(Audio().IsMusicPaused()) << "no resume while Sound is off";
    SettingData::Set(SettingData::SOUND, true);
    EXPECT_TRUE(Audio().IsMusicPlaying());
    m_sound->pauseBackgroundMusic(true);
    EXPECT_TRUE(Audio().IsMusicPaused());
}

TEST_F(SoundSystemTest, AudioOffBlocksEffects) {
    SettingData::Set(SettingData::AUDIO, false);
    EXPECT_TRUE(Audio().EffectsPaused());
    Audio().ClearCalls();
    m_sound->playEffect("ge_line.mp3");
    m_sound->playClickEffect(GAME_CLICK_EFFECT_COMMON);
    // This asks for the effects to go on, which must be refused while the setting is off; the
    // engine stays paused and gets no call.
    m_sound->pauseAllEffects(false);
    EXPECT_TRUE(Calls().empty());
    EXPECT_TRUE(Audio().EffectsPaused());

    SettingData::Set(SettingData::AUDIO, true);
    EXPECT_FALSE(Audio().EffectsPaused());
    m_sound->playEffect("ge_line.mp3", true);
    EXPECT_EQ(Calls().back(), "playEffect loop ge_line.mp3");
}

TEST_F(SoundSystemTest, ClickEffectsPlayTheirNameAsMp3) {
    // Values 12 to 15 reuse names from further up, while 10, 11, 16 and -1 have none and must
    // reach the engine with no call at all. Value 12, for example, gives "playEffect
    // ge_btn_cheese.mp3".
    const std::vector<std::pair<int, std::string>> table = {
        {0, "ge_btn_common"},      {1, "ge_line"},        {2, "ge_equip_com"},   {3, "ge_altar"},
        {4, "ge_btn_buyBear"},     {5, "ge_btn_heroEvolve"}, {6, "ge_btn_heroUp"}, {7, "ge_btn_skillUp"},
        {8, "ge_btn_cheese"},      {9, "ge_btn_sel"},     {10, ""},              {11, ""},
        {12, "ge_btn_cheese"},     {13, "ge_btn_heroEvolve"}, {14, "ge_btn_skillUp"}, {15, "ge_btn_buyBear"},
        {16, ""},                  {-1, ""},
    };
    for (const auto& [value, name] : table) {
        Audio().ClearCalls();
        m_sound->playClickEffect(value);
        const std::vector<std::string> expected =
            name.empty() ? std::vector<std::string>{} : std::vector<std::string>{"playEffect " + name + ".mp3"};
        EXPECT_EQ(Calls(), expected) << value;
    }
}

TEST_F(SoundSystemTest, EnterViewEffectsStopTheOthersFirst) {
    const std::vector<std::pair<int, std::string>> table = {
        {0, "ZV_shenMiBuy_panel.wav"},     {1, "ZV_VIPBuy_panel.wav"},  {2, "ZV_ChengJiu_panel.wav"},
        {3, "ZV_chongZhi_panel.wav"},      {4, "ZV_jingLingWang_panel.wav"}, {5, "ZV_dengLu_panel.wav"},
        {6, "ZV_heCheng_panel.wav"},       {7, "ZV_jinHua_panel.wav"},  {8, "ZV_jinHua1_panel.wav"},
        {9, "ZV_jinHua2_panel.wav"},       {10, "ZV_jinglian_panel.wav"}, {11, "ZV_jingJi_panel.wav"},
        {12, "ZV_boss1_panel.wav"},        {13, "ZV_boss2_panel.wav"},  {14, "ZV_shenYuan_panel.wav"},
        {15, "ZV_team_panel.wav"},         {16, ""},                    {-1, ""},
    };
    for (const auto& [value, file] : table) {
        Audio().ClearCalls();
        m_sound->playEnterViewEffect(value);
        // The stop is expected for every value, including 16 and -1, which have no file: entering
        // a screen silences the effects of the last one even if it brings no sound of its own.
        std::vector<std::string> expected{"stopAllEffects"};
        if (!file.empty()) expected.push_back("playEffect " + file);
        EXPECT_EQ(Calls(), expected) << value;
    }

    ASSERT_TRUE(m_sound->getEnterMusic());
    // The switch is on by default. Turning it off drops the sound but keeps the stop, even for
    // value 0, which has a file.
    m_sound->setEnterMusic(false);
    Audio().ClearCalls();
    m_sound->playEnterViewEffect(0);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"stopAllEffects"}));
}

TEST_F(SoundSystemTest, TheSilentNamePlaysNothing) {
    // The name "-1" stands for no sound and is held back before the engine in all three calls; the
    // real name after it shows that preloading itself works.
    m_sound->playBackgroundMusic("-1", true);
    m_sound->playEffect("-1");
    m_sound->preloadEffect("-1");
    EXPECT_TRUE(Calls().empty());
    m_sound->preloadEffect("ge_line.mp3");
    EXPECT_EQ(Calls(), (std::vector<std::string>{"preloadEffect ge_line.mp3"}));
}

TEST_F(SoundSystemTest, InitialReadsTheVolumesAndReleaseEndsTheEngine) {
    // The volumes are set in the engine before Initial, which reads them from there. They differ
    // from each other, so mixing up music and effects would be noticed.
    Audio().SetMusicVolume(0.25f);
    Audio().SetEffectsVolume(0.75f);
    m_sound->Initial();
    EXPECT_FLOAT_EQ(m_sound->musicVolume(), 0.25f);
    EXPECT_FLOAT_EQ(m_sound->effectsVolume(), 0.75f);

    m_sound->playBackgroundMusic("logo.mp3", true);
    m_sound->Release();
    // Release ends the engine as its last call, and the music started just before no longer plays.
    EXPECT_EQ(Calls().back(), "end");
    EXPECT_FALSE(Audio().IsMusicPlaying());
}

TEST_F(SoundSystemTest, VideoIsHandedToTheHost) {
    // The recording host has to be in place before the video is asked for, as the call goes
    // straight to whichever host is installed.
    testenv::RecordingHost& host = testenv::RecordingHost::Install();
    VideoSystem::playVedio("intro.mp4");
    const std::vector<testenv::RecordingHost::Call>& calls = host.Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].method, "playVideo");
    // In JNI notation this is a method that takes one String and returns nothing, so the argument
    // list below must hold exactly the file name.
    EXPECT_EQ(calls[0].signature, "(Ljava/lang/String;)V");
    ASSERT_EQ(calls[0].args.size(), 1u);
    EXPECT_EQ(calls[0].args[0].text, "intro.mp4");
}

}  // namespace
