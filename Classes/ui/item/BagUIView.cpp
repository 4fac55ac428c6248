// The bag: binding, the two tabs and their list, the rows, using once or ten times, the full-bag
// question, the pop-ups of a use; the controller that shows and refreshes it.
#include "item/BagUIView.h"

#include <algorithm>

#include "CommonPopView.h"
#include "DataPool.h"
#include "EventSystem.h"
#include "GameHelper.h"
#include "HandBookData.h"
#include "Item.h"
#include "MainNavgView.h"
#include "MainStatusView.h"
#include "MessageTipData.h"
#include "MessageTipView.h"
#include "ModalDialogView.h"
#include "NewGoodsData.h"
#include "ObjectHero.h"
#include "ObjectManager.h"
#include "ObjectSelf.h"
#include "PlayerData.h"
#include "RecruitData.h"
#include "SelfBagData.h"
#include "SendPacket.h"
#include "TextFormat.h"
#include "UseItemRewardPop.h"
#include "campaign/CampaignLookups.h"
#include "item/ItemRow.h"

namespace {

using campaignui::Click;
using campaignui::Pool;
using campaignui::Push;
using campaignui::UiText;
using campaignui::Window;

constexpr const char* kSourceFile = "jni/../../Classes/ui/Q_BagUIView";

constexpr int kGoodsTabText = 10610;
constexpr int kRecipesTabText = 10611;
constexpr int kHandbookText = 10612;
constexpr int kSellText = 10613;
constexpr int kUsesLeftText = 10614;
constexpr int kFullBagText = 10616;
constexpr int kComposeText = 10617;
constexpr int kReleaseText = 10618;
constexpr int kUseText = 11010;
constexpr int kUseTenText = 11503;
constexpr int kFullBagTitleText = 13727;

constexpr int kHandbookGoods = 2;
constexpr int kRecipeNotice = 0;
constexpr int kBagNotice = 2;
constexpr int kHeroNotice = 1;
constexpr int kEquipNotice = 5;
// Goes to pool->heroInfoFrom, while kPickToRelease below goes to pool->replaceType. Both are 4 but
// belong to different fields, so they must be changed apart.
constexpr int kReturnToBag = 4;
constexpr int kPickToRelease = 4;
constexpr int kEquipListOnBag = 0;

}  // namespace

namespace itemkind {

// loadGoodList compares this answer with the open tab, so a kind added here moves its items from
// the goods tab to the recipes tab, where neither use button gets its flag.
bool IsRecipe(int kind) {
    return kind == 1 || kind == 8 || kind == 9 || kind == 11;
}

int Kind(const Item& item) {
    return item.GetTableData().GetInt(8, 0);
}

int UseLimit(const Item& item) {
    return item.GetTableData().GetInt(26, -1);
}

}  // namespace itemkind

// --- BagUIView ------------------------------------------------------------------------------------

BagUIView::BagUIView() {
    TrackAs("BagUIView");
}

// Looks the layout's selector name up in a fixed table and wraps the member function in a lambda.
// The lambda holds the bare `this`, so it is valid just as long as the view lives. An unknown name
// gives an empty handler.
stage::MenuButton::Handler BagUIView::ResolveSelector(const std::string& selector) {
    using Member = void (BagUIView::*)(stage::Node*);
    static const struct {
        const char* name;
        Member handler;
    } kSelectors[] = {
        {"onButtonGood", &BagUIView::onButtonGoodsClick},   {"onButtonPeifang", &BagUIView::onButtonPeifangClick},
        {"onButtonTujian", &BagUIView::onButtonTujianClick}, {"onButtonCell", &BagUIView::onButtonCellClick},
        {"onButtonClose", &BagUIView::onButtonCloseClick},
    };
    for (const auto& entry : kSelectors)
        if (selector == entry.name) {
            const Member handler = entry.handler;
            return [this, handler](stage::Node* sender) { (this->*handler)(sender); };
        }
    return {};
}

bool BagUIView::BindMember(const std::string& name, stage::Node* node) {
    const char* f = kSourceFile;
    if (name == "mMainNavg") return assignMember(mMainNavg, node, "mMainNavg", f);
    if (name == "mMainStatus") return assignMember(mMainStatus, node, "mMainStatus", f);
    if (name == "BtnTxt_Cell") return assignMember(m_btnTxtCell, node, "BtnTxt_Cell", f);
    if (name == "BtnTxt_Good") return assignMember(m_btnTxtGood, node, "BtnTxt_Good", f);
    if (name == "BtnTxt_Peifang") return assignMember(m_btnTxtPeifang, node, "BtnTxt_Peifang", f);
    if (name == "BtnTxt_Tujian") return assignMember(m_btnTxtTujian, node, "BtnTxt_Tujian", f);
    if (name == "btnGood") return assignMember(m_btnGood, node, "btnGood", f);
    if (name == "btnPeifang") return assignMember(m_btnPeifang, node, "btnPeifang", f);
    return false;
}

