// The fight list view: the sorted fights of the list CREATE_LAYER_TYPE names under their header
// rows, the rows and their replays; its controller.
#include "arena/MasterClientListUIView.h"

#include <algorithm>

#include "EventSystem.h"
#include "MainNavgView.h"
#include "MasterClientData.h"
#include "TextFormat.h"
#include "UtilTools.h"
#include "arena/MasterClientRecords.h"
#include "arena/MasterClientShared.h"
#include "campaign/CampaignLookups.h"

namespace {

using campaignui::Click;
using campaignui::Push;
using campaignui::UiText;
using campaignui::Window;
using masterui::Say;

// Turns the store's fights into a table of rows and a row's replay press into a replay request.
// onDataUpdate copies and sorts the fights, then fills m_rows with them and with header rows in
// between; the table callbacks read m_rows by index, so it has to be complete before the table
// loads. A header row is a copy of a fight whose slot is overwritten by a mark, and headerText
// builds its words from that copy and the row below. The controller at the end registers the show,
// update and close events and passes refreshes on to the view.
constexpr const char* kSourceFile = "jni/../../Classes/ui/MasterClientListUIView";
constexpr int kTitleText = 25000, kGroupText = 24017, kOwnFightsText = 25015;
constexpr int kGroupWinnerText = 25007, kGroupStageText = 24012, kKnockOutStageText = 25013;
constexpr int kNoNameText = 24029;

}  // namespace

MasterClientListUIView::MasterClientListUIView() {
    TrackAs("MasterClientListUIView");
    SetName("MasterClientListUIView");
}

stage::MenuButton::Handler MasterClientListUIView::ResolveSelector(const std::string& selector) {
    if (selector == "onButtonClose") return [this](stage::Node* sender) { onButtonClose(sender); };
    return {};
}

bool MasterClientListUIView::BindMember(const std::string& name, stage::Node* node) {
    const char* f = kSourceFile;
    if (name == "mainNavg") return assignMember(mMainNavg, node, "mainNavg", f);
    if (name == "mTitleLB") return assignMember(mTitleLB, node, "mTitleLB", f);
    if (name == "groupTip") return assignMember(groupTip, node, "groupTip", f);
    if (name == "mTopLB") return assignMember(mTopLB, node, "mTopLB", f);
    return false;
}

void MasterClientListUIView::LayoutLoaded() {
    masterui::ApplyFont(this);
    Say(mTitleLB.Get(), UiText(kTitleText));
    Say(groupTip.Get(), "");
    onDataUpdate(true);
}

// Rebuilds everything from the store on each call and keeps nothing from the earlier list. With
// false only the bar is refreshed, and the rows and table stay as they are.
void MasterClientListUIView::onDataUpdate(bool flag) {
    masterui::RefreshBar(mMainNavg.Get());
    if (!flag) return;
    // The old table goes before its rows are cleared, and the pointer is nulled so that an empty
    // list leaves no table behind.
    if (m_tableView) {
        m_tableView->RemoveFromParent(true);
        m_tableView = nullptr;
    }
    Say(mTopLB.Get(), "");
    m_rows.clear();

    const MasterClientData* store = masterui::Store();
    if (!store) return;
    // Read again on every refresh. Any value other than kGroupFights selects the player's own
    // fights.
    const bool groupList = CREATE_LAYER_TYPE == kGroupFights;
    std::vector<MasterDesireBaseBattle> fights = groupList ? store->getGroupBattles() : store->getSelfBattles();
    // Later slots come first, then smaller stage sizes, then higher record ids: slots 3, 15, 9
    // become 15, 9, 3. Fights of one slot and size end up side by side, which the header loop
    // needs because it compares a fight only with the one before it.
    std::sort(fights.begin(), fights.end(), [](const MasterDesireBaseBattle& a, const MasterDesireBaseBattle& b) {
        using namespace masterrec;
        if (Slot(a) != Slot(b)) return Slot(a) > Slot(b);
        if (StageSize(a) != StageSize(b)) return StageSize(a) < StageSize(b);
        return RecordId(a) > RecordId(b);
    });
    for (std::size_t i = 0; i < fights.size(); ++i) {
        const MasterDesireBaseBattle& fight = fights[i];
        // The whole fight is copied so that headerText can still read its names, winner and stage
        // size; only the slot is lost. Two group fights of sizes 2 and 4 give five rows: group
        // header, stage header, fight, stage header, fight.
        auto header = [&](int slot) {
            m_rows.push_back(fight);
            m_rows.back().m_value1 = slot;  // the header's slot mark (masterrec::Slot)
        };
        // The first fight has no predecessor to compare with, so it always gets a stage header.
        // The single group header is copied from it too, so the winner named there is the winner
        // of the top sorted fight.
        if (i == 0) {
            if (groupList) header(kGroupHeader);
            header(kStageHeader);
        } else if (masterrec::Slot(fight) != masterrec::Slot(fights[i - 1]) ||
                   masterrec::StageSize(fight) != masterrec::StageSize(fights[i - 1])) {
            header(kStageHeader);
        }
        m_rows.push_back(fight);
    }
    if (groupList)
        Say(mTopLB.Get(), fights.empty() ? std::string()
                                         : TextFormat::Format(UiText(kGroupText).c_str(), masterrec::Slot(fights[0])));
    else if (!fights.empty())
        Say(mTopLB.Get(), UiText(kOwnFightsText));
    // Without fights no table is created, and m_tableView stays null.
    if (fights.empty()) return;

    const stage::Size window = Window();
    // The table is centred across the window: at a width of 640 it is 608 wide and starts at x =
    // 16.
    m_tableView = masterui::NewTable(this, this, {0.95f * window.width, 0.65f * window.height},
                                     {(window.width - 0.95f * window.width) / 2, 0.2f * window.height});
    m_tableView->Reload();
}

