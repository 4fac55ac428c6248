// The scroll, table and page views' touch handling and the pager's snapping.
#include "ScrollViewEx.h"

#include <algorithm>
#include <cmath>

#include "ScrollViewPageDelegate.h"
#include "stage/Layer.h"
#include "stage/Stage.h"
#include "stage/TouchRouter.h"

namespace {

// Handles touches for three scrolling views on top of the base panes. ScrollViewEx and TableViewEx
// record whether a touch has scrolled the content far enough to count as a move. ScrollViewPage
// adds paging: when a tracked touch ends, it either reports a click or snaps through
// adjustScrollView and scrollToPage. If the page changes, a timer leads to onScrollEnd, which
// tells the delegate. Offsets run negative as pages advance, so page 2 at a width of 320 lies at
// -640.
constexpr const char* kScrollEndKey = "ScrollViewPage::onScrollEnd";
constexpr stage::Size kDefaultViewSize{200.0f, 200.0f};

// Both axes are measured against the window's width. The callers pass scroll offsets, so a finger
// that moves without scrolling the content does not count.
bool MovedBeyondShare(stage::Point from, stage::Point to) {
    const float limit = stage::Stage::Shared().WindowSize().width * kScrollMovedShare;
    return std::fabs(to.x - from.x) > limit || std::fabs(to.y - from.y) > limit;
}

}  // namespace

// --- ScrollViewEx -------------------------------------------------------------------------------

ScrollViewEx* ScrollViewEx::create() {
    return create(kDefaultViewSize);
}

ScrollViewEx* ScrollViewEx::create(stage::Size viewSize, stage::Node* container) {
    ScrollViewEx* view = stage::Create<ScrollViewEx>(viewSize);
    if (container) view->SetContainer(container);
    return view;
}

ScrollViewEx::ScrollViewEx(stage::Size viewSize) : ScrollPane(viewSize) {
    TrackAs("ScrollViewEx");
}

bool ScrollViewEx::OnTouch(const stage::TouchEvent& touch) {
    if (touch.phase == stage::TouchPhase::Began) {
        m_moved = false;
        m_beginOffset = Offset();
        return ScrollPane::OnTouch(touch);
    }
    // The base runs first, so that Offset() can include this move. Once set, m_moved stays true
    // until the next touch begins, even if the content is dragged back.
    const bool taken = ScrollPane::OnTouch(touch);
    if (touch.phase == stage::TouchPhase::Moved && MovedBeyondShare(m_beginOffset, Offset())) m_moved = true;
    return taken;
}

// --- TableViewEx --------------------------------------------------------------------------------

TableViewEx* TableViewEx::create(stage::TableSource* source, stage::Size viewSize) {
    return stage::Create<TableViewEx>(source, viewSize);
}

TableViewEx::TableViewEx(stage::TableSource* source, stage::Size viewSize) : TablePane(source, viewSize) {
    TrackAs("TableViewEx");
}

bool TableViewEx::OnTouch(const stage::TouchEvent& touch) {
    if (touch.phase == stage::TouchPhase::Began) {
        m_moved = false;
        m_beginOffset = Offset();
        return TablePane::OnTouch(touch);
    }
    const bool taken = TablePane::OnTouch(touch);
    if (touch.phase == stage::TouchPhase::Moved && MovedBeyondShare(m_beginOffset, Offset())) m_moved = true;
    return taken;
}

// --- ScrollViewPage -----------------------------------------------------------------------------

ScrollViewPage* ScrollViewPage::create() {
    return create(kDefaultViewSize);
}

ScrollViewPage* ScrollViewPage::create(stage::Size viewSize) {
    return stage::Create<ScrollViewPage>(viewSize);
}

ScrollViewPage::ScrollViewPage(stage::Size viewSize) : ScrollPane(viewSize) {
    TrackAs("ScrollViewPage");
    SetAxis(stage::ScrollAxis::Horizontal);
}

void ScrollViewPage::createContainer(ScrollViewPageDelegate* delegate, int count, stage::Size pageSize) {
    m_pageCount = std::max(count, 0);
    m_pageSize = pageSize;
    m_delegate = delegate;
    SetListener(delegate);
    stage::Layer* container = stage::Layer::Create();
    container->SetPosition(0.0f, 0.0f);
    for (int i = 0; i < m_pageCount; ++i) {
        stage::Node* page = stage::Node::Create();
        page->SetAnchor(stage::Point{0.5f, 0.5f});
        if (delegate) delegate->scrollViewInitPage(page, i);
        // Placed after the delegate has filled the page, so a position set there is overwritten.
        // Three pages of 320 stand at 0, 320 and 640; the index as tag lets pageNode find them.
        page->SetPosition(static_cast<float>(i) * pageSize.width, 0.0f);
        container->AddChild(page, 0, i);
    }
    SetContainer(container);
    SetScrollSize(stage::Size{static_cast<float>(m_pageCount) * pageSize.width, pageSize.height});
}

stage::Node* ScrollViewPage::pageNode(int page) const {
    return Container()->ChildByTag(page);
}