void BagUIView::LayoutLoaded() {
    initUI();
    if (m_btnPeifang) {
        const stage::Size size = m_btnPeifang->ContentSize();
        // Position plus half the size is the upper right corner of a button anchored at its
        // centre: at (100, 50) with size 40 by 20 it gives (120, 60). The point is in the parent's
        // space, so it is turned into world coordinates for a badge that itself sits at (0, 0).
        const stage::Point corner{m_btnPeifang->Position().x + size.width / 2,
                                  m_btnPeifang->Position().y + size.height / 2};
        const stage::Node* parent = m_btnPeifang->Parent();
        m_badge = MessageTipView::create(1, {parent ? parent->ToWorldSpace(corner) : corner});
        if (m_badge) {
            m_badge->SetPosition(0, 0);
            AddChild(m_badge.Get(), kBadgeZ);
        }
    }
    SendLogicPacket::ASKClearUINoticeData(kBagNotice);
}

void BagUIView::initUI() {
    const struct {
        stage::TextLabel* label;
        int text;
    } captions[] = {{m_btnTxtCell.Get(), kSellText},
                    {m_btnTxtGood.Get(), kGoodsTabText},
                    {m_btnTxtPeifang.Get(), kRecipesTabText},
                    {m_btnTxtTujian.Get(), kHandbookText}};
    for (const auto& caption : captions) {
        if (!caption.label) continue;
        caption.label->SetFontName(itemui::kFont);
        caption.label->SetText(UiText(caption.text));
    }
    // A disabled tab button marks the open tab. m_tab starts as kGoods, so the goods button starts
    // disabled to match.
    if (m_btnGood) m_btnGood->SetEnabled(false);
    if (mMainNavg)
        if (stage::Node* parent = mMainNavg->Parent()) parent->ReorderChild(mMainNavg.Get(), kNavgZ);
}

void BagUIView::onDataUpdate(bool refresh) {
    if (!refresh) return;
    UpdateStates(true);
    loadGoodList(m_tab);
    updateTipNum();
}

void BagUIView::UpdateStates(bool active) {
    if (mMainNavg) {
        mMainNavg->m_enabled = active;
        mMainNavg->onDataUpdate(true);
    }
    if (mMainStatus) mMainStatus->onDataUpdate(true);
}

// Strictly greater, as std::sort requires: with >= two items of equal quality would each count as
// before the other, which is undefined behaviour. Items of equal quality come out in no fixed
// order.
bool BagUIView::sorTitemStar(const Item* a, const Item* b) {
    return GameHelper::getItemQuality(*a) > GameHelper::getItemQuality(*b);
}

// Rebuilds the list and its table from nothing. The list must be filled and sorted before
// AddTable, because the new table asks numberOfCellsInTableView and tableCellAtIndex, which read
// m_list.
void BagUIView::loadGoodList(int tab) {
    m_list.clear();
    DataPool* pool = Pool();
    if (SelfBagData* bag = pool ? pool->getSelfBagData() : nullptr) {
        for (unsigned i = 0; i < bag->GetBagSize(EM_ITEM_CONTAINER_GOODS); ++i) {
            Item* item = bag->getItem(i, EM_ITEM_CONTAINER_GOODS);
            if (!item) continue;
            // Keeps an item when both sides agree. Kind 8 is a recipe, so it stays on the recipes
            // tab (true == true) and drops out on the goods tab (true == false); kind 5 does the
            // reverse.
            if (itemkind::IsRecipe(itemkind::Kind(*item)) == (tab == kRecipes)) m_list.push_back(item);
        }
    }
    std::sort(m_list.begin(), m_list.end(), sorTitemStar);

    if (m_table) m_table->RemoveAllChildren(true);
    if (m_holder) m_holder->RemoveFromParent(true);
    // Cleared before the early return below, so an empty tab has a null m_table; onTip relies on
    // that to know there is no row to redraw.
    m_table = nullptr;
    m_holder = stage::Node::Create();
    m_holder->SetPosition(0, 0);
    AddChild(m_holder.Get(), kHolderZ);
    if (m_list.empty()) return;

    m_table = itemui::AddTable(*this, *m_holder, {{kTableX, kTableY}, {kRowWidth, kTableHeight}});
}

