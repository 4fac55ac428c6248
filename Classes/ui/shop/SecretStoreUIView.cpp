// The shop: binding, the four tabs, the mystery slots and their countdown, the item shop rows and
// their quantity dialog, the VIP gift and recharge rows, the first-recharge gift, the tutorial
// steps; the controller that shows and refreshes it.
#include "shop/SecretStoreUIView.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "AchievementData.h"
#include "DataBase.h"
#include "DataBaseSystem.h"
#include "DataPool.h"
#include "DialogBuyView.h"
#include "EventSystem.h"
#include "GameHelper.h"
#include "GoodsReturnData.h"
#include "GuideData.h"
#include "MainNavgView.h"
#include "MainStatusView.h"
#include "MenuEx.h"
#include "MessageTipView.h"
#include "PlayerData.h"
#include "RechargeData.h"
#include "RequestKinds.h"
#include "SelfBagData.h"
#include "SendPacket.h"
#include "SoundSystem.h"
#include "TextFormat.h"
#include "UtilTools.h"
#include "VIPData.h"
#include "campaign/CampaignLookups.h"
#include "guidelinesLayer.h"
#include "item/ItemRow.h"
#include "stage/NineSlice.h"
#include "stage/Sprite.h"
#include "system/Console.h"

namespace {

using campaignui::ButtonFrom;
using campaignui::Click;
using campaignui::OwnPlayer;
using campaignui::Pool;
using campaignui::Push;
using campaignui::SpriteFrom;
using campaignui::UiText;
using campaignui::Window;

constexpr const char* kSourceFile = "jni/../../Classes/ui/SecretStoreUIView";
constexpr const char* kFont = itemui::kFont;
// Each timer has its own key, so drawMystery can ask whether the countdown already runs and OnExit
// can drop both timers by name.
constexpr const char* kCountdownKey = "SecretStoreUIView::countdown";
constexpr const char* kFirstAskKey = "SecretStoreUIView::firstAsk";
constexpr float kCountdownSeconds = 1.0f;
constexpr float kFirstAskDelay = 0.02f;

constexpr int kCommonItemTable = 4;
constexpr int kEquipTable = 5;
constexpr int kChargeTable = 26;
constexpr int kChargePrizeTable = 27;
constexpr int kAchieveTable = 28;
constexpr int kVipTable = 40;
// Columns read from this table: 1 is the shop kind, 2 the item id in the common item table, 5 the
// price and 7 the currency.
constexpr int kShopnewTable = 58;
constexpr int kItemShopKind = 1;
constexpr int kHonourItem = 12091009;
// Bought by onButtonBuyOK, one piece, without reading the count from a dialog.
constexpr int kTutorialItem = 12011001;
// Zero-based like the other slot indexes here, so 4 is the fifth slot.
constexpr int kTutorialSlot = 4;

constexpr int kMysteryShop = 2;  // BuyItem's shop kinds
constexpr int kItemShop = 1;
constexpr int kFreeAsk = 0;  // ASKShopData kinds
constexpr int kPaidAsk = 1;

// UI texts.
constexpr int kTabTexts[] = {24109, 24110, 24111, 13316};
constexpr int kHonourText = 15002;
constexpr int kCountdownText = 15003;
constexpr int kBuyText = 15004;
constexpr int kCountText = 15008;
constexpr int kUnitText = 15009;
// Indexed by the currency in column 7 of an item shop row; getItemNode checks for 0 .. 2 before it
// indexes.
constexpr int kPriceTexts[] = {11132, 11131, 11151};
constexpr int kGemPriceText = 11131;
constexpr int kHintText = 24113;
constexpr int kHurryText = 24112;
constexpr int kVipLookText = 24118;
constexpr int kChargeGemsText = 23000;
constexpr int kChargeBonusText = 23001;
constexpr int kChargePriceText = 23002;
constexpr int kChargeNoteText = 23003;
constexpr int kFirstChargeTitle = 23004;
constexpr int kVipProgressText = 23005;
constexpr int kClaimText = 13002;

// Shares of the window. The table cell is slightly larger than the content centred in it, which
// leaves the gap between rows: on a 640 x 960 window a cell is 134.4 high and its content 129.6.
// The first-recharge row is twice as high as the others.
constexpr float kRowW = 0.98f, kRowH = 0.14f, kFirstRowH = 0.28f;
constexpr float kCellW = 0.96f, kCellH = 0.135f;
// These are shares of tableviewNode's size, not of the window.
constexpr float kTableW = 0.96f, kTableH = 0.62f, kRechargeTableH = 0.56f;
constexpr float kTableX = 0.02f, kTableY = 0.125f;
constexpr float kIconScale = 0.7f;
constexpr int kEnterSounds[] = {0, -1, 1, 3};  // by tab; the item shop plays none

constexpr stage::Color3 kGreen{50, 255, 150};
constexpr stage::Color3 kItemGreen{50, 220, 50};
constexpr stage::Color3 kYellow{255, 255, 0};
constexpr stage::Color3 kOrange{255, 127, 0};
constexpr stage::Color3 kBlue{39, 211, 241};

// Null when the table system does not exist, so callers test the result before they read rows.
const DataBase* Table(int id) {
    const DataBaseSystem* tables = DataBaseSystem::GetSingletonPtr();
    return tables ? tables->GetDataBase(id) : nullptr;
}

// Gives an empty record when the table is absent; callers test the record itself instead of the
// table.
DBRecord Keyed(int table, int key) {
    const DataBase* db = Table(table);
    return db ? db->GetRecordByIndexKey(key) : DBRecord();
}

// Without player or VIP data the level counts as 0, which keeps gifts that ask for a higher level
// disabled.
int VipLevel() {
    const PlayerData* player = OwnPlayer();
    const VIPData* vip = player ? player->getVIPData() : nullptr;
    return vip ? vip->getVipLvl() : 0;
}

// Without guide data the step is -1, which matches none of the steps tested in this code.
int TutorialStep() {
    const DataPool* pool = Pool();
    const GuideData* guide = pool ? pool->getGuideData() : nullptr;
    return guide ? guide->getCurStep() : -1;
}

stage::TextLabel* Label(const std::string& value, float size, stage::Point at, stage::Point anchor,
                        stage::Color3 colour = {255, 255, 255}) {
    stage::TextLabel* label = itemui::Label(value, size, at, anchor);
    label->SetColor(colour);
    return label;
}

// The box sets the wrapping width. With the anchor at the left middle, `at.y` is the vertical
// centre of the box, not its first line.
stage::TextLabel* Wrapped(const std::string& value, float size, stage::Size box, stage::Point at,
                          stage::Color3 colour = {255, 255, 255}) {
    stage::TextLabel* label = stage::TextLabel::Create(value, kFont, size, box);
    label->SetAnchor({0.0f, 0.5f});
    label->SetPosition(at);
    label->SetColor(colour);
    return label;
}

// The text of `id` as a format filled with the arguments.
template <class... Args>
std::string Formatted(int id, const Args&... args) {
    // The arguments must come in the order and with the types the text's placeholders expect;
    // strings are therefore passed as c_str().
    return TextFormat::Format(UiText(id).c_str(), args...);
}

// An icon at `at` with the quality frame over it, both at the icons' scale.
void AddFramedIcon(stage::Node& parent, const std::string& icon, const std::string& frame, stage::Point at) {
    // The layer is chosen by comparing addresses, not names, so the frame gets z 1 even if both
    // names are equal. A picture that cannot be loaded is skipped and the other one is still
    // drawn.
    for (const std::string* name : {&icon, &frame}) {
        stage::Sprite* sprite = SpriteFrom(*name);
        if (!sprite) continue;
        sprite->SetPosition(at);
        sprite->SetScale(kIconScale);
        parent.AddChild(sprite, name == &frame ? 1 : 0);
    }
}

// A row button in a menu that takes touches only inside the table's clip rectangle.
stage::MenuButton* AddRowButton(stage::Node& row, stage::Rect clip, const char* normal, const char* selected,
                                const char* disabled, stage::Point at, const char* selector,
                                stage::MenuButton::Handler handler) {
    // The menu sits at the row's origin, so `at` is in row coordinates. If no button can be made,
    // the row gets an empty menu without a caption and the caller receives null.
    MenuPEx* menu = MenuPEx::create(clip);
    menu->SetPosition(0, 0);
    stage::MenuButton* button = stage::MenuButton::CreateFromFrames(normal, selected, disabled ? disabled : "");
    // The names are tried as sprite frames first and as picture files second.
    if (!button) button = stage::MenuButton::CreateFromFiles(normal, selected, disabled ? disabled : "");
    if (button) {
        button->SetPosition(at);
        button->SetSelectorName(selector);
        button->SetHandler(std::move(handler));
        menu->AddChild(button);
        // The caption is a child of the row, not of the button, and is placed on the same centre
        // point.
        row.AddChild(Label(UiText(kBuyText), 20, at, {0.5f, 0.5f}), itemui::kCaptionZ);
    }
    row.AddChild(menu);
    return button;
}

// The quality frame name of a positive quality, frame 4 otherwise.
std::string Frame(int quality) {
    return GoodsSlots::FrameOf(quality);
}

// Splits at '|' and drops empty parts: "1||3" gives "1" and "3", and an empty list gives no parts.
// The loop also accepts `from` equal to the size, which is where a trailing bar leaves it.
std::vector<std::string> SplitBars(const std::string& list) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    while (from <= list.size()) {
        const std::size_t bar = list.find('|', from);
        const std::size_t end = bar == std::string::npos ? list.size() : bar;
        if (end > from) parts.push_back(list.substr(from, end - from));
        if (bar == std::string::npos) break;
        from = bar + 1;
    }
    return parts;
}

