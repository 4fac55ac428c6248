// The gift-pack detail pop-up: what a pack of the gift table holds (three amounts with their icons),
// or the failure panel with its OK when no pack was named. Built in code.
#pragma once

#include "BaseView.h"
#include "UI.h"
#include "stage/Menu.h"

class giftDetailUI;

class giftDetailUIView final : public BaseView {
public:
    static constexpr const char* kFont = "Arial-BoldMT";
    static constexpr int kTable = 23;            // GiftPack.tab, by key
    static constexpr int kTouchPriority = -129;  // the panel's tap catcher: ahead of the menus beneath
    // Views alive now.
    static inline int count = 0;

    static giftDetailUIView* create() { return BaseView::Make<giftDetailUIView>(); }
    giftDetailUIView();

    bool init() { return BaseView::init(); }

    // Builds the panel of the controller's id; the flag is not read.
    void onDataUpdate(bool refresh);
    void updataFailed();
    void onButtonOK(stage::Node* sender);

    bool isFailurePanel() const { return m_failed; }

private:
    ~giftDetailUIView() override;
    void clear();

    stage::Ptr<stage::Node> m_panel;
    bool m_failed = false;
};

class giftDetailUI final : public UI {
public:
    static constexpr int kGroup = 6;

    giftDetailUI();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
    void UpData() override;

    int giftId() const { return m_giftId; }

private:
    int m_giftId = -1;
};
