// The rune equip screen: the open slot's candidates, the current rune's row, wear and take-off as the
// hero's whole new rune set, the level-up hand-over; the controller.
#include "item/RuneSelectUIView.h"

#include <algorithm>

#include "DataPool.h"
#include "EventSystem.h"
#include "ItemStone.h"
#include "MainNavgView.h"
#include "MainStatusView.h"
#include "ObjectHero.h"
#include "SelfBagData.h"
#include "SendPacket.h"
#include "campaign/CampaignLookups.h"
#include "item/ItemRow.h"
#include "item/RuneRules.h"

namespace {

using campaignui::Click;
using campaignui::Pool;
using campaignui::Push;
using campaignui::UiText;
using campaignui::Window;

// Fills a list of wearable runes when the layout loads, and onDataUpdate draws the slot's current
// rune and that list from it. The hero, the slot and the current rune come from DataPool
// (selectHero, selectSlot, selectItem), so they must be set before the screen is shown. Wear and
// take-off share one handler, which rebuilds the hero's set from the worn runes, sends it and goes
// back to the team list. The controller at the end maps game events to the view.
constexpr const char* kSourceFile = "jni/../../Classes/ui/Q_RuneSelectUIView";
constexpr int kTitleText = 11615, kLevelUpCaption = 11604, kWearCaption = 11008, kTakeOffCaption = 11606;
constexpr float kRowW = 0.96f, kRowH = 0.135f;

// The user data is cast without a type check, so a sender handed to this must carry an ItemStone
// or null.
ItemStone* RuneOf(stage::Node* sender) {
    return sender ? static_cast<ItemStone*>(sender->UserData()) : nullptr;
}

}  // namespace

RuneSelectUIView::RuneSelectUIView() {
    TrackAs("RuneSelectUIView");
}

stage::MenuButton::Handler RuneSelectUIView::ResolveSelector(const std::string& selector) {
    if (selector == "onbuttonClose") return [this](stage::Node* sender) { onButtonClose(sender); };
    if (selector == "onbuttonFriend") return [this](stage::Node* sender) { onButtonChangeRune(sender); };
    return {};
}

bool RuneSelectUIView::BindMember(const std::string& name, stage::Node* node) {
    const char* f = kSourceFile;
    if (name == "mMainNavg") return assignMember(mMainNavg, node, "mMainNavg", f);
    if (name == "mMainStatus") return assignMember(mMainStatus, node, "mMainStatus", f);
    if (name == "titleTxt") return assignMember(m_titleTxt, node, "titleTxt", f);
    return false;
}

void RuneSelectUIView::LayoutLoaded() {
    initUI();
    loadGoodList();
}

void RuneSelectUIView::initUI() {
    if (!m_titleTxt) return;
    m_titleTxt->SetFontName(itemui::kFont);
    m_titleTxt->SetText(UiText(kTitleText));
}

ItemStone* RuneSelectUIView::current() {
    DataPool* pool = Pool();
    // selectItem can hold any item; the rune hub, for one, stores a compose material there. The
    // dynamic_cast turns such an item into null, which reads as an empty slot.
    return pool ? dynamic_cast<ItemStone*>(pool->selectItem) : nullptr;
}

bool RuneSelectUIView::sortRune(const ItemStone* a, const ItemStone* b) { return runerules::OwnedBefore(a, b); }

// Called once from LayoutLoaded. onDataUpdate draws from m_list but does not refill it.
void RuneSelectUIView::loadGoodList() {
    m_list.clear();
    DataPool* pool = Pool();
    const SelfBagData* bag = pool ? pool->getSelfBagData() : nullptr;
    if (!bag) return;
    const ObjectHero* hero = pool->selectHero;
    for (unsigned i = 0; i < bag->GetBagSize(EM_ITEM_CONTAINER_RUNE); ++i) {
        auto* rune = dynamic_cast<ItemStone*>(bag->getItem(i, EM_ITEM_CONTAINER_RUNE));
        if (!rune || rune->isUsed() || runerules::Type(*rune) == runerules::kExpRuneType) continue;
        // CanWear also counts the rune in the open slot: while that slot holds a type 2 rune, no
        // other type 2 rune is listed. Without a hero this test is skipped and the unworn,
        // wearable types are all listed.
        if (hero && !runerules::CanWear(*hero, *rune)) continue;
        m_list.push_back(rune);
    }
    // Worn runes were dropped above, so the worn-first part of the order never decides here;
    // quality, table id and level do.
    std::sort(m_list.begin(), m_list.end(), sortRune);
}

