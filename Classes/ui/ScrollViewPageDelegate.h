// What a view implements to fill and follow a paged scroll view, over the stage pane's listener.
#pragma once

#include "stage/ScrollPane.h"

class ScrollViewPageDelegate : public stage::ScrollListener {
public:
    virtual ~ScrollViewPageDelegate() = default;

    virtual void scrollViewDidScroll(stage::ScrollPane* view) = 0;
    virtual void scrollViewDidZoom(stage::ScrollPane* view) = 0;
    // Fill the page node of that index when the pages are built.
    virtual void scrollViewInitPage(stage::Node* page, int index) = 0;
    // A tap on a page.
    virtual void scrollViewClick(stage::Point offset, stage::Point point, stage::Node* page, int index) = 0;
    // The view settled on a new page.
    virtual void scrollViewScrollEnd(stage::Node* page, int index) = 0;

    void PaneScrolled(stage::ScrollPane& pane) final { scrollViewDidScroll(&pane); }
};
