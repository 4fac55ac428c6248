// The magic books with their page order, the power mall's kinds, the rankings by type with the
// trailing own place, and the kind-selected requests of the three features.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "MagicBook/CGMagicBookPacket.h"
#include "MagicBook/CGPowerMallDataPacket.h"
#include "MagicBook/CGRanksByTypePacket.h"
#include "MagicBook/GCMagicBookPacket.h"
#include "MagicBook/GCPowerMallDataPacket.h"
#include "MagicBook/GCRanksByTypePacket.h"
#include "NetTestKit.h"

namespace {

using nettest::Name;
using nettest::ReadWhole;
using nettest::Write;
using nettest::Le32;
using nettest::Le64;
using nettest::Zeros;

const std::string kNone = Le64(~0ull);

// Gives n consecutive values, so a shifted field shows up as a wrong number: Ints(100, 14) is 100
// to 113, 56 bytes long.
std::string Ints(int first, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += Le32(first + i);
    return out;
}

// True for every failed read, also when the bytes simply run out. A case that is about a refused
// count therefore needs the announced elements behind it.
template <class T>
bool Refused(const std::string& body) {
    nettest::Codec codec;
    auto packet = std::make_unique<T>();
    return !codec.Read(*packet, body);
}

// Page count 0, book value 0 and fourteen zero values: 64 bytes. The pages would stand between the
// book value and the fourteen values.
const std::string kEmptyBook = Le32(0) + Le32(0) + Zeros(56);

TEST(MagicBookTest, PagesTravelWithTheirSecondAndThirdValuesSwapped) {
    // Book 0: two pages; book 1: no pages but its values; books 2..5 empty.
    const std::string book0 =
        Le32(2) + Le32(900) + Le32(1) + Le32(3) + Le32(2) + Le32(4) + Le32(6) + Le32(5) + Ints(1000, 14);
    // Without pages the book value is followed at once by the fourteen values 2000 to 2013.
    const std::string book1 = Le32(0) + Le32(901) + Ints(2000, 14);
    const std::string body =
        Le64(0xABC) + Ints(100, 14) + book0 + book1 + kEmptyBook + kEmptyBook + kEmptyBook + kEmptyBook;
    auto packet = ReadWhole<GCMagicBookPacket>(body);
    const _MAGICBOOKDB_LOAD& load = packet->m_books;
    EXPECT_EQ(load.m_owner, X_GUID(0xABC));
    // Index 13 is the last of the fourteen values in front of the books: 100 + 13 = 113. If one
    // value too few were read, every book behind them would shift.
    EXPECT_EQ(load.m_values[13], 113);
    const MagicBooks& book = load.m_books[0];
    EXPECT_EQ(book.m_pageCount, 2);
    EXPECT_EQ(book.m_bookValue, 900);
    EXPECT_EQ(book.m_pages[0].m_value1, 1);
    EXPECT_EQ(book.m_pages[0].m_value2, 2);
    EXPECT_EQ(book.m_pages[0].m_value3, 3);
    EXPECT_EQ(book.m_pages[1].m_value2, 5);
    EXPECT_EQ(book.m_pages[1].m_value3, 6);
    EXPECT_EQ(book.m_values[0], 1000);
    EXPECT_EQ(load.m_books[1].m_bookValue, 901);
    EXPECT_EQ(load.m_books[1].m_values[13], 2013);
    // The writer has to swap the two page values back, or a packet that was read correctly would
    // not give the same bytes.
    EXPECT_EQ(Write(*packet), body);

    GCMagicBookPacket fresh;
    // 8 + 56 + 6 * 64 = 448 bytes. There is no book count on the wire, so a reader relies on
    // finding all six.
    EXPECT_EQ(Write(fresh),
              kNone + Zeros(56) + kEmptyBook + kEmptyBook + kEmptyBook + kEmptyBook + kEmptyBook + kEmptyBook)
        << "all six books always travel";
}

TEST(MagicBookTest, ThirtyOnePagesFailThePacket) {
    // The 31 pages of 12 bytes are really there, so it is the count that is refused and not a
    // short body. It sits in the second book, which shows that the limit also holds behind a valid
    // book.
    const std::string tooMany = Le32(31) + Le32(0) + Zeros(31 * 12) + Zeros(56);
    EXPECT_TRUE(Refused<GCMagicBookPacket>(kNone + Zeros(56) + kEmptyBook + tooMany + kEmptyBook +
                                           kEmptyBook + kEmptyBook + kEmptyBook));
}

const std::string kMall = Le32(2) + Le32(1) + Le32(55) +                      // counts, mall value
                          Le64(7000000000ll) + Le32(1) + Le64(8) + Le32(2) +  // two purchases
                          Le64(31) + Le32(3) + Le32(301) + Le32(302) +
                          Le32(303);  // one region, three entries
// One ranked player behind the list count. The record is 68 bytes, with the name padded to 32.
const std::string kRanks =
    Le32(1) + Le64(0xD1) + Le32(1005) + Le32(60) + Le64(123456) + Name("Faye") + Le32(3) + Le64(99);

// Kind 1 carries the mall and a single value behind it, 8 and 9 the mall alone, 10 and 11 the
// ranks, 20 the value alone and 0 the nine summary numbers. Any other kind in the table is
// accepted with nothing behind it.
TEST(PowerMallTest, TheKindSelectsThePartThatFollows) {
    const struct {
        int kind;
        std::string tail;
    } cases[] = {
        {0, Ints(1, 9)}, {1, kMall + Le32(66)}, {8, kMall}, {9, kMall}, {10, kRanks},
        {11, kRanks},    {20, Le32(66)},        {2, ""},    {-1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const std::string body = Le32(c.kind) + c.tail;
        auto packet = ReadWhole<GCPowerMallDataPacket>(body);
        // Index 8 is the last of the nine numbers, which is 9 in the sequence from 1. The checks
        // below also cover the parts that were not selected: they have to stay at zero.
        EXPECT_EQ(packet->m_summary[8], c.kind == 0 ? 9 : 0);
        EXPECT_EQ(packet->m_value, c.kind == 1 || c.kind == 20 ? 66 : 0);
        const bool mall = c.kind == 1 || c.kind == 8 || c.kind == 9;
        EXPECT_EQ(packet->m_mall.m_mallValue, mall ? 55 : 0);
        EXPECT_EQ(packet->m_ranks.m_count, c.kind == 10 || c.kind == 11 ? 1 : 0);
        EXPECT_EQ(Write(*packet), body);
    }
    // The kind and nine numbers: 4 + 9 * 4 = 40.
    EXPECT_EQ(ReadWhole<GCPowerMallDataPacket>(Le32(0) + Ints(1, 9))->GetSize(), 40);
}

TEST(PowerMallTest, BothCountsComeBeforeTheMallValueAndTheLists) {
    auto packet = ReadWhole<GCPowerMallDataPacket>(Le32(8) + kMall);
    const _POWERMALL_LOAD& mall = packet->m_mall;
    EXPECT_EQ(mall.m_purchaseCount, 2);
    EXPECT_EQ(mall.m_regionCount, 1);
    // Seven thousand million does not fit in 32 bits, so a reader that takes only half of the
    // field fails here.
    EXPECT_EQ(mall.m_purchases[0].m_value64, 7000000000ll);
    EXPECT_EQ(mall.m_purchases[0].m_value, 1);
    EXPECT_EQ(mall.m_purchases[1].m_value64, 8);
    EXPECT_EQ(mall.m_regions[0].m_value64, 31);
    EXPECT_EQ(mall.m_regions[0].m_entryCount, 3);
    EXPECT_EQ(mall.m_regions[0].m_entries[2], 303);
    // Three entries were sent, so the fourth slot still holds its default of 0.
    EXPECT_EQ(mall.m_regions[0].m_entries[3], 0);
}

// The zeros stand for the announced elements: 12 bytes for a region without entries or for a
// purchase, 4 for an entry and 68 for a ranked player. The second case has one region and puts the
// high count inside it, so the inner list has a limit of its own.
TEST(PowerMallTest, ARefusedCountInsideTheMallFailsThePacket) {
    const struct {
        const char* name;
        std::string body;
    } cases[] = {
        {"31 regions", Le32(1) + Le32(0) + Le32(31) + Le32(0) + Zeros(31 * 12)},
        {"65 entries", Le32(8) + Le32(0) + Le32(1) + Le32(0) + Le64(0) + Le32(65) + Zeros(65 * 4)},
        {"5001 purchases", Le32(9) + Le32(5001) + Le32(0) + Le32(0) + Zeros(5001 * 12)},
        {"101 ranked players", Le32(10) + Le32(101) + Zeros(101 * 68)},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(Refused<GCPowerMallDataPacket>(c.body)) << c.name;
    }
}

// Types 0 and 1 carry a player list, type 2 a faction list and other types no list at all. The own
// place is the last field in each case, so its offset depends on the type and on the list length.
// An empty list still sends its count of 0, while type 3 does not even have a count.
TEST(RanksByTypeTest, TheOwnPlaceAlwaysFollowsTheList) {
    const std::string player =
        Le64(0xD1) + Le32(1005) + Le32(60) + Le64(123456) + Name("Faye") + Le32(3) + Le64(99);
    const std::string faction = Le64(0xF1) + Le32(8) + Le32(20) + Le64(777) + Name("Wardens") + Name("Keep");
    // 8 + 4 + 4 + 8 + 32 + 4 + 8 = 68 for a player, and 24 + 2 * 32 = 88 for a faction with its
    // two names. Checking here separates a mistake in the test data from one in the packet.
    ASSERT_EQ(player.size(), 68u);
    ASSERT_EQ(faction.size(), 88u);
    const struct {
        std::uint32_t type;
        std::string list;
        int players;
        int factions;
    } cases[] = {
        {0, Le32(1) + player, 1, 0},
        {1, Le32(1) + player, 1, 0},
        {2, Le32(1) + faction, 0, 1},
        {0, Le32(0), 0, 0},
        {3, "", 0, 0},
        {0xFFFFFFFF, "", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const std::string body = Le32(c.type) + c.list + Le32(12);
        auto packet = ReadWhole<GCRanksByTypePacket>(body);
        EXPECT_EQ(packet->m_ownPlace, 12);
        EXPECT_EQ(packet->m_playerRanks.m_count, c.players);
        EXPECT_EQ(packet->m_factionRanks.m_count, c.factions);
        EXPECT_EQ(Write(*packet), body);
    }

    // The own place is signed, and -1 survives the read even though the list itself is not empty.
    auto players = ReadWhole<GCRanksByTypePacket>(Le32(1) + Le32(1) + player + Le32(-1));
    const RankOfPlayerLevel& rank = players->m_playerRanks.m_ranks[0];
    EXPECT_EQ(rank.m_player, X_GUID(0xD1));
    EXPECT_EQ(rank.m_portrait, 1005);
    EXPECT_EQ(rank.m_level, 60);
    EXPECT_EQ(rank.m_rankValue, 123456);
    EXPECT_STREQ(rank.m_name.c_str(), "Faye");
    EXPECT_EQ(rank.m_vipLevel, 3);
    EXPECT_EQ(rank.m_secondValue, 99);
    EXPECT_EQ(players->m_ownPlace, -1);

    auto factions = ReadWhole<GCRanksByTypePacket>(Le32(2) + Le32(1) + faction + Le32(0));
    const RankOfFaction& guild = factions->m_factionRanks.m_ranks[0];
    EXPECT_EQ(guild.m_faction, X_GUID(0xF1));
    EXPECT_EQ(guild.m_level, 8);
    EXPECT_EQ(guild.m_value, 20);
    EXPECT_EQ(guild.m_rankValue, 777);
    EXPECT_STREQ(guild.m_name.c_str(), "Wardens");
    EXPECT_STREQ(guild.m_secondName.c_str(), "Keep");

    GCRanksByTypePacket fresh;
    EXPECT_EQ(Write(fresh), Le32(0xFFFFFFFF) + Le32(-1)) << "no list, not ranked";
    // All 51 records and the own place are present, so the refusal comes from the count.
    EXPECT_TRUE(Refused<GCRanksByTypePacket>(Le32(2) + Le32(51) + Zeros(51 * 88) + Le32(1)));
    EXPECT_TRUE(Refused<GCRanksByTypePacket>(Le32(3))) << "the own place is missing";
}

TEST(MagicBookRequestsTest, TheKindSelectsTheFields) {
    const struct {
        const char* name;
        std::int32_t kind;
        std::string tail;
    } cases[] = {
        {"data", 0, ""},
        {"decompose", 1, Le32(4) + Le64(0x12)},
        {"take", 2, Le32(5) + Le32(2) + Le32(6)},
        {"unknown", 3, ""},
    };
    // All fields are filled for every kind, so the expected tail shows which of them the kind lets
    // through. Take sends its value, then the take kind, which is 2 for kTakeSmall, then the small
    // value: 5, 2, 6.
    for (const auto& c : cases) {
        CGMagicBookPacket packet;
        packet.m_kind = c.kind;
        packet.m_decomposeValue = 4;
        packet.m_item = X_GUID(0x12);
        packet.m_takeValue = 5;
        packet.m_takeKind = CGMagicBookPacket::kTakeSmall;
        packet.m_takeSmallValue = 6;
        EXPECT_EQ(Write(packet), Le32(c.kind) + c.tail) << c.name;
    }
    CGMagicBookPacket fresh;
    EXPECT_EQ(Write(fresh), Le32(0)) << "a fresh request asks for the data";
}

TEST(PowerMallRequestsTest, TheKindSelectsTheField) {
    const struct {
        std::int32_t kind;
        std::string tail;
    } cases[] = {
        {8, Le32(41)}, {9, Le32(41)}, {10, Le32(-3)}, {11, ""}, {12, ""}, {-1, ""},
    };
    // Kinds 8 and 9 send the value and 10 sends the region, both in the same four-byte position;
    // 41 and -3 tell them apart. Kind 11 sends nothing here, although the answer of the same kind
    // carries the ranks.
    for (const auto& c : cases) {
        CGPowerMallDataPacket packet;
        packet.m_kind = c.kind;
        packet.m_value = 41;
        packet.m_region = -3;
        EXPECT_EQ(Write(packet), Le32(c.kind) + c.tail) << c.kind;
    }
    // The ranking request has no tail: its type is the whole body of four bytes.
    CGRanksByTypePacket ranks;
    ranks.m_type = 2;
    EXPECT_EQ(Write(ranks), Le32(2));
}

}  // namespace
