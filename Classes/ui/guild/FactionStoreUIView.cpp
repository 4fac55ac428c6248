// The guild shop: binding the eight slots, the refresh from the shop store, the countdown, the buy
// and the paid refresh.
#include "guild/FactionStoreUIView.h"

#include <utility>

#include "DataPool.h"
#include "EventSystem.h"
#include "GoodsReturnData.h"
#include "PlayerData.h"
#include "SendPacket.h"
#include "TextFormat.h"
#include "UtilTools.h"
#include "campaign/CampaignLookups.h"
#include "stage/Sprite.h"

using campaignui::Click;
using campaignui::Push;
using campaignui::UiText;
using campaignui::Window;

namespace {

// Runs the guild shop screen, from binding eight goods slots to sending purchases. Entering the
// view pushes an update event, which the controller turns into onDataUpdate, and shortly
// afterwards asks the server for goods. onDataUpdate fetches the pool's shop store, redraws the
// slots and starts the one-second countdown, which asks again when the time reaches 0. Buy buttons
// find their slot through the tags set in LayoutLoaded, and the paid refresh is held by a gate
// that the controller opens on the next update event.
constexpr const char* kSourceFile = "jni/../../Classes/ui/FactionStoreUIView";
constexpr const char* kCountdownKey = "factionStoreCountdown";
constexpr const char* kFirstAskKey = "factionStoreFirstAsk";

// Maps the price kind of a good to its icon. A kind outside 1 to 3 gives null, which onDataUpdate
// takes as a sign to leave the icon alone.
const char* CurrencyIcon(int currency) {
    switch (currency) {
        case 1: return "ZV_MStatusSp_Gem.png";
        case 2: return "ZV_MStatusSp_HZ.png";
        case 3: return "ZV_MStatusSp_GX.png";
        default: return nullptr;  // the layout's icon stays
    }
}

// Fills one argument into a language text; callers pass a number or a ready string through the
// same FormatArg.
std::string Formatted(int textId, const FormatArg& arg) {
    return TextFormat::FormatList(UtilTools::GET_TEXT_FROM_LANG(textId, 1), &arg, 1);
}

}  // namespace

FactionStoreUIView::FactionStoreUIView()
    : m_slots({"badyIcon%d", "huaFeiIcon%d", "bodyName%d", "huaFeiLabel%d", "onButtonGM%d", "gouMaiLabel%d", nullptr},
              kSlotTagBase, kSourceFile) {
    TrackAs("FactionStoreUIView");
}

stage::MenuButton::Handler FactionStoreUIView::ResolveSelector(const std::string& selector) {
    if (selector == "onButtonClose") return [this](stage::Node* sender) { onButtonClose(sender); };
    if (selector == "onButtonRefresh") return [this](stage::Node* sender) { onButtonRefresh(sender); };
    // Layout names count from 1 while the slots are indexed from 0, so onButtonGM1 belongs to slot
    // 0. All eight share one handler, which tells them apart by tag.
    for (int n = 1; n <= GoodsSlots::kSlots; ++n)
        if (selector == "onButtonGM" + std::to_string(n))
            return [this](stage::Node* sender) { onButtonGMCallback(sender); };
    return {};
}

bool FactionStoreUIView::BindMember(const std::string& name, stage::Node* node) {
    const char* f = kSourceFile;
    const std::pair<const char*, stage::Ptr<stage::TextLabel>*> labels[] = {
        {"mStoreLB", &mStoreLB},   {"mRefreshLB", &mRefreshLB}, {"mUpdateTimeLB", &mUpdateTimeLB},
        {"mDevoteLB", &mDevoteLB}, {"mGemLB", &mGemLB},
    };
    for (const auto& [key, member] : labels)
        if (name == key) return assignMember(*member, node, key, f);
    return m_slots.Bind(name, node);
}

