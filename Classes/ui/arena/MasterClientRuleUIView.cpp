// The rules screen: the page of RULE_INDEX read at each refresh, its lines split and coloured; the
// controller that shows, refreshes and hides it.
#include "arena/MasterClientRuleUIView.h"

#include <cerrno>
#include <cstdlib>

#include "DBRecord.h"
#include "EventSystem.h"
#include "GameLog.h"
#include "MainNavgView.h"
#include "TableRow.h"
#include "UtilTools.h"
#include "arena/MasterClientShared.h"
#include "campaign/CampaignLookups.h"

namespace {

using campaignui::Click;
using campaignui::Push;
using campaignui::Window;

constexpr const char* kSourceFile = "jni/../../Classes/ui/MasterClientRuleUIView";

// One colour number: false when the piece is no whole number.
bool ReadNumber(const std::string& piece, long& value) {
    // strtol turns an empty string into 0 with `end` on its terminator, which the last check would
    // accept, so an empty piece has to be refused here.
    if (piece.empty()) return false;
    // strtol sets errno on overflow but never clears it; a stale ERANGE from an earlier call would
    // otherwise refuse a good number.
    errno = 0;
    char* end = nullptr;
    value = std::strtol(piece.c_str(), &end, 10);
    // Takes the piece only when the digits run to its very end: "12" passes, "12a" and "12 " do
    // not.
    return errno == 0 && end && *end == '\0';
}

}  // namespace

MasterClientRuleUIView::MasterClientRuleUIView() {
    TrackAs("MasterClientRuleUIView");
    SetName("MasterClientRuleUIView");
}

stage::MenuButton::Handler MasterClientRuleUIView::ResolveSelector(const std::string& selector) {
    if (selector == "onButtonClose") return [this](stage::Node* sender) { onButtonClose(sender); };
    return {};
}

bool MasterClientRuleUIView::BindMember(const std::string& name, stage::Node* node) {
    const char* f = kSourceFile;
    if (name == "mainNavg") return assignMember(mMainNavg, node, "mainNavg", f);
    if (name == "mTitleLB") return assignMember(mTitleLB, node, "mTitleLB", f);
    if (name == "mContentLB") return assignMember(mContentLB, node, "mContentLB", f);
    return false;
}

void MasterClientRuleUIView::LayoutLoaded() {
    if (mTitleLB) mTitleLB->SetFontName(kFont);
    if (mContentLB) mContentLB->SetFontName(kFont);
    onDataUpdate(true);
}

// Without `flag` only the navigation bar is refreshed. With it the table is thrown away and
// rebuilt, so m_tableView changes at each such call and a pointer kept from tableView() goes
// stale.
void MasterClientRuleUIView::onDataUpdate(bool flag) {
    masterui::RefreshBar(mMainNavg.Get());
    if (!flag) return;
    if (m_tableView) {
        m_tableView->RemoveFromParent(true);
        m_tableView = nullptr;
    }
    const DBRecord row = TableRowByKey(kRuleTable, RULE_INDEX);
    if (!row) GAME_LOG(0, "rules: no row %d in table %d; the page stays empty", RULE_INDEX, kRuleTable);
    masterui::Say(mTitleLB.Get(), row ? row.GetText(kTitleColumn, "") : "");
    // Cleared even when the row is missing, since nothing else would then remove the previous
    // page's lines.
    m_lines.clear();
    // "#" separates the lines: "First#Second|255,0,0" gives two, and the part after "|" stays in
    // the line until ParseLine takes it apart.
    if (row) UtilTools::ConvertStringToVector(row.GetText(kBodyColumn, ""), m_lines, "#");

    const stage::Size window = Window();
    m_tableView = masterui::NewTable(this, this, {0.86f * window.width, 0.75f * window.height},
                                     {(window.width - 0.86f * window.width) / 2, 0.15f * window.height});
    // Comes last: the table takes its cell count and its cells from m_lines, which must already
    // hold the new page.
    m_tableView->Reload();
}

