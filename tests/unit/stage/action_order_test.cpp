// Action manager order rules: which actions run in a frame, in which order, and when they stop.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SceneTest.h"
#include "stage/Action.h"
#include "stage/Node.h"
#include "stage/Stage.h"

namespace {

using stage::Node;
using Log = std::vector<std::string>;

// Writes its name at each step and "name~" when stopped; finishes after `steps` steps (0: never).
class Probe final : public stage::Action {
public:
    Probe(std::string name, Log& log, int steps, std::function<void()> hook)
        : m_name(std::move(name)), m_log(log), m_steps(steps), m_hook(std::move(hook)) {}
    float Duration() const override { return 0.0f; }

protected:
    float OnAdvance(float) override {
        m_log.push_back(m_name);
        ++m_done;
        if (m_hook) m_hook();
        if (m_steps > 0 && m_done >= m_steps) Finish();
        return 0.0f;
    }
    void OnStop() override { m_log.push_back(m_name + "~"); }

private:
    std::string m_name;
    Log& m_log;
    int m_steps;
    int m_done = 0;
    std::function<void()> m_hook;
};

struct World {
    stage::Ptr<Node> a, b;
    Log log;
    stage::Action* Run(const stage::Ptr<Node>& node, const std::string& name, int steps = 0, std::function<void()> hook = {}) {
        return node->RunAction(stage::Create<Probe>(name, log, steps, std::move(hook)));
    }
};

struct OrderCase {
    const char* name;
    std::function<void(World&)> play;  // starts actions, steps frames; the log is then compared
    Log expected;
};

class ActionOrderTest : public testenv::SceneTest {};

TEST_F(ActionOrderTest, StartStopAndStepOrderHoldsAcrossChangesDuringTheFrame) {
    const auto step = [] { stage::Stage::Shared().Step(0.05f); };
    const std::vector<OrderCase> cases = {
        {"finishing and removed during the update: a later action stops at once, the rest run on",
         [&](World& w) {
             stage::Action* b2 = nullptr;
             w.Run(w.a, "a1", 1);
             w.Run(w.b, "b1", 0, [&] {
                 if (b2) w.b->StopAction(b2);
                 b2 = nullptr;  // stopped, it is released with the frame
             });
             b2 = w.Run(w.b, "b2");
             w.Run(w.a, "a2");
             step();
             step();
         },
         {"a1", "a1~", "b1", "b2~", "a2", "b1", "a2"}},
        {"a node with several actions removed during the update: stopped in start order, none runs",
         [&](World& w) {
             w.Run(w.b, "b1", 0, [&] { w.a->StopAllActions(); });
             w.Run(w.a, "a1");
             w.Run(w.b, "b2");
             w.Run(w.a, "a2");
             w.Run(w.a, "a3");
             step();
             EXPECT_EQ(w.a->RunningActionCount(), 0u);
             EXPECT_EQ(w.b->RunningActionCount(), 2u);
         },
         {"b1", "a1~", "a2~", "a3~", "b2"}},
        {"an action stopped and re-added in the same frame runs from the next, after the others",
         [&](World& w) {
             stage::Action* a1 = nullptr;
             bool moved = false;
             a1 = w.Run(w.a, "a1", 0, [&] {
                 if (moved) return;
                 moved = true;
                 w.a->StopAction(a1);
                 w.b->RunAction(a1);
             });
             w.Run(w.b, "b1", 1, [&] { w.Run(w.b, "b-late", 1); });
             step();
             step();
             EXPECT_EQ(a1->Target(), w.b.Get());
         },
         {"a1", "a1~", "b1", "b1~", "a1", "b-late", "b-late~"}},
        {"a paused node's actions wait; removed while paused they stop, and stay stopped on return",
         [&](World& w) {
             stage::Ptr<Node> parent(w.a->Parent());
             w.Run(w.a, "a1");
             w.Run(w.b, "b1");
             stage::Action* a2 = w.Run(w.a, "a2");
             w.a->RemoveFromParent(false);
             step();
             w.a->StopAction(a2);
             parent->AddChild(w.a.Get());
             step();
             w.a->RemoveFromParent(false);
             w.a->StopAllActions();
             parent->AddChild(w.a.Get());
             step();
         },
         {"b1", "a2~", "a1", "b1", "a1~", "b1"}},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.name);
        World w{OnStage(), OnStage(), {}};
        c.play(w);
        EXPECT_EQ(w.log, c.expected);
        w.a->StopAllActions();
        w.b->StopAllActions();
    }
}

