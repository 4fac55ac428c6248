// Frame-animation layers, projectiles and beams on the stage clock: their times, their ends and the
// cases that have nothing to show.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "LoadPvrCczImage.h"
#include "ModelTables.h"
#include "ScreenKit.h"
#include "battle/SkillAnimation.h"
#include "battle/SkillBullet.h"
#include "stage/Node.h"
#include "stage/Sprite.h"
#include "stage/Stage.h"

namespace {

using stage::Point;
using testenv::ModelTables;
using testenv::TableLayout;

// The length of one driver step. The tests add it up to follow an effect's own clock.
constexpr float kFrame = stage::testing::ScreenDriver::kFrameSeconds;
// Skills by their stop distance on the 960-point-high window.
constexpr int kStop20 = 301, kStop150 = 302, kNoStop = 303, kStopEighth = 304;

// Registers small made-up sheets, images and skill rows, so that expected sizes, times and
// distances can be worked out by hand.
class BattleEffectsTest : public testenv::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // "fx" has frames fx_0 .. fx_9; "levelup" frames levelup0 .. levelup9 and levelup11.
        std::vector<stage::SheetFrame> fx, levelup;
        for (int i = 0; i < 10; ++i) fx.push_back({"fx_" + std::to_string(i) + ".png", {{0, 0}, {8, 6}}});
        // Index 10 is left out on purpose: a search that counts up from 0 must end there and not
        // pick up frame 11.
        for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11})
            levelup.push_back({"levelup" + std::to_string(i) + ".png", {{0, 0}, {10, 10}}});
        art().AddSheet("fx.plist", fx);
        art().AddSheet("levelup.plist", levelup);
        // This sheet starts at frame 1, so an effect that looks for frame 0 finds nothing.
        art().AddSheet("broken.plist", {{"broken1.png", {{0, 0}, {4, 4}}}});
        for (const char* texture : {"fx.pvr.ccz", "levelup.png", "broken.png"})
            art().AddImage(texture, {64, 64});
        art().AddImage("beam_wide.png", {100, 20});
        art().AddImage("beam_tall.png", {20, 100});
        art().AddImage("beam_flat.png", {100, 0});
        art().AddImage("arrow.png", {10, 30});
        m_driver.EnsureScene();
        m_skills.Define(testenv::kSkillTable, TableLayout{"Skill.tab", 66, {}, {}, {48, 49, 50}});
        // Stop distances are fractions of the window height: 20 / 960 is 20 points and 0.125 is
        // 0.125 * 960 = 120 points.
        const std::pair<int, float> stops[] = {
            {kStop20, 20.0f / 960.0f}, {kStop150, 150.0f / 960.0f}, {kNoStop, 0.0f}, {kStopEighth, 0.125f}};
        for (const auto& [skill, fy] : stops) {
            std::ostringstream text;
            // Nine significant digits bring a float back exactly from its text. The default of six
            // would shift 20 / 960 a little.
            text.precision(9);
            text << fy;
            m_skills.Row(testenv::kSkillTable, {{0, std::to_string(skill)}, {50, text.str()}});
        }
        m_skills.RegisterAll();
    }

    static stage::AssetCatalog& art() { return stage::Stage::Shared().Assets(); }

    // The sheet has to be loaded before its frames can be found by name. They are returned in
    // playing order, fx_0 first.
    static std::vector<stage::SpriteFrame*> FxFrames() {
        LoadPvrCczImage::GetSingleton()->loadPvrCcz("fx", false);
        std::vector<stage::SpriteFrame*> frames;
        for (int i = 0; i < 10; ++i)
            frames.push_back(stage::Stage::Shared().SpriteFrames().Find("fx_" + std::to_string(i) + ".png"));
        return frames;
    }

    // A node of the running scene that carries the effects, retained so a test can take it away.
    stage::Ptr<stage::Node> Owner() {
        stage::Ptr<stage::Node> owner(stage::Node::Create());
        m_driver.Show(owner.Get());
        return owner;
    }

    ModelTables m_skills;
};

