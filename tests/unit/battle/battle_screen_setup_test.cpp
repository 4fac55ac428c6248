// The battle screen's set-up and end: the field by fight kind, the fighters' places, the start
// sequence holding the replay back, the end of the fight and a close in the middle of it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "BattleScreenKit.h"
#include "BothFightNameData.h"
#include "CopyScene.h"
#include "CopySceneManager.h"
#include "battle/StatusBar.h"
#include "stage/TextLabel.h"

namespace battletest {
namespace {

// Checks how the battle screen is laid out, started, ended and closed, with fights of two
// attackers against three defenders or one against one. Fights are opened through the kit's Open,
// or through PrepareData and Show where the pool's fight kind and stage have to be set first.
// Frame time is then run forward, and the view's places, labels and health are read along with the
// kit's traces of armatures, tips, sounds and result shows. Two tests set a time scale other than
// 1.0 beforehand, so that its return to 1.0 can be seen.
class BattleSetUpTest : public BattleScreenTest {
protected:
    // Two attackers at positions 0 and 3, three defenders at 0, 3 and 5.
    fightkit::RecordBuilder Unequal() {
        fightkit::RecordBuilder b;
        a0 = b.AddFighter(true, 0);
        a3 = b.AddFighter(true, 3);
        d0 = b.AddFighter(false, 0);
        d3 = b.AddFighter(false, 3);
        d5 = b.AddFighter(false, 5);
        b.AddRound();
        b.AddAttack(a0, d0).hitDamage = 100;
        return b;
    }
    // The digit is the position, not the index in the view, which is the order of adding on a
    // side: d5 is fighters(false)[2].
    X_GUID a0, a3, d0, d3, d5;
};

TEST_F(BattleSetUpTest, FightersStandAtTheirPlacesAndNothingMovesBeforeTheStart) {
    BattleFieldUIView* view = Open(Unequal());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(SceneManger::GetSingleton()->GetCurrentStatus(), SceneManger::SCENE_STATUS_BATTLE);
    struct Place {
        bool side;
        int index;
        float x, y;
        int z;
    };
    // x follows position % 3 through 0.2, 0.5 and 0.8 of the width, and position / 3 picks the
    // row, the second one lying further from the middle. Defender 5 gives column 2 and row 1: 0.8
    // * 640 = 512 and 0.82 * 960 = 787.2. An attacker's z is its index; the defenders' z counts
    // down from their number, 3 - 2 = 1 for that one.
    const Place places[] = {
        {true, 0, 0.2f * 640, 0.32f * 960, 0},  {true, 1, 0.2f * 640, 0.12f * 960, 1},
        {false, 0, 0.2f * 640, 0.62f * 960, 3}, {false, 1, 0.2f * 640, 0.82f * 960, 2},
        {false, 2, 0.8f * 640, 0.82f * 960, 1},
    };
    ASSERT_EQ(view->fighters(true).size(), 2u);
    ASSERT_EQ(view->fighters(false).size(), 3u);
    for (const Place& p : places) {
        const FightHero* node = view->fighters(p.side)[p.index].Get();
        EXPECT_FLOAT_EQ(node->Position().x, p.x) << p.side << p.index;
        EXPECT_FLOAT_EQ(node->Position().y, p.y) << p.side << p.index;
        EXPECT_EQ(node->LocalZ(), p.z) << p.side << p.index;
    }
    // n = 3: the start timer holds 1.25 s and the start armature comes 1.1 s after the build.
    EXPECT_FLOAT_EQ(view->getStartTimer(), 1.25f);
    EXPECT_EQ(view->getRoundLabel()->Text(), "Round 0");
    // The checks straddle the marks: 1.0 and 1.2 s around the armature at 1.1 s, then 2.0 and 2.2
    // s around its end at 2.1 s. At 3.7 s the first hit has landed, 1000 - 100 = 900.
    RunFor(1.0f);
    EXPECT_EQ(view->getStartTimer(), 1.25f);  // it does not count down
    EXPECT_TRUE(m_armatures.empty());
    RunFor(0.2f);
    EXPECT_EQ(m_armatures, (std::vector<std::string>{"kaishizhandou:go"}));
    // The start armature lasts 60 / 60 s; until then no HP changes.
    RunFor(0.8f);
    EXPECT_FALSE(view->isStarted());
    EXPECT_TRUE(m_tips.empty());
    EXPECT_EQ(view->hp(false)[0], 1000);
    RunFor(0.2f);
    EXPECT_TRUE(view->isStarted());
    RunFor(1.5f);
    EXPECT_EQ(view->hp(false)[0], 900);
    EXPECT_EQ(view->getRoundLabel()->Text(), "Round 1");
}

TEST_F(BattleSetUpTest, TheBackgroundMusicAndLabelsFollowTheFightKind) {
    // Stage 7 has its own picture and music, stage 8 the picture "-1" and no music.
    m_tables.Row(testenv::kCopySceneGroupTable, {{0, "1"}, {4, "7|8"}});
    m_tables.Row(testenv::kCopySceneTable, {{0, "7"}, {16, "bg_stage7.png"}, {20, "stage7.mp3"}, {9, "12"}});
    m_tables.Row(testenv::kCopySceneTable, {{0, "8"}, {16, "-1"}, {20, ""}, {9, "15"}});
    Register(Unequal());
    struct Case {
        int source;
        int bossKind;
        int stage;  // the last fought stage, -1 none
        const char* picture;
        const char* music;  // what plays afterwards
        bool recommend;
        bool names;
    };
    // Among these cases source 0 alone has the level label, and source 13 picks its picture by
    // bossKind. Stage 7 changes sources 0 and 14 but not 1 and 9, which keep their own picture and
    // battle.mp3.
    const Case cases[] = {
        {0, 1, -1, "bg_lingjianxiaolu.png", "battle.mp3", true, false},
        {0, 1, 7, "bg_stage7.png", "stage7.mp3", true, false},
        {0, 1, 8, "bg_lingjianxiaolu.png", "battle.mp3", true, false},
        {1, 1, 7, "bg_gongdian.png", "battle.mp3", false, true},
        {11, 1, -1, "bg_gongdian.png", "battle.mp3", false, true},
        {12, 1, -1, "bg_gongdian.png", "battle.mp3", false, true},
        {9, 1, 7, "bg_xingji.png", "battle.mp3", false, false},
        {13, 1, -1, "bg_luoxuanshan.png", "battle.mp3", false, false},
        {13, 2, -1, "bg_yulecheng.png", "battle.mp3", false, false},
        {14, 1, 7, "bg_stage7.png", "stage7.mp3", false, true},  // a non-campaign fight takes the stage's
        {15, 1, -1, "bg_lingjianxiaolu.png", "battle.mp3", false, true},
        {2, 1, -1, "bg_lingjianxiaolu.png", "battle.mp3", false, false},
    };
    DataPool* pool = DataPool::GetSingleton();
    // A first name that fills its 32 bytes without a zero byte.
    char full[32];
    // Filled to the last byte, the name has no terminator, so a reader that looked for one would
    // run past the field; the label must hold exactly 32 letters.
    std::memset(full, 'N', sizeof full);
    pool->getBothFightNameData()->m_firstName.SetBytes(full, 32);
    pool->getBothFightNameData()->m_secondName.Set("Rival");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.source) + " stage " + std::to_string(c.stage));
        pool->battleSource = c.source;
        pool->bossKind = c.bossKind;
        Battle()->PrepareData(Unequal().Build());
        CopySceneManager* scenes = pool->getCopySceneManager();
        scenes->battleSceneId = c.stage;
        CopySceneGroup* group = nullptr;
        // The level label follows this current scene, not the last fought stage: with
        // battleSceneId 8, whose row says 15, the text is still "Level 12" from row 7.
        scenes->current[0].scene = scenes->findCopySceneByID(7, group);
        Enter(SceneManger::SCENE_STATUS_MAIN);
        BattleFieldUIView* view = Show();
        ASSERT_NE(view, nullptr);
        const auto* background = dynamic_cast<const stage::Sprite*>(view->FindByName("spriteBK"));
        ASSERT_NE(background, nullptr);
        EXPECT_EQ(background->FrameName(), c.picture);
        EXPECT_EQ(sys::AudioEngine::Shared().CurrentMusic(), c.music);
        const auto* recommend = dynamic_cast<const stage::TextLabel*>(view->FindByName("recommendLabel"));
        EXPECT_EQ(recommend != nullptr, c.recommend);
        if (recommend) {
            EXPECT_EQ(recommend->Text(), "Level 12");
        }
        const auto* first = dynamic_cast<const stage::TextLabel*>(view->FindByName("firstName"));
        const auto* second = dynamic_cast<const stage::TextLabel*>(view->FindByName("secondName"));
        EXPECT_EQ(first != nullptr, c.names);
        if (first && second) {
            EXPECT_EQ(first->Text(), std::string(32, 'N'));
            EXPECT_EQ(second->Text(), "Rival");
            EXPECT_EQ(first->Color().g, 220);
            EXPECT_EQ(first->LocalZ(), 10000);
            EXPECT_FLOAT_EQ(first->Position().y, 20.0f);
            EXPECT_FLOAT_EQ(second->Position().y, 960.0f);
        }
    }
}