// Maps an offset to a page by cutting off the fraction: at width 320, -640 gives 2 but -637 gives
// 1. A width that is not positive or a quotient that is not finite gives 0, which also keeps
// infinity and NaN out of the cast to int.
int ScrollViewPage::pageOf(float offsetX) const {
    if (!(m_pageSize.width > 0.0f)) return 0;
    const float pages = offsetX / m_pageSize.width;
    if (!std::isfinite(pages)) return 0;
    return std::abs(static_cast<int>(pages));
}

// Reads the offset and not m_curPage, so during a move it gives the page being passed.
int ScrollViewPage::getCurPage() const {
    return pageOf(Offset().x);
}

void ScrollViewPage::scrollToPage(int page, float duration) {
    // The timer and the move of an earlier call go first, or the old timer could report an end in
    // the middle of the new move.
    Unschedule(kScrollEndKey);
    Container()->StopAllActions();
    const stage::Point target{-static_cast<float>(page) * m_pageSize.width, 0.0f};
    // A duration near zero lets the distance decide: 320 points at a scroll speed of 640 take half
    // a second.
    if (std::fabs(duration) < 0.01f) {
        const stage::Point now = Offset();
        duration = std::hypot(target.x - now.x, target.y - now.y) / m_scrollSpeed;
    }
    SetOffset(target, duration);
    // Snapping back to the page that is already current schedules no end report.
    if (page != m_curPage) {
        ScheduleOnce(
            kScrollEndKey, [this](float elapsed) { onScrollEnd(elapsed); }, duration);
        m_curPage = page;
    }
}

void ScrollViewPage::onScrollEnd(float) {
    // The timer may run a frame before the move's last step (a move started inside a frame's scheduled
    // work): the page settles where it was sent before it is reported, never on the one before it.
    Container()->StopAllActions();
    SetOffset({-static_cast<float>(m_curPage) * m_pageSize.width, 0.0f});
    const int page = getCurPage();
    if (m_delegate) m_delegate->scrollViewScrollEnd(pageNode(page), page);
}

void ScrollViewPage::scrollToNextPage() {
    const int page = getCurPage();
    if (page < m_pageCount - 1) scrollToPage(page + 1, 0.0f);
}

void ScrollViewPage::scrollToPrePage() {
    const int page = getCurPage();
    if (page > 0) scrollToPage(page - 1, 0.0f);
}

// Schedules no end report and takes the page as given, so the caller must keep it in range.
void ScrollViewPage::directToPage(int page) {
    m_curPage = page;
    // Placed where the page stands rather than moved by it, so a second call cannot drift.
    SetOffset(stage::Point{-static_cast<float>(page) * m_pageSize.width, Offset().y});
}

// Snaps by at most one page from where the drag began. With a view 320 wide the threshold is 64: a
// drag of -70 goes to the next page, one of exactly -64 stays.
void ScrollViewPage::adjustScrollView(stage::Point begin, stage::Point end) {
    int page = pageOf(begin.x);
    const int drag = static_cast<int>(end.x - begin.x);
    const float threshold = ViewSize().width / 5.0f;
    if (static_cast<float>(drag) < -threshold) {
        ++page;
    } else if (static_cast<float>(drag) > threshold) {
        --page;
    }
    // The inner max keeps the upper bound at 0 when there are no pages, since std::clamp needs its
    // bounds in order.
    page = std::clamp(page, 0, std::max(m_pageCount - 1, 0));
    scrollToPage(page, 0.0f);
}

bool ScrollViewPage::OnTouch(const stage::TouchEvent& touch) {
    using stage::TouchPhase;
    switch (touch.phase) {
        case TouchPhase::Began:
            m_beginOffset = Offset();
            return ScrollPane::OnTouch(touch);
        case TouchPhase::Moved:
            return ScrollPane::OnTouch(touch);
        case TouchPhase::Ended: {
            // Read before the base handles the end of the touch, which may clear the drag state.
            const bool wasTracking = IsDragging();
            const stage::Point location = touch.location;
            const bool taken = ScrollPane::OnTouch(touch);
            if (!wasTracking) return taken;
            const stage::Point offset = Offset();
            const float dx = std::fabs(offset.x - m_beginOffset.x);
            const float dy = std::fabs(offset.y - m_beginOffset.y);
            // One axis must not have moved at all and the other by less than kTapTravel; otherwise
            // the touch counts as a drag.
            const bool tap = (dx == 0.0f && dy < kTapTravel) || (dy == 0.0f && dx < kTapTravel);
            if (tap) {
                // The page the touch began on: a tap that drifted a few points right must not
                // report the page before it.
                const int page = pageOf(m_beginOffset.x);
                if (m_delegate) m_delegate->scrollViewClick(offset, location, pageNode(page), page);
            } else {
                adjustScrollView(m_beginOffset, offset);
            }
            return taken;
        }
        case TouchPhase::Cancelled: {
            const bool wasTracking = IsDragging();
            const bool taken = ScrollPane::OnTouch(touch);
            // A cancelled drag snaps as well, or the content could rest between two pages, but it
            // reports no click.
            if (wasTracking) adjustScrollView(m_beginOffset, Offset());
            return taken;
        }
    }
    return false;
}
