// Menus and buttons: when a menu takes a touch, the selection following the finger, release and
// cancel, the pictures of each state, priorities and swallowing.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ScreenDriver.h"
#include "TestEnv.h"
#include "stage/Layer.h"
#include "stage/Menu.h"
#include "stage/Scene.h"
#include "stage/Stage.h"
#include "stage/TouchRouter.h"
#include "system/Console.h"

namespace {

using Lines = std::vector<std::string>;
using stage::MenuButton;
using stage::Point;

// Counts what a plain layer under the menus hears.
class Floor : public stage::Layer {
public:
    // Lower touch priorities are heard first. At 100 the floor sits behind the menus here, which
    // use -129, -128 and 10, so a touch reaches it after a menu has refused it.
    Floor() {
        TrackAs("Floor");
        SetTouchMode(stage::TouchMode::Targeted);
        SetTouchPriority(100);
    }
    bool OnTouch(const stage::TouchEvent& touch) override {
        // One tap adds at most one, since moves and releases are not counted. Returning true
        // claims the touch for the floor.
        if (touch.phase == stage::TouchPhase::Began) ++began;
        return true;
    }
    int began = 0;
};

// The scene holds the floor and a holder node, and the menu sits inside the holder. The extra
// level lets a test hide or remove an ancestor of the menu without touching the menu itself. The
// raw pointers own nothing: a test that takes a node out of the tree and wants it again has to
// hold a Ptr to it.
class MenuTest : public testenv::CleanTest {
protected:
    void SetUp() override {
        testenv::CleanTest::SetUp();
        stage::Stage& stage = stage::Stage::Shared();
        // Frame and design resolution are equal, so the scale is 1 and a point given to the driver
        // is the same point in stage coordinates.
        stage.SetFrameSize(640, 960);
        stage.SetDesignResolution(640, 960, stage::ResolutionPolicy::ShowAll);
        // All three pictures are 100 x 40, so a button keeps its touch area whichever picture it
        // shows. Centred at (100, 100) it covers x 50 to 150 and y 80 to 120; the touch points in
        // the tests are chosen from such ranges.
        stage.Assets().AddImage("btn.png", stage::Size{100, 40});
        stage.Assets().AddImage("btn_sel.png", stage::Size{100, 40});
        stage.Assets().AddImage("btn_off.png", stage::Size{100, 40});
        m_scene = m_driver.EnsureScene();
        m_floor = stage::Create<Floor>();
        m_scene->AddChild(m_floor);
        m_holder = stage::Node::Create();
        m_scene->AddChild(m_holder);
        m_menu = stage::Menu::Create();
        m_holder->AddChild(m_menu);
    }

    // A button centred at `at` (100 x 40) that logs its presses.
    MenuButton* Button(const std::string& name, Point at) {
        MenuButton* button = MenuButton::CreateFromFiles("btn.png", "btn_sel.png", "btn_off.png");
        button->SetName(name);
        button->SetPosition(at);
        // The name is read when the button fires, not when the handler is set. The handler
        // captures the fixture, so the button must not fire after the fixture is gone.
        button->SetHandler([this](stage::Node* sender) { m_fired.push_back(sender->Name()); });
        m_menu->AddChild(button);
        return button;
    }

    Lines Fired() {
        Lines fired;
        // Swapping with an empty list also clears the log, so a check sees just the presses made
        // since the previous call.
        fired.swap(m_fired);
        return fired;
    }

