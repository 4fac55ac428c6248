// The power ranking rewards, read only: what the region or the total power ranking pays out, from
// the two reward tables in line order; opened by the power mall's ranking tabs.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "BaseView.h"
#include "TableViewExDelegate.h"
#include "UI.h"
#include "stage/LayoutReader.h"
#include "stage/Menu.h"
#include "stage/TablePane.h"
#include "stage/TextLabel.h"

class MainNavgView;

class PowerStoreBonusesUIView final : public BaseView, public TableViewExDelegate {
public:
    static constexpr const char* kFont = "Microsoft YaHei";
    static constexpr int kPowerRankTable = 83, kBonusesTable = 84, kCommonItemTable = 4;
    static constexpr int kRegionTitle = 28216, kTotalTitle = 28217;

    // 1 the region ranking's rewards, any other value the total ranking's; the mall sets it before it
    // opens the screen, and it stays until set again.
    static inline int CREATE_LAYER_TYPE = 1;

    static PowerStoreBonusesUIView* create() { return BaseView::Make<PowerStoreBonusesUIView>(); }
    PowerStoreBonusesUIView();
    bool init() { return BaseView::init(); }

    stage::MenuButton::Handler ResolveSelector(const std::string& selector) override;
    bool BindMember(const std::string& name, stage::Node* node) override;
    // onNodeLoaded.
    void LayoutLoaded() override;

    void onDataUpdate(bool full);
    void onButtonClose(stage::Node* sender);

    stage::Size tableCellSizeForIndex(stage::TablePane* table, std::size_t index) override;
    stage::TableCell* tableCellAtIndex(stage::TablePane* table, std::size_t index) override;
    std::size_t numberOfCellsInTableView(stage::TablePane* table) override;
    void tableCellTouched(stage::TablePane*, stage::TableCell*) override {}

    const std::vector<int>& powerRankKeys() const { return m_powerRank; }
    const std::vector<int>& bonusesKeys() const { return m_bonuses; }
    stage::TablePane* table() const { return m_table.Get(); }

    stage::Ptr<MainNavgView> mMainNavg;
    stage::Ptr<stage::TextLabel> mTitleLB;

private:
    ~PowerStoreBonusesUIView() override = default;

    std::vector<int> m_powerRank;  // table 83 keys
    std::vector<int> m_bonuses;    // table 84 keys
    stage::Ptr<stage::TablePane> m_table;
};

class PowerStoreBonusesUIViewLoader {
public:
    static stage::LayoutReader::Factory loader();
};

class PowerStoreBonusesUI final : public UI {
public:
    static constexpr const char* kLayoutFile = "PowerStoreBonuses";
    static constexpr const char* kViewClass = "PowerStoreBonusesUIView";
    static constexpr const char* kGuideName = "PowerStoreBonusesUI";
    static constexpr int kGroup = 3;

    PowerStoreBonusesUI();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
    // The base UpData, which does nothing, stays: the view fills itself when it is loaded.
    void UpdateData();
};
