// Lifecycle order of a subtree entering and leaving, with callbacks that change the tree.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "StageProbe.h"
#include "TestEnv.h"
#include "stage/Actions.h"
#include "stage/Scene.h"
#include "stage/Stage.h"

namespace {

using testenv::Probe;
using testenv::SceneProbe;
using Lines = std::vector<std::string>;

// The tests compare the whole callback log with an expected list, so a missing, repeated or
// misplaced call fails alike.
class NodeLifecycleTest : public testenv::CleanTest {
protected:
    void TearDown() override {
        // Closed before the base teardown, which may still take probes off the stage.
        m_log.open = false;
        testenv::CleanTest::TearDown();
    }

    // Scene S with children A (z 1, holding A1) and B (z -1), replaced onto the stage.
    void BuildTree() {
        // A is added before B but has the higher z, so the expected B before A shows that draw
        // order counts and not the order of adding. Each call builds a fresh tree and overwrites
        // the pointers to the last one.
        m_scene = SceneProbe::Make(m_log, "S");
        m_a = Probe::Make(m_log, "A");
        m_a1 = Probe::Make(m_log, "A1");
        m_b = Probe::Make(m_log, "B");
        m_a->AddChild(m_a1);
        m_scene->AddChild(m_a, 1);
        m_scene->AddChild(m_b, -1);
    }

    void Show(stage::Scene* scene) {
        stage::Stage::Shared().ReplaceScene(scene);
        // A step of zero seconds lets the scene change go through without adding time to timers or
        // actions.
        stage::Stage::Shared().Step(0.0f);
    }

