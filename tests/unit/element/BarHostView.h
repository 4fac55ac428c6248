// A screen for the bar tests that hosts both bars through its layout, as every real screen does.
#pragma once

#include <string>

#include "BaseView.h"
#include "MainNavgView.h"
#include "MainStatusView.h"
#include "stage/TextLabel.h"

class BarHostView final : public BaseView {
public:
    static BarHostView* create() { return BaseView::Make<BarHostView>(); }
    BarHostView() { TrackAs("BarHostView"); }

    bool BindMember(const std::string& name, stage::Node* node) override {
        if (name == "mMainStatus") return assignMember(mMainStatus, node, "mMainStatus");
        if (name == "mMainNavg") return assignMember(mMainNavg, node, "mMainNavg");
        if (name == "mTitle") return assignMember(mTitle, node, "mTitle");
        return false;
    }
    // What a hosting screen does when it refreshes.
    void onDataUpdate(bool refresh) {
        if (mMainNavg) {
            mMainNavg->m_enabled = true;
            mMainNavg->onDataUpdate(refresh);
        }
        if (mMainStatus) mMainStatus->onDataUpdate(refresh);
    }

    stage::Ptr<MainStatusView> mMainStatus;
    stage::Ptr<MainNavgView> mMainNavg;
    stage::Ptr<stage::TextLabel> mTitle;

private:
    ~BarHostView() override = default;
};
