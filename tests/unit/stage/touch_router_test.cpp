// Touch routing: the order of targeted handlers, swallowing and claims, standard handlers, changes
// during a dispatch, and the front-node filter of the screen framework.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ScreenDriver.h"
#include "TestEnv.h"
#include "stage/Layer.h"
#include "stage/Scene.h"
#include "stage/Sprite.h"
#include "stage/Stage.h"
#include "stage/TouchRouter.h"
#include "system/Console.h"

namespace {

using Lines = std::vector<std::string>;
using stage::Point;
using stage::TouchPhase;

// Gives the word the expected log lines use for a phase. The switch has no default, so a compiler
// that checks enum switches can point out a phase added later; the final return covers values
// outside the four.
const char* PhaseWord(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began: return "began";
        case TouchPhase::Moved: return "moved";
        case TouchPhase::Ended: return "ended";
        case TouchPhase::Cancelled: return "cancelled";
    }
    return "?";
}

// A handler of any kind of node: writes "<name> <phase>" and answers Began with `claims`.
template <class Base>
class Handler : public Base {
public:
    // The log is kept by reference and shared by all handlers of a test, which is what makes their
    // order comparable, so it must outlive them. The calls go through `this` because Base is a
    // template parameter and its members are not found by an unqualified name.
    Handler(Lines& log, const std::string& name, bool claims) : m_log(log), m_claims(claims) {
        this->TrackAs("Handler");
        this->SetName(name);
        this->SetContentSize(stage::Size{100, 100});
    }
    static Handler* Make(Lines& log, const std::string& name, bool claims = true) {
        return stage::Create<Handler>(log, name, claims);
    }

    // The line is written before the callback runs, so the log shows the order of delivery even
    // when the callback changes the stage. m_claims is read after the callback, so a callback may
    // take its handler off stage but must not destroy it.
    bool OnTouch(const stage::TouchEvent& touch) override {
        m_log.push_back(this->Name() + " " + PhaseWord(touch.phase));
        if (onTouch) onTouch(touch);
        return m_claims;
    }

    std::function<void(const stage::TouchEvent&)> onTouch;

private:
    Lines& m_log;
    bool m_claims;
};

using NodeHandler = Handler<stage::Node>;
using SpriteHandler = Handler<stage::Sprite>;

class TouchRouterTest : public testenv::CleanTest {
protected:
    // The base set-up comes first because the stage is configured on top of it. Equal frame and
    // design sizes keep driver points and stage points the same.
    void SetUp() override {
        testenv::CleanTest::SetUp();
        Director().SetFrameSize(640, 960);
        Director().SetDesignResolution(640, 960, stage::ResolutionPolicy::ShowAll);
        m_scene = m_driver.EnsureScene();
    }

    static stage::Stage& Director() { return stage::Stage::Shared(); }
    static stage::TouchRouter& Router() { return Director().Touches(); }

    // A handler on stage, registered as targeted (or standard when `priority` says so).
    NodeHandler* Targeted(const std::string& name, int priority, bool swallow, bool claims = true) {
        // The node goes on stage as well as into the router, because a registered handler that is
        // off stage hears nothing.
        NodeHandler* node = NodeHandler::Make(m_log, name, claims);
        m_scene->AddChild(node);
        Router().AddTargeted(*node, priority, swallow);
        return node;
    }
    // Always answers Began with false. The order table still expects "s moved" and "s ended", so
    // standard handlers need no claim to hear the later phases.
    NodeHandler* Standard(const std::string& name, int priority = 0) {
        NodeHandler* node = NodeHandler::Make(m_log, name, false);
        m_scene->AddChild(node);
        Router().AddStandard(*node, priority);
        return node;
    }

    // Swaps the log out, so each phase can be checked without the lines of the one before.
    Lines Take() {
        Lines taken;
        taken.swap(m_log);
        return taken;
    }

    Lines m_log;
    stage::testing::ScreenDriver m_driver;
    stage::Scene* m_scene = nullptr;
};

