// Tests for the menu, scroll and page-dot extensions, driven through the stage's touch router.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "BYGraySprite.h"
#include "CrossWall.h"
#include "GlobalData.h"
#include "MenuEx.h"
#include "PageControll.h"
#include "ScreenKit.h"
#include "ScrollViewEx.h"
#include "stage/Menu.h"
#include "stage/Stage.h"

namespace {

using stage::Point;

// A button of a blank 100 x 40 picture centred on `at`.
stage::MenuButton* BlankButton(Point at) {
    // The picture carries no image, only a size, and that size sets what can be touched: a button
    // placed at (320, 480) covers x 270 to 370 and y 460 to 500. The touch points in the tests are
    // picked against these bounds.
    stage::Node* picture = stage::Node::Create();
    picture->SetContentSize(stage::Size{100, 40});
    stage::MenuButton* button = stage::MenuButton::Create(picture);
    button->SetPosition(at);
    // The handler does nothing because the tests read the button's activation count instead of a
    // side effect.
    button->SetHandler([](stage::Node*) {});
    return button;
}

// An image known to the catalogue and cached as a sprite frame of the same name.
void AddFrame(const std::string& name, stage::Size size) {
    stage::Stage& director = stage::Stage::Shared();
    // The image goes into the catalogue first, since the next line loads a texture by the same
    // name.
    director.Assets().AddImage(name, size);
    director.SpriteFrames().AddFrame(name, stage::SpriteFrame::Create(director.Textures().Load(name), name));
}

class MenuExTest : public testenv::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Enter(SceneManger::SCENE_STATUS_MAIN);
    }
    // The menu on stage holding one blank button at the window centre.
    template <class M>
    stage::MenuButton* Place(M* menu) {
        stage::MenuButton* button = BlankButton(kCentre);
        menu->AddChild(button);
        m_driver.Show(menu);
        return button;
    }
    static constexpr Point kCentre{320, 480};
};

TEST_F(MenuExTest, PriorityIsChosenAtCreation) {
    MenuEx* menu = MenuEx::create(10);
    // Raised from 10 to 11 before the menu is shown, so the router must register it with the
    // changed value.
    menu->setTouchPriority(menu->getTouchPriority() + 1);
    m_driver.Show(menu);
    EXPECT_EQ(stage::Stage::Shared().Touches().PriorityOf(*menu), 11);
    EXPECT_TRUE(stage::Stage::Shared().Touches().SwallowsFor(*menu));
}

TEST_F(MenuExTest, ListMenuFiresOnlyWithinFivePointsOfVerticalTravel) {
    struct Case {
        const char* what;
        Point from, to;
        unsigned fired;
    };
    // Every release point still lies on the button, so a count of 0 can only come from the
    // vertical travel: 475 is 5 points from 480 and passes, 486 is 6 points away and does not. The
    // sideways case moves 20 points in x and 0 in y.
    const Case cases[] = {
        {"still", kCentre, kCentre, 1},
        {"5 points down", kCentre, Point{320, 475}, 1},
        {"6 points up, back on the button", kCentre, Point{320, 486}, 0},
        {"20 points sideways", Point{300, 480}, Point{320, 480}, 1},
    };
    for (const Case& c : cases) {
        MenuPEx* menu = MenuPEx::create();
        stage::MenuButton* button = Place(menu);
        EXPECT_EQ(stage::Stage::Shared().Touches().PriorityOf(*menu), MenuPEx::kPriority);
        m_driver.Drag(c.from, c.to);
        EXPECT_EQ(button->Activations(), c.fired) << c.what;
        // Checked for the refused drag too: a touch that fires nothing must still leave the button
        // unselected and the menu free for the next touch.
        EXPECT_FALSE(button->IsSelected()) << c.what;
        EXPECT_FALSE(menu->IsTracking()) << c.what;
        // The next case puts its own menu at the same spot, so this one has to leave the stage
        // first.
        menu->RemoveFromParent();
    }
}

TEST_F(MenuExTest, ListMenuRefusesTouchesBeginningOutsideItsClip) {
    // The button is visible, but scrolled out of the list's window (the lower 400 points).
    MenuPEx* menu = MenuPEx::create(stage::Rect{Point{0, 0}, stage::Size{640, 400}});
    // The button sits at y 480, above the clip's top edge at 400. Moved to y 300 below, it spans
    // 280 to 320 and lies wholly inside.
    stage::MenuButton* button = Place(menu);
    m_driver.Tap(kCentre);
    EXPECT_EQ(button->Activations(), 0u);
    button->SetPosition(320, 300);
    m_driver.Tap(Point{320, 300});
    EXPECT_EQ(button->Activations(), 1u);
}

