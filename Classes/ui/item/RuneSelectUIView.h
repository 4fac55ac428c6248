// The rune equip screen: a hero's open rune slot with its current rune on top (level-up and take-off)
// and the runes the hero may wear there below, each with a wear button. Every change sends the hero's
// whole new rune set and returns to the line-up detail.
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
#include "stage/TextLabel.h"

class ItemStone;
class MainNavgView;
class MainStatusView;

class RuneSelectUIView final : public BaseView, public ModalDialogDelegate, public TableViewExDelegate {
public:
    static constexpr int kCurrentRowTag = 54654;
    static constexpr int kHolderZ = 4;

    static RuneSelectUIView* create() { return BaseView::Make<RuneSelectUIView>(); }
    RuneSelectUIView();

    stage::MenuButton::Handler ResolveSelector(const std::string& selector) override;
    bool BindMember(const std::string& name, stage::Node* node) override;
    void LayoutLoaded() override;
    void dialogDidClick(int, ModalDialogView*) override {}

    stage::Size tableCellSizeForIndex(stage::TablePane* table, std::size_t index) override;
    stage::TableCell* tableCellAtIndex(stage::TablePane* table, std::size_t index) override;
    std::size_t numberOfCellsInTableView(stage::TablePane*) override { return m_list.size(); }
    void tableCellTouched(stage::TablePane*, stage::TableCell*) override {}

    void initUI();
    void loadGoodList();
    void onDataUpdate(bool refresh);
    void loadTableCellItem(stage::Node* node, stage::Size size, ItemStone* rune);
    static void getNature(std::string& out, const ItemStone* rune, int value);
    static bool sortRune(const ItemStone* a, const ItemStone* b);

    void onButtonClose(stage::Node* sender);
    void onButtonChangeRune(stage::Node* sender);
    void onButtonUpLv(stage::Node* sender);
    void onButtonGoOut(stage::Node*) {}

    // The slot's rune: the pool's selected item when it is a rune, else null.
    static ItemStone* current();
    const std::vector<ItemStone*>& list() const { return m_list; }
    stage::Node* holder() const { return m_holder.Get(); }
    stage::TablePane* table() const { return m_table.Get(); }

    stage::Ptr<MainNavgView> mMainNavg;
    stage::Ptr<MainStatusView> mMainStatus;
    stage::Ptr<stage::TextLabel> m_titleTxt;

private:
    ~RuneSelectUIView() override = default;

    std::vector<ItemStone*> m_list;  // the manager's runes; none owned
    stage::Ptr<stage::Node> m_holder;
    stage::Ptr<stage::TablePane> m_table;
};

class RuneSelectLoader {
public:
    static stage::LayoutReader::Factory loader();
};

class RuneSelectUI final : public UI {
public:
    static constexpr const char* kLayoutFile = "RuneSelect";
    static constexpr const char* kViewClass = "RuneSelectUIView";
    static constexpr int kGroup = 2;

    RuneSelectUI();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
    void UpData() override;
    void onTip() {}
};
