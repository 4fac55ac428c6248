// The final view: the match CREATE_GROUP_INDEX picks from the global state, its fight rows and their
// replays; its controller.
#include "arena/MasterClientFinalUIView.h"

#include "EventSystem.h"
#include "MainNavgView.h"
#include "ModelValues.h"
#include "TextFormat.h"
#include "arena/MasterClientRecords.h"
#include "arena/MasterClientShared.h"
#include "campaign/CampaignLookups.h"

namespace {

using campaignui::Click;
using campaignui::Push;
using campaignui::UiText;
using campaignui::Window;
using masterui::Say;

// Shows the fights of one knock-out match and hands the pressed row's fight record to SendReplay.
// LayoutLoaded fills the fixed labels and calls onDataUpdate, which copies the match chosen by
// CREATE_GROUP_INDEX out of the global state and builds a new table; the table takes its row
// count, sizes and cells from this view, which reads that copy. CREATE_GROUP_INDEX is static, so
// it must be set before onDataUpdate runs. The controller below passes the screen's events to
// TakeScreenEvent and refreshes the view from UpData.
constexpr const char* kSourceFile = "jni/../../Classes/ui/MasterClientFinalUIView";
constexpr int kTitleText = 25000, kMatchText = 24017;

// Turns the 1-based screen number into a stage and a zero-based slot: 4 is quarter-final 3, 5 is
// semi-final 0, 7 is the final. Any other number gives null, so the caller must test the result.
const DesireFinal* MatchOf(const ActivityGlogalState& state, int index) {
    if (index >= 1 && index <= 4) return masterrec::QuarterFinal(state, index - 1);
    if (index >= 5 && index <= 6) return masterrec::SemiFinal(state, index - 5);
    if (index == 7) return &masterrec::FinalMatch(state);
    return nullptr;
}

}  // namespace

MasterClientFinalUIView::MasterClientFinalUIView() {
    TrackAs("MasterClientFinalUIView");
    SetName("MasterClientFinalUIView");
}

stage::MenuButton::Handler MasterClientFinalUIView::ResolveSelector(const std::string& selector) {
    if (selector == "onButtonClose") return [this](stage::Node* sender) { onButtonClose(sender); };
    return {};
}

bool MasterClientFinalUIView::BindMember(const std::string& name, stage::Node* node) {
    const char* f = kSourceFile;
    if (name == "mainNavg") return assignMember(mMainNavg, node, "mainNavg", f);
    if (name == "mTitleLB") return assignMember(mTitleLB, node, "mTitleLB", f);
    if (name == "groupTip") return assignMember(groupTip, node, "groupTip", f);
    if (name == "mTopLB") return assignMember(mTopLB, node, "mTopLB", f);
    return false;
}

void MasterClientFinalUIView::LayoutLoaded() {
    masterui::ApplyFont(this);
    Say(mTitleLB.Get(), UiText(kTitleText));
    Say(groupTip.Get(), "");
    onDataUpdate(true);
}

void MasterClientFinalUIView::onDataUpdate(bool flag) {
    masterui::RefreshBar(mMainNavg.Get());
    if (!flag) return;
    // The old table goes before the early return below, so a match without fights leaves no table
    // with old rows behind.
    if (m_tableView) {
        m_tableView->RemoveFromParent(true);
        m_tableView = nullptr;
    }
    // Match 1 is shown as number 9 and the final, 7, as 15. The heading is written even when no
    // match is found.
    Say(mTopLB.Get(), TextFormat::Format(UiText(kMatchText).c_str(), CREATE_GROUP_INDEX + kGroupCount));
    const ActivityGlogalState* state = masterui::GlobalState();
    const DesireFinal* picked = state ? MatchOf(*state, CREATE_GROUP_INDEX) : nullptr;
    m_hasMatch = picked != nullptr;
    // Cells and replay presses read this copy, so they agree with each other until the next
    // update, whatever happens to the global state. Without a match it is reset to an empty
    // record.
    mMatch = picked ? *picked : DesireFinal{};
    if (fightRows() <= 0) return;
    const stage::Size window = Window();
    m_tableView = masterui::NewTable(this, this, {0.95f * window.width, 0.65f * window.height},
                                     {(window.width - 0.95f * window.width) / 2, 0.2f * window.height});
    // Reload must follow the assignment, since tableCellAtIndex takes its clip from m_tableView.
    m_tableView->Reload();
}