// Ten frames at 0.05 s last 0.5 s. With the start delay of 0.3 s the layer ends at 0.8 s. Its size
// is the 8 by 6 frame times the scale 2, so 16 by 12.
TEST_F(BattleEffectsTest, ASkillAnimationEndsInTheFrameItsTimeIsUp) {
    for (const bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "keep" : "remove");
        stage::Ptr<stage::Node> owner = Owner();
        stage::Ptr<SkillAnimation> layer(
            SkillAnimation::createWith(FxFrames(), 2.0f, 0.05f, false, keep, 0.3f));
        ASSERT_TRUE(layer);
        EXPECT_FLOAT_EQ(layer->getEndTime(), 0.8f);
        EXPECT_FLOAT_EQ(layer->getDuration(), 0.5f);
        EXPECT_EQ(layer->ContentSize(), (stage::Size{16, 12}));
        EXPECT_EQ(layer->Anchor(), (Point{0, 0}));
        owner->AddChild(layer.Get());
        layer->playAnimation();

        float elapsed = 0.0f;  // as the layer counts it: one frame per step
        bool sawFrameTwo = false;
        // The sum is built by the same repeated float additions as the layer's clock. A product of
        // step count and frame length could round differently and move the end by a step.
        while (elapsed < layer->getEndTime()) {
            m_driver.Step();
            elapsed += kFrame;
            // In the step that reaches the end time the layer is already hidden or removed, so
            // these checks stop one step earlier.
            if (elapsed < layer->getEndTime()) {
                ASSERT_EQ(layer->Parent(), owner.Get()) << "at " << elapsed;
                ASSERT_TRUE(layer->IsVisible()) << "at " << elapsed;
            }
            // 0.425 s is 0.3 s of delay plus 2.5 frame times, the middle of the third frame. The
            // half-step window picks the step nearest to it.
            if (std::fabs(elapsed - 0.425f) < kFrame / 2)
                sawFrameTwo = layer->getSprite()->FrameName() == "fx_2.png";
        }
        EXPECT_TRUE(sawFrameTwo) << "0.125 s after the start delay the third frame shows";
        // A kept layer stays with its parent but is hidden. A removed one loses its parent and
        // keeps its visible flag.
        EXPECT_EQ(layer->Parent() != nullptr, keep);
        EXPECT_EQ(layer->IsVisible(), !keep);
        EXPECT_EQ(layer->RunningActionCount(), 0u);
        const float stoppedAt = layer->getElapsed();
        m_driver.RunFor(0.5f);
        EXPECT_EQ(layer->getElapsed(), stoppedAt) << "the update is gone";
        owner->RemoveFromParent();
    }
}

TEST_F(BattleEffectsTest, ASkillAnimationTakenAwayEarlyOrLoopingNeverCallsBack) {
    stage::Ptr<stage::Node> owner = Owner();
    // Taken before the two layers exist. At the end the count may be higher by one, for the
    // looping layer that is still running.
    const std::size_t updatesBefore = stage::Stage::Shared().GetScheduler().UpdateCount();
    stage::Ptr<SkillAnimation> early(SkillAnimation::createWith(FxFrames(), 1.0f, 0.05f, false, false, 0.3f));
    stage::Ptr<SkillAnimation> looping(
        SkillAnimation::createWith(FxFrames(), 1.0f, 0.05f, true, false, 0.0f));
    owner->AddChild(early.Get());
    owner->AddChild(looping.Get());
    early->playAnimation();
    looping->playAnimation();
    m_driver.RunFor(0.4f);
    // At 0.4 s the layer is past its delay but short of its end at 0.8 s. The test's own pointer
    // keeps it alive, so its clock can still be read after the removal.
    owner->RemoveChild(early.Get(), true);
    const float elapsed = early->getElapsed();
    EXPECT_EQ(early->getSprite()->RunningActionCount(), 0u);

    m_driver.RunFor(5.0f);
    EXPECT_EQ(early->getElapsed(), elapsed);
    EXPECT_EQ(early->Parent(), nullptr);
    EXPECT_EQ(looping->Parent(), owner.Get()) << "a looping animation waits for its owner";
    EXPECT_GE(looping->getElapsed(), 5.0f);
    EXPECT_EQ(stage::Stage::Shared().GetScheduler().UpdateCount(), updatesBefore + 1);

    // An empty frame list and a list whose one frame is null both give no layer.
    EXPECT_EQ(SkillAnimation::createWith({}, 1.0f, 0.05f, false, false, 0.0f), nullptr);
    EXPECT_EQ(SkillAnimation::createWith({nullptr}, 1.0f, 0.05f, false, false, 0.0f), nullptr);
}

