// The owned-items popup: the goods of one kind (action points, adventure or arena duels) that still
// have uses today, each usable once on the spot; it closes itself when nothing is left.
#pragma once

#include <cstddef>
#include <vector>

#include "BaseView.h"
#include "ModalDialogDelegate.h"
#include "TableViewExDelegate.h"
#include "UI.h"
#include "stage/LayoutReader.h"
#include "stage/Menu.h"
#include "stage/NineSlice.h"
#include "stage/TextLabel.h"

class Item;
class MainStatusView;

class BagOwnUIView final : public BaseView, public ModalDialogDelegate, public TableViewExDelegate {
public:
    static constexpr int kRowTagBase = 1000;
    static constexpr float kRowWidth = 0.98f, kRowHeight = 0.135f;

    // What a mode (`DataPool::useItemType`) lists, and its two texts.
    struct Mode {
        int useItemType;
        int kind;
        int titleText;
        int infoText;
    };
    static const Mode kModes[3];
    // The mode of a `useItemType`; null for one that lists nothing.
    static const Mode* ModeOf(int useItemType);

    static BagOwnUIView* create() { return BaseView::Make<BagOwnUIView>(); }
    BagOwnUIView();
    bool init();

    stage::MenuButton::Handler ResolveSelector(const std::string& selector) override;
    bool BindMember(const std::string& name, stage::Node* node) override;
    void LayoutLoaded() override;
    void dialogDidClick(int button, ModalDialogView* dialog) override;

    // The list is built by hand; the table answers no rows.
    stage::Size tableCellSizeForIndex(stage::TablePane* table, std::size_t index) override;
    stage::TableCell* tableCellAtIndex(stage::TablePane* table, std::size_t index) override;
    std::size_t numberOfCellsInTableView(stage::TablePane*) override { return 0; }
    void tableCellTouched(stage::TablePane*, stage::TableCell*) override {}

    void onDataUpdate(bool refresh);
    void onButtonClose(stage::Node* sender);
    // The row's item is the sender's user data.
    void useCallBack(stage::Node* sender);

    const std::vector<stage::Ptr<stage::Node>>& rows() const { return m_rows; }

    stage::Ptr<MainStatusView> mMainStatused;
    stage::Ptr<stage::TextLabel> m_titTxt, m_infoLabel;
    stage::Ptr<stage::NineSlice> m_scale9Sprite;

private:
    ~BagOwnUIView() override = default;

    std::vector<stage::Ptr<stage::Node>> m_rows;  // every row built by the last refresh
    [[maybe_unused]] float m_globalScale = 1.0f;  // kept from the game's scale, not read
};

class BagOwnUIViewLoader {
public:
    static stage::LayoutReader::Factory loader();
};

class BagOwnUI final : public UI {
public:
    static constexpr const char* kLayoutFile = "ActvityQiYuDao";
    static constexpr const char* kViewClass = "BagOwnUIView";
    static constexpr int kGroup = 9;

    BagOwnUI();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
    void UpData() override;

private:
    [[maybe_unused]] int m_unused = 0;  // kept as the screen always had it; nothing reads it
};
