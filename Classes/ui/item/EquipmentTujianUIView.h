// The handbook: the heroes, pieces of equipment and goods the player has collected, five to a row in
// three tabs; a hero opens its preview, a piece its detail layer, goods their information popup.
#pragma once

#include <cstddef>
#include <vector>

#include "BaseView.h"
#include "HandBookData.h"
#include "TableViewExDelegate.h"
#include "UI.h"
#include "stage/LayoutReader.h"
#include "stage/Menu.h"
#include "stage/TablePane.h"
#include "stage/TextLabel.h"

class Item;
class MainNavgView;
class MainStatusView;

class EquipmentTujianUIView final : public BaseView, public TableViewExDelegate {
public:
    static constexpr std::size_t kPerRow = 5;
    static constexpr float kRowWidth = 0.98f, kRowHeight = 0.155f;
    static constexpr float kTableHeight = 0.62f, kTableX = 0.01f, kTableY = 0.1385f;
    static constexpr float kIconScale = 0.7f;
    static constexpr int kPreviewSound = 9;

    static EquipmentTujianUIView* create() { return BaseView::Make<EquipmentTujianUIView>(); }
    EquipmentTujianUIView();

    stage::MenuButton::Handler ResolveSelector(const std::string& selector) override;
    bool BindMember(const std::string& name, stage::Node* node) override;
    // onNodeLoaded: the goods tab starts disabled.
    void LayoutLoaded() override;

    stage::Size tableCellSizeForIndex(stage::TablePane* table, std::size_t index) override;
    stage::TableCell* tableCellAtIndex(stage::TablePane* table, std::size_t index) override;
    std::size_t numberOfCellsInTableView(stage::TablePane* table) override;
    void tableCellTouched(stage::TablePane*, stage::TableCell*) override {}

    void onDataUpdate(bool refresh);
    void updateBtn();

    void onButtonSpriteClick(stage::Node* sender);
    void onButtonEquipClick(stage::Node* sender);
    void onButtonGoodsClick(stage::Node* sender);
    void onButtonCloseClick(stage::Node* sender);
    // The hero icon's user data is its table id; the piece's is its preview.
    void onHeroPressed(stage::Node* sender);
    void onEquipPressed(stage::Node* sender);

    // The preview of a goods id: the item template, else the rune template; null for neither.
    static Item* GoodsPreview(int tableId);

    const std::vector<Handbook>& entries() const { return m_entries; }
    stage::TablePane* table() const { return m_table.Get(); }

    stage::Ptr<MainNavgView> mMainNavg;
    stage::Ptr<MainStatusView> mMainStatus;
    stage::Ptr<stage::TextLabel> m_btnTxtSprite, m_btnTxtEquip, m_btnTxtGoods;
    stage::Ptr<stage::MenuButton> m_spriteBtn, m_equipBtn, m_goodsBtn;

private:
    ~EquipmentTujianUIView() override = default;

    // The entry at `x` of a row of `table`: its icon and name; nothing when the icon cannot be made.
    void addEntry(stage::TableCell& cell, const stage::TablePane* table, const Handbook& entry, float x,
                  float rowHeight);
    void selectTab(int tab);

    std::vector<Handbook> m_entries;
    stage::Ptr<stage::TablePane> m_table;
};

class EquipmentTujianUIViewLoader {
public:
    static stage::LayoutReader::Factory loader();
};

class EquipmentTujianUI final : public UI {
public:
    static constexpr const char* kLayoutFile = "EquipmentTujian";
    static constexpr const char* kViewClass = "EquipmentTujianUIView";
    static constexpr int kGroup = 4;

    EquipmentTujianUI();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
    void UpData() override;
};