// Accepts the text only if the number reaches its last character: "12" gives 12, while "12x" fails
// because strtol stops at the x. `out` is written on success only.
bool ParseInt(const std::string& textValue, int& out) {
    if (textValue.empty()) return false;
    char* end = nullptr;
    const long value = std::strtol(textValue.c_str(), &end, 10);
    if (*end != '\0' || value < INT32_MIN || value > INT32_MAX) return false;
    out = static_cast<int>(value);
    return true;
}

// A currency given as a prize. It has no item row, so its caption text and icon are kept here;
// `id` is compared as text with the entry in the prize list.
struct Currency {
    const char* id;
    int text;
    const char* icon;
};
constexpr Currency kPrizeCurrencies[] = {
    {"1", 13604, "AA_item_jingbitubiao.png"},
    {"2", 13605, "AA_item_zhuanshitubiao.png"},
    {"0", 13609, "AA_item_xunzhang.png"},
};
// Currencies have no quality column to read, so their frame uses this fixed quality.
constexpr int kCurrencyQuality = 5;

}  // namespace

// --- VipCell -------------------------------------------------------------------------------------

VipCell* VipCell::create(int giftId, stage::Rect clip) {
    // The cell is handed to the autorelease pool before init runs, so a cell whose init fails is
    // still released. The caller then gets null and leaves the table cell empty.
    auto* cell = new VipCell();
    cell->Autorelease();
    return cell->init(giftId, clip) ? cell : nullptr;
}

// Builds the row from the achievement table: column 1 is the name, 2 the icon, 13 the description,
// 18 the gem price and 26 the quality. It fails before adding children when the row or the player
// is absent.
bool VipCell::init(int giftId, stage::Rect clip) {
    m_giftId = giftId;
    m_row = Keyed(kAchieveTable, giftId);
    const PlayerData* player = OwnPlayer();
    if (!m_row || !player) return false;
    const stage::Size window = Window();
    const float w = kCellW * window.width, h = kCellH * window.height;
    SetContentSize({w, h});
    if (stage::Node* back = itemui::RowBackground({w, h})) {
        back->SetPosition(0.5f * w, 0.5f * h);
        AddChild(back);
    }
    AddFramedIcon(*this, m_row.GetText(2, ""), Frame(m_row.GetInt(26, 0)), {0.13f * w, 0.5f * h});
    const float nameX = 0.21f * window.width;
    AddChild(Label(m_row.GetText(1, ""), 20, {nameX, 0.7f * h}, {0.0f, 0.5f}, kGreen), itemui::kNameZ);
    AddChild(Wrapped(m_row.GetText(13, ""), 18, {0.5f * w, 60.0f}, {nameX, 0.32f * h}));
    // The label ends at 0.89 of the width and the "1" starts two units to the right of that point,
    // so the two stay together whatever the length of the translated text.
    stage::TextLabel* count = Label(UiText(kCountText), 18, {0.89f * w, 0.8f * h}, {1.0f, 0.5f});
    AddChild(count);
    AddChild(Label("1", 18, {0.89f * w + 2.0f, 0.8f * h}, {0.0f, 0.5f}, kGreen));
    const std::string price = std::to_string(m_row.GetInt(18, 0));
    // Subtracting half the label's width from its right edge gives its centre, so the price stands
    // centred under the count text.
    AddChild(Label(Formatted(kGemPriceText, price.c_str()), 15,
                   {0.89f * w - 0.5f * count->ContentSize().width, 0.6f * h}, {0.5f, 0.5f}, kYellow));
    m_button = AddRowButton(*this, clip, "ZV_Public_Btn_Com_Yellow.png", "ZV_Public_Btn_Com_Yellow_Sel.png",
                            "ZV_Public_Btn_Common_Gray.png", {0.83f * w, 0.27f * h}, "onVipPressed",
                            [this](stage::Node* sender) { onPressed(sender); });
    if (m_button) {
        // The tag carries the gift id to SecretStoreUIView::onVipPressed, which sends it to the
        // server.
        m_button->SetTag(giftId);
        // The column alone decides; the server refuses a pack bought before.
        m_button->SetEnabled(VipLevel() >= m_row.GetInt(SecretStoreUIView::kVipLevelColumn, 0));
    }
    return true;
}

// Both the target and the method must be set before a press has an effect; the view does so right
// after it creates the cell.
void VipCell::setTarget(BaseView* target, Press press) {
    m_target = target;
    m_press = press;
}

void VipCell::onPressed(stage::Node* sender) {
    if (m_target && m_press) (m_target->*m_press)(sender);
}

// --- RechageCell ---------------------------------------------------------------------------------

RechageCell* RechageCell::create(const DBRecord& row, bool bought, stage::Rect clip, PaidPressGate* gate) {
    auto* cell = new RechageCell();
    cell->Autorelease();
    return cell->init(row, bought, clip, gate) ? cell : nullptr;
}

