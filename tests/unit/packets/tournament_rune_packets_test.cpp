// The tournament's counted data area, the rune-loot list and result, and the rune-stone requests with
// their bounded lists.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "NetTestKit.h"
#include "Rune/CGAskBuyRuneLootTimesPacket.h"
#include "Rune/CGAskRuneLootListPacket.h"
#include "Rune/CGAskRuneStoneInLayPacket.h"
#include "Rune/CGAskRuneStoneUpgradePacket.h"
#include "Rune/GCRetRuneLootListPacket.h"
#include "Rune/GCRetRuneLootResult.h"
#include "Tournament/CGMagnificentMatchPacket.h"
#include "Tournament/GCMagnificentMatchPacket.h"

namespace {

using nettest::Byte;
using nettest::Write;
using nettest::Le32;
using nettest::Le64;
using nettest::Zeros;

// Checks packet bodies byte by byte. Expected bodies are put together by hand from Le32, Le64,
// Byte and Zeros, then compared with what Write gives for a packet, or read into a packet through
// nettest::Codec. Bodies that a packet accepts are also written back, so reading and writing must
// agree on one layout. The request packets are only written, and those with a list are also tested
// for the items AddItem refuses. kNone is eight 0xFF bytes, the unset id in a fresh rune-stone
// request.
const std::string kNone = Le64(~0ull);

TEST(TournamentTest, TheDataAreaCarriesExactlyItsLength) {
    constexpr int kFull = GCMagnificentMatchPacket::kDataCapacity;
    // Pins the capacity at compile time: another value would change which lengths are accepted on
    // the wire.
    static_assert(kFull == 1048576);
    const struct {
        int length;
        // Kept apart from the length because a negative length is followed by no data at all.
        int dataBytes;  // carried after the length
        bool ok;
        // Three 4-byte numbers make 12, and the data comes on top. The refused case stays at 12
        // because reading stops after the length.
        int size;  // the body bytes read
    } cases[] = {
        {0, 0, true, 12},
        {-5, 0, true, 12},
        {1, 1, true, 13},
        {kFull, kFull, true, 12 + kFull},
        {kFull + 1, kFull + 1, false, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        std::string data(static_cast<size_t>(c.dataBytes), '\x5A');
        // The last byte differs from the filler, so finding it at index carried - 1 shows that the
        // data was read to its end.
        if (c.dataBytes > 0) data.back() = '\x7E';
        const std::string body = Le32(3) + Le32(4) + Le32(c.length) + data;
        nettest::Codec codec;
        auto packet = std::make_unique<GCMagnificentMatchPacket>();
        EXPECT_EQ(codec.Read(*packet, body), c.ok);
        EXPECT_EQ(packet->GetSize(), c.size);
        // This holds for the refused case too: its kFull + 1 data bytes are not read into the
        // packet, yet they leave the input, so they cannot be taken for the start of the next
        // frame.
        EXPECT_EQ(codec.Input().Length(), 0) << "the frame is consumed whole";
        EXPECT_EQ(packet->m_kind, 3);
        EXPECT_EQ(packet->m_state, 4);
        if (!c.ok) {
            EXPECT_EQ(packet->m_data[0], 0) << "no data byte is read";
            EXPECT_EQ(packet->DataLength(), 0);
            continue;
        }
        // A negative length counts as no data: for -5 DataLength() is 0.
        const int carried = c.length > 0 ? c.length : 0;
        EXPECT_EQ(packet->DataLength(), carried);
        if (carried > 0) {
            EXPECT_EQ(packet->Data()[carried - 1], '\x7E');
        }
        // The length goes out as it came in: -5 is written back as -5, although DataLength()
        // reports 0 for it.
        EXPECT_EQ(Write(*packet), Le32(3) + Le32(4) + Le32(c.length) + data);
    }
}

TEST(TournamentTest, AnOverlongDataAreaIsNotWritten) {
    auto packet = std::make_unique<GCMagnificentMatchPacket>();
    // Sets the field directly to one byte more than the area can hold, a state that a read refuses
    // to produce.
    packet->m_dataLength = GCMagnificentMatchPacket::kDataCapacity + 1;
    nettest::Codec codec;
    // Starts as true, so the false checked below must come from Frame.
    bool ok = true;
    EXPECT_EQ(codec.Frame(*packet, &ok), "");
    EXPECT_FALSE(ok);
    // Refusal has to come before the first byte is queued, or a partial frame would be left in the
    // output.
    EXPECT_EQ(codec.Output().Length(), 0);

    // Resets the oversized length as well, so the same packet can be written again.
    packet->CleanUp();
    EXPECT_EQ(Write(*packet), Le32(-1) + Le32(0) + Le32(0)) << "a fresh answer: kind -1, no data";
}

TEST(TournamentTest, TheRequestCarriesItsTypeAndThreeArguments) {
    CGMagnificentMatchPacket request;
    request.m_type = 2;
    request.m_arg1 = 10;
    request.m_arg2 = -1;
    request.m_arg3 = 7;
    // Four different values show up any swap of the fields in the 16-byte body.
    EXPECT_EQ(Write(request), Le32(2) + Le32(10) + Le32(-1) + Le32(7));
}

// Builds one player entry: 8 (id) + 32 (name) + 4 + 4 + 8 + 1 + 4 = 61 bytes. The name is padded
// with zeros to 32, so it must not be longer than that; at exactly 32 it has no terminator.
std::string LootEntry(unsigned long long guid, const std::string& name, int portrait, int level,
                      long long value, int state, int entry) {
    return Le64(guid) + name + Zeros(32 - static_cast<int>(name.size())) + Le32(portrait) + Le32(level) +
           Le64(static_cast<unsigned long long>(value)) + Byte(state) + Le32(entry);
}

TEST(RuneLootTest, TheListCarriesUpToFivePlayersOf61Bytes) {
    std::string players;
    for (int i = 0; i < 5; ++i) {
        // The fifth name fills all 32 bytes, so a reader that looked for a terminator would run on
        // into the portrait. The state alternates between 0 and 1, which makes neighbouring
        // entries differ.
        players += LootEntry(0x500 + i, i == 4 ? std::string(32, 'Z') : "Erin", 1001 + i, 30 + i,
                             123456789012ll, i % 2, -7);
    }
    ASSERT_EQ(players.size(), 305u);
    nettest::Codec codec;
    auto packet = std::make_unique<GCRetRuneLootListPacket>();
    ASSERT_TRUE(codec.Read(*packet, Le32(5) + players));
    // 4 bytes of count and 5 * 61 = 305 bytes of players.
    EXPECT_EQ(packet->GetSize(), 309);
    const RuneLootData& first = packet->m_players[0];
    EXPECT_EQ(first.m_player, X_GUID(0x500));
    EXPECT_STREQ(first.m_name.c_str(), "Erin");
    EXPECT_EQ(first.m_portrait, 1001);
    EXPECT_EQ(first.m_level, 30);
    EXPECT_EQ(first.m_value, 123456789012ll);
    EXPECT_EQ(first.m_state, 0);
    EXPECT_EQ(first.m_entryValue, -7);
    EXPECT_EQ(packet->m_players[1].m_state, 1);
    EXPECT_EQ(packet->m_players[4].m_name.View(), std::string(32, 'Z')) << "a full name read with its bound";
    EXPECT_EQ(Write(*packet), Le32(5) + players);

    auto refused = std::make_unique<GCRetRuneLootListPacket>();
    // Six whole entries follow the count of 6, so the refusal is due to the count and not to
    // missing bytes. The size of 4 shows that only the count was read.
    EXPECT_FALSE(codec.Read(*refused, Le32(6) + players + players.substr(0, 61)));
    EXPECT_EQ(refused->GetSize(), 4);
}

TEST(RuneLootTest, AResultEntryIsNineBytesAndAnEmptyIdStillTravels) {
    // Each entry is 1 + 4 + 4 = 9 bytes, so three of them and the count make 31. The middle one
    // has id -1 and still takes its full 9 bytes; skipping it would shift the third.
    const std::string entries = Byte(1) + Le32(13010001) + Le32(2) + Byte(0) + Le32(-1) + Le32(0) + Byte(0) +
                                Le32(12000005) + Le32(40);
    nettest::Codec codec;
    auto packet = std::make_unique<GCRetRuneLootResult>();
    ASSERT_TRUE(codec.Read(*packet, Le32(3) + entries));
    EXPECT_EQ(packet->GetSize(), 31);
    EXPECT_EQ(packet->m_entries[0].m_flag, 1);
    EXPECT_EQ(packet->m_entries[0].m_tableId, 13010001);
    EXPECT_EQ(packet->m_entries[1].m_tableId, -1);
    EXPECT_EQ(packet->m_entries[2].m_count, 40);
    EXPECT_EQ(Write(*packet), Le32(3) + entries);
}

TEST(RuneStoneRequestTest, UpgradeListTakesValidStonesUpToItsCapacity) {
    CGAskRuneStoneUpgradePacket packet;
    EXPECT_EQ(Write(packet), Le32(-1) + kNone + Le32(0)) << "a fresh request";
    packet.m_kind = 1;
    packet.m_rune = X_GUID(0x77);
    // The all-ones id, the zero id and a negative count are refused, while a count of 0 is
    // accepted. Stone 0x82 is tried twice, to show that a refusal does not stop a later valid try.
    const struct {
        unsigned long long stone;
        int count;
        bool added;
    } cases[] = {
        {0x81, 2, true}, {~0ull, 1, false}, {0, 1, false}, {0x82, -1, false}, {0x82, 0, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(packet.AddItem(X_GUID(c.stone), c.count), c.added) << std::hex << c.stone << " " << c.count;
    }
    // Only the two accepted stones are counted and written, in the order they were added.
    EXPECT_EQ(Write(packet), Le32(1) + Le64(0x77) + Le32(2) + Le64(0x81) + Le32(2) + Le64(0x82) + Le32(0));

    // Adds 126 more stones to the two already there. Equal ids are allowed, and the ASSERT ends
    // the test if one is refused, since the count would then never reach the capacity.
    while (packet.m_count < CGAskRuneStoneUpgradePacket::kCapacity)
        ASSERT_TRUE(packet.AddItem(X_GUID(0x90), 1));
    EXPECT_FALSE(packet.AddItem(X_GUID(0x91), 1)) << "the 129th stone";
    bool ok = false;
    // 4 + 8 + 4 = 16 bytes come before the list, and each stone takes 8 + 4 = 12, so a full list
    // gives 1552.
    EXPECT_EQ(Write(packet, &ok).size(), 16u + 128u * 12u);
    EXPECT_TRUE(ok);
}

TEST(RuneStoneRequestTest, InlayListTakesThreeStonesThatLieInTheBag) {
    CGAskRuneStoneInLayPacket packet;
    EXPECT_EQ(Write(packet), Le32(-1) + kNone + Le32(0)) << "a fresh request";
    packet.m_heroPosition = 2;
    packet.m_hero = X_GUID(0x44);
    EXPECT_TRUE(packet.AddItem(X_GUID(0x61), 5, 0));
    // The second argument may be 0, as the stone 0x63 shows, but not negative.
    EXPECT_FALSE(packet.AddItem(X_GUID(0x62), -1, 1)) << "a stone in no container";
    EXPECT_FALSE(packet.AddItem(X_GUID(~0ull), 6, 1));
    EXPECT_TRUE(packet.AddItem(X_GUID(0x63), 0, 1));
    EXPECT_TRUE(packet.AddItem(X_GUID(0x64), 7, 2));
    EXPECT_FALSE(packet.AddItem(X_GUID(0x65), 8, 0)) << "a fourth stone";
    // Refused stones leave no gap: 0x61, 0x63 and 0x64 follow each other, 16 bytes apiece, and the
    // count is 3.
    EXPECT_EQ(Write(packet), Le32(2) + Le64(0x44) + Le32(3) + Le64(0x61) + Le32(5) + Le32(0) + Le64(0x63) +
                                 Le32(0) + Le32(1) + Le64(0x64) + Le32(7) + Le32(2));
}

TEST(RuneStoneRequestTest, ListAndBuyRequests) {
    CGAskRuneLootListPacket list;
    EXPECT_EQ(Write(list), Le32(-1));
    list.m_list = 1;
    EXPECT_EQ(Write(list), Le32(1));
    CGAskBuyRuneLootTimesPacket buy;
    // The buy request has no fields, so its body is empty.
    EXPECT_EQ(Write(buy), "");
}

}  // namespace
