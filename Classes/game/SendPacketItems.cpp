// The request functions of items, equipment and rune stones.
#include <cstddef>
#include <memory>

#include "Charge/CGStoneBuyExpPacket.h"
#include "Item/CGAskItemListPacket.h"
#include "Item/CGBoxItemOpenPacket.h"
#include "Item/CGCompoundPacket.h"
#include "Item/CGDropItemPacket.h"
#include "Item/CGEquipRefinePacket.h"
#include "Item/CGMoveItemPacket.h"
#include "Item/CGUseItemPacket.h"
#include "ItemCommon.h"
#include "ItemEquip.h"
#include "ItemStone.h"
#include "Manufacture/CGEquipManufactureBuyPacket.h"
#include "ObjectHero.h"
#include "Rune/CGAskRuneStoneInLayPacket.h"
#include "Rune/CGAskRuneStoneUpgradePacket.h"
#include "SendPacket.h"
#include "Service/CGExchangeStonePacket.h"
#include "Service/CGSellItemPacket.h"

namespace {

// Number of the text UseItem shows when it refuses an item because the action points are already
// full.
constexpr int kActionPointsFullText = 10;
// Cell 8 of a counted item's row holds 2 for an item that gives action points.
constexpr int kItemKindCell = 8;
constexpr int kActionPointItem = 2;
// Counted goods; equipment keeps another value (its defence) in that cell.
constexpr int kGoodsClass = 12;
// Accepted alongside kGoodsClass by GivesActionPoints; an item of any other class is never treated
// as giving action points.
constexpr int kOtherGoodsClass = 14;

// The bag kind the list requests carry when no item names one.
constexpr std::uint8_t kDefaultBag = 1;

bool GivesActionPoints(const Item& item) {
    // The class has to be tested before the cell is read, because the cell means something else
    // for other classes. An equipment piece whose defence happened to be 2 would otherwise be
    // taken for an action point item.
    const int itemClass = item.GetClass();
    if (itemClass != kGoodsClass && itemClass != kOtherGoodsClass) return false;
    return item.GetTableData().GetInt(kItemKindCell, 0) == kActionPointItem;
}

// Appends one {position, guid} material while there is room.
template <class P>
void AddMaterial(P& packet, int position, X_GUID guid) {
    // Drops whatever exceeds the capacity without telling the caller. It works for any packet type
    // that offers m_count, m_materials and kMaterialCapacity, and it relies on m_count starting at
    // zero.
    if (packet.m_count >= P::kMaterialCapacity) return;
    packet.m_materials[packet.m_count].m_position = position;
    packet.m_materials[packet.m_count].m_guid = guid;
    ++packet.m_count;
}

// Narrows a bag place to the 16 bits that the move and drop requests use, with the cast spelled
// out at one spot.
std::int16_t Place16(int place) {
    return static_cast<std::int16_t>(place);
}

}  // namespace

void SendLogicPacket::askPacket(EM_ITEM_CONTAINER_TYPE container) {
    // Goods, equipment and runes are the containers that can be requested here; any other value
    // returns without sending.
    if (container != EM_ITEM_CONTAINER_GOODS && container != EM_ITEM_CONTAINER_EQUIP &&
        container != EM_ITEM_CONTAINER_RUNE)
        return;
    CGAskItemListPacket packet;
    packet.m_containerType = container;
    Send(packet);
}

// Uses one kind of item, optionally on a hero. Items that give action points are first checked
// against the player's own record, so a use that would gain nothing is stopped before a request is
// made.
void SendLogicPacket::UseItem(const Item* item, const ObjectHero* hero, int count) {
    if (!item) return;
    if (GivesActionPoints(*item)) {
        const PlayerData* record = SelfRecord();
        // Without a record the check cannot be made, so the use is given up without a message.
        if (!record) return;
        // Points may stand above the maximum, so this is not a test for equality: 130 of 120 is
        // refused just like 120 of 120.
        if (record->GetActionPoint() >= record->GetActionPointMax()) {
            Tip(kActionPointsFullText);
            return;
        }
    }
    auto packet = std::make_unique<CGUseItemPacket>();
    packet->m_container = BagKind(*item);
    packet->m_items[0].m_place = item->GetItemVectorPos();
    packet->m_items[0].m_item = item->GetGUID();
    packet->m_items[0].m_useCount = count;
    packet->m_count = 1;
    // With no hero the field keeps the value the packet was constructed with.
    if (hero) packet->m_hero = hero->GetGUID();
    Send(*packet);
}