void MasterClientRuleUIView::ParseLine(const std::string& line, std::string& text, stage::Color3& colour) {
    std::vector<std::string> pieces;
    UtilTools::ConvertStringToVector(line.c_str(), pieces, "|");
    text = pieces.empty() ? std::string() : pieces[0];
    // Set before anything can return, so a line without a colour, or with a broken one, still
    // comes out with a valid one.
    colour = kDefaultColour;
    if (pieces.size() < 2) return;
    std::vector<std::string> numbers;
    UtilTools::ConvertStringToVector(pieces[1].c_str(), numbers, ",");
    // The numbers gather here and reach `colour` only when all three are good, so "10,20" yields
    // the whole default colour and not a mix. A fourth number is ignored.
    long rgb[3] = {};
    for (int i = 0; i < 3; ++i) {
        if (static_cast<int>(numbers.size()) <= i || !ReadNumber(numbers[static_cast<std::size_t>(i)], rgb[i])) {
            GAME_LOG(0, "rules: the colour \"%s\" is not three numbers; the line takes the default", pieces[1].c_str());
            return;
        }
        // Clamped before the cast to eight bits, where 300 would wrap to 44; "255,300,-5" becomes
        // 255, 255, 0.
        if (rgb[i] < 0 || rgb[i] > 255) {
            GAME_LOG(0, "rules: colour number %ld outside 0..255, held to it", rgb[i]);
            rgb[i] = rgb[i] < 0 ? 0 : 255;
        }
    }
    colour = {static_cast<std::uint8_t>(rgb[0]), static_cast<std::uint8_t>(rgb[1]), static_cast<std::uint8_t>(rgb[2])};
}

// Two units taller than the row tableCellAtIndex draws, which keeps a gap between lines; change
// the two heights together.
stage::Size MasterClientRuleUIView::tableCellSizeForIndex(stage::TablePane*, std::size_t) {
    const stage::Size window = Window();
    return {0.86f * window.width, 0.03f * window.height + 2};
}

std::size_t MasterClientRuleUIView::numberOfCellsInTableView(stage::TablePane*) {
    return m_lines.size();
}

stage::TableCell* MasterClientRuleUIView::tableCellAtIndex(stage::TablePane* table, std::size_t index) {
    stage::TableCell* cell = masterui::FreshCell(table);
    if (index >= m_lines.size()) return cell;
    const stage::Size window = Window();
    const stage::Size size{0.86f * window.width, 0.03f * window.height};
    stage::Node* node = stage::Node::Create();
    node->SetContentSize(size);
    std::string text;
    stage::Color3 colour;
    ParseLine(m_lines[index], text, colour);
    stage::TextLabel* label = masterui::Label(text, kLineSize, {0, size.height / 2}, {0, 0.5f});
    label->SetColor(colour);
    node->AddChild(label);
    cell->AddChild(node);
    return cell;
}

// Only announces the close; the controller below, which listens for this event, handles it.
void MasterClientRuleUIView::onButtonClose(stage::Node*) {
    Push(GAME_EVENT_MASTER_CLIENT_RULE_CLOSE);
    Click();
}

stage::LayoutReader::Factory MasterClientRuleUIViewLoader::loader() {
    return [] { return static_cast<stage::Node*>(MasterClientRuleUIView::create()); };
}

// --- MasterClientRuleUI ---------------------------------------------------------------------------

MasterClientRuleUI::MasterClientRuleUI() {
    m_layoutName = kLayoutName;
    m_mutexGroup = kGroup;
}

void MasterClientRuleUI::CareEvent() {
    for (GAME_EVENT_ID id : {GAME_EVENT_MASTER_CLIENT_RULE_SHOW, GAME_EVENT_MASTER_CLIENT_RULE_UPDATE,
                             GAME_EVENT_MASTER_CLIENT_RULE_CLOSE})
        m_careEvents.push_back(id);
}

void MasterClientRuleUI::OnGameEvent(const tGameEventData* event) {
    if (!event || !event->define) return;
    TakeScreenEvent(event, {GAME_EVENT_MASTER_CLIENT_RULE_SHOW, GAME_EVENT_MASTER_CLIENT_RULE_UPDATE,
                            GAME_EVENT_MASTER_CLIENT_RULE_CLOSE});
}

void MasterClientRuleUI::OnCreate() {
    BuildView([] { return BaseView::CreateFromLayout<MasterClientRuleUIView>(kLayoutFile, kViewClass); });
}

void MasterClientRuleUI::UpData() {
    // The cast relies on OnCreate, which builds m_view as this class; CanRefresh is asked first.
    if (CanRefresh()) static_cast<MasterClientRuleUIView*>(m_view)->onDataUpdate(true);
}