// One handler of an order case. For a standard handler `swallow` and `claims` are not used,
// because Standard() takes only a name and a priority.
struct Registration {
    const char* name;
    bool standard;
    int priority;
    bool swallow;
    bool claims;
};

// The expected lines of one press, one move and one release, each compared separately. The
// position in `handlers` matters, since it decides between equal priorities.
struct OrderCase {
    const char* title;
    std::vector<Registration> handlers;  // in registration order
    Lines began, moved, ended;
};

// Two answers combine here. Claiming decides who hears Moved and Ended; swallowing counts only
// together with a claim and stops the asking. In the fourth case "a" swallows but declines, so "b"
// and "s" are still asked, and "a" drops out after Began.
TEST_F(TouchRouterTest, PrioritySwallowAndClaimDecideWhoHearsEachPhase) {
    const std::vector<OrderCase> cases = {
        {"lower priority first",
         {{"a", false, 0, false, true}, {"b", false, -10, false, true}},
         {"b began", "a began"},
         {"b moved", "a moved"},
         {"b ended", "a ended"}},
        {"equal priorities: newest first",
         {{"a", false, 5, false, true}, {"b", false, 5, false, true}, {"c", false, 5, false, true}},
         {"c began", "b began", "a began"},
         {"c moved", "b moved", "a moved"},
         {"c ended", "b ended", "a ended"}},
        {"a swallowing claimant ends the asking",
         {{"a", false, -5, true, true}, {"b", false, 0, false, true}, {"s", true, 0, false, false}},
         {"a began"},
         {"a moved"},
         {"a ended"}},
        {"a swallowing handler that declines swallows nothing",
         {{"a", false, -5, true, false}, {"b", false, 0, false, true}, {"s", true, 0, false, false}},
         {"a began", "b began", "s began"},
         {"b moved", "s moved"},
         {"b ended", "s ended"}},
        {"only claimants hear the later phases",
         {{"a", false, -5, false, false}, {"b", false, 0, false, true}},
         {"a began", "b began"},
         {"b moved"},
         {"b ended"}},
        {"standard handlers hear what nobody swallowed, by priority",
         {{"s1", true, 3, false, false}, {"a", false, 0, false, true}, {"s2", true, -1, false, false}},
         {"a began", "s2 began", "s1 began"},
         {"a moved", "s2 moved", "s1 moved"},
         {"a ended", "s2 ended", "s1 ended"}},
        {"a swallowing claimant after a plain one holds the touch from the standard handlers",
         {{"a", false, -5, false, true}, {"b", false, 0, true, true}, {"s", true, 0, false, false}},
         {"a began", "b began"},
         {"a moved", "b moved"},
         {"a ended", "b ended"}},
        {"no targeted handler: the standard ones hear everything",
         {{"s", true, 0, false, false}},
         {"s began"},
         {"s moved"},
         {"s ended"}},
    };
    for (const OrderCase& c : cases) {
        // Holds a reference to each node, so the pointers stay valid for Router().Remove after the
        // nodes have left their parent.
        std::vector<stage::Ptr<stage::Node>> nodes;
        for (const Registration& r : c.handlers) {
            nodes.emplace_back(r.standard ? Standard(r.name, r.priority)
                                          : Targeted(r.name, r.priority, r.swallow, r.claims));
        }
        m_driver.Press(Point{50, 50});
        EXPECT_EQ(Take(), c.began) << c.title;
        m_driver.Move(Point{60, 60});
        EXPECT_EQ(Take(), c.moved) << c.title;
        m_driver.Release(Point{60, 60});
        EXPECT_EQ(Take(), c.ended) << c.title;
        for (const auto& node : nodes) node->RemoveFromParent();
        // Removal from the scene does not unregister at once, so the handlers are also taken out
        // of the router and the next case starts without them.
        for (const auto& node : nodes) Router().Remove(*node);
    }
}

