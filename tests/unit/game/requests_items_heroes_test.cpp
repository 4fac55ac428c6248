// Requests of the login flow, the player record, items, equipment, runes and heroes, read back at the
// test game server over loopback: what each call sends, what it refuses and the tips it shows.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DataPool.h"
#include "Hero/CGAskHeroListPacket.h"
#include "Hero/CGTrainHeroPacket.h"
#include "Hero/CGUpGrowRateHeroPacket.h"
#include "Item/CGAskItemListPacket.h"
#include "Item/CGCompoundPacket.h"
#include "Item/CGEquipRefinePacket.h"
#include "Item/CGUseItemPacket.h"
#include "ItemStone.h"
#include "LineUp/CGReplaceFightHeroPacket.h"
#include "LineUp/CGSetMatrixObjectPacket.h"
#include "Login/CGAskClosePacket.h"
#include "Login/CGCreateRolePacket.h"
#include "LoginData.h"
#include "ModelFixtures.h"
#include "ObjectHero.h"
#include "ObjectSelf.h"
#include "Player/CGAskChargeName.h"
#include "Player/CGAskHumanDetailAttrPacket.h"
#include "PlayerData.h"
#include "RecordingHost.h"
#include "RequestKit.h"
#include "Rune/CGAskRuneStoneInLayPacket.h"
#include "Rune/CGAskRuneStoneUpgradePacket.h"
#include "SendPacket.h"
#include "Service/CGBuyActionPointPacket.h"

