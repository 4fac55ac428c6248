// The replay's two primitives, HP and MP changes with death and resurrection, and one scripted
// three-round fight read as a trace at several frame rates.
#include <gtest/gtest.h>

#include <cmath>

#include "BattleScreenKit.h"
#include "FightRecordKit.h"
#include "battle/FightResultUI.h"
#include "battle/StatusBar.h"
#include "stage/FrameCache.h"
#include "stage/NineSlice.h"
#include "stage/TextLabel.h"
#include "system/FileUtils.h"

namespace battletest {
namespace {

class BattleReplayTest : public BattleScreenTest {
protected:
    // One attacker and one defender of 400 of 1000 HP, no attack: the replay leaves them alone.
    BattleFieldUIView* Duel(int mp = 0, int resurrection = 0) {
        fightkit::RecordBuilder b;
        m_a = b.AddFighter(true, 0, {.hp = 400, .maxHp = 1000, .mp = mp});
        m_d = b.AddFighter(false, 1, {.hp = 400, .maxHp = 1000, .mp = mp});
        b.AddRound();
        b.State(m_d).resurrection = resurrection;
        return Open(b);
    }
    X_GUID m_a, m_d;
};

TEST_F(BattleReplayTest, BloodTipsMovesHpAndBarAndFells) {
    struct Case {
        const char* name;
        std::int64_t value;
        std::int64_t hp;  // afterwards
        float bar;
        bool visible;
        const char* tip;  // "" none
    };
    const Case cases[] = {
        {"a heal above the missing HP fills exactly", -800, 1000, 1.0f, true, "+800"},
        {"nothing", 0, 400, 0.4f, true, ""},
        {"damage", 100, 300, 0.3f, true, "-100"},
        {"to exactly 0 falls", 400, 0, 0.4f, false, "-400"},
        {"far below 0 falls", 5000, -4600, 0.4f, false, "-5000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearTrace();
        Enter(SceneManger::SCENE_STATUS_MAIN);
        BattleFieldUIView* view = Duel();
        ASSERT_NE(view, nullptr);
        ClearTrace();
        view->bloodTips(false, 0, c.value, 0.0f, false);
        Step();
        EXPECT_EQ(view->hp(false)[0], c.hp);
        FightHero* node = view->fighters(false)[0].Get();
        EXPECT_FLOAT_EQ(node->getLifeBar()->getRatio(), c.bar);
        EXPECT_EQ(node->IsVisible(), c.visible);
        EXPECT_EQ(node->getLifeBar()->IsVisible(), c.visible);
        if (*c.tip) {
            ASSERT_EQ(m_tips.size(), 1u);
            EXPECT_EQ(m_tips[0].what, c.tip);
            EXPECT_FLOAT_EQ(m_tips[0].where.y, node->Position().y + 20.0f);
        } else {
            EXPECT_TRUE(m_tips.empty());
        }
        // The seeded source gives the last of the three death movements.
        EXPECT_EQ(m_armatures,
                  c.visible ? std::vector<std::string>{} : std::vector<std::string>{"NewAnimation1:fall2"});
    }
}

TEST_F(BattleReplayTest, AResurrectionReturnsTheFighterOncePerPlayback) {
    BattleFieldUIView* view = Duel(0, 1);
    ASSERT_NE(view, nullptr);
    for (int playback = 0; playback < 2; ++playback) {
        SCOPED_TRACE(playback);
        ClearTrace();
        FightHero* node = view->fighters(false)[0].Get();
        view->bloodTips(false, 0, 600, 0.0f, false);
        Step();
        EXPECT_FALSE(node->IsVisible());
        EXPECT_EQ(view->hp(false)[0], 1000);
        RunFor(0.15f);
        EXPECT_FALSE(node->IsVisible());
        RunFor(0.1f);
        EXPECT_TRUE(node->IsVisible());
        EXPECT_TRUE(node->getLifeBar()->IsVisible());
        EXPECT_FLOAT_EQ(node->getLifeBar()->getRatio(), 1.0f);
        ASSERT_EQ(m_tips.size(), 2u);
        EXPECT_EQ(m_tips[1].what, "+1000");
        EXPECT_FLOAT_EQ(m_tips[1].where.y, node->Position().y + 80.0f);
        EXPECT_EQ(ArmatureCount("fuhuotexiao:rise"), 1);
        EXPECT_EQ(ArmatureCount("NewAnimation1:fall2"), 0);
        EXPECT_EQ(AudioCount("playEffect fuHuo.wav"), playback + 1);
        // The record keeps its count for the next playback.
        EXPECT_EQ(Battle()->GetPool()->GetDefenseFighters()[0]->GetResurrection(), 1);
        // The next fall in this playback is final.
        view->bloodTips(false, 0, 1000, 0.0f, false);
        RunFor(0.5f);
        EXPECT_FALSE(node->IsVisible());
        EXPECT_EQ(ArmatureCount("fuhuotexiao:rise"), 1);
        EXPECT_EQ(ArmatureCount("NewAnimation1:fall2"), 1);
        // The result screen's replay: the same record from its first round, in a new view.
        Battle()->SetcurRound(0);
        Push(GAME_EVENT_BATTLEFIELD_CLOSE);
        view = Show();
        ASSERT_NE(view, nullptr);
    }
}

TEST_F(BattleReplayTest, MagicUpdateSetsPictureLengthAndGlow) {
    struct Case {
        int start;
        int delta;
        int mp;
        const char* picture;
        float length;
        bool glow;
    };
    const Case cases[] = {
        {0, 250, 250, "ZV_Fight_Bar_Hp.png", 0.5f, true},
        {0, 100, 100, "ZV_Fightt_Bar_Mp.png", 1.0f, true},
        {0, 101, 101, "ZV_Fightt_Bar_Nq.png", 0.01f, true},
        {50, -100, 0, "ZV_Fightt_Bar_Mp.png", 0.0f, false},
        {280, 50, 300, "ZV_Fight_Bar_Hp.png", 1.0f, true},
        {150, -60, 90, "ZV_Fightt_Bar_Mp.png", 0.9f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " " + std::to_string(c.delta));
        Enter(SceneManger::SCENE_STATUS_MAIN);
        BattleFieldUIView* view = Duel(c.start);
        ASSERT_NE(view, nullptr);
        view->magicUpdate(true, 0, c.delta);
        EXPECT_EQ(view->mp(true)[0], c.mp);
        const FightHero* node = view->fighters(true)[0].Get();
        StatusBar* rage = node->getRageBar();
        EXPECT_EQ(rage->getBar()->Frame()->Name(), c.picture);
        EXPECT_NEAR(rage->getRatio(), c.length, 1e-6);
        EXPECT_EQ(node->getRageGlow() != nullptr, c.glow);
    }
}

// The scripted fight: round 1 a critical normal hit answered by a counter and a skill use of two
// impacts on one target with two extra hits; round 2 a side-wide impact and a fall with
// resurrection; round 3 without attacks.
class ScriptedFightTest : public BattleScreenTest {
protected:
    fightkit::RecordBuilder Script() {
        fightkit::RecordBuilder b;
        a0 = b.AddFighter(true, 0);
        a1 = b.AddFighter(true, 1);
        d0 = b.AddFighter(false, 0);
        d1 = b.AddFighter(false, 1);
        b.AddRound();
        cAttackInfo& hit = b.AddAttack(a0, d0);
        hit.hitLabel = 1;
        hit.hitDamage = 300;
        hit.reboundDamage = 50;
        cAttackInfo& skill = b.AddAttack(a1);
        skill.skillOnly = 1;
        cSkillAttack& use = b.AddSkillUse(skill, kSmallLine, d1);
        b.AddImpact(use, kPlainImpact, {{d1, {100, 20, 30}}});
        b.AddImpact(use, kPlainImpact, {{d1, {40}}});
        b.AddRound();
        b.State(d0).hp = 700;
        b.State(d0).resurrection = 1;
        b.State(d1).hp = 810;
        b.State(a0).hp = 950;
        cAttackInfo& wide = b.AddAttack(d1);
        wide.skillOnly = 1;
        b.AddImpact(b.AddSkillUse(wide, kSmallLine, a0), kSideImpact, {{a0, {70}}, {a1, {70}}});
        b.AddAttack(a0, d0).hitDamage = 800;
        b.AddRound();
        b.State(d0).resurrection = 0;
        b.SetWin(true);
        return b;
    }
    // Plays the script at the driver's frame length, with one frame of `oddFrame` seconds after
    // `oddAfter` seconds when given.
    void Play(float frame, float oddFrame = 0.0f, double oddAfter = 0.0) {
        m_driver.SetFrameLength(frame);
        BattleFieldUIView* view = Open(Script());
        ASSERT_NE(view, nullptr);
        bool odd = oddFrame > 0.0f;
        const double until = m_driver.Elapsed() + 60.0;
        while (!View()->isFinished() && m_driver.Elapsed() < until) {
            if (odd && m_driver.Elapsed() >= oddAfter) {
                Step(oddFrame);
                odd = false;
            } else {
                Step();
            }
        }
        ASSERT_TRUE(View()->isFinished());
        Step();
    }
    X_GUID a0, a1, d0, d1;
};

TEST_F(ScriptedFightTest, TheTraceIsTheSameAtEveryFrameRate) {
    // Attackers at (128, 307) and (320, 307), defenders at (128, 595) and (320, 595).
    const std::vector<std::string> expected = {
        "bigAttack.png@128",    "dodgeText.png@128", "-300@128,615",  "-50@128,327",  // round 1, the hit
        "doubleAttack.png@320", "-100@320,615",      "-20@320,615",   "-30@320,615",
        "-40@320,615",                                                 // the skill
        "dodgeText.png@128",    "-800@128,615",      "+1000@128,675",  // round 2
    };
    struct Case {
        const char* name;
        float frame;
        float odd;
    };
    const Case cases[] = {{"30 fps", 1.0f / 30, 0.0f},
                          {"45 fps", 1.0f / 45, 0.0f},
                          {"60 fps", 1.0f / 60, 0.0f},
                          {"45 fps with a 0.5 s frame", 1.0f / 45, 0.5f}};
    Register(Script());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearTrace();
        sys::AudioEngine::Shared().ClearCalls();
        const int shown = ResultShows();
        Enter(SceneManger::SCENE_STATUS_MAIN);
        Play(c.frame, c.odd, 4.0);
        if (HasFatalFailure()) return;
        EXPECT_EQ(TipTrace(), expected);
        EXPECT_EQ(m_armatures, (std::vector<std::string>{"kaishizhandou:go", "fengxitexiaoxiao:cast",
                                                         "fengxitexiaoxiao:cast", "fuhuotexiao:rise"}));
        EXPECT_EQ(ResultShows(), shown + 1);
        EXPECT_EQ(AudioCount("playEffect win_music.mp3"), 1);
        EXPECT_EQ(AudioCount("playEffect fuHuo.wav"), 1);
        BattleFieldUIView* view = View();
        EXPECT_TRUE(view->isCritical());
        EXPECT_EQ(view->hp(false)[0], 700);  // round 3 as the record has it
        EXPECT_TRUE(view->fighters(false)[0]->IsVisible());
        EXPECT_EQ(view->mp(false)[1], 0);  // round starts refresh the lists from the record
        EXPECT_EQ(view->getRoundLabel()->Text(), "Round 3");
        const float frame = c.odd > 0.0f ? 0.5f : c.frame;
        // Extra hits 0.25 s apart, the resurrection 0.2 s after the fall, each within a frame.
        const auto hits = std::vector<const Sighting*>{TipsOf("-100")[0], TipsOf("-20")[0], TipsOf("-30")[0]};
        if (c.odd == 0.0f) {
            EXPECT_NEAR(hits[1]->visibleAt - hits[0]->visibleAt, 0.25, c.frame + 1e-4);
            EXPECT_NEAR(hits[2]->visibleAt - hits[0]->visibleAt, 0.5, c.frame + 1e-4);
        }
        EXPECT_NEAR(TipsOf("+1000")[0]->at - TipsOf("-800")[0]->at, 0.2, frame + 1e-4);
    }
}

TEST_F(ScriptedFightTest, TheResultScreensReplayPlaysTheSameFightAndShowsTheResultAgain) {
    sys::FileUtils::Shared().AddSearchPath(std::string(GAME_SOURCE_DIR) + "/Resources/layouts/battle/", true);
    stage::Stage::Shared().Assets().SetPermissive(true);
    SettingData::Set(SettingData::SOUND, true);
    // The side-wide impact of round 2 fells the second attacker: no number, the next round hides it.
    fightkit::RecordBuilder b = Script();
    b.State(a1).hp = 0;
    Register(b);
    Enter(SceneManger::SCENE_STATUS_MAIN);
    m_driver.SetFrameLength(1.0f / 60);
    ASSERT_NE(Open(b), nullptr);
    ASSERT_TRUE(PlayToEnd());
    Step();
    ASSERT_FALSE(View()->fighters(true)[1]->IsVisible());
    const std::vector<std::string> first = TipTrace();
    const std::vector<std::string> firstArmatures = m_armatures;
    const int shown = ResultShows();
    auto* result = dynamic_cast<FightResultUIView*>(Controller<FightResultUI>()->getView());
    ASSERT_NE(result, nullptr);

    std::vector<int> order;
    for (GAME_EVENT_ID id :
         {GAME_EVENT_FIGHTRESULT_CLOSE, GAME_EVENT_BATTLEFIELD_CLOSE, GAME_EVENT_BATTLEFIELD_SHOW})
        EventSystem::GetSingleton()->RegisterEventFunctionHandle(
            id,
            [](const tGameEventData* event, std::uint64_t user) {
                reinterpret_cast<std::vector<int>*>(user)->push_back(event->define->id);
            },
            reinterpret_cast<std::uint64_t>(&order));
    ClearTrace();
    sys::AudioEngine::Shared().ClearCalls();
    result->onButtonReplay(nullptr);
    Step();
    EXPECT_EQ(order, (std::vector<int>{GAME_EVENT_FIGHTRESULT_CLOSE, GAME_EVENT_BATTLEFIELD_CLOSE,
                                       GAME_EVENT_BATTLEFIELD_SHOW}));
    EXPECT_EQ(AudioCount("playMusic gamein.mp3"), 1);
    ASSERT_NE(View(), nullptr);
    ASSERT_TRUE(PlayToEnd());
    Step();
    // The fall by the side-wide impact and the resurrection play again as the first time.
    EXPECT_EQ(TipTrace(), first);
    EXPECT_EQ(m_armatures, firstArmatures);
    EXPECT_FALSE(View()->fighters(true)[1]->IsVisible()) << "felled again in the second playback";
    EXPECT_EQ(ResultShows(), shown + 1);
}

}  // namespace
}  // namespace battletest

