// The friend packets byte by byte: the list's count before its kind and flag, entries whose name
// fills its array, the interaction's optional values in their own order, and the requests.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Friend/CGAskFriendInteractPacket.h"
#include "Friend/CGAskSearchFriendPacket.h"
#include "Friend/GCFriendDetailPacket.h"
#include "Friend/GCFriendInteractPacket.h"
#include "Friend/GCFriendListPacket.h"
#include "NetTestKit.h"

namespace {

using nettest::Le16;
using nettest::Le32;
using nettest::Le64;
using nettest::Zeros;

// One FriendData entry as the wire carries it, 88 bytes.
std::string Entry(unsigned long long guid, const std::string& name32, int level, int state) {
    return Le64(guid) + Le32(11) + Le32(1001) + name32 + Le64(0x0000000100000002ull) + Le32(level) +
           Le32(1230) + Le32(7) + Le32(1) + Le32(9) + Le32(10) + Le32(1) + Le32(state);
}

TEST(FriendPacketsTest, TheListCarriesItsCountBeforeKindAndFlag) {
    const std::string fullName(32, 'N');  // fills its array: no terminating zero on the wire
    const std::string body = Le32(2) + Le32(0) + Le32(1) +
                             Entry(0x0102030405060708ull, "Mara" + Zeros(28), 45, 0x1C) +
                             Entry(0x1112131415161718ull, fullName, 46, 0x04);
    ASSERT_EQ(body.size(), 12u + 2 * 88u);

    nettest::Codec codec;
    auto packet = std::make_unique<GCFriendListPacket>();
    ASSERT_TRUE(codec.Read(*packet, body));
    EXPECT_EQ(packet->GetSize(), static_cast<int>(body.size()));
    EXPECT_EQ(packet->m_count, 2);
    EXPECT_EQ(packet->m_kind, GCFriendListPacket::kFriendList);
    EXPECT_EQ(packet->m_reset, 1);

    const FriendData& first = packet->m_entries[0];
    EXPECT_EQ(first.m_guid.Value(), 0x0102030405060708ull);
    EXPECT_EQ(first.m_value8, 11);
    EXPECT_EQ(first.m_portrait, 1001);
    EXPECT_STREQ(first.m_name.c_str(), "Mara");
    EXPECT_EQ(first.m_shownValue, 0x0000000100000002ll);
    EXPECT_EQ(first.m_level, 45);
    EXPECT_EQ(first.m_lastSeen, 1230);
    EXPECT_EQ(first.m_value64, 7);
    EXPECT_EQ(first.m_actionValue, 1);
    EXPECT_EQ(first.m_value72, 9);
    EXPECT_EQ(first.m_value76, 10);
    EXPECT_EQ(first.m_online, 1);
    EXPECT_EQ(first.m_stateBits, FriendData::kStateFlagA | FriendData::kStateFlagB | FriendData::kStateFlagC);

    // A name that fills all 32 bytes reads as those 32 characters and stops there.
    const FriendData& second = packet->m_entries[1];
    EXPECT_EQ(second.m_name.Length(), 32);
    EXPECT_EQ(std::string(second.m_name.c_str()), fullName);
    EXPECT_EQ(second.m_name.View(), fullName);
    EXPECT_EQ(second.m_shownValue, 0x0000000100000002ll) << "the next field is not part of the name";
    EXPECT_EQ(second.m_stateBits, FriendData::kStateFlagA);
    EXPECT_EQ(packet->m_entries[2].m_guid, X_GUID()) << "no third entry";

    EXPECT_EQ(codec.Body(*packet), body);
}

TEST(FriendPacketsTest, EveryKindIsReadWhole) {
    const struct {
        int count;
        int kind;
        int size;
    } cases[] = {{1, 1, 100}, {1, 2, 100}, {2, -7, 188}, {0, 0, 12}, {-1, 0, 12}, {-300, 1, 12}};
    for (const auto& c : cases) {
        std::string body = Le32(c.count) + Le32(c.kind) + Le32(0);
        for (int i = 0; i < c.count; ++i) body += Entry(100 + i, "P" + Zeros(31), 3, 0);
        nettest::Codec codec;
        auto packet = std::make_unique<GCFriendListPacket>();
        ASSERT_TRUE(codec.Read(*packet, body)) << c.kind << " / " << c.count;
        EXPECT_EQ(packet->GetSize(), c.size) << c.kind << " / " << c.count;
        EXPECT_EQ(codec.Input().Length(), 0);
        EXPECT_EQ(packet->m_kind, c.kind);
        EXPECT_EQ(codec.Body(*packet), body);
    }
}

TEST(FriendPacketsTest, InteractionValuesFollowTheMaskStateFirst) {
    const unsigned long long guid = 0x2122232425262728ull;
    const struct {
        std::uint16_t mask;
        std::string tail;  // the optional values as the wire carries them
        int state, first, second, third;
    } cases[] = {
        {0x0, "", 0, 0, 0, 0},
        {0x1, Le32(101), 0, 101, 0, 0},
        {0x2, Le32(202), 0, 0, 202, 0},
        {0x4, Le32(303), 0, 0, 0, 303},
        {0x8, Le32(0x18), 0x18, 0, 0, 0},
        {0x9, Le32(0x18) + Le32(101), 0x18, 101, 0, 0},
        {0x6, Le32(202) + Le32(303), 0, 0, 202, 303},
        {0xF, Le32(0x18) + Le32(101) + Le32(202) + Le32(303), 0x18, 101, 202, 303},
        {0x10, "", 0, 0, 0, 0},  // no value has this bit
        {0xFFFF, Le32(0x18) + Le32(101) + Le32(202) + Le32(303), 0x18, 101, 202, 303},
    };
    for (const auto& c : cases) {
        const std::string body = Le16(c.mask) + Le64(guid) + c.tail;
        nettest::Codec codec;
        auto packet = std::make_unique<GCFriendInteractPacket>();
        ASSERT_TRUE(codec.Read(*packet, body)) << c.mask;
        EXPECT_EQ(packet->GetSize(), 10 + static_cast<int>(c.tail.size())) << c.mask;
        EXPECT_EQ(packet->m_friend.Value(), guid);
        EXPECT_EQ(packet->m_stateBits, c.state) << c.mask;
        EXPECT_EQ(packet->m_first, c.first) << c.mask;
        EXPECT_EQ(packet->m_second, c.second) << c.mask;
        EXPECT_EQ(packet->m_third, c.third) << c.mask;
        EXPECT_EQ(codec.Body(*packet), body) << c.mask;
    }
}

TEST(FriendPacketsTest, AnInteractionCutShortReadsOnlyWhatArrived) {
    nettest::Codec codec;
    auto packet = std::make_unique<GCFriendInteractPacket>();
    // The mask promises two values; one arrives.
    EXPECT_FALSE(codec.Read(*packet, Le16(0x3) + Le64(5) + Le32(101)));
    EXPECT_EQ(packet->GetSize(), 14);
    EXPECT_EQ(packet->m_second, 0);
    EXPECT_EQ(codec.Input().Length(), 0) << "the frame is consumed whole";
}

TEST(FriendPacketsTest, DetailCarriesTheCountBeforeTheFriend) {
    const std::string body = Le32(2) + Le64(0x99) + Le64(0x1001) + Le64(0x1002);
    nettest::Codec codec;
    auto packet = std::make_unique<GCFriendDetailPacket>();
    ASSERT_TRUE(codec.Read(*packet, body));
    EXPECT_EQ(packet->GetSize(), 28);
    EXPECT_EQ(packet->m_heroCount, 2);
    EXPECT_EQ(packet->m_friend.Value(), 0x99u);
    EXPECT_EQ(packet->m_heroes[0].Value(), 0x1001u);
    EXPECT_EQ(packet->m_heroes[1].Value(), 0x1002u);
    EXPECT_TRUE(packet->m_heroes[2].IsNone());
    EXPECT_EQ(codec.Body(*packet), body);
}

TEST(FriendPacketsTest, RequestsAsTheFriendScreenFillsThem) {
    nettest::Codec codec;
    CGAskFriendInteractPacket interact;
    interact.m_friend = X_GUID(0x0A0B0C0D0E0F1011ull);
    interact.m_value = 3;
    interact.m_kind = 2;
    EXPECT_EQ(codec.Body(interact), Le16(0) + Le64(0x0A0B0C0D0E0F1011ull) + Le32(3) + std::string("\x02", 1));

    CGAskSearchFriendPacket search;
    search.m_kind = 1;
    search.m_name.Set("Ayla");
    EXPECT_EQ(codec.Body(search), "Ayla" + Zeros(28) + std::string("\x01", 1)) << "the name before the kind";
    search.m_name.Set("a search text far longer than the thirty-two bytes");
    EXPECT_EQ(codec.Body(search), std::string("a search text far longer than t") + Zeros(1) + "\x01");
}

}  // namespace