void FactionStoreUIView::LayoutLoaded() {
    if (mStoreLB) mStoreLB->SetText(UiText(kStoreText));
    if (mRefreshLB) mRefreshLB->SetText(UiText(kRefreshText));
    for (stage::TextLabel* label : {mStoreLB.Get(), mRefreshLB.Get(), mUpdateTimeLB.Get(), mDevoteLB.Get(), mGemLB.Get()})
        if (label) label->SetFontName(kFont);
    const stage::Size window = Window();
    // Cancels the window's size against a 640 by 960 design. A window 1280 wide gives sx 0.5, so a
    // goods picture is scaled by 0.5 * 0.7 = 0.35 across.
    const float sx = 640.0f / window.width, sy = 960.0f / window.height;
    for (int i = 0; i < GoodsSlots::kSlots; ++i) {
        GoodsSlots::Slot& slot = m_slots.at(i);
        for (stage::TextLabel* label : {slot.name.Get(), slot.price.Get(), slot.caption.Get()})
            if (label) label->SetFontName(kFont);
        if (slot.picture) slot.picture->SetScale(sx * kPictureScale, sy * kPictureScale);
        if (slot.priceIcon) slot.priceIcon->SetScale(sx * kCurrencyScale, sy * kCurrencyScale);
    }
    // Must run before a buy press can be understood, since onButtonGMCallback turns the sender's
    // tag back into a slot number.
    m_slots.TagButtons();
}

void FactionStoreUIView::OnEnter() {
    BaseView::OnEnter();
    Push(GAME_EVENT_FACTION_STORE_UPDATE);
    ScheduleOnce(kFirstAskKey, [](float) { SendLogicPacket::ASKShopData(static_cast<EN_BLACK_SHOP_UPDATA_TYPE>(kAskGoods)); },
                 kFirstAskDelay);
}

void FactionStoreUIView::OnExit() {
    // The countdown callback captures this view, so it is stopped on leaving. The next
    // onDataUpdate finds it unscheduled and starts it again.
    Unschedule(kCountdownKey);
    Unschedule(kFirstAskKey);
    BaseView::OnExit();
}

void FactionStoreUIView::onDataUpdate(bool refresh) {
    if (!refresh) return;
    DataPool* pool = campaignui::Pool();
    // Fetched anew at each refresh because the view does not own the store. Null is allowed: the
    // countdown, the contribution and the refresh price are still handled before the early return
    // below.
    m_goods = pool ? pool->getGoodsReturnData() : nullptr;
    // One countdown a view, however many refreshes.
    if (!IsScheduled(kCountdownKey)) Schedule(kCountdownKey, [this](float) { update(); }, kCountdownSeconds);
    // Clears what earlier draws put on the pictures, so that a refresh does not pile new goods on
    // old ones.
    for (int i = 0; i < GoodsSlots::kSlots; ++i)
        if (m_slots.at(i).picture) m_slots.at(i).picture->RemoveAllChildren(true);
    const PlayerData* player = campaignui::OwnPlayer();
    if (mDevoteLB) mDevoteLB->SetText(Formatted(kDevoteText, player ? player->GetDetailInt(kContributionDetail) : 0));
    if (mGemLB) mGemLB->SetText(TextFormat::Format("%d", kRefreshPrice));
    if (!m_goods) return;
    for (int i = 0; i < GoodsSlots::kSlots; ++i) {
        GoodsSlots::Slot& slot = m_slots.at(i);
        const GoodsData goods = m_goods->getGoodsDataFaction(i);
        if (slot.caption) slot.caption->SetText(UiText(kBuyText));
        // A slot whose goods no table has keeps its price and button.
        GoodsSlots::DrawGoods(slot.picture.Get(), slot.name.Get(), goods.m_tableId, goods.m_kind, true);
        if (slot.price) slot.price->SetText(TextFormat::Format("%d", goods.m_price));
        const char* icon = CurrencyIcon(goods.m_priceKind);
        // Tries the icon as a sprite frame first and loads it as a file if there is no such frame.
        if (icon && slot.priceIcon && !slot.priceIcon->SetFrameByName(icon)) slot.priceIcon->SetFile(icon);
        if (slot.button) {
            // Enabled first and then disabled for a slot already bought, so a new assortment frees
            // buttons that the previous one had blocked.
            slot.button->SetEnabled(true);
            if (m_goods->GetBuyDataFaction(i)) slot.button->SetEnabled(false);
        }
    }
}

