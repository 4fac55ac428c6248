// The quantity purchase dialog.
#include "DialogBuyView.h"

#include <limits>

#include "DataBase.h"
#include "DataBaseSystem.h"
#include "DataPool.h"
#include "EventSystem.h"
#include "GameLog.h"
#include "GlobalData.h"
#include "Item.h"
#include "LoadPvrCczImage.h"
#include "MenuEx.h"
#include "ObjectManager.h"
#include "ObjectSelf.h"
#include "OwnPlayer.h"
#include "PlayerData.h"
#include "TableRow.h"
#include "TextFormat.h"
#include "UtilTools.h"
#include "XStdio.h"
#include "stage/Stage.h"
#include "stage/TextLabel.h"

namespace {

constexpr stage::Color3 kGreen{166, 196, 23};
constexpr stage::Size kQuantityButton{60.0f, 60.0f};
constexpr stage::Size kButtonFallback{160.0f, 60.0f};

const char* UiText(int id) {
    return UtilTools::GET_TEXT_FROM_LANG(id, 1);
}

// The text cut to at most `limit` bytes at a character boundary.
std::string Bounded(const std::string& text, std::size_t limit) {
    // The copy is given the whole buffer, one byte longer than the limit: 1025 bytes for
    // kNameLimit of 1024.
    std::string out(limit + 1, '\0');
    const int kept = XStdio::CopyTextField(out.data(), text.c_str(), static_cast<int>(out.size()));
    // Drops the zero bytes left after the copied text. Without this the string would keep its full
    // length, and the text that initDialog() appends after the name would follow a run of zeros.
    out.resize(kept > 0 ? static_cast<std::size_t>(kept) : 0);
    return out;
}

}  // namespace

// For an item known only by its table id: m_item stays null, so itemName() and unitPrice() look in
// the tables. The fields are set before initDialog(), which already shows name and price.
// m_Buytype is static and must be set first too: initDialog() picks the gold or gem icon from it,
// and playerMoney() reads it again each time the quantity is to grow.
DialogBuyView* DialogBuyView::createDialog(int tableId, ModalDialogDelegate* delegate,
                                           EM_SHOP_MONEY_TYPE type) {
    m_Buytype = type;
    DialogBuyView* dialog = stage::Create<DialogBuyView>();
    dialog->m_model = DIALOG_MODEL_CONFIRM_CANCEL;
    dialog->m_tableId = tableId;
    dialog->m_delegate = delegate;
    return dialog->initDialog() ? dialog : nullptr;
}

// For an item object: name and price come from the item itself, and m_tableId is kept for
// getTableID(). A null item gives table id 0, and the look-ups then go to the tables with that
// key.
DialogBuyView* DialogBuyView::createDialog(Item* item, ModalDialogDelegate* delegate,
                                           EM_SHOP_MONEY_TYPE type) {
    m_Buytype = type;
    DialogBuyView* dialog = stage::Create<DialogBuyView>();
    dialog->m_model = DIALOG_MODEL_CONFIRM_CANCEL;
    dialog->m_item = item;
    dialog->m_tableId = item ? item->GetTableId() : 0;
    dialog->m_delegate = delegate;
    return dialog->initDialog() ? dialog : nullptr;
}

DialogBuyView::DialogBuyView() {
    TrackAs("DialogBuyView");
}

