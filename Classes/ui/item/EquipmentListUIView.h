// The equipment list: the bag's pieces in one of three modes (browse, wear on a hero, pick a refine
// material), the rows with their strengthen, refine and select buttons, and the wear mode's panel of
// the piece worn now.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "BaseView.h"
#include "TableViewExDelegate.h"
#include "UI.h"
#include "guidelinesLayer.h"
#include "stage/LayoutReader.h"
#include "stage/Menu.h"
#include "stage/TablePane.h"
#include "stage/TextLabel.h"

class ItemEquip;
class MainNavgView;
class MainStatusView;

class EquipmentListUIView final : public BaseView, public TableViewExDelegate {
public:
    // The modes, as the opener sets them in DataPool::equipListType.
    enum Mode : int { kNoMode = -1, kBrowse = 0, kWear = 1, kMaterial = 2 };

    // The attribute text's number width on this screen.
    static constexpr int kNatureWidth = 7;
    static constexpr int kPanelZ = 10;
    static constexpr int kCaptionZ = 10;
    // Table and rows, as fractions of the window.
    static constexpr float kTableX = 0.02f, kTableY = 0.138f;
    static constexpr float kRowWidth = 0.96f, kRowHeight = 0.135f;
    static constexpr float kFullListHeight = 0.62f, kShortListHeight = 0.48f;
    static constexpr float kPanelY = 0.623f;
    static constexpr float kRowOwnerX = 0.1f, kPanelOwnerX = 0.15f;

    static EquipmentListUIView* create() { return BaseView::Make<EquipmentListUIView>(); }
    // Reads the mode.
    EquipmentListUIView();

    stage::MenuButton::Handler ResolveSelector(const std::string& selector) override;
    bool BindMember(const std::string& name, stage::Node* node) override;
    void LayoutLoaded() override;

    // The table's source and listener.
    void scrollViewDidScroll(stage::ScrollPane*) override {}
    void scrollViewDidZoom(stage::ScrollPane*) override {}
    void tableCellTouched(stage::TablePane*, stage::TableCell*) override {}
    stage::Size tableCellSizeForIndex(stage::TablePane* table, std::size_t index) override;
    stage::TableCell* tableCellAtIndex(stage::TablePane* table, std::size_t index) override;
    std::size_t numberOfCellsInTableView(stage::TablePane* table) override;

    void onDataUpdate(bool rebuild);
    void UpdateStates(bool rebuild);
    void updateInit();
    void bagTypeInit();
    void clothTypeInit();
    void refineTypeInit();
    // The table of the shown list, (wf W, hf H); none for an empty list.
    void createList(float wf, float hf);

    // Modes 0 and 1: worn first, then higher grade, refine level, strengthen level.
    static bool sortEquip(const ItemEquip* a, const ItemEquip* b);
    // Mode 2: lower refine level first, then lower strengthen level.
    static bool sortEquip1(const ItemEquip* a, const ItemEquip* b);
    // The attribute text: two entries a line; kind 1 the positive main totals, kind 0 the extra pairs.
    static std::string getNature(const ItemEquip* piece, int kind, int width = kNatureWidth);

    void onButtonClose(stage::Node* sender);
    void onButtonBook(stage::Node* sender);
    // Row buttons: the piece is the sender's user data.
    void onButtonUpdate(stage::Node* sender);
    void onButtonRefine(stage::Node* sender);
    void onButtonSel(stage::Node* sender);
    void onButtonInfo(stage::Node* sender);
    // The tutorial overlay of the controller's step around `button`.
    void guidFUNC(stage::Node* button);

    int mode() const { return m_mode; }
    const std::vector<ItemEquip*>& shown() const { return m_list; }
    stage::TablePane* table() const { return m_table.Get(); }
    // The wear mode's panel of the piece worn now; null when none is shown.
    stage::Node* panel() const { return m_panel.Get(); }
    guidelinesLayer* guideLayer() const { return guidelinesLayer::hostedBy(this, m_guideLayer.Get()); }

    // Layout members.
    stage::Ptr<MainNavgView> mMainVavg;
    stage::Ptr<MainStatusView> mMainStatus;
    stage::Ptr<stage::MenuButton> m_equipBookBtn;
    stage::Ptr<stage::TextLabel> m_haveEquipNum;
    stage::Ptr<stage::TextLabel> m_equipBookBtnName;
    stage::Ptr<stage::TextLabel> m_equipListTitle;

private:
    ~EquipmentListUIView() override = default;

    // One row's content for the piece into `row` of the row size: backdrop, icon clipped to `clip`,
    // name, stars, owner line, attributes and the mode's buttons. The buttons of a browse row.
    struct RowButtons {
        stage::MenuButton* refine = nullptr;
        stage::MenuButton* strengthen = nullptr;
        stage::MenuButton* select = nullptr;
    };
    RowButtons buildRow(stage::Node& row, ItemEquip& piece, stage::Rect clip, float ownerX, bool browse);
    stage::Rect tableRect(float hf) const;
    void setTitle(int textId);

    int m_mode = kNoMode;
    std::vector<ItemEquip*> m_list;            // owned by the ObjectManager; rebuilt on every refresh
    float m_listHeight = kFullListHeight;      // of the table, as a fraction of the window
    stage::Ptr<stage::TablePane> m_table;      // rebuilt on every refresh
    stage::Ptr<stage::Node> m_holder;          // holds the wear mode's panel
    stage::Ptr<stage::Node> m_panel;           // in m_holder
    stage::Ptr<guidelinesLayer> m_guideLayer;  // kept: an ended step takes it off this view
};

class EquipmentListUIViewLoader {
public:
    static stage::LayoutReader::Factory loader();
};

class EquipmentListUI final : public UI {
public:
    static constexpr const char* kLayoutName = "EquipmentList";
    static constexpr const char* kLayoutFile = "EquipmentBag";
    static constexpr const char* kViewClass = "EquipmentListUIView";
    static constexpr int kGroup = 2;

    EquipmentListUI();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
    void UpData() override;
};