void SendLogicPacket::UseItem(const std::vector<const Item*>& items, const std::vector<int>& counts,
                              const ObjectHero* hero) {
    // An empty list is allowed when a hero is given; the request then carries the hero, the
    // default bag and no items.
    if (items.empty() && !hero) return;
    auto packet = std::make_unique<CGUseItemPacket>();
    packet->m_container = kDefaultBag;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Item* item = items[i];
        if (!item) continue;
        // The packet has one container field for all its entries, so the last non-null item
        // decides it. The items should therefore all come from the same bag.
        packet->m_container = BagKind(*item);
        // An item without a matching count is left out, as is one beyond the capacity. Counts are
        // looked up by the item's index in the list, so a null item still uses up its count.
        if (i >= counts.size() || packet->m_count >= CGUseItemPacket::kItemCapacity) continue;
        CGUseItemPacket::Entry& entry = packet->m_items[packet->m_count++];
        entry.m_place = item->GetItemVectorPos();
        entry.m_item = item->GetGUID();
        entry.m_useCount = counts[i];
    }
    if (hero) packet->m_hero = hero->GetGUID();
    Send(*packet);
}

void SendLogicPacket::SaleEquip(const std::vector<const Item*>& items) {
    if (items.empty()) return;
    auto packet = std::make_unique<CGSellItemPacket>();
    packet->m_container = kDefaultBag;
    for (const Item* item : items) {
        // Items that fail the rule are skipped before the container is set, so they influence
        // neither the bag nor the entries.
        if (!item || !item->Rule(RULE_NONE)) continue;
        packet->m_container = BagKind(*item);
        if (packet->m_count >= CGSellItemPacket::kCapacity) continue;
        CGSellItemPacket::Entry& entry = packet->m_entries[packet->m_count++];
        entry.m_place = item->GetItemVectorPos();
        entry.m_item = item->GetGUID();
        // Each entry stands for a single piece, so to sell several pieces each needs its own item
        // in the list.
        entry.m_count = 1;
    }
    Send(*packet);
}

void SendLogicPacket::ASKEquipStreng(ItemEquip* equip, unsigned short value,
                                     CGEquipStrenPacket::StrenType type) {
    if (!equip) return;
    CGEquipStrenPacket packet;
    packet.m_equip = equip->GetGUID();
    packet.m_value = value;
    packet.m_type = type;
    Send(packet);
}

void SendLogicPacket::ASKEquipRefineData(X_GUID equip, X_GUID second) {
    CGEquipRefinePacket packet;
    packet.m_equip = equip;
    packet.m_second = second;
    Send(packet);
}

void SendLogicPacket::ASKCompose(int kind, int value, std::vector<const ObjectHero*> heroes,
                                 std::vector<const ItemEquip*> equips) {
    auto packet = std::make_unique<CGCompoundPacket>();
    // A kind outside 0 to 2 is not copied, and the packet keeps the kind it was constructed with.
    // The request is still sent.
    if (kind >= 0 && kind <= 2) packet->m_kind = kind;
    // Negative values are raised to zero, so -5 goes out as 0.
    packet->m_value = value >= 0 ? value : 0;
    packet->m_unused = 0;
    // The kind selects the source of materials: 0 takes the heroes, 1 takes the equipment, and any
    // other kind adds none. A list that does not belong to the kind is ignored.
    if (kind == 0) {
        for (const ObjectHero* hero : heroes)
            if (hero) AddMaterial(*packet, hero->GetPos(), hero->GetGUID());
    } else if (kind == 1) {
        for (const ItemEquip* equip : equips)
            if (equip) AddMaterial(*packet, equip->GetItemVectorPos(), equip->GetGUID());
    }
    Send(*packet);
}

// Uses the same packet and the same treatment of kind and value as ASKCompose, but here the runes
// are added whatever the kind is.
void SendLogicPacket::ASKComposeRune(int value, std::vector<ItemCommon*> runes, int kind) {
    auto packet = std::make_unique<CGCompoundPacket>();
    if (kind >= 0 && kind <= 2) packet->m_kind = kind;
    packet->m_value = value >= 0 ? value : 0;
    for (const ItemCommon* rune : runes)
        if (rune) AddMaterial(*packet, rune->GetItemVectorPos(), rune->GetGUID());
    Send(*packet);
}