// The order follows the current priorities: 0 and 10 put "a" first, then -1 puts "b" first. With
// both at -1 the age decides, and changing the priority of "a" does not make it the newer one.
TEST_F(TouchRouterTest, PriorityCanChangeAfterRegistrationAndKeepsTheAge) {
    NodeHandler* a = Targeted("a", 0, false);
    NodeHandler* b = Targeted("b", 10, false);
    m_driver.Tap(Point{1, 1});
    EXPECT_EQ(Take(), (Lines{"a began", "b began", "a ended", "b ended"}));

    Router().SetPriority(*b, -1);
    m_driver.Press(Point{1, 1});
    EXPECT_EQ(Take(), (Lines{"b began", "a began"}));
    // Changed during a touch: the claims stay, the order is the new one.
    Router().SetPriority(*a, -1);
    m_driver.Release(Point{1, 1});
    EXPECT_EQ(Take(), (Lines{"b ended", "a ended"})) << "equal priorities: b registered later, so b first";
    EXPECT_EQ(Router().PriorityOf(*a), -1);

    Router().SetSwallow(*b, true);
    m_driver.Tap(Point{1, 1});
    // "b" is now first, claims and swallows, so "a" is not even asked.
    EXPECT_EQ(Take(), (Lines{"b began", "b ended"}));
}

// Registration changes made by a handler wait until the phase is over. That is why "second" still
// hears the Began during which it is removed, and "late" does not, although its priority of -20
// would put it in front.
TEST_F(TouchRouterTest, ChangesDuringADispatchTakeEffectAfterThePhase) {
    NodeHandler* first = Targeted("first", -10, false);
    NodeHandler* second = Targeted("second", 0, false);
    stage::Ptr<NodeHandler> late(NodeHandler::Make(m_log, "late"));
    m_scene->AddChild(late.Get());
    // Acts on Began only, so that the later phases do not repeat the removal and the registration.
    first->onTouch = [&](const stage::TouchEvent& touch) {
        if (touch.phase != TouchPhase::Began) return;
        Router().Remove(*second);
        Router().AddTargeted(*late, -20, false);
    };
    m_driver.Press(Point{5, 5});
    EXPECT_EQ(Take(), (Lines{"first began", "second began"}))
        << "the phase goes to the handlers as they stood when it began";
    // Clears the callback, since the tap at the end would otherwise run the same changes again on
    // its Began.
    first->onTouch = nullptr;
    m_driver.Release(Point{5, 5});
    EXPECT_EQ(Take(), (Lines{"first ended"}))
        << "the removed handler's claim went with it; the new one claimed nothing";
    m_driver.Tap(Point{5, 5});
    // The next touch uses the new list: "late" at -20, then "first" at -10, and nothing from
    // "second".
    EXPECT_EQ(Take(), (Lines{"late began", "first began", "late ended", "first ended"}));
}

// Leaving the stage works at once, unlike unregistering, which waits for the end of the phase.
// "victim" is registered when the press begins, but "closer" runs first and removes it before its
// turn.
TEST_F(TouchRouterTest, AHandlerTakenOffStageOrReleasedDuringADispatchHearsNoMore) {
    NodeHandler* closer = Targeted("closer", -10, false);
    NodeHandler* victim = Targeted("victim", 0, false);
    closer->onTouch = [&](const stage::TouchEvent& touch) {
        // A dialog closing itself and the screen under it in the middle of a touch.
        if (touch.phase == TouchPhase::Began) victim->RemoveFromParent();
        if (touch.phase == TouchPhase::Ended) closer->RemoveFromParent();
    };
    m_driver.Press(Point{5, 5});
    EXPECT_EQ(Take(), (Lines{"closer began"})) << "nodes off stage hear nothing, even in the same phase";
    m_driver.Release(Point{5, 5});
    // The removal happens inside this very delivery, after the line was written, so "closer" still
    // records its own end.
    EXPECT_EQ(Take(), (Lines{"closer ended"}));
    m_driver.Step();  // the release pool frees both; their registrations went with them
    // Nobody called Remove here: the registrations disappear when the nodes are freed, so the
    // router keeps no pointers to dead handlers.
    EXPECT_EQ(Router().HandlerCount(), 0u);
    m_driver.Tap(Point{5, 5});
    EXPECT_TRUE(Take().empty());
}

