// The quantity purchase dialog: the item, its unit price, the quantity with its +/- buttons and the
// total, checked against the player's gold or gems.
#pragma once

#include <cstdint>
#include <string>

#include "ModalDialogView.h"

class Item;
class MenuHoldEx;

namespace stage {
class TextLabel;
}

// The money a shop takes: 0 gold, any other value gems.
enum EM_SHOP_MONEY_TYPE : int {
    EM_SHOP_MONEY_GOLD = 0,
    EM_SHOP_MONEY_GEM = 1,
};

class DialogBuyView : public ModalDialogView {
public:
    static constexpr int kCommonItemTable = 4;  // "CommonItem.tab"
    static constexpr int kShopnewTable = 58;    // "Shopnew.tab"
    static constexpr float kRepeatSeconds = 0.3f;
    static constexpr std::size_t kNameLimit = 1024;  // bytes of the formatted item name

    // The money type of the last purchase dialog made.
    static inline EM_SHOP_MONEY_TYPE m_Buytype = EM_SHOP_MONEY_GOLD;

    // Model 1: the delegate reads getMatNum() on confirm and closes the dialog. Null when it cannot
    // be built.
    static DialogBuyView* createDialog(int tableId, ModalDialogDelegate* delegate, EM_SHOP_MONEY_TYPE type);
    static DialogBuyView* createDialog(Item* item, ModalDialogDelegate* delegate, EM_SHOP_MONEY_TYPE type);
    DialogBuyView();

    using ModalDialogView::initDialog;
    virtual bool initDialog();

    int getTableID() const { return m_tableId; }
    int getMatNum() const { return m_quantity; }
    Item* getItem() const { return m_item; }

    // The price of one unit: the item's, else the Shopnew row's for the table id, else the
    // CommonItem row's; -1 when neither an item nor a CommonItem row gives one.
    std::int64_t unitPrice() const;
    // The player's gold or gems, as m_Buytype says; 0 without an own player.
    static std::int64_t playerMoney();

    // The quantity buttons.
    void addOne(stage::Node* sender);
    void addTen(stage::Node* sender);
    void subOne(stage::Node* sender);
    void subTen(stage::Node* sender);

    stage::Menu* getQuantityMenu() const;

protected:
    ~DialogBuyView() override = default;
    stage::Menu* offerTouch(const stage::TouchEvent& touch) override;

private:
    void grow(int step);
    void shrink(int step);
    void showNumbers();
    std::string itemName() const;

    int m_quantity = 1;
    stage::Ptr<stage::TextLabel> m_quantityLabel;
    stage::Ptr<stage::TextLabel> m_totalLabel;
    Item* m_item = nullptr;  // not owned: the object manager keeps items until log-off
    int m_tableId = 0;
    stage::Ptr<MenuHoldEx> m_quantityMenu;  // a child: the dialog owns it
};