// Reads counter 0 alone, for the badge LayoutLoaded made with one number. An empty counter list
// leaves the number shown before.
void BagUIView::updateTipNum() {
    DataPool* pool = Pool();
    const MessageTipData* tips = pool ? pool->getMessageTipData() : nullptr;
    if (!tips || !m_badge) return;
    const std::vector<int> counters = tips->getBagTipNumVec();
    if (!counters.empty()) m_badge->setTipNum(0, counters[0]);
}

int BagUIView::getUseItemNumsByTableId(int tableId) {
    DataPool* pool = Pool();
    const HandBookData* book = pool ? pool->getHandBookData() : nullptr;
    if (!book) return 0;
    for (const Handbook& entry : book->getHandBook(GOODS_ILLUS_HANDBOOK_GOODS, true))
        if (entry.id == tableId) return entry.count;
    return 0;
}

// A cell is 0.136 of the window height and the row drawn in it 0.135, which leaves a thin gap
// between rows: 136 against 135 on a window 1000 high.
stage::Size BagUIView::tableCellSizeForIndex(stage::TablePane*, std::size_t) {
    const stage::Size window = Window();
    return {kRowWidth * window.width, kCellHeight * window.height};
}

std::size_t BagUIView::numberOfCellsInTableView(stage::TablePane*) {
    return m_list.size();
}

stage::TableCell* BagUIView::tableCellAtIndex(stage::TablePane* table, std::size_t index) {
    // A reused cell still carries the children of the row it showed before, so they are removed
    // first; otherwise two rows would be drawn over each other.
    stage::TableCell* cell = table ? table->DequeueCell() : nullptr;
    if (cell)
        cell->RemoveAllChildren(true);
    else
        cell = stage::TableCell::Create();
    Item* item = index < m_list.size() ? m_list[index] : nullptr;
    if (!item) return cell;

    const stage::Size window = Window();
    const float w = kRowWidth * window.width, h = kRowHeight * window.height;
    const int kind = itemkind::Kind(*item);
    const bool goodsTab = m_tab == kGoods;
    // useCallBack and useMoreItem read this tag back into m_lastRow, and onTip redraws that row
    // after the reply, so it has to equal the table index.
    const int tag = static_cast<int>(index);
    // Both buttons get their flag on the goods tab, and the second also needs kind 5, 7 or 10. A
    // kind 6 item therefore has the single use but not the use-ten button.
    std::vector<itemui::RowButton> buttons = {
        {"ZV_Public_Btn_Common.png", "ZV_Public_Btn_Common_Sel.png", {0.75f * w, 0.3f * h}, false, 0.65f,
         "useCallBack", [this](stage::Node* sender) { useCallBack(sender); }, UiText(kUseText), goodsTab, tag},
        {"ZV_Public_Btn_Com_Yellow.png", "ZV_Public_Btn_Com_Yellow_Sel.png", {}, true, 0.65f, "useMoreItem",
         [this](stage::Node* sender) { useMoreItem(sender); }, UiText(kUseTenText),
         goodsTab && (kind == itemkind::kEquipmentChest || kind == itemkind::kHeroItemB ||
                      kind == itemkind::kTenAtATime),
         tag},
    };
    const itemui::RowLook look{{w, h}, true, 16.0f, {0.45f * window.width, 0.08f * window.height}, 0.78f};
    const itemui::BuiltRow row = itemui::BuildItemRow(*cell, *item, look, buttons);
    row.description->SetScale(m_descScale);

    const int limit = itemkind::UseLimit(*item);
    // With a limit of 5 and 2 recorded uses the label shows 3. For a limit of -1 the difference
    // means nothing, for example -1 - 2 = -3, so the label is still built but hidden.
    stage::TextLabel* left = itemui::Label(
        TextFormat::Format(UiText(kUsesLeftText).c_str(), limit - getUseItemNumsByTableId(item->GetTableId())), 16,
        {0.7f * w, 0.56f * h}, {0.0f, 0.5f});
    left->SetVisible(limit != -1);
    cell->AddChild(left);
    return cell;
}

Item* BagUIView::ItemOf(stage::Node* sender) {
    return sender ? static_cast<Item*>(sender->UserData()) : nullptr;
}