    stage::testing::ScreenDriver m_driver;
    stage::Scene* m_scene = nullptr;
    Floor* m_floor = nullptr;
    stage::Node* m_holder = nullptr;
    stage::Menu* m_menu = nullptr;
    Lines m_fired;
};

TEST_F(MenuTest, OnlyAnEnabledVisibleButtonInAVisibleEnabledMenuFires) {
    struct Case {
        const char* title;
        std::function<void(MenuButton&)> arrange;
        bool fires;
    };
    // The tap at (120, 110) lies inside the button's 50 to 150 by 80 to 120 area. Moving the menu
    // by 300 shifts that area to x 350 to 450, and the same tap misses.
    const std::vector<Case> cases = {
        {"plain", [](MenuButton&) {}, true},
        {"disabled button", [](MenuButton& b) { b.SetEnabled(false); }, false},
        {"invisible button", [](MenuButton& b) { b.SetVisible(false); }, false},
        {"disabled menu", [this](MenuButton&) { m_menu->SetEnabled(false); }, false},
        {"hidden menu", [this](MenuButton&) { m_menu->SetVisible(false); }, false},
        {"hidden ancestor", [this](MenuButton&) { m_holder->SetVisible(false); }, false},
        {"a button without a handler", [](MenuButton& b) { b.SetHandler(nullptr); }, false},
        {"the menu moved away from the finger", [this](MenuButton&) { m_menu->SetPosition(300, 0); }, false},
    };
    for (const Case& c : cases) {
        MenuButton* button = Button("ok", Point{100, 100});
        c.arrange(*button);
        // The floor's count runs on through all the cases, so each one compares it with the value
        // from just before its own tap.
        const int floorBefore = m_floor->began;
        m_driver.Tap(Point{120, 110});
        EXPECT_EQ(Fired(), c.fires ? Lines{"ok"} : Lines{}) << c.title;
        // A menu swallows exactly what it claims; the rest goes on to the layer beneath.
        const bool claimed = c.fires || std::string(c.title) == "a button without a handler";
        EXPECT_EQ(m_floor->began - floorBefore, claimed ? 0 : 1) << c.title;
        // The menu and holder are shared by the cases, so whatever a case changed on them is put
        // back here. Changes to the button need no undoing, as the next case makes a new one.
        button->RemoveFromParent();
        m_menu->SetEnabled(true);
        m_menu->SetVisible(true);
        m_menu->SetPosition(0, 0);
        m_holder->SetVisible(true);
    }
}

// Button a covers x 50 to 150 and b covers x 250 to 350, both at y 80 to 120. The point (200, 300)
// is therefore off both, and (90, 95) is back on a without being the point first pressed.
TEST_F(MenuTest, TheSelectionFollowsTheFingerAndReleaseFiresOnce) {
    MenuButton* a = Button("a", Point{100, 100});
    MenuButton* b = Button("b", Point{300, 100});
    m_driver.Press(Point{100, 100});
    EXPECT_TRUE(a->IsSelected());
    EXPECT_EQ(m_driver.FrameName("a"), "btn_sel.png");
    m_driver.Move(Point{300, 100});
    EXPECT_FALSE(a->IsSelected());
    EXPECT_TRUE(b->IsSelected());
    EXPECT_EQ(m_menu->SelectedButton(), b);
    m_driver.Move(Point{200, 300});
    EXPECT_EQ(m_menu->SelectedButton(), nullptr) << "off every button nothing is selected";
    m_driver.Move(Point{90, 95});
    EXPECT_TRUE(a->IsSelected());
    EXPECT_TRUE(Fired().empty()) << "nothing fires before the finger lifts";
    // Button b was selected on the way, yet the button under the finger at release is the one that
    // fires.
    m_driver.Release(Point{90, 95});
    EXPECT_EQ(Fired(), Lines{"a"});
    EXPECT_FALSE(a->IsSelected());
    EXPECT_EQ(m_driver.FrameName("a"), "btn.png");
    EXPECT_FALSE(m_menu->IsTracking());

    // The press lands on a and the lift at (200, 300) is off both buttons, so having started on a
    // button is not enough to fire it.
    m_driver.Drag(Point{100, 100}, Point{200, 300});
    EXPECT_TRUE(Fired().empty()) << "lifted off every button: nothing fires";
}

TEST_F(MenuTest, ACancelledTouchUnselectsWithoutFiring) {
    MenuButton* a = Button("a", Point{100, 100});
    m_driver.Press(Point{100, 100});
    m_driver.Cancel();
    EXPECT_FALSE(a->IsSelected());
    EXPECT_TRUE(Fired().empty());
    // This tap would be refused if the cancelled touch were still being tracked.
    m_driver.Tap(Point{100, 100});
    EXPECT_EQ(Fired(), Lines{"a"}) << "the menu takes the next touch";
}

TEST_F(MenuTest, AButtonDisabledOrHiddenWhilePressedDoesNotFire) {
    MenuButton* a = Button("a", Point{100, 100});
    m_driver.Press(Point{100, 100});
    a->SetEnabled(false);
    m_driver.Release(Point{100, 100});
    // Enabled again before the second press, so that hiding the button is the one thing that can
    // stop it from firing there.
    a->SetEnabled(true);
    m_driver.Press(Point{100, 100});
    a->SetVisible(false);
    m_driver.Release(Point{100, 100});
    EXPECT_TRUE(Fired().empty());
}

TEST_F(MenuTest, ButtonsShowThePictureOfTheirState) {
    MenuButton* full = Button("full", Point{100, 100});
    // Made with the normal picture alone, to exercise the fallback for both other states.
    MenuButton* plain = MenuButton::CreateFromFiles("btn.png");
    plain->SetName("plain");
    m_menu->AddChild(plain);
    struct Case {
        const char* title;
        MenuButton* button;
        bool enabled, selected;
        const char* frame;
    };
    const std::vector<Case> cases = {
        {"normal", full, true, false, "btn.png"},
        {"selected", full, true, true, "btn_sel.png"},
        {"disabled", full, false, false, "btn_off.png"},
        {"disabled wins over selected", full, false, true, "btn_off.png"},
        {"no selected picture: the normal one", plain, true, true, "btn.png"},
        {"no disabled picture: the normal one", plain, false, false, "btn.png"},
    };
    for (const Case& c : cases) {
        // Both flags are set for each case, so no state carries over from the one before and the
        // order of the cases does not matter.
        c.button->SetEnabled(c.enabled);
        if (c.selected)
            c.button->Select();
        else
            c.button->Unselect();
        EXPECT_EQ(m_driver.FrameName(c.button->Name()), c.frame) << c.title;
        EXPECT_EQ(m_driver.IsEnabled(c.button->Name()), c.enabled) << c.title;
    }
    // The size comes from the picture, and the centred anchor makes the position the button's
    // middle. The touch points used across these tests rely on both.
    EXPECT_EQ(full->ContentSize(), (stage::Size{100, 40}));
    EXPECT_EQ(full->Anchor(), (Point{0.5f, 0.5f}));

    // The capture has to start before both creations, because the count of 2 below covers the
    // missing normal picture and the missing pressed one together. Without a normal picture there
    // is no button at all.
    sys::ConsoleCapture console;
    EXPECT_EQ(MenuButton::CreateFromFiles("nope.png"), nullptr);
    EXPECT_NE(MenuButton::CreateFromFiles("btn.png", "nope_sel.png"), nullptr)
        << "a missing pressed picture is left out";
    EXPECT_EQ(console.Count("button picture"), 2);
}

TEST_F(MenuTest, TheTopmostButtonWinsAndMenusTakeOnlyButtons) {
    // The areas overlap: x 50 to 150 for this one and 70 to 170 for the next. The tap at x 110 is
    // inside both, and the button added later wins.
    Button("under", Point{100, 100});
    Button("over", Point{120, 100});
    m_driver.Tap(Point{110, 100});
    EXPECT_EQ(Fired(), Lines{"over"});

    sys::ConsoleCapture console;
    // The refusal shows twice: in the false result and in one console message.
    EXPECT_FALSE(m_menu->AddChild(stage::Node::Create()));
    EXPECT_EQ(console.Count("does not take"), 1);
}

TEST_F(MenuTest, MenusRegisterAtMinus128AndTheirPriorityCanChange) {
    stage::TouchRouter& router = stage::Stage::Shared().Touches();
    EXPECT_EQ(router.PriorityOf(*m_menu), stage::Menu::kDefaultPriority);
    EXPECT_EQ(stage::Menu::kDefaultPriority, -128);
    EXPECT_TRUE(router.SwallowsFor(*m_menu));

    // A dialog's menu above the screen's menu at the same place: the lower priority decides.
    Button("screen", Point{100, 100});
    stage::Menu* dialog = stage::Menu::Create();
    m_scene->AddChild(dialog);
    // Built by hand because Button() would put it into the screen's menu.
    MenuButton* confirm = MenuButton::CreateFromFiles("btn.png");
    confirm->SetName("confirm");
    confirm->SetPosition(100, 100);
    confirm->SetHandler([this](stage::Node*) { m_fired.push_back("confirm"); });
    dialog->AddChild(confirm);
    // One below the default of -128, so the dialog hears the touch first and swallows it.
    dialog->SetTouchPriority(-129);
    m_driver.Tap(Point{100, 100});
    EXPECT_EQ(Fired(), Lines{"confirm"});
    // At 10 the dialog comes after the screen's menu at -128, although it was added to the scene
    // later: priority outranks the place in the tree.
    dialog->SetTouchPriority(10);
    m_driver.Tap(Point{100, 100});
    EXPECT_EQ(Fired(), Lines{"screen"});
}

TEST_F(MenuTest, AHandlerMayCloseTheMenuAndAMenuThatLeftComesBackUnpressed) {
    MenuButton* close = Button("close", Point{100, 100});
    // Replaces the logging handler with one that takes the menu's ancestor off stage while the
    // menu is still handling the release.
    close->SetHandler([this](stage::Node*) {
        m_fired.push_back("close");
        m_holder->RemoveFromParent();
    });
    // Must be taken before the tap: the handler removes the holder from its parent, and the test
    // puts the same holder, menu and buttons back afterwards.
    stage::Ptr<stage::Node> holder(m_holder);
    m_driver.Tap(Point{100, 100});
    EXPECT_EQ(Fired(), Lines{"close"});
    m_driver.Step();

    // Taken off stage in the middle of a touch, then put back.
    Button("again", Point{300, 300});
    m_scene->AddChild(m_holder);
    m_driver.Press(Point{300, 300});
    EXPECT_TRUE(m_menu->IsTracking());
    m_holder->RemoveFromParent();
    // The finger lifts while the menu is off stage. The menu therefore cannot count on a release
    // to end its tracking; leaving the stage has to do that.
    m_driver.Release(Point{300, 300});
    m_scene->AddChild(m_holder);
    EXPECT_FALSE(m_menu->IsTracking());
    EXPECT_EQ(m_menu->SelectedButton(), nullptr);
    m_driver.Tap(Point{300, 300});
    EXPECT_EQ(Fired(), Lines{"again"});
}

TEST_F(MenuTest, ASecondFingerIsRefusedWhileOneIsTracked) {
    Button("a", Point{100, 100});
    Button("b", Point{300, 100});
    m_driver.Press(Point{100, 100}, 0);
    m_driver.Press(Point{300, 100}, 1);
    // The refused finger lifts first, over button b. That must neither fire b nor end the tracking
    // of finger 0, which still fires a on the next line.
    m_driver.Release(Point{300, 100}, 1);
    m_driver.Release(Point{100, 100}, 0);
    EXPECT_EQ(Fired(), Lines{"a"});
    EXPECT_EQ(m_floor->began, 1) << "the refused finger went on to the layer beneath";
}

}  // namespace