// Covers a sprite registered by hand and a layer registered through its touch mode. Both must be
// known to the router although only the sprite claims the tap.
TEST_F(TouchRouterTest, AnyNodeCanBeAHandler) {
    // A sprite that is its own button, registered while it is on stage.
    SpriteHandler* button = SpriteHandler::Make(m_log, "sprite");
    m_scene->AddChild(button);
    Router().AddTargeted(*button, 0, true);
    stage::Layer* layer = stage::Layer::Create();
    // No AddTargeted call is needed for the layer: with this mode set, adding it to the stage
    // registers it.
    layer->SetTouchMode(stage::TouchMode::Targeted);
    m_scene->AddChild(layer);
    m_driver.Tap(Point{10, 10});
    EXPECT_EQ(Take(), (Lines{"sprite began", "sprite ended"}))
        << "the newer layer declined, the sprite swallowed";
    EXPECT_TRUE(Router().IsRegistered(*button));
    EXPECT_TRUE(Router().IsRegistered(*layer));
}

// Claims are kept per finger. Releasing finger 1 sends one "ended" and leaves finger 0 down.
TEST_F(TouchRouterTest, FingersAreTrackedApart) {
    sys::ConsoleCapture console;
    Targeted("a", 0, false);
    m_driver.Press(Point{1, 1}, 0);
    m_driver.Press(Point{2, 2}, 1);
    EXPECT_EQ(Router().Claimants(1).size(), 1u);
    m_driver.Release(Point{2, 2}, 1);
    EXPECT_TRUE(Router().IsTouchDown(0));
    EXPECT_FALSE(Router().IsTouchDown(1));
    // Finger 0 was not released, so its old touch is cancelled and reported on the console before
    // the new one begins. Otherwise the handler would see two starts with only one end.
    m_driver.Press(Point{3, 3}, 0);
    EXPECT_EQ(Take(), (Lines{"a began", "a began", "a ended", "a cancelled", "a began"}))
        << "a finger that goes down again cancels its earlier touch first";
    EXPECT_EQ(console.Count("began again"), 1);
    m_driver.Cancel(0);
    // Finger 0 was just cancelled and finger 7 never went down. Both calls are logged and dropped,
    // so the handler hears only the cancel.
    m_driver.Move(Point{4, 4}, 0);
    m_driver.Release(Point{4, 4}, 7);
    EXPECT_EQ(Take(), (Lines{"a cancelled"}));
    EXPECT_EQ(console.Count("without a touch down"), 2);
}

TEST_F(TouchRouterTest, TheEventCarriesStartAndPreviousPoints) {
    NodeHandler* a = Targeted("a", 0, false);
    std::vector<stage::TouchEvent> seen;
    a->onTouch = [&](const stage::TouchEvent& touch) { seen.push_back(touch); };
    // Two steps from (10,10) to (30,50) advance by (10,20) each, giving Began, Moved at (20,30),
    // Moved at (30,50) and Ended, four events in all.
    m_driver.Drag(Point{10, 10}, Point{30, 50}, 2);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[1].previous, (Point{10, 10}));
    EXPECT_EQ(seen[1].location, (Point{20, 30}));
    EXPECT_EQ(seen[2].previous, (Point{20, 30}));
    // The start stays at the first point through the whole touch, while the previous point follows
    // the last event.
    EXPECT_EQ(seen[3].start, (Point{10, 10}));
    EXPECT_EQ(seen[3].location, (Point{30, 50}));
}

// Two screens side by side in the scene, a loading overlay on the notification node.
class FrontNodeTest : public TouchRouterTest {
protected:
    // The filter lets a handler with this tag through whatever the front node is, so the overlay
    // and the filter have to use the same value.
    static constexpr int kLoadingTag = 8796;

