// The own guild's members and, for the roles that answer them, the pending applications, each list
// sorted three ways; a member row opens the member options or the member's line-up, an application
// row accepts or refuses the applicant.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "BaseView.h"
#include "Guild/FactionApply.h"
#include "Guild/FactionMember.h"
#include "TableViewExDelegate.h"
#include "UI.h"
#include "XGuid.h"
#include "stage/LayoutReader.h"
#include "stage/Menu.h"
#include "stage/TablePane.h"

class MessageTipView;
namespace stage {
class TextLabel;
}  // namespace stage

class FactionMemberUIView final : public BaseView, public TableViewExDelegate {
public:
    enum Mode { kMembers = 1, kApplications = 2 };
    enum SortKey { kByPower = 1, kByLevel = 2, kByThird = 3 };

    static constexpr const char* kFont = "Microsoft YaHei";
    static constexpr int kMemberTabText = 24058, kApplyTabText = 24059;
    static constexpr int kSortPowerText = 24060, kSortLevelText = 24061;
    static constexpr int kSortTimeText = 24062, kSortContributionText = 24102;
    static constexpr int kNameText = 24063, kTitleText = 24064, kPowerText = 24065;
    static constexpr int kOnlineText = 24066, kOfflineText = 24067;
    static constexpr int kContributionText = 24069, kTimeText = 24070, kOptionText = 24074;
    static constexpr int kAcceptText = 13606, kRefuseText = 13607;
    static constexpr int kHeroTable = 1;    // "HeroAttr.tab"
    static constexpr int kTitleTable = 75;  // "FactionTitle.tab"
    static constexpr int kBadgeZ = 10;
    static constexpr int kApplyFrameTag = 33;
    // The table and its rows, as fractions of the window.
    static constexpr float kTableWidth = 0.96f, kTableHeight = 0.65f;
    static constexpr float kTableX = 0.02000001f, kTableY = 0.11f;
    static constexpr float kCellHeight = 0.18f;

    static FactionMemberUIView* create() { return BaseView::Make<FactionMemberUIView>(); }
    FactionMemberUIView();

    // Asks for the member list: each opening builds a new view on the members tab.
    bool init();
    stage::MenuButton::Handler ResolveSelector(const std::string& selector) override;
    bool BindMember(const std::string& name, stage::Node* node) override;
    // onNodeLoaded: the application badge and the applications tab by permission.
    void LayoutLoaded() override;

    // With the flag: both lists copied from the store, the list rebuilt, the badge counted.
    void onDataUpdate(bool refresh);
    // Tabs, sort buttons, the sorted list and a new table.
    void resetList();

    // Largest first by the key; equal keys in no defined order.
    static bool SortBefore(int key, const FactionMember& a, const FactionMember& b);
    static bool SortBefore(int key, const FactionApply& a, const FactionApply& b);

    void onButtonClose(stage::Node* sender);
    void onButtonMember(stage::Node* sender);
    void onButtonApply(stage::Node* sender);
    void onButtonSort1(stage::Node* sender);
    void onButtonSort2(stage::Node* sender);
    void onButtonSort3(stage::Node* sender);
    // The row buttons, by the GUID their row was built for.
    void onButtonOption(X_GUID member);
    void onButtonLookInfo(X_GUID member);
    void onButtonJoin(X_GUID applicant);
    void onButtonRefuse(X_GUID applicant);

    stage::Size tableCellSizeForIndex(stage::TablePane* table, std::size_t index) override;
    stage::TableCell* tableCellAtIndex(stage::TablePane* table, std::size_t index) override;
    std::size_t numberOfCellsInTableView(stage::TablePane* table) override;
    void tableCellTouched(stage::TablePane* table, stage::TableCell* cell) override;

    int mode() const { return m_mode; }
    int sortKey() const { return m_sortKey; }
    const std::vector<FactionMember>& members() const { return m_members; }
    const std::vector<FactionApply>& applies() const { return m_applies; }
    stage::TablePane* table() const { return m_table.Get(); }
    MessageTipView* badge() const { return m_badge.Get(); }

    stage::Ptr<stage::MenuButton> m_memberBtn, m_applyBtn, m_sortBtn1, m_sortBtn2, m_sortBtn3;
    stage::Ptr<stage::TextLabel> m_memberLB, m_applyLB, m_sortLB1, m_sortLB2, m_sortLB3;

private:
    ~FactionMemberUIView() override;

    void selectSort(int key);
    void buildMemberCell(stage::TableCell& cell, const FactionMember& member);
    void buildApplyCell(stage::TableCell& cell, const FactionApply& apply);
    stage::Rect clipRect() const;

    int m_mode = kMembers;
    int m_sortKey = kByPower;
    // Copies: a new list from the server frees the store's records under the rows.
    std::vector<FactionMember> m_members;
    std::vector<FactionApply> m_applies;
    stage::Ptr<stage::TablePane> m_table;
    stage::Ptr<MessageTipView> m_badge;
};

class FactionMemberUIViewLoader {
public:
    static stage::LayoutReader::Factory loader();
};

class FactionMemberUI final : public UI {
public:
    static constexpr const char* kGuideName = "FactionMember";
    static constexpr const char* kLayoutFile = "FactionMember";
    static constexpr const char* kViewClass = "FactionMemberUIView";
    static constexpr int kGroup = 3;

    FactionMemberUI();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
    // A full refresh while shown and in front.
    void UpdateData();
    // Each asks again only while shown and in front.
    void UpdateMember();
    void UpdateApply();
};
