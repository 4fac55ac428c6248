// The item packets: container lists by item class, the item delta by class and mask, deletes, item
// use and awards, strengthening records and the compose result with its two single-result tails.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "HeroItemBytes.h"
#include "Item/CGCompoundPacket.h"
#include "Item/CGUseItemPacket.h"
#include "Item/GCBoxItemOpenPacket.h"
#include "Item/GCCompoundPacket.h"
#include "Item/GCEquipStrenPacket.h"
#include "Item/GCItemDeletePacket.h"
#include "Item/GCItemInfoPacket.h"
#include "Item/GCItemListNotifyPacket.h"
#include "Item/GCNewItemListPacket.h"
#include "NetTestKit.h"

namespace {

using namespace heroitem;

// ---- GCNewItemListPacket ----

std::string ListHead(int count) {
    // The head is 8 + 1 + 4 + 4 = 17 bytes: owner, container type, container size, item count. The
    // count is written as given, so the caller must append that many items behind it.
    return Le64(0x0E) + U8(1) + Le32(120) + Le32(count);
}

// The class is the millions part of the table id: 12 and 14 take the short goods record, 13 the
// stone record and 10 the equipment record. All four share the first 13 bytes (table id, bind
// byte, guid) and differ only after them, so a wrong class would shift every item that follows in
// the list.
TEST(ItemListTest, EachItemIsItsPlaceThenARecordSizedByItsClass) {
    // 13 shared bytes plus a two-byte count make 15.
    const std::string goods = Le32(12000005) + U8(1) + Le64(0x11) + Le16(40);
    // 13 shared bytes plus 8 + 1 + 1 + 4 + 4 make 31. A stone has one number fewer than equipment.
    const std::string stone =
        Le32(13000002) + U8(0) + Le64(0x12) + Le64(0x5151) + U8(1) + U8(2) + Le32(4) + Le32(350);
    // The same tail as a stone with one more four-byte number between the flags and the last two,
    // hence 13 + 22 = 35.
    const std::string equip =
        Le32(10020003) + U8(1) + Le64(0x13) + Le64(0x77) + U8(1) + U8(0) + Le32(5) + Le32(6) + Le32(700);
    // 65535 is the largest two-byte count. It has to come back as 65535 and not as -1, so the
    // count is read as unsigned.
    const std::string other = Le32(14000009) + U8(0) + Le64(0x14) + Le16(65535);
    ASSERT_EQ(goods.size(), 15u);
    ASSERT_EQ(stone.size(), 31u);
    ASSERT_EQ(equip.size(), 35u);
    // The last item's place is sent as -1, the bytes FF FF. Unlike the count, a place is signed
    // and must come back as -1.
    const std::string body =
        ListHead(4) + Le16(0) + goods + Le16(1) + stone + Le16(2) + equip + Le16(-1) + other;
    bool ok = false;
    auto packet = ReadAs<GCNewItemListPacket>(body, &ok);
    ASSERT_TRUE(ok);
    // The head, then a two-byte place in front of each record: 121 bytes in all.
    EXPECT_EQ(packet->GetSize(), 17 + 2 + 15 + 2 + 31 + 2 + 35 + 2 + 15);
    EXPECT_EQ(packet->m_owner.Value(), 0x0Eu);
    EXPECT_EQ(packet->m_containerType, 1);
    EXPECT_EQ(packet->m_containerSize, 120);
    EXPECT_EQ(packet->m_items[0].m_item.GetCount(), 40);
    EXPECT_EQ(packet->m_items[1].m_place, 1);
    EXPECT_EQ(packet->m_items[1].m_item.m_value64, 0x5151u);
    EXPECT_EQ(packet->m_items[1].m_item.m_number2, 350);
    const ItemData& piece = packet->m_items[2].m_item;
    EXPECT_EQ(piece.m_guid.Value(), 0x13u);
    EXPECT_EQ(piece.m_value64, 0x77u);
    EXPECT_EQ(piece.m_flagA, 1);
    EXPECT_EQ(piece.m_number1, 5);
    EXPECT_EQ(piece.m_number3, 700);
    EXPECT_EQ(packet->m_items[3].m_place, -1);
    EXPECT_EQ(packet->m_items[3].m_item.GetCount(), 65535);
    // Writing the decoded packet again must choose the same record shape for each item from its
    // table id alone, since no length travels with a record.
    nettest::Codec codec;
    EXPECT_EQ(codec.Body(*packet), body);
}

TEST(ItemListTest, AnItemOfAnUnknownClassFailsTheWholeList) {
    const std::string goods = Le32(12000005) + U8(1) + Le64(0x11) + Le16(40);
    // The 22 zeros fill the record up to 35 bytes, the longest known shape. The read therefore
    // fails because of class 11 and not because the input ran out.
    const std::string unknown = Le32(11000001) + U8(0) + Le64(0x15) + Zeros(22);
    nettest::Codec codec;
    auto packet = std::make_unique<GCNewItemListPacket>();
    EXPECT_FALSE(codec.Read(*packet, ListHead(2) + Le16(0) + goods + Le16(1) + unknown));
    // Head 17, the whole first item 2 + 15, then the second place and the 13 shared bytes: 49. The
    // class is looked at only after the shared bytes are read, and the size keeps what was
    // consumed up to the failure.
    EXPECT_EQ(packet->GetSize(), 17 + 17 + 2 + 13) << "stopped after the unknown record's first fields";
}

// ---- GCItemInfoPacket ----

// Container, item, mask, table id, place.
std::string InfoHead(std::uint16_t mask, int tableId) {
    // 1 + 8 + 2 + 4 + 2 = 17 bytes, which is the smallest size in the table below. The place is
    // fixed at 6, and the mask comes before the table id although both are needed to know the
    // tail.
    return U8(1) + Le64(0x99) + Le16(mask) + Le32(tableId) + Le16(6);
}

// The mask bits, in the order of their fields: 0x2 bind, 0x4 the count for goods or the owner guid
// for equipment and stones, 0x8 the first flag, 0x10 the second flag, 0x20 the level, 0x40 the
// experience. Equipment sends its stars under 0x10 too. A bit without a field in the class adds no
// bytes: 0x79 on goods leaves the size at 17. An unknown class fails even with an empty mask.
TEST(ItemInfoTest, TheClassAndTheMaskDecideTheTail) {
    const struct {
        const char* name;
        int tableId;
        std::uint16_t mask;
        std::string tail;
        bool ok;
        int size;
    } cases[] = {
        {"goods, empty mask", 12000001, 0, "", true, 17},
        {"goods, count", 12000001, 0x4, Le16(300), true, 19},
        {"goods, bound and count", 12000001, 0x6, U8(1) + Le16(300), true, 20},
        {"goods, bits the class does not have", 12000001, 0x79, "", true, 17},
        {"other goods, count", 14000001, 0x4, Le16(255), true, 19},
        {"equipment, all", 10000001, 0x7E,
         U8(1) + Le64(0x71) + U8(1) + U8(9) + Le32(5) + Le32(20) + Le32(3000), true, 40},
        {"equipment, one bit for the flag and the stars", 10000001, 0x10, U8(9) + Le32(5), true, 22},
        {"equipment, wearer", 10000001, 0x4, Le64(0x71), true, 25},
        {"stone, all", 13000001, 0x7E, U8(1) + Le64(0x71) + U8(1) + U8(9) + Le32(20) + Le32(3000), true, 36},
        {"stone, flag without stars", 13000001, 0x10, U8(9), true, 18},
        {"unknown class 11", 11000001, 0, "", false, 17},
        {"unknown class 15", 15000001, 0x4, Le16(1), false, 17},
        {"no table id", -1, 0, "", false, 17},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The tail begins at byte 17. Equipment with 0x7E, for example, adds 1 + 8 + 1 + 1 + 4 + 4
        // + 4 = 23 bytes and ends at 40.
        const std::string body = InfoHead(c.mask, c.tableId) + c.tail;
        nettest::Codec codec;
        auto packet = std::make_unique<GCItemInfoPacket>();
        EXPECT_EQ(codec.Read(*packet, body), c.ok);
        EXPECT_EQ(packet->GetSize(), c.size);
        // A refused packet stops right after the 17 bytes of the head and may leave its tail
        // unread, as with class 15, so the checks on leftover input and on writing back do not
        // apply to it.
        if (!c.ok) continue;
        // Nothing may remain, otherwise a field that the reader skipped would go unnoticed as long
        // as the size happened to fit.
        EXPECT_EQ(codec.Input().Length(), 0);
        // The mask has to be kept exactly as received, including bits that mean nothing for the
        // class, or 0x79 on goods would not give the same bytes.
        EXPECT_EQ(codec.Body(*packet), body);
    }
}

TEST(ItemInfoTest, FieldsLandInTheirMembers) {
    bool ok = false;
    auto piece = ReadAs<GCItemInfoPacket>(
        InfoHead(0x7E, 10000001) + U8(1) + Le64(0x71) + U8(1) + U8(9) + Le32(5) + Le32(20) + Le32(3000), &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(piece->m_container, 1);
    EXPECT_EQ(piece->m_item.Value(), 0x99u);
    EXPECT_EQ(piece->m_place, 6);
    EXPECT_EQ(piece->m_bind, 1);
    EXPECT_EQ(piece->m_owner.Value(), 0x71u);
    EXPECT_EQ(piece->m_flagA, 1);
    EXPECT_EQ(piece->m_flagB, 9);
    EXPECT_EQ(piece->m_stars, 5);
    EXPECT_EQ(piece->m_level, 20);
    EXPECT_EQ(piece->m_exp, 3000);
    // For equipment the bit 0x4 carried the owner guid and not a count, so the common item count
    // answers 0xFFFF here.
    EXPECT_EQ(piece->GetCommonItemCount(), 0xFFFF);

    // 0x30 is the second flag plus the level. A stone sends 1 + 4 bytes for it, whereas equipment
    // would have its four star bytes in between and would take the 7 as stars.
    auto stone = ReadAs<GCItemInfoPacket>(InfoHead(0x30, 13000001) + U8(2) + Le32(7), &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(stone->m_flagB, 2);
    EXPECT_EQ(stone->m_stars, 0) << "stones have no stars";
    EXPECT_EQ(stone->m_level, 7);

    // 600 does not fit in one byte, so this also proves that both bytes of the count are used.
    auto goods = ReadAs<GCItemInfoPacket>(InfoHead(0x4, 14000001) + Le16(600), &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(goods->GetCommonItemCount(), 600);
}

// ---- deletes, use, awards and boxes ----

TEST(ItemDeleteTest, OneContainerThenPlaceAndGuidPerItem) {
    // 1 + 4 + 2 * 10 = 25 bytes. The container is sent once in front of the count and holds for
    // all items; the place 300 needs both of its bytes.
    const std::string body = U8(2) + Le32(2) + Le16(4) + Le64(0xA4) + Le16(300) + Le64(0xA5);
    bool ok = false;
    auto packet = ReadAs<GCItemDeletePacket>(body, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(packet->GetSize(), 25);
    EXPECT_EQ(packet->m_container, 2);
    EXPECT_EQ(packet->m_items[0].m_place, 4);
    EXPECT_EQ(packet->m_items[1].m_place, 300);
    EXPECT_EQ(packet->m_items[1].m_item.Value(), 0xA5u);
}

TEST(ItemUseTest, TheRequestListsItemsThenTheHero) {
    auto packet = std::make_unique<CGUseItemPacket>();
    packet->m_container = 0;
    packet->m_count = 2;
    // Each entry is place, guid, count. The place takes four bytes in this request, although the
    // delete packet and the item list send it in two.
    packet->m_items[0] = {3, X_GUID(0xB3), 1};
    packet->m_items[1] = {4, X_GUID(0xB4), 10};
    packet->m_hero = X_GUID(0xC1);
    nettest::Codec codec;
    // Only the two entries that the count announces are written, and the hero guid comes directly
    // behind them: 1 + 4 + 2 * 16 + 8 = 45 bytes.
    EXPECT_EQ(codec.Body(*packet), U8(0) + Le32(2) + Le32(3) + Le64(0xB3) + Le32(1) + Le32(4) + Le64(0xB4) +
                                       Le32(10) + Le64(0xC1));
    // With no items the count is still sent as 0 and the hero guid follows at once. The count is
    // not set here, so its default must be 0.
    auto empty = std::make_unique<CGUseItemPacket>();
    empty->m_container = 1;
    empty->m_hero = X_GUID(0xC1);
    EXPECT_EQ(codec.Body(*empty), U8(1) + Le32(0) + Le64(0xC1));
}

TEST(ItemUseTest, AwardsAreThirteenBytesEach) {
    // Each award is a kind byte, then the count, the table id and a value, 13 bytes, so two of
    // them and the list count make 30. The count is signed: -1 comes back as -1.
    const std::string body =
        Le32(2) + U8(3) + Le32(-1) + Le32(12000001) + Le32(9) + U8(5) + Le32(2) + Le32(10000001) + Le32(0);
    bool ok = false;
    auto packet = ReadAs<GCItemListNotifyPacket>(body, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(packet->GetSize(), 30);
    EXPECT_EQ(packet->m_awards[0].m_kind, 3);
    EXPECT_EQ(packet->m_awards[0].m_count, -1);
    EXPECT_EQ(packet->m_awards[0].m_tableId, 12000001);
    EXPECT_EQ(packet->m_awards[0].m_value, 9);
    EXPECT_EQ(packet->m_awards[1].m_kind, 5);
    EXPECT_EQ(packet->m_awards[2].m_kind, 255) << "an unused award keeps its default";
}

TEST(ItemUseTest, TheBoxAnswerIsPairsOfValues) {
    bool ok = false;
    // The leading 1 is the number of pairs, so the size is 4 + 8 = 12.
    auto packet = ReadAs<GCBoxItemOpenPacket>(Le32(1) + Le32(12000001) + Le32(3), &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(packet->GetSize(), 12);
    EXPECT_EQ(packet->m_entries[0].m_first, 12000001);
    EXPECT_EQ(packet->m_entries[0].m_second, 3);
}

// ---- strengthening and composing ----

TEST(EquipStrenTest, EachStepsThreeValuesAreInterleaved) {
    // The wire goes step by step, (1, 2, 3) then (4, 5, 6), while the members are three arrays
    // indexed by step. Reading one whole array after the other would put 2 into the second slot of
    // the first array, where 4 belongs.
    const std::string body = Le64(0xD1) + Le32(2) + Le32(1) + Le32(2) + Le32(3) + Le32(4) + Le32(5) + Le32(6);
    bool ok = false;
    auto packet = ReadAs<GCEquipStrenPacket>(body, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(packet->GetSize(), 36);
    EXPECT_EQ(packet->m_equip.Value(), 0xD1u);
    const EquipStrenData& stren = packet->m_stren;
    EXPECT_EQ(stren.m_count, 2);
    EXPECT_EQ(stren.m_values1[0], 1);
    EXPECT_EQ(stren.m_values2[0], 2);
    EXPECT_EQ(stren.m_values3[0], 3);
    EXPECT_EQ(stren.m_values1[1], 4);
    EXPECT_EQ(stren.m_values2[1], 5);
    EXPECT_EQ(stren.m_values3[1], 6);
}

// The first zero after the kind and the value is a field that this test leaves at its default; it
// sits in front of the material count. Each material is a four-byte place and a guid, so the
// request is 16 + 2 * 12 = 40 bytes.
TEST(CompoundTest, TheRequestListsItsMaterials) {
    auto packet = std::make_unique<CGCompoundPacket>();
    packet->m_kind = 1;
    packet->m_value = 7;
    packet->m_count = 2;
    packet->m_materials[0] = {2, X_GUID(0xE2)};
    packet->m_materials[1] = {5, X_GUID(0xE5)};
    nettest::Codec codec;
    EXPECT_EQ(codec.Body(*packet),
              Le32(1) + Le32(7) + Le32(0) + Le32(2) + Le32(2) + Le64(0xE2) + Le32(5) + Le64(0xE5));
}

// Bit 2 adds the first pair and bit 1 the last pair. When both are set the first pair goes out
// first, although its bit is the higher one. The two pairs have opposite field order, so the ids
// and counts in the cases are far apart: reading the last pair like the first would give id 3 and
// count 10020.
TEST(CompoundTest, TheFlagsAddTheFirstPairAsIdAndCountAndTheLastAsCountAndId) {
    // One entry as id and count, behind its list count. The list is there for every flag value,
    // and the optional pairs come after it.
    const std::string list = Le32(1) + Le32(12000001) + Le32(4);
    const struct {
        std::uint16_t flags;
        std::string tail;
        int firstId, firstCount, lastId, lastCount;
    } cases[] = {
        {0, "", -1, 0, -1, 0},
        {4, "", -1, 0, -1, 0},
        {2, Le32(10010) + Le32(2), 10010, 2, -1, 0},
        {1, Le32(3) + Le32(10020), -1, 0, 10020, 3},
        {3, Le32(10010) + Le32(2) + Le32(3) + Le32(10020), 10010, 2, 10020, 3},
        {7, Le32(10010) + Le32(2) + Le32(3) + Le32(10020), 10010, 2, 10020, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        const std::string body = Le16(c.flags) + list + c.tail;
        bool ok = false;
        auto packet = ReadAs<GCCompoundPacket>(body, &ok);
        ASSERT_TRUE(ok);
        EXPECT_EQ(packet->GetSize(), static_cast<int>(body.size()));
        EXPECT_EQ(packet->m_count, 1);
        EXPECT_EQ(packet->m_entries[0].m_tableId, 12000001);
        EXPECT_EQ(packet->m_entries[0].m_count, 4);
        // A pair whose bit is clear keeps its default of id -1 and count 0, so a reader of the
        // packet can tell an absent pair by its id.
        EXPECT_EQ(packet->m_first.m_tableId, c.firstId);
        EXPECT_EQ(packet->m_first.m_count, c.firstCount);
        EXPECT_EQ(packet->m_last.m_tableId, c.lastId);
        EXPECT_EQ(packet->m_last.m_count, c.lastCount);
        nettest::Codec codec;
        // Flags 4 and 7 must also come back unchanged: bit 4 adds no fields, yet it is kept and
        // written again.
        EXPECT_EQ(codec.Body(*packet), body);
    }
}

}  // namespace