    // Registration order fixes the expected lists: a1, b1, hidden and loading share priority 0 and
    // are heard newest first, then screenB and screenA at priority 1. The node called hidden is
    // visible itself; only its parent is not, which tests that the filter looks at the ancestors
    // too.
    void SetUp() override {
        TouchRouterTest::SetUp();
        screenA = LayerHandler::Make(m_log, "screenA", false);
        screenB = LayerHandler::Make(m_log, "screenB", false);
        m_scene->AddChild(screenA);
        m_scene->AddChild(screenB);
        a1 = Inside(screenA, "a1");
        b1 = Inside(screenB, "b1");
        hidingParent = stage::Node::Create();
        screenB->AddChild(hidingParent);
        hidden = Inside(hidingParent, "hidden");
        hidingParent->SetVisible(false);
        overlayHost = stage::Node::Create();
        // The overlay hangs on the notification node and not in the scene, so it stays when a
        // scene is replaced.
        Director().SetNotificationNode(overlayHost);
        loading = Inside(overlayHost, "loading");
        loading->SetTag(kLoadingTag);
        // The screens take touches themselves too, after their children.
        Router().AddTargeted(*screenA, 1, false);
        Router().AddTargeted(*screenB, 1, false);
        Router().SetFilter(stage::TouchRouter::FrontNodeFilter(kLoadingTag));
    }

    // Neither swallows nor, by default, claims, so a press reaches every handler the filter lets
    // through and the log lists them all.
    NodeHandler* Inside(stage::Node* parent, const std::string& name, bool claims = false) {
        NodeHandler* node = NodeHandler::Make(m_log, name, claims);
        parent->AddChild(node);
        Router().AddTargeted(*node, 0, false);
        return node;
    }

    // Returns who heard Began. The touch is cancelled afterwards so that the next call does not
    // count as a finger going down twice, and the second Take drops any "cancelled" lines from
    // claimants.
    Lines Receivers() {
        m_driver.Press(Point{50, 50});
        Lines receivers = Take();
        m_driver.Cancel();
        Take();
        return receivers;
    }

    using LayerHandler = Handler<stage::Layer>;
    LayerHandler* screenA = nullptr;
    LayerHandler* screenB = nullptr;
    stage::Node* hidingParent = nullptr;
    stage::Node* overlayHost = nullptr;
    NodeHandler* a1 = nullptr;
    NodeHandler* b1 = nullptr;
    NodeHandler* hidden = nullptr;
    NodeHandler* loading = nullptr;
};

// The cases build on each other: each one changes the state the previous one left, so they cannot
// be reordered. The last still has screenB as front node and a hidden overlay, and with the filter
// off both stop mattering, which shows that visibility is a rule of the filter and not of the
// router.
TEST_F(FrontNodeTest, TheFilterLimitsTargetedTouchesToTheFrontNode) {
    struct Case {
        const char* title;
        std::function<void()> arrange;
        Lines receivers;
    };
    const std::vector<Case> cases = {
        {"no front node: every handler visible in the tree",
         [] {},
         {"loading began", "b1 began", "a1 began", "screenB began", "screenA began"}},
        {"front node B: its descendants and the loading overlay, not B itself",
         [&] { Router().SetFrontNode(screenB); },
         {"loading began", "b1 began"}},
        {"front node A", [&] { Router().SetFrontNode(screenA); }, {"loading began", "a1 began"}},
        {"a hidden handler stays out",
         [&] {
             Router().SetFrontNode(screenB);
             b1->SetVisible(false);
         },
         {"loading began"}},
        {"shown again, it and the child of a parent shown again hear the next touch",
         [&] {
             b1->SetVisible(true);
             hidingParent->SetVisible(true);
         },
         {"loading began", "hidden began", "b1 began"}},
        {"the overlay passes by its tag even when hidden",
         [&] { loading->SetVisible(false); },
         {"loading began", "hidden began", "b1 began"}},
        {"without the filter only the router's own rules apply",
         [&] { Router().SetFilter(nullptr); },
         {"loading began", "hidden began", "b1 began", "a1 began", "screenB began", "screenA began"}},
    };
    for (const Case& c : cases) {
        c.arrange();
        EXPECT_EQ(Receivers(), c.receivers) << c.title;
    }
}

