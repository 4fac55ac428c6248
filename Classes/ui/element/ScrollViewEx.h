// Scroll and table views that know whether the current touch has scrolled them, and the horizontal
// pager that snaps to whole pages.
#pragma once

#include "stage/ScrollPane.h"
#include "stage/TablePane.h"

class ScrollViewPageDelegate;

// The share of the window width the content must move before a touch counts as a scroll.
constexpr float kScrollMovedShare = 0.02f;

// A scroll view whose moved flag tells whether the current touch has scrolled it by more than 2 %
// of the window width (list cells ignore taps that were drags).
class ScrollViewEx : public stage::ScrollPane {
public:
    static ScrollViewEx* create();
    static ScrollViewEx* create(stage::Size viewSize, stage::Node* container = nullptr);
    explicit ScrollViewEx(stage::Size viewSize);

    bool isMoved() const { return m_moved; }
    bool OnTouch(const stage::TouchEvent& touch) override;

private:
    bool m_moved = false;
    stage::Point m_beginOffset;
};

// A table view with the same moved flag.
class TableViewEx : public stage::TablePane {
public:
    static TableViewEx* create(stage::TableSource* source, stage::Size viewSize);
    TableViewEx(stage::TableSource* source, stage::Size viewSize);

    bool isMoved() const { return m_moved; }
    bool OnTouch(const stage::TouchEvent& touch) override;

private:
    bool m_moved = false;
    stage::Point m_beginOffset;
};

// A horizontal pager: one page node per index, tagged by it; a drag ends on the neighbouring page
// when it went beyond a fifth of the view, else back on its own; taps and settled pages are told to
// the delegate.
class ScrollViewPage : public stage::ScrollPane {
public:
    static constexpr float kScrollSpeed = 3000.0f;  // points per second of a snap
    static constexpr float kTapTravel = 10.0f;

    static ScrollViewPage* create();
    static ScrollViewPage* create(stage::Size viewSize);
    explicit ScrollViewPage(stage::Size viewSize);

    // Builds `count` pages of `pageSize` through the delegate (not owned: the view holding the pager
    // outlives it or clears it).
    void createContainer(ScrollViewPageDelegate* delegate, int count, stage::Size pageSize);
    // Animates to the page; a duration under 0.01 s becomes the distance at the scroll speed. The
    // delegate hears of a new page once it has settled.
    void scrollToPage(int page, float duration);
    void scrollToNextPage();
    void scrollToPrePage();
    // Shows the page at once, without animation and without telling the delegate.
    void directToPage(int page);
    // The page the content offset shows.
    int getCurPage() const;
    // The page a drag from `begin` to `end` (content offsets) settles on.
    void adjustScrollView(stage::Point begin, stage::Point end);
    void onScrollEnd(float elapsed);

    int getPageCount() const { return m_pageCount; }
    // The page last scrolled to.
    int getCurrentPageMark() const { return m_curPage; }
    stage::Size getPageSize() const { return m_pageSize; }
    ScrollViewPageDelegate* getDelegate() const { return m_delegate; }
    stage::Node* pageNode(int page) const;

    bool OnTouch(const stage::TouchEvent& touch) override;

private:
    int pageOf(float offsetX) const;

    int m_pageCount = 0;
    int m_curPage = 0;
    stage::Point m_beginOffset;
    stage::Size m_pageSize;
    float m_scrollSpeed = kScrollSpeed;
    ScrollViewPageDelegate* m_delegate = nullptr;  // not owned
};