TEST_F(MenuExTest, HoldMenuRepeatsWhileHeldAndOnceOnRelease) {
    // The interval is static and shared by all hold menus, so it is set before the press and set
    // back to 0.1 at the end; otherwise 0.3 would carry over into later tests.
    MenuHoldEx::mTime = 0.3f;
    struct Case {
        const char* what;
        bool cancel;
        unsigned fired;
    };
    // One second at 0.3 seconds per repeat gives activations at 0.3, 0.6 and 0.9, hence 3 while
    // held. A release adds a fourth; a cancel adds none.
    for (const Case& c : {Case{"released", false, 4}, Case{"cancelled", true, 3}}) {
        MenuHoldEx* menu = MenuHoldEx::create();
        stage::MenuButton* button = Place(menu);
        m_driver.Press(kCentre);
        m_driver.RunFor(1.0f);
        EXPECT_EQ(button->Activations(), 3u) << c.what;
        if (c.cancel) {
            m_driver.Cancel();
        } else {
            m_driver.Release(kCentre);
        }
        EXPECT_FALSE(menu->isRepeating()) << c.what;
        // A repeat timer that outlived the touch would add about three more activations in this
        // second.
        m_driver.RunFor(1.0f);
        EXPECT_EQ(button->Activations(), c.fired) << c.what;
        menu->RemoveFromParent();
    }
    MenuHoldEx::mTime = 0.1f;
}

TEST_F(MenuExTest, HoldMenuStartsNothingForATouchItDoesNotTake) {
    MenuHoldEx* menu = MenuHoldEx::create();
    stage::MenuButton* button = Place(menu);
    m_driver.Press(Point{50, 50});
    EXPECT_FALSE(menu->isRepeating());
    m_driver.RunFor(1.0f);
    m_driver.Release(Point{50, 50});
    // A later touch on the button fires it once, with no repetition left over from the first.
    m_driver.Tap(kCentre);
    EXPECT_EQ(button->Activations(), 1u);
    EXPECT_FALSE(menu->isRepeating());
}

TEST_F(MenuExTest, SpriteButtonFiresOnlyWhenVisibleAndTouchedInside) {
    AddFrame("btn.png", stage::Size{80, 40});
    struct Case {
        const char* what;
        bool visible;
        Point at;
        int fired;
    };
    // An 80 x 40 picture at (320, 480) reaches from (280, 460) to (360, 500), so the edge case
    // touches the exact corner and the outside case misses by 2 points.
    const Case cases[] = {
        {"inside", true, kCentre, 1},
        {"on the edge", true, Point{360, 500}, 1},
        {"outside", true, Point{362, 480}, 0},
        {"hidden", false, kCentre, 0},
    };
    EXPECT_EQ(TouchButtonEx::create("missing.png", nullptr, TouchButtonEx::Selector()), nullptr);
    for (const Case& c : cases) {
        int fired = 0;
        TouchButtonEx* button =
            TouchButtonEx::create("btn.png", nullptr, [&fired](stage::Object*, TouchButtonEx*) { ++fired; });
        ASSERT_NE(button, nullptr);
        button->SetPosition(kCentre);
        button->SetVisible(c.visible);
        m_driver.Show(button);
        // Holds for the hidden button as well: it is registered like the others and has to turn
        // the touch down itself.
        EXPECT_EQ(stage::Stage::Shared().Touches().PriorityOf(*button), TouchButtonEx::kPriority);
        m_driver.Tap(c.at);
        EXPECT_EQ(fired, c.fired) << c.what;
        button->RemoveFromParent();
        EXPECT_FALSE(stage::Stage::Shared().Touches().IsRegistered(*button)) << "unregistered on leaving";
    }
}

TEST_F(MenuExTest, ScrollViewCountsAsMovedPastTwoPercentOfTheWindowWidth) {
    // 2 % of 640 is 12.8 points.
    struct Case {
        float drag;
        bool moved;
    };
    for (const Case& c : {Case{0, false}, Case{12, false}, Case{13, true}, Case{40, true}}) {
        stage::Node* container = stage::Node::Create();
        // The container is 700 points taller than the view, which leaves room for the vertical
        // drags.
        container->SetContentSize(stage::Size{300, 1000});
        ScrollViewEx* view = ScrollViewEx::create(stage::Size{300, 300}, container);
        view->SetAxis(stage::ScrollAxis::Vertical);
        m_driver.Show(view);
        m_driver.Drag(Point{150, 200}, Point{150, 200 - c.drag});
        EXPECT_EQ(view->isMoved(), c.moved) << c.drag;
        m_driver.Tap(Point{150, 200});
        EXPECT_FALSE(view->isMoved()) << "each touch starts unmoved";
        view->RemoveFromParent();
    }
}