namespace battletest {
namespace {

class CapacityReplayTest : public BattleScreenTest {};

TEST_F(CapacityReplayTest, ARecordAtEveryCapacityReplaysToItsEnd) {
    Register(fightkit::RecordBuilder());
    std::unique_ptr<cFightInfo> record = fightkit::FullRecord();
    // Every attack between fighters of the record, the first impact of every use on all six
    // defenders (the others name nobody); the skill-level counts beyond their arrays, which the
    // replay must hold to them on its own.
    for (int r = 0; r < record->roundCount; ++r) {
        cFightRoundInfo& round = record->rounds[r];
        for (int a = 0; a < round.attackCount; ++a) {
            cAttackInfo& attack = round.attacks[a];
            attack.attacker = record->attackers[a % cFightInfo::kSideCapacity].guid;
            attack.target = record->defenders[a % cFightInfo::kSideCapacity].guid;
            for (cSkillAttack& use : attack.skills) {
                use.target = attack.target;
                for (cImpactInfo& impact : use.impacts) {
                    for (int t = 0; t < cImpactInfo::kTargetCapacity && &impact == &use.impacts[0]; ++t)
                        impact.targets[t] = record->defenders[t].guid;
                    impact.extraHits = 1000;
                    impact.targetCount = 1000;
                }
                use.impactCount = 1000;
            }
            attack.skillCount = 1000;
        }
    }
    Battle()->PrepareData(std::move(record));
    BattleFieldUIView* view = Show();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->fighters(true).size(), 6u);
    EXPECT_EQ(view->fighters(false).size(), 6u);
    // Long frames and no trace: thousands of numbers play.
    m_driver.SetFrameLength(0.1f);
    int tips = 0;
    while (!view->isFinished() && m_driver.Elapsed() < 3000.0) {
        m_driver.Step();
        for (const auto& child : view->Children()) tips += dynamic_cast<FightTips*>(child.Get()) != nullptr;
    }
    EXPECT_TRUE(view->isFinished());
    EXPECT_EQ(Battle()->GetcurRound(), cFightInfo::kRoundCapacity);
    EXPECT_GT(tips, 0);
}

}  // namespace
}  // namespace battletest