TEST_F(BattleSetUpTest, TheFightEndsOnceWithItsSoundAndStops) {
    fightkit::RecordBuilder b = Unequal();
    b.SetWin(true);
    BattleFieldUIView* view = Open(b);
    stage::Stage::Shared().GetScheduler().SetTimeScale(2.0f);  // as a sped-up battle
    ASSERT_TRUE(PlayToEnd());
    Step();
    EXPECT_EQ(ResultShows(), 1);
    EXPECT_EQ(stage::Stage::Shared().GetScheduler().TimeScale(), 1.0f);
    EXPECT_EQ(AudioCount("preloadEffect win_music.mp3"), 1);
    EXPECT_EQ(AudioCount("playEffect win_music.mp3"), 1);
    EXPECT_EQ(AudioCount("playEffect lose_music.mp3"), 0);
    // Tips and health are kept and compared after 3 more seconds, which would expose a replay
    // still running past the end.
    const std::size_t tips = m_tips.size();
    const std::vector<std::int64_t> hp = view->hp(false);
    RunFor(3.0f);
    EXPECT_EQ(ResultShows(), 1);
    EXPECT_EQ(m_tips.size(), tips);
    EXPECT_EQ(view->hp(false), hp);
}

TEST_F(BattleSetUpTest, TwentyRoundsPlayAndNoMore) {
    fightkit::RecordBuilder b;
    // 100000 health against 20 hits of 1 leaves 99980, so no fall can end the fight before the
    // last round.
    const X_GUID a = b.AddFighter(true, 0, {.hp = 100000, .maxHp = 100000});
    const X_GUID d = b.AddFighter(false, 0, {.hp = 100000, .maxHp = 100000});
    for (int r = 0; r < 20; ++r) {
        b.AddRound();
        b.AddAttack(a, d).hitDamage = 1;
    }
    BattleFieldUIView* view = Open(b);
    ASSERT_TRUE(PlayToEnd());
    EXPECT_EQ(Battle()->GetcurRound(), 20);
    EXPECT_EQ(TipsOf("-1").size(), 20u);
    EXPECT_EQ(view->getRoundLabel()->Text(), "Round 20");
}

TEST_F(BattleSetUpTest, ACloseMidFightRestoresTheTimeScaleAndCallsNothingBack) {
    BattleFieldUIView* view = Open(Unequal());
    ASSERT_NE(view, nullptr);
    RunFor(2.5f);  // started, the first hit under way
    stage::Stage::Shared().GetScheduler().SetTimeScale(3.0f);
    // The close destroys the view, so the raw pointer must not be used from here on; the live
    // count below confirms that nothing still holds the object.
    Push(GAME_EVENT_BATTLEFIELD_CLOSE);
    EXPECT_EQ(View(), nullptr);
    EXPECT_EQ(stage::Stage::Shared().GetScheduler().TimeScale(), 1.0f);
    // 200 frames give leftover timers of the closed view time to fire; a result show would betray
    // one.
    for (int i = 0; i < 200; ++i) Step();
    EXPECT_EQ(ResultShows(), 0);
    EXPECT_EQ(stage::Object::LiveCount("BattleFieldUIView"), 0);
}

}  // namespace
}  // namespace battletest