// Header rows and fight rows share one height, 161.6 for a window 960 high.
stage::Size MasterClientListUIView::tableCellSizeForIndex(stage::TablePane*, std::size_t) {
    const stage::Size window = Window();
    return {0.95f * window.width, 0.16f * window.height + 8};
}

std::size_t MasterClientListUIView::numberOfCellsInTableView(stage::TablePane*) {
    return m_rows.size();
}

// The row must lie inside m_rows; tableCellAtIndex checks that before it calls.
std::string MasterClientListUIView::headerText(std::size_t row) const {
    const MasterDesireBaseBattle& header = m_rows[row];
    if (masterrec::Slot(header) == kGroupHeader) {
        // Any winner value other than 1 counts as a win for side B, for both the guid and the
        // name.
        const bool aWon = masterrec::Winner(header) == 1;
        const X_GUID guid = aWon ? masterrec::GuidA(header) : masterrec::GuidB(header);
        if (!guid.IsValid()) return UiText(kNoNameText);
        const auto server = static_cast<int>(UtilTools::decodeGuid(guid.Value(), nullptr, nullptr, nullptr, nullptr));
        return TextFormat::Format(UiText(kGroupWinnerText).c_str(),
                                  aWon ? masterrec::NameA(header) : masterrec::NameB(header), server);
    }
    // A stage header names the stage of the fight below it.
    const int next = row + 1 < m_rows.size() ? masterrec::Slot(m_rows[row + 1]) : masterrec::Slot(header);
    // The header's own slot holds the mark 1001, so the choice rests on the slot of the row below.
    // In the group stage a size of 8 fills the text with 8 and 4.
    if (next < masterui::kFirstKnockOutSlot) {
        const int size = masterrec::StageSize(header);
        return TextFormat::Format(UiText(kGroupStageText).c_str(), size, size / 2);
    }
    // Slots up to 12 give 8 and 4, slots 13 and 14 give 4 and 2, and the final gives 2 and 1.
    const int from = next <= 12 ? 8 : next <= 14 ? 4 : 2;
    return TextFormat::Format(UiText(kKnockOutStageText).c_str(), from, from / 2);
}

stage::TableCell* MasterClientListUIView::tableCellAtIndex(stage::TablePane* table, std::size_t index) {
    stage::TableCell* cell = masterui::FreshCell(table);
    // An index past the rows gets an empty cell instead of reading outside the vector.
    if (index >= m_rows.size()) return cell;
    const MasterDesireBaseBattle& row = m_rows[index];
    const int slot = masterrec::Slot(row);
    if (slot == kGroupHeader || slot == kStageHeader) {
        cell->AddChild(masterui::HeaderRow(headerText(index)));
        return cell;
    }
    const masterui::FightSides sides{masterrec::GuidA(row), masterrec::GuidB(row), masterrec::NameA(row),
                                     masterrec::NameB(row), masterrec::Winner(row)};
    const stage::Rect clip =
        masterui::TableClip(m_tableView.Get());
    // The index passed along counts header rows too, and onFightRecordPressed uses it as a
    // position in m_rows.
    cell->AddChild(masterui::FightRow(sides, static_cast<int>(index), clip,
                                      [this](stage::Node* sender) { onFightRecordPressed(sender); }));
    return cell;
}

void MasterClientListUIView::onButtonClose(stage::Node*) {
    Push(GAME_EVENT_MASTER_CLIENT_LIST_CLOSE);
    Click();
}

void MasterClientListUIView::onFightRecordPressed(stage::Node* sender) {
    // A missing sender becomes -1 and is turned away by the same range check as a tag that no
    // longer fits the rows.
    const int row = sender ? sender->Tag() : -1;
    if (row < 0 || row >= static_cast<int>(m_rows.size())) return;
    masterui::SendReplay(masterrec::RecordId(m_rows[static_cast<std::size_t>(row)]));
}

stage::LayoutReader::Factory MasterClientListUIViewLoader::loader() {
    return [] { return static_cast<stage::Node*>(MasterClientListUIView::create()); };
}

// --- MasterClientListUI ---------------------------------------------------------------------------

MasterClientListUI::MasterClientListUI() {
    m_layoutName = kLayoutName;
    m_mutexGroup = kGroup;
}

void MasterClientListUI::CareEvent() {
    for (GAME_EVENT_ID id : {GAME_EVENT_MASTER_CLIENT_LIST_SHOW, GAME_EVENT_MASTER_CLIENT_LIST_UPDATE,
                             GAME_EVENT_MASTER_CLIENT_LIST_CLOSE})
        m_careEvents.push_back(id);
}

void MasterClientListUI::OnGameEvent(const tGameEventData* event) {
    // The event id is reached through define, so an event without one is dropped first.
    if (!event || !event->define) return;
    TakeScreenEvent(event, {GAME_EVENT_MASTER_CLIENT_LIST_SHOW, GAME_EVENT_MASTER_CLIENT_LIST_UPDATE,
                            GAME_EVENT_MASTER_CLIENT_LIST_CLOSE});
}

void MasterClientListUI::OnCreate() {
    BuildView([] { return BaseView::CreateFromLayout<MasterClientListUIView>(kLayoutFile, kViewClass); });
}

void MasterClientListUI::UpData() {
    // The cast relies on OnCreate, which builds m_view as this view type.
    if (CanRefresh()) static_cast<MasterClientListUIView*>(m_view)->onDataUpdate(true);
}
