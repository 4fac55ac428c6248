// The multi rankings: three server rankings (players by level, players by power, guilds by power)
// chosen by tabs, with the player's own value and place for the chosen one; a player's portrait
// asks for that player's line-up, which opens the line-up comparison.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "BaseView.h"
#include "TableViewExDelegate.h"
#include "UI.h"
#include "XGuid.h"
#include "stage/LayoutReader.h"
#include "stage/Menu.h"
#include "stage/TablePane.h"
#include "stage/TextLabel.h"

struct FactionRanks;
struct PlayerLevelPowerRanks;

class MultiRankListUIView final : public BaseView, public TableViewExDelegate {
public:
    // Ranking kinds, one tab each (tagged kTabTagBase + kind by the layout).
    enum Kind : int { kLevelKind = 0, kPowerKind = 1, kGuildKind = 2 };
    static constexpr int kKinds = 3;
    static constexpr int kTabTagBase = 1001;
    static constexpr int kBadgedPlaces = 3;  // rows 0..2 carry a place badge

    // UI texts.
    static constexpr int kLevelCaption = 26011;
    static constexpr int kPowerCaption = 26012;
    static constexpr int kGuildCaption = 26013;
    static constexpr int kPowerText = 26014;
    static constexpr int kPlaceText = 26015;
    static constexpr int kOwnLevelText = 26016;
    static constexpr int kUnrankedText = 26017;

    // The table and its rows, as fractions of the window.
    static constexpr float kTableWidth = 0.95f, kTableHeight = 0.72f, kTableY = 0.09f;
    static constexpr float kRowHeight = 0.16f;
    static constexpr float kRowGap = 10.0f;
    static constexpr float kPortraitScale = 0.7f;

    // The ranking the screen shows; it outlives the view, so the screen reopens on the last tab.
    static int CREATE_LAYER_TYPE;

    static MultiRankListUIView* create() { return BaseView::Make<MultiRankListUIView>(); }
    MultiRankListUIView();

    stage::MenuButton::Handler ResolveSelector(const std::string& selector) override;
    bool BindMember(const std::string& name, stage::Node* node) override;
    void LayoutLoaded() override;

    void onDataUpdate(bool refresh);

    void onButtonSelect(stage::Node* sender);
    void onButtonClose(stage::Node* sender);
    void onButtonLookInfo(stage::Node* sender);

    stage::Size tableCellSizeForIndex(stage::TablePane* table, std::size_t index) override;
    stage::TableCell* tableCellAtIndex(stage::TablePane* table, std::size_t index) override;
    std::size_t numberOfCellsInTableView(stage::TablePane* table) override;
    void tableCellTouched(stage::TablePane*, stage::TableCell*) override {}
    void scrollViewDidScroll(stage::ScrollPane*) override {}
    void scrollViewDidZoom(stage::ScrollPane*) override {}

    // The store's list of a kind; null before its answer came or for an unknown kind. The store files
    // its type 0 as power, but type 0 is what the level tab asks for: the tab's kind decides.
    static const PlayerLevelPowerRanks* PlayerRanks(int kind);
    static const FactionRanks* GuildRanks(int kind);
    static int OwnPlace(int kind);

    std::size_t rowCount() const { return m_rows; }
    stage::TablePane* table() const { return m_table.Get(); }

    // Layout members.
    stage::Ptr<stage::TextLabel> mLevelLB, mPowerLB, mFactionLB, mMyPowerLB, mMyRankLB;
    stage::Ptr<stage::MenuButton> mLevelBTN, mPowerBTN, mFactionBTN;

private:
    ~MultiRankListUIView() override;

    stage::MenuButton* tab(int kind) const;
    void buildPlayerRow(stage::TableCell* cell, std::size_t index, const PlayerLevelPowerRanks& ranks);
    void buildGuildRow(stage::TableCell* cell, std::size_t index, const FactionRanks& ranks);

    std::size_t m_rows = 0;  // kept when a refresh finds the list not arrived
    int m_shownKind = kLevelKind;
    // A copy of the shown players' GUIDs: the portraits' tap areas point into it, so a list the store
    // replaces meanwhile leaves no tap pointing at freed memory.
    std::vector<X_GUID> m_guids;
    stage::Ptr<stage::TablePane> m_table;
};

class MultiRankListUIViewLoader {
public:
    static stage::LayoutReader::Factory loader();
};

class MultiRankListUI final : public UI {
public:
    static constexpr const char* kLayoutName = "MultiRankList";
    static constexpr const char* kLayoutFile = "MultiRankList";
    static constexpr const char* kViewClass = "MultiRankListUIView";
    static constexpr int kGroup = 2;

    MultiRankListUI();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
    // A refresh only while shown and allowed.
    void UpdateData();
};