int MasterClientFinalUIView::fightRows() const {
    return m_hasMatch ? HeldCount(masterrec::FightCount(mMatch), DesireFinal::kRounds) : 0;
}

stage::Size MasterClientFinalUIView::tableCellSizeForIndex(stage::TablePane*, std::size_t) {
    const stage::Size window = Window();
    // The row's share of the window height plus 8 units: a window 1000 high gives 168.
    return {0.95f * window.width, 0.16f * window.height + 8};
}

std::size_t MasterClientFinalUIView::numberOfCellsInTableView(stage::TablePane*) {
    return static_cast<std::size_t>(fightRows());
}

stage::TableCell* MasterClientFinalUIView::tableCellAtIndex(stage::TablePane* table, std::size_t index) {
    stage::TableCell* cell = masterui::FreshCell(table);
    if (static_cast<int>(index) >= fightRows()) return cell;
    const int i = static_cast<int>(index);
    const masterui::FightSides sides{masterrec::GuidA(mMatch), masterrec::GuidB(mMatch), masterrec::NameA(mMatch),
                                     masterrec::NameB(mMatch), masterrec::FightWinner(mMatch, i)};
    const stage::Rect clip =
        masterui::TableClip(m_tableView.Get());
    cell->AddChild(masterui::FightRow(sides, i, clip, [this](stage::Node* sender) { onFightRecordPressed(sender); }));
    return cell;
}

void MasterClientFinalUIView::onButtonClose(stage::Node*) {
    Push(GAME_EVENT_MASTER_CLIENT_FINAL_CLOSE);
    Click();
}

void MasterClientFinalUIView::onFightRecordPressed(stage::Node* sender) {
    // A missing sender becomes row -1 and is refused, like a tag beyond the current match's
    // fights.
    const int row = sender ? sender->Tag() : -1;
    if (row < 0 || row >= fightRows()) return;
    masterui::SendReplay(masterrec::FightRecord(mMatch, row));
}

stage::LayoutReader::Factory MasterClientFinalUIViewLoader::loader() {
    return [] { return static_cast<stage::Node*>(MasterClientFinalUIView::create()); };
}

// --- MasterClientFinalUI --------------------------------------------------------------------------

MasterClientFinalUI::MasterClientFinalUI() {
    m_layoutName = kLayoutName;
    m_mutexGroup = kGroup;
}

void MasterClientFinalUI::CareEvent() {
    // The ids here and in OnGameEvent are the same three; a new event has to be added to both
    // lists.
    for (GAME_EVENT_ID id : {GAME_EVENT_MASTER_CLIENT_FINAL_SHOW, GAME_EVENT_MASTER_CLIENT_FINAL_UPDATE,
                             GAME_EVENT_MASTER_CLIENT_FINAL_CLOSE})
        m_careEvents.push_back(id);
}

void MasterClientFinalUI::OnGameEvent(const tGameEventData* event) {
    if (!event || !event->define) return;
    TakeScreenEvent(event, {GAME_EVENT_MASTER_CLIENT_FINAL_SHOW, GAME_EVENT_MASTER_CLIENT_FINAL_UPDATE,
                            GAME_EVENT_MASTER_CLIENT_FINAL_CLOSE});
}

void MasterClientFinalUI::OnCreate() {
    BuildView([] { return BaseView::CreateFromLayout<MasterClientFinalUIView>(kLayoutFile, kViewClass); });
}

void MasterClientFinalUI::UpData() {
    // The cast relies on OnCreate building exactly this view class, and on CanRefresh being asked
    // first.
    if (CanRefresh()) static_cast<MasterClientFinalUIView*>(m_view)->onDataUpdate(true);
}
