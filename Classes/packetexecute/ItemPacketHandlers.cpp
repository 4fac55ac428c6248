// Handlers of the item packets: container lists, moves, changed fields, removals, gains and compositions.
#include <cstdint>
#include <memory>
#include <string>

#include "AdventureData.h"
#include "GameLog.h"
#include "GetGoods.h"
#include "HandlerSupport.h"
#include "Item.h"
#include "ItemEquip.h"
#include "ItemStone.h"
#include "NewGoodsData.h"
#include "PacketHandlers.h"
#include "SelfBagData.h"
#include "TextFormat.h"

namespace {

// Units one composition entry may add; a server count beyond it is logged and cut.
constexpr int kMaxUnitsPerEntry = 999;

// A bare cast without a range check: a container number from a packet reaches the bag as it came.
EM_ITEM_CONTAINER_TYPE Container(int value) {
    return static_cast<EM_ITEM_CONTAINER_TYPE>(value);
}

// A move and a swap both name two places: the bag swaps what lies there.
template <class Move>
int SwapPlaces(const Move* packet) {
    // Fits any packet whose m_from and m_to each carry a place and a container, which is how the
    // move and swap handlers share it. No event is pushed from here.
    if (!packet) return 0;
    SelfBagData* bag = handlers::Pool().getSelfBagData();
    if (!bag) return 0;
    bag->SwapItem(static_cast<unsigned>(packet->m_from.m_place), Container(packet->m_from.m_container),
                  static_cast<unsigned>(packet->m_to.m_place), Container(packet->m_to.m_container));
    return 1;
}

// Empties the bag slot that still points at the item (its recorded place).
void EmptyOldSlot(SelfBagData& bag, Item& item) {
    // The recorded place can be out of date, so the slot is emptied only if it still holds this
    // very item. If place 3 has meanwhile been given to another item, that one stays.
    const int pos = item.GetItemVectorPos();
    const EM_ITEM_CONTAINER_TYPE container = item.GetItemVectorType();
    if (pos >= 0 && bag.getItem(static_cast<unsigned>(pos), container) == &item)
        bag.DelItemFromBag(pos, container, false);
}

// The item for a listed record: the held item of that GUID when its table id matches (its old slot
// emptied when it moves), else a new one, the held item being destroyed first, so a GUID never
// names two items.
Item* ItemForRecord(ObjectManager& objects, SelfBagData& bag, const ItemData& record, int place,
                    int container) {
    // An invalid GUID is never looked up, so such a record always leads to a newly created item.
    Item* held = record.m_guid.IsValid() ? objects.FindItem(record.m_guid) : nullptr;
    if (held && held->GetTableId() == record.m_tableId) {
        // An item staying where it is keeps its slot. One recorded at place 3 and now listed at
        // place 5 has slot 3 emptied, or the bag would show it twice.
        if (held->GetItemVectorPos() != place || held->GetItemVectorType() != Container(container))
            EmptyOldSlot(bag, *held);
        return held;
    }
    if (held) {
        // The slot goes first, because EmptyOldSlot reads the item's recorded place and the bag
        // must not keep a pointer to a destroyed item.
        EmptyOldSlot(bag, *held);
        objects.DestroyItem(held);
    }
    return objects.CreateItem(record.m_tableId, record.m_guid);
}

// Caps only upwards: 12 stays 12 and 1500 becomes 999 with a log line. Zero and negative counts
// pass unchanged, and the callers' loops then run no times.
int CompositionUnits(int count) {
    if (count <= kMaxUnitsPerEntry) return count;
    GAME_LOG(0, "GCCompoundPacketHandler: count %d cut to %d", count, kMaxUnitsPerEntry);
    return kMaxUnitsPerEntry;
}

}  // namespace