// Ten rows of 40 points for the table view.
class Rows final : public stage::TableSource {
public:
    std::size_t CellCount(stage::TablePane&) override { return 10; }
    stage::Size CellSize(stage::TablePane&, std::size_t) override { return stage::Size{300, 40}; }
    stage::TableCell* CellAt(stage::TablePane& table, std::size_t) override {
        // A cell is created only when the table has none to reuse.
        stage::TableCell* cell = table.DequeueCell();
        return cell ? cell : stage::TableCell::Create();
    }
};

TEST_F(MenuExTest, TableViewCountsAsMovedLikeTheScrollView) {
    // Declared outside the loop because the tables receive its address and must not outlive it.
    Rows rows;
    for (const auto& [drag, moved] : {std::pair{12.0f, false}, std::pair{13.0f, true}}) {
        TableViewEx* table = TableViewEx::create(&rows, stage::Size{300, 200});
        table->Reload();
        m_driver.Show(table);
        // Drags towards larger y, the opposite way to the scroll view test, so the threshold is
        // checked in both directions. Ten rows make 400 points of content in a 200 point view.
        m_driver.Drag(Point{150, 100}, Point{150, 100 + drag});
        EXPECT_EQ(table->isMoved(), moved) << drag;
        table->RemoveFromParent();
    }
}

TEST_F(MenuExTest, AButtonBeneathACrossWallStillFires) {
    stage::Menu* menu = stage::Menu::Create();
    stage::MenuButton* button = Place(menu);
    CrossWall* wall = CrossWall::create();
    m_driver.Show(wall, 10);
    EXPECT_EQ(stage::Stage::Shared().Touches().PriorityOf(*wall), CrossWall::kPriority);
    m_driver.Tap(kCentre);
    // A wall that kept the tap to itself would leave this count at 0.
    EXPECT_EQ(button->Activations(), 1u);
}

TEST_F(MenuExTest, PageDotsStandApartWithTheCurrentPageInItsOwnPicture) {
    stage::Stage::Shared().Assets().AddImage("dot.png", stage::Size{20, 20});
    stage::Stage::Shared().Assets().AddImage("dotOn.png", stage::Size{20, 20});
    EXPECT_EQ(PageControll::create(2, "none.png", "none.png"), nullptr);
    PageControll* dots = PageControll::create(4, "dot.png", "dotOn.png");
    ASSERT_NE(dots, nullptr);
    m_driver.Show(dots);
    dots->setCurPage(2);
    const float scale = GlobalData::GetSingleton()->m_scale;
    // With a scale of 0 the expected gap would also be 0, and dots stacked on one spot would pass.
    ASSERT_GT(scale, 0.0f);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(dots->dot(i)->FrameName(), i == 2 ? "dotOn.png" : "dot.png") << i;
        EXPECT_FLOAT_EQ(dots->dot(i)->ScaleX(), scale);
        if (i > 0) {
            const float gap = dots->dot(i)->Position().x - dots->dot(i - 1)->Position().x;
            // Neighbours stand one and a half dot widths apart: 30 points at scale 1, which leaves
            // 10 clear between them.
            EXPECT_NEAR(gap, 1.5f * 20 * scale, 1e-4) << i;
        }
    }
    // Going from page 2 to page 0 must change two dots, the new one to the current picture and the
    // old one back to the plain one.
    dots->setCurPage(0);
    EXPECT_EQ(dots->dot(0)->FrameName(), "dotOn.png");
    EXPECT_EQ(dots->dot(2)->FrameName(), "dot.png");
    // Pages count from 0, so four dots allow 0 to 3; a page out of range leaves the current one as
    // it was.
    dots->setCurPage(4);  // no such page
    EXPECT_EQ(dots->getCurPage(), 0);
}

TEST_F(MenuExTest, GreySpritesAreDrawnGrey) {
    stage::Stage::Shared().Assets().AddImage("hero.png", stage::Size{20, 20});
    BYGraySprite* sprite = BYGraySprite::create("hero.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(sprite->IsGrey());
    // An unknown image yields null, so callers must check the result before using it.
    EXPECT_EQ(BYGraySprite::create("nothing.png"), nullptr);
}

}  // namespace
