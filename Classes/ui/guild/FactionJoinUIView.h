// The guild list of a player in no guild: the guilds ranked by their sort value, the search by name,
// applying to a guild or withdrawing the application, and the way to the guild creation.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "BaseView.h"
#include "Guild/FactionBaseData.h"
#include "TableViewExDelegate.h"
#include "UI.h"
#include "stage/LayoutReader.h"
#include "stage/TablePane.h"
#include "stage/TextInput.h"

class MainNavgView;
class MainStatusView;
namespace stage {
class Sprite;
class TextLabel;
}  // namespace stage

class FactionJoinUIView final : public BaseView, public TableViewExDelegate, public stage::TextInputListener {
public:
    static constexpr const char* kFont = "Microsoft YaHei";
    static constexpr int kTitleText = 24034;
    static constexpr int kApplyText = 24035;
    static constexpr int kWithdrawText = 24105;
    static constexpr int kHeadText = 24039;
    static constexpr int kShownValueText = 24040;
    static constexpr int kMembersText = 24041;
    static constexpr int kPlaceholderText = 24043;
    static constexpr int kNoMatchText = 2209;  // general text
    // The table and its rows, as fractions of the window.
    static constexpr float kTableWidth = 0.96f, kTableHeight = 0.545f;
    static constexpr float kTableX = 0.02000001f, kTableY = 0.13f;
    static constexpr float kCellHeight = 0.18f;
    static constexpr float kApplyScale = 0.8f;

    static FactionJoinUIView* create() { return BaseView::Make<FactionJoinUIView>(); }
    FactionJoinUIView();

    // Asks for the guild list: each opening builds a new view.
    bool init();
    stage::MenuButton::Handler ResolveSelector(const std::string& selector) override;
    bool BindMember(const std::string& name, stage::Node* node) override;
    // The title and the search box.
    void LayoutLoaded() override;

    void onDataUpdate(bool refresh);
    // The shown list again from the store's guild list, by the search pattern and the list order.
    void reloadData();
    static bool sortFaction(const FactionBaseData& a, const FactionBaseData& b);
    static bool nameLegal(const std::string& text);

    void onButtonClose(stage::Node* sender);
    void onButtonCreate(stage::Node* sender);
    void onButtonFind(stage::Node* sender);
    // A row's button: withdraws the application to that guild when one stands, else applies.
    void onButtonJoin(X_GUID guild);

    stage::Size tableCellSizeForIndex(stage::TablePane* table, std::size_t index) override;
    stage::TableCell* tableCellAtIndex(stage::TablePane* table, std::size_t index) override;
    std::size_t numberOfCellsInTableView(stage::TablePane* table) override;
    void tableCellTouched(stage::TablePane* table, stage::TableCell* cell) override;

    void InputReturned(stage::TextInput& input) override;

    const std::string& searchPattern() const { return m_pattern; }
    const std::vector<FactionBaseData>& shownGuilds() const { return m_shown; }
    stage::TablePane* table() const { return m_table.Get(); }
    stage::TextInput* searchBox() const { return m_searchBox.Get(); }

    stage::Ptr<stage::TextLabel> factionListTitle;
    stage::Ptr<stage::Sprite> mNameSearchSP;
    stage::Ptr<MainNavgView> mMainVavg;
    stage::Ptr<MainStatusView> mMainStatus;

private:
    ~FactionJoinUIView() override;

    // A new table over the shown list, replacing the old one.
    void buildTable();
    void buildCell(stage::TableCell* cell, const FactionBaseData& guild, std::size_t index);
    static bool hasApplied(X_GUID guild);

    std::string m_pattern;
    // Copies: a new guild list from the server replaces the store's records under the rows.
    std::vector<FactionBaseData> m_shown;
    stage::Ptr<stage::TablePane> m_table;
    stage::Ptr<stage::TextInput> m_searchBox;
};

class FactionJoinUIViewLoader {
public:
    static stage::LayoutReader::Factory loader();
};

class FactionJoinUI final : public UI {
public:
    static constexpr const char* kGuideName = "FactionJoin";
    static constexpr const char* kLayoutFile = "FactionJoin";
    static constexpr const char* kViewClass = "FactionJoinUIView";
    static constexpr int kGroup = 2;

    FactionJoinUI();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
    // A full refresh while shown and in front.
    void UpData() override;
};