// Builds a row from the charge table: column 0 is the charge id, 1 the gems and 2 the bonus. The
// gate belongs to the view and is shared by the recharge rows, so it must outlive the cell; with a
// null gate presses are not held.
bool RechageCell::init(const DBRecord& row, bool bought, stage::Rect clip, PaidPressGate* gate) {
    m_row = row;
    m_gate = gate;
    if (!m_row) return false;
    const stage::Size window = Window();
    const float w = kCellW * window.width, h = kCellH * window.height;
    SetContentSize({w, h});
    if (stage::Node* back = itemui::RowBackground({w, h})) {
        back->SetPosition(0.5f * w, 0.5f * h);
        AddChild(back);
    }
    AddFramedIcon(*this, "AA_item_zhuanshitubiao.png", "ZV_Public_HeroIcon_1.png", {0.13f * w, 0.5f * h});
    const float x = 0.25f * window.width;
    AddChild(Label(Formatted(kChargeGemsText, row.GetInt(1, 0)), 24, {x, 0.77f * h}, {0.0f, 0.5f}, kYellow));
    // -1 stands for no bonus and also for an absent value; a bonus of 0 still gets its line.
    const int bonus = row.GetInt(2, -1);
    if (bonus != -1) AddChild(Wrapped(Formatted(kChargeBonusText, bonus), 20, {0.5f * w, 60.0f}, {x, 0.36f * h}, kGreen));
    const int chargeId = row.GetInt(0, 0);
    // The id doubles as the price in hundredths: 600 is shown as 6.0. The division by 100.0 keeps
    // the fraction, so 650 gives 6.5.
    AddChild(Label(Formatted(kChargePriceText, chargeId, chargeId / 100.0), 28, {x, 0.2f * h}, {0.0f, 0.5f}, kOrange));
    AddChild(Label(UiText(kChargeNoteText), 18, {0.97f * w, 0.2f * h}, {1.0f, 0.5f}, kBlue));
    const stage::Point at{0.83f * w, 0.5f * h};
    m_button = AddRowButton(*this, clip, "ZV_Public_Btn_Common.png", "ZV_Public_Btn_Common_Sel.png",
                            "ZV_Public_Btn_Common_Gray.png", at, "onChargePressed",
                            [this](stage::Node* sender) { onChargePressed(sender); });
    // The double badge stands just above the middle of the button, and only on tiers not bought
    // yet.
    if (!bought) {
        if (stage::Sprite* badge = SpriteFrom("czDouble.png")) {
            badge->SetAnchor({0.5f, 0.0f});
            badge->SetPosition(at.x, at.y + 0.02f * h);
            AddChild(badge, itemui::kNameZ);
            m_double = badge;
        }
    }
    return true;
}

void RechageCell::onChargePressed(stage::Node*) {
    // A payment holds every recharge row until its answer, so a double tap starts one order.
    if (m_gate && !m_gate->Pass()) return;
    // Column 0 identifies the tier to the server; the gems and the bonus are for display and are
    // not sent.
    SendLogicPacket::Charge(m_row.GetInt(0, 0));
    Click();
}

// --- SecretStoreUIView ---------------------------------------------------------------------------

SecretStoreUIView::SecretStoreUIView()
    : m_slots({"badyIcon%d", "huaFeiIcon%d", "bodyName%d", "huaFeiLabel%d", "onButtonGM%d", "gouMaiLabel%d",
               "spritebaby%d"},
              kSlotTagBase, kSourceFile) {
    TrackAs("SecretStoreUIView");
}

// Turns a selector name from the layout into a handler bound to this view. An unknown name gives
// an empty handler.
stage::MenuButton::Handler SecretStoreUIView::ResolveSelector(const std::string& selector) {
    using Member = void (SecretStoreUIView::*)(stage::Node*);
    static const struct {
        const char* name;
        Member handler;
    } kSelectors[] = {
        {"onButtonSMStore", &SecretStoreUIView::onButtonSMStoreCallback},
        {"onButtonDJStore", &SecretStoreUIView::onButtonDJStoreCallback},
        {"onButtonVIPStore", &SecretStoreUIView::onButtonVIPStoreCallback},
        {"onButtonCZStore", &SecretStoreUIView::onButtonCZStoreCallback},
        {"onButtonClose", &SecretStoreUIView::onButtonCloseCallback},
        {"updataHurry", &SecretStoreUIView::updataHurry},
        {"onButtonVIPLook", &SecretStoreUIView::onButtonVIPLook},
    };
    for (const auto& entry : kSelectors)
        if (selector == entry.name) {
            // The method pointer is copied out so that the lambda holds it by value and not
            // through the loop variable.
            const Member handler = entry.handler;
            return [this, handler](stage::Node* sender) { (this->*handler)(sender); };
        }
    // The numbered buy buttons share one handler, which finds the slot from the button's tag.
    // LayoutLoaded must therefore have tagged them before the first press.
    for (int n = 1; n <= GoodsSlots::kSlots; ++n)
        if (selector == "onButtonGM" + std::to_string(n))
            return [this](stage::Node* sender) { onButtonGMCallback(sender); };
    return {};
}

// The slots get the first look at a name, then the labels, buttons and nodes of this view. False
// means that the name belongs to none of them.
bool SecretStoreUIView::BindMember(const std::string& name, stage::Node* node) {
    const char* f = kSourceFile;
    if (m_slots.Bind(name, node)) return true;
    const struct {
        const char* name;
        stage::Ptr<stage::TextLabel>* member;
    } labels[] = {{"smStoreLabel", &smStoreLabel}, {"djStoreLabel", &djStoreLabel},
                  {"vipStoreLabel", &vipStoreLabel}, {"czStoreLabel", &czStoreLabel},
                  {"updataTime", &updataTime},     {"hasHSHuoBi", &hasHSHuoBi},
                  {"text", &text},                 {"hurryLabel", &hurryLabel},
                  {"VIPLookLabel", &VIPLookLabel}, {"chongZhiLabel", &chongZhiLabel}};
    for (const auto& label : labels)
        if (name == label.name) return assignMember(*label.member, node, label.name, f);
    const struct {
        const char* name;
        stage::Ptr<stage::MenuButton>* member;
    } buttons[] = {{"smStoreBtn", &smStoreBtn}, {"djStoreBtn", &djStoreBtn}, {"vipStoreBtn", &vipStoreBtn},
                   {"czStoreBtn", &czStoreBtn}};
    for (const auto& button : buttons)
        if (name == button.name) return assignMember(*button.member, node, button.name, f);
    const struct {
        const char* name;
        stage::Ptr<stage::Node>* member;
    } nodes[] = {{"smStore", &smStore}, {"tableviewNode", &tableviewNode}, {"czStore", &czStore},
                 {"czDouble", &czDouble}};
    for (const auto& entry : nodes)
        if (name == entry.name) return assignMember(*entry.member, node, entry.name, f);
    if (name == "mMainNavg") return assignMember(mMainNavg, node, "mMainNavg", f);
    if (name == "mMainStatus") return assignMember(mMainStatus, node, "mMainStatus", f);
    return false;
}