int GCNewItemListPacketHandler::Execute(GCNewItemListPacket* packet, Player*) {
    if (!packet) return 0;
    ObjectManager* objects = handlers::Objects();
    SelfBagData* bag = handlers::Pool().getSelfBagData();
    if (!objects || !bag) return 0;
    const int container = packet->m_containerType;
    // A negative size leaves the bag's present size alone; the items are still taken in.
    if (packet->m_containerSize >= 0)
        bag->SetBagSize(Container(container), static_cast<unsigned>(packet->m_containerSize));
    auto goods = std::make_unique<GetGoods>();
    for (int i = 0; i < packet->ItemCount(); ++i) {
        const GCNewItemListPacket::Entry& entry = packet->m_items[i];
        Item* item = ItemForRecord(*objects, *bag, entry.m_item, entry.m_place, container);
        if (!item) continue;
        // Has to come before the gains are recorded below, since the count read there is the
        // item's own and comes from this data.
        item->SetItemData(&entry.m_item);
        // An item with a negative place is kept out of the bag but still counted among the gains.
        if (entry.m_place >= 0)
            bag->AddItemToBag(static_cast<unsigned>(entry.m_place), Container(container), item, false);
        // The item's own count: for a stone the record's count is 1 and the model takes the low bits
        // of its value.
        goods->addResolveItem(item, item->GetCount(), Container(container));
    }
    // The finished gains are handed to the pool before the event, and ownership moves with them.
    handlers::Pool().setGetGoods(std::move(goods));
    handlers::Push(GAME_EVENT_EQUIP_STRENG_UPDATA);
    return 1;
}

int GCItemPosChangePacketHandler::Execute(GCItemPosChangePacket* packet, Player*) {
    return SwapPlaces(packet);
}

int GCSwapItemPacketHandler::Execute(GCSwapItemPacket* packet, Player*) {
    return SwapPlaces(packet);
}

// Changes one item found by its place. The item's own class chooses which fields apply, while the
// packet's presence bits decide which of them are written; an empty place or a negative one gives
// 0.
int GCItemInfoPacketHandler::Execute(GCItemInfoPacket* packet, Player*) {
    if (!packet) return 0;
    SelfBagData* bag = handlers::Pool().getSelfBagData();
    Item* item = bag && packet->m_place >= 0
                     ? bag->getItem(static_cast<unsigned>(packet->m_place), Container(packet->m_container))
                     : nullptr;
    if (!item) return 0;
    const bool ownerPresent = packet->Has(GCItemInfoPacket::kOwner);
    // The packet's class can differ from that of the item in the slot. An equip item then takes
    // fallback values: 255 for the stars and -1 for completion level and experience.
    const bool packetIsEquip = packet->ItemClass() == ITEM_CLASS_EQUIP;
    if (packet->Has(GCItemInfoPacket::kBind)) item->SetBind(packet->m_bind);

    bool tip = false;
    std::string tipText;
    switch (item->GetClass()) {
        case ITEM_CLASS_EQUIP: {
            auto* equip = static_cast<ItemEquip*>(item);
            if (packet->Has(GCItemInfoPacket::kFlagB)) {
                equip->SetStar(packetIsEquip ? packet->m_stars : 255);
                handlers::Push(GAME_EVENT_EQUIP_STRENG_UPDATA);
            }
            if (ownerPresent) equip->SetItemOwnerGUID(packet->m_owner);
            if (packet->Has(GCItemInfoPacket::kEquipped)) equip->SetEquiped(packet->m_flagA);
            if (packet->Has(GCItemInfoPacket::kLevel))
                equip->SetCompletionLvl(packetIsEquip ? packet->m_level : -1);
            if (packet->Has(GCItemInfoPacket::kExp))
                equip->SetCompletionExp(static_cast<unsigned>(packetIsEquip ? packet->m_exp : -1));
            break;
        }
        case ITEM_CLASS_GOODS:
            // For this class the owner bit announces a count rather than an owner GUID; the other
            // goods class below reads it the same way.
            if (ownerPresent) item->SetCount(packet->GetCommonItemCount());
            break;
        case ITEM_CLASS_STONE: {
            auto* stone = static_cast<ItemStone*>(item);
            if (packet->Has(GCItemInfoPacket::kLevel)) stone->SetLevel(packet->m_level);
            if (packet->Has(GCItemInfoPacket::kExp)) stone->SetExp(packet->m_exp);
            if (packet->Has(GCItemInfoPacket::kEquipped)) stone->setIsUsed(packet->m_flagA);
            if (ownerPresent) stone->SetItemOwnerGUID(packet->m_owner);
            break;
        }
        case ITEM_CLASS_GOODS_OTHER:
            if (ownerPresent) {
                const int count = packet->GetCommonItemCount();
                // From 255 upwards a tip with the item's name is prepared, while 254 still passes
                // silently. The count itself is stored uncut either way.
                if (count > 254) {
                    tip = true;
                    tipText = TextFormat::Format(handlers::Text(1244, 0).c_str(), item->GetName().c_str());
                }
                item->SetCount(count);
            }
            break;
        default:
            break;
    }
    // Held back until the item has its new values, so neither the tip nor the events go out over a
    // half-updated item.
    if (tip) handlers::TipText(tipText);
    handlers::Push({GAME_EVENT_BAGOWN_UPDATA, GAME_EVENT_HEROUPGRADE_UPDATA, GAME_EVENT_EQUIP_STRENG_UPDATA,
                    GAME_EVENT_EQUIP_FEFINE_UPDATA, GAME_EVENT_USEITEM_UPDATA, GAME_EVENT_RUNE_TIP});
    return 1;
}

