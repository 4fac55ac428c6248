// Actions run together, scale by a factor and the turn about the vertical axis, on the stage clock.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "SceneTest.h"
#include "stage/Actions.h"
#include "stage/ComposedActions.h"
#include "stage/Node.h"
#include "stage/Scene.h"
#include "stage/Stage.h"

namespace {

using stage::Node;
using stage::Point;
namespace act = stage::act;

class ComposedActionsTest : public testenv::SceneTest {};

TEST_F(ComposedActionsTest, TogetherEndsWithItsLongestActionAndPassesOnTheRest) {
    stage::Ptr<Node> node = OnStage();
    std::vector<float> calls;
    float now = 0.0f;
    // Scale over 0.2 s and move over 0.4 s together, then a move of 0.2 s and a call.
    stage::Action* together = act::Together({act::ScaleTo(0.2f, 2.0f), act::MoveBy(0.4f, Point{40, 0})});
    EXPECT_FLOAT_EQ(together->Duration(), 0.4f);
    stage::Action* chain = act::Sequence(
        {together, act::MoveBy(0.2f, Point{0, 20}), act::Call([&](Node*) { calls.push_back(now); })});
    EXPECT_FLOAT_EQ(chain->Duration(), 0.6f);
    node->RunAction(chain);

    struct Sample {
        float at, scale, x, y;
        std::size_t calls;
    };
    const Sample samples[] = {
        {0.1f, 1.5f, 10, 0, 0}, {0.2f, 2.0f, 20, 0, 0},  {0.3f, 2.0f, 30, 0, 0},
        {0.4f, 2.0f, 40, 0, 0}, {0.5f, 2.0f, 40, 10, 0}, {0.6f, 2.0f, 40, 20, 1},
    };
    for (const Sample& s : samples) {
        RunFor(s.at - now);
        now = s.at;
        EXPECT_NEAR(node->ScaleX(), s.scale, 1e-4) << "at " << s.at;
        EXPECT_NEAR(node->Position().x, s.x, 0.01) << "at " << s.at;
        EXPECT_NEAR(node->Position().y, s.y, 0.01) << "at " << s.at;
        EXPECT_EQ(calls.size(), s.calls) << "at " << s.at;
    }
    EXPECT_EQ(node->RunningActionCount(), 0u);

    // One long step: the time the together did not use carries the chain on.
    stage::Ptr<Node> other = OnStage();
    other->RunAction(act::Sequence({act::Together({act::MoveBy(0.1f, Point{10, 0}), act::Delay(0.2f)}),
                                    act::MoveBy(0.2f, Point{0, 20})}));
    stage::Stage::Shared().Step(0.3f);
    EXPECT_NEAR(other->Position().x, 10.0f, 1e-4);
    EXPECT_NEAR(other->Position().y, 10.0f, 1e-4);
}

TEST_F(ComposedActionsTest, StoppingTogetherStopsEveryPartAndACallMayRemoveTheNode) {
    stage::Ptr<Node> node = OnStage();
    stage::Action* together = act::Together({act::Blink(1.0f, 2), act::MoveBy(1.0f, Point{100, 0})});
    node->RunAction(together);
    RunFor(0.2f);  // the blink has the node hidden now
    EXPECT_FALSE(node->IsVisible());
    node->StopAction(together);
    EXPECT_TRUE(node->IsVisible()) << "the stopped blink gives back the visibility";
    const float x = node->Position().x;
    RunFor(0.2f);
    EXPECT_EQ(node->Position().x, x);

    // A call that takes the node away while a longer part still runs.
    stage::Ptr<Node> removed = OnStage();
    removed->RunAction(act::Together({act::RemoveSelf(), act::MoveBy(0.5f, Point{10, 0}), nullptr}));
    RunFor(0.1f);
    EXPECT_EQ(removed->Parent(), nullptr);
    EXPECT_EQ(removed->RunningActionCount(), 0u);
    EXPECT_EQ(stage::Stage::Shared().Actions().CountFor(removed.Get()), 0u);

    // Nothing to run: done on the first step.
    stage::Ptr<Node> empty = OnStage();
    empty->RunAction(act::Together({}));
    RunFor(0.05f);
    EXPECT_EQ(empty->RunningActionCount(), 0u);
}

TEST_F(ComposedActionsTest, ScaleByMultipliesTheStartingScale) {
    struct Case {
        float startX, startY, factorX, factorY, endX, endY;
    };
    const Case cases[] = {
        {2.0f, 2.0f, 1.5f, 1.5f, 3.0f, 3.0f},
        {0.5f, 1.0f, 4.0f, 0.5f, 2.0f, 0.5f},
        {0.0f, 0.0f, 3.0f, 3.0f, 0.0f, 0.0f},  // nothing to multiply
    };
    for (const Case& c : cases) {
        stage::Ptr<Node> node = OnStage();
        node->SetScale(c.startX, c.startY);
        node->RunAction(act::ScaleBy(0.2f, c.factorX, c.factorY));
        RunFor(0.1f);
        EXPECT_NEAR(node->ScaleX(), (c.startX + c.endX) / 2.0f, 1e-4);
        RunFor(0.1f);
        EXPECT_NEAR(node->ScaleX(), c.endX, 1e-4);
        EXPECT_NEAR(node->ScaleY(), c.endY, 1e-4);
        EXPECT_EQ(node->RunningActionCount(), 0u);
    }
}

TEST_F(ComposedActionsTest, TheTurnTakesItsTimeAndChangesNothingDrawn) {
    stage::Ptr<Node> node = OnStage();
    node->SetPosition(5, 7);
    node->SetScale(0.5f);
    node->SetRotation(12.0f);
    stage::IntervalAction* turn = act::Turn(0.5f, 1.0f, 0.0f, -360.0f);
    stage::Ptr<stage::TurnAction> held(dynamic_cast<stage::TurnAction*>(turn));
    ASSERT_TRUE(held);
    EXPECT_FLOAT_EQ(held->Duration(), 0.5f);
    EXPECT_FLOAT_EQ(held->Radius(), 1.0f);
    bool called = false;
    node->RunAction(act::Sequence({turn, act::Call([&](Node*) { called = true; })}));
    RunFor(0.25f);
    EXPECT_NEAR(held->Angle(), -180.0f, 1e-3);
    EXPECT_FALSE(called);
    RunFor(0.25f);
    EXPECT_NEAR(held->Angle(), -360.0f, 1e-3);
    EXPECT_TRUE(called);
    EXPECT_EQ(node->Position().x, 5.0f);
    EXPECT_EQ(node->Position().y, 7.0f);
    EXPECT_EQ(node->ScaleX(), 0.5f);
    EXPECT_EQ(node->ScaleY(), 0.5f);
    EXPECT_EQ(node->Rotation(), 12.0f);
}

}  // namespace