// Runs once the layout's members are bound. Members are tested before use, so a layout without one
// of them still loads. The recharge lists must be filled before selectTab, because the recharge
// tab reads them as soon as it is opened.
void SecretStoreUIView::LayoutLoaded() {
    for (stage::TextLabel* label : {smStoreLabel.Get(), djStoreLabel.Get(), vipStoreLabel.Get(), czStoreLabel.Get(),
                                    updataTime.Get(), hasHSHuoBi.Get(), text.Get(), hurryLabel.Get(),
                                    VIPLookLabel.Get(), chongZhiLabel.Get()})
        if (label) label->SetFontName(kFont);
    // Shows a plain "0" until the first countdown tick with server data replaces it.
    if (updataTime) updataTime->SetText(Formatted(kCountdownText, "0"));
    stage::TextLabel* tabs[] = {smStoreLabel.Get(), djStoreLabel.Get(), vipStoreLabel.Get(), czStoreLabel.Get()};
    for (int i = 0; i < 4; ++i)
        if (tabs[i]) tabs[i]->SetText(UiText(kTabTexts[i]));
    if (text) text->SetText(UiText(kHintText));
    if (hurryLabel) hurryLabel->SetText(UiText(kHurryText));
    if (VIPLookLabel) VIPLookLabel->SetText(UiText(kVipLookText));

    const stage::Size window = Window();
    // Stretch factors against a 640 x 960 design size. The picture and the price icon are divided
    // by the same factors the background is multiplied by: at sx = 2 the background gets 2 and the
    // picture 0.35, so the product stays 0.7 and the icon keeps its proportions.
    const float sx = window.width / 640.0f, sy = window.height / 960.0f;
    for (int i = 0; i < GoodsSlots::kSlots; ++i) {
        GoodsSlots::Slot& slot = m_slots.at(i);
        if (slot.caption) {
            slot.caption->SetFontName(kFont);
            slot.caption->SetText(UiText(kBuyText));
        }
        if (slot.name) slot.name->SetFontName(kFont);
        if (slot.price) slot.price->SetFontName(kFont);
        if (slot.background) {
            slot.background->SetScaleX(sx);
            slot.background->SetScaleY(sy);
        }
        if (slot.picture) {
            slot.picture->SetScaleX(0.7f / sx);
            slot.picture->SetScaleY(0.7f / sy);
        }
        if (slot.priceIcon) {
            slot.priceIcon->SetScaleX(0.5f / sx);
            slot.priceIcon->SetScaleY(0.5f / sy);
        }
    }
    // Gives the buy buttons the tags that SlotOfTag later turns back into slot indexes.
    m_slots.TagButtons();

    // The mystery tab builds no table of its own, so this one makes sure that a table exists
    // whichever tab opens first.
    reloadTable(kTableH);

    // The table line is kept beside the row because the server's bought flags are indexed by line,
    // not by position in the list shown.
    if (const DataBase* charges = Table(kChargeTable))
        for (int line = 0; line < charges->GetRecordsNum(); ++line) {
            const DBRecord row = charges->GetRecordByLineNum(line);
            if (!row) continue;
            m_rechargeList.push_back(row);
            m_rechargeLines.push_back(line);
        }
    std::reverse(m_rechargeList.begin(), m_rechargeList.end());
    std::reverse(m_rechargeLines.begin(), m_rechargeLines.end());

    // s_beginType lets another screen choose the opening tab: 1 is items, 2 VIP and 3 recharge;
    // other values open the mystery shop.
    int tab = kMystery;
    switch (s_beginType) {
        case 1: tab = kItems; break;
        case 2: tab = kVip; break;
        case 3: tab = kRecharge; break;
        default: break;
    }
    selectTab(tab);
    if (kEnterSounds[tab] >= 0)
        if (SoundSystem* sound = SoundSystem::GetSingletonPtr()) sound->playEnterViewEffect(kEnterSounds[tab]);
    // The request is used up here, so the next opening starts on the mystery tab unless a tab is
    // asked for again.
    s_beginType = -1;

    // The badge is a child of the view, while the button's position is relative to its own parent,
    // hence the change to world coordinates. The single point passed is the index 0 that
    // updateNumTip fills.
    if (vipStoreBtn && vipStoreBtn->Parent()) {
        const stage::Point centre =
            vipStoreBtn->Parent()->ToWorldSpace(vipStoreBtn->Position());
        m_badge = MessageTipView::create(1, {centre});
        if (m_badge) AddChild(m_badge.Get(), 10);
    }
}

// Asks for the mystery goods on each entry to the stage, whichever tab is open.
void SecretStoreUIView::OnEnter() {
    BaseView::OnEnter();
    ScheduleOnce(kFirstAskKey, [this](float) { askMystery(); }, kFirstAskDelay);
}

// Both timer callbacks hold `this`, so they are removed when the view leaves. After a new entry,
// the answer to the free ask runs drawMystery, which starts the countdown again.
void SecretStoreUIView::OnExit() {
    Unschedule(kCountdownKey);
    Unschedule(kFirstAskKey);
    BaseView::OnExit();
}

void SecretStoreUIView::askMystery() {
    // Set before sending, so the next refresh redraws the mystery slots and does not rebuild the
    // open tab.
    m_pending = true;
    SendLogicPacket::ASKShopData(static_cast<EN_BLACK_SHOP_UPDATA_TYPE>(kFreeAsk));
}

// The table's box in world coordinates, for the row menus that must ignore touches outside the
// visible list. The rectangle is empty while the table has no parent.
stage::Rect SecretStoreUIView::clipRect() const {
    if (!m_table || !m_table->Parent()) return {};
    const stage::Rect box = m_table->BoundingBox();
    return {m_table->Parent()->ToWorldSpace(box.origin), box.size};
}

// Replaces the table with one whose height is the given share of the holder: for a holder 1000
// high, 0.62 gives 620. The data callbacks read m_tab and the lists, so those must be up to date
// before the call.
void SecretStoreUIView::reloadTable(float heightShare) {
    if (!tableviewNode) return;
    const stage::Size holder = tableviewNode->ContentSize();
    const stage::Size size{kTableW * holder.width, heightShare * holder.height};
    // Built anew on every reload, so a list always opens at its top row.
    if (m_table) m_table->RemoveFromParent(true);
    m_table = stage::TablePane::Create(this, size);
    m_table->SetAxis(stage::ScrollAxis::Vertical);
    m_table->SetPosition(kTableX * holder.width, kTableY * holder.height);
    m_table->SetTableListener(this);
    m_table->SetFillOrder(stage::FillOrder::TopDown);
    tableviewNode->AddChild(m_table.Get());
    // Reload comes after AddChild because the rows take their touch area from clipRect(), which
    // needs the table's parent.
    m_table->Reload();
}

// Opens a tab, or rebuilds the one already open when onDataUpdate calls it. m_tab is set first
// because the table callbacks choose their rows by it.
void SecretStoreUIView::selectTab(int tab) {
    m_tab = tab;
    stage::MenuButton* buttons[] = {smStoreBtn.Get(), djStoreBtn.Get(), vipStoreBtn.Get(), czStoreBtn.Get()};
    for (int i = 0; i < 4; ++i) {
        if (!buttons[i]) continue;
        if (i == tab)
            buttons[i]->Select();
        else
            buttons[i]->Unselect();
    }
    // The recharge tab shows both czStore and the table; the mystery tab is the only one that
    // hides the table.
    if (smStore) smStore->SetVisible(tab == kMystery);
    if (czStore) czStore->SetVisible(tab == kRecharge);
    if (tableviewNode) tableviewNode->SetVisible(tab != kMystery);
    switch (tab) {
        case kItems:
            // The list is read afresh on each selection, and clearing it first avoids duplicates.
            // Button tags and m_lastRow are positions in this filtered list, not lines of the
            // table.
            m_itemList.clear();
            if (const DataBase* shop = Table(kShopnewTable))
                for (int line = 0; line < shop->GetRecordsNum(); ++line) {
                    const DBRecord row = shop->GetRecordByLineNum(line);
                    if (row && row.GetInt(1, 0) == kItemShopKind) m_itemList.push_back(row);
                }
            reloadTable(kTableH);
            break;
        case kVip:
            rebuildVipList();
            reloadTable(kTableH);
            break;
        case kRecharge: {
            setVipTip();
            const PlayerData* player = OwnPlayer();
            // Must be set before the reload: the row count, the height of the first row and the
            // bought flags come from it.
            m_recharge = player ? player->getRechargeData() : nullptr;
            reloadTable(kRechargeTableH);
            break;
        }
        default:
            // Draws the goods the data pool holds at this moment; switching tabs sends no request
            // to the server.
            drawMystery();
            break;
    }
}