// Searched anew on each call, so grow() followed by showNumbers() walks the shop table twice. The
// result is 64 bits wide so that callers can multiply it by a quantity without a cast.
std::int64_t DialogBuyView::unitPrice() const {
    if (m_item) return m_item->GetPrice();
    const DataBase* items = TableByIndex(kCommonItemTable);
    const DBRecord row = items ? items->GetRecordByIndexKey(m_tableId) : DBRecord();
    // -1 marks an unknown price, as distinct from a price of 0. showNumbers() counts it as 0, and
    // grow() then skips the comparison with the player's money.
    if (!row) return -1;
    // The shop's price wins over the item's own; the loaded row is read, never written, since its
    // cell 17 is also the item's sale price for the rest of the run.
    const int itemId = row.GetInt(0, -1);
    if (const DataBase* shop = TableByIndex(kShopnewTable)) {
        for (int i = 0; i < shop->GetRecordsNum(); ++i) {
            const DBRecord offer = shop->GetRecordByLineNum(i);
            // Cell 1 must be 1 and cell 2 must hold the item's id; cell 5 is then the price. The
            // first matching row ends the search, so the order of the rows decides between two
            // offers for one item.
            if (offer.GetInt(1, 0) == 1 && offer.GetInt(2, -1) == itemId) return offer.GetInt(5, 0);
        }
    }
    return row.GetInt(17, 0);
}

std::int64_t DialogBuyView::playerMoney() {
    const PlayerData* record = OwnPlayer();
    if (!record) return 0;
    return m_Buytype == EM_SHOP_MONEY_GOLD ? static_cast<std::int64_t>(record->GetGold())
                                           : static_cast<std::int64_t>(record->GetGem());
}

// Follows the same order as unitPrice(), the item first and then the CommonItem row, so that name
// and price describe the same thing.
std::string DialogBuyView::itemName() const {
    if (m_item) return m_item->GetName();
    const DataBase* items = TableByIndex(kCommonItemTable);
    const DBRecord row = items ? items->GetRecordByIndexKey(m_tableId) : DBRecord();
    return row.GetText(1, "");
}

