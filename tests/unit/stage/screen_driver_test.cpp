// The screen driver itself: frames at 45 per second, look-ups across the scene and the
// notification node, and failures that say why.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ScreenDriver.h"
#include "TestEnv.h"
#include "stage/Menu.h"
#include "stage/Scene.h"
#include "stage/Sprite.h"
#include "stage/Stage.h"
#include "stage/TextLabel.h"

namespace {

using stage::testing::ScreenDriver;

// Each test gets its own driver on a 640 x 960 frame, and reaches the stage both through the
// driver and through the shared Stage. The base SetUp runs before the frame size and the image are
// set, so a test that overrides SetUp again must keep that order.
class ScreenDriverTest : public testenv::CleanTest {
protected:
    void SetUp() override {
        testenv::CleanTest::SetUp();
        stage::Stage::Shared().SetFrameSize(640, 960);
        // FailuresSayWhy builds its button from this name, so the two strings must stay equal.
        stage::Stage::Shared().Assets().AddImage("btn.png", stage::Size{100, 40});
    }
    ScreenDriver m_driver;
};

// Time is turned into whole frames: 0.5 s is 22.5 frames and must come out as 23, while zero and
// negative times run none. The second half checks what a scheduled callback sees of those frames.
TEST_F(ScreenDriverTest, RunForStepsWholeFramesAtFortyFivePerSecond) {
    struct Case {
        float seconds;
        std::uint64_t frames;
    };
    m_driver.EnsureScene();
    for (const Case& c :
         {Case{1.0f, 45}, Case{0.5f, 23}, Case{1.0f / 45.0f, 1}, Case{0.0f, 0}, Case{-1.0f, 0}}) {
        // The frame counter is shared and keeps growing through the loop, so each case compares a
        // difference and not a total.
        const std::uint64_t before = stage::Stage::Shared().Frames();
        m_driver.RunFor(c.seconds);
        EXPECT_EQ(stage::Stage::Shared().Frames() - before, c.frames) << c.seconds;
    }
    int calls = 0;
    float seen = 0;
    stage::Node* ticker = stage::Node::Create();
    m_driver.Show(ticker);
    // An interval of 0 means a call on every frame, so three steps give three calls. The lambda
    // refers to locals of this test, so frames may be stepped only while they live.
    ticker->Schedule(
        "tick",
        [&](float dt) {
            ++calls;
            seen = dt;
        },
        0.0f);
    m_driver.Step(3);
    EXPECT_EQ(calls, 3);
    EXPECT_FLOAT_EQ(seen, ScreenDriver::kFrameSeconds);
}

// Three labels tell the cases apart: "gold" is shown, "secret" is hidden by its own flag, and
// "tip" hangs under the notification node, outside the scene that holds the view.
TEST_F(ScreenDriverTest, LookUpsCoverTheSceneAndTheNotificationNode) {
    stage::Node* view = stage::Node::Create();
    view->SetName("view");
    stage::TextLabel* gold = stage::TextLabel::Create("1,200", "Microsoft YaHei", 20);
    gold->SetName("gold");
    view->AddChild(gold);
    stage::TextLabel* hiddenLabel = stage::TextLabel::Create("secret", "Microsoft YaHei", 20);
    hiddenLabel->SetName("secret");
    hiddenLabel->SetVisible(false);
    view->AddChild(hiddenLabel);
    m_driver.Show(view);
    stage::Node* banner = stage::Node::Create();
    stage::TextLabel* tip = stage::TextLabel::Create("Loading", "Arial-BoldMT", 26);
    tip->SetName("tip");
    banner->AddChild(tip);
    stage::Stage::Shared().SetNotificationNode(banner);

    EXPECT_EQ(m_driver.LabelText("gold"), "1,200");
    EXPECT_EQ(m_driver.LabelText("tip"), "Loading") << "the notification node is searched too";
    // A missing label reads as an empty string, so this call alone cannot tell a wrong name from a
    // label without text.
    EXPECT_EQ(m_driver.LabelText("nothing"), "");
    // The order is part of the check: scene labels come first, in child order, then those of the
    // notification node. Passing false takes in hidden labels as well.
    EXPECT_EQ(m_driver.LabelTexts(), (std::vector<std::string>{"1,200", "Loading"}));
    EXPECT_EQ(m_driver.LabelTexts(false), (std::vector<std::string>{"1,200", "secret", "Loading"}));
    EXPECT_TRUE(m_driver.VisibleInTree("gold"));
    EXPECT_FALSE(m_driver.VisibleInTree("secret"));
    EXPECT_FALSE(m_driver.VisibleInTree("nothing"));
    const std::string dump = m_driver.Dump();
    EXPECT_NE(dump.find("TextLabel name=\"gold\""), std::string::npos) << dump;
    EXPECT_NE(dump.find("name=\"tip\""), std::string::npos) << dump;
    view->SetVisible(false);
    EXPECT_FALSE(m_driver.VisibleInTree("gold")) << "a hidden ancestor hides it";
    // This node's visible flag was never cleared; it fails because it is not on the stage.
    stage::Ptr<stage::Node> offStage(stage::Node::Create());
    EXPECT_FALSE(ScreenDriver::VisibleInTree(offStage.Get()));
}

// One button is moved through several states and each refusal is kept as it happens, since the
// reason depends on the state at the time of the call.
TEST_F(ScreenDriverTest, FailuresSayWhy) {
    m_driver.EnsureScene();
    stage::Menu* menu = stage::Menu::Create();
    stage::MenuButton* button = stage::MenuButton::CreateFromFiles("btn.png");
    button->SetSelectorName("onClose");
    button->SetPosition(100, 100);
    menu->AddChild(button);
    m_driver.Show(menu);
    struct Case {
        const char* title;
        ::testing::AssertionResult result;
        const char* says;
    };
    button->SetVisible(false);
    // The button has no handler yet either, but the message must speak of visibility.
    const ::testing::AssertionResult hidden = m_driver.Activate("onClose");
    button->SetVisible(true);
    const ::testing::AssertionResult noHandler = m_driver.Activate("onClose");
    // With a handler set and the button visible, being disabled is the one obstacle left.
    button->SetHandler([](stage::Node*) {});
    button->SetEnabled(false);
    const ::testing::AssertionResult disabled = m_driver.Activate("onClose");
    const std::vector<Case> cases = {
        {"hidden", hidden, "is visible"},
        {"no handler", noHandler, "no handler"},
        {"disabled", disabled, "disabled"},
        {"unknown selector", m_driver.Activate("onOpen"), "no button bound to \"onOpen\""},
        {"no such node", m_driver.TapNode("ghost"), "no node named \"ghost\""},
        {"no such input", m_driver.Type("ghost", "x"), "no text input named \"ghost\""},
        {"no keyboard", m_driver.PressReturn("ghost"), "no text input"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(c.result) << c.title;
        EXPECT_NE(std::string(c.result.message()).find(c.says), std::string::npos)
            << c.title << ": " << c.result.message();
    }
    button->SetEnabled(true);
    EXPECT_TRUE(m_driver.Activate("onClose"));
    // Exactly one activation shows that the three refused attempts on "onClose" were not counted.
    EXPECT_EQ(button->Activations(), 1u);
}

}  // namespace
