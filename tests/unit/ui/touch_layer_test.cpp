// The touch layer: its place among the touch handlers, what reaches its target and what goes on to
// the menus behind it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenKit.h"
#include "arena/TouchLayer.h"
#include "stage/Menu.h"
#include "stage/Stage.h"
#include "stage/TouchRouter.h"

namespace {

// A screen-like host: a button behind, the touch layer in front, a target answer set by the test.
class Host : public stage::Node {
public:
    bool Began(const stage::TouchEvent& touch) {
        phases.push_back(touch.phase);
        return claim;
    }
    bool claim = false;
    std::vector<stage::TouchPhase> phases;
};

class TouchLayerTest : public testenv::ScreenTest {};

TEST_F(TouchLayerTest, TheTargetSeesBeginningsAndATakenTouchGoesNoFurther) {
    EXPECT_EQ(TouchLayer::kPriority, -128);
    const struct {
        const char* name;
        bool target, claim;
        int targetCalls, buttonPresses;
    } cases[] = {
        {"the target takes the touch", true, true, 1, 0},
        {"the target lets it go", true, false, 1, 1},
        {"no target", false, false, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        stage::Ptr<Host> host(stage::Create<Host>());
        host->claim = c.claim;
        int presses = 0;
        stage::MenuButton* button = stage::MenuButton::Create();
        button->SetContentSize({100, 100});
        button->SetPosition(320, 480);
        button->SetHandler([&presses](stage::Node*) { ++presses; });
        stage::Menu* menu = stage::Menu::Create({button});
        host->AddChild(menu);
        TouchLayer* layer = c.target ? TouchLayer::create(host.Get(), &Host::Began) : TouchLayer::create();
        host->AddChild(layer);
        m_driver.Show(host.Get());
        EXPECT_TRUE(layer->IsTouchRegistered());
        EXPECT_TRUE(layer->SwallowsTouches());
        EXPECT_EQ(layer->TouchPriority(), TouchLayer::kPriority);
        EXPECT_EQ(layer->hasTarget(), c.target);

        m_driver.Tap({320, 480});
        EXPECT_EQ(static_cast<int>(host->phases.size()), c.targetCalls) << "only the beginning is passed on";
        EXPECT_EQ(presses, c.buttonPresses);
        host->RemoveFromParent(true);
        m_driver.Step();
    }
}

}  // namespace