    testenv::ProbeLog m_log;
    SceneProbe* m_scene = nullptr;
    Probe* m_a = nullptr;
    Probe* m_a1 = nullptr;
    Probe* m_b = nullptr;
};

TEST_F(NodeLifecycleTest, EnterAndExitPassesRunParentsFirstInDrawOrder) {
    BuildTree();
    Show(m_scene);
    // Entering takes two full passes: the whole tree enters before the first node hears that
    // entering has finished. Leaving below works the same way with exitStart and exit.
    EXPECT_EQ(m_log.Take(), (Lines{"S.enter", "B.enter", "A.enter", "A1.enter", "S.finished", "B.finished",
                                   "A.finished", "A1.finished"}));
    EXPECT_TRUE(m_a1->IsRunning());

    // Taken before the scene is replaced, so that A1 survives its parents and can still be asked
    // whether it runs.
    stage::Ptr<Probe> keptLeaf(m_a1);
    Show(stage::Scene::Create());
    EXPECT_EQ(m_log.Take(), (Lines{"S.exitStart", "B.exitStart", "A.exitStart", "A1.exitStart", "S.exit", "B.exit",
                                   "A.exit", "A1.exit"}));
    EXPECT_FALSE(keptLeaf->IsRunning());
    EXPECT_EQ(stage::Object::LiveCount("Probe"), 1) << "only the retained leaf outlives the old scene";
    keptLeaf.Reset();
    EXPECT_EQ(stage::Object::LiveCount("Probe"), 0);
}

TEST_F(NodeLifecycleTest, ChildAddedToARunningParentEntersAtOnceAndOnlyOnce) {
    BuildTree();
    Probe* late = Probe::Make(m_log, "C");
    Probe* sibling = Probe::Make(m_log, "D");
    // A already runs when its enter callback is called, so C enters and finishes inside AddChild,
    // ahead of A1. D, at z 5, lies after A in the scene's pass: it also enters at once, and the
    // pass must not enter it again on reaching it.
    m_a->onEnter = [&](Probe& a) {
        a.AddChild(late);             // into the node that is entering
        m_scene->AddChild(sibling, 5);  // behind A, in the pass that is under way
    };
    Show(m_scene);
    EXPECT_EQ(m_log.Take(), (Lines{"S.enter", "B.enter", "A.enter", "C.enter", "C.finished", "D.enter", "D.finished",
                                   "A1.enter", "S.finished", "B.finished", "A.finished", "A1.finished"}));

    Probe* runtime = Probe::Make(m_log, "E");
    m_b->AddChild(runtime);
    EXPECT_EQ(m_log.Take(), (Lines{"E.enter", "E.finished"}));
    EXPECT_TRUE(runtime->IsRunning());
}

TEST_F(NodeLifecycleTest, ChildrenRemovedFromEnterCallbacksAreSkippedOrExitedOnce) {
    BuildTree();
    // Both nodes are removed from their parents during the test and read afterwards through the
    // raw pointers, so something has to keep them alive.
    stage::Ptr<Probe> keptB(m_b), keptA1(m_a1);
    m_a->onEnter = [&](Probe& a) {
        a.RemoveChild(m_a1);    // not entered yet: never enters
        m_scene->RemoveChild(m_b);  // entered already: exits
    };
    Show(m_scene);
    // B left between the two passes, so it gets its exit calls but no B.finished. A1 appears
    // nowhere.
    EXPECT_EQ(m_log.Take(),
              (Lines{"S.enter", "B.enter", "A.enter", "B.exitStart", "B.exit", "S.finished", "A.finished"}));
    EXPECT_EQ(m_b->Parent(), nullptr);
    EXPECT_FALSE(m_a1->IsRunning());
}

TEST_F(NodeLifecycleTest, NodeMayRemoveItselfFromItsOwnCallbacks) {
    struct Case {
        const char* name;
        void (*arm)(Probe& a);
        Lines expected;
    };
    // In the first case A leaves before A1 was reached, so A1 neither enters nor exits. In the
    // second A1 has entered but not finished, so it gets both exit calls and no A1.finished.
    const std::vector<Case> cases = {
        {"from enter", [](Probe& a) { a.onEnter = [](Probe& self) { self.RemoveFromParent(); }; },
         {"S.enter", "B.enter", "A.enter", "A.exitStart", "A.exit", "S.finished", "B.finished"}},
        {"from enter finished", [](Probe& a) { a.onEnterFinished = [](Probe& self) { self.RemoveFromParent(); }; },
         {"S.enter", "B.enter", "A.enter", "A1.enter", "S.finished", "B.finished", "A.finished", "A.exitStart",
          "A1.exitStart", "A.exit", "A1.exit"}},
    };
    for (const Case& c : cases) {
        BuildTree();
        c.arm(*m_a);
        stage::Stage::Shared().ReplaceScene(m_scene);
        stage::Stage::Shared().Step(0.0f);
        EXPECT_EQ(m_log.Take(), c.expected) << c.name;
        EXPECT_EQ(m_scene->ChildCount(), 1u) << c.name;
        // The tree has four probes, S included; without A and A1 two are left.
        EXPECT_EQ(stage::Object::LiveCount("Probe"), 2) << c.name << ": A and A1 are gone, S and B stay";
        // Replacing the scene releases S and B, so the next case counts from zero again. The exit
        // lines this logs are then thrown away.
        Show(stage::Scene::Create());
        m_log.Take();
    }
}

TEST_F(NodeLifecycleTest, ExitCallbacksThatChangeTheTreeNeitherEnterNorExitTwice) {
    BuildTree();
    Show(m_scene);
    m_log.Take();
    stage::Ptr<Probe> added(Probe::Make(m_log, "X"));
    // B exits before A, so at this moment A has had exitStart but not exit. Removing it must
    // complete its exit and A1's, and the pass under way must not exit them a second time.
    m_b->onExit = [&](Probe&) {
        m_scene->RemoveChild(m_a);  // A has started leaving and not exited yet
        m_b->AddChild(added.Get());  // B no longer runs: X waits
    };
    Show(stage::Scene::Create());
    EXPECT_EQ(m_log.Take(),
              (Lines{"S.exitStart", "B.exitStart", "A.exitStart", "A1.exitStart", "S.exit", "B.exit", "A.exit", "A1.exit"}));
    EXPECT_FALSE(added->IsRunning());
}

TEST_F(NodeLifecycleTest, RemovalWithoutCleanupKeepsTimersAndActionsPausedForReuse) {
    BuildTree();
    Show(m_scene);
    int calls = 0;
    // An interval of 0 calls the timer on each step, so calls counts the steps A spent on stage.
    m_a->Schedule("tick", [&](float) { ++calls; }, 0.0f);
    m_a->RunAction(stage::act::MoveBy(1.0f, stage::Point{100.0f, 0.0f}));
    stage::Stage::Shared().Step(0.1f);
    EXPECT_EQ(calls, 1);
    // A tenth of a second into a one second move of 100 gives 10.
    EXPECT_NEAR(m_a->Position().x, 10.0f, 1e-3);

    // Keeps A alive while it has no parent, here and after the removal with cleanup further down.
    stage::Ptr<Probe> keep(m_a);
    m_scene->RemoveChild(m_a, false);
    stage::Stage::Shared().Step(0.1f);
    EXPECT_EQ(calls, 1) << "off stage the timer waits";
    EXPECT_NEAR(m_a->Position().x, 10.0f, 1e-3) << "and so does the action";
    EXPECT_TRUE(m_a->IsScheduled("tick"));

    m_b->AddChild(m_a);
    stage::Stage::Shared().Step(0.1f);
    EXPECT_EQ(calls, 2) << "back on stage both run again";
    // The step spent off stage is not caught up: the move goes on from 10 to 20, not to 30.
    EXPECT_NEAR(m_a->Position().x, 20.0f, 1e-3);

    m_b->RemoveChild(m_a);  // cleanup by default
    EXPECT_FALSE(m_a->IsScheduled("tick"));
    EXPECT_EQ(m_a->RunningActionCount(), 0u);
    m_b->AddChild(m_a);
    stage::Stage::Shared().Step(0.1f);
    EXPECT_EQ(calls, 2) << "cleanup removed the timer for good";
    EXPECT_NEAR(m_a->Position().x, 20.0f, 1e-3);
}

TEST_F(NodeLifecycleTest, TimersActionsAndUpdatesStartedOffStageWaitForEnter) {
    BuildTree();
    Show(m_scene);
    stage::Ptr<Probe> late(Probe::Make(m_log, "L"));
    std::vector<float> timer;
    int updates = 0;
    late->Schedule("t", [&](float elapsed) { timer.push_back(elapsed); }, 0.1f);
    late->ScheduleUpdate([&](float) { ++updates; });
    late->RunAction(stage::act::MoveBy(0.2f, stage::Point{20.0f, 0.0f}));
    // Half a second passes off stage. If it counted, the 0.2 second move would already be over and
    // the timer would have fired.
    for (int i = 0; i < 5; ++i) stage::Stage::Shared().Step(0.1f);
    EXPECT_TRUE(timer.empty());
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(late->Position().x, 0.0f);

    // A1 is running, so L enters here and the next step is the first that counts for it.
    m_a1->AddChild(late.Get());
    stage::Stage::Shared().Step(0.1f);
    ASSERT_EQ(timer.size(), 1u);
    EXPECT_NEAR(timer[0], 0.1f, 1e-5) << "time off stage does not count";
    EXPECT_EQ(updates, 1);
    // Half of the 0.2 second move by 20.
    EXPECT_NEAR(late->Position().x, 10.0f, 1e-3);

    // L sits two levels below the removed node, so this checks that cleanup reaches the whole
    // subtree. The Ptr keeps L alive for the questions that follow.
    m_scene->RemoveChild(m_a);  // takes A1 and L along, with cleanup
    EXPECT_FALSE(late->IsScheduled("t"));
    EXPECT_EQ(late->RunningActionCount(), 0u);
    EXPECT_EQ(stage::Stage::Shared().GetScheduler().UpdateCount(), 0u);
}

}  // namespace