// Builds the dialog without the base's initDialog(bool, bool), using only its helpers addPicture,
// addLabel and makeButton. Positions are fractions of the window: at 640 x 960 the panel is 544 x
// 412.8 around (320, 480), which puts the title at y = 480 + 206.4 = 686.4.
bool DialogBuyView::initDialog() {
    const stage::Size window = stage::Stage::Shared().WindowSize();
    const float w = window.width;
    const float h = window.height;
    // A scale of zero or less is replaced by 1, since the title and the quantity buttons would
    // otherwise shrink to nothing or be mirrored.
    const float scale =
        GlobalData::GetSingleton()->m_scale > 0.0f ? GlobalData::GetSingleton()->m_scale : 1.0f;

    const stage::Point panelAt{0.5f * w, 0.5f * h};
    const stage::Size panel{0.85f * w, 0.43f * h};
    addPicture("ZV_Dialog_Bg.png", "pSpriteBg", true, panelAt, panel, 0);
    const stage::Point titleAt{panelAt.x, panelAt.y + panel.height / 2.0f};
    if (stage::Node* plate = addPicture("ZV_Public_Pop_Tit.png", "titleBg", false, titleAt, stage::Size{}, 1))
        plate->SetScaleX(1.5f);
    stage::Node* title = addLabel(UiText(15011), kFontSize, titleAt, 2);
    title->SetName("title");
    title->SetScale(scale);

    const stage::Point plateAt{0.5f * w, 0.52f * h};
    const stage::Size plate{0.65f * w, 0.25f * h};
    addPicture("ZV_Heroinfo_WordBg.png", "pConnetBg", true, plateAt, plate, 1);

    // The limit applies to the formatted name alone; the texts before and after it are joined on
    // afterwards, uncut.
    const std::string name =
        Bounded(TextFormat::Format(UtilTools::GET_TEXT_FROM_LANG(526, 0), itemName()), kNameLimit);
    stage::TextLabel* prompt = stage::TextLabel::Create(std::string(UiText(15012)) + name + UiText(15013),
                                                        kFont, kFontSize, stage::Size{0.8f * w, 0.2f * h},
                                                        stage::HAlign::Center, stage::VAlign::Center);
    prompt->SetName("prompt");
    prompt->SetAnchor(stage::Point{0.5f, 0.5f});
    prompt->SetPosition(0.5f * w, 0.5f * h);
    prompt->SetColor(kGreen);
    AddChild(prompt, 2);

    const float priceY = 0.46f * h;
    stage::TextLabel* caption = stage::TextLabel::Create(UiText(15014), kFont, kFontSize);
    caption->SetName("priceCaption");
    // Anchored at its right edge, the caption ends at 0.47 w whatever its length. The total is
    // anchored at its left edge at 0.52 w, so more digits extend it to the right, away from the
    // icon between them.
    caption->SetAnchor(stage::Point{1.0f, 0.5f});
    caption->SetPosition(0.47f * w, priceY);
    AddChild(caption, 2);
    addPicture(m_Buytype != EM_SHOP_MONEY_GOLD ? "ZV_MStatusSp_Gem.png" : "ZV_MStatusSp_Gold.png",
               "moneyIcon", false, stage::Point{0.5f * w, priceY}, stage::Size{}, 2);
    m_totalLabel = stage::TextLabel::Create("", kFont, 26.0f);
    m_totalLabel->SetName("total");
    m_totalLabel->SetAnchor(stage::Point{0.0f, 0.5f});
    m_totalLabel->SetPosition(0.52f * w, priceY);
    m_totalLabel->SetColor(kGreen);
    AddChild(m_totalLabel.Get(), 2);

    addPicture("HR_BuyNum_bg.png", "numBg", false, plateAt, stage::Size{}, 2);
    m_quantityLabel = stage::TextLabel::Create("", kFont, 28.0f);
    m_quantityLabel->SetName("quantity");
    m_quantityLabel->SetAnchor(stage::Point{0.5f, 0.5f});
    m_quantityLabel->SetPosition(plateAt);
    AddChild(m_quantityLabel.Get(), 3);

    // mTime belongs to the class and not to one menu, so it is set again each time a purchase
    // dialog is built.
    MenuHoldEx::mTime = kRepeatSeconds;
    m_quantityMenu = MenuHoldEx::create();
    m_quantityMenu->SetPosition(0.0f, 0.0f);
    AddChild(m_quantityMenu.Get(), 4);
    const struct {
        const char* normal;
        const char* selected;
        float x;
        void (DialogBuyView::*handler)(stage::Node*);
        const char* name;
    } steps[] = {
        {"ZV_SUB10_N.png", "ZV_SUB10_S.png", 0.25f, &DialogBuyView::subTen, "sub10"},
        {"ZV_SUB_N.png", "ZV_SUB_S.png", 0.35f, &DialogBuyView::subOne, "sub1"},
        {"ZV_ADD_N.png", "ZV_ADD_S.png", 0.65f, &DialogBuyView::addOne, "add1"},
        {"ZV_ADD10_N.png", "ZV_ADD10_S.png", 0.75f, &DialogBuyView::addTen, "add10"},
    };
    for (const auto& step : steps) {
        // makeButton() takes a pointer to a ModalDialogView member, and a DialogBuyView member
        // does not convert to that. The confirm callback only fills the parameter; SetHandler()
        // below must replace it, or a quantity button would confirm the purchase.
        stage::MenuButton* button = makeButton(step.normal, step.selected, kQuantityButton,
                                               &ModalDialogView::comfireMenuItemCallback);
        // Copied so that the lambda holds the pointer by value: `steps` is gone once this method
        // returns, long before a button is pressed.
        auto handler = step.handler;
        button->SetHandler([this, handler](stage::Node* sender) { (this->*handler)(sender); });
        button->SetName(step.name);
        button->SetScale(scale);
        button->SetPosition(step.x * w, plateAt.y);
        m_quantityMenu->AddChild(button);
    }

    MenuEx* menu = MenuEx::create(kMenuPriority);
    menu->setTouchPriority(menu->getTouchPriority() + 1);
    menu->SetPosition(0.0f, 0.0f);
    m_buttonMenu = menu;
    AddChild(menu, 4);
    // At a window height of 960 the plate is 240 high, so the buttons sit at 480 - 150 = 330,
    // between the plate's lower edge at 379.2 and the panel's at 273.6.
    const float buttonY = panelAt.y - 0.625f * plate.height;
    // In this model the base callback reports button 0 and leaves the dialog open, so the delegate
    // can read getMatNum() before it closes the dialog.
    stage::MenuButton* confirm = makeButton("ZV_Public_Btn_Common.png", "ZV_Public_Btn_Common_Sel.png",
                                            kButtonFallback, &ModalDialogView::comfireMenuItemCallback);
    confirm->SetName("confirm");
    confirm->SetPosition(0.35f * w, buttonY);
    menu->AddChild(confirm);
    addLabel(UiText(14013), kFontSize, confirm->Position(), 5)->SetName("confirmLabel");
    stage::MenuButton* cancel = makeButton("ZV_Public_Btn_Com_Yellow.png", "ZV_Public_Btn_Com_Yellow_Sel.png",
                                           kButtonFallback, &ModalDialogView::cancelMenuItemCallback);
    cancel->SetName("cancel");
    cancel->SetPosition(0.65f * w, buttonY);
    menu->AddChild(cancel);
    addLabel(UiText(11402), kFontSize, cancel->Position(), 5)->SetName("cancelLabel");

    // Has to come after both labels are created, as they start out empty. With m_quantity at 1,
    // the first total is the unit price.
    showNumbers();
    return true;
}

