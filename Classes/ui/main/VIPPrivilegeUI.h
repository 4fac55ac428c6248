// The VIP privileges browser: one page per VIP level on a horizontal strip, opened on the player's
// own level, with a title naming the level shown and the level's explanation line.
#pragma once

#include <string>

#include "BaseView.h"
#include "ScrollViewEx.h"
#include "ScrollViewPageDelegate.h"
#include "UI.h"
#include "stage/LayoutReader.h"

class MainNavgView;
class MainStatusView;
namespace stage {
class TextLabel;
}  // namespace stage

class VIPPrivilegeUIView final : public BaseView, public ScrollViewPageDelegate {
public:
    static constexpr int kTextCell = 15;
    static constexpr int kValueCell = 16;
    static constexpr float kPageFontSize = 24.0f;

    static VIPPrivilegeUIView* create() { return BaseView::Make<VIPPrivilegeUIView>(); }
    VIPPrivilegeUIView();

    bool init() { return true; }
    stage::MenuButton::Handler ResolveSelector(const std::string& selector) override;
    bool BindMember(const std::string& name, stage::Node* node) override;
    void LayoutLoaded() override;

    void scrollViewDidScroll(stage::ScrollPane*) override {}
    void scrollViewDidZoom(stage::ScrollPane*) override {}
    void scrollViewInitPage(stage::Node* page, int index) override;
    void scrollViewClick(stage::Point, stage::Point, stage::Node*, int) override {}
    void scrollViewScrollEnd(stage::Node* page, int index) override;

    void onDataUpdate(bool full);
    // The title and the explanation line of a page; a missing or broken line changes nothing.
    void setTitle(int page);

    void onBackButon(stage::Node* sender);
    void onButtonLeft(stage::Node* sender);
    void onButtonRight(stage::Node* sender);

    ScrollViewPage* getPageStrip() const { return m_pages.Get(); }
    stage::Size getPageSize() const { return m_pageSize; }
    int getLineOffset() const { return m_lineOffset; }

    stage::Ptr<MainStatusView> mMainStatus;
    stage::Ptr<MainNavgView> mMainNavg;
    stage::Ptr<stage::TextLabel> m_title;
    stage::Ptr<stage::TextLabel> m_explain;
    stage::Ptr<stage::MenuButton> m_leftBtn;
    stage::Ptr<stage::MenuButton> m_rightBtn;

private:
    ~VIPPrivilegeUIView() override;

    stage::Ptr<ScrollViewPage> m_pages;
    stage::Size m_pageSize;
    int m_lineOffset = 0;
};

class VIPPrivilegeUIViewLoader {
public:
    static stage::LayoutReader::Factory loader();
};

class VIPPrivilegeUI final : public UI {
public:
    VIPPrivilegeUI();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
    void UpData() override;
};