TEST_F(ActionOrderTest, AnUpdateRunFromInsideAnActionStepsTheOthersAndTheOuterFrameGoesOn) {
    World w{OnStage(), OnStage(), {}};
    bool nested = false;
    w.Run(w.a, "a1", 0, [&] {
        if (nested) return;
        nested = true;
        // Enough actions that a shared list would have to grow under the outer frame.
        for (int i = 0; i < 64; ++i) w.Run(w.b, "late", 1);
        stage::Stage::Shared().Actions().Update(0.05f);
    });
    w.Run(w.b, "b1", 2);
    stage::Stage::Shared().Step(0.05f);
    Log expected = {"a1", "a1", "b1"};
    for (int i = 0; i < 64; ++i) {
        expected.push_back("late");
        expected.push_back("late~");
    }
    expected.push_back("b1");
    expected.push_back("b1~");
    EXPECT_EQ(w.log, expected) << "the inner frame ran everything once; the outer one carried on after a1";
    EXPECT_EQ(w.a->RunningActionCount(), 1u);
    EXPECT_EQ(w.b->RunningActionCount(), 0u);
    w.a->StopAllActions();
}

TEST_F(ActionOrderTest, EveryActionIsFoundAgainAfterTheListIsCompactedAndAfterTheStageIsReplaced) {
    const auto step = [] { stage::Stage::Shared().Step(0.05f); };
    struct Case {
        const char* name;
        int finishing;  // of 100 actions on one node, how many finish in the first frame
        int stopped;    // how many of the others, the first ones, are then stopped outside a frame
    };
    // Enough dead entries that the list is compacted (at the frame's end, or by the stops).
    const Case cases[] = {
        {"compacted at the frame's end", 80, 0},
        {"compacted by stops outside a frame", 0, 80},
        {"both", 40, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World w{OnStage(), OnStage(), {}};
        std::vector<stage::Action*> actions;
        for (int i = 0; i < 100; ++i) actions.push_back(w.Run(w.a, std::to_string(i), i < c.finishing ? 1 : 0));
        step();
        std::vector<stage::Action*> left(actions.begin() + c.finishing, actions.end());
        for (int k = 0; k < c.stopped; ++k) {
            w.a->StopAction(left[static_cast<std::size_t>(k)]);
        }
        left.erase(left.begin(), left.begin() + c.stopped);
        ASSERT_EQ(w.a->RunningActionCount(), left.size());
        // Each one left is still itself: stopped by its pointer, in any order, exactly once.
        w.log.clear();
        for (auto it = left.rbegin(); it != left.rend(); ++it) {
            stage::Ptr<stage::Action> keep(*it);
            w.a->StopAction(*it);
            w.a->StopAction(*it);
            EXPECT_FALSE(keep->IsRunning());
        }
        Log expected;
        for (std::size_t i = left.size(); i-- > 0;)
            expected.push_back(std::to_string(c.finishing + c.stopped + static_cast<int>(i)) + "~");
        EXPECT_EQ(w.log, expected);
        EXPECT_EQ(w.a->RunningActionCount(), 0u);
        EXPECT_EQ(stage::Stage::Shared().Actions().Count(), 0u);
        w.log.clear();
        step();
        EXPECT_TRUE(w.log.empty());
    }

    // A node's list stays in start order whichever of its actions stop: first, middle or last.
    {
        World w{OnStage(), OnStage(), {}};
        std::vector<stage::Action*> started;
        for (int i = 0; i < 6; ++i) {
            started.push_back(w.Run(w.a, "n" + std::to_string(i)));
            started.back()->SetTag(i % 2);
        }
        w.Run(w.b, "other");
        for (int i : {2, 5, 0}) w.a->StopAction(started[static_cast<std::size_t>(i)]);
        EXPECT_EQ(w.a->RunningActionCount(), 3u);
        EXPECT_EQ(w.a->ActionByTag(0), started[4]);
        EXPECT_EQ(w.a->ActionByTag(1), started[1]);
        stage::Action* late = w.Run(w.a, "late");
        w.log.clear();
        w.a->StopAllActions();
        EXPECT_EQ(w.log, (Log{"n1~", "n3~", "n4~", "late~"}));
        EXPECT_FALSE(late->IsRunning());
        EXPECT_EQ(w.b->RunningActionCount(), 1u);
        w.b->StopAllActions();
    }

    // An action kept past the stage that ran it runs and stops on the next one, which may well sit
    // where the old one did.
    World w{OnStage(), OnStage(), {}};
    stage::Ptr<stage::Action> kept(w.Run(w.a, "kept"));
    for (int i = 0; i < 5; ++i) w.Run(w.a, "other" + std::to_string(i));
    w.a.Reset();
    w.b.Reset();
    stage::Stage::ResetShared();
    EXPECT_FALSE(kept->IsRunning());
    m_scene = stage::Scene::Create();
    stage::Stage::Shared().ReplaceScene(m_scene);
    step();
    stage::Ptr<Node> again = OnStage();
    w.Run(again, "first");
    again->RunAction(kept.Get());
    w.log.clear();
    step();
    EXPECT_EQ(w.log, (Log{"first", "kept"}));
    again->StopAction(kept.Get());
    EXPECT_FALSE(kept->IsRunning());
    EXPECT_EQ(again->RunningActionCount(), 1u);
    again->StopAllActions();
}

TEST_F(ActionOrderTest, ANodeOutlivingTheManagerOfItsActionsOrGoingBeforeThemLeavesNoListBehind) {
    const auto step = [] { stage::Stage::Shared().Step(0.05f); };
    struct Case {
        const char* name;
        // Ends the running of the node's actions by their manager while the node stays held.
        std::function<void(World&)> letGo;
        bool newStage;  // whether a new stage (and scene) follows
        Log stops;      // the stops this logs
    };
    const std::vector<Case> cases = {
        {"the manager cleared while the node is on stage",
         [](World&) { stage::Stage::Shared().Actions().Clear(); },
         false,
         {"a1~", "a2~", "b1~"}},
        {"the stage reset while the node is off the tree, its actions paused and not cleaned up",
         [](World& w) {
             w.a->RemoveFromParent(false);
             stage::Stage::ResetShared();
         },
         true,
         {"b1~", "a1~", "a2~"}},
        {"the stage reset with the node on stage",
         [](World&) { stage::Stage::ResetShared(); },
         true,
         {"a1~", "a2~", "b1~"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World w{OnStage(), OnStage(), {}};
        stage::Ptr<stage::Action> a1(w.Run(w.a, "a1"));
        w.Run(w.a, "a2")->SetTag(7);
        w.Run(w.b, "b1");
        step();
        w.log.clear();
        c.letGo(w);
        EXPECT_EQ(w.log, c.stops);
        if (c.newStage) {
            m_scene = stage::Scene::Create();
            stage::Stage::Shared().ReplaceScene(m_scene);
            step();
        }
        EXPECT_FALSE(a1->IsRunning());
        EXPECT_EQ(w.a->RunningActionCount(), 0u);
        EXPECT_EQ(w.a->ActionByTag(7), nullptr);
        // The node starts over on whatever manager runs now; only the new action is its own.
        if (!w.a->Parent()) m_scene->AddChild(w.a.Get());
        w.log.clear();
        w.Run(w.a, "again")->SetTag(7);
        step();
        EXPECT_EQ(w.log, (Log{"again"}));
        EXPECT_EQ(w.a->RunningActionCount(), 1u);
        EXPECT_NE(w.a->ActionByTag(7), nullptr);
        w.log.clear();
        w.a->StopAllActions();
        EXPECT_EQ(w.log, (Log{"again~"}));
        // Freed now, the node must not reach a list it no longer has (ASan).
        w.a->RemoveFromParent();
        w.a.Reset();
        step();
    }

    // A node freed while its actions run, without a cleanup, stops them itself; later frames and
    // a stage reset never reach it.
    World w{OnStage(), OnStage(), {}};
    stage::Ptr<stage::Action> kept(w.Run(w.a, "a1"));
    w.Run(w.a, "a2");
    w.Run(w.b, "b1");
    step();
    w.a->RemoveFromParent(false);
    step();  // the pool lets go of it; only the test holds it now
    w.log.clear();
    w.a.Reset();
    EXPECT_EQ(w.log, (Log{"a1~", "a2~"}));
    EXPECT_FALSE(kept->IsRunning());
    EXPECT_EQ(stage::Stage::Shared().Actions().Count(), 1u);
    w.log.clear();
    step();
    EXPECT_EQ(w.log, (Log{"b1"}));
    w.b->StopAllActions();
}

}  // namespace