// Lists the gifts whose state is not 2. The VIP level is not tested here, so a gift above the
// player's level is still listed, with its button disabled by VipCell.
void SecretStoreUIView::rebuildVipList() {
    m_vipList.clear();
    const DataPool* pool = Pool();
    const AchievementData* achievements = pool ? pool->getAchievementData() : nullptr;
    if (!achievements) return;
    for (const auto& achieve : achievements->getAll())
        if (achieve && IsVipGift(achieve->getId()) && achieve->getState() != 2) m_vipList.push_back(achieve->getId());
}

// Counts the gifts for the badge on the VIP tab. Unlike the list, it takes only those within the
// player's VIP level.
int SecretStoreUIView::VipGiftCount() {
    const DataPool* pool = Pool();
    const AchievementData* achievements = pool ? pool->getAchievementData() : nullptr;
    if (!achievements) return 0;
    const int vipLevel = VipLevel();
    int count = 0;
    for (const auto& achieve : achievements->getAll()) {
        if (!achieve || !IsVipGift(achieve->getId()) || achieve->getState() == 2) continue;
        const DBRecord& row = achieve->getRow();
        // A gift without a level must not count, so the default lies one above the player's level:
        // at level 3 it is 4, and 4 <= 3 fails.
        if (row && row.GetInt(kVipLevelColumn, vipLevel + 1) <= vipLevel) ++count;
    }
    return count;
}

void SecretStoreUIView::updateNumTip() {
    if (m_badge) m_badge->setTipNum(0, VipGiftCount());
}

// Shows how much experience is missing for the next VIP level. With 250 points at level 3 and 400
// in column 1 of row 4, the text gets 150 and 4. Without the label, the VIP data or the level
// table, nothing changes.
void SecretStoreUIView::setVipTip() {
    const PlayerData* player = OwnPlayer();
    const VIPData* vip = player ? player->getVIPData() : nullptr;
    const DataBase* levels = Table(kVipTable);
    if (!chongZhiLabel || !vip || !levels || levels->GetRecordsNum() <= 0) return;
    // The last line is taken as the highest level, so the table must be in ascending order.
    const DBRecord last = levels->GetRecordByLineNum(levels->GetRecordsNum() - 1);
    if (!last) return;
    const int top = last.GetInt(0, 0);
    const int level = vip->getVipLvl();
    // An earlier call may have hidden the label, so it is shown again before the test for the top
    // level.
    chongZhiLabel->SetVisible(true);
    if (level >= top) {
        chongZhiLabel->SetVisible(false);
        return;
    }
    const DBRecord next = levels->GetRecordByIndexKey(level + 1);
    if (!next) return;
    chongZhiLabel->SetText(Formatted(kVipProgressText, next.GetInt(1, 0) - vip->getVipExp(), level + 1));
}

// Draws the slots, the honour count and the price icons from the data pool. Without goods data
// only the count is renewed and the old drawings are removed; the texts and buttons stay as they
// were.
void SecretStoreUIView::drawMystery() {
    DataPool* pool = Pool();
    m_goods = pool ? pool->getGoodsReturnData() : nullptr;
    // The method runs on many refreshes, so the timer is started only if it is not running.
    // Changing tabs does not stop it.
    if (!IsScheduled(kCountdownKey)) Schedule(kCountdownKey, [this](float) { countdown(); }, kCountdownSeconds);
    // Whatever earlier draws left inside the pictures is removed before new goods are drawn.
    for (int i = 0; i < GoodsSlots::kSlots; ++i)
        if (m_slots.at(i).picture) m_slots.at(i).picture->RemoveAllChildren(true);
    if (hasHSHuoBi) {
        const SelfBagData* bag = pool ? pool->getSelfBagData() : nullptr;
        hasHSHuoBi->SetText(Formatted(kHonourText, bag ? bag->getItemNumByTableId(kHonourItem) : 0));
    }
    if (!m_goods) return;
    for (int i = 0; i < GoodsSlots::kSlots; ++i) {
        GoodsSlots::Slot& slot = m_slots.at(i);
        const GoodsData goods = m_goods->getGoodsData(i);
        // A slot whose id no table has shows its price and button only.
        GoodsSlots::DrawGoods(slot.picture.Get(), slot.name.Get(), goods.m_tableId, goods.m_kind);
        if (slot.price) slot.price->SetText(TextFormat::Format("%d", goods.m_price));
        if (slot.priceIcon) {
            // Only the price kinds 1 and 2 have an icon here; for another kind the slot keeps the
            // icon it shows.
            const char* icon = goods.m_priceKind == 1 ? "ZV_MStatusSp_Gem.png"
                               : goods.m_priceKind == 2 ? "ZV_MStatusSp_HZ.png"
                                                        : nullptr;
            if (icon && !slot.priceIcon->SetFrameByName(icon)) slot.priceIcon->SetFile(icon);
        }
        if (slot.button) {
            // Enabled first, because the slot may have been sold out before the goods changed; the
            // bought flag then disables it again.
            slot.button->SetEnabled(true);
            if (m_goods->GetBuyData(i)) slot.button->SetEnabled(false);
        }
    }
}

// Runs once a second and only reads the remaining time; it does not lower it itself.
void SecretStoreUIView::countdown() {
    // Before the first answer there is no countdown (-1): nothing to show or ask.
    if (!m_goods || m_goods->GetLastUpdateTime() < 0) return;
    const int left = m_goods->GetLastUpdateTime();
    // As long as the value stays 0, the request is repeated on each tick, until an answer brings a
    // new time.
    if (left == 0) askMystery();
    if (updataTime)
        updataTime->SetText(
            Formatted(kCountdownText, UtilTools::ConvertMillisecondToTimeString(static_cast<unsigned>(left)).c_str()));
}

// The two status bars are updated in any case; the shop itself is redrawn only on a full refresh.
void SecretStoreUIView::onDataUpdate(bool refresh) {
    if (mMainStatus) mMainStatus->onDataUpdate(refresh);
    if (mMainNavg) mMainNavg->onDataUpdate(refresh);
    if (!refresh) return;
    updateNumTip();
    // After an ask for mystery goods only the slots are redrawn, so a list the player is reading
    // keeps its scroll position. Otherwise the open tab is rebuilt and its list starts at the top
    // again.
    if (m_pending) {
        drawMystery();
        m_pending = false;
    } else {
        selectTab(m_tab);
    }
    setVipTip();
    // Step 44 needs the buy button of the first item as its sender, so getItemNode starts it when
    // it builds that row.
    if (TutorialStep() != 44) guidFUNC(nullptr);
}