// Counts the filled places and compares them with the capacity less kFreePlaces. With 100 places
// the bound is 80: 80 filled answers true, 79 false. A hero counts once its data is ready. Without
// a player the answer is false, so the use goes ahead.
bool BagUIView::CheckBagisFull(int kind) {
    DataPool* pool = Pool();
    ObjectManager* objects = pool ? pool->getObjectManager() : nullptr;
    ObjectSelf* self = objects ? objects->getSelf() : nullptr;
    const PlayerData* player = self ? self->GetPlayerData() : nullptr;
    if (!player) return false;
    unsigned count = 0;
    int capacity = 0;
    if (kind == 1) {
        if (const SelfBagData* bag = pool->getSelfBagData())
            for (unsigned i = 0; i < bag->GetBagSize(EM_ITEM_CONTAINER_EQUIP); ++i)
                if (bag->getItem(i, EM_ITEM_CONTAINER_EQUIP)) ++count;
        capacity = player->getEquipSize();
    } else {
        const int heroes = self->GetHeroVectorSize(EM_HERO_CONTAINER_NORMAL);
        for (int i = 0; i < heroes; ++i) {
            const ObjectHero* hero = self->getHero(static_cast<unsigned>(i), EM_HERO_CONTAINER_NORMAL);
            if (hero && hero->IsDataReady()) ++count;
        }
        capacity = player->getHeroBagSize();
    }
    // As unsigned on purpose: a capacity below the free places wraps high and is never full.
    return static_cast<unsigned>(capacity - static_cast<int>(kFreePlaces)) <= count;
}

// The tag lets dialogDidClick recognise this question. There the compose caption answers as button
// 0 and the release caption as button 1, so the order of the two texts matters.
void BagUIView::openFullBagDialog() {
    ModalDialogView* dialog =
        ModalDialogView::createDialog(UiText(kFullBagText), UiText(kFullBagTitleText), this, UiText(kComposeText),
                                      UiText(kReleaseText), true, DIALOG_MODEL_CONFIRM_CANCEL, false);
    if (!dialog) return;
    dialog->SetTag(kFullBagDialog);
    AddChild(dialog, kDialogZ);
}

bool BagUIView::fillsAFullBag(const Item* item) {
    // Reset first, so that a hero item leaves 0 and just a chest sets 1; dialogDidClick later
    // picks the equipment list or the hero list by it. A null item gets kind 0, matches no case
    // and returns false.
    m_fullKind = 0;
    const int kind = item ? itemkind::Kind(*item) : 0;
    if (kind == itemkind::kEquipmentChest) {
        m_fullKind = 1;
        return CheckBagisFull(1);
    }
    return (kind == itemkind::kHeroItemA || kind == itemkind::kHeroItemB) && CheckBagisFull(0);
}

void BagUIView::useCallBack(stage::Node* sender) {
    Item* item = ItemOf(sender);
    if (fillsAFullBag(item)) {
        openFullBagDialog();
        Click();
        return;
    }
    // Noted before the request, since the reply reaches onTip without a row of its own.
    if (sender) m_lastRow = sender->Tag();
    DataPool* pool = Pool();
    if (pool && pool->isInit && item) {
        pool->heroInfoFrom = kReturnToBag;
        SendLogicPacket::UseItem(item, nullptr, 1);
        Click();
    }
}

void BagUIView::useMoreItem(stage::Node* sender) {
    Item* item = ItemOf(sender);
    if (sender) m_lastRow = sender->Tag();
    if (fillsAFullBag(item)) {
        openFullBagDialog();
    } else if (item) {
        DataPool* pool = Pool();
        const SelfBagData* bag = pool ? pool->getSelfBagData() : nullptr;
        // Uses what is owned, up to ten, in one request: 23 owned sends 10, 4 owned sends 4.
        // Without a bag store the count falls back to 1.
        const int count = bag ? std::min(bag->getItemNumByTableId(item->GetTableId()), kUseTenMost) : 1;
        SendLogicPacket::UseItem(item, nullptr, count);
    }
    Click();
}

// A dialog with another tag is ignored. For the full-bag question, a button other than 0 or 1 just
// closes it.
void BagUIView::dialogDidClick(int button, ModalDialogView* dialog) {
    if (!dialog || dialog->Tag() != kFullBagDialog) return;
    dialog->closeDialogView();
    DataPool* pool = Pool();
    if (button == 0) {
        Push(GAME_EVENT_COMPOSE_SHOW);
    } else if (button == 1 && m_fullKind == 1) {
        Push(GAME_EVENT_EQUIP_LIST_SHOW);
        SendLogicPacket::ASKClearUINoticeData(kEquipNotice);
        if (pool) pool->equipListType = kEquipListOnBag;
    } else if (button == 1) {
        SendLogicPacket::ASKClearUINoticeData(kHeroNotice);
        if (pool) pool->replaceType = kPickToRelease;
        Push(GAME_EVENT_HEROREPLACE_SHOW);
    }
}

