// The notice marquee over the main page (when it rolls, how fast, when it hides and stops) and the
// red-dot badges screens put on their buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "MessageTipView.h"
#include "NoticeUi.h"
#include "ScreenKit.h"
#include "stage/Stage.h"
#include "stage/TextLabel.h"

namespace {

using Texts = std::vector<std::string>;

// Every test starts in the main scene with no page shown yet, so each one pushes the main page
// event itself when it needs the marquee to roll.
class MarqueeTest : public testenv::ScreenTest {
protected:
    void SetUp() override {
        testenv::ScreenTest::SetUp();
        StartRegistry();
        Enter(SceneManger::SCENE_STATUS_MAIN);
    }
    NoticeUi* Marquee() { return Controller<NoticeUi>(); }
    // The view is null before the first news and after the scene is left. The cast keeps null as
    // null, so the result can be compared with nullptr, but LabelX() dereferences it and needs a
    // built view.
    NoticeView* View() { return static_cast<NoticeView*>(Marquee()->getView()); }
    float LabelX() { return View()->getLabel()->Position().x; }
    // Frames of exactly one roll interval each.
    static void Rolls(int n) {
        for (int i = 0; i < n; ++i) stage::Stage::Shared().Step(NoticeView::kRollInterval);
    }
};

TEST_F(MarqueeTest, ItRollsOnlyWhileTheMainPageIsTheTopFrontScreen) {
    struct Case {
        const char* name;
        std::vector<GAME_EVENT_ID> before;  // pushed before the news
        bool rolls;
    };
    // The marquee needs the main page to be shown and nothing in front of it. The last row shows
    // the main page too, and still expects no rolling.
    const Case cases[] = {
        {"no screen", {}, false},
        {"main page", {GAME_EVENT_MAINPAGE_SHOW}, true},
        {"a screen over the main page", {GAME_EVENT_MAINPAGE_SHOW, GAME_EVENT_RANKLIST_SHOW}, false},
    };
    for (const Case& c : cases) {
        Enter(SceneManger::SCENE_STATUS_MAIN);
        for (GAME_EVENT_ID id : c.before) Push(id);
        Push(GAME_EVENT_NOTICE_UPDATA, {"News"});
        // Fatal on purpose, since the checks below dereference the view.
        ASSERT_NE(View(), nullptr) << c.name;
        // Being shown and rolling are separate states: the controller counts as shown in all three
        // rows, even where the text stands still.
        EXPECT_EQ(Marquee()->isShow(), 1) << c.name;
        EXPECT_EQ(View()->getIsRolling(), c.rolls) << c.name;
        const std::vector<std::string> shown = ShowList();
        EXPECT_TRUE(std::find(shown.begin(), shown.end(), "NoticeUi") == shown.end())
            << c.name << ": the marquee stays out of the show list";
        // The text moves left, so start minus the later x is positive: 10 rolls of 5 units give
        // 50.
        const float start = LabelX();
        Rolls(10);
        EXPECT_FLOAT_EQ(start - LabelX(), c.rolls ? 50.0f : 0.0f) << c.name;
    }
}

TEST_F(MarqueeTest, ItStartsAtTheRightEdgeAndHidesWhenItsQueueIsDone) {
    Push(GAME_EVENT_MAINPAGE_SHOW);
    Push(GAME_EVENT_NOTICE_UPDATA, {"One", "Two"});
    // The same label is reused for each text, so this pointer serves the whole test, even while
    // the view is hidden.
    stage::TextLabel* label = View()->getLabel();
    EXPECT_FLOAT_EQ(label->Position().x, 640.0f);
    EXPECT_FLOAT_EQ(label->Position().y, 0.82f * 960.0f);
    EXPECT_EQ(label->Text(), "One");
    EXPECT_TRUE(View()->IsVisible());

    // One text rolls until its right end has passed the left edge, then the next starts at 640.
    const int rollsEach = static_cast<int>((640.0f + label->ContentSize().width) / 5.0f) + 1;
    // For a text 30 wide, 670 / 5 + 1 = 135 rolls. After 134 the x is -30 and the right end sits
    // exactly on the edge; one more roll takes it past.
    Rolls(rollsEach);
    EXPECT_EQ(label->Text(), "Two");
    EXPECT_FLOAT_EQ(label->Position().x, 640.0f);
    // The text on screen stays at the front of the queue until it has rolled out, so "Two" is
    // still counted here.
    EXPECT_EQ(View()->getQueue().size(), 1u);
    // The width is read again because the label now holds "Two", which may not be as wide as
    // "One".
    Rolls(static_cast<int>((640.0f + label->ContentSize().width) / 5.0f) + 1);
    EXPECT_FALSE(View()->getIsRolling());
    EXPECT_FALSE(View()->IsVisible());
    EXPECT_TRUE(View()->getQueue().empty());
    const float at = label->Position().x;
    Rolls(5);
    EXPECT_FLOAT_EQ(label->Position().x, at) << "unscheduled";

    // New text starts it again.
    Push(GAME_EVENT_NOTICE_UPDATA, {"Three"});
    EXPECT_TRUE(View()->getIsRolling());
    EXPECT_TRUE(View()->IsVisible());
    EXPECT_EQ(label->Text(), "Three");
}

TEST_F(MarqueeTest, ItStopsWhenTheMainPageIsCoveredOrLeft) {
    Push(GAME_EVENT_MAINPAGE_SHOW);
    Push(GAME_EVENT_NOTICE_UPDATA, {"Covered", "Later"});
    Rolls(3);
    Push(GAME_EVENT_RANKLIST_SHOW);
    // The stop is checked after one more roll, not straight after the covering screen is pushed.
    Rolls(1);
    EXPECT_FALSE(View()->getIsRolling());
    EXPECT_FALSE(View()->IsVisible());
    EXPECT_EQ(View()->getQueue(), (std::deque<std::string>{"Later"})) << "the text it was rolling is dropped";
    const float at = LabelX();
    Rolls(3);
    EXPECT_FLOAT_EQ(LabelX(), at);

    // Back on the main page, the next text rolls.
    Push(GAME_EVENT_RANKLIST_CLOSE);
    // No news is pushed here: showing the main page is enough to restart the marquee with what was
    // left in the queue.
    Push(GAME_EVENT_MAINPAGE_SHOW);
    EXPECT_TRUE(View()->getIsRolling());
    EXPECT_EQ(View()->getCurrent(), "Later");

    // Leaving the scene takes the marquee with it; the next news builds it again.
    Enter(SceneManger::SCENE_STATUS_BATTLE);
    // The controller outlives its view, so it can still be asked for its state after the scene
    // change.
    EXPECT_EQ(Marquee()->isShow(), 0);
    EXPECT_EQ(Marquee()->getView(), nullptr);
    // The live count is read after a step, so the view need not be destroyed within the scene
    // change itself.
    m_driver.Step();
    EXPECT_EQ(stage::Object::LiveCount("NoticeView"), 0);
    Enter(SceneManger::SCENE_STATUS_MAIN);
    Push(GAME_EVENT_MAINPAGE_SHOW);
    Push(GAME_EVENT_NOTICE_UPDATA, {"Again"});
    ASSERT_NE(View(), nullptr);
    EXPECT_TRUE(View()->getIsRolling());
    EXPECT_EQ(stage::Object::LiveCount("NoticeView"), 1);
}

class BadgeTest : public testenv::CleanTest {
protected:
    void SetUp() override {
        testenv::CleanTest::SetUp();
        // The image size matters: the number is expected at half of 40 x 30, which is (20, 15),
        // unaffected by the badge's 0.7 scale.
        stage::Stage::Shared().Assets().AddImage(MessageTipView::kBadge, stage::Size{40, 30});
        stage::Stage::Shared().Assets().AddFont(MessageTipView::kFont, stage::Size{10, 14});
        m_view = MessageTipView::create(2, {{10, 20}, {300, 40}});
        // A fatal failure in SetUp keeps the test body from running, so the tests can use m_view
        // unchecked.
        ASSERT_NE(m_view, nullptr);
    }
    bool Shows(int i) const { return m_view->getBadge(i)->IsVisible(); }
    bool NumberShows(int i) const { return m_view->getNumber(i)->IsVisible(); }
    std::string Number(int i) const { return m_view->getNumber(i)->Text(); }