// The refresh after a server answer. On the item tab it avoids the full rebuild, which would throw
// the list back to the top after each purchase.
void SecretStoreUIView::UpdateStates(bool refresh) {
    if (mMainStatus) mMainStatus->onDataUpdate(refresh);
    if (mMainNavg) {
        mMainNavg->onDataUpdate(refresh);
        mMainNavg->m_enabled = true;
    }
    if (m_tab == kItems && m_table) {
        // A mystery answer still redraws the slots behind the list: the first refresh after an ask
        // always does.
        if (m_pending) {
            drawMystery();
            m_pending = false;
        }
        // Only the row whose dialog was opened last is redrawn. The comparison guards against a
        // table that now has fewer cells.
        if (m_lastRow < m_table->CellCount()) m_table->UpdateCell(m_lastRow);
        return;
    }
    onDataUpdate(true);
}

// True until the first-recharge gift has been claimed, also before the player has paid at all. The
// row count, the row height and the row builder all use this test, so they agree on whether the
// list is shifted by one.
bool SecretStoreUIView::firstChargeRowShown() const {
    return m_recharge && !m_recharge->getFirstChargeReward();
}

std::size_t SecretStoreUIView::numberOfCellsInTableView(stage::TablePane*) {
    switch (m_tab) {
        case kVip: return m_vipList.size();
        // With five tiers and the gift unclaimed this gives 6; without recharge data the list is
        // empty, gift row included.
        case kRecharge: return m_recharge ? m_rechargeList.size() + (firstChargeRowShown() ? 1 : 0) : 0;
        default: return m_itemList.size();
    }
}

stage::Size SecretStoreUIView::tableCellSizeForIndex(stage::TablePane*, std::size_t index) {
    const stage::Size window = Window();
    // Only the gift row, at index 0 of the recharge tab, has the double height: 268.8 instead of
    // 134.4 on a window 960 high.
    const bool first = m_tab == kRecharge && index == 0 && firstChargeRowShown();
    return {kRowW * window.width, (first ? kFirstRowH : kRowH) * window.height};
}

stage::TableCell* SecretStoreUIView::tableCellAtIndex(stage::TablePane* table, std::size_t index) {
    // Cells are reused as the list scrolls, so a recycled cell is emptied before the new row goes
    // in. If no row can be built, the bare cell is returned.
    stage::TableCell* cell = table ? table->DequeueCell() : nullptr;
    if (cell)
        cell->RemoveAllChildren(true);
    else
        cell = stage::TableCell::Create();
    const stage::Size size = tableCellSizeForIndex(table, index);
    stage::Node* row = nullptr;
    switch (m_tab) {
        case kItems:
            row = getItemNode(index);
            break;
        case kVip:
            if (index < m_vipList.size())
                if (VipCell* vip = VipCell::create(m_vipList[index], clipRect())) {
                    // The cast to a BaseView method is valid only because the target passed with
                    // it is this same view.
                    vip->setTarget(this, static_cast<VipCell::Press>(&SecretStoreUIView::onVipPressed));
                    row = vip;
                }
            break;
        case kRecharge: {
            // Turns the table index into a tier position: with the gift row on top, index 3 is
            // tier 2; without it, index 3 is tier 3.
            std::size_t at = index;
            if (firstChargeRowShown()) {
                if (index == 0) {
                    // The gift node draws from its lower left corner, so it is returned here,
                    // before the centring meant for the other rows.
                    if (stage::Node* gift = getFirstChargeNode()) cell->AddChild(gift);
                    return cell;
                }
                --at;
            }
            if (at >= m_rechargeList.size() || !m_recharge) break;
            const std::vector<bool> flags = m_recharge->getRechargedVec();
            const auto line = static_cast<std::size_t>(m_rechargeLines[at]);
            // A tier past the flags the server sent counts as bought: no "double" badge.
            const bool bought = line >= flags.size() || flags[line];
            row = RechageCell::create(m_rechargeList[at], bought, clipRect(), &m_chargeGate);
            break;
        }
        default:
            break;
    }
    if (row) {
        row->SetAnchor({0.5f, 0.5f});
        row->SetPosition(0.5f * size.width, 0.5f * size.height);
        cell->AddChild(row);
    }
    return cell;
}

void SecretStoreUIView::tableCellTouched(stage::TablePane*, stage::TableCell* cell) {
    // A touch on the row itself is only logged; purchases go through the button inside the row.
    sys::ConsoleLog("cell touched at index: %i", cell ? static_cast<int>(cell->Index()) : -1);
}

// Joins a shop row with its common item: the shop gives the price and the currency, the item its
// name (column 1), icon (3), description (5) and quality (21). If the item is not found, the row
// is still built, with blank texts and no icon.
stage::Node* SecretStoreUIView::getItemNode(std::size_t index) {
    if (index >= m_itemList.size()) return nullptr;
    const DBRecord& entry = m_itemList[index];
    const DBRecord item = Keyed(kCommonItemTable, entry.GetInt(2, 0));
    const stage::Size window = Window();
    const float w = kCellW * window.width, h = kCellH * window.height;
    auto* row = stage::Node::Create();
    row->SetContentSize({w, h});
    if (stage::Node* back = itemui::RowBackground({w, h})) {
        back->SetPosition(0.5f * w, 0.5f * h);
        row->AddChild(back);
    }
    const int quality = item ? item.GetInt(21, 0) : 0;
    // The offset is taken from the window, not from the row: on a window 640 wide the row is 614.4
    // wide and the icon's centre lies at 307.2 - 224 = 83.2.
    const stage::Point iconAt{0.5f * w - 0.35f * window.width, 0.5f * h};
    std::string frameName;
    GameHelper::getItemFrameColor(quality, frameName);
    if (stage::Sprite* frame = SpriteFrom(frameName)) {
        frame->SetPosition(iconAt);
        frame->SetScale(kIconScale);
        row->AddChild(frame, 10);
    }
    stage::Sprite* icon = item ? SpriteFrom(item.GetText(3, "")) : nullptr;
    if (icon) {
        icon->SetPosition(iconAt);
        icon->SetScale(kIconScale);
        row->AddChild(icon, 9);
    } else {
        sys::ConsoleLog("sceneIcon");
    }
    const float nameX = 0.5f * w - 0.26f * window.width;
    row->AddChild(Label(item ? item.GetText(1, "") : "", 20, {nameX, 0.8f * h}, {0.0f, 0.5f}, kItemGreen),
                  itemui::kNameZ);
    row->AddChild(Wrapped(item ? item.GetText(5, "") : "", 15, {0.5f * w, 60.0f}, {nameX, 0.5f * h}));
    row->AddChild(Label(UiText(kCountText) + UiText(kUnitText), 20, {5.0f / 6.0f * w, 0.8f * h}, {0.5f, 0.5f}));
    // A row without a currency gets -1 and shows no price; the range test also keeps the index
    // inside kPriceTexts.
    const int currency = entry.GetInt(7, -1);
    if (currency >= 0 && currency <= 2) {
        const std::string price = std::to_string(entry.GetInt(5, 0));
        row->AddChild(Label(Formatted(kPriceTexts[currency], price.c_str()), 20, {5.0f / 6.0f * w, 0.6f * h},
                            {0.5f, 0.5f}));
    }
    stage::MenuButton* button =
        AddRowButton(*row, clipRect(), "ZV_Public_Btn_Common.png", "ZV_Public_Btn_Common_Sel.png", nullptr,
                     {0.83f * w, 0.27f * h}, "onButtonItemOK",
                     [this](stage::Node* sender) { onButtonItemOKCallback(sender); });
    if (button) {
        // The position in m_itemList, from which onButtonItemOKCallback finds the row again.
        button->SetTag(static_cast<int>(index));
        button->SetUserData(const_cast<void*>(item.Raw()));
        // The tutorial points at the first item only, and this is the moment its button exists.
        if (index == 0 && TutorialStep() == 44) guidFUNC(button);
    }
    return row;
}

