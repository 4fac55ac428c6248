// The power ranking rewards: the title by the ranking, the two key lists and their rows; the
// controller.
#include "shop/PowerStoreBonusesUIView.h"

#include "DataBase.h"
#include "EventSystem.h"
#include "GameHelper.h"
#include "GameLog.h"
#include "MainNavgView.h"
#include "TableRow.h"
#include "campaign/CampaignLookups.h"
#include "item/ItemRow.h"
#include "shop/ShopLookups.h"
#include "stage/GlyphLabel.h"
#include "stage/Sprite.h"

namespace {

using campaignui::Click;
using campaignui::Push;
using campaignui::SpriteFrom;
using campaignui::UiText;
using campaignui::Window;

constexpr const char* kSourceFile = "jni/../../Classes/ui/PowerStoreBonusesUIView";
constexpr const char* kCountFont = "n_jingliandengji.fnt";
// Shares of the window. tableCellSizeForIndex and tableCellAtIndex both multiply by these two, so
// a row always fills exactly the cell that the table reserved for it.
constexpr float kRowW = 0.95f, kRowH = 0.16f;
constexpr stage::Rect kTableFrame{{0.025f, 0.12f}, {0.95f, 0.76f}};
constexpr float kIconScale = 0.7f;

// The keys of the table's rows whose column 1 fits the kind, in line order.
void Collect(int tableIndex, bool regionKind, std::vector<int>& keys) {
    const DataBase* table = TableByIndex(tableIndex);
    if (!table) return;
    for (int line = 0; line < table->GetRecordsNum(); ++line) {
        const DBRecord row = table->GetRecordByLineNum(line);
        if (!row) continue;
        // Both sides are booleans: 0 or more in column 1 marks a region row, a negative value a
        // total row. With -1 and regionKind false the test reads false == false and the key is
        // kept.
        if ((row.GetInt(1, 0) >= 0) == regionKind) keys.push_back(row.GetInt(0, 0));
    }
}

// An icon with its quality frame at `at`, and the amount at its bottom right from 2 on.
void AddReward(stage::Node& row, const std::string& icon, int quality, int amount, stage::Point at) {
    stage::Sprite* picture = SpriteFrom(icon);
    // A picture that cannot be loaded leaves out only itself; the frame and the amount are still
    // drawn.
    if (picture) {
        picture->SetPosition(at);
        picture->SetScale(kIconScale);
        row.AddChild(picture);
    }
    std::string frameName;
    GameHelper::getItemFrameColor(quality, frameName);
    if (stage::Sprite* frame = SpriteFrom(frameName)) {
        frame->SetPosition(at);
        frame->SetScale(kIconScale);
        row.AddChild(frame, 1);
    }
    // Amounts of 0 and 1 show the icon without a number.
    if (amount < 2) return;
    stage::GlyphLabel* label = stage::GlyphLabel::Create(std::to_string(amount), kCountFont);
    if (!label) return;
    // The label hangs on the row, not on the picture, so the picture's scale has to be worked in
    // by hand. A picture of 100 by 100 puts the label's corner 35 right of and 35 below `at`;
    // without a picture the size is zero and the corner sits on `at` itself.
    const stage::Size size = picture ? picture->ContentSize() : stage::Size{};
    label->SetAnchor({1.0f, 0.0f});
    label->SetScale(kIconScale);
    label->SetPosition(at.x + 0.5f * size.width * kIconScale, at.y - 0.5f * size.height * kIconScale);
    row.AddChild(label, 2);
}

}  // namespace

// --- PowerStoreBonusesUIView ---------------------------------------------------------------------

PowerStoreBonusesUIView::PowerStoreBonusesUIView() {
    TrackAs("PowerStoreBonusesUIView");
}

stage::MenuButton::Handler PowerStoreBonusesUIView::ResolveSelector(const std::string& selector) {
    if (selector == "onButtonClose") return [this](stage::Node* sender) { onButtonClose(sender); };
    return {};
}

bool PowerStoreBonusesUIView::BindMember(const std::string& name, stage::Node* node) {
    if (name == "mMainNavg") return assignMember(mMainNavg, node, "mMainNavg", kSourceFile);
    if (name == "mTitleLB") return assignMember(mTitleLB, node, "mTitleLB", kSourceFile);
    return false;
}

// The title is chosen here, once per loaded layout; onDataUpdate rebuilds only the lists and the
// table. The closing full update is what fills the view for the first time.
void PowerStoreBonusesUIView::LayoutLoaded() {
    if (mTitleLB) {
        mTitleLB->SetFontName(kFont);
        mTitleLB->SetText(UiText(CREATE_LAYER_TYPE == 1 ? kRegionTitle : kTotalTitle));
    }
    if (mMainNavg) mMainNavg->m_enabled = true;
    onDataUpdate(true);
}

void PowerStoreBonusesUIView::onDataUpdate(bool full) {
    if (mMainNavg) {
        mMainNavg->onDataUpdate(full);
        mMainNavg->m_enabled = true;
    }
    // A partial update stops at the navigation bar and leaves the rows as they are.
    if (!full) return;
    // The table draws its rows from the two key lists through this view, so it is taken down
    // before they are emptied and refilled.
    if (m_table) m_table->RemoveFromParent(true);
    m_table = nullptr;
    m_powerRank.clear();
    m_bonuses.clear();
    const bool region = CREATE_LAYER_TYPE == 1;
    Collect(kPowerRankTable, region, m_powerRank);
    Collect(kBonusesTable, region, m_bonuses);
    // With both lists empty no table is made, and m_table stays null.
    if (!m_powerRank.empty() || !m_bonuses.empty()) m_table = itemui::AddTable(*this, *this, kTableFrame);
}

