// The championship's main bracket for stages 1 to 12: the eight group winners, the knock-out lines
// and match buttons, the champion, the stage countdown and the ways into the other screens.
#pragma once

#include <string>

#include "BaseView.h"
#include "ModalDialogDelegate.h"
#include "UI.h"
#include "stage/LayoutReader.h"
#include "stage/Menu.h"
#include "stage/Node.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"

class MainNavgView;
struct ActivityGlogalState;
struct DesireFinal;
struct GlobalDesireGroup;

namespace stage {
struct TouchEvent;
}  // namespace stage

class MasterClientMainUIView final : public BaseView, public ModalDialogDelegate {
public:
    static constexpr const char* kTimer = "onTimeTick";
    static constexpr int kGroups = 8;
    static constexpr int kRecordButtons = 7;
    static constexpr int kPortraitTag = 5;           // a slot's portrait in "group%d"
    static constexpr int kChampionPortraitTag = 5432;  // the champion's in "matchNode"
    static constexpr float kPortraitScale = 0.6f;

    static MasterClientMainUIView* create() { return BaseView::Make<MasterClientMainUIView>(); }
    MasterClientMainUIView();
    bool init() { return BaseView::init(); }

    stage::MenuButton::Handler ResolveSelector(const std::string& selector) override;
    bool BindMember(const std::string& name, stage::Node* node) override;
    void LayoutLoaded() override;

    void onDataUpdate(bool flag);
    void onDataUpdateAsk(bool flag);
    void onTimeTick(float dt);
    // The touch layer's beginning: a tap on a group slot.
    bool ccTouchBegan(const stage::TouchEvent& touch);

    void onButtonClose(stage::Node* sender);
    void onButtonRule(stage::Node* sender);
    void onButtonRecord(stage::Node* sender);
    void onGuessPressed(stage::Node* sender);
    void onRecordPressed(stage::Node* sender);
    void onButtonSync(stage::Node* sender);
    void dialogDidClick(int button, ModalDialogView* dialog) override;

    int countdown() const { return mCountdown; }

    // Layout members, in binding order.
    stage::Ptr<MainNavgView> mMainNavg;  // "mainNavg"
    stage::Ptr<stage::TextLabel> mTitleLB;
    stage::Ptr<stage::MenuButton> guessBtn;
    stage::Ptr<stage::TextLabel> guessLB, mRuleLB, mSelfLB;
    stage::Ptr<stage::MenuButton> mSelfBTN;
    stage::Ptr<stage::TextLabel> mRecordLB, mMyGroupLB, mSyncLB;
    stage::Ptr<stage::MenuButton> mSyncBTN;
    stage::Ptr<stage::TextLabel> mChamLB;
    stage::Ptr<stage::Sprite> championFrame, championCompose;
    stage::Ptr<stage::Node> matchNode;
    stage::Ptr<stage::Sprite> nameBg;
    stage::Ptr<stage::TextLabel> mTimeLB;
    stage::Ptr<stage::Sprite> frame[kGroups], compose[kGroups];  // "frame1".., "compose1"..
    stage::Ptr<stage::TextLabel> name[kGroups], nameser[kGroups], text[kGroups];
    stage::Ptr<stage::Node> group[kGroups];
    stage::Ptr<stage::MenuButton> record[kRecordButtons];
    stage::Ptr<stage::Sprite> level[kGroups], level4[4], level2[2];  // "level1".., "level4_1".., "level2_1"..

protected:
    void OnExit() override;

private:
    ~MasterClientMainUIView() override = default;

    void resetBracket();
    void showGroup(int slot, const GlobalDesireGroup& winner);
    void showChampion(const DesireFinal& final);
    void showKnockOut(const ActivityGlogalState& state, int stage);
    void lightLine(stage::Sprite* line, const char* picture);

    int mCountdown = 0;  // seconds; runs below zero
    // The lines' unlit pictures as the layout drew them, for the reset.
    std::string m_unlit[kGroups + 4 + 2];
};

class MasterClientMainUIViewLoader {
public:
    static stage::LayoutReader::Factory loader();
};

class MasterClientMainUI final : public UI {
public:
    static constexpr const char* kLayoutName = "MasterClientMainUI";  // also its guide name
    static constexpr const char* kLayoutFile = "MasterClientMain";
    static constexpr const char* kViewClass = "MasterClientMainUIView";
    static constexpr int kGroup = 2;

    MasterClientMainUI();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
    void UpData() override;
    void UpDataAsk();
};