// Reads the first-recharge prizes from two '|' lists, ids and counts, paired by position. False
// means that a table or the row is absent or that the lists differ in length; a single unreadable
// entry is skipped and the result is still true.
bool SecretStoreUIView::FirstChargePrizes(std::vector<PrizeInfo>& prizes) {
    prizes.clear();
    const DBRecord prize = Keyed(kChargePrizeTable, kFirstChargePrize);
    if (!Table(kChargePrizeTable) || !Table(kEquipTable) || !Table(kCommonItemTable) || !prize) return false;
    const std::vector<std::string> ids = SplitBars(prize.GetText(1, ""));
    const std::vector<std::string> counts = SplitBars(prize.GetText(2, ""));
    if (ids.size() != counts.size()) return false;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        int count = 0;
        if (!ParseInt(counts[i], count)) continue;
        const std::string& id = ids[i];
        PrizeInfo info;
        std::string name;
        // Ids of one or two characters are currencies; longer ones are item ids told apart by
        // their first three digits. "100" leads to the equipment table and "120" to the common
        // items, as with 12011001; other prefixes are skipped.
        if (id.size() < 3) {
            const Currency* currency = nullptr;
            for (const Currency& c : kPrizeCurrencies)
                if (id == c.id) currency = &c;
            if (!currency) continue;
            info.icon = currency->icon;
            name = UiText(currency->text);
            info.quality = kCurrencyQuality;
        } else {
            int value = 0;
            if (!ParseInt(id, value)) continue;
            const bool equipment = id.compare(0, 3, "100") == 0;
            if (!equipment && id.compare(0, 3, "120") != 0) continue;
            const DBRecord row = Keyed(equipment ? kEquipTable : kCommonItemTable, value);
            if (!row) continue;
            name = row.GetText(1, "");
            info.icon = row.GetText(3, "");
            // The quality stands in a different column in each of the two tables.
            info.quality = row.GetInt(equipment ? 37 : 21, 0);
        }
        info.caption = TextFormat::Format("%s*%d", name.c_str(), count);
        prizes.push_back(std::move(info));
    }
    return true;
}

// Builds the gift row: title, prizes with frames and captions, and the claim button. It returns a
// node in any case; when the prizes cannot be read the node is blank.
stage::Node* SecretStoreUIView::getFirstChargeNode() {
    auto* node = stage::Node::Create();
    std::vector<PrizeInfo> prizes;
    if (!FirstChargePrizes(prizes)) return node;
    const stage::Size window = Window();
    const float w = kCellW * window.width, h = 0.27f * window.height;
    node->SetContentSize({w, h});
    if (stage::Node* back = itemui::RowBackground({w, h})) {
        back->SetAnchor({0.0f, 0.0f});
        back->SetPosition(0, 0);
        node->AddChild(back);
    }
    node->AddChild(Label(UiText(kFirstChargeTitle), 26, {0.5f * w, 0.82f * h}, {0.5f, 0.0f}, kYellow));
    if (stage::Sprite* line = SpriteFrom("ZV_Public_Line_Yellow.png")) {
        line->SetAnchor({0.5f, 0.0f});
        line->SetPosition(0.5f * w, 0.82f * h - 8.0f);
        node->AddChild(line);
    }
    for (std::size_t i = 0; i < prizes.size(); ++i) {
        const PrizeInfo& info = prizes[i];
        stage::Sprite* picture = SpriteFrom(info.icon);
        // Zero without a picture, which also moves the caption onto the frame's centre.
        const float scaled = picture ? kIconScale * picture->ContentSize().width : 0.0f;
        // Spreads four prizes from 0.09 to 0.91 of the width. With w = 600 and a picture 70 wide
        // after scaling, the first centre is 35 + 54 = 89, the step is (492 - 70) / 3 = 140.7, and
        // the fourth centre is 511, so its right edge is at 546.
        const stage::Point at{0.5f * scaled + 0.09f * w + (0.82f * w - scaled) / 3.0f * static_cast<float>(i),
                              0.55f * h};
        if (picture) {
            picture->SetPosition(at);
            picture->SetScale(kIconScale);
            node->AddChild(picture);
        }
        if (stage::Sprite* frame = SpriteFrom(Frame(info.quality))) {
            frame->SetPosition(at);
            frame->SetScale(kIconScale);
            node->AddChild(frame, 1);
        }
        node->AddChild(Label(info.caption, 18, {at.x, at.y - 0.7f * scaled}, {0.5f, 0.5f}, kOrange), 2);
    }
    MenuPEx* menu = MenuPEx::create(clipRect());
    menu->SetPosition(0, 0);
    stage::MenuButton* claim = stage::MenuButton::CreateFromFrames(
        "ZV_Public_Btn_Common.png", "ZV_Public_Btn_Common_Sel.png", "ZV_Public_Btn_Common_Gray.png");
    if (!claim)
        claim = stage::MenuButton::CreateFromFiles("ZV_Public_Btn_Common.png", "ZV_Public_Btn_Common_Sel.png",
                                                   "ZV_Public_Btn_Common_Gray.png");
    if (claim) {
        const stage::Point at{0.5f * w, 0.15f * h};
        claim->SetPosition(at);
        claim->SetSelectorName("onFirstChargedReceivePressed");
        claim->SetHandler([this](stage::Node* sender) { onFirstChargedReceivePressed(sender); });
        // Claiming needs a first payment and a gift not yet taken. Before the payment the row is
        // visible with this button disabled.
        claim->SetEnabled(m_recharge && m_recharge->getFirstCharge() && !m_recharge->getFirstChargeReward());
        menu->AddChild(claim);
        node->AddChild(Label(UiText(kClaimText), 20, at, {0.5f, 0.5f}), itemui::kCaptionZ);
    }
    node->AddChild(menu);
    return node;
}

void SecretStoreUIView::onButtonSMStoreCallback(stage::Node*) {
    selectTab(kMystery);
}

// Also the action of tutorial step 43, called through guidFUNC's hooks.
void SecretStoreUIView::onButtonDJStoreCallback(stage::Node*) {
    selectTab(kItems);
}

void SecretStoreUIView::onButtonVIPStoreCallback(stage::Node*) {
    selectTab(kVip);
}

void SecretStoreUIView::onButtonCZStoreCallback(stage::Node*) {
    selectTab(kRecharge);
}

void SecretStoreUIView::onButtonCloseCallback(stage::Node*) {
    Push(GAME_EVENT_SECRETSTORE_CLOSE);
    Push(GAME_EVENT_MAINPAGE_SHOW);
    Click();
}

void SecretStoreUIView::updataHurry(stage::Node*) {
    // Paid at once with no question: held until the answer so a double tap pays once.
    if (!m_hurryGate.Pass()) return;
    // m_pending is left alone: on the mystery tab the answer redraws the slots anyway, through
    // selectTab.
    SendLogicPacket::ASKShopData(static_cast<EN_BLACK_SHOP_UPDATA_TYPE>(kPaidAsk));
    Click();
}

