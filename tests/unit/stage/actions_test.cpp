// Actions: a timed chain, each kind of action, composites, time scale, stopping and refusals.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SceneTest.h"
#include "stage/Actions.h"
#include "stage/Node.h"
#include "stage/Scene.h"
#include "stage/Stage.h"
#include "system/Console.h"

namespace {

using stage::Node;
using stage::Point;
namespace act = stage::act;

// Adds nothing to the scene fixture but a suite name. The tests get their nodes from OnStage and
// pass time either with RunFor, which splits a span into several steps, or with a direct Stage
// Step, which is one step of exactly the given length. The choice matters wherever leftover time
// or the frame boundary is tested.
class ActionsTest : public testenv::SceneTest {};

TEST_F(ActionsTest, MoveDelayFadeRemoveChainHasTheRightValuesAndIsGoneAfter) {
    // Taken before the node exists, so the comparison at the end shows that neither the chain nor
    // the stage still holds it.
    const int liveBefore = Node::LiveNodes();
    stage::Ptr<Node> node = OnStage();
    // The parts last 0.3 + 0.2 + 0.5 = 1.0 seconds, and the removal itself takes no time.
    node->RunAction(act::Sequence({act::MoveTo(0.3f, Point{90, 30}), act::Delay(0.2f), act::FadeOut(0.5f),
                                   act::RemoveSelf()}));
    struct Sample {
        float at;  // seconds since the start
        float x, y;
        int opacity;
        bool attached;
    };
    // Half way through the move, at 0.15, the node is at (45, 15). The fade begins at 0.5, so 0.75
    // is its middle: 255 / 2 = 127.5, given as 128 with a tolerance of 1.
    const std::vector<Sample> samples = {
        {0.15f, 45, 15, 255, true},  {0.3f, 90, 30, 255, true}, {0.5f, 90, 30, 255, true},
        {0.75f, 90, 30, 128, true},  {1.0f, 90, 30, 0, false},  {1.2f, 90, 30, 0, false},
    };
    float now = 0.0f;
    for (const Sample& s : samples) {
        // RunFor takes a span and not a moment, so the samples must be in rising order of time.
        RunFor(s.at - now);
        now = s.at;
        EXPECT_NEAR(node->Position().x, s.x, 0.05) << "at " << s.at;
        EXPECT_NEAR(node->Position().y, s.y, 0.05) << "at " << s.at;
        EXPECT_NEAR(node->Opacity(), s.opacity, 1) << "at " << s.at;
        // The attached value of the 1.0 sample is therefore not compared; the sample at 1.2 proves
        // the removal.
        if (s.at != 1.0f) {  // the removal falls on the step that ends the fade
            EXPECT_EQ(node->Parent() != nullptr, s.attached) << "at " << s.at;
        }
    }
    EXPECT_FALSE(node->IsRunning());
    EXPECT_EQ(node->RunningActionCount(), 0u);
    EXPECT_EQ(stage::Stage::Shared().Actions().Count(), 0u);
    // Until here the test's own pointer kept the removed node readable; dropping it must free the
    // node.
    node.Reset();
    EXPECT_EQ(Node::LiveNodes(), liveBefore);
}

// One row for an action of one second: prepare sets the start value before the action runs, and
// read picks the single component that is compared after half a second and after the whole.
struct PropertyCase {
    const char* name;
    std::function<stage::Action*()> make;
    std::function<void(Node&)> prepare;
    std::function<float(const Node&)> read;
    float atHalf;
    float atEnd;
};

TEST_F(ActionsTest, EachActionMovesItsPropertyFromWhereItStarted) {
    // Middle values lie half way between start and target: "move by" starts at y 5 and adds half
    // of 20, giving 15, and "scale to x and y" takes x from 3 to 1, giving 2. The eased move is
    // the exception, with 100 * sin(45 degrees) = 70.71.
    const std::vector<PropertyCase> cases = {
        {"move by", [] { return act::MoveBy(1, Point{10, 20}); }, [](Node& n) { n.SetPosition(5, 5); },
         [](const Node& n) { return n.Position().y; }, 15, 25},
        {"move to", [] { return act::MoveTo(1, Point{0, 0}); }, [](Node& n) { n.SetPosition(40, 0); },
         [](const Node& n) { return n.Position().x; }, 20, 0},
        {"scale to", [] { return act::ScaleTo(1, 3); }, [](Node&) {}, [](const Node& n) { return n.ScaleY(); }, 2, 3},
        {"scale to x and y", [] { return act::ScaleTo(1, 1, 5); }, [](Node& n) { n.SetScale(3); },
         [](const Node& n) { return n.ScaleX(); }, 2, 1},
        {"rotate by", [] { return act::RotateBy(1, 90); }, [](Node& n) { n.SetRotation(10); },
         [](const Node& n) { return n.Rotation(); }, 55, 100},
        {"rotate to", [] { return act::RotateTo(1, 30); }, [](Node& n) { n.SetRotation(10); },
         [](const Node& n) { return n.Rotation(); }, 20, 30},
        {"fade to", [] { return act::FadeTo(1, 55); }, [](Node&) {},
         [](const Node& n) { return static_cast<float>(n.Opacity()); }, 155, 55},
        {"fade in", [] { return act::FadeIn(1); }, [](Node& n) { n.SetOpacity(0); },
         [](const Node& n) { return static_cast<float>(n.Opacity()); }, 128, 255},
        {"tint to", [] { return act::TintTo(1, stage::Color3{55, 155, 255}); }, [](Node&) {},
         [](const Node& n) { return static_cast<float>(n.Color().r); }, 155, 55},
        {"ease sine out runs ahead", [] { return act::EaseSineOut(act::MoveTo(1, Point{100, 0})); }, [](Node&) {},
         [](const Node& n) { return n.Position().x; }, 70.71f, 100},
    };
    for (const PropertyCase& c : cases) {
        stage::Ptr<Node> node = OnStage();
        c.prepare(*node);
        node->RunAction(c.make());
        RunFor(0.5f);
        EXPECT_NEAR(c.read(*node), c.atHalf, 0.6) << c.name;
        RunFor(0.5f);
        EXPECT_NEAR(c.read(*node), c.atEnd, 0.01) << c.name;
        EXPECT_EQ(node->RunningActionCount(), 0u) << c.name << " is done";
        node->RemoveFromParent();
    }
}

TEST_F(ActionsTest, BlinkHidesAndShowsThenRestores) {
    stage::Ptr<Node> node = OnStage();
    node->RunAction(act::Blink(1.0f, 2));
    // Two blinks in one second last 0.5 each, hidden for the first 0.25 and shown for the rest.
    // The samples keep clear of those edges, so step rounding cannot flip them.
    const std::vector<std::pair<float, bool>> samples = {{0.1f, false}, {0.35f, true}, {0.6f, false}, {0.85f, true}};
    float now = 0.0f;
    for (const auto& [at, visible] : samples) {
        RunFor(at - now);
        now = at;
        EXPECT_EQ(node->IsVisible(), visible) << "at " << at;
    }
    RunFor(0.6f);
    EXPECT_TRUE(node->IsVisible()) << "the visibility it had before comes back";

    // Hidden first, so that being visible at 0.05 can only come from Show; 0.15 is then past the
    // delay, and Hide has run.
    node->SetVisible(false);
    node->RunAction(act::Sequence({act::Show(), act::Delay(0.1f), act::Hide()}));
    RunFor(0.05f);
    EXPECT_TRUE(node->IsVisible());
    RunFor(0.1f);
    EXPECT_FALSE(node->IsVisible());
}

TEST_F(ActionsTest, TimeScaleTwoHalvesTheDuration) {
    stage::Stage::Shared().GetScheduler().SetTimeScale(2.0f);
    stage::Ptr<Node> node = OnStage();
    node->RunAction(act::MoveTo(1.0f, Point{100, 0}));
    // A quarter of a second at double speed is half of the one-second move, hence x 50.
    RunFor(0.25f);
    EXPECT_NEAR(node->Position().x, 50, 0.05);
    RunFor(0.25f);
    EXPECT_NEAR(node->Position().x, 100, 0.01);
    EXPECT_EQ(node->RunningActionCount(), 0u);
}

TEST_F(ActionsTest, RepeatsCountCyclesAndCarryLeftoverTime) {
    stage::Ptr<Node> node = OnStage();
    int calls = 0;
    Node* sender = nullptr;
    // The call follows the move in each cycle, so it counts finished cycles. Each MoveBy starts
    // from where the last one ended, which makes 3 * 10 = 30, and the time beyond 0.3 adds
    // nothing.
    node->RunAction(act::Repeat(act::Sequence({act::MoveBy(0.1f, Point{10, 0}), act::Call([&](Node* from) {
                                                   ++calls;
                                                   sender = from;
                                               })}),
                                3));
    RunFor(0.35f);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(sender, node.Get()) << "a call gets the node that runs it";
    EXPECT_NEAR(node->Position().x, 30, 0.01);
    EXPECT_EQ(node->RunningActionCount(), 0u);

    node->RunAction(act::Forever(act::MoveBy(0.1f, Point{10, 0})));
    // A single step, not RunFor, so the repeat itself must carry time across cycles: 30 + 3.5 * 10
    // = 65.
    stage::Stage::Shared().Step(0.35f);
    EXPECT_NEAR(node->Position().x, 65, 0.01) << "one long step runs three and a half cycles";

    // The endless move would otherwise go on adding to x during the sequence.
    node->StopAllActions();
    node->SetPosition(0, 0);
    node->RunAction(act::Sequence({act::MoveBy(0.1f, Point{10, 0}), act::MoveBy(0.1f, Point{0, 10})}));
    // The first move uses 0.1 of the step and the second gets the remaining 0.05, half its
    // duration, so y is 5.
    stage::Stage::Shared().Step(0.15f);
    EXPECT_NEAR(node->Position().x, 10, 0.01) << "a sequence hands the rest of the step to the next action";
    EXPECT_NEAR(node->Position().y, 5, 0.01);

    int ticks = 0;
    node->StopAllActions();
    // An instant action uses up no time, so repeating until the step's time is spent would never
    // end. Five ticks in 0.25 seconds also show that RunFor steps by 0.05.
    node->RunAction(act::Forever(act::Call([&](Node*) { ++ticks; })));
    RunFor(0.25f);
    EXPECT_EQ(ticks, 5) << "an endless repeat of an instant action runs once per step";
}

TEST_F(ActionsTest, StoppingByActionTagOrAll) {
    stage::Ptr<Node> node = OnStage();
    // The returned pointer is the handle for StopAction later; the fade is found by its tag
    // instead.
    stage::Action* move = node->RunAction(act::MoveBy(1, Point{100, 0}));
    stage::Action* fade = act::FadeOut(1);
    fade->SetTag(5);
    node->RunAction(fade);
    node->RunAction(act::ScaleTo(1, 2));
    EXPECT_EQ(node->ActionByTag(5), fade);
    EXPECT_EQ(node->RunningActionCount(), 3u);

    RunFor(0.5f);
    node->StopActionByTag(5);
    node->StopAction(move);
    RunFor(0.5f);
    EXPECT_NEAR(node->Position().x, 50, 0.05) << "stopped half way";
    EXPECT_NEAR(node->Opacity(), 128, 1);
    EXPECT_NEAR(node->ScaleX(), 2, 0.01) << "the untouched action ran to its end";

    // Started and stopped with no step between, so the move must leave x at 50.
    node->RunAction(act::MoveBy(1, Point{100, 0}));
    node->StopAllActions();
    RunFor(0.5f);
    EXPECT_NEAR(node->Position().x, 50, 0.05);
}

TEST_F(ActionsTest, CallbacksMayRemoveTheNodeOrStartActions) {
    stage::Ptr<Node> node = OnStage();
    bool after = false;
    // Both calls are instant and would run in the same step, so only the cleanup done by the
    // removal can keep the second from running. The test's pointer keeps the node alive meanwhile.
    node->RunAction(act::Sequence({act::Call([](Node* self) { self->RemoveFromParent(); }),
                                   act::Call([&](Node*) { after = true; })}));
    stage::Stage::Shared().Step(0.05f);
    EXPECT_EQ(node->Parent(), nullptr);
    EXPECT_FALSE(after) << "cleanup stopped the rest of the chain";

    stage::Ptr<Node> other = OnStage();
    other->RunAction(act::Call([](Node* self) { self->RunAction(act::MoveBy(0.1f, Point{10, 0})); }));
    stage::Stage::Shared().Step(0.05f);
    EXPECT_EQ(other->Position().x, 0) << "an action started during the frame begins with the next";
    stage::Stage::Shared().Step(0.05f);
    EXPECT_NEAR(other->Position().x, 5, 0.01);
}

TEST_F(ActionsTest, MisusedActionsAreRefused) {
    // Must exist before the first refusal, since the messages are counted at the end.
    sys::ConsoleCapture console;
    stage::Ptr<Node> first = OnStage();
    stage::Ptr<Node> second = OnStage();
    stage::Action* move = act::MoveBy(1, Point{10, 0});
    // This leaves the move running on the first node, which is what the later refusals of it
    // depend on.
    EXPECT_EQ(first->RunAction(move), move);
    EXPECT_EQ(second->RunAction(move), nullptr) << "one action runs on one node at a time";
    EXPECT_EQ(first->RunAction(nullptr), nullptr);
    EXPECT_EQ(act::Repeat(move, 2), nullptr);
    // Bad entries are dropped one by one and do not void the sequence: only the delay's 0.1
    // counts, not 1.1 with the move.
    stage::Action* sequence = act::Sequence({nullptr, move, act::Delay(0.1f)});
    EXPECT_NEAR(sequence->Duration(), 0.1f, 1e-6) << "the null and the running entries were left out";
    EXPECT_EQ(act::Animate(nullptr), nullptr);
    // A negative duration becomes zero, and the action is still created.
    EXPECT_EQ(act::Delay(-1)->Duration(), 0.0f);
    EXPECT_TRUE(std::isinf(act::Forever(act::Delay(1))->Duration()));
    EXPECT_GE(console.Count("stage:"), 6);
}

}  // namespace
