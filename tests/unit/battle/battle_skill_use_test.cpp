// Skill uses of an attack: when the effect reaches each target by the skill's kind of flight, the
// special-skill darkening and rage, dodges and stuns, the cast move and the way home, and the
// attacker's own heal and damage across several uses.
#include <gtest/gtest.h>

#include <cmath>

#include "BattleScreenKit.h"
#include "battle/SkillBullet.h"
#include "stage/Layer.h"

namespace battletest {
namespace {

// Plays attacks made of skill uses and checks when and how their effects show. Column builds a
// fight in which one use hits two defenders with different damages, so a tip tells which of them
// was reached. PlayNotingSteps runs the frames and samples the first use's step, giving the times
// from which the flight test measures. Other tests call playerSpecialAnimate on the view directly,
// before the replay starts, or follow the attacker's position through the cast and the return.
class SkillUseTest : public BattleScreenTest {
protected:
    // One attacker at position 0 below, defenders at positions 0 and 3 above it.
    fightkit::RecordBuilder Column(int skill, int mp = 0) {
        fightkit::RecordBuilder b;
        a0 = b.AddFighter(true, 0, {.hp = 500, .maxHp = 1000, .mp = mp});
        d0 = b.AddFighter(false, 0);
        d3 = b.AddFighter(false, 3);
        b.AddRound();
        cAttackInfo& attack = b.AddAttack(a0);
        attack.skillOnly = 1;
        b.AddImpact(b.AddSkillUse(attack, skill, d0), kPlainImpact, {{d0, {10}}, {d3, {11}}});
        return b;
    }
    // Plays until the fight ends, noting when the first use reaches each step.
    void PlayNotingSteps() {
        for (double& t : m_stepAt) t = -1.0;
        const double until = m_driver.Elapsed() + 30.0;
        while (View() && !View()->isFinished() && m_driver.Elapsed() < until) {
            Step();
            BattleFieldUIView* view = View();
            if (view->getAttackIndex() == 0) {
                const int step = view->getSkillStep(0);
                // Steps are sampled once a frame and index m_stepAt, so they must lie in 0 to 9; a
                // step passed within a single frame keeps -1.
                if (m_stepAt[step] < 0.0) m_stepAt[step] = m_driver.Elapsed();
                // Bullets are counted on the first frame seen at step 3, and the negative
                // m_bullets is the guard for that. This method does not reset it, so a caller
                // playing a second fight must set it to -1 first.
                if (step == 3 && m_bullets < 0) {
                    m_bullets = 0;
                    m_flights.clear();
                    for (const auto& child : view->Children()) {
                        if (const auto* bullet = dynamic_cast<const SkillBullet*>(child.Get())) {
                            ++m_bullets;
                            m_flights.push_back(bullet->getFlightTime());
                        }
                    }
                }
            }
        }
    }
    double m_stepAt[10] = {};
    int m_bullets = -1;
    std::vector<float> m_flights;  // of the bullets in flight when the first use reached step 3
    X_GUID a0, d0, d3;
};

TEST_F(SkillUseTest, EachKindOfFlightReachesItsTargetsInTime) {
    constexpr float kFrame = stage::testing::ScreenDriver::kFrameSeconds;
    struct Case {
        const char* name;
        int skill;
        int bullets;
        bool byDistance;  // else both targets at once
    };
    const Case cases[] = {
        {"a line", kSmallLine, 0, false},
        {"a projectile per target", kBolt, 2, true},
        {"one projectile through the column", kColumn, 1, true},
        {"a column without speed", kStillColumn, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearTrace();
        m_bullets = -1;
        Enter(SceneManger::SCENE_STATUS_MAIN);
        BattleFieldUIView* view = Open(Column(c.skill));
        ASSERT_NE(view, nullptr);
        PlayNotingSteps();
        ASSERT_EQ(TipsOf("-10").size(), 1u);
        ASSERT_EQ(TipsOf("-11").size(), 1u);
        EXPECT_EQ(m_bullets, c.bullets);
        const double near = TipsOf("-10")[0]->at - m_stepAt[3];
        const double far = TipsOf("-11")[0]->at - m_stepAt[3];
        if (!c.byDistance) {
            EXPECT_EQ(near, far);
            EXPECT_LE(near, 2 * kFrame + 1e-4);
            continue;
        }
        // The targets stand in one column, 0.2 h apart: 0.4 s more at 0.5 h a second.
        EXPECT_NEAR(far - near, 0.4, kFrame + 1e-4);
        // Defender 0 stands 0.62 - 0.32 = 0.3 h from the attacker, 0.6 s at that speed, so the
        // bound rules out an effect that skips the flight.
        EXPECT_GT(near, 0.3);
        if (c.bullets == 2) {
            // Each target when its own bullet lands.
            ASSERT_EQ(m_flights.size(), 2u);
            // The order of m_flights is that of the view's children, so the nearer target's bullet
            // has to come first among them.
            EXPECT_NEAR(near, m_flights[0], 2 * kFrame + 1e-4);
            EXPECT_NEAR(far, m_flights[1], 2 * kFrame + 1e-4);
        }
    }
}

TEST_F(SkillUseTest, ABigSkillCostsRageAndDarkensForASecond) {
    BattleFieldUIView* view = Open(Column(kBigLine, 150));
    ASSERT_NE(view, nullptr);
    FightHero* attacker = view->fighters(true)[0].Get();
    const cAttackInfo& attack = *Battle()->getRoundAttackData()[0];
    const cSkillAttack& use = attack.skills[0];
    // Called by hand while the start sequence, which lasts to 0.9 + 1.0 = 1.9 s here, holds the
    // replay back; the test uses a little over 1.55 s, so the replay makes no call of its own.
    const float d = view->playerSpecialAnimate(attack, use, 0, attacker);
    EXPECT_FLOAT_EQ(d, 1.0f);                                                // the attacker's pulse
    EXPECT_EQ(view->playerSpecialAnimate(attack, use, 0, attacker), -1.0f);  // still running
    // The call answered with -1.0 charges nothing, so rage is 150 - 100 = 50 and not 0.
    EXPECT_EQ(view->mp(true)[0], 50);
    ASSERT_NE(view->getMask(), nullptr);
    EXPECT_EQ(view->getMask()->LocalZ(), 50);
    EXPECT_EQ(attacker->LocalZ(), 100);
    Step();
    EXPECT_EQ(ArmatureCount("fengxitexiao:cast"), 1);
    EXPECT_EQ(AudioCount("playEffect zs_feng.wav"), 1);
    // A second big skill half a second later: its mask stays a full second.
    RunFor(0.5f);
    view->playerSpecialAnimate(attack, use, 1, attacker);
    // A cost of 100 meets 50 left, and rage stops at 0 instead of going to -50.
    EXPECT_EQ(view->mp(true)[0], 0);
    const stage::ColorLayer* second = view->getMask();
    // The first mask's second ends 0.5 s into this one, so the new mask would be hidden by 0.9 s
    // if the old timer acted on it; 0.9 + 0.15 = 1.05 s is past its own end.
    RunFor(0.9f);
    EXPECT_TRUE(second->IsVisible());
    EXPECT_EQ(attacker->LocalZ(), 100);
    RunFor(0.15f);
    EXPECT_FALSE(second->IsVisible());
    EXPECT_EQ(attacker->LocalZ(), 0);
    EXPECT_EQ(view->fighters(false)[0]->LocalZ(), 2);
    EXPECT_EQ(view->fighters(false)[1]->LocalZ(), 1);
    // Each presentation ended its slot's wait: step 1.
    EXPECT_EQ(view->getSkillStep(0), 1);
    EXPECT_EQ(view->getSkillStep(1), 1);
}

TEST_F(SkillUseTest, ASmallSkillGivesRageAndNoMask) {
    BattleFieldUIView* view = Open(Column(kSmallLine, 20));
    ASSERT_NE(view, nullptr);
    const cAttackInfo& attack = *Battle()->getRoundAttackData()[0];
    EXPECT_EQ(view->playerSpecialAnimate(attack, attack.skills[0], 0, view->fighters(true)[0].Get()), 0.0f);
    EXPECT_EQ(view->mp(true)[0], 70);
    EXPECT_EQ(view->getMask(), nullptr);
}

TEST_F(SkillUseTest, DodgesStunsAndTheTargetsRage) {
    fightkit::RecordBuilder b;
    a0 = b.AddFighter(true, 0);
    d0 = b.AddFighter(false, 0);
    d3 = b.AddFighter(false, 3);
    b.AddRound();
    cAttackInfo& attack = b.AddAttack(a0);
    attack.skillOnly = 1;
    fightkit::Hit dodge{d0, {0}};
    dodge.dodged = true;
    fightkit::Hit stun{d3, {15}};
    stun.stunned = true;
    b.AddImpact(b.AddSkillUse(attack, kSmallLine, d0), kPlainImpact, {dodge, stun});
    BattleFieldUIView* view = Open(b);
    ASSERT_NE(view, nullptr);
    PlayNotingSteps();
    // x is 0.2 * 640 = 128 for both; the number stands about 20 above the defender's 0.82 * 960 =
    // 787.2. The dodge shows its picture and no damage number.
    EXPECT_EQ(TipTrace(), (std::vector<std::string>{"dodgeText.png@128", "-15@128,807"}));
    EXPECT_NE(view->fighters(false)[1]->getStunMark(), nullptr);
    EXPECT_EQ(view->fighters(false)[0]->getStunMark(), nullptr);
    // Being targeted gives the same rage whether the hit lands or is dodged.
    EXPECT_EQ(view->mp(false)[0], 25);
    EXPECT_EQ(view->mp(false)[1], 25);
}

TEST_F(SkillUseTest, TheCastMoveAndTheWayHome) {
    struct Case {
        int skill;
        bool moves;
    };
    for (const Case& c : {Case{kAtSpot, true}, Case{kSmallLine, false}}) {
        SCOPED_TRACE(c.skill);
        Enter(SceneManger::SCENE_STATUS_MAIN);
        BattleFieldUIView* view = Open(Column(c.skill));
        ASSERT_NE(view, nullptr);
        FightHero* attacker = view->fighters(true)[0].Get();
        const stage::Point home = attacker->Position();
        const stage::Point spot{0.2f * 640, 0.4f * 960};  // the defender at position 0
        double reached9 = -1.0;
        bool movedAway = false;
        // The driver's elapsed time runs on across both cases, so they share the 60 s limit.
        while (!view->isFinished() && m_driver.Elapsed() < 60.0) {
            Step();
            if (view->getAttackIndex() != 0) continue;
            const stage::Point at = attacker->Position();
            if (at.x != home.x || at.y != home.y) {
                movedAway = true;
                // Away from home the attacker may be at no place but the spot, so the move is a
                // jump; a glide would fail at its first frame in between.
                EXPECT_FLOAT_EQ(at.x, spot.x);
                EXPECT_FLOAT_EQ(at.y, spot.y);
            }
            if (view->getSkillStep(0) == 9 && reached9 < 0.0) {
                reached9 = m_driver.Elapsed();
                // For a skill that moves, the way home falls between 0.25 and 0.35 s after step 9.
                // Comparing y is enough, since home and spot share x = 128.
                RunFor(0.25f);
                EXPECT_EQ(attacker->Position().y != home.y, c.moves);
                RunFor(0.1f);
                EXPECT_FLOAT_EQ(attacker->Position().y, home.y);
            }
        }
        EXPECT_EQ(movedAway, c.moves);
        EXPECT_GE(reached9, 0.0);
    }
}

TEST_F(SkillUseTest, TheAttackersOwnHealAndDamageShowOncePerAttack) {
    fightkit::RecordBuilder b;
    a0 = b.AddFighter(true, 0, {.hp = 20, .maxHp = 1000});
    d0 = b.AddFighter(false, 0);
    b.AddRound();
    cAttackInfo& attack = b.AddAttack(a0, d0);
    attack.lifeGain = 100;
    // Applied once, the health is 20 + 100 - 110 = 10. Repeated for the three uses it would be 20
    // - 3 * 10 = -10.
    attack.reboundDamage = 110;  // three times would fell it
    attack.hitDamage = 5;        // a normal hit follows the uses, without a counter
    for (int i = 0; i < 3; ++i) b.AddImpact(b.AddSkillUse(attack, kSmallLine, d0), kPlainImpact, {{d0, {1}}});
    BattleFieldUIView* view = Open(b);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(PlayToEnd());
    EXPECT_EQ(TipsOf("+100").size(), 1u);
    EXPECT_EQ(TipsOf("-110").size(), 1u);
    EXPECT_EQ(TipsOf("-1").size(), 3u);
    EXPECT_EQ(TipsOf("-5").size(), 1u);
    EXPECT_EQ(view->hp(true)[0], 10);
    EXPECT_TRUE(view->fighters(true)[0]->IsVisible());
    EXPECT_EQ(ArmatureCount("NewAnimation1:fall2"), 0);
}

}  // namespace
}  // namespace battletest