// m_tab has to change before onDataUpdate, which loads the list for that tab. One of the two tab
// buttons is left disabled, so the open tab cannot be pressed again.
void BagUIView::onButtonGoodsClick(stage::Node*) {
    if (m_btnGood) m_btnGood->SetEnabled(false);
    if (m_btnPeifang) m_btnPeifang->SetEnabled(true);
    m_tab = kGoods;
    onDataUpdate(true);
}

void BagUIView::onButtonPeifangClick(stage::Node*) {
    if (m_btnGood) m_btnGood->SetEnabled(true);
    if (m_btnPeifang) m_btnPeifang->SetEnabled(false);
    m_tab = kRecipes;
    // The recipes have a notice of their own, cleared when their tab is opened; opening the bag
    // clears kBagNotice instead.
    SendLogicPacket::ASKClearUINoticeData(kRecipeNotice);
    onDataUpdate(true);
}

void BagUIView::onButtonTujianClick(stage::Node*) {
    if (DataPool* pool = Pool()) pool->handBookType = kHandbookGoods;
    Push(GAME_EVENT_EQUIPMENTTUJIAN_SHOW);
    Click();
}

void BagUIView::onButtonCellClick(stage::Node*) {
    Push(GAME_EVENT_EQUIPMENTCELL_SHOW);
    Click();
}

void BagUIView::onButtonCloseClick(stage::Node*) {
    Push(GAME_EVENT_BAGOWN_CLOSE);
    Click();
    Push(GAME_EVENT_MAINPAGE_SHOW);
}

// Handles the reply to a use: shows the reward, redraws the used row, then releases the goods.
// Release comes last because the pop-up takes its type from the same store.
void BagUIView::onTip() {
    DataPool* pool = Pool();
    NewGoodsData* goods = pool ? pool->getNewGoodsData() : nullptr;
    if (goods) UseItemRewardPop::Show(*this, this, goods->getType());
    // A use that emptied the tab leaves no table; a row no longer shown needs no refresh.
    if (m_table && m_lastRow >= 0 && static_cast<std::size_t>(m_lastRow) < m_table->CellCount())
        m_table->UpdateCell(static_cast<std::size_t>(m_lastRow));
    if (goods) goods->Release();
}

// Shows the first recruited id alone, even when more are recorded; an empty list shows nothing.
void BagUIView::onTipHero() {
    DataPool* pool = Pool();
    const RecruitData* recruit = pool ? pool->getRecruitData() : nullptr;
    if (!recruit) return;
    const std::vector<int> ids = recruit->getTableID();
    if (ids.empty()) return;
    if (CommonPopView* pop = CommonPopView::createDialog(ids[0], 1, 1, 1)) AddChild(pop, kPopupZ);
}

stage::LayoutReader::Factory BagUIViewLoader::loader() {
    return [] { return static_cast<stage::Node*>(BagUIView::create()); };
}

// --- BagUI ----------------------------------------------------------------------------------------

BagUI::BagUI() {
    m_mutexGroup = kGroup;
}

// OnGameEvent acts on these five ids, so an event added to one of the two methods has to be added
// to the other.
void BagUI::CareEvent() {
    for (GAME_EVENT_ID id : {GAME_EVENT_BAGOWN_SHOW, GAME_EVENT_BAGOWN_UPDATA, GAME_EVENT_BAGOWN_CLOSE,
                             GAME_EVENT_ITEM_BOX_TIP, GAME_EVENT_ITEM_BABY_TIPS})
        m_careEvents.push_back(id);
}

void BagUI::OnGameEvent(const tGameEventData* event) {
    if (!event || !event->define) return;
    if (TakeScreenEvent(event, {GAME_EVENT_BAGOWN_SHOW, GAME_EVENT_BAGOWN_UPDATA, GAME_EVENT_BAGOWN_CLOSE})) return;
    if (event->define->id == GAME_EVENT_ITEM_BOX_TIP) onTip();
    if (event->define->id == GAME_EVENT_ITEM_BABY_TIPS) onTipHero();
}

void BagUI::OnCreate() {
    BuildView([] { return BaseView::CreateFromLayout<BagUIView>(kLayoutFile, kViewClass); });
}

void BagUI::UpData() {
    // The cast relies on OnCreate, which builds this screen's view as a BagUIView.
    if (CanRefresh()) static_cast<BagUIView*>(m_view)->onDataUpdate(true);
}

void BagUI::onTip() {
    if (CanRefresh()) static_cast<BagUIView*>(m_view)->onTip();
}

void BagUI::onTipHero() {
    if (CanRefresh()) static_cast<BagUIView*>(m_view)->onTipHero();
}
