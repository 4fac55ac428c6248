// The fighter node on the stage clock: its build, its entrance, the length of every motion (also
// sped up) and its two marks.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BattleData.h"
#include "FightRecordBuilder.h"
#include "GameHelper.h"
#include "ModelTables.h"
#include "ScreenKit.h"
#include "SettingData.h"
#include "SoundSystem.h"
#include "battle/FightHero.h"
#include "battle/StatusBar.h"
#include "stage/NineSlice.h"
#include "stage/Skeleton.h"
#include "stage/Sprite.h"
#include "stage/Stage.h"
#include "stage/TextLabel.h"
#include "system/Audio.h"

namespace {

// Real seconds per driver step. At time scale 2 the stage clock advances twice this much in one
// step, so the tests multiply by the scale before comparing with a motion's length.
constexpr float kFrame = stage::testing::ScreenDriver::kFrameSeconds;
// The scale of a fighter's body at rest: 448 / 768, about 0.583. The tests give end scales and
// offsets as multiples of it.
constexpr float kS0 = 640.0f * 0.7f / 768.0f;

// Gives the fighter node what it looks up by name, pictures of known size and the two mark
// armatures, together with a battle from which real fighters come. The sizes matter: the expected
// positions of the bars and of the stun mark are worked out from the pedestal's 40 and the body's
// 200 in height.
class FightHeroTest : public testenv::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        stage::AssetCatalog& art = stage::Stage::Shared().Assets();
        art.AddImage("zhp_knight.png", {100, 200});
        for (const char* file : {"ZV_Down_Di.png", "ZV_Herobadydown_2.png", "ZV_Down_2.png", "ZV_Down_3.png"})
            art.AddImage(file, {120, 40});
        art.AddImage("ZV_Fightt_Bar_Bg.png", {80, 10});
        for (const char* file :
             {"ZV_Fightt_Bar_Hp.png", "ZV_Fightt_Bar_Mp.png", "ZV_Fightt_Bar_Nq.png", "ZV_Fight_Bar_Hp.png"})
            art.AddImage(file, {78, 8});
        art.AddImage("ZV_Fight_Yingzi.png", {90, 30});
        stage::Stage::Shared().Skeletons().Define("nuqitexiao", {{"glow", 30, true}});
        stage::Stage::Shared().Skeletons().Define("xuanyun", {{"spin", 30, true}});
        SettingData::Init();
        SoundSystem::GetSingleton()->Initial();
        // The call list is shared between tests, and StunSounds counts over the whole of it, so it
        // has to start empty here.
        sys::AudioEngine::Shared().ClearCalls();
        m_driver.EnsureScene();
    }
    void TearDown() override {
        // The battle is released while the base fixture's environment is still up.
        m_battle.Release();
        ScreenTest::TearDown();
    }

    // Fighters of the given MPs (the first six attack, the rest defend), knights of quality 4 and colour
    // class 2 with HP 800 of 1000, in their first round.
    std::vector<BattleObject*> Fighters(const std::vector<int>& mps) {
        fightkit::RecordBuilder b;
        // Defenders are monsters by default; as heroes they go through the same art, quality and
        // colour as the attackers, so a test may treat both sides alike.
        b.SetDefendersAreHeroes(true);
        for (std::size_t i = 0; i < mps.size(); ++i) {
            fightkit::FighterArgs args;
            args.hp = 800;
            args.maxHp = 1000;
            args.mp = mps[i];
            args.art = "knight.jpg";
            args.name = "Knight";
            args.quality = 4;
            args.color = 23;
            b.AddFighter(i < 6, static_cast<int>(i % 6), args);
        }
        // The round comes after the last fighter, because the builder refuses new fighters once a
        // round exists. The tables in turn must be registered before PrepareData, since art and
        // names are taken from them.
        b.AddRound();
        b.WriteTables(m_tables);
        m_tables.RegisterAll();
        m_battle.Initial();
        m_battle.PrepareData(b.Build());
        EXPECT_TRUE(m_battle.tickRound());
        std::vector<BattleObject*> fighters = m_battle.GetPool()->GetAttackFighters();
        for (BattleObject* d : m_battle.GetPool()->GetDefenseFighters()) fighters.push_back(d);
        return fighters;
    }

    // A fighter node on stage whose entrance (delay 0) has ended.
    stage::Ptr<FightHero> Entered(BattleObject* fighter) {
        stage::Ptr<FightHero> hero(FightHero::creatItem(fighter));
        m_driver.Show(hero.Get());
        hero->playActionHero(0.0f);
        m_driver.RunFor(0.45f);
        return hero;
    }

    // Counts direct children by armature name. The node's getters return one pointer at most, so a
    // mark added twice would show up only in this count.
    static std::size_t ArmaturesOf(const stage::Node& node, const std::string& name) {
        std::size_t n = 0;
        for (const stage::Ptr<stage::Node>& child : node.Children()) {
            const auto* skeleton = dynamic_cast<const stage::Skeleton*>(child.Get());
            if (skeleton && skeleton->ArmatureName() == name) ++n;
        }
        return n;
    }
    static long StunSounds() {
        const std::vector<std::string>& calls = sys::AudioEngine::Shared().Calls();
        return std::count(calls.begin(), calls.end(), "playEffect stun.wav");
    }

    // Declared before the battle, so the tables are destroyed after it.
    testenv::ModelTables m_tables;
    BattleData m_battle;
};