    stage::Ptr<MessageTipView> m_view;
};

TEST_F(BadgeTest, BadgesAreBuiltHiddenAtTheirPositions) {
    ASSERT_EQ(m_view->badgeCount(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(Shows(i));
        EXPECT_FLOAT_EQ(m_view->getBadge(i)->ScaleX(), 0.7f);
        EXPECT_EQ(Number(i), "0");
        EXPECT_FLOAT_EQ(m_view->getNumber(i)->ScaleX(), 0.6f);
        EXPECT_EQ(m_view->getNumber(i)->Parent(), m_view->getBadge(i));
        EXPECT_FLOAT_EQ(m_view->getNumber(i)->Position().x, 20.0f);
        EXPECT_FLOAT_EQ(m_view->getNumber(i)->Position().y, 15.0f);
    }
    EXPECT_FLOAT_EQ(m_view->getBadge(1)->Position().x, 300.0f);
    EXPECT_EQ(MessageTipView::create(-1, {}), nullptr);
    EXPECT_EQ(MessageTipView::create(3, {{1, 1}})->badgeCount(), 1) << "no badge without a position";
}

// Hiding the number lasts. The first row hides it and leaves its text at "0"; later calls change
// the text and the badge's visibility but never bring the number back, not even with hide 0.
TEST_F(BadgeTest, CountsAndDots) {
    struct Call {
        const char* name;
        int index;
        int count;
        int hide;  // -1: setTipNum
        bool shows;
        bool numberShows;
        const char* number;
    };
    // Each row acts on badge 0 after the rows above it.
    const Call calls[] = {
        {"a dot", 0, 5, 1, true, false, "0"},
        {"the count goes in, still hidden", 0, 5, 0, true, false, "5"},
        {"no count hides the badge", 0, 0, -1, false, false, "0"},
        {"a count shows it", 0, 7, -1, true, false, "7"},
        {"negative counts show 0", 0, -3, -1, false, false, "0"},
        {"negative count through setTip", 0, -3, 0, false, false, "0"},
        {"index out of range", 2, 9, -1, false, false, "0"},
        {"negative index", -1, 9, 0, false, false, "0"},
    };
    // Row order matters, as state carries over. The two bad indexes expect the same values as the
    // row before them, which shows that badge 0 was left alone.
    for (const Call& c : calls) {
        if (c.hide < 0) {
            m_view->setTipNum(c.index, c.count);
        } else {
            m_view->setTip(c.index, c.count, c.hide);
        }
        EXPECT_EQ(Shows(0), c.shows) << c.name;
        EXPECT_EQ(NumberShows(0), c.numberShows) << c.name;
        EXPECT_EQ(Number(0), c.number) << c.name;
        EXPECT_FALSE(Shows(1)) << c.name << ": the other badge is untouched";
    }
    // Badge 1 was never turned into a dot, so here a count shows both the badge and its number.
    m_view->setTipNum(1, 12);
    EXPECT_TRUE(Shows(1));
    EXPECT_TRUE(NumberShows(1));
    EXPECT_EQ(Number(1), "12");
}

}  // namespace
