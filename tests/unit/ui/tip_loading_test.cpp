// Tests for the tips and the loading overlay, through their events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataPool.h"
#include "DynamicLoadingUI.h"
#include "EventSystem.h"
#include "GlobalNode.h"
#include "PushedEvents.h"
#include "ScreenKit.h"
#include "TipUi.h"
#include "stage/Menu.h"
#include "stage/Scene.h"
#include "stage/Sprite.h"
#include "stage/Stage.h"
#include "stage/TextLabel.h"

namespace {

using stage::Point;

// Drives the tip and loading controllers through game events and inspects the nodes that appear.
// Tips are looked up in the current scene and overlays under the global node, which is why an
// overlay can outlast a scene change and a tip lookup needs a scene to be entered first. Both
// lookups read the live tree, so a test pushes an event, moves the driver's clock and looks again.
// Pointers from an earlier lookup must not be used once their view has gone.
class OverlayTest : public testenv::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        stage::Stage& director = stage::Stage::Shared();
        director.Assets().AddImage("tipdlg.png", stage::Size{300, 50});
        // The spinner's sheet: four frames.
        director.Assets().AddImage("LoadIng.pvr.ccz", stage::Size{256, 64});
        std::vector<stage::SheetFrame> frames;
        // Frame i starts at x = 64 * i, so frame 3 covers 192 to 256 and ends exactly at the
        // sheet's edge.
        for (int i = 0; i < 4; ++i)
            frames.push_back(stage::SheetFrame{"LoadIng_" + std::to_string(i) + ".png",
                                               stage::Rect{Point{64.0f * i, 0}, stage::Size{64, 64}}});
        director.Assets().AddSheet("LoadIng.plist", frames);
        StartRegistry();
        Enter(SceneManger::SCENE_STATUS_MAIN);
    }
    // Keeps the order of the scene's children, so a later index means a later tip; the tests rely
    // on that.
    std::vector<TipView*> Tips() const {
        std::vector<TipView*> tips;
        for (const auto& child : SceneManger::GetSingleton()->GetCurrentScene()->Children())
            if (auto* tip = dynamic_cast<TipView*>(child.Get())) tips.push_back(tip);
        return tips;
    }
    std::vector<DynamicLoading*> Overlays() const {
        std::vector<DynamicLoading*> overlays;
        for (const auto& child : GlobalNode::getInstance()->Children())
            if (auto* overlay = dynamic_cast<DynamicLoading*>(child.Get())) overlays.push_back(overlay);
        return overlays;
    }
    DynamicLoadingUI& Loading() { return *Controller<DynamicLoadingUI>(); }
};

TEST_F(OverlayTest, TipsShowTheirTextAndGoAfterTheirChain) {
    // An event without arguments makes no tip: after these two pushes the only tip found is the
    // one with the invisible plate.
    Push(GAME_EVENT_TIP_UPDATA);
    Push(GAME_EVENT_TIP_UPDATA, {"hidden", "1"});
    ASSERT_EQ(Tips().size(), 1u);
    EXPECT_FALSE(Tips()[0]->getPlate()->IsVisible()) << "the second argument 1 shows no plate";

    Push(GAME_EVENT_TIP_UPDATA, {"first"});
    Push(GAME_EVENT_TIP_UPDATA, {"second"});
    // Index 0 still holds the plain tip from above, so the two new ones are at 1 and 2.
    const std::vector<TipView*> tips = Tips();
    ASSERT_EQ(tips.size(), 3u);
    EXPECT_EQ(tips[1]->getLabel()->Text(), "first");
    EXPECT_EQ(tips[2]->getLabel()->Text(), "second");
    for (TipView* tip : {tips[1], tips[2]}) {
        EXPECT_TRUE(stage::testing::ScreenDriver::VisibleInTree(tip->getLabel()));
        EXPECT_EQ(tip->LocalZ(), TipView::kZOrder);
        EXPECT_EQ(tip->GetTouchMode(), stage::TouchMode::None);
    }
    EXPECT_TRUE(ShowList().empty()) << "tips stay out of the show list";

    m_driver.RunFor(0.6f);
    EXPECT_GT(tips[1]->getPlate()->ScaleX(), 0.99f);
    m_driver.RunFor(0.5f);  // 1.1 s: still floating
    EXPECT_EQ(Tips().size(), 2u) << "the plain tip went after 1 s";
    // With the plain tip gone, index 0 is now "first"; its plate should be at 0.65 * 960 = 624.
    EXPECT_NEAR(Tips()[0]->getPlate()->Position().y, 0.65f * 960, 0.5f);
    m_driver.RunFor(0.15f);
    // One more step lets removed views be released; the live count below would also reveal a view
    // that left the scene but is still held.
    m_driver.Step();
    EXPECT_TRUE(Tips().empty());
    EXPECT_EQ(stage::Object::LiveCount("TipView"), 0);
}

