// Bag, shop and recharge stores: checked slots, destruction through the manager, the shop table and the
// recharge flags of the player detail.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "DataPool.h"
#include "Item.h"
#include "ModelFixtures.h"
#include "ObjectManager.h"
#include "Player/GCRetHumanDetailAttrPacket.h"
#include "RechargeData.h"
#include "SelfBagData.h"
#include "ShopData.h"

namespace {

// Exercises the stores that hold the player's items and purchases. Items are made by the object
// manager and placed into bag slots by pointer, so destroying one has to go through the manager,
// which the tests check by looking the item up by index afterwards. The shop store makes its own
// items from the shop table, leaving out rows that give none. The recharge store is separate from
// both and takes its flags from the player detail packet, each part under its own mask bit.
constexpr int kShopTable = 14;
constexpr int kNotAnItemClass = 99000001;  // class 99: the manager makes no item of it

class BagTest : public testenv::ModelTest {
protected:
    void AddRows(testenv::ModelTables& tables) override {
        // The checks below read cell 1 as the shop, cell 2 as the item and cell 5 as the price.
        // Rows 1 and 5 survive for shop 1.
        tables.Define(kShopTable, {"Shopnew.tab", 8, {}, {}, {}});
        tables.Row(kShopTable,
                   {{0, "1"}, {1, "1"}, {2, std::to_string(testenv::kFixturePotion)}, {5, "30"}, {6, "20"}});
        tables.Row(kShopTable, {{0, "2"}, {1, "1"}, {2, "-1"}});  // no item: skipped
        tables.Row(kShopTable, {{0, "3"}, {1, "2"}, {2, std::to_string(kNotAnItemClass)}});  // cannot be made
        tables.Row(kShopTable, {{0, "4"}, {1, "3"}, {2, std::to_string(testenv::kFixtureSword)}, {5, "900"}});
        tables.Row(kShopTable, {{0, "5"}, {1, "1"}, {2, std::to_string(testenv::kFixtureRune)}, {5, "7"}});
    }

    SelfBagData& Bag() { return *Pool().getSelfBagData(); }

    Item* Make(int tableId, int count = 1) {
        // Raising the counter first gives each item a GUID of its own, starting at 101. The
        // manager keeps the item, so the caller does not delete it.
        Item* item = Objects().CreateItem(tableId, X_GUID(++m_guid));
        if (item) item->SetCount(count);
        return item;
    }

