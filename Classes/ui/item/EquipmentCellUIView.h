// The equipment selling screen: every unworn piece of the bag with a tick, the ticked count and the
// gold they fetch, and one request that sells the ticked pieces.
#pragma once

#include <cstddef>
#include <vector>

#include "BaseView.h"
#include "TableViewExDelegate.h"
#include "UI.h"
#include "stage/LayoutReader.h"
#include "stage/Menu.h"
#include "stage/TablePane.h"
#include "stage/TextLabel.h"

class ItemEquip;
class MainNavgView;
class MainStatusView;

class EquipmentCellUIView final : public BaseView, public TableViewExDelegate {
public:
    static constexpr float kRowWidth = 0.98f, kCellHeight = 0.136f, kRowHeight = 0.135f;
    static constexpr float kTableHeight = 0.62f, kTableX = 0.01f, kTableY = 0.172f;

    static EquipmentCellUIView* create() { return BaseView::Make<EquipmentCellUIView>(); }
    EquipmentCellUIView();

    stage::MenuButton::Handler ResolveSelector(const std::string& selector) override;
    bool BindMember(const std::string& name, stage::Node* node) override;

    stage::Size tableCellSizeForIndex(stage::TablePane* table, std::size_t index) override;
    stage::TableCell* tableCellAtIndex(stage::TablePane* table, std::size_t index) override;
    std::size_t numberOfCellsInTableView(stage::TablePane*) override { return m_shown.size(); }
    void tableCellTouched(stage::TablePane*, stage::TableCell*) override {}

    void onDataUpdate(bool refresh);
    // Lower strengthen level, then lower grade, then lower equip point first.
    static bool sortSellEquip(const ItemEquip* a, const ItemEquip* b);

    void onButtonCell(stage::Node* sender);
    void onButtonClose(stage::Node* sender);
    // The sender's user data is the row index.
    void rushCallBack(stage::Node* sender);

    const std::vector<ItemEquip*>& shownList() const { return m_shown; }
    const std::vector<ItemEquip*>& tickedList() const { return m_ticked; }
    int tickedCount() const { return m_count; }
    int tickedTotal() const { return m_total; }
    stage::TablePane* table() const { return m_table.Get(); }

    stage::Ptr<MainNavgView> mMainNavg;
    stage::Ptr<MainStatusView> mMainStatus;
    stage::Ptr<stage::TextLabel> m_selectNum, m_totalNum, m_titleTxt, m_btnTxtCell;

private:
    ~EquipmentCellUIView() override = default;

    bool isTicked(const ItemEquip* piece) const;
    void showCounters();

    std::vector<ItemEquip*> m_shown;   // not owned: the bag store's
    std::vector<ItemEquip*> m_ticked;  // pieces of m_shown, compared by GUID
    int m_count = 0;
    int m_total = 0;
    stage::Ptr<stage::TablePane> m_table;
};

class EquipmentCellUIViewLoader {
public:
    static stage::LayoutReader::Factory loader();
};

class EquipmentCellUI final : public UI {
public:
    static constexpr const char* kLayoutFile = "EquipmentSell";
    static constexpr const char* kViewClass = "EquipmentCellUIView";
    static constexpr int kGroup = 2;

    EquipmentCellUI();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
    void UpData() override;
};