TEST_F(FightHeroTest, ItIsBuiltInvisibleWithItsBarsUnderThePedestal) {
    BattleObject* fighter = Fighters({50}).front();
    stage::Ptr<FightHero> hero(FightHero::creatItem(fighter));
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->getFighter(), fighter);
    EXPECT_FLOAT_EQ(hero->getBaseScale(), kS0);

    stage::Sprite* body = hero->getBody();
    EXPECT_EQ(body->FrameName(), "zhp_knight.png");
    EXPECT_EQ(body->LocalZ(), 30);
    EXPECT_EQ(body->Anchor(), (stage::Point{0.5f, 0.0f}));
    // 4% of a height of 960 below the node's origin, which is -38.4. The ring and the bars below
    // start from the same ground point, scaled by kS0.
    EXPECT_FLOAT_EQ(body->Position().y, -0.04f * 960.0f);
    // Body and pedestal are hidden by a zero scale, not by the visible flag, because the entrance
    // grows them. Bars, shadow and name use the flag instead and are switched on at its end.
    EXPECT_EQ(body->ScaleX(), 0.0f);
    EXPECT_EQ(hero->getPedestal()->ScaleX(), 0.0f);
    // Quality 4 and colour class 2: the form ring of 3 and the body shadow of 2, no level disc.
    stage::Node* ring = hero->getPedestal()->ChildByTag(GameHelper::kSubbaseFormTag);
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(dynamic_cast<stage::Sprite*>(ring)->FrameName(), "ZV_Down_3.png");
    EXPECT_FLOAT_EQ(ring->Position().y, -38.4f * kS0);
    EXPECT_EQ(hero->getPedestal()->ChildByTag(GameHelper::kSubbaseLevelBgTag), nullptr);

    EXPECT_FALSE(hero->getBarNode()->IsVisible());
    EXPECT_FALSE(hero->getShadow()->IsVisible());
    EXPECT_FALSE(hero->getNameLabel()->IsVisible());
    EXPECT_EQ(hero->getNameLabel()->Text(), "Knight");
    EXPECT_EQ(hero->getNameLabel()->Color(), GameHelper::qualityColor(4));
    EXPECT_EQ(hero->getShadow()->LocalZ(), -1);

    // Under the pedestal reference (40 high at the ground point): life, rage, then shadow and name.
    const float ground = -38.4f * kS0;
    EXPECT_FLOAT_EQ(hero->getLifeBarBackground()->Position().y, ground - 16.0f);
    EXPECT_FLOAT_EQ(hero->getRageBarBackground()->Position().y, ground - 16.0f - 11.0f);
    EXPECT_FLOAT_EQ(hero->getShadow()->Position().y, ground - 16.0f - 30.0f);
    EXPECT_EQ(hero->getNameLabel()->Position(), hero->getShadow()->Position());
    ASSERT_NE(hero->getLifeBar(), nullptr);
    EXPECT_EQ(hero->getLifeBar()->Parent(), hero->getLifeBarBackground());
    EXPECT_EQ(hero->getLifeBar()->Position(), (stage::Point{1.0f, 5.0f}));
    // 800 of 1000 HP.
    EXPECT_FLOAT_EQ(hero->getLifeBar()->getRatio(), 0.8f);
    ASSERT_NE(hero->getRageBar(), nullptr);
    EXPECT_EQ(hero->getRageBar()->Position(), (stage::Point{0.0f, 5.0f}));
    EXPECT_EQ(hero->getRageBar()->Parent(), hero->getRageBarBackground());

    EXPECT_EQ(FightHero::creatItem(nullptr), nullptr);
}