stage::Menu* DialogBuyView::getQuantityMenu() const {
    return m_quantityMenu.Get();
}

// The menu returned here is the one ModalDialogView::OnTouch() keeps for the rest of the gesture,
// so a hold that starts on a quantity button stays with the quantity menu.
stage::Menu* DialogBuyView::offerTouch(const stage::TouchEvent& touch) {
    // The quantity buttons sit in their own menu, which must see the touches the dialog swallows.
    if (m_quantityMenu && m_quantityMenu->OnTouch(touch)) return m_quantityMenu.Get();
    return ModalDialogView::offerTouch(touch);
}

void DialogBuyView::showNumbers() {
    const std::int64_t price = unitPrice();
    const std::int64_t total = (price < 0 ? 0 : price) * static_cast<std::int64_t>(m_quantity);
    if (m_totalLabel) m_totalLabel->SetText(" " + std::to_string(total));
    if (m_quantityLabel) m_quantityLabel->SetText(std::to_string(m_quantity));
}

// A step is taken whole or not at all. With a price of 100, 1000 gold and quantity 1, addTen()
// wants 11 for 1100: the quantity stays 1 and the tip event is pushed, though 10 would be
// affordable.
void DialogBuyView::grow(int step) {
    const std::int64_t price = unitPrice();
    const std::int64_t wanted = static_cast<std::int64_t>(m_quantity) + step;
    // In 64 bits: near the money limit price x quantity overflows an int.
    const bool affordable = price < 0 || price * wanted <= playerMoney();
    // The upper bound keeps the cast below lossless: 2147483640 + 10 is refused in the same way as
    // a lack of money.
    if (affordable && wanted <= std::numeric_limits<int>::max()) {
        m_quantity = static_cast<int>(wanted);
        showNumbers();
    } else if (EventSystem* events = EventSystem::GetSingletonPtr()) {
        const int tip = m_Buytype == EM_SHOP_MONEY_GOLD ? 1013 : 1012;
        events->PushEvent(GAME_EVENT_TIP_UPDATA, {UtilTools::GET_TEXT_FROM_LANG(tip, 0)});
    }
    playClick();
}

// The quantity never goes below 1: from 7, a step of 10 gives -3 and is raised to 1. No tip is
// pushed at the lower end.
void DialogBuyView::shrink(int step) {
    m_quantity = m_quantity - step < 1 ? 1 : m_quantity - step;
    showNumbers();
    playClick();
}

void DialogBuyView::addOne(stage::Node*) {
    grow(1);
}

void DialogBuyView::addTen(stage::Node*) {
    grow(10);
}

void DialogBuyView::subOne(stage::Node*) {
    shrink(1);
}

void DialogBuyView::subTen(stage::Node*) {
    shrink(10);
}
