// Actions run together, scale by a factor and the turn about the vertical axis, on the stage clock.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "SceneTest.h"
#include "stage/Actions.h"
#include "stage/ComposedActions.h"
#include "stage/Node.h"
#include "stage/Scene.h"
#include "stage/Stage.h"
#include "system/Console.h"

namespace {

using stage::Node;
using stage::Point;
namespace act = stage::act;

// Runs composed actions on nodes that are already on the stage and compares position, scale and
// visibility with values worked out from the clock. A composite takes its length from its parts,
// the longest one for a together and the sum for a sequence, and the samples follow from that.
// Most tests advance time with RunFor; a single Step is used where the time left over inside one
// step matters. Nodes and actions that are read after they have left the stage or ended are held
// by a Ptr, because the stage then no longer keeps them.
class ComposedActionsTest : public testenv::SceneTest {};

TEST_F(ComposedActionsTest, TogetherEndsWithItsLongestActionAndPassesOnTheRest) {
    stage::Ptr<Node> node = OnStage();
    std::vector<float> calls;
    float now = 0.0f;
    // Scale over 0.2 s and move over 0.4 s together, then a move of 0.2 s and a call.
    stage::Action* together = act::Together({act::ScaleTo(0.2f, 2.0f), act::MoveBy(0.4f, Point{40, 0})});
    // The longer of 0.2 and 0.4 s counts, not their sum.
    EXPECT_FLOAT_EQ(together->Duration(), 0.4f);
    stage::Action* chain = act::Sequence(
        {together, act::MoveBy(0.2f, Point{0, 20}), act::Call([&](Node*) { calls.push_back(now); })});
    // 0.4 s together plus 0.2 s for the second move; the call takes no time.
    EXPECT_FLOAT_EQ(chain->Duration(), 0.6f);
    node->RunAction(chain);

    // The times are absolute, counted from the start of the chain; the loop runs only the
    // difference from the row before.
    struct Sample {
        float at, scale, x, y;
        std::size_t calls;
    };
    // At 0.1 s the scale is half-way from 1 to 2 while the move has done a quarter of its 40. From
    // 0.2 s the scale holds its end value until the move is done at 0.4 s. The second move is
    // half-way at 0.5 s, and the call comes only at 0.6 s.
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
    // The delay makes the together 0.2 s long, so a step of 0.3 s leaves 0.1 s over. That is half
    // of the second move, hence y = 10; if the rest were lost, y would still be 0.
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
    // Stopping the composite has to reach its parts: the blink must give back the visibility it
    // changed, and the move must not go on.
    node->StopAction(together);
    EXPECT_TRUE(node->IsVisible()) << "the stopped blink gives back the visibility";
    // Read after the stop, so the further 0.2 s must leave it exactly the same; no tolerance is
    // needed.
    const float x = node->Position().x;
    RunFor(0.2f);
    EXPECT_EQ(node->Position().x, x);

    // A call that takes the node away while a longer part still runs.
    stage::Ptr<Node> removed = OnStage();
    // The removal comes first and takes the node off the stage while the move still has most of
    // its 0.5 s to go. The null entry is simply left out. The Ptr keeps the node alive for the
    // checks below.
    removed->RunAction(act::Together({act::RemoveSelf(), act::MoveBy(0.5f, Point{10, 0}), nullptr}));
    RunFor(0.1f);
    EXPECT_EQ(removed->Parent(), nullptr);
    EXPECT_EQ(removed->RunningActionCount(), 0u);
    // The stage's own list is asked as well as the node, so that no entry for a removed node stays
    // behind there.
    EXPECT_EQ(stage::Stage::Shared().Actions().CountFor(removed.Get()), 0u);

    // Nothing to run: done on the first step.
    stage::Ptr<Node> empty = OnStage();
    // An empty together has no part that could end it, so it has to end by itself and not stay on
    // the node.
    empty->RunAction(act::Together({}));
    RunFor(0.05f);
    EXPECT_EQ(empty->RunningActionCount(), 0u);
}

TEST_F(ComposedActionsTest, ScaleByMultipliesTheStartingScale) {
    struct Case {
        float startX, startY, factorX, factorY, endX, endY;
    };
    // Each end value is start times factor, for each axis on its own: in the second row x goes 0.5
    // * 4 = 2 while y goes 1 * 0.5 = 0.5.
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
        // The change is linear, so half the time gives the mean of start and end: 2.5 in the first
        // row, 1.25 in the second.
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
    // Half a second long with radius 1, turning from 0 to -360 degrees, so the angle is -180 at
    // 0.25 s.
    stage::IntervalAction* turn = act::Turn(0.5f, 1.0f, 0.0f, -360.0f);
    // The factory returns the base type, and the cast gives access to angle and radius. The Ptr
    // also keeps the turn alive after the sequence has ended, when the last angle is read.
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
    // Compared without tolerance: the turn must not write to position, scale or rotation at all,
    // not even values that are nearly the same.
    EXPECT_EQ(node->Position().x, 5.0f);
    EXPECT_EQ(node->Position().y, 7.0f);
    EXPECT_EQ(node->ScaleX(), 0.5f);
    EXPECT_EQ(node->ScaleY(), 0.5f);
    EXPECT_EQ(node->Rotation(), 12.0f);
}

// Composites keep a few parts in place and more beyond; both kinds of list, made from a braced list
// or a vector, with refused entries among them or not, run every part once and let them go.
TEST_F(ComposedActionsTest, SequencesAndTogethersOfAnyLengthRunEachPartOnceAndReleaseThem) {
    using Parts = std::vector<stage::Action*>;
    // One composite to build: how many moves it should keep, and a function that makes it from the
    // prepared entries.
    struct Case {
        const char* name;
        bool together;
        std::size_t parts;  // moves kept
        bool refused;       // a null and a running entry among them, left out
        std::function<stage::Action*(const Parts&)> make;
    };
    // These two hand over the vector itself, while the rows that name p[0], p[1] and so on go
    // through a braced list.
    const auto seq = [](const Parts& p) { return act::Sequence(p); };
    const auto tog = [](const Parts& p) { return act::Together(p); };
    // Rows with refused entries name two more than they keep: five moves, a null and a running
    // action make p[0] to p[6].
    const std::vector<Case> cases = {
        {"empty sequence", false, 0, false, [](const Parts&) { return act::Sequence({}); }},
        {"sequence of one", false, 1, false, [](const Parts& p) { return act::Sequence({p[0]}); }},
        {"sequence of five", false, 5, false,
         [](const Parts& p) { return act::Sequence({p[0], p[1], p[2], p[3], p[4]}); }},
        {"sequence of six", false, 6, false,
         [](const Parts& p) { return act::Sequence({p[0], p[1], p[2], p[3], p[4], p[5]}); }},
        {"sequence of five among refused", false, 5, true,
         [](const Parts& p) { return act::Sequence({p[0], p[1], p[2], p[3], p[4], p[5], p[6]}); }},
        {"sequence of nine from a vector", false, 9, false, seq},
        {"sequence of six from a vector among refused", false, 6, true, seq},
        {"together of two", true, 2, false, [](const Parts& p) { return act::Together({p[0], p[1]}); }},
        {"together of one among refused", true, 1, true,
         [](const Parts& p) { return act::Together({p[0], p[1], p[2]}); }},
        {"together of six", true, 6, false,
         [](const Parts& p) { return act::Together({p[0], p[1], p[2], p[3], p[4], p[5]}); }},
        {"together of nine from a vector among refused", true, 9, true, tog},
    };
    sys::ConsoleCapture console;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The baseline is taken before any part is made, so the check at the end of the case sees
        // only this composite's moves.
        const int movesBefore = stage::Object::LiveCount("MoveAction");
        stage::Ptr<Node> node = OnStage();
        stage::Ptr<Node> other = OnStage();
        // An action already running on another node must be refused. Its 10 s are far longer than
        // a case lasts, so it cannot end by itself and blur the check.
        stage::Action* running = other->RunAction(act::Delay(10.0f));
        Parts parts;
        for (std::size_t i = 0; i < c.parts; ++i) parts.push_back(act::MoveBy(0.1f, Point{10, 0}));
        if (c.refused) {
            // The null goes to the front and the running action near the middle. With five moves
            // the list is null, two moves, the running one, three moves, so a refused entry is met
            // both first and between kept ones.
            parts.insert(parts.begin(), nullptr);
            parts.insert(parts.begin() + static_cast<std::ptrdiff_t>(parts.size() / 2), running);
        }
        // The Ptr keeps the composite, and with it the parts, readable after the node has finished
        // with it.
        stage::Ptr<stage::Action> composite(c.make(parts));
        // Five moves take 0.5 s in a sequence but 0.1 s together, and no parts take no time.
        const float whole = c.parts == 0 ? 0.0f : c.together ? 0.1f : 0.1f * static_cast<float>(c.parts);
        EXPECT_NEAR(composite->Duration(), whole, 1e-5);
        node->RunAction(composite.Get());
        if (!c.together && c.parts > 1) {
            RunFor(0.1f);
            EXPECT_NEAR(node->Position().x, 10.0f, 1e-3) << "one part after its time";
        }
        // The extra 0.05 s carries the run past the end even if the sum of the steps is rounded
        // down.
        RunFor(0.1f * static_cast<float>(c.parts) + 0.05f);
        // Moves run together all start from the same place, so together they end 10 to the right.
        const float moved = c.parts == 0 ? 0.0f : c.together ? 10.0f : 10.0f * static_cast<float>(c.parts);
        EXPECT_NEAR(node->Position().x, moved, 1e-3);
        EXPECT_TRUE(composite->IsDone());
        // The vector holds plain pointers, so the parts must be looked at before the composite is
        // let go below.
        for (stage::Action* part : parts) {
            if (part && part != running) {
                EXPECT_TRUE(part->IsDone() && !part->IsRunning());
            }
        }
        EXPECT_EQ(node->RunningActionCount(), 0u);
        EXPECT_TRUE(running->IsRunning()) << "a refused entry is not taken over";
        other->StopAllActions();
        // The handle goes first, then a step of zero lets the release pool drop what it still
        // holds. A part kept too long would leave the count above the baseline.
        composite.Reset();
        stage::Stage::Shared().Step(0.0f);
        EXPECT_EQ(stage::Object::LiveCount("MoveAction"), movesBefore) << "every part was let go once";
    }

    // Stopped half-way, a long sequence stops the part it was on, and only that one.
    stage::Ptr<Node> node = OnStage();
    std::vector<stage::Action*> parts;
    for (int i = 0; i < 8; ++i) parts.push_back(act::MoveBy(0.1f, Point{10, 0}));
    // Stopping lets the sequence go, so these references keep the moves alive for the check that
    // none is still running.
    std::vector<stage::Ptr<stage::Action>> held(parts.begin(), parts.end());
    node->RunAction(act::Sequence(parts));
    // Six moves are done after 0.6 s and the seventh is half-way: 60 + 5 = 65.
    RunFor(0.65f);
    node->StopAllActions();
    for (std::size_t i = 0; i < held.size(); ++i) EXPECT_FALSE(held[i]->IsRunning()) << i;
    EXPECT_NEAR(node->Position().x, 65.0f, 1e-3);
}

}  // namespace
