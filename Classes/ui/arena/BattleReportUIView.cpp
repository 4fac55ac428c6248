// The world boss report: its texts from the report copy, the ranking rows with their prizes, and the
// close that enters the boss again.
#include "arena/BattleReportUIView.h"

#include <cmath>

#include "DataPool.h"
#include "EventSystem.h"
#include "MainNavgView.h"
#include "SendPacket.h"
#include "TableRow.h"
#include "TextFormat.h"
#include "campaign/CampaignLookups.h"
#include "stage/Sprite.h"
#include "stage/Stage.h"

namespace {

using campaignui::Click;
using campaignui::Pool;
using campaignui::Push;
using campaignui::SpriteFrom;
using campaignui::UiText;

// Name passed to assignMember along with each layout node that BindMember ties to a member.
constexpr const char* kSourceFile = "jni/../../Classes/ui/BattleReportUIView";
constexpr int kCommonItemTable = 4;

// Looked up afresh on each call and null without a pool, so init, LayoutLoaded and buildRow each
// test the result before using it.
const WorldBossData* Boss() {
    const DataPool* pool = Pool();
    return pool ? pool->getWorldBossData() : nullptr;
}

// The anchor names the point of the label that lands on `at`, so {1, 1} with {w - 20, h - 4} hangs
// a text by its top right corner and lets it grow to the left.
stage::TextLabel* RowLabel(const std::string& text, float size, stage::Point anchor, stage::Point at,
                           stage::Color3 colour) {
    stage::TextLabel* label = stage::TextLabel::Create(text, BattleReportUIView::kFont, size);
    label->SetAnchor(anchor);
    label->SetPosition(at);
    label->SetColor(colour);
    return label;
}

}  // namespace

// Texts 20024 and 20042 are format strings and must hold two and three integer places. 75 fills
// 20024 with 1 and 15; 3725 fills 20042 with 1, 2 and 5; exactly 3600 already takes the hour form
// with 1, 0 and 0.
std::string BattleReportUIView::KillTimeText(int t) {
    if (t <= 0) return UiText(20040);
    if (t < 3600) return TextFormat::Format(UiText(20024).c_str(), t / 60, t % 60);
    return TextFormat::Format(UiText(20042).c_str(), t / 3600, (t % 3600) / 60, t % 60);
}

// Both values become double before the division, as an integer division would cut each share below
// the whole to 0: 250 of 1000 gives 25.0.
double BattleReportUIView::DamageShare(std::int64_t damage, std::int64_t total) {
    if (total <= 0) return 100.0;
    return static_cast<double>(damage) / static_cast<double>(total) * 100.0;
}

BattleReportUIView::BattleReportUIView() {
    TrackAs("BattleReportUIView");
}

// The ranks and kill data are copied here, before the layout is loaded, so the rows keep their
// content whatever the store receives later. Without a report m_hasReport stays false and the list
// has no rows.
bool BattleReportUIView::init() {
    const WorldBossData* boss = Boss();
    if (const WorldRankList* report = boss ? boss->getWorldRankList() : nullptr) {
        m_hasReport = true;
        m_bossId = report->getBossId();
        m_killTime = report->getKillTime();
        m_killReward = report->getKillReward() != 0;
        m_ranks = report->getRankVec();
        if (stage::Sprite* backdrop = SpriteFrom(kRowBackdrop)) {
            m_rowSize = backdrop->ContentSize();
            // The backdrop sits at the bottom of its cell, so the 8 extra points show as a gap
            // above each row.
            m_rowSize.height += 8;
        }
    }
    return BaseView::init();
}

stage::MenuButton::Handler BattleReportUIView::ResolveSelector(const std::string& selector) {
    if (selector == "onButtonClose") return [this](stage::Node* sender) { onButtonClose(sender); };
    return {};
}

bool BattleReportUIView::BindMember(const std::string& name, stage::Node* node) {
    const char* f = kSourceFile;
    if (name == "mMainNavg") return assignMember(mMainNavg, node, "mMainNavg", f);
    if (name == "titleLabel") return assignMember(m_titleLabel, node, "titleLabel", f);
    if (name == "monsterLevel") return assignMember(m_monsterLevel, node, "monsterLevel", f);
    if (name == "time") return assignMember(m_time, node, "time", f);
    if (name == "contentBg") return assignMember(m_contentBg, node, "contentBg", f);
    return false;
}

void BattleReportUIView::LayoutLoaded() {
    // With no report or no table row for its boss, the texts stay as the layout has them and
    // m_table stays null, which onDataUpdate allows for.
    const DBRecord bossRow = m_hasReport ? TableRowByKey(kBossTable, m_bossId) : DBRecord();
    if (!bossRow) return;
    const WorldBossData* boss = Boss();
    const bool current = boss && boss->getReportType() == WorldBossData::REPORT_CURRENT;
    if (m_titleLabel) m_titleLabel->SetText(UiText(current ? 20026 : 20025));
    if (m_time) m_time->SetText(KillTimeText(m_killTime));
    // A kill time above 0 takes one off the stored level: with 12 in the store, a killed boss
    // shows 11 and a surviving one 12.
    const int level = boss ? boss->getBossLevel() - (m_killTime > 0 ? 1 : 0) : 0;
    if (m_monsterLevel)
        m_monsterLevel->SetText(TextFormat::Format(UiText(20023).c_str(), bossRow.GetText(6, ""), level));
    if (!m_contentBg) return;
    const stage::Size bg = m_contentBg->ContentSize();
    // Size and position are shares of contentBg because the list becomes its child. Reload comes
    // last: it needs the listener, and the rows and row size that init has filled.
    m_table = stage::TablePane::Create(this, {0.95f * bg.width, 0.87f * bg.height});
    m_table->SetAxis(stage::ScrollAxis::Vertical);
    m_table->SetPosition(0.04f * bg.width, 0.03f * bg.height);
    m_table->SetTableListener(this);
    m_table->SetFillOrder(stage::FillOrder::TopDown);
    m_contentBg->AddChild(m_table.Get());
    m_table->Reload();
}

