// The ranking list with its two counts up front, and the VIP state under its 32-bit mask.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "NetTestKit.h"
#include "Rank/GCSendRankingListPacket.h"
#include "Vip/GCSendVIPDataPacket.h"

namespace {

using nettest::ReadWhole;
using nettest::Write;
using nettest::Le16;
using nettest::Le32;
using nettest::Le64;
using nettest::Zeros;

// Pads the text with zero bytes to the fixed width of a name on the wire: "Brann" gets 27 of them.
// The text must not be longer than width, or the count of zeros would be negative.
std::string Name(const std::string& text, int width = 32) {
    return text + Zeros(width - static_cast<int>(text.size()));
}

TEST(RankingListTest, BothCountsComeBeforeTheTwoValuesAndTheLists) {
    // 8 + 32 + 3 * 4 + 8 is 60 bytes. The last value is above the 32-bit range, so it would be cut
    // if it were read or stored in four bytes.
    const std::string fight =
        Le64(0x1001) + Name("Brann") + Le32(41) + Le32(42) + Le32(43) + Le64(9000000000ll);
    const std::string copy1 = Le64(0x2001) + Name("Cora") + Le32(1) + Le32(2) + Le32(3) + Le32(4) + Le32(5);
    const std::string copy2 = Le64(0x2002) + Name("Dell") + Le32(6) + Le32(7) + Le32(8) + Le32(9) + Le32(-1);
    ASSERT_EQ(fight.size(), 60u);
    ASSERT_EQ(copy1.size(), 60u);
    // Both kinds of record are 60 bytes, so swapping the two counts would leave the total at 20 +
    // 3 * 60 = 200. Only the checks on the single members can show which list a record went to.
    const std::string body = Le32(77) + Le32(1) + Le32(2) + Le32(5) + Le32(6) + fight + copy1 + copy2;

    auto packet = ReadWhole<GCSendRankingListPacket>(body);
    EXPECT_EQ(packet->m_unused, 77);
    EXPECT_EQ(packet->m_fightCount, 1);
    EXPECT_EQ(packet->m_copySceneCount, 2);
    EXPECT_EQ(packet->m_rankValue1, 5);
    EXPECT_EQ(packet->m_rankValue2, 6);
    const RankingListFightData& best = packet->m_fightRanks[0];
    EXPECT_EQ(best.m_player, X_GUID(0x1001));
    EXPECT_STREQ(best.m_name.c_str(), "Brann");
    EXPECT_EQ(best.m_value1, 41);
    EXPECT_EQ(best.m_value3, 43);
    EXPECT_EQ(best.m_value64, 9000000000ll);
    EXPECT_EQ(packet->m_copySceneRanks[0].m_player, X_GUID(0x2001));
    EXPECT_EQ(packet->m_copySceneRanks[1].m_values[0], 6);
    EXPECT_EQ(packet->m_copySceneRanks[1].m_values[4], -1);
    // The slot behind the second record keeps its default, so nothing was read past the count.
    EXPECT_TRUE(packet->m_copySceneRanks[2].m_player.IsNone());
    EXPECT_EQ(Write(*packet), body);
}

TEST(RankingListTest, EmptyListsAreTwentyBytesAndAFullNameStaysBounded) {
    // The two counts and the three other values are always sent, which gives 5 * 4 = 20 bytes even
    // when both lists are empty.
    auto empty = ReadWhole<GCSendRankingListPacket>(Le32(0) + Le32(0) + Le32(0) + Le32(8) + Le32(9));
    EXPECT_EQ(empty->GetSize(), 20);
    EXPECT_EQ(empty->m_rankValue2, 9);

    const std::string full(32, 'N');
    auto packet = ReadWhole<GCSendRankingListPacket>(Le32(0) + Le32(1) + Le32(0) + Zeros(8) + Le64(1) + full +
                                                     Zeros(20));
    EXPECT_EQ(packet->m_fightRanks[0].m_name.Length(), 32);
    EXPECT_EQ(packet->m_fightRanks[0].m_name.View(), full);
    // c_str works here because the member has room for a zero behind its 32 characters. The wire
    // supplied none.
    EXPECT_EQ(std::string(packet->m_fightRanks[0].m_name.c_str()), full) << "ends at the array's own zero";
}

TEST(RankingListTest, TheFirstCountIsRefusedBeforeTheSecondListIsRead) {
    nettest::Codec codec;
    auto packet = std::make_unique<GCSendRankingListPacket>();
    // All 101 records are really in the input, so the refusal comes from the count and not from
    // missing bytes.
    EXPECT_FALSE(codec.Read(*packet, Le32(0) + Le32(101) + Le32(0) + Zeros(8) + Zeros(101 * 60)));
    EXPECT_EQ(packet->GetSize(), 20) << "nothing past the fixed part";
}

TEST(VipDataTest, EachValueTravelsUnderItsMaskBitInOrder) {
    // Bits 0 and 1 carry two bytes each, bits 2 to 16 four each, and the bits above carry nothing.
    // Mask 0x204 is bits 2 and 9, so 7 and 10 follow. In the rows with many bits the values all
    // differ, so two swapped fields would be noticed.
    const struct {
        std::uint32_t mask;
        std::string tail;
    } cases[] = {
        {0x3, Le16(5) + Le16(300)},
        {0x1, Le16(5)},
        {0x204, Le32(7) + Le32(10)},
        {0x3FF, Le16(5) + Le16(300) + Le32(7) + Le32(8) + Le32(4) + Le32(3) + Le32(1) + Le32(2) + Le32(6) +
                    Le32(10)},
        {0x10400, Le32(91) + Le32(97)},
        {0x1FFFF, Le16(5) + Le16(300) + Le32(7) + Le32(8) + Le32(4) + Le32(3) + Le32(1) + Le32(2) + Le32(6) +
                      Le32(10) + Le32(91) + Le32(92) + Le32(93) + Le32(94) + Le32(95) + Le32(96) + Le32(97)},
        {0xFFFE0000, ""},
        {0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mask);
        const std::string body = Le32(c.mask) + c.tail;
        auto packet = ReadWhole<GCSendVIPDataPacket>(body);
        // A value whose bit is clear is expected at 0, its default, since the packet is new for
        // each case.
        EXPECT_EQ(packet->m_vipLevel, (c.mask & 0x1) ? 5 : 0);
        EXPECT_EQ(packet->m_vipExp, (c.mask & 0x2) ? 300 : 0);
        EXPECT_EQ(packet->m_adventureTimes, (c.mask & 0x4) ? 7 : 0);
        EXPECT_EQ(packet->m_physicalTimes, (c.mask & 0x8) ? 8 : 0);
        EXPECT_EQ(packet->m_arenaTimes, (c.mask & 0x10) ? 4 : 0);
        EXPECT_EQ(packet->m_makeFortuneTimes, (c.mask & 0x20) ? 3 : 0);
        EXPECT_EQ(packet->m_giftData, (c.mask & 0x40) ? 1 : 0);
        EXPECT_EQ(packet->m_gainPowerTimes, (c.mask & 0x80) ? 2 : 0);
        EXPECT_EQ(packet->m_lockeyTimes, (c.mask & 0x100) ? 6 : 0);
        EXPECT_EQ(packet->m_buyRuneTimes, (c.mask & 0x200) ? 10 : 0);
        // The unused values start at bit 10, so index 6 is bit 16, the last one with a value.
        EXPECT_EQ(packet->m_unused[6], (c.mask & 0x10000) ? 97 : 0);
        // The mask is written back as it came: 0xFFFE0000 has only bits without a value and still
        // has to return unchanged.
        EXPECT_EQ(Write(*packet), body);
    }
    // 4 for the mask, 2 * 2 for the short values and 15 * 4 for the rest.
    EXPECT_EQ(ReadWhole<GCSendVIPDataPacket>(Le32(0x1FFFF) + Zeros(64))->GetSize(), 68) << "the largest body";
}

TEST(VipDataTest, ANegativeLevelKeepsItsSign) {
    // -1 travels as FF FF. Widened without its sign it would come out as 65535.
    auto packet = ReadWhole<GCSendVIPDataPacket>(Le32(0x3) + Le16(-1) + Le16(-2));
    EXPECT_EQ(packet->m_vipLevel, -1);
    EXPECT_EQ(packet->m_vipExp, -2);
}

}  // namespace