void PowerStoreBonusesUIView::onButtonClose(stage::Node*) {
    Push(GAME_EVENT_POWER_STORE_BONUSES_CLOSE);
    Click();
}

// The two lists are shown as one: the ranking rows first, then the bonus rows. With 3 and 2 keys,
// index 2 is the last ranking row and index 4 is m_bonuses[1].
std::size_t PowerStoreBonusesUIView::numberOfCellsInTableView(stage::TablePane*) {
    return m_powerRank.size() + m_bonuses.size();
}

stage::Size PowerStoreBonusesUIView::tableCellSizeForIndex(stage::TablePane*, std::size_t) {
    const stage::Size window = Window();
    return {kRowW * window.width, kRowH * window.height};
}

stage::TableCell* PowerStoreBonusesUIView::tableCellAtIndex(stage::TablePane* table, std::size_t index) {
    stage::TableCell* cell = table ? table->DequeueCell() : nullptr;
    // A reused cell still carries the row it showed before, which has to go before the new one is
    // added.
    if (cell)
        cell->RemoveAllChildren(true);
    else
        cell = stage::TableCell::Create();
    const bool fromRanks = index < m_powerRank.size();
    // The subtraction is reached only when index is at least the size of the first list, so the
    // unsigned result cannot wrap below zero. An index past both lists gives an empty cell, not
    // null.
    if (!fromRanks && index - m_powerRank.size() >= m_bonuses.size()) return cell;
    const DBRecord r = fromRanks ? TableRowByKey(kPowerRankTable, m_powerRank[index])
                                 : TableRowByKey(kBonusesTable, m_bonuses[index - m_powerRank.size()]);
    if (!r) return cell;

    const stage::Size window = Window();
    const float w = kRowW * window.width, h = kRowH * window.height;
    stage::Node* row = shopui::BackedRow({w, h});
    // The two tables keep the row's caption in different columns, 8 and 6, while the currency
    // amounts read below sit in columns 3 to 5 of both.
    row->AddChild(itemui::Label(r.GetText(fromRanks ? 8 : 6, ""), 20, {0.5f * w, 0.85f * h}));

    // Only ranking rows can carry an item, with its key in column 6 and its amount in column 7.
    // Bonus rows get 0 here and so show three icons.
    const int itemId = fromRanks ? r.GetInt(6, 0) : 0;
    const DBRecord item = itemId > 0 ? TableRowByKey(kCommonItemTable, itemId) : DBRecord();
    if (itemId > 0 && !item) GAME_LOG(0, "power rewards: item %d has no row; its icon is left out", itemId);
    // With an item the three currencies make room for it as the fourth icon.
    const bool four = itemId > 0;
    // Three icons stand at 0.25, 0.5 and 0.75 of the width, four at 0.2, 0.4, 0.6 and 0.8. The
    // choice follows the item key, not the row found for it, so an unknown item leaves the place
    // at 0.8 empty.
    const float xs[3] = {four ? 0.2f : 0.25f, four ? 0.4f : 0.5f, four ? 0.6f : 0.75f};
    AddReward(*row, "AA_item_jingbitubiao.png", 5, r.GetInt(3, 0), {xs[0] * w, 0.4f * h});
    AddReward(*row, "AA_item_zhuanshitubiao.png", 2, r.GetInt(4, 0), {xs[1] * w, 0.4f * h});
    AddReward(*row, "AA_item_xunzhang.png", 4, r.GetInt(5, 0), {xs[2] * w, 0.4f * h});
    if (item) AddReward(*row, item.GetText(3, ""), item.GetInt(21, 0), r.GetInt(7, 0), {0.8f * w, 0.4f * h});
    cell->AddChild(row);
    return cell;
}

stage::LayoutReader::Factory PowerStoreBonusesUIViewLoader::loader() {
    return [] { return static_cast<stage::Node*>(PowerStoreBonusesUIView::create()); };
}

// --- PowerStoreBonusesUI -------------------------------------------------------------------------

PowerStoreBonusesUI::PowerStoreBonusesUI() {
    m_layoutName = kGuideName;
    m_mutexGroup = kGroup;
}

void PowerStoreBonusesUI::CareEvent() {
    for (GAME_EVENT_ID id : {GAME_EVENT_POWER_STORE_BONUSES_SHOW, GAME_EVENT_POWER_STORE_BONUSES_UPDATE,
                             GAME_EVENT_POWER_STORE_BONUSES_CLOSE})
        m_careEvents.push_back(id);
}

void PowerStoreBonusesUI::OnGameEvent(const tGameEventData* event) {
    if (!event || !event->define) return;
    // A true result means the show or close event has been dealt with; the update event passes on
    // to the check below.
    if (TakeScreenEvent(
            event, {GAME_EVENT_POWER_STORE_BONUSES_SHOW, kNoEvent, GAME_EVENT_POWER_STORE_BONUSES_CLOSE}))
        return;
    if (event->define->id == GAME_EVENT_POWER_STORE_BONUSES_UPDATE) UpdateData();
}

void PowerStoreBonusesUI::OnCreate() {
    BuildView([] { return BaseView::CreateFromLayout<PowerStoreBonusesUIView>(kLayoutFile, kViewClass); });
}

void PowerStoreBonusesUI::UpdateData() {
    // The cast relies on OnCreate, which builds no other kind of view for this controller.
    // CanRefresh comes first because events can arrive while there is nothing to refresh.
    if (CanRefresh()) static_cast<PowerStoreBonusesUIView*>(m_view)->onDataUpdate(true);
}