TEST_F(BattleEffectsTest, AStoppedEffectEndsWithItsCycle) {
    struct Case {
        const char* what;
        float stopAt;  // seconds after the start; negative: never stopped
        bool loop, keep;
        float goneBy;     // removed once the layer's own clock reaches this
        bool hiddenOnly;  // kept (hidden) instead of removed
    };
    // Ten frames at 0.03 s: one cycle is 0.3 s.
    const Case cases[] = {
        {"stopped in the first cycle", 0.1f, true, false, 0.3f, false},
        {"stopped after the first cycle", 0.5f, true, false, 0.5f + kFrame, false},
        {"stopped while kept", 0.1f, false, true, 0.3f, false},
        {"not looping, kept", -1.0f, false, true, 0.3f, true},
        {"not looping", -1.0f, false, false, 0.3f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stage::Ptr<stage::Node> owner = Owner();
        // The 30 is an upper limit: the sheet has ten frames in a row, which gives 10 * 0.03 = 0.3
        // s. Further down, a limit of 4 gives four frames.
        stage::Ptr<EffectAnimation> layer(
            EffectAnimation::createWith("levelup", 30, 2.2f, 0.03f, c.loop, c.keep, 0));
        ASSERT_TRUE(layer);
        EXPECT_NEAR(layer->getTotalTime(), 0.3f, 1e-6) << "ten frames: the eleventh is after a gap";
        owner->AddChild(layer.Get());
        layer->playAnimation();
        float elapsed = 0.0f;
        bool stopped = false;
        // The tolerance absorbs rounding in the sum. Without it, a sum just below goneBy would run
        // the body once more and fail on a layer that has already gone.
        while (elapsed < c.goneBy - 1e-4f) {
            ASSERT_EQ(layer->Parent(), owner.Get()) << "at " << elapsed;
            ASSERT_TRUE(layer->IsVisible()) << "at " << elapsed;
            // The stop comes before the step, so that step already sees it. The case stopped at
            // 0.5 s relies on this to be gone one frame later.
            if (!stopped && c.stopAt >= 0.0f && elapsed >= c.stopAt) {
                layer->stopAnimation();
                stopped = true;
            }
            m_driver.Step();
            elapsed += kFrame;
        }
        EXPECT_EQ(layer->Parent() != nullptr, c.hiddenOnly);
        if (c.hiddenOnly) {
            EXPECT_FALSE(layer->IsVisible());
        } else {
            EXPECT_EQ(layer->getSprite()->RunningActionCount(), 0u);
        }
        owner->RemoveFromParent();
    }
    // Playing the effect has put its sheet on the list of sheets to release.
    const std::vector<std::string>& marked = LoadPvrCczImage::GetSingleton()->sheetsToRelease();
    EXPECT_NE(std::find(marked.begin(), marked.end(), "levelup"), marked.end());

    EXPECT_EQ(EffectAnimation::createWith("broken", 5, 1.0f, 0.03f, true, false, 0), nullptr)
        << "a sheet without frame 0";
    EXPECT_EQ(EffectAnimation::createWith("nosheet", 5, 1.0f, 0.03f, true, false, 0), nullptr);
    EXPECT_EQ(EffectAnimation::getAnimationFramesArray("levelup", 4).size(), 4u);
}

// The target is 100 points away and the stop distance is 20, so the flight ends at y = 80 and
// takes 80 / 200 = 0.4 s.
TEST_F(BattleEffectsTest, ABulletStopsShortOfItsTargetAndGoesWhereItWouldPassTheEnd) {
    stage::Ptr<stage::Node> owner = Owner();
    stage::Ptr<stage::Sprite> arrow(stage::Sprite::CreateFromFile("arrow.png"));
    // The angle, a quarter turn in radians, is the direction in which the art is drawn. The sprite
    // turns by that angle minus the flight's angle: 90 - 90 = 0 degrees flying up, 90 - 0 = 90
    // flying right.
    stage::Ptr<SkillBullet> bullet(
        SkillBullet::createWith({0, 0}, {0, 100}, 200.0f, arrow.Get(), 1.5707963f, kStop20));
    ASSERT_TRUE(bullet);
    EXPECT_NEAR(bullet->getFlightTime(), 0.4f, 1e-4);
    EXPECT_NEAR(bullet->getEndPoint().y, 80.0f, 1e-3);
    EXPECT_NEAR(arrow->Rotation(), 0.0f, 1e-3) << "art drawn pointing up, flying up";
    EXPECT_EQ(arrow->Parent(), bullet.Get());
    owner->AddChild(bullet.Get());

    int frames = 0;
    // The limit of 100 frames keeps a bullet that never ends from hanging the test.
    for (; bullet->Parent() && frames < 100; ++frames) {
        const float before = arrow->Position().y;
        m_driver.Step();
        const float next = before + 200.0f * kFrame;
        // A step that would pass the end point removes the bullet and leaves the arrow where it
        // was. The arrow can therefore rest up to one step's travel short of y = 80.
        if (next > bullet->getEndPoint().y) {
            EXPECT_EQ(bullet->Parent(), nullptr) << "frame " << frames;
            EXPECT_EQ(arrow->Position().y, before) << "it never passes the end point";
        } else {
            ASSERT_EQ(bullet->Parent(), owner.Get()) << "frame " << frames;
            EXPECT_NEAR(arrow->Position().y, next, 1e-4);
        }
    }
    EXPECT_NEAR(frames * kFrame, 0.4f, kFrame + 1e-4);
    EXPECT_LE(arrow->Position().y, 80.0f + 1e-3);

    // Sideways: the turn follows the line.
    stage::Ptr<stage::Sprite> side(stage::Sprite::CreateFromFile("arrow.png"));
    stage::Ptr<SkillBullet> right(
        SkillBullet::createWith({0, 0}, {100, 0}, 200.0f, side.Get(), 1.5707963f, kStop20));
    ASSERT_TRUE(right);
    EXPECT_NEAR(side->Rotation(), 90.0f, 1e-3) << "clockwise to point right";
    EXPECT_EQ(SkillBullet::createWith({0, 0}, {0, 100}, 200.0f, nullptr, 0.0f, kStop20), nullptr);
    // The first bullet has left the scene, but the test still holds it and it still owns the arrow
    // as its child. A sprite that has a parent is refused.
    EXPECT_EQ(SkillBullet::createWith({0, 0}, {0, 100}, 200.0f, arrow.Get(), 0.0f, kStop20), nullptr)
        << "a node that already flies elsewhere";
}

TEST_F(BattleEffectsTest, ABulletWithNothingToFlyGoesOnItsFirstUpdate) {
    struct Case {
        const char* what;
        Point from, to;
        float speed;
        int skill;
    };
    // Each case leaves no flight time. A stop of 150 exceeds the distance of 100, and one of 120
    // equals it. NaN compares false with any number, so a plain "speed <= 0" check would let it
    // through.
    const Case cases[] = {
        {"speed 0", {0, 0}, {0, 100}, 0.0f, kStop20},
        {"negative speed", {0, 0}, {0, 100}, -50.0f, kStop20},
        {"speed not a number", {0, 0}, {0, 100}, std::nanf(""), kStop20},
        {"equal points", {30, 40}, {30, 40}, 200.0f, kStop20},
        {"equal points, no stop", {30, 40}, {30, 40}, 200.0f, kNoStop},
        {"stop beyond the target", {0, 0}, {0, 100}, 200.0f, kStop150},
        {"stop at the target", {0, 0}, {0, 120}, 200.0f, kStopEighth},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stage::Ptr<stage::Node> owner = Owner();
        stage::Ptr<stage::Sprite> arrow(stage::Sprite::CreateFromFile("arrow.png"));
        stage::Ptr<SkillBullet> bullet(
            SkillBullet::createWith(c.from, c.to, c.speed, arrow.Get(), 1.5707963f, c.skill));
        ASSERT_TRUE(bullet);
        EXPECT_EQ(bullet->getFlightTime(), 0.0f);
        // Equal points have no direction, yet the angle must remain a number.
        EXPECT_FALSE(std::isnan(arrow->Rotation()));
        EXPECT_EQ(arrow->Position(), c.from);
        owner->AddChild(bullet.Get());
        // Even with a flight time of 0 the bullet is created and added as usual. It takes one
        // update to remove it, and the arrow must not move in that update.
        m_driver.Step();
        EXPECT_EQ(bullet->Parent(), nullptr);
        EXPECT_EQ(arrow->Position(), c.from);
        owner->RemoveFromParent();
    }
}

// The scale is the line's length divided by the art's longer side, set on that side's own axis.
// For the 100 by 20 art and a line of 300 points this is 3 on X; for the 20 by 100 art it is 3 on
// Y.
TEST_F(BattleEffectsTest, ABeamStretchesItsLongerSideAndGoesAfterItsDuration) {
    struct Case {
        const char* art;
        Point from, to;
        float scaleX, scaleY, rotation;
    };
    // The third line runs 150 points straight up, which gives 150 / 100 = 1.5 and a turn of -90
    // degrees, as positive turns are clockwise. Art with a side of 0 keeps its scale of 1, while a
    // line of length 0 shrinks the art to 0.
    const Case cases[] = {
        {"beam_wide.png", {0, 0}, {300, 0}, 3.0f, 1.0f, 0.0f},
        {"beam_tall.png", {0, 0}, {300, 0}, 1.0f, 3.0f, 0.0f},
        {"beam_wide.png", {10, 10}, {10, 160}, 1.5f, 1.0f, -90.0f},
        {"beam_flat.png", {0, 0}, {300, 0}, 1.0f, 1.0f, 0.0f},  // nothing to stretch
        {"beam_wide.png", {50, 50}, {50, 50}, 0.0f, 1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.art) + " to " + std::to_string(c.to.x) + "," + std::to_string(c.to.y));
        stage::Ptr<stage::Node> owner = Owner();
        stage::Ptr<stage::Sprite> art(stage::Sprite::CreateFromFile(c.art));
        ASSERT_TRUE(art);
        stage::Ptr<SkillLine> line(SkillLine::createWith(c.from, c.to, art.Get(), 0.3f, 0.0f));
        ASSERT_TRUE(line);
        EXPECT_NEAR(art->ScaleX(), c.scaleX, 1e-5);
        EXPECT_NEAR(art->ScaleY(), c.scaleY, 1e-5);
        EXPECT_NEAR(art->Rotation(), c.rotation, 1e-3);
        // The art sits at the middle of the line: from (10, 10) to (10, 160) that is (10, 85).
        EXPECT_EQ(art->Position(), (c.from + c.to) * 0.5f);
        owner->AddChild(line.Get());
        float elapsed = 0.0f;
        // Stops one step before the sum would reach 0.3 s. The beam must still be there at that
        // point, and the single step after the loop must take it away.
        while (elapsed + kFrame < 0.3f) {
            m_driver.Step();
            elapsed += kFrame;
            ASSERT_EQ(line->Parent(), owner.Get()) << "at " << elapsed;
        }
        m_driver.Step();
        EXPECT_EQ(line->Parent(), nullptr);
        owner->RemoveFromParent();
    }
    EXPECT_EQ(SkillLine::createWith({0, 0}, {1, 1}, nullptr, 0.3f, 0.0f), nullptr);
}

}  // namespace
