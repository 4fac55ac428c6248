// The world boss report: the boss, its level, how long the kill took and the damage ranking with
// each place's prize.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "BaseView.h"
#include "TableViewExDelegate.h"
#include "UI.h"
#include "WorldBossData.h"
#include "stage/LayoutReader.h"
#include "stage/TablePane.h"
#include "stage/TextLabel.h"

class MainNavgView;

class BattleReportUIView final : public BaseView, public TableViewExDelegate {
public:
    static constexpr const char* kFont = "Microsoft YaHei";
    static constexpr const char* kRowBackdrop = "ZV_boss_rank_bg.png";
    static constexpr int kBossTable = 64;
    static constexpr int kPrizeTable = 65;

    // "time": the kill time's text, 0 or less for a boss not killed.
    static std::string KillTimeText(int seconds);
    // The damage's share of the boss's total blood in percent; 100 for a total of 0 or less.
    static double DamageShare(std::int64_t damage, std::int64_t total);

    static BattleReportUIView* create() { return BaseView::Make<BattleReportUIView>(); }
    BattleReportUIView();
    // Takes a copy of the report held now.
    bool init();

    stage::MenuButton::Handler ResolveSelector(const std::string& selector) override;
    bool BindMember(const std::string& name, stage::Node* node) override;
    void LayoutLoaded() override;

    stage::Size tableCellSizeForIndex(stage::TablePane* table, std::size_t index) override;
    stage::TableCell* tableCellAtIndex(stage::TablePane* table, std::size_t index) override;
    std::size_t numberOfCellsInTableView(stage::TablePane* table) override;
    void tableCellTouched(stage::TablePane*, stage::TableCell*) override {}
    void scrollViewDidScroll(stage::ScrollPane*) override {}
    void scrollViewDidZoom(stage::ScrollPane*) override {}

    void onDataUpdate(bool refresh);
    void onButtonClose(stage::Node* sender);

    bool hasReport() const { return m_hasReport; }
    const std::vector<WorldBossRank>& ranks() const { return m_ranks; }
    stage::TablePane* table() const { return m_table.Get(); }

    stage::Ptr<MainNavgView> mMainNavg;
    stage::Ptr<stage::TextLabel> m_titleLabel, m_monsterLevel, m_time;
    stage::Ptr<stage::Node> m_contentBg;

private:
    ~BattleReportUIView() override = default;

    void buildRow(stage::TableCell& cell, std::size_t index);

    // The report as it was when the view was made.
    bool m_hasReport = false;
    int m_bossId = 0;
    int m_killTime = 0;
    bool m_killReward = false;
    std::vector<WorldBossRank> m_ranks;
    stage::Size m_rowSize;
    stage::Ptr<stage::TablePane> m_table;
};

class BattleReportUIViewLoader {
public:
    static stage::LayoutReader::Factory loader();
};

class BattleReportUI final : public UI {
public:
    static constexpr const char* kLayoutFile = "BattleReport";
    static constexpr const char* kViewClass = "BattleReportUIView";
    static constexpr int kGroup = 3;

    BattleReportUI();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
    void UpData() override;
};