TEST_F(FrontNodeTest, StandardHandlersAreNotFiltered) {
    Router().SetFrontNode(screenA);
    NodeHandler* plain = NodeHandler::Make(m_log, "standard", false);
    screenB->AddChild(plain);
    Router().AddStandard(*plain, 0);
    // The standard handler sits under screenB while screenA is in front, and is heard all the
    // same, after the targeted ones.
    EXPECT_EQ(Receivers(), (Lines{"loading began", "a1 began", "standard began"}));
}

TEST_F(FrontNodeTest, TheFrontNodeIsForgottenWhenItLeavesTheStage) {
    Router().SetFrontNode(screenB);
    EXPECT_EQ(Receivers(), (Lines{"loading began", "b1 began"}));
    // Keeps screenB alive, so the front node is forgotten because it left the stage and not
    // because it was destroyed.
    const stage::Ptr<stage::Node> keep(screenB);
    screenB->RemoveFromParent();
    EXPECT_EQ(Router().FrontNode(), nullptr);
    // With no front node the filter admits all visible handlers again; b1 is missing because it
    // left the stage together with screenB.
    EXPECT_EQ(Receivers(), (Lines{"loading began", "a1 began", "screenA began"}));

    // A view put into the scene that replaces the running one at the next step.
    stage::Scene* next = stage::Scene::Create();
    stage::Ptr<stage::Node> view(stage::Layer::Create());
    next->AddChild(view.Get());
    // The replacement waits for the next Step, so the front node set below is not yet on the
    // running stage and must not be dropped for that.
    Director().ReplaceScene(next);
    Router().SetFrontNode(view.Get());
    m_driver.Step();
    EXPECT_EQ(Router().FrontNode(), view.Get()) << "a front node may be set before its scene runs";
    // The old scene's handlers are gone with it and the view is not registered, which leaves only
    // the overlay.
    EXPECT_EQ(Receivers(), (Lines{"loading began"}));
    view->RemoveFromParent();
    EXPECT_EQ(Router().FrontNode(), nullptr);

    stage::Ptr<stage::Node> never(stage::Node::Create());
    Router().SetFrontNode(never.Get());
    // This node never enters the stage, so no leaving can clear it. Dropping the last reference
    // held here and stepping frees it, and the router must then hold no pointer to it.
    never.Reset();
    m_driver.Step();
    EXPECT_EQ(Router().FrontNode(), nullptr) << "a front node that never ran is forgotten when it goes";
}

// The claimer is the newest handler at priority 0, so it hears Began first and is the only one
// with a claim. Hiding it makes the filter refuse it, and the next Move reaches it as a cancel
// instead.
TEST_F(FrontNodeTest, AClaimantThatNoLongerPassesHearsTheTouchCancelledOnce) {
    NodeHandler* claimer = Inside(screenB, "claimer", true);
    Router().SetFrontNode(screenB);
    m_driver.Press(Point{50, 50});
    EXPECT_EQ(Take(), (Lines{"claimer began", "loading began", "b1 began"}));
    claimer->SetVisible(false);
    m_driver.Move(Point{55, 55});
    EXPECT_EQ(Take(), (Lines{"claimer cancelled"}))
        << "no handler is left waiting for an end it will not hear";
    // Visible again before the release, which shows that passing the filter once more does not
    // bring a cancelled claim back.
    claimer->SetVisible(true);
    m_driver.Release(Point{55, 55});
    EXPECT_TRUE(Take().empty()) << "the claim is gone";
}

}  // namespace
