// The achievement list: group 0 on two pages (reached: claimable or claimed; open: still ahead), the
// red dot on the reached tab with the claimable count, a tap on a claimable row claims it, and the
// tip of the reward that follows; the controller that shows and refreshes it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "BaseView.h"
#include "ModalDialogDelegate.h"
#include "TableViewExDelegate.h"
#include "UI.h"
#include "stage/LayoutReader.h"
#include "stage/Menu.h"
#include "stage/NineSlice.h"
#include "stage/Sprite.h"
#include "stage/TablePane.h"
#include "stage/TextLabel.h"

class Achieve;
class MainNavgView;
class MessageTipView;

class AchievementNewUIView final : public BaseView, public ModalDialogDelegate, public TableViewExDelegate {
public:
    static constexpr const char* kFont = "Microsoft YaHei";
    static constexpr const char* kArmatureFile = "chengjiuzuanshi/chengjiuzuanshi.ExportJson";
    static constexpr const char* kArmature = "chengjiuzuanshi";
    static constexpr int kGroup = 0;
    static constexpr int kClaimable = 1;  // state 1: reached, reward not taken; 2: taken
    static constexpr int kClaim = 2;      // the claim request's second value
    static constexpr int kYesText = 17001, kNoText = 17002, kTitleText = 17003, kRewardText = 17004;
    static constexpr int kTipText = 13924;
    static constexpr int kBadgeZ = 10;
    static constexpr int kNoAchievement = -1;  // the tag of a row without an achievement
    // Achieve.tab columns a row reads.
    static constexpr int kNameColumn = 1, kIconColumn = 2, kTargetColumn = 7, kDescColumn = 13,
                         kGemColumn = 16;

    static AchievementNewUIView* create() { return BaseView::Make<AchievementNewUIView>(); }
    // Registers the reached rows' armature.
    AchievementNewUIView();
    bool init() { return BaseView::init(); }

    stage::MenuButton::Handler ResolveSelector(const std::string& selector) override;
    bool BindMember(const std::string& name, stage::Node* node) override;
    // onNodeLoaded.
    void LayoutLoaded() override;

    void initUI();
    void onDataUpdate(bool full);
    void updateTipNum();
    void onTipResult();
    void onButtonClose(stage::Node* sender);
    void onButtonYes(stage::Node* sender);
    void onButtonNo(stage::Node* sender);
    void dialogDidClick(int, ModalDialogView*) override {}

    stage::Size tableCellSizeForIndex(stage::TablePane* table, std::size_t index) override;
    stage::TableCell* tableCellAtIndex(stage::TablePane* table, std::size_t index) override;
    std::size_t numberOfCellsInTableView(stage::TablePane* table) override;
    void tableCellTouched(stage::TablePane* table, stage::TableCell* cell) override;

    bool reachedPage() const { return m_reachedPage; }
    // The pages hold ids, never the records: the next achievement answer deletes every record, and
    // its refresh event may come while another screen handles input and this one stays unrefreshed.
    const std::vector<int>& allIds() const { return m_all; }
    const std::vector<int>& reachedIds() const { return m_reached; }
    const std::vector<int>& openIds() const { return m_open; }
    stage::TablePane* table() const { return m_table.Get(); }
    MessageTipView* badge() const { return m_badge.Get(); }

    // Layout members.
    stage::Ptr<MainNavgView> mMainNavg;
    stage::Ptr<stage::MenuButton> m_onButtonClose, m_onButtonYes, m_onButtonNo;
    stage::Ptr<stage::TextLabel> m_btnYesTxt, m_btnNoTxt, m_titTxt;
    stage::Ptr<stage::NineSlice> m_scale9Sprite;
    stage::Ptr<stage::Sprite> m_paoMadeng;

private:
    ~AchievementNewUIView() override = default;

    const std::vector<int>& shownPage() const { return m_reachedPage ? m_reached : m_open; }
    void selectPage(bool reached);
    stage::Node* buildRow(const Achieve& achieve);

    bool m_reachedPage = false;
    std::vector<int> m_all, m_reached, m_open;
    stage::Ptr<stage::TablePane> m_table;
    stage::Ptr<MessageTipView> m_badge;
};

class AchievementNewUIViewLoader {
public:
    static stage::LayoutReader::Factory loader();
};

class AchievementNewUI final : public UI {
public:
    static constexpr const char* kLayoutFile = "AchievementNew";
    static constexpr const char* kViewClass = "achievementNewUI";
    static constexpr const char* kGuideName = "Achievement";
    static constexpr int kGroup = 2;

    AchievementNewUI();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
    void UpData() override;
};