// Rows are drawn again from the copy made in init, so a newer report in the store does not show
// here; only the boss's total blood is read afresh in buildRow.
void BattleReportUIView::onDataUpdate(bool) {
    if (m_table) m_table->Reload();
}

stage::Size BattleReportUIView::tableCellSizeForIndex(stage::TablePane*, std::size_t) {
    return m_rowSize;
}

std::size_t BattleReportUIView::numberOfCellsInTableView(stage::TablePane*) {
    return m_ranks.size();
}

stage::TableCell* BattleReportUIView::tableCellAtIndex(stage::TablePane* table, std::size_t index) {
    stage::TableCell* cell = table ? table->DequeueCell() : nullptr;
    if (!cell) cell = stage::TableCell::Create();
    // A reused cell still carries the row it showed before; without this the new backdrop and
    // labels would pile up on the old ones.
    cell->RemoveAllChildren(true);
    buildRow(*cell, index);
    return cell;
}

// Fills one cell with the backdrop and four corner labels: place, name, prize and damage. The
// backdrop goes in first, so a row whose prize or item is not found still shows as an empty strip.
void BattleReportUIView::buildRow(stage::TableCell& cell, std::size_t index) {
    if (index >= m_ranks.size()) return;
    stage::Sprite* backdrop = SpriteFrom(kRowBackdrop);
    if (!backdrop) return;
    backdrop->SetAnchor({0, 0});
    cell.AddChild(backdrop);
    const int i = static_cast<int>(index);
    // Prize rows are keyed by boss id times 100 plus the place. With a kill reward the list starts
    // at offset 0, without one at offset 1: for boss 2 the first row reads key 200 or 201. The
    // place text below shifts by the same one, 20029 or 20030, so the two must change together.
    const DBRecord prize = TableRowByKey(kPrizeTable, m_bossId * 100 + i + (m_killReward ? 0 : 1));
    const DBRecord item = prize ? TableRowByKey(kCommonItemTable, prize.GetInt(4, 0)) : DBRecord();
    if (!item) return;
    const WorldBossRank& entry = m_ranks[index];
    const stage::Size s = backdrop->ContentSize();
    const float w = s.width, h = s.height;
    backdrop->AddChild(RowLabel(UiText((m_killReward ? 20029 : 20030) + i), 24, {0, 1}, {12, h - 4}, {220, 220, 160}));
    backdrop->AddChild(RowLabel(entry.m_name.c_str(), 20, {0, 0}, {12, 2}, {255, 255, 255}));
    backdrop->AddChild(RowLabel(TextFormat::Format(UiText(20027).c_str(), prize.GetInt(3, 0), item.GetText(1, ""),
                                                   prize.GetInt(5, 0)),
                                24, {1, 1}, {w - 20, h - 4}, {208, 244, 85}));
    // Held unsigned on the wire; the report reads it as a signed 64-bit value.
    const auto damage = static_cast<std::int64_t>(entry.m_damage);
    const WorldBossData* boss = Boss();
    const double share = DamageShare(damage, boss ? boss->getBossBlood() : 0);
    backdrop->AddChild(RowLabel(TextFormat::Format(UiText(20028).c_str(), static_cast<long long>(damage), share), 24,
                                {1, 0}, {w - 30, 2}, {230, 209, 32}));
}

// Closing also asks to enter the boss again, with kind 1 if there is no pool; the value -1 stands
// where the fight screen sends its encouragement id.
void BattleReportUIView::onButtonClose(stage::Node*) {
    Push(GAME_EVENT_BATTLE_REPORT_CLOSE);
    const DataPool* pool = Pool();
    SendLogicPacket::ASKBossData(CGWorldBossAskPacket::ASK_ENTER, pool ? pool->bossKind : 1, -1);
    Click();
}

stage::LayoutReader::Factory BattleReportUIViewLoader::loader() {
    return [] { return static_cast<stage::Node*>(BattleReportUIView::create()); };
}

// --- BattleReportUI -------------------------------------------------------------------------------

BattleReportUI::BattleReportUI() {
    m_mutexGroup = kGroup;
}

void BattleReportUI::CareEvent() {
    for (GAME_EVENT_ID id :
         {GAME_EVENT_BATTLE_REPORT_SHOW, GAME_EVENT_BATTLE_REPORT_UPDATE, GAME_EVENT_BATTLE_REPORT_CLOSE})
        m_careEvents.push_back(id);
}

void BattleReportUI::OnGameEvent(const tGameEventData* event) {
    // Showing is settled here, which is why the call below passes kNoEvent in the place of the
    // show event.
    if (TakeShowOrClose(event, GAME_EVENT_BATTLE_REPORT_SHOW)) return;
    TakeScreenEvent(event, {kNoEvent, GAME_EVENT_BATTLE_REPORT_UPDATE, GAME_EVENT_BATTLE_REPORT_CLOSE});
}

void BattleReportUI::OnCreate() {
    BuildView([] { return BaseView::CreateFromLayout<BattleReportUIView>(kLayoutFile, kViewClass); });
}

void BattleReportUI::UpData() {
    // The cast holds because OnCreate builds no other type of view.
    if (CanRefresh()) static_cast<BattleReportUIView*>(m_view)->onDataUpdate(true);
}