TEST_F(OverlayTest, OneOverlayAboveEveryScene) {
    Push(GAME_EVENT_DYNAMIC_LOAD_CLOSE);  // hidden: nothing
    EXPECT_EQ(Loading().isShow(), 0);
    Push(GAME_EVENT_DYNAMIC_LOAD_SHOW);
    // A second show while the first overlay is up must not stack another one, since a single close
    // has to remove it.
    Push(GAME_EVENT_DYNAMIC_LOAD_SHOW);
    ASSERT_EQ(Overlays().size(), 1u);
    DynamicLoading* overlay = Overlays()[0];
    EXPECT_EQ(overlay->Tag(), 8796);
    EXPECT_EQ(stage::Stage::Shared().Touches().PriorityOf(*overlay), DynamicLoading::kTouchPriority);
    EXPECT_EQ(overlay->getDarkLayer()->Opacity(), 128);
    ASSERT_NE(overlay->getSpinner(), nullptr);
    EXPECT_FLOAT_EQ(overlay->getSpinner()->ScaleX(), 1.75f);
    m_driver.RunFor(0.15f);
    EXPECT_EQ(overlay->getSpinner()->FrameName(), "LoadIng_1.png");
    EXPECT_TRUE(ShowList().empty());

    Enter(SceneManger::SCENE_STATUS_LOGIN);
    ASSERT_EQ(Overlays().size(), 1u);
    EXPECT_TRUE(Overlays()[0]->IsRunning()) << "it survives the scene change";
    Push(GAME_EVENT_DYNAMIC_LOAD_CLOSE);
    // The overlay leaves the tree as soon as the close is handled, while its object is counted
    // only after another step.
    EXPECT_TRUE(Overlays().empty());
    EXPECT_EQ(Loading().isShow(), 0);
    m_driver.Step();
    EXPECT_EQ(stage::Object::LiveCount("DynamicLoading"), 0);
}

// In battle a show sets the mark without building a view, so the close has to clear the mark even
// though there is no view to remove.
TEST_F(OverlayTest, NoOverlayInBattleButTheMarkIsKept) {
    Enter(SceneManger::SCENE_STATUS_BATTLE);
    Push(GAME_EVENT_DYNAMIC_LOAD_SHOW);
    EXPECT_TRUE(Overlays().empty());
    EXPECT_EQ(Loading().isShow(), 1);
    Push(GAME_EVENT_DYNAMIC_LOAD_CLOSE);
    EXPECT_EQ(Loading().isShow(), 0);
    Enter(SceneManger::SCENE_STATUS_MAIN);
    Push(GAME_EVENT_DYNAMIC_LOAD_SHOW);
    EXPECT_EQ(Overlays().size(), 1u) << "the cleared mark lets the next show build";
}

TEST_F(OverlayTest, NothingBeneathTheOverlayIsTouched) {
    BaseView* screen = BaseView::Make<BaseView>();
    stage::Menu* menu = stage::Menu::Create();
    stage::Node* picture = stage::Node::Create();
    picture->SetContentSize(stage::Size{100, 100});
    // The picture has no image; its 100 by 100 size is what gives the button an area to hit.
    stage::MenuButton* button = stage::MenuButton::Create(picture);
    button->SetPosition(320, 480);
    button->SetHandler([](stage::Node*) {});
    menu->AddChild(button);
    screen->AddChild(menu);
    SceneManger::GetSingleton()->AddChildToScene(screen, true, false);  // the front screen
    // This tap proves that the button reacts at all; otherwise an unchanged count under the
    // overlay would show nothing.
    m_driver.Tap(Point{320, 480});
    ASSERT_EQ(button->Activations(), 1u);
    Push(GAME_EVENT_DYNAMIC_LOAD_SHOW);
    m_driver.Tap(Point{320, 480});
    m_driver.Tap(Point{10, 10});
    EXPECT_EQ(button->Activations(), 1u);
    Push(GAME_EVENT_DYNAMIC_LOAD_CLOSE);
    m_driver.Tap(Point{320, 480});
    EXPECT_EQ(button->Activations(), 2u);
}

TEST_F(OverlayTest, TheTimeOutClosesAndBeforeEnteringGoesBackToLogin) {
    struct Case {
        // The value when the overlay opens decides the outcome: 0 also pushes the login event and
        // becomes 2, while 1 only closes and stays 1.
        int enterState;
        std::vector<int> pushed;
        int after;
    };
    const Case cases[] = {
        {0, {GAME_EVENT_DYNAMIC_LOAD_CLOSE, GAME_EVENT_LOGIN_SHOW}, 2},
        {1, {GAME_EVENT_DYNAMIC_LOAD_CLOSE}, 1},
    };
    for (const Case& c : cases) {
        DataPool::GetSingleton()->enterState = c.enterState;
        Push(GAME_EVENT_DYNAMIC_LOAD_SHOW);
        // Silence at 14.9 s and events at 15.1 s put the time-out between the two.
        m_driver.RunFor(14.9f);
        EXPECT_TRUE(testenv::PushedEvents().Ids().empty()) << c.enterState;
        m_driver.RunFor(0.2f);
        EXPECT_EQ(testenv::PushedEvents().Ids(), c.pushed) << c.enterState;
        EXPECT_EQ(DataPool::GetSingleton()->enterState, c.after);
        // The ids above were read while the events were still queued; this tick delivers them and
        // so removes the overlay.
        EventSystem::GetSingleton()->Tick(0);
        EXPECT_TRUE(Overlays().empty()) << c.enterState;
        // Longer than a whole time-out, so a timer that outlived its overlay would fire again
        // here.
        m_driver.RunFor(16.0f);
        EXPECT_TRUE(testenv::PushedEvents().Ids().empty()) << "once per overlay";
        Enter(SceneManger::SCENE_STATUS_MAIN);
    }
}

}  // namespace
