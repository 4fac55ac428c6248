// Sound: the settings gate every play and resume; the click and screen tables name the files.
#include "SoundSystem.h"

#include "SettingData.h"
#include "system/Audio.h"

namespace {

// Click names by GAME_CLICK_EFFECT; null where a value plays nothing.
constexpr const char* kClickNames[] = {
    "ge_btn_common", "ge_line",        "ge_equip_com",      "ge_altar",      "ge_btn_buyBear", "ge_btn_heroEvolve",
    "ge_btn_heroUp", "ge_btn_skillUp", "ge_btn_cheese",     "ge_btn_sel",    nullptr,          nullptr,
    "ge_btn_cheese", "ge_btn_heroEvolve", "ge_btn_skillUp", "ge_btn_buyBear",
};
// ClickEffectName checks its index against the enum count, not the array, so the two sizes must
// agree. This catches a missing row but not rows in the wrong order.
static_assert(sizeof kClickNames / sizeof kClickNames[0] == GAME_CLICK_EFFECT_COUNT);

constexpr const char* kEnterViewFiles[] = {
    "ZV_shenMiBuy_panel.wav",     "ZV_VIPBuy_panel.wav", "ZV_ChengJiu_panel.wav", "ZV_chongZhi_panel.wav",
    "ZV_jingLingWang_panel.wav",  "ZV_dengLu_panel.wav", "ZV_heCheng_panel.wav",  "ZV_jinHua_panel.wav",
    "ZV_jinHua1_panel.wav",       "ZV_jinHua2_panel.wav", "ZV_jinglian_panel.wav", "ZV_jingJi_panel.wav",
    "ZV_boss1_panel.wav",         "ZV_boss2_panel.wav",  "ZV_shenYuan_panel.wav", "ZV_team_panel.wav",
};
// A new screen needs its file at the same position as its enum value; ENTER_BOSS_1 is 12 and reads
// entry 12.
static_assert(sizeof kEnterViewFiles / sizeof kEnterViewFiles[0] == SoundSystem::ENTER_VIEW_COUNT);

sys::AudioEngine& Engine() { return sys::AudioEngine::Shared(); }

}  // namespace

// Null has two sources: a value outside 0..15, and the empty entries at 10 and 11.
const char* SoundSystem::ClickEffectName(int effect) {
    return effect >= 0 && effect < GAME_CLICK_EFFECT_COUNT ? kClickNames[effect] : nullptr;
}

const char* SoundSystem::EnterViewFile(int view) {
    return view >= 0 && view < ENTER_VIEW_COUNT ? kEnterViewFiles[view] : nullptr;
}

// Copies the volumes once; musicVolume and effectsVolume return these copies, not the engine's
// current values.
void SoundSystem::Initial() {
    m_musicVolume = Engine().MusicVolume();
    m_effectsVolume = Engine().EffectsVolume();
}

void SoundSystem::Release() { Engine().End(); }

void SoundSystem::playBackgroundMusic(const std::string& name, bool loop) {
    // Returning here leaves music that is already playing untouched.
    if (name == kSilent || !SettingData::Get(SettingData::SOUND)) return;
    Engine().PlayMusic(name, loop);
}

void SoundSystem::pauseBackgroundMusic(bool pause) {
    if (pause) {
        Engine().PauseMusic();
    } else if (SettingData::Get(SettingData::SOUND)) {
        Engine().ResumeMusic();
    }
}

void SoundSystem::playEffect(const std::string& name, bool loop) {
    if (name == kSilent || !SettingData::Get(SettingData::AUDIO)) return;
    Engine().PlayEffect(name, loop);
}

void SoundSystem::pauseAllEffects(bool pause) {
    if (pause) {
        Engine().PauseAllEffects();
    } else if (SettingData::Get(SettingData::AUDIO)) {
        Engine().ResumeAllEffects();
    }
}

void SoundSystem::stopAllEffects() { Engine().StopAllEffects(); }

// Loading ignores the "Audio" setting, since nothing is heard yet.
void SoundSystem::preloadEffect(const std::string& name) {
    if (name != kSilent) Engine().PreloadEffect(name);
}

void SoundSystem::playClickEffect(int effect, bool loop) {
    // The table holds bare names, so the extension is added here: 4 plays "ge_btn_buyBear.mp3", 10
    // plays nothing. Going through playEffect applies the "Audio" setting.
    if (const char* name = ClickEffectName(effect)) playEffect(std::string(name) + ".mp3", loop);
}

void SoundSystem::playEnterViewEffect(int view, bool loop) {
    // Stops first, so the previous screen's effects end even when the switch is off or the view
    // has no file.
    Engine().StopAllEffects();
    if (!m_enterMusic) return;
    if (const char* file = EnterViewFile(view)) playEffect(file, loop);
}
