// The offer of more tries: owned items with uses left, a purchase, or the recharge page.
#include "arena/RefillOffer.h"

#include <string>
#include <vector>

#include "BaseView.h"
#include "DataPool.h"
#include "EventSystem.h"
#include "GameLog.h"
#include "HandBookData.h"
#include "ItemCommon.h"
#include "ModalDialogView.h"
#include "SelfBagData.h"
#include "TextFormat.h"
#include "UtilTools.h"
#include "shop/SecretStoreUIView.h"

namespace refill {
namespace {

// Picks what a player without tries left is offered and acts on the reply. Show looks through the
// bag first: an owned item of the wanted class that still has uses today leads to the use-item
// event. Failing that it puts a dialog on the host, for a purchase while some are left today and
// for a recharge afterwards. Show and Answer share nothing but the dialog's tag, by which Answer
// knows its own dialogs from others of the same delegate.
constexpr int kClassCell = 8;      // common-item table: the item's class
constexpr int kUseLimitCell = 26;  // common-item table: uses a day, negative for no limit
constexpr int kTitleText = 13311;
constexpr int kRechargeText = 13315, kRechargeConfirmText = 13316, kRechargeCancelText = 21001;

std::string UiText(int id) { return UtilTools::GET_TEXT_FROM_LANG(id, 1); }

void PushEvent(int id) {
    if (EventSystem* events = EventSystem::GetSingletonPtr()) events->PushEvent(id);
}

// The pointers remain the bag's own, so the list is good for the length of one Show call and must
// not be stored.
std::vector<const Item*> OwnedOfClass(const DataPool& pool, int itemClass) {
    std::vector<const Item*> owned;
    const SelfBagData* bag = pool.getSelfBagData();
    if (!bag) return owned;
    const unsigned size = bag->GetBagSize(EM_ITEM_CONTAINER_GOODS);
    for (unsigned i = 0; i < size; ++i) {
        // The cast drops empty places and goods that are not common items, as those have no class
        // cell to compare.
        const auto* item = dynamic_cast<const ItemCommon*>(bag->getItem(i, EM_ITEM_CONTAINER_GOODS));
        if (item && item->GetTableData().GetInt(kClassCell, 0) == itemClass) owned.push_back(item);
    }
    return owned;
}

// Whether one owned item has uses left today by the goods handbook's count of its uses.
bool AnyUsable(const std::vector<const Item*>& owned, const std::vector<Handbook>& book) {
    for (const Item* item : owned) {
        // A limit of 5 with 4 uses counted is usable and with 5 is not. A limit of -1 passes at
        // any count, but the item still needs an entry in the book.
        const int limit = item->GetTableData().GetInt(kUseLimitCell, 0);
        for (const Handbook& entry : book)
            if (entry.id == item->GetTableId() && (limit < 0 || limit > entry.count)) return true;
    }
    return false;
}

}  // namespace

Outcome Show(BaseView& host, ModalDialogDelegate* delegate, const Offer& offer) {
    DataPool* pool = DataPool::GetSingletonPtr();
    const std::vector<const Item*> owned = pool ? OwnedOfClass(*pool, offer.itemClass) : std::vector<const Item*>();
    if (!owned.empty()) {
        const HandBookData* handbook = pool->getHandBookData();
        const std::vector<Handbook> book =
            handbook ? handbook->getHandBook(GOODS_ILLUS_HANDBOOK_GOODS, true) : std::vector<Handbook>();
        // Owned items with no counts to check them against end the offer here, without a dialog.
        if (book.empty()) return Outcome::Nothing;
        if (AnyUsable(owned, book)) {
            // The mode is stored before the event goes out, so that whoever handles the event
            // finds it set.
            pool->useItemType = offer.useItemType;
            PushEvent(GAME_EVENT_USEITEM_SHOW);
            return Outcome::OwnedItems;
        }
    }

    ModalDialogView* dialog = nullptr;
    Outcome outcome = Outcome::BuyDialog;
    // With a limit of 3 and 1 bought the text names 2 purchases left; at 3 bought the recharge
    // dialog takes over.
    if (offer.bought < offer.limit) {
        dialog = ModalDialogView::createDialog(TextFormat::Format(UiText(offer.buyText).c_str(), offer.limit - offer.bought),
                                               UiText(kTitleText), delegate, DIALOG_MODEL_CONFIRM_CANCEL, false);
        if (dialog) dialog->SetTag(kBuyDialogTag);
    } else {
        outcome = Outcome::RechargeDialog;
        dialog = ModalDialogView::createDialog(UiText(kRechargeText), UiText(kTitleText), delegate,
                                               UiText(kRechargeConfirmText), UiText(kRechargeCancelText), true,
                                               DIALOG_MODEL_CONFIRM_CANCEL, false);
        if (dialog) dialog->SetTag(kRechargeDialogTag);
    }
    if (dialog)
        host.AddChild(dialog, kDialogZ);
    else
        GAME_LOG(0, "refill: the offer's dialog could not be built");
    return outcome;
}

bool Answer(int button, ModalDialogView* dialog, const std::function<void()>& buy) {
    if (!dialog) return false;
    const int tag = dialog->Tag();
    if (tag != kBuyDialogTag && tag != kRechargeDialogTag) return false;
    // Closed before the button is looked at, so a refusal closes the dialog as well.
    dialog->closeDialogView();
    // Button 0 is the confirmation; another button still returns true, because the dialog was one
    // of Show's.
    if (button != 0) return true;
    if (tag == kBuyDialogTag) {
        if (buy) buy();
    } else {
        // The start page is set ahead of the event that asks for the shop.
        SecretStoreUIView::s_beginType = kRechargeTab;
        PushEvent(GAME_EVENT_SECRETSTORE_SHOW);
    }
    return true;
}

}  // namespace refill