// The bar fills once per hundred MP and changes its picture with each of the first three fillings.
// A full hundred belongs to the filling it completes: 100 is a full first bar and 101 starts the
// second at 0.01, so a plain remainder, which gives 0 for 100 and 200, would be wrong. A negative
// MP is drawn by its size, -30 as 0.3.
TEST_F(FightHeroTest, TheRageBarTakesItsPictureAndLengthFromTheMp) {
    struct Case {
        int mp;
        const char* picture;
        float length;
    };
    const Case cases[] = {
        {0, "ZV_Fightt_Bar_Mp.png", 0.0f},   {50, "ZV_Fightt_Bar_Mp.png", 0.5f},
        {100, "ZV_Fightt_Bar_Mp.png", 1.0f}, {101, "ZV_Fightt_Bar_Nq.png", 0.01f},
        {200, "ZV_Fightt_Bar_Nq.png", 1.0f}, {201, "ZV_Fight_Bar_Hp.png", 0.01f},
        {250, "ZV_Fight_Bar_Hp.png", 0.5f},  {-30, "ZV_Fightt_Bar_Mp.png", 0.3f},
    };
    std::vector<int> mps;
    for (const Case& c : cases) mps.push_back(c.mp);
    const std::vector<BattleObject*> fighters = Fighters(mps);
    // Cases and fighters are paired by index below, so a fighter lost on the way would shift the
    // expectations.
    ASSERT_EQ(fighters.size(), std::size(cases));
    for (std::size_t i = 0; i < fighters.size(); ++i) {
        SCOPED_TRACE("MP " + std::to_string(cases[i].mp));
        stage::Ptr<FightHero> hero(FightHero::creatItem(fighters[i]));
        StatusBar* rage = hero->getRageBar();
        ASSERT_NE(rage, nullptr);
        EXPECT_EQ(rage->getBar()->Frame()->Name(), cases[i].picture);
        EXPECT_NEAR(rage->getRatio(), cases[i].length, 1e-6);
    }
}

TEST_F(FightHeroTest, WithoutItsPicturesItIsBuiltAndStillEnters) {
    BattleObject* fighter = Fighters({100}).front();
    // Cleared after the fighter is made and before the node is, so each picture lookup in
    // creatItem fails. The MP of 100 also brings the entrance to the point where it asks for the
    // rage glow.
    stage::Stage::Shared().Assets().Clear();
    stage::Ptr<FightHero> hero(FightHero::creatItem(fighter));
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->getLifeBar(), nullptr);
    EXPECT_EQ(hero->getRageBar(), nullptr);
    EXPECT_EQ(hero->getShadow(), nullptr);
    m_driver.Show(hero.Get());
    hero->playActionHero(0.0f);
    m_driver.RunFor(0.45f);
    EXPECT_TRUE(hero->getBarNode()->IsVisible());
    // The name shares the shadow's position but does not depend on it: it appears although there
    // is no shadow.
    EXPECT_TRUE(hero->getNameLabel()->IsVisible());
    EXPECT_FLOAT_EQ(hero->getBody()->ScaleX(), kS0);
    // Callers time the fight by the returned length, so it stays the same without pictures.
    EXPECT_EQ(hero->attctHit(1), 0.5f);
    hero->playStun(true);
    EXPECT_EQ(hero->getRageBar(), nullptr);
}