void FactionStoreUIView::update() {
    // No answer yet (-1): nothing to show or ask.
    if (!m_goods || m_goods->GetLastUpdateTimeFaction() < 0) return;
    // The guard above has ruled out negative values, which keeps the unsigned cast below from
    // turning -1 into a huge time.
    const int left = m_goods->GetLastUpdateTimeFaction();
    if (left == 0) SendLogicPacket::ASKShopData(static_cast<EN_BLACK_SHOP_UPDATA_TYPE>(kAskGoods));
    if (mUpdateTimeLB)
        mUpdateTimeLB->SetText(
            Formatted(kCountdownText, UtilTools::ConvertMillisecondToTimeString(static_cast<unsigned>(left))));
}

void FactionStoreUIView::onButtonClose(stage::Node*) {
    Push(GAME_EVENT_FACTION_STORE_CLOSE);
    Click();
}

void FactionStoreUIView::onButtonRefresh(stage::Node*) {
    // A press while the gate is held sends nothing and makes no click, so repeated presses before
    // the answer do not pay again.
    if (!m_refreshGate.Pass()) return;
    SendLogicPacket::ASKShopData(static_cast<EN_BLACK_SHOP_UPDATA_TYPE>(kPaidRefresh));
    Click();
}

void FactionStoreUIView::onButtonGMCallback(stage::Node* sender) {
    // At once, unconfirmed and soundless: the server refuses what cannot be bought.
    const int slot = sender ? m_slots.SlotOfTag(sender->Tag()) : -1;
    // An unknown tag gives a negative slot, and before the first refresh there is no store; in
    // both cases nothing is bought.
    if (slot < 0 || !m_goods) return;
    SendLogicPacket::BuyItem(static_cast<EN_SHOP_TYPE>(kGuildShop), m_goods->getGoodsDataFaction(slot).m_tableId, 1,
                             slot);
}

stage::LayoutReader::Factory FactionStoreUIViewLoader::loader() {
    return [] { return static_cast<stage::Node*>(FactionStoreUIView::create()); };
}

// --- FactionStoreUI --------------------------------------------------------------------------------

FactionStoreUI::FactionStoreUI() {
    m_layoutName = kGuideName;
    m_mutexGroup = kGroup;
}

void FactionStoreUI::CareEvent() {
    m_careEvents.push_back(GAME_EVENT_FACTION_STORE_SHOW);
    m_careEvents.push_back(GAME_EVENT_FACTION_STORE_UPDATE);
    m_careEvents.push_back(GAME_EVENT_FACTION_STORE_CLOSE);
}

void FactionStoreUI::OnGameEvent(const tGameEventData* event) {
    if (!event || !event->define) return;
    // Handled ahead of TakeScreenEvent because the gate must open even when CanRefresh then
    // refuses the redraw. The cast gives null while no view is built.
    if (event->define->id == GAME_EVENT_FACTION_STORE_UPDATE) {
        // The guild-shop answer frees the held refresh also while another screen is in front.
        if (auto* view = dynamic_cast<FactionStoreUIView*>(m_view)) view->refreshGate().Open();
        UpdateData();
        return;
    }
    TakeScreenEvent(event, {GAME_EVENT_FACTION_STORE_SHOW, kNoEvent, GAME_EVENT_FACTION_STORE_CLOSE});
}

void FactionStoreUI::OnCreate() {
    BuildView([] { return BaseView::CreateFromLayout<FactionStoreUIView>(kLayoutFile, kViewClass); });
}

void FactionStoreUI::UpdateData() {
    // The static cast relies on OnCreate building this view type and on CanRefresh being asked
    // first.
    if (CanRefresh()) static_cast<FactionStoreUIView*>(m_view)->onDataUpdate(true);
}