    std::uint64_t m_guid = 100;
};

TEST_F(BagTest, IndicesAndContainersAreCheckedFirst) {
    SelfBagData& bag = Bag();
    // With 12 slots the valid indices are 0 to 11. The other containers keep no slots in this
    // test.
    bag.SetBagSize(EM_ITEM_CONTAINER_GOODS, 12);
    Item* potion = Make(testenv::kFixturePotion);

    EXPECT_EQ(bag.getItem(12, EM_ITEM_CONTAINER_GOODS), nullptr) << "the size is out of range";
    EXPECT_EQ(bag.AddItemToBag(12, EM_ITEM_CONTAINER_GOODS, potion, false), 0);
    EXPECT_EQ(bag.AddItemToBag(0, static_cast<EM_ITEM_CONTAINER_TYPE>(3), potion, false), 0);
    EXPECT_EQ(bag.DelItemFromBag(-1, EM_ITEM_CONTAINER_GOODS, true), 0);
    EXPECT_EQ(bag.DelItemFromBag(12, EM_ITEM_CONTAINER_GOODS, true), 0);
    EXPECT_EQ(bag.SwapItem(0, EM_ITEM_CONTAINER_GOODS, 0, EM_ITEM_CONTAINER_EQUIP), 0)
        << "equipment has no slots";
    EXPECT_EQ(bag.GetBagSize(static_cast<EM_ITEM_CONTAINER_TYPE>(3)), 0u);
    EXPECT_EQ(bag.getItem(0, EM_ITEM_CONTAINER_INVALID), nullptr);

    bag.SetBagSize(EM_ITEM_CONTAINER_GOODS, 10);
    EXPECT_EQ(bag.GetBagSize(EM_ITEM_CONTAINER_GOODS), 12u) << "never shrinks";
    // This is what -1 becomes as an unsigned size. It is refused in the same way as a size one
    // above the maximum, and the old size stays.
    bag.SetBagSize(EM_ITEM_CONTAINER_GOODS, 0xFFFFFFFFu);
    bag.SetBagSize(EM_ITEM_CONTAINER_GOODS, SelfBagData::kMaxBagSize + 1);
    EXPECT_EQ(bag.GetBagSize(EM_ITEM_CONTAINER_GOODS), 12u) << "a size above the maximum is refused";
    // The maximum itself is still accepted, so the bound is inclusive.
    bag.SetBagSize(EM_ITEM_CONTAINER_GOODS, SelfBagData::kMaxBagSize);
    EXPECT_EQ(bag.GetBagSize(EM_ITEM_CONTAINER_GOODS), SelfBagData::kMaxBagSize);
}

TEST_F(BagTest, PlacingSwappingAndCountingRecordTheSlots) {
    SelfBagData& bag = Bag();
    bag.SetBagSize(EM_ITEM_CONTAINER_GOODS, 6);
    bag.SetBagSize(EM_ITEM_CONTAINER_EQUIP, 6);
    bag.SetBagSize(EM_ITEM_CONTAINER_RUNE, 6);
    Item* stack = Make(testenv::kFixturePotion, 20);
    Item* second = Make(testenv::kFixturePotion, 3);
    Item* sword = Make(testenv::kFixtureSword);
    ASSERT_EQ(bag.AddItemToBag(2, EM_ITEM_CONTAINER_GOODS, stack, false), 1);
    ASSERT_EQ(bag.AddItemToBag(5, EM_ITEM_CONTAINER_EQUIP, sword, false), 1);
    // A potion is accepted in the rune container, so the slot does not depend on the class of the
    // item.
    ASSERT_EQ(bag.AddItemToBag(1, EM_ITEM_CONTAINER_RUNE, second, false), 1);
    // 20 in the goods container and 3 in the rune container: the stack counts are added, not the
    // occupied slots.
    EXPECT_EQ(bag.getItemNumByTableId(testenv::kFixturePotion), 23) << "stacks of every container";
    EXPECT_EQ(bag.getItemNumByTableId(testenv::kFixtureSword), 1);
    EXPECT_EQ(bag.getItemNumByTableId(testenv::kFixtureShield), 0);

    // A swap has to update the slots and the position and container each item remembers; otherwise
    // the item would still name its old place.
    ASSERT_EQ(bag.SwapItem(2, EM_ITEM_CONTAINER_GOODS, 5, EM_ITEM_CONTAINER_EQUIP), 1);
    EXPECT_EQ(bag.getItem(5, EM_ITEM_CONTAINER_EQUIP), stack);
    EXPECT_EQ(stack->GetItemVectorPos(), 5);
    EXPECT_EQ(stack->GetItemVectorType(), EM_ITEM_CONTAINER_EQUIP);
    EXPECT_EQ(sword->GetItemVectorPos(), 2);
    EXPECT_EQ(sword->GetItemVectorType(), EM_ITEM_CONTAINER_GOODS);

    // Swapping with an empty slot moves the item alone.
    ASSERT_EQ(bag.SwapItem(5, EM_ITEM_CONTAINER_EQUIP, 0, EM_ITEM_CONTAINER_RUNE), 1);
    EXPECT_EQ(bag.getItem(5, EM_ITEM_CONTAINER_EQUIP), nullptr);
    EXPECT_EQ(stack->GetItemVectorType(), EM_ITEM_CONTAINER_RUNE);
}

TEST_F(BagTest, DestroyingGoesThroughTheManager) {
    SelfBagData& bag = Bag();
    bag.SetBagSize(EM_ITEM_CONTAINER_GOODS, 4);
    Item* selected = Make(testenv::kFixturePotion);
    Item* replaced = Make(testenv::kFixturePotion);
    Item* kept = Make(testenv::kFixturePotion);
    Item* newcomer = Make(testenv::kFixtureSword);
    // The index is read before the destruction because the pointer may not be used afterwards; the
    // same holds for the replaced item and the shop's sword further down.
    const unsigned selectedIndex = static_cast<unsigned>(selected->GetItemIndex());
    bag.AddItemToBag(0, EM_ITEM_CONTAINER_GOODS, selected, false);
    bag.AddItemToBag(1, EM_ITEM_CONTAINER_GOODS, replaced, false);
    bag.AddItemToBag(2, EM_ITEM_CONTAINER_GOODS, kept, false);
    Pool().selectItem = selected;

    // The last argument asks for the item to be destroyed, not just taken out of its slot.
    ASSERT_EQ(bag.DelItemFromBag(0, EM_ITEM_CONTAINER_GOODS, true), 1);
    EXPECT_EQ(Pool().selectItem, nullptr) << "the destroyed item is no longer selected";
    EXPECT_EQ(Objects().FindItem(selectedIndex), nullptr);
    EXPECT_EQ(bag.getItem(0, EM_ITEM_CONTAINER_GOODS), nullptr);

    const unsigned replacedIndex = static_cast<unsigned>(replaced->GetItemIndex());
    // Slot 1 is occupied, and the true flag destroys the item that has to make way.
    ASSERT_EQ(bag.AddItemToBag(1, EM_ITEM_CONTAINER_GOODS, newcomer, true), 1);
    EXPECT_EQ(Objects().FindItem(replacedIndex), nullptr);
    // Old and new item are the same here, so destroying the old one would leave the slot pointing
    // at freed memory.
    ASSERT_EQ(bag.AddItemToBag(1, EM_ITEM_CONTAINER_GOODS, newcomer, true), 1);
    EXPECT_NE(Objects().FindItem(static_cast<unsigned>(newcomer->GetItemIndex())), nullptr)
        << "placing the slot's own item again does not destroy it";

    const unsigned keptIndex = static_cast<unsigned>(kept->GetItemIndex());
    // With false the slots are emptied but the items live on in the manager, where the kept one is
    // still found by its index.
    bag.ClearBag(EM_ITEM_CONTAINER_GOODS, false);
    EXPECT_EQ(bag.getItem(2, EM_ITEM_CONTAINER_GOODS), nullptr);
    EXPECT_EQ(Objects().FindItem(keptIndex), kept) << "cleared without destroying";
    EXPECT_EQ(bag.GetBagSize(EM_ITEM_CONTAINER_GOODS), 4u) << "the size stays";
}

TEST_F(BagTest, ShopListsFromTheShopTable) {
    // The lists are already filled when the test body starts, from the rows the fixture added.
    ShopData& shop = *Pool().getShopData();
    ASSERT_EQ(shop.GetShopSize(static_cast<EM_SHOP_IDTYPE>(1)), 2) << "the row without an item is skipped";
    EXPECT_EQ(shop.GetShopSize(static_cast<EM_SHOP_IDTYPE>(2)), 0) << "the row whose item cannot be made";
    ASSERT_EQ(shop.GetShopSize(static_cast<EM_SHOP_IDTYPE>(3)), 1);
    Item* potion = shop.getItem(static_cast<EM_SHOP_IDTYPE>(1), 0);
    ASSERT_NE(potion, nullptr);
    EXPECT_EQ(potion->GetTableId(), testenv::kFixturePotion);
    // Cell 5 of the row gives 30; the 20 in cell 6 does not apply here.
    EXPECT_EQ(potion->GetPrice(), 30) << "no discount window is set";
    // Row 5 directly follows row 1 in the list: the skipped row 2 leaves no gap, and the table
    // order is kept.
    EXPECT_EQ(shop.getItem(static_cast<EM_SHOP_IDTYPE>(1), 1)->GetTableId(), testenv::kFixtureRune);
    EXPECT_EQ(shop.getItem(static_cast<EM_SHOP_IDTYPE>(1), 2), nullptr);
    EXPECT_EQ(shop.getItem(static_cast<EM_SHOP_IDTYPE>(7), 0), nullptr);

    Item* sword = shop.getItem(static_cast<EM_SHOP_IDTYPE>(3), 0);
    const unsigned swordIndex = static_cast<unsigned>(sword->GetItemIndex());
    shop.Clear();
    EXPECT_EQ(shop.GetShopSize(static_cast<EM_SHOP_IDTYPE>(3)), 0);
    EXPECT_EQ(Objects().FindItem(swordIndex), nullptr) << "Clear destroys through the manager";

    // After Clear the store can be filled from the same table without a new pool.
    shop.Initial();
    EXPECT_EQ(shop.GetShopSize(static_cast<EM_SHOP_IDTYPE>(1)), 2) << "Initial builds the lists again";
}

// Needs no fixture, since the store reads nothing but the packet. Two packets with different mask
// bits are loaded in turn, so whatever the second does not carry has to survive from the first.
TEST(RechargeData, EachMaskBitLoadsItsOwnPart) {
    RechargeData recharge;
    EXPECT_TRUE(recharge.getRechargedVec().empty());
    auto packet = std::make_unique<GCRetHumanDetailAttrPacket>();
    packet->m_mask.SetBit(20);
    // Bit 1 is the first charge and bit 2 its reward. The later load with 0x2 leaves the first
    // true and the second false, which tells the two apart.
    packet->m_rechargeState = 0x6;  // bits 1 and 2
    recharge.load(packet.get());
    EXPECT_TRUE(recharge.getFirstCharge());
    EXPECT_TRUE(recharge.getFirstChargeReward());
    EXPECT_TRUE(recharge.getRechargedVec().empty()) << "bit 34 not set";

    auto block = std::make_unique<GCRetHumanDetailAttrPacket>();
    block->m_mask.SetBit(34);
    block->m_rechargeState = 0;  // not carried: must not clear the flags
    // Each flag takes four bytes, so flag 2 starts at byte 8 of the flag area.
    block->m_block[GCRetHumanDetailAttrPacket::kRechargedFlagsOffset + 4 * 2] = 1;
    // Flag 14 has just the top bit of its last byte set. A test of the first byte alone, or of a
    // signed value above zero, would miss it.
    block->m_block[GCRetHumanDetailAttrPacket::kRechargedFlagsOffset + 4 * 14 + 3] = 0x80;
    recharge.load(block.get());
    const std::vector<bool> flags = recharge.getRechargedVec();
    ASSERT_EQ(flags.size(), 15u);
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(flags[static_cast<std::size_t>(i)], i == 2 || i == 14) << "flag " << i;
    EXPECT_TRUE(recharge.getFirstCharge()) << "kept without bit 20";
    EXPECT_TRUE(recharge.getFirstChargeReward());

    // The packet still has bit 20 set, so this load overwrites both flags and can clear one.
    packet->m_rechargeState = 0x2;
    recharge.load(packet.get());
    EXPECT_TRUE(recharge.getFirstCharge());
    EXPECT_FALSE(recharge.getFirstChargeReward());
    // A null packet changes nothing: the 15 flags are still there.
    recharge.load(nullptr);
    EXPECT_EQ(recharge.getRechargedVec().size(), 15u);
}

}  // namespace
