// The championship sign-up screen of stage 0: the entry limits, the number signed up, the last
// champion and the time left; signing up after the limit checks, and the paid sync.
#pragma once

#include <string>

#include "BaseView.h"
#include "ModalDialogDelegate.h"
#include "UI.h"
#include "stage/LayoutReader.h"
#include "stage/Menu.h"
#include "stage/TextLabel.h"

class MainNavgView;

class MasterClientSignUIView final : public BaseView, public ModalDialogDelegate {
public:
    static constexpr const char* kTimer = "onTimeTick";
    static constexpr int kLimits = 3;

    static MasterClientSignUIView* create() { return BaseView::Make<MasterClientSignUIView>(); }
    MasterClientSignUIView();
    bool init() { return BaseView::init(); }

    stage::MenuButton::Handler ResolveSelector(const std::string& selector) override;
    bool BindMember(const std::string& name, stage::Node* node) override;
    void LayoutLoaded() override;

    void onDataUpdate(bool flag);
    // Asks the global info again (a stage push asks every open championship screen).
    void onDataUpdateAsk(bool flag);
    void onTimeTick(float dt);

    void onButtonClose(stage::Node* sender);
    void onButtonSign(stage::Node* sender);
    void onButtonRule(stage::Node* sender);
    void onButtonSync(stage::Node* sender);
    void dialogDidClick(int button, ModalDialogView* dialog) override;

    int countdown() const { return mCountdown; }

    // Layout members, in binding order.
    stage::Ptr<MainNavgView> mMainNavg;  // "mainNavg"
    stage::Ptr<stage::TextLabel> mTitleLB;
    stage::Ptr<stage::MenuButton> mSignBTN;
    stage::Ptr<stage::TextLabel> mSignLB;
    stage::Ptr<stage::MenuButton> mSyncBTN;
    stage::Ptr<stage::TextLabel> mRuleLB, mSyncLB, mLastLB, mNameLB, mCountLB, mTimeLB;
    stage::Ptr<stage::TextLabel> mLimitLB[kLimits];  // "mLimitLB1".."mLimitLB3"

protected:
    void OnExit() override;

private:
    ~MasterClientSignUIView() override = default;

    int mCountdown = 0;  // seconds; runs below zero
};

class MasterClientSignUIViewLoader {
public:
    static stage::LayoutReader::Factory loader();
};

class MasterClientSignUI final : public UI {
public:
    static constexpr const char* kLayoutName = "MasterClientSignUI";  // also its guide name
    static constexpr const char* kLayoutFile = "MasterClientSign";
    static constexpr const char* kViewClass = "MasterClientSignUIView";
    static constexpr int kGroup = 2;

    MasterClientSignUI();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
    void UpData() override;
    void UpDataAsk();
};