int GCItemDeletePacketHandler::Execute(GCItemDeletePacket* packet, Player*) {
    if (!packet) return 0;
    SelfBagData* bag = handlers::Pool().getSelfBagData();
    if (!bag) return 0;
    DataPool& pool = handlers::Pool();
    const EM_ITEM_CONTAINER_TYPE container = Container(packet->m_container);
    for (int i = 0; i < packet->ItemCount(); ++i) {
        const int index = packet->m_items[i].m_place;
        // The selection must not outlive the piece: screens run on the events below.
        if (index >= 0 && pool.selectEquip &&
            bag->getItem(static_cast<unsigned>(index), container) == static_cast<Item*>(pool.selectEquip))
            pool.selectEquip = nullptr;
        bag->DelItemFromBag(index, container, true);
    }
    handlers::Push({GAME_EVENT_BAGOWN_UPDATA, GAME_EVENT_HEROUPGRADE_UPDATA, GAME_EVENT_EQUIP_STRENG_UPDATA,
                    GAME_EVENT_EQUIPMENTCELL_UPDATA, GAME_EVENT_USEITEM_UPDATA, GAME_EVENT_RANKLIST_UPDATA});
    return 1;
}

int GCItemListNotifyPacketHandler::Execute(GCItemListNotifyPacket* packet, Player*) {
    if (!packet) return 0;
    NewGoodsData* gains = handlers::Pool().getNewGoodsData();
    if (!gains) return 0;
    // Clears out the previous gains first, so the list describes this packet alone.
    gains->Release();
    const int count = packet->AwardCount();
    for (int i = 0; i < count; ++i) {
        const Use_Item_Award& award = packet->m_awards[i];
        gains->addUseItem(award.m_tableId, award.m_count, award.m_kind, 0);
    }
    gains->setType(count > 1 ? 1 : 0);
    // An empty list has no last entry: no tip and no reward pop-up.
    if (count > 0) {
        const Use_Item_Award& last = packet->m_awards[count - 1];
        int uiText = -1;
        // Only the last award picks the message. With a last entry of kind 3 and count 50, text
        // 13923 is filled with 50; kinds outside the three cases keep -1 and open the reward
        // pop-up instead.
        switch (last.m_kind) {
            case 3:
                uiText = 13923;
                break;
            case 7:
                uiText = 13927;
                break;
            case 8:
                uiText = 13928;
                break;
            default:
                break;
        }
        if (uiText >= 0) {
            handlers::TipText(TextFormat::Format(handlers::Text(uiText, 1).c_str(), last.m_count));
            // The tip replaces the pop-up, so all gathered gains are dropped, including those of
            // earlier awards in the list.
            gains->Release();
        } else {
            handlers::Push(GAME_EVENT_ITEM_BOX_TIP);
        }
    }
    handlers::Push(GAME_EVENT_USEITEM_UPDATA);
    return 1;
}