// Runs each motion from rest and counts the frames until the bobbing is again the body's only
// action. The returned length is in stage seconds and so does not change with the time scale: at
// scale 2 the attack still returns 0.5 but takes 0.25 s of driver time.
TEST_F(FightHeroTest, EveryMotionLastsWhatItReturnsAlsoSpedUp) {
    struct Case {
        const char* what;
        std::function<float(FightHero&)> motion;
        float duration;
        float endX, endY;  // the body's scale afterwards, in s0
    };
    const Case cases[] = {
        {"attack 1", [](FightHero& h) { return h.attctHit(1); }, 0.5f, 1.0f, 1.0f},
        {"attack 2", [](FightHero& h) { return h.attctHit(2); }, 0.5f, 1.0f, 1.0f},
        {"attack 0", [](FightHero& h) { return h.attctHit(0); }, 0.5f, 1.0f, 1.0f},
        {"attack -3", [](FightHero& h) { return h.attctHit(-3); }, 0.5f, 1.0f, 1.0f},
        {"hit", [](FightHero& h) { return h.beAttctHit(); }, 0.2f, 1.0f, 1.0f},
        {"skill", [](FightHero& h) { return h.skillHit(); }, 1.0f, 0.9f, 0.9f},
        {"resurrection", [](FightHero& h) { return h.resurrection(3.0f); }, 0.9f, 1.0f, 1.0f},
        {"dodge", [](FightHero& h) { return h.playDodge(); }, 0.2f, 1.0f, 1.0f},
    };
    BattleObject* fighter = Fighters({0}).front();
    for (const float timeScale : {1.0f, 2.0f}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " at time scale " + std::to_string(timeScale));
            // The previous case may have left scale 2, and Entered counts on normal speed.
            stage::Stage::Shared().GetScheduler().SetTimeScale(1.0f);
            stage::Ptr<FightHero> hero = Entered(fighter);
            stage::Sprite* body = hero->getBody();
            ASSERT_EQ(body->RunningActionCount(), 1u) << "only the bobbing";
            // A turn given beforehand shows what a motion does to the rotation: the hit sets it
            // back to 0, the others must leave the 15 degrees as they are.
            body->SetRotation(15.0f);
            stage::Stage::Shared().GetScheduler().SetTimeScale(timeScale);

            const float returned = c.motion(*hero);
            EXPECT_FLOAT_EQ(returned, c.duration);
            int frames = 0;
            // The bobbing keeps running under a motion, hence the wait for one action and not for
            // none. The frame limit stops a motion that does not end from hanging the test.
            while (body->RunningActionCount() > 1 && frames < 200) {
                m_driver.Step();
                ++frames;
            }
            const float stageTime = frames * kFrame * timeScale;
            // A motion can end only on a frame, so it may overrun by one step of stage time at
            // most; the 1e-4 absorbs float rounding.
            EXPECT_GE(stageTime, c.duration - 1e-4f);
            EXPECT_LE(stageTime, c.duration + kFrame * timeScale + 1e-4f)
                << "ends in the frame that reaches it";
            EXPECT_NEAR(body->ScaleX(), c.endX * kS0, 1e-5);
            EXPECT_NEAR(body->ScaleY(), c.endY * kS0, 1e-5);
            EXPECT_EQ(body->Rotation(), std::string(c.what) == "hit" ? 0.0f : 15.0f)
                << "the turn of an odd attack draws nothing";
            // Motions run on the body. An action on the node itself would carry the bars and the
            // name along.
            EXPECT_EQ(hero->RunningActionCount(), 0u);
            hero->RemoveFromParent();
        }
    }
    // The scheduler is shared with the other tests.
    stage::Stage::Shared().GetScheduler().SetTimeScale(1.0f);
}

