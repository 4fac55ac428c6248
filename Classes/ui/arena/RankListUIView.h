// The arena ladder: the top of the ladder and the players near the player's rank with their
// challenge and line-up buttons, the player's fight reports and the server's strongest duels with
// their replays, the badge prize, and more challenges when the day's are spent.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "BaseView.h"
#include "FightReprotData.h"
#include "ModalDialogDelegate.h"
#include "TableViewExDelegate.h"
#include "UI.h"
#include "guidelinesLayer.h"
#include "stage/LayoutReader.h"
#include "stage/Menu.h"
#include "stage/TablePane.h"
#include "stage/TextLabel.h"

class MainNavgView;
class MessageTipView;
class SportsData;
struct ArenaMember;

class RankListUIView final : public BaseView, public ModalDialogDelegate, public TableViewExDelegate {
public:
    static constexpr const char* kFont = "Microsoft YaHei";
    static constexpr const char* kTimerKey = "myUpdata";

    enum Tab : int { kLadderTab = 0, kReportsTab = 1, kDuelsTab = 2 };
    // The battle sources that bring a fight back to each tab.
    static constexpr int kLadderSource = 1, kReportsSource = 11, kDuelsSource = 12;

    static constexpr int kViewSound = 11;
    static constexpr int kPrizeTable = 60;  // "ArenaPrize.tab"
    static constexpr int kReportFlag = 8, kDuelFlag = 9;
    static constexpr int kTabBadgeZ = 10;
    static constexpr int kRewardZ = 10;
    static constexpr int kRowNameZ = 10;
    static constexpr int kTopRows = 10;  // the first list, whose challenges only the top fifteen get
    static constexpr int kTopChallengeRank = 15;
    static constexpr float kLadderRowHeight = 0.135f, kReportRowHeight = 0.2f;
    // Challenge refills: the arena-duel item class, its owned-items mode, the purchase text and the
    // VIP row's purchase limit.
    static constexpr int kDuelItemClass = 4, kDuelItemMode = 3, kBuyText = 10008, kVipBuyColumn = 7;
    static constexpr int kRobotTip = 16027;

    static RankListUIView* create() { return BaseView::Make<RankListUIView>(); }
    RankListUIView();
    bool init() { return BaseView::init(); }

    stage::MenuButton::Handler ResolveSelector(const std::string& selector) override;
    bool BindMember(const std::string& name, stage::Node* node) override;
    void LayoutLoaded() override;
    void dialogDidClick(int button, ModalDialogView* dialog) override;

    void scrollViewDidScroll(stage::ScrollPane*) override {}
    void scrollViewDidZoom(stage::ScrollPane*) override {}
    void tableCellTouched(stage::TablePane*, stage::TableCell*) override {}
    stage::Size tableCellSizeForIndex(stage::TablePane* table, std::size_t index) override;
    stage::TableCell* tableCellAtIndex(stage::TablePane* table, std::size_t index) override;
    std::size_t numberOfCellsInTableView(stage::TablePane* table) override;

    void onDataUpdate(bool refresh);
    // The one-second redraw of both countdowns.
    void myUpdata(float dt);
    void guidFUNC();
    // The gained use-item awards as a reward pop-up; empties the gain summary.
    void onTip();

    void onButtonClose(stage::Node* sender);
    void onButtonJingLing(stage::Node* sender);
    void onButtonZhanBao(stage::Node* sender);
    void onButtonDuiJue(stage::Node* sender);
    void onButtonGetBadge(stage::Node* sender);
    // The row's tag picks the entry.
    void onButtonJueDou(stage::Node* sender);
    void onButtonLook(stage::Node* sender);
    // The tag indexes the shown tab's copy of its reports.
    void onButtonReplay(stage::Node* sender);

    int tab() const { return m_tab; }
    stage::TablePane* table() const { return m_table.Get(); }
    stage::TextLabel* prizeCountdown() const { return m_prizeCountdown.Get(); }
    MessageTipView* tabBadges() const { return m_tabBadges.Get(); }
    const std::vector<FightReprotData>& reports() const { return m_reports; }
    const std::vector<FightReprotData>& duels() const { return m_duels; }
    guidelinesLayer* guideLayer() const { return guidelinesLayer::hostedBy(this, m_guideLayer.Get()); }

    // Layout members.
    stage::Ptr<MainNavgView> mMainNavg;
    stage::Ptr<stage::MenuButton> m_jinglingbang, m_zhanbao, m_zuiqiangduijue, m_canGetBadge;
    stage::Ptr<stage::TextLabel> m_canGetBadgeLabel, m_getBadge, m_numberOfTimes, m_nextRecoveryTime,
        m_stageTrainer, m_shuMaBangLabel, m_zhanBaoLabel, m_duiJueLabel;

private:
    ~RankListUIView() override = default;

    void selectTab(int tab);
    // The first-list entry of a row below N1, else the second list's; null past both.
    const ArenaMember* entryOfRow(int row) const;
    void buildLadderRow(stage::TableCell* cell, int row);
    void buildReportRow(stage::TableCell* cell, int index);
    // The player's own icon and texts on a ladder row.
    void fillPlayerRow(stage::TableCell* cell, stage::Size size);
    const std::vector<FightReprotData>& shownReports() const { return m_tab == kDuelsTab ? m_duels : m_reports; }
    int firstCount() const;
    int secondCount() const;
    stage::Rect tableRect() const;

    SportsData* m_sports = nullptr;  // not owned: the data pool's
    std::vector<FightReprotData> m_reports;  // copies: a reply may free the pool's at any time
    std::vector<FightReprotData> m_duels;
    int m_tab = kLadderTab;
    stage::Ptr<stage::TablePane> m_table;  // rebuilt on every refresh
    stage::Ptr<stage::TextLabel> m_prizeCountdown;  // made on the first refresh
    stage::Ptr<MessageTipView> m_tabBadges;
    stage::Ptr<guidelinesLayer> m_guideLayer;
};

class RankListUIViewLoader {
public:
    static stage::LayoutReader::Factory loader();
};

class RankListUI final : public UI {
public:
    static constexpr const char* kLayoutName = "RankListUI";
    static constexpr const char* kLayoutFile = "RankList";
    static constexpr const char* kViewClass = "RankListUIView";
    static constexpr int kGroup = 2;

    RankListUI();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
    void UpData() override;
};