void RuneSelectUIView::onDataUpdate(bool refresh) {
    if (mMainNavg) {
        mMainNavg->m_enabled = true;
        mMainNavg->onDataUpdate(refresh);
    }
    if (mMainStatus) mMainStatus->onDataUpdate(refresh);
    if (m_table) m_table->RemoveFromParent(true);
    // Cleared before the early return below, so that an empty list leaves no pointer to the
    // removed table.
    m_table = nullptr;
    if (m_holder) m_holder->RemoveFromParent(true);
    m_holder = stage::Node::Create();
    m_holder->SetPosition(0, 0);
    AddChild(m_holder.Get(), kHolderZ);
    const stage::Size window = Window();
    ItemStone* rune = current();
    if (rune) {
        stage::Node* row = stage::Node::Create();
        row->SetTag(kCurrentRowTag);
        row->SetPosition(0.02f * window.width, 0.635f * window.height);
        m_holder->AddChild(row);
        loadTableCellItem(row, {kRowW * window.width, kRowH * window.height}, rune);
    }
    if (m_list.empty()) return;
    DataPool* pool = Pool();
    // The short table ends at 0.12 + 0.5 = 0.62 of the height, just under the current rune's row
    // at 0.635. With no such row the table may reach up to 0.77.
    const bool tall = !rune || (pool && pool->replaceType == 2);
    m_table = itemui::AddTable(*this, *m_holder, {{0.02f, 0.12f}, {kRowW, tall ? 0.65f : 0.5f}});
}

stage::Size RuneSelectUIView::tableCellSizeForIndex(stage::TablePane*, std::size_t) {
    const stage::Size window = Window();
    return {0.98f * window.width, 0.136f * window.height};
}

stage::TableCell* RuneSelectUIView::tableCellAtIndex(stage::TablePane* table, std::size_t index) {
    stage::TableCell* cell = table ? table->DequeueCell() : nullptr;
    // A reused cell still holds the row it showed before; without this the new row would be drawn
    // over it.
    if (cell)
        cell->RemoveAllChildren(true);
    else
        cell = stage::TableCell::Create();
    if (index < m_list.size()) {
        const stage::Size window = Window();
        loadTableCellItem(cell, {kRowW * window.width, kRowH * window.height}, m_list[index]);
    }
    return cell;
}

void RuneSelectUIView::loadTableCellItem(stage::Node* node, stage::Size size, ItemStone* rune) {
    if (!node || !rune) return;
    const float w = size.width, h = size.height;
    const ItemStone* slotRune = current();
    // Compared by GUID, not by table id, since the player can own several runes of the same kind.
    const bool isCurrent = slotRune && slotRune->GetGUID() == rune->GetGUID();
    stage::MenuButton::Handler main = [this](stage::Node* sender) { onButtonChangeRune(sender); };
    if (isCurrent) main = [this](stage::Node* sender) { onButtonUpLv(sender); };
    // Both entries start at the same place, and the second is moved aside below. Take-off uses the
    // same handler as wear, which tells the two apart by the rune it receives.
    const std::vector<itemui::RowButton> buttons = {
        {"ZV_Public_Btn_Common.png", "ZV_Public_Btn_Common_Sel.png", {0.85f * w, 0.25f * h}, false, 0.8f,
         isCurrent ? "onButtonUpLv" : "onButtonChangeRune", main, UiText(isCurrent ? kLevelUpCaption : kWearCaption),
         true, 0},
        {"ZV_Public_Btn_Com_Yellow.png", "ZV_Public_Btn_Com_Yellow_Sel.png", {0.85f * w, 0.25f * h}, false, 0.8f,
         "onButtonTakeOff", [this](stage::Node* sender) { onButtonChangeRune(sender); }, UiText(kTakeOffCaption),
         isCurrent, 0},
    };
    const itemui::BuiltRow row = itemui::BuildRuneRow(*node, *rune, size, buttons);
    // The take-off button stands left of the main one, by 1.1 of its scaled width.
    if (row.buttons.size() == 2) {
        // With a main button 100 wide at scale 0.8 the take-off button moves left by 100 * 0.8 *
        // 1.1 = 88. Its caption is a separate node and has to be moved as well.
        stage::MenuButton* first = row.buttons[0];
        const stage::Point at{first->Position().x - first->ContentSize().width * first->ScaleX() * 1.1f,
                              first->Position().y};
        row.buttons[1]->SetPosition(at);
        if (row.captions.size() == 2) row.captions[1]->SetPosition(at);
    }
}