// The two fighters lie on either side of the glow's threshold, 100 and 99 MP. Everything that
// appears at the end of the entrance must stay hidden through the delay as well.
TEST_F(FightHeroTest, TheEntranceShowsTheBarsAtItsEndAndTheGlowFromAHundredMp) {
    const std::vector<BattleObject*> fighters = Fighters({100, 99});
    for (BattleObject* fighter : fighters) {
        const bool glows = fighter->GetMP() == 100;
        SCOPED_TRACE("MP " + std::to_string(fighter->GetMP()));
        stage::Ptr<FightHero> hero(FightHero::creatItem(fighter));
        m_driver.Show(hero.Get());
        const float delay = 0.2f + 0.25f;  // the second fighter's
        hero->playActionHero(delay);
        float t = 0.0f;
        // Steps up to 0.45 + 0.4 = 0.85 s and checks before each step. The margin of 1e-4 keeps
        // the rounding of the summed frame times from adding a step too many.
        while (t < delay + 0.4f - 1e-4f) {
            ASSERT_FALSE(hero->getBarNode()->IsVisible()) << "at " << t;
            ASSERT_FALSE(hero->getShadow()->IsVisible()) << "at " << t;
            ASSERT_FALSE(hero->getNameLabel()->IsVisible()) << "at " << t;
            ASSERT_EQ(hero->getRageGlow(), nullptr);
            m_driver.Step();
            t += kFrame;
        }
        // One more frame, in which the end of the entrance is certain to have run.
        m_driver.Step();
        EXPECT_TRUE(hero->getBarNode()->IsVisible());
        EXPECT_TRUE(hero->getShadow()->IsVisible());
        EXPECT_TRUE(hero->getNameLabel()->IsVisible());
        EXPECT_EQ(hero->getRageGlow() != nullptr, glows);
        EXPECT_EQ(ArmaturesOf(*hero, "nuqitexiao"), glows ? 1u : 0u);
        EXPECT_FLOAT_EQ(hero->getBody()->ScaleX(), kS0);

        // Idle: the node runs nothing itself while its body, pedestal and shadow keep moving.
        const float bodyY = hero->getBody()->Position().y;
        const float shadowScale = hero->getShadow()->ScaleX();
        // The samples above are compared after 0.3 s, which must not be a whole period of the
        // bobbing, or the body would be back at the same height.
        m_driver.RunFor(0.3f);
        EXPECT_EQ(hero->RunningActionCount(), 0u);
        EXPECT_EQ(hero->getBody()->RunningActionCount(), 1u);
        EXPECT_NE(hero->getBody()->Position().y, bodyY);
        EXPECT_NE(hero->getShadow()->ScaleX(), shadowScale);
        // The pedestal rests at its own scale, 0.75, and not at the body's kS0.
        EXPECT_FLOAT_EQ(hero->getPedestal()->ScaleX(), 0.75f);
        EXPECT_EQ(hero->getPedestal()->RunningActionCount(), 1u);
        hero->RemoveFromParent();
    }
}

TEST_F(FightHeroTest, MarksComeOnceAndGoWhenSwitchedOff) {
    // With 0 MP the entrance adds no glow, so the counts below come from the calls in this test
    // alone.
    stage::Ptr<FightHero> hero = Entered(Fighters({0}).front());
    hero->playNuqiEff(true);
    hero->playNuqiEff(true);
    hero->playStun(true);
    hero->playStun(true);
    EXPECT_EQ(ArmaturesOf(*hero, "nuqitexiao"), 1u);
    EXPECT_EQ(ArmaturesOf(*hero, "xuanyun"), 1u);
    EXPECT_EQ(StunSounds(), 1);

    stage::Skeleton* glow = hero->getRageGlow();
    stage::Skeleton* stun = hero->getStunMark();
    ASSERT_NE(glow, nullptr);
    ASSERT_NE(stun, nullptr);
    EXPECT_TRUE(glow->IsPlaying());
    EXPECT_EQ(glow->LocalZ(), 80);
    EXPECT_EQ(glow->Position(), hero->getBody()->Position());
    EXPECT_EQ(glow->Anchor(), (stage::Point{0.5f, 0.0f}));
    EXPECT_EQ(stun->LocalZ(), 80);
    EXPECT_EQ(stun->ScaleX(), 0.8f);
    // Half the body's height, scaled by kS0 and again by 0.8: 200 * 0.5 * 0.583 * 0.8, about 46.7
    // above the body's foot. It is measured against the current position because the bobbing moves
    // the body.
    EXPECT_FLOAT_EQ(stun->Position().y, hero->getBody()->Position().y + 200.0f * 0.5f * kS0 * 0.8f);

    // Switching off twice must be harmless. The pointers glow and stun are not used from here on,
    // as the node lets go of its marks.
    hero->playNuqiEff(false);
    hero->playNuqiEff(false);
    hero->playStun(false);
    EXPECT_EQ(hero->getRageGlow(), nullptr);
    EXPECT_EQ(ArmaturesOf(*hero, "nuqitexiao"), 0u);
    EXPECT_EQ(ArmaturesOf(*hero, "xuanyun"), 0u);
    hero->playStun(true);
    EXPECT_EQ(StunSounds(), 2) << "a new stun plays again";
    EXPECT_EQ(ArmaturesOf(*hero, "xuanyun"), 1u);
}

}  // namespace
