// Tests for the horizontal pager: snapping, taps, page-end reports and the snap speed.
#include <gtest/gtest.h>

#include <vector>

#include "ScreenKit.h"
#include "ScrollViewEx.h"
#include "ScrollViewPageDelegate.h"
#include "stage/Stage.h"

namespace {

using stage::Point;

// Records what the pager tells.
class Pages final : public ScrollViewPageDelegate {
public:
    void scrollViewDidScroll(stage::ScrollPane*) override {}
    void scrollViewDidZoom(stage::ScrollPane*) override {}
    // The name follows the index, and `built` keeps the order in which the pager asks for its
    // pages.
    void scrollViewInitPage(stage::Node* page, int index) override {
        page->SetName("page" + std::to_string(index));
        built.push_back(index);
    }
    // A null page is noted as -1, a value that no page index takes, so it shows up in the tag list
    // instead of crashing the recorder.
    void scrollViewClick(Point, Point, stage::Node* page, int index) override {
        clicks.push_back(index);
        clickedTags.push_back(page ? page->Tag() : -1);
    }
    void scrollViewScrollEnd(stage::Node* page, int index) override {
        ends.push_back(index);
        endTags.push_back(page ? page->Tag() : -1);
    }

    // Entry n of a tag list belongs to entry n of its index list. Nothing here empties the lists,
    // so they add up over several pagers until a test clears them.
    std::vector<int> built, clicks, clickedTags, ends, endTags;
};

class PagerTest : public testenv::ScreenTest {
protected:
    static constexpr stage::Size kPage{640, 400};

    void SetUp() override {
        ScreenTest::SetUp();
        Enter(SceneManger::SCENE_STATUS_MAIN);
    }
    // Three pages, showing `page`.
    ScrollViewPage* Pager(int page) {
        // The container comes first, since directToPage() needs the three pages to be laid out.
        // The start page is set before the pager is shown, so a test begins at rest on it.
        ScrollViewPage* pager = ScrollViewPage::create(kPage);
        pager->createContainer(&m_pages, 3, kPage);
        pager->directToPage(page);
        m_driver.Show(pager);
        return pager;
    }
    Pages m_pages;
};

TEST_F(PagerTest, PagesAreBuiltTaggedByIndex) {
    ScrollViewPage* pager = Pager(0);
    EXPECT_EQ(m_pages.built, (std::vector<int>{0, 1, 2}));
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(pager->pageNode(i), nullptr);
        // Pages lie side by side, one page width apart: 0, 640 and 1280.
        EXPECT_EQ(pager->pageNode(i)->Position().x, 640.0f * i);
    }
    EXPECT_EQ(pager->ScrollSize().width, 1920.0f);
    // Moving to page 2 means an offset of -2 x 640 = -1280; the second call must not add to it.
    pager->directToPage(2);
    pager->directToPage(2);
    EXPECT_EQ(pager->Offset().x, -1280.0f) << "placed, not moved again";
    EXPECT_EQ(pager->getCurPage(), 2);
    // Leaves time for a late report before the list is checked for being empty.
    m_driver.RunFor(0.5f);
    EXPECT_TRUE(m_pages.ends.empty()) << "no page-end report for a direct move";
}

TEST_F(PagerTest, ADragSettlesOnTheNeighbourOnlyBeyondAFifthOfTheView) {
    // A fifth of the 640-wide view is 128 points.
    struct Case {
        int from;
        float drag;  // finger travel, positive to the right
        int lands;
        bool tap;  // the content could not move: the pager counts a tap
    };
    // The pairs sit around the threshold: 30 points fall back, 129 points are just beyond 128 and
    // go on. A finger moving left leads to the next page. From page 2 there is no next page, so
    // -200 ends where it began.
    const Case cases[] = {
        {1, -30, 1, false}, {1, 30, 1, false},   {1, -129, 2, false},
        {1, 200, 0, false}, {1, -200, 2, false}, {2, -200, 2, true},
    };
    for (const Case& c : cases) {
        // The recorder is shared by all cases, so reports of the last one must go first.
        m_pages.ends.clear();
        m_pages.clicks.clear();
        ScrollViewPage* pager = Pager(c.from);
        m_driver.Drag(Point{320, 200}, Point{320 + c.drag, 200});
        m_driver.RunFor(0.5f);
        EXPECT_EQ(pager->getCurPage(), c.lands) << c.from << " by " << c.drag;
        EXPECT_EQ(pager->Offset().x, -640.0f * c.lands) << c.from << " by " << c.drag;
        // Only a new page is reported, once, when the snap has settled.
        EXPECT_EQ(m_pages.ends, c.lands == c.from ? std::vector<int>{} : std::vector<int>{c.lands})
            << c.from << " by " << c.drag;
        EXPECT_EQ(m_pages.clicks, c.tap ? std::vector<int>{c.from} : std::vector<int>{}) << c.from;
        // Takes the finished pager off the stage, so the next drag reaches the new one.
        pager->RemoveFromParent();
    }
}

TEST_F(PagerTest, ATapReportsThePageAndDoesNotScroll) {
    ScrollViewPage* pager = Pager(1);
    m_driver.Tap(Point{320, 200});
    // A travel of 6 points counts like the plain tap before it, hence two entries for page 1.
    m_driver.Drag(Point{320, 200}, Point{326, 200});  // under 10 points: still a tap
    EXPECT_EQ(m_pages.clicks, (std::vector<int>{1, 1}));
    EXPECT_EQ(m_pages.clickedTags, (std::vector<int>{1, 1}));
    m_driver.RunFor(0.5f);
    EXPECT_FALSE(pager->IsMovingToOffset());
    EXPECT_TRUE(m_pages.ends.empty());
}

TEST_F(PagerTest, AZeroDurationSnapsAtThreeThousandPointsASecond) {
    ScrollViewPage* pager = Pager(1);
    // The two waits bracket the end of the snap: 640 / 3000 is about 0.213 s, so it still runs at
    // 0.2 s and is over at 0.25 s.
    pager->scrollToPage(2, 0.0f);  // 640 points: 0.213 s
    m_driver.RunFor(0.2f);
    EXPECT_TRUE(pager->IsMovingToOffset());
    EXPECT_TRUE(m_pages.ends.empty());
    m_driver.RunFor(0.05f);
    EXPECT_EQ(pager->Offset().x, -1280.0f);
    EXPECT_EQ(m_pages.ends, std::vector<int>{2});
    EXPECT_EQ(m_pages.endTags, std::vector<int>{2});

    // Has no page to go to and must not report page 2 a second time; the step back then lands on
    // page 1, so the reports read 2, 1.
    pager->scrollToNextPage();  // already on the last page
    pager->scrollToPrePage();
    m_driver.RunFor(0.5f);
    EXPECT_EQ(pager->getCurPage(), 1);
    EXPECT_EQ(m_pages.ends, (std::vector<int>{2, 1}));
}

}  // namespace