int GCBoxItemOpenPacketHandler::Execute(GCBoxItemOpenPacket* packet, Player*) {
    return packet ? 1 : 0;
}

int GCEquipStrenPacketHandler::Execute(GCEquipStrenPacket* packet, Player*) {
    if (!packet) return 0;
    SelfBagData* bag = handlers::Pool().getSelfBagData();
    if (!bag) return 0;
    const unsigned size = bag->GetBagSize(EM_ITEM_CONTAINER_EQUIP);
    for (unsigned i = 0; i < size; ++i) {
        Item* item = bag->getItem(i, EM_ITEM_CONTAINER_EQUIP);
        // Searches by GUID because the packet names no place. If nothing matches, no selection
        // changes and no event is pushed, yet the result is still 1.
        if (!item || item->GetGUID() != packet->m_equip || item->GetClass() != ITEM_CLASS_EQUIP) continue;
        auto* equip = static_cast<ItemEquip*>(item);
        equip->setStrenShow(1);
        equip->setStrenData(packet->m_stren);
        // Selected before the event, so the strengthening screen finds the piece when it reacts.
        handlers::Pool().selectEquip = equip;
        handlers::Push(GAME_EVENT_EQUIP_STRENG_UPDATA);
        break;
    }
    return 1;
}

// Spreads each entry into single units for display and passes the true total to the adventure
// data. Both stores must exist; adventure is released even when no flag is set, and the pop-up
// event always follows.
int GCCompoundPacketHandler::Execute(GCCompoundPacket* packet, Player*) {
    if (!packet) return 0;
    DataPool& pool = handlers::Pool();
    NewGoodsData* gains = pool.getNewGoodsData();
    AdventureData* adventure = pool.getAdventureData();
    if (!gains || !adventure) return 0;
    adventure->Release();
    const int count = packet->EntryCount();
    // The two values of each single result, in the order they travel.
    const struct {
        std::uint16_t bit;
        int a;
        int b;
    } results[] = {
        {GCCompoundPacket::kLastPair, packet->m_last.m_count, packet->m_last.m_tableId},
        {GCCompoundPacket::kFirstPair, packet->m_first.m_tableId, packet->m_first.m_count},
    };
    // The meaning of a and b differs by row: the count comes first for kLastPair, the table id for
    // kFirstPair. Each set bit starts with its own Release, so when several are set the later one
    // starts afresh.
    for (const auto& result : results) {
        if (!(packet->m_flags & result.bit)) continue;
        gains->Release();
        long long sum = 0;
        for (int i = 0; i < count; ++i) {
            const TableIdCount& entry = packet->m_entries[i];
            const int units = CompositionUnits(entry.m_count);
            for (int u = 0; u < units; ++u) gains->addGoosItem(result.a, result.b, entry.m_tableId, 1);
            // Sums the uncut counts: entries of 1500 and 2 add 999 + 2 = 1001 units, but the total
            // is 1502. Negative counts are left out.
            if (entry.m_count > 0) sum += entry.m_count;
        }
        // The sum is kept in a long long so that several large counts cannot overflow it, then
        // limited to 2147483647, the largest value that fits the int.
        adventure->setCount(sum > 0x7fffffff ? 0x7fffffff : static_cast<int>(sum));
    }
    if (packet->m_flags & GCCompoundPacket::kList) {
        gains->Release();
        for (int i = 0; i < count; ++i) {
            const TableIdCount& entry = packet->m_entries[i];
            const int units = CompositionUnits(entry.m_count);
            for (int u = 0; u < units; ++u) gains->addUseItem(entry.m_tableId, entry.m_count, 5, 0);
        }
    }
    handlers::Push(GAME_EVENT_ITEM_BOX_TIP);
    return 1;
}