// Lays several stones into one hero with a single request. A missing hero cancels it, and null
// stones are left out.
void SendLogicPacket::ASKWearRuneStone(std::vector<ItemStone*> stones, ObjectHero* hero,
                                       std::vector<int> slots) {
    if (!hero) return;
    CGAskRuneStoneInLayPacket packet;
    // Stone and slot are paired by index, so a null stone takes its slot with it: stones {A, null,
    // B} with slots {1, 2, 3} put A in 1 and B in 3. Surplus entries in the longer list are
    // ignored.
    for (std::size_t i = 0; i < stones.size() && i < slots.size(); ++i) {
        const ItemStone* stone = stones[i];
        if (stone) packet.AddItem(stone->GetGUID(), stone->GetItemVectorPos(), slots[i]);
    }
    packet.m_heroPosition = hero->GetPos();
    packet.m_hero = hero->GetGUID();
    Send(packet);
}

void SendLogicPacket::ASKRuneStoneUpLv(X_GUID rune, int kind, std::vector<ItemStone*> stones,
                                       std::vector<int> counts) {
    auto packet = std::make_unique<CGAskRuneStoneUpgradePacket>();
    packet->m_kind = kind;
    packet->m_rune = rune;
    // Counts the non-null stones seen so far and serves as the index into counts. This differs
    // from ASKWearRuneStone: with stones {A, null, B} and counts {4, 7}, A gets 4 and B gets 7, so
    // callers must not leave a count for a null stone.
    std::size_t collected = 0;
    for (const ItemStone* stone : stones) {
        if (!stone) continue;
        // Stones beyond the end of counts are not added, but the request still goes out with those
        // that had one.
        if (collected < counts.size()) packet->AddItem(stone->GetGUID(), counts[collected]);
        ++collected;
    }
    Send(*packet);
}

void SendLogicPacket::MoveItem(const Item* item, const Item* target) {
    if (!item) return;
    CGMoveItemPacket packet;
    packet.m_from.m_container = BagKind(*item);
    packet.m_from.m_place = Place16(item->GetItemVectorPos());
    packet.m_item = item->GetGUID();
    // Without a target the destination fields stay as the packet was constructed, and only the
    // source and the item are filled in.
    if (target) {
        packet.m_to.m_container = BagKind(*target);
        packet.m_to.m_place = Place16(target->GetItemVectorPos());
        packet.m_target = target->GetGUID();
    }
    Send(packet);
}

// Names the item by bag, place and id. A null item must return here, because a packet with no
// fields set is the request PickDropBox sends.
void SendLogicPacket::DropItem(const Item* item) {
    if (!item) return;
    CGDropItemPacket packet;
    packet.m_at.m_container = BagKind(*item);
    packet.m_at.m_place = Place16(item->GetItemVectorPos());
    packet.m_item = item->GetGUID();
    Send(packet);
}

void SendLogicPacket::PickDropBox() {
    // The drop box is the packet's reset place: container 255, place -1, item none.
    CGDropItemPacket packet;
    // Sending the untouched packet is deliberate in effect: any change to the packet's initial
    // values also changes this request.
    Send(packet);
}

void SendLogicPacket::ASKItemBox(EM_ITEM_BOX_OPEN_TYPE type, int value) {
    CGBoxItemOpenPacket packet;
    // Any non-zero value becomes 1, so the number itself does not reach the server.
    packet.m_flag = value != 0 ? 1 : 0;
    packet.m_openType = type;
    Send(packet);
}

void SendLogicPacket::ASKEquipMaterial(int entry) {
    CGEquipManufactureBuyPacket packet;
    packet.m_entry = entry;
    Send(packet);
}

void SendLogicPacket::ExChange(int value) {
    CGExchangeStonePacket packet;
    packet.m_value = value;
    Send(packet);
}

// Checks the kind and the player's gems locally before asking. Each refusal returns silently, so a
// caller that wants to show a message has to test the gems itself.
void SendLogicPacket::ASKGemBuyExp(X_GUID target, int amount, int cost, EN_STONE_BUY_EXP kind) {
    if (kind < 0 || kind > EN_STONE_BUY_EXP_MAX) return;
    const PlayerData* record = SelfRecord();
    if (!record) return;
    // The cost is tested for being positive before the cast, because a negative number turned
    // unsigned would become huge and exceed any gem count. A cost of 50 with 49 gems returns here,
    // while 50 with 50 goes on.
    if (cost > 0 && record->GetGem() < static_cast<unsigned>(cost)) return;
    CGStoneBuyExpPacket packet;
    packet.m_cost = cost;
    packet.m_amount = amount;
    packet.m_kind = kind;
    packet.m_target = target;
    Send(packet);
}

void SendLogicPacket::ASKEquipCompound() {}
