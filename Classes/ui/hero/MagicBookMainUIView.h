// One magic book: its fourteen bonus totals, the table of its slots (five a row, each with the head
// of the hero that fills its next level and a bar of its filled levels), and the panel of the
// selected slot with its three levels, the add and give-up buttons and the slot's small chest.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "BaseView.h"
#include "TableViewExDelegate.h"
#include "UI.h"
#include "XGuid.h"
#include "stage/LayoutReader.h"
#include "stage/Menu.h"
#include "stage/Sprite.h"
#include "stage/TablePane.h"
#include "stage/TextLabel.h"

class MagicBookMainUIView final : public BaseView, public TableViewExDelegate {
public:
    static constexpr const char* kFont = "Microsoft YaHei";
    static constexpr int kSlotsPerRow = 5;
    static constexpr int kSlotTagBase = 10000;  // slot button i is tagged 10000 + i
    static constexpr int kAddTagBase = 1001;    // the layout tags level k's add button 1001 + k
    static constexpr int kAttrCount = 14;
    static constexpr int kDescText = 26006;
    static constexpr int kChestCaptionText = 26007;
    static constexpr int kChestNotEarnedText = 26009;
    static constexpr int kChestTakenText = 26010;
    static constexpr int kBonusTextBase = 26100;  // + the attribute type
    static constexpr int kNoRecordText = 2259;    // general text
    static constexpr std::uint8_t kDimmed = 128;
    static constexpr float kHeadScale = 0.6f;
    // The table and its rows, as fractions of the window.
    static constexpr float kTableWidth = 0.96f, kTableHeight = 0.39f;
    static constexpr float kTableX = 0.02f, kTableY = 0.005f;
    static constexpr float kRowHeight = 0.13f;

    // The book shown, 1..6.
    static int CREATE_LAYER_BOOKID;
    // The selected slot, 1-based into the slot list; 0 before one is chosen.
    static int CREATE_LAYER_INDEX;
    // The hero chosen to be given up; 0 for none.
    static X_GUID CREATE_LAYER_HEROGUID;

    static MagicBookMainUIView* create() { return BaseView::Make<MagicBookMainUIView>(); }
    MagicBookMainUIView();

    // Keeps the screen scale.
    bool init();

    stage::MenuButton::Handler ResolveSelector(const std::string& selector) override;
    bool BindMember(const std::string& name, stage::Node* node) override;
    void LayoutLoaded() override;

    // The totals, then the slot table made again (the selected slot is chosen again as it builds).
    void onDataUpdate(bool rebuild);
    // The slots of table row `row` into an emptied cell.
    void setViewLine(stage::TableCell* cell, int row);
    // Marks the slot button selected and shows its slot's three levels in the panel.
    void setButtonSelect(stage::MenuButton* button);

    void onButtonSelect(stage::Node* sender);
    void onButtonAdd(stage::Node* sender);
    void onButtonDecompose(stage::Node* sender);
    void onButtonChest(stage::Node* sender);
    void onButtonClose(stage::Node* sender);

    // The slot table's source and listener; rows do nothing when touched.
    stage::Size tableCellSizeForIndex(stage::TablePane* table, std::size_t index) override;
    stage::TableCell* tableCellAtIndex(stage::TablePane* table, std::size_t index) override;
    std::size_t numberOfCellsInTableView(stage::TablePane* table) override;
    void tableCellTouched(stage::TablePane*, stage::TableCell*) override {}
    void tableCellWillRecycle(stage::TablePane* table, stage::TableCell* cell) override;

    const std::vector<int>& slots() const { return m_slots; }
    stage::TablePane* table() const { return m_table.Get(); }
    stage::MenuButton* selectedButton() const { return m_selected; }
    float scale() const { return m_scale; }

    // Layout members.
    stage::Ptr<stage::TextLabel> mTitleLB, mDescLB, mNameChestLB;
    stage::Ptr<stage::Sprite> mBookSP;
    stage::Ptr<stage::MenuButton> mChestBTN;
    stage::Ptr<stage::TextLabel> mAttrLB[kAttrCount];
    stage::Ptr<stage::MenuButton> mAddBTN[3], mDecomposeBTN[3];
    stage::Ptr<stage::Sprite> mHeroSP[3], mDoneSP[3];
    stage::Ptr<stage::TextLabel> mAttrType1LB[3], mAttrType2LB[3], mNameLB[3];

private:
    ~MagicBookMainUIView() override;

    // The base key of the selected slot; 0 when none is selected.
    int selectedKey() const;
    void removeTable();

    std::vector<int> m_slots;  // base keys of the book's slots, in table order
    stage::Ptr<stage::TablePane> m_table;
    // Not retained: a button of a live row; forgotten when its row is recycled or the table goes.
    stage::MenuButton* m_selected = nullptr;
    float m_scale = 1.0f;
};

class MagicBookMainUIViewLoader {
public:
    static stage::LayoutReader::Factory loader();
};

class MagicBookMainUI final : public UI {
public:
    static constexpr const char* kLayoutName = "MagicBookMain";
    static constexpr const char* kLayoutFile = "MagicBookMain";
    static constexpr const char* kViewClass = "MagicBookMainUIView";
    static constexpr int kGroup = 3;

    MagicBookMainUI();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
    // The record's answer: a refresh only while shown and allowed.
    void UpdateData();
};
