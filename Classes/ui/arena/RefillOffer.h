// What a mode whose daily tries can run out offers when none are left: the owned items that still
// have uses today, else a purchase of tries, else the shop's recharge page once today's purchases
// are spent. The arena ladder and the adventure screen share it.
#pragma once

#include <functional>

class BaseView;
class ModalDialogDelegate;
class ModalDialogView;

namespace refill {

// Dialog tags and their z-order on the host view.
constexpr int kBuyDialogTag = 10;
constexpr int kRechargeDialogTag = 100;
constexpr int kDialogZ = 100;
constexpr int kRechargeTab = 3;  // the shop's recharge page

struct Offer {
    int itemClass = 0;    // column 8 of the common-item table: the tries' own items
    int useItemType = 0;  // the owned-items popup's mode for them
    int buyText = 0;      // UI text of the purchase, formatted with the purchases left
    int bought = 0;       // today's purchases
    int limit = 0;        // the VIP row's daily purchase limit
};

// What Show did.
enum class Outcome {
    OwnedItems,      // the owned-items popup was asked for
    Nothing,         // items of the class are owned but the goods handbook is empty
    BuyDialog,       // tag kBuyDialogTag on the host
    RechargeDialog,  // tag kRechargeDialogTag on the host
};

// Runs the offer on `host`, whose dialogs answer to `delegate`. Plays no sound.
Outcome Show(BaseView& host, ModalDialogDelegate* delegate, const Offer& offer);

// The answer to one of Show's dialogs: a confirmed purchase runs `buy`, a confirmed recharge opens
// the shop's recharge page; the dialog closes in every case. False, and the dialog left alone, for
// a dialog of another tag.
bool Answer(int button, ModalDialogView* dialog, const std::function<void()>& buy);

}  // namespace refill