void SecretStoreUIView::onButtonVIPLook(stage::Node*) {
    Push(GAME_EVENT_VIP_PRIVILEGE_SHOW);
    Click();
}

void SecretStoreUIView::onButtonGMCallback(stage::Node* sender) {
    // SlotOfTag gives a negative value for a tag that is not one of the slots, and the press is
    // then ignored.
    const int slot = sender ? m_slots.SlotOfTag(sender->Tag()) : -1;
    if (slot < 0 || !m_goods) return;
    SendLogicPacket::BuyItem(static_cast<EN_SHOP_TYPE>(kMysteryShop), m_goods->getGoodsData(slot).m_tableId, 1, slot);
    Click();
}

// Opens the quantity dialog for the row in the button's tag. Nothing is bought here; the request
// goes out from dialogDidClick.
void SecretStoreUIView::onButtonItemOKCallback(stage::Node* sender) {
    if (!sender) return;
    const auto row = static_cast<std::size_t>(std::max(0, sender->Tag()));
    if (row >= m_itemList.size()) return;
    // Remembered so that UpdateStates can redraw just this row when the answer arrives.
    m_lastRow = row;
    const DBRecord& entry = m_itemList[row];
    const int currency = entry.GetInt(7, 0);
    // A dialog still open is removed first, so that one at most carries the tag.
    RemoveChildByTag(kBuyDialogTag, true);
    DialogBuyView* dialog =
        DialogBuyView::createDialog(entry.GetInt(2, 0), this, static_cast<EM_SHOP_MONEY_TYPE>(currency));
    if (dialog) AddChild(dialog, kBuyDialogZ, kBuyDialogTag);
    Click();
}

// Button 0 confirms the purchase, but only for the dialog opened under kBuyDialogTag; whichever
// button was pressed, the dialog closes. Item and quantity are read before it is removed, since
// removal may destroy it.
void SecretStoreUIView::dialogDidClick(int button, ModalDialogView* dialog) {
    if (!dialog) return;
    auto* buy = dynamic_cast<DialogBuyView*>(dialog);
    if (button == 0 && buy && dialog->Tag() == kBuyDialogTag)
        SendLogicPacket::BuyItem(static_cast<EN_SHOP_TYPE>(kItemShop), buy->getTableID(), buy->getMatNum(), 0);
    dialog->RemoveFromParent(true);
}

void SecretStoreUIView::onVipPressed(stage::Node* sender) {
    if (!sender) return;
    // The tag is the gift id set by VipCell::init.
    SendLogicPacket::RequestAchievement(sender->Tag(), 2);
    Click();
}

void SecretStoreUIView::onFirstChargedReceivePressed(stage::Node*) {
    // The same number is the key of the prize row shown in the gift and the kind sent to claim it.
    SendLogicPacket::ASKRechargeGain(static_cast<EM_HUODONG_DATA>(kFirstChargePrize));
}

// Tutorial step 45: closes the quantity dialog and orders the fixed tutorial item directly, so the
// quantity chosen in the dialog plays no part.
void SecretStoreUIView::onButtonBuyOK(stage::Node*) {
    RemoveChildByTag(kBuyDialogTag, true);
    SendLogicPacket::BuyItem(static_cast<EN_SHOP_TYPE>(kItemShop), kTutorialItem, 1, 0);
}

void SecretStoreUIView::onButtonJumpToHeroTeamList(stage::Node*) {
    Push(GAME_EVENT_HEROTEAMLIST_SHOW);
    Click();
}

// Tutorial step 77: buys from the fixed slot without a button, so the slot is not read from a tag.
void SecretStoreUIView::onButtonBuySomething(stage::Node*) {
    const int id = m_goods ? m_goods->getGoodsData(kTutorialSlot).m_tableId : 0;
    SendLogicPacket::BuyItem(static_cast<EN_SHOP_TYPE>(kMysteryShop), id, 1, kTutorialSlot);
}

// Connects the tutorial steps of this screen with the methods that carry them out. A step without
// a method, such as 46, has no action of its own here. The sender passed on is the control that
// belongs to the step.
void SecretStoreUIView::guidFUNC(stage::Node* button) {
    using Hook = guidelinesLayer::Hook<SecretStoreUIView>;
    static const Hook kHooks[] = {
        {43, &SecretStoreUIView::onButtonDJStoreCallback},
        {44, &SecretStoreUIView::onButtonItemOKCallback},
        {45, &SecretStoreUIView::onButtonBuyOK},
        {46, nullptr},
        {47, &SecretStoreUIView::onButtonJumpToHeroTeamList},
        {78, &SecretStoreUIView::onButtonJumpToHeroTeamList},
        {77, &SecretStoreUIView::onButtonBuySomething},
    };
    stage::Node* sender = button;
    // In step 43 the control is the item tab button, whatever the caller passed; onDataUpdate, for
    // one, passes null.
    if (guidelinesLayer::heldStep(this) == 43) sender = djStoreBtn.Get();
    guidelinesLayer::hostGuide(this, kHooks, m_guide, sender);
}

stage::LayoutReader::Factory SecretStoreUIViewLoader::loader() {
    return [] { return static_cast<stage::Node*>(SecretStoreUIView::create()); };
}

// --- SecretStoreUI --------------------------------------------------------------------------------

SecretStoreUI::SecretStoreUI() {
    m_layoutName = kGuideName;
    m_mutexGroup = kGroup;
}

// Must name the events that OnGameEvent handles; a new case there needs its id here too.
void SecretStoreUI::CareEvent() {
    for (GAME_EVENT_ID id : {GAME_EVENT_SECRETSTORE_SHOW, GAME_EVENT_SECRETSTORE_UPDATA, GAME_EVENT_SECRETSTORE_CLOSE,
                             GAME_EVNET_GUIDE_SHOW})
        m_careEvents.push_back(id);
}

void SecretStoreUI::OnGameEvent(const tGameEventData* event) {
    if (!event || !event->define) return;
    switch (event->define->id) {
        case GAME_EVENT_SECRETSTORE_UPDATA:
            // The answer frees the held presses also while another screen is in front.
            if (auto* view = dynamic_cast<SecretStoreUIView*>(m_view)) {
                // The gates are opened before the refresh and without regard to m_isShow. If they
                // waited for the view to be shown, an answer arriving behind another screen would
                // leave the paid buttons blocked.
                view->m_hurryGate.Open();
                view->m_chargeGate.Open();
                if (m_isShow) view->UpdateStates(true);
            }
            return;
        case GAME_EVNET_GUIDE_SHOW:
            if (TakeGuideStep(event)) ShowOrRefresh();
            return;
        default:
            // The middle place, for an update event, stays empty because updates are handled in
            // the case above.
            TakeScreenEvent(event, {GAME_EVENT_SECRETSTORE_SHOW, kNoEvent, GAME_EVENT_SECRETSTORE_CLOSE});
    }
}

void SecretStoreUI::OnCreate() {
    BuildView([] { return BaseView::CreateFromLayout<SecretStoreUIView>(kLayoutFile, kViewClass); });
}

// A full refresh, which rebuilds the open tab, unlike the lighter UpdateStates used for server
// answers. The cast relies on m_view being the view built in OnCreate.
void SecretStoreUI::UpData() {
    if (CanRefresh()) static_cast<SecretStoreUIView*>(m_view)->onDataUpdate(true);
}
