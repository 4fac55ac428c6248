// The director: deferred scene swap, frame order, notification node, resolution policies,
// recorded drawing and rendering, ending, teardown.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "StageProbe.h"
#include "TestEnv.h"
#include "stage/Actions.h"
#include "stage/Scene.h"
#include "stage/Stage.h"
#include "system/Console.h"

namespace {

using testenv::Probe;
using testenv::SceneProbe;
using Lines = std::vector<std::string>;

class StageDirectorTest : public testenv::CleanTest {
protected:
    // The log is closed while it still exists and before the base class tears down, so this order
    // has to stay.
    void TearDown() override {
        m_log.open = false;
        testenv::CleanTest::TearDown();
    }
    stage::Stage& Director() { return stage::Stage::Shared(); }

    testenv::ProbeLog m_log;
};

TEST_F(StageDirectorTest, SceneReplacedDuringAStepSwapsAtTheNextStep) {
    SceneProbe* first = SceneProbe::Make(m_log, "A");
    Director().ReplaceScene(first);
    EXPECT_EQ(Director().RunningScene(), nullptr) << "even the first scene waits for a step";
    Director().Step(0.016f);
    EXPECT_EQ(Director().RunningScene(), first);
    m_log.Take();

    SceneProbe* second = SceneProbe::Make(m_log, "B");
    // Interval 0 with a count of 2 fires in two steps running, so the timer asks for B twice.
    // Asking again for the scene that is already pending must not lead to a second swap.
    first->Schedule("switch", [&](float) {
        m_log.lines.push_back("A.timer");
        Director().ReplaceScene(second);
    }, 0.0f, 2);
    Director().Step(0.016f);
    EXPECT_EQ(m_log.Take(), Lines{"A.timer"});
    EXPECT_EQ(Director().RunningScene(), first);
    // Between the request and the swap both scenes exist. The old one is running, the new one is
    // pending and has not entered.
    EXPECT_EQ(Director().PendingScene(), second);
    EXPECT_FALSE(second->IsRunning());

    Director().Step(0.016f);
    EXPECT_EQ(m_log.Take(), (Lines{"A.timer", "A.exitStart", "A.exit", "B.enter", "B.finished"}))
        << "the old scene still runs its timers in the swap step, then leaves";
    EXPECT_EQ(Director().RunningScene(), second);
    EXPECT_EQ(Director().PendingScene(), nullptr);
    EXPECT_EQ(stage::Object::LiveCount("Probe"), 1) << "the old scene is gone at the end of the swap step";
}

TEST_F(StageDirectorTest, LaterRequestsWinAndTheRunningSceneCancels) {
    sys::ConsoleCapture console;
    SceneProbe* a = SceneProbe::Make(m_log, "A");
    Director().ReplaceScene(a);
    Director().Step(0);

    Director().ReplaceScene(SceneProbe::Make(m_log, "B"));
    SceneProbe* c = SceneProbe::Make(m_log, "C");
    // Replaces the pending request for B. B gets no enter and no exit lines, because it was never
    // on stage, and its last reference goes with the request.
    Director().ReplaceScene(c);
    m_log.Take();
    Director().Step(0);
    EXPECT_EQ(m_log.Take(), (Lines{"A.exitStart", "A.exit", "C.enter", "C.finished"}));
    EXPECT_EQ(stage::Object::LiveCount("Probe"), 1) << "B never entered and is released";

    Director().ReplaceScene(SceneProbe::Make(m_log, "D"));
    // C is already running, so this drops D instead of making C leave and enter again.
    Director().ReplaceScene(c);
    Director().Step(0);
    EXPECT_TRUE(m_log.Take().empty()) << "asking for the running scene cancels the pending swap";
    EXPECT_EQ(Director().RunningScene(), c);

    Director().ReplaceScene(nullptr);
    stage::Scene* nested = stage::Scene::Create();
    c->AddChild(nested);
    // A nested scene already has a parent and cannot also be the root. Together with the null
    // request above, that makes two refusals.
    Director().ReplaceScene(nested);
    EXPECT_EQ(Director().PendingScene(), nullptr);
    EXPECT_EQ(console.Count("ReplaceScene refused"), 2);

    stage::Scene* adopted = stage::Scene::Create();
    Director().ReplaceScene(adopted);
    // The request was valid when it was made, so the parent has to be checked a second time at the
    // swap. Without that check the scene would sit in the tree of C and be the running root at
    // once.
    c->AddChild(adopted);  // put into a tree before the swap came
    Director().Step(0);
    EXPECT_EQ(Director().RunningScene(), c);
    EXPECT_TRUE(console.Contains("the swap is dropped"));
}

TEST_F(StageDirectorTest, AFrameRunsActionsThenUpdatesThenTimersThenTheSwap) {
    stage::Scene* scene = SceneProbe::Make(m_log, "S");
    Director().ReplaceScene(scene);
    Director().Step(0);
    m_log.Take();
    // Timer, update and action are set up in the reverse of the order they run in. The log
    // therefore proves the order of the frame and not the order of registration. The swap is
    // requested before the step and still comes last.
    scene->Schedule("timer", [&](float) { m_log.lines.push_back("timer"); }, 0.0f, 1);
    scene->ScheduleUpdate([&](float) { m_log.lines.push_back("update"); });
    scene->RunAction(stage::act::Call([&](stage::Node*) { m_log.lines.push_back("action"); }));
    Director().ReplaceScene(SceneProbe::Make(m_log, "T"));
    Director().Step(0.016f);
    EXPECT_EQ(m_log.Take(), (Lines{"action", "update", "timer", "S.exitStart", "S.exit", "T.enter", "T.finished"}));
}

TEST_F(StageDirectorTest, NotificationNodeRunsAboveEverySceneAndSurvivesSwaps) {
    Probe* banner = Probe::Make(m_log, "N");
    banner->AddChild(stage::Node::Create());
    // The notification node has no scene above it, so setting it makes it enter at once instead of
    // waiting for a step as scenes do.
    Director().SetNotificationNode(banner);
    EXPECT_EQ(m_log.Take(), (Lines{"N.enter", "N.finished"})) << "it enters when set, with no scene at all";
    int ticks = 0;
    // Without a count the timer goes on until it is cleaned up. It ticks once in each of the two
    // steps, across the scene change between them.
    banner->Schedule("tick", [&](float) { ++ticks; }, 0.0f);

    Director().ReplaceScene(stage::Scene::Create());
    Director().Step(0.016f);
    Director().ReplaceScene(stage::Scene::Create());
    Director().Step(0.016f);
    EXPECT_EQ(ticks, 2);
    EXPECT_TRUE(banner->IsRunning());
    EXPECT_EQ(Director().LastDrawnNodes(), 3u) << "scene, banner and its child are drawn";

    sys::ConsoleCapture console;
    stage::Ptr<stage::Node> parent(stage::Node::Create());
    stage::Node* child = stage::Node::Create();
    parent->AddChild(child);
    // The node already belongs to a parent and would be drawn and run from two places. Refusing it
    // must leave the banner where it was.
    Director().SetNotificationNode(child);
    EXPECT_EQ(Director().NotificationNode(), banner) << "a node with a parent is refused";

    // Null takes the banner down immediately: it exits, its timer stops and it is released, all
    // without a step.
    Director().SetNotificationNode(nullptr);
    EXPECT_EQ(m_log.Take(), (Lines{"N.exitStart", "N.exit"}));
    Director().Step(0.016f);
    EXPECT_EQ(ticks, 2) << "cleaned up when taken down";
    EXPECT_EQ(stage::Object::LiveCount("Probe"), 0);
}

// One conversion to check. framePixel counts down from the top left of the frame and world counts
// up from the bottom left of the design, so pixel (0, 0) in a 640 by 960 frame is world (0, 960).
struct PolicyCase {
    const char* name;
    stage::Size frame;
    bool design;
    stage::ResolutionPolicy policy;
    stage::Size window, visible;
    stage::Point origin;
    stage::Point framePixel, world;
};

TEST_F(StageDirectorTest, DesignResolutionPolicies) {
    using P = stage::ResolutionPolicy;
    // With a 1080 by 1920 frame the scales are 1080 / 640 = 1.6875 and 1920 / 960 = 2. Show all
    // takes the smaller: the picture is 1620 high with bars of 150, so pixel row 150 is world 960.
    // No border takes the larger: 1080 / 2 = 540 units of width are visible, starting at (640 -
    // 540) / 2 = 50. Exact fit uses both, one for each axis.
    const std::vector<PolicyCase> cases = {
        {"no design: the frame itself", {640, 960}, false, P::ShowAll, {640, 960}, {640, 960}, {0, 0}, {0, 0}, {0, 960}},
        {"show all letterboxes", {1080, 1920}, true, P::ShowAll, {640, 960}, {640, 960}, {0, 0}, {540, 960}, {320, 480}},
        {"show all, top of the picture", {1080, 1920}, true, P::ShowAll, {640, 960}, {640, 960}, {0, 0}, {0, 150},
         {0, 960}},
        {"no border cuts the sides", {1080, 1920}, true, P::NoBorder, {640, 960}, {540, 960}, {50, 0}, {0, 0}, {50, 960}},
        {"exact fit stretches", {1080, 1920}, true, P::ExactFit, {640, 960}, {640, 960}, {0, 0}, {1080, 1920}, {640, 0}},
    };
    for (const PolicyCase& c : cases) {
        // Drops the design resolution of the case before, which the case without one depends on.
        stage::Stage::ResetShared();
        Director().SetFrameSize(c.frame.width, c.frame.height);
        if (c.design) Director().SetDesignResolution(640, 960, c.policy);
        EXPECT_EQ(Director().WindowSize(), c.window) << c.name;
        EXPECT_EQ(Director().VisibleSize(), c.visible) << c.name;
        EXPECT_NEAR(Director().VisibleOrigin().x, c.origin.x, 1e-3) << c.name;
        EXPECT_NEAR(Director().VisibleOrigin().y, c.origin.y, 1e-3) << c.name;
        const stage::Point world = Director().FrameToWorld(c.framePixel);
        EXPECT_NEAR(world.x, c.world.x, 1e-3) << c.name;
        EXPECT_NEAR(world.y, c.world.y, 1e-3) << c.name;
        // A scene takes its size from the window when it is created, so the resolution has to be
        // set first.
        EXPECT_EQ(stage::Scene::Create()->ContentSize(), c.window) << c.name << ": scenes cover the window";
    }

    sys::ConsoleCapture console;
    // A zero or negative side would make the scale meaningless. The 640 by 960 expected below is
    // left from the last case of the table.
    Director().SetDesignResolution(0, 960, P::ShowAll);
    Director().SetDesignResolution(640, -1, P::ShowAll);
    EXPECT_EQ(Director().DesignResolution(), (stage::Size{640, 960})) << "bad sizes leave the last good one";
    EXPECT_EQ(console.Count("design resolution"), 2);
}

TEST_F(StageDirectorTest, DrawingAndRenderingAreRecorded) {
    EXPECT_FALSE(Director().RenderToFile("shoot.png")) << "nothing to render without a scene";
    stage::Scene* scene = stage::Scene::Create();
    stage::Node* shown = stage::Node::Create();
    stage::Node* hidden = stage::Node::Create();
    hidden->SetVisible(false);
    hidden->AddChild(stage::Node::Create());
    scene->AddChild(shown);
    scene->AddChild(hidden);
    Director().ReplaceScene(scene);
    Director().Step(0.016f);
    EXPECT_EQ(Director().Visits(), 1u);
    // The scene and the shown node make 2. The hidden node's child is visible in itself but is not
    // reached.
    EXPECT_EQ(Director().LastDrawnNodes(), 2u) << "a hidden node hides its subtree";

    // Pausing and stopping differ: a paused stage goes on drawing, while a stopped one skips the
    // drawing and leaves the visit count at 2.
    Director().Pause();
    Director().Step(0.016f);
    EXPECT_EQ(Director().Visits(), 2u) << "a paused stage still draws";
    Director().Resume();
    Director().StopAnimation();
    Director().Step(0.016f);
    EXPECT_EQ(Director().Visits(), 2u) << "a stopped one does not";
    Director().StartAnimation();

    // A small frame keeps the picture written below small.
    Director().SetFrameSize(64, 96);
    EXPECT_TRUE(Director().RenderToFile(m_dir.File("shoot.png")));
    // The failed attempt at the top of the test is not in the list, so just the pictures that were
    // written are recorded.
    EXPECT_EQ(Director().RenderedFiles(), Lines{m_dir.File("shoot.png")});
    EXPECT_FALSE(Director().RenderToFile(""));
}

TEST_F(StageDirectorTest, EndTakesTheSceneDownAtTheNextStep) {
    SceneProbe* scene = SceneProbe::Make(m_log, "S");
    Director().ReplaceScene(scene);
    Director().Step(0);
    m_log.Take();
    // End is deferred like a swap, so code that calls it from inside the scene can still finish
    // its work there. The next step takes the scene down and stops the animation.
    Director().End();
    EXPECT_EQ(Director().RunningScene(), scene);
    Director().Step(0);
    EXPECT_EQ(m_log.Take(), (Lines{"S.exitStart", "S.exit"}));
    EXPECT_EQ(Director().RunningScene(), nullptr);
    EXPECT_FALSE(Director().IsAnimating());
}

TEST_F(StageDirectorTest, BadFrameTimesRunAsZero) {
    sys::ConsoleCapture console;
    stage::Scene* scene = stage::Scene::Create();
    Director().ReplaceScene(scene);
    Director().Step(0);
    stage::Node* node = stage::Node::Create();
    scene->AddChild(node);
    node->RunAction(stage::act::MoveBy(1, stage::Point{100, 0}));
    // A negative time would run actions backwards, and a NaN would carry over into the position
    // and stay there. Both steps count as 0 s with a message each, so the later half second moves
    // the node half of 100.
    Director().Step(-5.0f);
    Director().Step(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(node->Position().x, 0.0f);
    EXPECT_EQ(console.Count("runs as 0 s"), 2);
    Director().Step(0.5f);
    EXPECT_NEAR(node->Position().x, 50, 1e-3);
}

TEST_F(StageDirectorTest, ResetTakesEverythingDownInOrder) {
    // Counted before anything is built, so the comparison at the end finds nodes that the reset
    // leaves behind and ignores any that were there already.
    const int before = stage::Node::LiveNodes();
    SceneProbe* scene = SceneProbe::Make(m_log, "S");
    scene->AddChild(Probe::Make(m_log, "A"));
    Director().ReplaceScene(scene);
    Director().Step(0);
    Director().SetNotificationNode(Probe::Make(m_log, "N"));
    Director().ReplaceScene(SceneProbe::Make(m_log, "P"));  // pending, never entered
    m_log.Take();
    stage::Stage::ResetShared();
    // Exit start goes through the whole tree, parent before child, before the first exit. The
    // notification node leaves after the scene. The pending scene P is released without a line
    // because it never entered.
    EXPECT_EQ(m_log.Take(), (Lines{"S.exitStart", "A.exitStart", "S.exit", "A.exit", "N.exitStart", "N.exit"}));
    EXPECT_EQ(stage::Node::LiveNodes(), before);
    // Existing looks without creating. Shared would make a new stage here and the check would mean
    // nothing.
    EXPECT_EQ(stage::Stage::Existing(), nullptr);
}

}  // namespace