namespace {

using nettest::Frames;
using nettest::Nothing;
using nettest::OnlyPacket;
using nettest::Sends;
using Row = nettest::RequestRow;

// Adds one shortcut to the shared request fixture, whose Self, Hero, ItemAt, Tips and FramesOf
// helpers the tests lean on. Hero and ItemAt take a guid value and then a container position, and
// the rows give the two different numbers so that a packet mixing them up is noticed.
class ItemHeroRequestTest : public nettest::RequestTest {
protected:
    // Goes through Self(), so a row that uses it also brings the player object into play. The
    // pointer is dereferenced unchecked, so a null record would crash the test rather than fail
    // it.
    PlayerData& Record() { return *Self().GetPlayerData(); }
};

// Wraps a raw number so that expectations can compare guids by value. Heroes and items made from
// the same number compare equal to it, for example Hero(0xB1, 7) and G(0xB1).
constexpr X_GUID G(std::uint64_t value) {
    return X_GUID(value);
}

// Each row holds a name, the call to make, what the server should receive and the tips expected on
// screen. The order of the rows matters: the first needs a state without a self, and some later
// ones read heroes, worn pieces or stones left behind by rows above them.
TEST_F(ItemHeroRequestTest, GuardsMappingsAndListBuilders) {
    using nettest::kActionPotion;
    using nettest::kDefenceTwoArmour;
    // The rows capture these locals by reference and their lambdas run only inside Run, so the
    // locals must outlive the table.
    const ObjectHero* advancing = nullptr;
    std::vector<const ObjectHero*> eight;
    // Filled by the ASKWearRuneStone row and read again by the ASKRuneStoneUpLv row, which would
    // index an empty vector if it ran first.
    std::vector<ItemStone*> stones;
    std::vector<int> slots;

    const std::vector<Row> rows = {
        {"askHumanDetail without a self", [] { SendLogicPacket::askHumanDetail(); }, Nothing, {}},
        {"askHumanDetail",
         [&] {
             // Makes the self available before the request. The row above expects silence without
             // it, so no earlier row may touch Self().
             Self();
             SendLogicPacket::askHumanDetail();
         },
         Sends<CGAskHumanDetailAttrPacket>([](const auto& p) { EXPECT_EQ(p.m_player, G(0x5E1F)); }),
         {}},
        {"askPacket(3)",
         [] { SendLogicPacket::askPacket(static_cast<EM_ITEM_CONTAINER_TYPE>(3)); },
         Nothing,
         {}},
        {"askPacket(runes)",
         [] { SendLogicPacket::askPacket(EM_ITEM_CONTAINER_RUNE); },
         Sends<CGAskItemListPacket>([](const auto& p) { EXPECT_EQ(p.m_containerType, 2); }),
         {}},
        {"askHeros(1)",
         [] { SendLogicPacket::askHeros(static_cast<EM_HERO_CONTAINER_TYPE>(1)); },
         Nothing,
         {}},
        {"askHeros(0)",
         [] { SendLogicPacket::askHeros(EM_HERO_CONTAINER_NORMAL); },
         Sends<CGAskHeroListPacket>([](const auto& p) { EXPECT_EQ(p.m_containerType, 0); }),
         {}},
        {"UseItem null item",
         [] { SendLogicPacket::UseItem(static_cast<const Item*>(nullptr), nullptr, 1); },
         Nothing,
         {}},
        {"UseItem action-point item at full points",
         [&] {
             // Exactly at the maximum is the first refused value; the next row uses one point less
             // and goes out.
             Record().SetActionPoint(Record().GetActionPointMax());
             SendLogicPacket::UseItem(ItemAt(kActionPotion, 0xA1, EM_ITEM_CONTAINER_GOODS, 3), nullptr, 1);
         },
         Nothing,
         {nettest::kTipActionPointsFull}},
        {"UseItem action-point item below full",
         [&] {
             // One point of room is enough to send. The use count of 2 travels as given and is not
             // cut down to the single missing point.
             Record().SetActionPoint(Record().GetActionPointMax() - 1);
             SendLogicPacket::UseItem(ItemAt(kActionPotion, 0xA2, EM_ITEM_CONTAINER_GOODS, 4), nullptr, 2);
         },
         Sends<CGUseItemPacket>([](const auto& p) {
             // The goods bag is number 0 on the wire, the equipment bag 1 and the runes 2, as the
             // other rows show.
             EXPECT_EQ(p.m_container, 0);
             // ASSERT leaves this lambda when the count is wrong, so the entries below are not
             // read past what arrived.
             ASSERT_EQ(p.m_count, 1);
             EXPECT_EQ(p.m_items[0].m_place, 4);
             EXPECT_EQ(p.m_items[0].m_item, G(0xA2));
             EXPECT_EQ(p.m_items[0].m_useCount, 2);
             // The null hero passed in becomes an empty guid instead of stopping the request.
             EXPECT_TRUE(p.m_hero.IsNone());
         }),
         {}},
        {"UseItem equipment of defence 2 at full points, on a hero",
         [&] {
             // The points are full again, as in the refused potion row, yet this piece must go
             // out: the full-points check may not mistake equipment with a defence of 2 for an
             // action-point item.
             Record().SetActionPoint(Record().GetActionPointMax());
             SendLogicPacket::UseItem(ItemAt(kDefenceTwoArmour, 0xA3, EM_ITEM_CONTAINER_EQUIP, 5),
                                      Hero(0xB1, 7), 1);
         },
         Sends<CGUseItemPacket>([](const auto& p) {
             EXPECT_EQ(p.m_container, 1);
             ASSERT_EQ(p.m_count, 1);
             EXPECT_EQ(p.m_items[0].m_item, G(0xA3));
             EXPECT_EQ(p.m_hero, G(0xB1));
         }),
         {}},
        {"UseItem over vectors: n-th count, bag of the last item",
         [&] {
             // Counts pair with items by their index in the vector, nulls included. The armour at
             // index 0 takes 2, the null at index 1 uses up the 9, and the potion at index 2 finds
             // no count and is left out. Pairing after dropping the nulls would wrongly give the
             // potion 9.
             const std::vector<const Item*> items = {
                 ItemAt(kDefenceTwoArmour, 0xA4, EM_ITEM_CONTAINER_EQUIP, 6), nullptr,
                 ItemAt(testenv::kFixturePotion, 0xA5, EM_ITEM_CONTAINER_GOODS, 8)};
             SendLogicPacket::UseItem(items, {2, 9}, Hero(0xB2, 1));
         },
         Sends<CGUseItemPacket>([](const auto& p) {
             // One container number covers the whole packet, and it follows the potion although
             // the potion itself is not sent. The only entry is the armour, which comes from the
             // equipment bag.
             EXPECT_EQ(p.m_container, 0) << "the last non-null item lies in the goods";
             ASSERT_EQ(p.m_count, 1) << "the third item has no count";
             EXPECT_EQ(p.m_items[0].m_place, 6);
             EXPECT_EQ(p.m_items[0].m_item, G(0xA4));
             EXPECT_EQ(p.m_items[0].m_useCount, 2);
             EXPECT_EQ(p.m_hero, G(0xB2));
         }),
         {}},
        {"UseItem no items with a hero",
         [&] { SendLogicPacket::UseItem({}, {}, Hero(0xB3, 2)); },
         Sends<CGUseItemPacket>([](const auto& p) {
             // A hero alone is enough to send the request. With no item to name a bag, the
             // container stays at 1; the next row drops the hero too and nothing is sent.
             EXPECT_EQ(p.m_count, 0);
             EXPECT_EQ(p.m_container, 1);
             EXPECT_EQ(p.m_hero, G(0xB3));
         }),
         {}},
        {"UseItem no items, no hero", [] { SendLogicPacket::UseItem({}, {}, nullptr); }, Nothing, {}},
        {"BuyActionPoint at 100",
         [&] {
             // The limit is probed from both sides: 100 is refused with the tip, 99 in the next
             // row is sent.
             Record().SetActionPoint(100);
             SendLogicPacket::BuyActionPoint();
         },
         Nothing,
         {nettest::kTipActionPointsFull}},
        {"BuyActionPoint at 99",
         [&] {
             Record().SetActionPoint(99);
             SendLogicPacket::BuyActionPoint();
         },
         Sends<CGBuyActionPointPacket>([](const auto&) {}),
         {}},
        {"SetMatrixHeros with eight heroes, place 2 not ready",
         [&] {
             // Guids run from 0xC0 to 0xC7 and container positions from 20 to 27, while the third
             // argument is false for index 2 only. Index, position and guid therefore stay
             // distinguishable.
             for (int i = 0; i < 8; ++i) eight.push_back(Hero(0xC0 + i, 20 + i, i != 2));
             SendLogicPacket::SetMatrixHeros(eight, EN_HUMAN_MATRIX_SECOND);
         },
         Sends<CGSetMatrixObjectPacket>([](const auto& p) {
             // Five entries are the most that fit. Index 2 is skipped without closing the gap, so
             // indexes 0, 1, 3, 4 and 5 go out, and 6 and 7 are dropped although they are ready.
             ASSERT_EQ(p.m_count, 5);
             const int places[] = {0, 1, 3, 4, 5};
             for (int i = 0; i < 5; ++i) {
                 EXPECT_EQ(p.m_places[i].m_position, places[i]) << "the place, not the container position";
                 EXPECT_EQ(p.m_places[i].m_guid, G(0xC0 + places[i]));
             }
             EXPECT_EQ(p.m_matrixType, EN_HUMAN_MATRIX_SECOND);
         }),
         {}},
        {"ASKHeroJinJie kind 0 consuming the advancing hero",
         [&] {
             // The hero to advance also stands in the material list, and that cancels the whole
             // request instead of just removing the entry. The other material, 0xD1, would have
             // been valid by itself.
             advancing = Hero(0xD0, 30);
             SendLogicPacket::ASKHeroJinJie(30, advancing->GetGUID(), 0, {Hero(0xD1, 31), advancing}, {});
         },
         Nothing,
         {}},
        {"ASKHeroJinJie kind 0 with no heroes",
         [&] { SendLogicPacket::ASKHeroJinJie(30, G(0xD0), 0, {}, {}); },
         Nothing,
         {}},
        {"ASKHeroJinJie kind 0",
         [&] {
             // The null in the middle is skipped and the rest close up, so 0xD2 lands in entry 1.
             // The advancing hero is named by guid only, without an object being made in this row.
             SendLogicPacket::ASKHeroJinJie(30, G(0xD0), 0, {Hero(0xD1, 31), nullptr, Hero(0xD2, 32)}, {});
         },
         Sends<CGUpGrowRateHeroPacket>([](const auto& p) {
             EXPECT_EQ(p.m_value, 30);
             EXPECT_EQ(p.m_hero, G(0xD0));
             EXPECT_EQ(p.m_materialKind, 0);
             ASSERT_EQ(p.m_materialCount, 2);
             // Materials carry their container position, here 31 from Hero(0xD1, 31), unlike
             // SetMatrixHeros, which sends the index in the list.
             EXPECT_EQ(p.m_materials[0].m_position, 31);
             EXPECT_EQ(p.m_materials[1].m_guid, G(0xD2));
             // Hero entries are marked -1; the item entry in the kind 1 row below carries 1.
             EXPECT_EQ(p.m_materials[1].m_kind, -1);
             EXPECT_EQ(p.m_operation, 0);
         }),
         {}},
        {"ASKHeroJinJie kind 1",
         [&] {
             // With kind 1 the materials come from the item list and the hero list is ignored.
             // That is why naming the advancing hero 0xD0 among the heroes does not cancel the
             // request here, as it does for kind 0.
             SendLogicPacket::ASKHeroJinJie(
                 30, G(0xD0), 1, {Hero(0xD0, 30)},
                 {nullptr, ItemAt(testenv::kFixturePotion, 0xA6, EM_ITEM_CONTAINER_GOODS, 9)});
         },
         Sends<CGUpGrowRateHeroPacket>([](const auto& p) {
             EXPECT_EQ(p.m_materialKind, 1);
             // Only the potion counts: the null before it is skipped and the hero is not taken
             // over.
             ASSERT_EQ(p.m_materialCount, 1);
             EXPECT_EQ(p.m_materials[0].m_position, 9);
             EXPECT_EQ(p.m_materials[0].m_guid, G(0xA6));
             EXPECT_EQ(p.m_materials[0].m_kind, 1);
         }),
         {}},
        {"ASKWearRuneStone: three at most, none outside a container",
         [&] {
             // Five stones are offered. Stone 1 has position -1 and is passed over, stones 0, 2
             // and 3 fill the three entries, and stone 4 is beyond the limit.
             for (int i = 0; i < 5; ++i) {
                 Item* stone =
                     ItemAt(testenv::kFixtureRune, 0xE0 + i, EM_ITEM_CONTAINER_RUNE, i == 1 ? -1 : 10 + i);
                 // The downcast is unchecked, so kFixtureRune must be a template that ItemAt
                 // builds as an ItemStone.
                 stones.push_back(static_cast<ItemStone*>(stone));
                 // The slots come out as 0, 1, 2, 0, 1, one for each stone.
                 slots.push_back(i % 3);
             }
             SendLogicPacket::ASKWearRuneStone(stones, Hero(0xB4, 12), slots);
         },
         Sends<CGAskRuneStoneInLayPacket>([](const auto& p) {
             EXPECT_EQ(p.m_heroPosition, 12);
             EXPECT_EQ(p.m_hero, G(0xB4));
             ASSERT_EQ(p.m_count, 3);
             const std::uint64_t guids[] = {0xE0, 0xE2, 0xE3};
             const int bagPlaces[] = {10, 12, 13};
             // Each stone keeps the slot of its own index: stones 0, 2 and 3 have 0, 2 and 0.
             // Pairing by collected order would give 0, 1, 2 instead.
             const int slotsSent[] = {0, 2, 0};
             for (int i = 0; i < 3; ++i) {
                 EXPECT_EQ(p.m_stones[i].m_stone, G(guids[i]));
                 EXPECT_EQ(p.m_stones[i].m_bagPlace, bagPlaces[i]);
                 EXPECT_EQ(p.m_stones[i].m_slot, slotsSent[i]);
             }
         }),
         {}},
        {"ASKRuneStoneUpLv: n-th collected stone with n-th count",
         [&] {
             // Here the counts pair with the stones left after the null is dropped, the opposite
             // of UseItem. Stone 0xE0 takes 5, 0xE2 takes 6, and 0xE3 has no count and is left
             // out.
             SendLogicPacket::ASKRuneStoneUpLv(G(0xEF), 3, {stones[0], nullptr, stones[2], stones[3]},
                                               {5, 6});
         },
         Sends<CGAskRuneStoneUpgradePacket>([](const auto& p) {
             EXPECT_EQ(p.m_kind, 3);
             EXPECT_EQ(p.m_rune, G(0xEF));
             ASSERT_EQ(p.m_count, 2);
             EXPECT_EQ(p.m_materials[0].m_stone, G(0xE0));
             EXPECT_EQ(p.m_materials[0].m_count, 5);
             EXPECT_EQ(p.m_materials[1].m_stone, G(0xE2));
             EXPECT_EQ(p.m_materials[1].m_count, 6);
         }),
         {}},
        {"AskReplaceFightHero: the first hero's worn pieces",
         [&] {
             // This hero and its two pieces stay in place after the row, and the ASKHeroTrain row
             // relies on them.
             ObjectHero* first = Hero(0xB5, 40);
             ItemAt(testenv::kFixtureSword, 0xF0, EM_ITEM_CONTAINER_EQUIP, 14);
             ItemAt(testenv::kFixtureShield, 0xF2, EM_ITEM_CONTAINER_EQUIP, 16);
             // The worn slots 0 and 2 hold only guids, so the pieces are put into the equipment
             // bag first, where their positions 14 and 16 can be looked up.
             first->SetEquip(0, G(0xF0), true);
             first->SetEquip(2, G(0xF2), true);
             SendLogicPacket::AskReplaceFightHero(first, Hero(0xB6, 41), EN_HUMAN_MATRIX_FRIEND);
         },
         Sends<CGReplaceFightHeroPacket>([](const auto& p) {
             // The two heroes share field types, so distinct positions and guids are what reveals
             // a swap of first and second.
             EXPECT_EQ(p.m_secondPosition, 41);
             EXPECT_EQ(p.m_second, G(0xB6));
             EXPECT_EQ(p.m_firstPosition, 40);
             EXPECT_EQ(p.m_first, G(0xB5));
             EXPECT_EQ(p.m_matrixType, EN_HUMAN_MATRIX_FRIEND);
             ASSERT_EQ(p.m_equipCount, 2) << "empty slots are skipped";
             EXPECT_EQ(p.m_equips[0].m_position, 14);
             EXPECT_EQ(p.m_equips[1].m_guid, G(0xF2));
         }),
         {}},
        {"AskReplaceFightHero without a second hero",
         [&] { SendLogicPacket::AskReplaceFightHero(Hero(0xB5, 40), nullptr, EN_HUMAN_MATRIX_BATTLE); },
         Nothing,
         {}},
        {"ASKHeroTrain: worn pieces and the flag",
         [&] { SendLogicPacket::ASKHeroTrain(Hero(0xB5, 40), nullptr, 5); },
         Sends<CGTrainHeroPacket>([](const auto& p) {
             EXPECT_EQ(p.m_position, 40);
             EXPECT_EQ(p.m_hero, G(0xB5));
             // Nothing is equipped in this row: the two pieces are the ones the
             // AskReplaceFightHero row put on hero 0xB5.
             EXPECT_EQ(p.m_equipCount, 2);
             // The 5 passed in arrives as 1, so the packet holds a yes or no, not the number.
             EXPECT_EQ(p.m_flag, 1);
         }),
         {}},
        {"ASKCompose kind outside 0..2, negative value",
         [&] { SendLogicPacket::ASKCompose(7, -3, {Hero(0xB7, 1)}, {}); },
         Sends<CGCompoundPacket>([](const auto& p) {
             // An unknown kind does not stop the request: 7 goes out as -1, the negative value is
             // raised to 0 and the hero offered is not packed.
             EXPECT_EQ(p.m_kind, -1);
             EXPECT_EQ(p.m_value, 0);
             EXPECT_EQ(p.m_count, 0);
         }),
         {}},
        {"ASKCompose of heroes",
         [&] {
             SendLogicPacket::ASKCompose(0, 2, {Hero(0xB7, 1), nullptr, Hero(0xB8, 3)}, {});
         },
         Sends<CGCompoundPacket>([](const auto& p) {
             EXPECT_EQ(p.m_kind, 0);
             EXPECT_EQ(p.m_value, 2);
             // The null between the heroes is skipped, so 0xB8 moves up to entry 1 and keeps its
             // container position 3.
             ASSERT_EQ(p.m_count, 2);
             EXPECT_EQ(p.m_materials[1].m_position, 3);
             EXPECT_EQ(p.m_materials[1].m_guid, G(0xB8));
         }),
         {}},
        {"ASKEquipRefineData keeps its order",
         [] { SendLogicPacket::ASKEquipRefineData(G(1), G(2)); },
         Sends<CGEquipRefinePacket>([](const auto& p) {
             // Both arguments are guids, so the compiler would accept them swapped; only the
             // values 1 and 2 show it.
             EXPECT_EQ(p.m_equip, G(1));
             EXPECT_EQ(p.m_second, G(2));
         }),
         {}},
        {"ASKChangeName without a name",
         [] { SendLogicPacket::ASKChangeName(nullptr, 3, G(9)); },
         Sends<CGAskChargeName>([](const auto& p) {
             // A null name is sent as an empty text and the other arguments still arrive.
             EXPECT_TRUE(p.m_name.Empty());
             EXPECT_EQ(p.m_value, 3);
             EXPECT_EQ(p.m_guid, G(9));
             EXPECT_TRUE(p.m_unusedGuid.IsNone());
         }),
         {}},
        {"ASKCloseGame",
         [] { SendLogicPacket::ASKCloseGame(); },
         [](const Frames& frames) {
             // The packet has no body to decode, so the raw frame is checked: one frame, the right
             // id and no bytes after it.
             ASSERT_EQ(frames.size(), 1u);
             EXPECT_EQ(frames[0].id, CGAskClosePacket::kPacketID);
             EXPECT_TRUE(frames[0].body.empty());
         },
         {}},
    };
    // Plays the whole table; until here the lambdas were only stored.
    Run(rows);
}

// Three calls in turn: one that succeeds, one without a user id and one without the login store.
// The return value has to agree with what reached the server.
TEST_F(ItemHeroRequestTest, CreateRoleSendsTheAccountAndReportsTheWrite) {
    testenv::RecordingHost& host = testenv::RecordingHost::Install();
    // The device text comes from the host call GetPhoneMIEI and is expected unchanged in the
    // packet.
    host.Answer("GetPhoneMIEI", host::Result{true, "AA:BB:CC"});
    // The login name doubles as the role name in the packet, so the store must hold it before
    // CreateRole runs.
    DataPool::GetSingleton()->getLoginData()->setLoginName("Rowan");
    bool written = false;

    host.Answer("getUID", host::Result{true, "user-7"});
    const auto packet =
        OnlyPacket<CGCreateRolePacket>(FramesOf([&] { written = SendLogicPacket::CreateRole(50070, true); }));
    // Stops the test when no single packet of this type arrived, since the checks below
    // dereference it.
    ASSERT_NE(packet, nullptr);
    EXPECT_TRUE(written);
    EXPECT_EQ(packet->m_userId.View(), "user-7");
    EXPECT_EQ(packet->m_zero, 0);
    EXPECT_EQ(packet->m_roleName.View(), "Rowan");
    EXPECT_EQ(packet->m_heroTableId, 50070);
    EXPECT_EQ(packet->m_channel, 97);
    // The flag passed as true gives 2 here; the test below passes false and gets 1.
    EXPECT_EQ(packet->m_head, 2);
    EXPECT_EQ(packet->m_deviceId.View(), "AA:BB:CC");

    host.Answer("getUID", host::Result{true, ""});
    // Set to true beforehand, so that the false expected below can only come from the call.
    written = true;
    EXPECT_TRUE(FramesOf([&] { written = SendLogicPacket::CreateRole(50080, false); }).empty());
    EXPECT_FALSE(written);
    EXPECT_EQ(Tips(), std::vector<std::string>{Text(nettest::kTipNoUserId)});
    // The missing user id is reported twice, once as a tip to the player and once in the game log.
    EXPECT_EQ(GameLogCount(Text(nettest::kTipNoUserId)), 1);

    // The user id is restored before the stores are released, so that this refusal comes from the
    // missing store and not from the empty id again.
    host.Answer("getUID", host::Result{true, "user-7"});
    DataPool::GetSingleton()->Release();
    written = true;
    EXPECT_TRUE(FramesOf([&] { written = SendLogicPacket::CreateRole(50080, false); }).empty());
    EXPECT_FALSE(written) << "no login store";
}

// An empty device text does not stop the request, unlike an empty user id.
TEST_F(ItemHeroRequestTest, CreateRoleWithoutADeviceTextSendsZeros) {
    testenv::RecordingHost& host = testenv::RecordingHost::Install();
    host.Answer("getUID", host::Result{true, "user-7"});
    host.Answer("GetPhoneMIEI", host::Result{true, ""});
    const auto packet =
        OnlyPacket<CGCreateRolePacket>(FramesOf([] { SendLogicPacket::CreateRole(50050, false); }));
    ASSERT_NE(packet, nullptr);
    EXPECT_EQ(packet->m_head, 1);
    // Reads the whole 40-byte field instead of its text, because leftover bytes behind a leading
    // zero would not show in a text comparison.
    for (int i = 0; i < 40; ++i) EXPECT_EQ(packet->m_deviceId.c_str()[i], '\0') << i;
}

}  // namespace