void RuneSelectUIView::getNature(std::string& out, const ItemStone* rune, int value) {
    out = rune ? runerules::ValueText(*rune, value) : std::string();
}

void RuneSelectUIView::onButtonClose(stage::Node*) {
    if (DataPool* pool = Pool()) pool->setteamType(TEAM_TYPE_SECOND);
    Push(GAME_EVENT_HEROTEAMLIST_SHOW);
    Click();
}

void RuneSelectUIView::onButtonChangeRune(stage::Node* sender) {
    DataPool* pool = Pool();
    ItemStone* picked = RuneOf(sender);
    // The layout's own button carries no rune: nothing to wear or take off.
    if (!pool || !picked) return;
    ObjectHero* hero = pool->selectHero;
    std::vector<ItemStone*> runes;
    std::vector<int> slots;
    // Stays true for wearing; it turns false when the tapped rune is the one already in the open
    // slot, which means take-off.
    bool add = true;
    if (hero)
        for (int slot = 0; slot < ObjectHero::kRuneSlots; ++slot) {
            ItemStone* worn = hero->GetRuneStone(slot, false);
            if (!worn) continue;
            // The open slot's old rune is never copied into the new set. With slots 0, 1 and 2
            // worn and slot 1 open, a wear sends slots 0, 2, 1 with the picked rune last, and a
            // take-off sends slots 0 and 2.
            if (slot == pool->selectSlot) {
                if (worn->GetGUID() == picked->GetGUID()) add = false;
                continue;
            }
            // The two vectors run in parallel: runes[i] belongs in slots[i], so they must always
            // grow together.
            runes.push_back(worn);
            slots.push_back(slot);
        }
    if (add) {
        runes.push_back(picked);
        slots.push_back(pool->selectSlot);
    }
    pool->setteamType(TEAM_TYPE_SECOND);
    SendLogicPacket::ASKWearRuneStone(runes, hero, slots);
    Push(GAME_EVENT_HEROTEAMLIST_SHOW);
    Click();
}

void RuneSelectUIView::onButtonUpLv(stage::Node* sender) {
    DataPool* pool = Pool();
    if (ItemStone* rune = RuneOf(sender); rune && pool) {
        // The level-up screen is handed its rune through the pool, so this is set before the event
        // is pushed.
        pool->selectItem = rune;
        Push(GAME_EVENT_RUNEUP_SHOW);
    }
    Click();
}

stage::LayoutReader::Factory RuneSelectLoader::loader() {
    return [] { return static_cast<stage::Node*>(RuneSelectUIView::create()); };
}

// --- RuneSelectUI ---------------------------------------------------------------------------------

RuneSelectUI::RuneSelectUI() {
    m_mutexGroup = kGroup;
}

void RuneSelectUI::CareEvent() {
    for (GAME_EVENT_ID id : {GAME_EVENT_RUNE_SELECT_SHOW, GAME_EVENT_RUNE_SELECT_UPDATA, GAME_EVENT_RUNE_SELECT_CLOSE,
                             GAME_EVENT_ITEM_BOX_TIP})
        m_careEvents.push_back(id);
}

void RuneSelectUI::OnGameEvent(const tGameEventData* event) {
    if (!event || !event->define) return;
    // A true result means that one of the three screen events was handled there, leaving only the
    // tip event for the test below.
    if (TakeScreenEvent(event,
                        {GAME_EVENT_RUNE_SELECT_SHOW, GAME_EVENT_RUNE_SELECT_UPDATA, GAME_EVENT_RUNE_SELECT_CLOSE}))
        return;
    if (event->define->id == GAME_EVENT_ITEM_BOX_TIP) onTip();
}

void RuneSelectUI::OnCreate() {
    BuildView([] { return BaseView::CreateFromLayout<RuneSelectUIView>(kLayoutFile, kViewClass); });
}

void RuneSelectUI::UpData() {
    // The cast relies on OnCreate building this view class; CanRefresh has to hold before m_view
    // is used.
    if (CanRefresh()) static_cast<RuneSelectUIView*>(m_view)->onDataUpdate(true);
}
