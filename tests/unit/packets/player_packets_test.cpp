// The player record delta (guid ahead of the mask, the high word first, bit 60 out of bit order, the
// block of player values), the chat packets with their bounded texts, the line-up requests and the
// equipment-manufacture list.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Chat/CGChatPacket.h"
#include "Chat/GCChatPacket.h"
#include "HeroItemBytes.h"
#include "LineUp/CGReplaceFightHeroPacket.h"
#include "LineUp/CGSetMatrixObjectPacket.h"
#include "Manufacture/GCEquipManufactureListPacket.h"
#include "NetTestKit.h"
#include "Player/GCRetHumanDetailAttrPacket.h"

namespace {

using namespace heroitem;

// ---- GCRetHumanDetailAttrPacket ----

// Guid, then word 1, then word 0.
std::string HumanHeader(std::uint32_t word1, std::uint32_t word0) {
    // Eight bytes of guid and two mask words of four bytes make the 16 bytes that start each
    // record. word1 holds bits 32 to 63 and word0 bits 0 to 31, so the arguments follow the wire
    // order, not the index order.
    return Le64(0x5EAF) + Le32(word1) + Le32(word0);
}

// Consecutive guids, eight bytes each. Neighbouring slots differ by one, so the check on slot 5 of
// Guids(0x2700, 6) expects 0x2705 and fails if the array is read a slot early or late.
std::string Guids(std::uint64_t first, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += Le64(first + static_cast<std::uint64_t>(i));
    return out;
}

// A block of player values with the values the client reads at their offsets.
std::string Block() {
    // Zero filled to the full 1024 bytes. Each put swaps four bytes for four, so the length never
    // changes and the mask bit after the block still starts where it should.
    std::string block(1024, '\0');
    auto put = [&block](int offset, std::int32_t value) { block.replace(offset, 4, Le32(value)); };
    // Fifteen flags at offsets 8 to 64. Even indexes hold 100 + i and odd ones 0, so flag 0 is
    // 100, flag 1 is 0 and flag 14, at offset 64, is 114.
    for (int i = 0; i < 15; ++i) put(8 + 4 * i, i % 2 ? 0 : 100 + i);
    put(208, 3);
    put(212, 1700000000);
    put(284, -284);
    put(296, 296);
    // Marks the very last byte, so a block that is copied short fails the check on m_block[1023].
    block[1023] = '\x7F';
    return block;
}

// One mask bit with the bytes it puts on the wire and a check of the field they land in. The tests
// use a row both alone and joined to all the others, so check must look only at the field of its
// own bit.
struct HumanBit {
    int bit;
    std::string bytes;
    std::function<void(const GCRetHumanDetailAttrPacket&)> check;
};

// Every bit that carries a field, in wire order.
const std::vector<HumanBit>& HumanBits() {
    using P = GCRetHumanDetailAttrPacket;
    // The order of the rows matters: the test with every bit joins their bytes as they stand,
    // which is why 60 sits between 41 and 43. These 40 rows and the 24 bits listed in
    // TheBitsThatNameNothingCarryNothing make up the 64 bits of the mask, so a bit that gains a
    // field has to move from that list to this table.
    static const std::vector<HumanBit> bits = {
        {0, std::string(32, 'Z'),  // a name that fills its field has no zero byte
         [](const P& p) {
             EXPECT_EQ(p.m_name.Length(), 32);
             EXPECT_EQ(p.m_name.View(), std::string(32, 'Z'));
         }},
        {1, Le16(-2), [](const P& p) { EXPECT_EQ(p.m_level, -2); }},
        {3, Le32(3333), [](const P& p) { EXPECT_EQ(p.m_exp, 3333); }},
        {5, Le32(0xF0000005u), [](const P& p) { EXPECT_EQ(p.m_badge, 0xF0000005u); }},
        {6, Le32(-6), [](const P& p) { EXPECT_EQ(p.m_gold, -6); }},
        {7, Le32(0xF0000007u), [](const P& p) { EXPECT_EQ(p.m_gems, 0xF0000007u); }},
        {8, Le32(8), [](const P& p) { EXPECT_EQ(p.m_badgeRank, 8u); }},
        {9, Le32(99), [](const P& p) { EXPECT_EQ(p.m_actionPoints, 99); }},
        {10, Le32(1800), [](const P& p) { EXPECT_EQ(p.m_actionPointCountdown, 1800); }},
        {13, Le32(13), [](const P& p) { EXPECT_EQ(p.m_adventureTimes, 13); }},
        {14, Le32(14), [](const P& p) { EXPECT_EQ(p.m_rockTimeLeft, 14); }},
        {20, Le32(6), [](const P& p) { EXPECT_EQ(p.m_rechargeState, 6); }},
        {26, Le32(26), [](const P& p) { EXPECT_EQ(p.m_value26, 26); }},
        {27, Guids(0x2700, 6), [](const P& p) { EXPECT_EQ(p.m_mainLineUp[5].Value(), 0x2705u); }},
        {28, Guids(0x2800, 6), [](const P& p) { EXPECT_EQ(p.m_friendTroops[0].Value(), 0x2800u); }},
        {29, Guids(0x2900, 6), [](const P& p) { EXPECT_EQ(p.m_secondLineUp[3].Value(), 0x2903u); }},
        {30, Le32(50070), [](const P& p) { EXPECT_EQ(p.m_figureHeroId, 50070); }},
        {31, Le32(31), [](const P& p) { EXPECT_EQ(p.m_bagSize, 31); }},
        {32, Le32(32), [](const P& p) { EXPECT_EQ(p.m_equipBagSize, 32); }},
        {33, Le32(33), [](const P& p) { EXPECT_EQ(p.m_heroBagSize, 33); }},
        {34, Block(),
         [](const P& p) {
             EXPECT_EQ(p.RechargedFlag(0), 100);
             EXPECT_EQ(p.RechargedFlag(1), 0);
             EXPECT_EQ(p.RechargedFlag(14), 114);
             EXPECT_EQ(p.BlockInt32(P::kTimesNumberOffset), 3);
             EXPECT_EQ(p.BlockInt32(P::kTimeNumberOffset), 1700000000);
             EXPECT_EQ(p.BlockInt32(P::kExtraValueOffsets[0]), -284);
             EXPECT_EQ(p.BlockInt32(P::kExtraValueOffsets[1]), 296);
             EXPECT_EQ(p.m_block[1023], 0x7F);
         }},
        {41, Le64(0x4100000041ull), [](const P& p) { EXPECT_EQ(p.m_value41, 0x4100000041ull); }},
        {60, Le64(0x6000000060ull), [](const P& p) { EXPECT_EQ(p.m_value60, 0x6000000060ull); }},
        {43, Le32(43), [](const P& p) { EXPECT_EQ(p.m_tipGroup, 43); }},
        {44, Le32(44), [](const P& p) { EXPECT_EQ(p.m_headIconId, 44); }},
        {45, Le32(45), [](const P& p) { EXPECT_EQ(p.m_unused45, 45); }},
        {46, Le32(46), [](const P& p) { EXPECT_EQ(p.m_value46, 46); }},
        {47, Le32(47), [](const P& p) { EXPECT_EQ(p.m_unused47, 47); }},
        {48, Le32(1234), [](const P& p) { EXPECT_EQ(p.m_runeTimes, 1234u); }},
        {49, Le32(49), [](const P& p) { EXPECT_EQ(p.m_unused49, 49); }},
        {50, Le32(50), [](const P& p) { EXPECT_EQ(p.m_value50, 50); }},
        {51, Le32(51), [](const P& p) { EXPECT_EQ(p.m_unused51To57[0], 51); }},
        {52, Le32(52), [](const P& p) { EXPECT_EQ(p.m_unused51To57[1], 52); }},
        {53, Le32(53), [](const P& p) { EXPECT_EQ(p.m_unused51To57[2], 53); }},
        {54, Le32(54), [](const P& p) { EXPECT_EQ(p.m_unused51To57[3], 54); }},
        {55, Le32(55), [](const P& p) { EXPECT_EQ(p.m_unused51To57[4], 55); }},
        {56, Le32(56), [](const P& p) { EXPECT_EQ(p.m_unused51To57[5], 56); }},
        {57, Le32(57), [](const P& p) { EXPECT_EQ(p.m_unused51To57[6], 57); }},
        {58, Le32(0x00030002), [](const P& p) { EXPECT_EQ(p.m_maxHardGroups, 0x00030002); }},
        {59, Le32(12), [](const P& p) { EXPECT_EQ(p.m_maxNormalGroup, 12); }},
    };
    return bits;
}

// The part of a one-bit mask that falls in the given word. For bit 41, 41 / 32 is 1 and 41 % 32 is
// 9, so word 1 gets 0x200 and word 0 gets 0. The shifted one is unsigned because bits 31 and 63
// land on the top bit of a word.
std::uint32_t Word(int bit, int word) {
    return bit / 32 == word ? 1u << (bit % 32) : 0u;
}

TEST(HumanDetailTest, AnEmptyMaskIsSixteenBytesAndChangesNothing) {
    bool ok = false;
    auto packet = ReadAs<GCRetHumanDetailAttrPacket>(HumanHeader(0, 0), &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(packet->GetSize(), 16);
    EXPECT_EQ(packet->m_player.Value(), 0x5EAFu);
    nettest::Codec codec;
    auto fresh = std::make_unique<GCRetHumanDetailAttrPacket>();
    fresh->m_player = X_GUID(0x5EAF);
    // A field is written only when its bit is set, so with empty masks the comparison below would
    // cover nothing but the header. Setting all 64 bits in both packets makes each field that has
    // a bit show its value.
    for (int bit = 0; bit < 64; ++bit) {
        packet->m_mask.SetBit(bit);
        fresh->m_mask.SetBit(bit);
    }
    EXPECT_EQ(codec.Body(*packet), codec.Body(*fresh)) << "every field still holds its default";
}

TEST(HumanDetailTest, TheBitsThatNameNothingCarryNothing) {
    std::uint32_t words[2] = {0, 0};
    for (int bit :
         {2, 4, 11, 12, 15, 16, 17, 18, 19, 21, 22, 23, 24, 25, 35, 36, 37, 38, 39, 40, 42, 61, 62, 63}) {
        // Splits the list over the two words: bit 2 goes to words[0] as 0x4 and bit 35 to words[1]
        // as 0x8. No bytes follow the header, so a reader that took a field for one of these bits
        // would run out of input.
        words[bit / 32] |= 1u << (bit % 32);
    }
    bool ok = false;
    auto packet = ReadAs<GCRetHumanDetailAttrPacket>(HumanHeader(words[1], words[0]), &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(packet->GetSize(), 16);
}

TEST(HumanDetailTest, EachBitCarriesItsOwnFieldAlone) {
    for (const HumanBit& row : HumanBits()) {
        SCOPED_TRACE(row.bit);
        const std::string body = HumanHeader(Word(row.bit, 1), Word(row.bit, 0)) + row.bytes;
        bool ok = false;
        auto packet = ReadAs<GCRetHumanDetailAttrPacket>(body, &ok);
        ASSERT_TRUE(ok);
        // The size counts what the reader took: 16 for the header plus the field, so 18 for the
        // two-byte level and 1040 for the block.
        EXPECT_EQ(packet->GetSize(), 16 + static_cast<int>(row.bytes.size()));
        // The round trip below can't tell two fields of equal width apart if reading and writing
        // mix them up in the same way. This check on the named member does.
        row.check(*packet);
        nettest::Codec codec;
        EXPECT_EQ(codec.Body(*packet), body);
    }
}

TEST(HumanDetailTest, TheGuidComesFirstThenTheHighWord) {
    // Word 1 bit 9 is bit 41; read as word 0 it would be bit 9, the action points.
    const std::string body = HumanHeader(1u << 9, 0) + Le64(0x4142434445464748ull);
    bool ok = false;
    auto packet = ReadAs<GCRetHumanDetailAttrPacket>(body, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(packet->m_player.Value(), 0x5EAFu);
    // The eight bytes all differ, so a value with its halves or bytes swapped would not match.
    EXPECT_EQ(packet->m_value41, 0x4142434445464748ull);
    EXPECT_EQ(packet->m_actionPoints, 0);
}

// In plain bit order 43 would be read before 60. The tip group would then take the low half of the
// 60 value and come out as 60, and m_value60 would be built from four zero bytes and the 43.
TEST(HumanDetailTest, Bits41And60TravelInTheOrder41Then60AheadOf43) {
    const std::string body =
        HumanHeader((1u << 9) | (1u << 28) | (1u << 11), 0) + Le64(41) + Le64(60) + Le32(43);
    bool ok = false;
    auto packet = ReadAs<GCRetHumanDetailAttrPacket>(body, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(packet->GetSize(), 16 + 8 + 8 + 4);
    EXPECT_EQ(packet->m_value41, 41u);
    EXPECT_EQ(packet->m_value60, 60u);
    EXPECT_EQ(packet->m_tipGroup, 43);
}

TEST(HumanDetailTest, EveryBitTogetherIsTheLargestRecord) {
    std::string tail;
    for (const HumanBit& row : HumanBits()) tail += row.bytes;
    const std::string body = HumanHeader(0xFFFFFFFFu, 0xFFFFFFFFu) + tail;
    // The sum is 16 for the header, 32 for the name, 2 for the level, 32 four-byte values (128),
    // three line-ups of 48 (144), 1024 for the block and two eight-byte values (16). The bits
    // without a field are set too and add nothing. A change to the width of any field has to
    // change this number.
    ASSERT_EQ(body.size(), 1362u);
    bool ok = false;
    auto packet = ReadAs<GCRetHumanDetailAttrPacket>(body, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(packet->GetSize(), 1362);
    for (const HumanBit& row : HumanBits()) {
        SCOPED_TRACE(row.bit);
        row.check(*packet);
    }
}

TEST(HumanDetailTest, BlockReadsStayInsideTheBlock) {
    auto packet = std::make_unique<GCRetHumanDetailAttrPacket>();
    // With every byte 0xFF, a read inside the block gives -1. A 0 can then come only from the
    // refusal of the offset, not from the content.
    std::memset(packet->m_block, 0xFF, sizeof packet->m_block);
    EXPECT_EQ(packet->BlockInt32(1020), -1) << "the last whole value";
    // Offset 1021 would need bytes 1021 to 1024, one past the end. The huge offset shows that the
    // refusal also holds far outside the block.
    for (int offset : {-1, 1021, 1024, 1 << 30}) EXPECT_EQ(packet->BlockInt32(offset), 0) << offset;
    // By the flag layout, indexes -1 and 15 would point at offsets 4 and 68, both inside the block
    // and holding -1 here. The 0 therefore needs a check on the index itself, as a check on the
    // offset would let them through.
    for (int index : {-1, 15}) EXPECT_EQ(packet->RechargedFlag(index), 0) << index;
}

// ---- chat ----

TEST(ChatTest, ARequestCarriesItsTextWithItsLength) {
    // The text length travels in one byte, so 255 is the most a request can carry. In the last
    // case the two-byte character would take bytes 255 and 256 of the text. It is dropped whole,
    // and the "d" after it is not pulled forward, which leaves 254.
    const struct {
        std::string text;
        int kept;  // bytes that travel
    } cases[] = {
        {"", 0},
        {"hello", 5},
        {std::string(255, 'a'), 255},
        {std::string(300, 'b'), 255},
        // A two-byte character that would end past byte 255 is left out whole.
        {std::string(254, 'c') + "\xC3\xA9" + "d", 254},
    };
    for (const auto& c : cases) {
        CGChatPacket packet;
        packet.m_channel = 1;
        packet.m_addressee = X_GUID(0xC0);
        packet.SetText(c.text.c_str());
        EXPECT_EQ(packet.Text().size(), static_cast<size_t>(c.kept));
        nettest::Codec codec;
        // The text has no padding and no closing zero, so the addressee starts right behind it.
        // The body is 13 bytes plus the text: 13 for the empty one and 268 for a full one.
        const std::string expected =
            Le32(1) + U8(c.kept) + c.text.substr(0, static_cast<size_t>(c.kept)) + Le64(0xC0);
        EXPECT_EQ(codec.Body(packet), expected) << c.kept;

        auto read = std::make_unique<CGChatPacket>();
        ASSERT_TRUE(codec.Read(*read, expected));
        EXPECT_EQ(read->Text(), c.text.substr(0, static_cast<size_t>(c.kept)));
        EXPECT_EQ(read->m_addressee.Value(), 0xC0u);
    }
    CGChatPacket none;
    // A null text counts as an empty one.
    none.SetText(nullptr);
    EXPECT_EQ(none.Text(), "");
}

// One message as the server writes it; the wire order puts the VIP level last.
std::string Message(int channel, const std::string& text, const std::string& name) {
    // Both texts have a fixed width here, unlike the text of a request, so a message is 319 bytes
    // whatever it says: 4 + 1 + 256 + 2 + 4 + 8 + 4 + 4 + 32 + 4.
    return Le32(channel) + U8(1) + TextField(text, 256) + Le16(-7) + Le32(50070) /* portrait */ +
           Le64(0xCAFE) + Le32(8) /* label */ + Le32(2030) /* time */ + TextField(name, 32) +
           Le32(6) /* vip */;
}

TEST(ChatTest, MessagesAreReadFieldByFieldWithBoundedTexts) {
    // Leaves no zero byte at the end of the text field. A reader that looked for one would run on
    // into the fields behind it.
    const std::string full = std::string(256, 'T');
    const std::string body =
        Le32(2) + Message(1, "hi there", "Brann") + Message(3, full, std::string(32, 'n'));
    ASSERT_EQ(body.size(), 4u + 2 * 319u);
    bool ok = false;
    auto packet = ReadAs<GCChatPacket>(body, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(packet->GetSize(), 642);
    const CHAT_DATA_STRUCT& first = packet->m_messages[0];
    EXPECT_EQ(first.m_channel, 1);
    EXPECT_EQ(first.m_flag, 1);
    EXPECT_EQ(first.m_text.View(), "hi there");
    EXPECT_EQ(first.m_unused16, -7);
    EXPECT_EQ(first.m_headHeroId, 50070);
    EXPECT_EQ(first.m_sender.Value(), 0xCAFEu);
    EXPECT_EQ(first.m_labelValue, 8);
    EXPECT_EQ(first.m_sendTime, 2030);
    EXPECT_EQ(first.m_senderName.View(), "Brann");
    EXPECT_EQ(first.m_vipLevel, 6);
    const CHAT_DATA_STRUCT& second = packet->m_messages[1];
    EXPECT_EQ(second.m_text.View(), full) << "a text that fills its field ends at the field";
    EXPECT_EQ(second.m_senderName.View(), std::string(32, 'n'));
    // Last on the wire, so it comes out as 6 only if all fields before it were read at their right
    // width.
    EXPECT_EQ(second.m_vipLevel, 6);
    nettest::Codec codec;
    EXPECT_EQ(codec.Body(*packet), body);
}

TEST(ChatTest, NoMessagesIsFourBytes) {
    bool ok = false;
    // Zero is a valid count: the read succeeds and only the count itself is taken.
    auto packet = ReadAs<GCChatPacket>(Le32(0), &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(packet->GetSize(), 4);
}

// ---- line-ups ----

TEST(LineUpTest, SettingALineUpListsPlacesThenTheType) {
    CGSetMatrixObjectPacket packet;
    packet.m_count = 2;
    packet.m_places[0] = {0, X_GUID(0xD0)};
    packet.m_places[1] = {3, X_GUID(0xD3)};
    packet.m_matrixType = 2;
    nettest::Codec codec;
    // Only the first m_count places travel, each as a four-byte position and an eight-byte guid
    // without padding. Two places give 4 + 2 * 12 + 4 = 32 bytes.
    EXPECT_EQ(codec.Body(packet), Le32(2) + Le32(0) + Le64(0xD0) + Le32(3) + Le64(0xD3) + Le32(2));
}

TEST(LineUpTest, ReplacingSendsTheSecondHeroFirstAndTheFirstHerosEquipment) {
    CGReplaceFightHeroPacket packet;
    packet.m_firstPosition = 1;
    packet.m_first = X_GUID(0xE1);
    packet.m_secondPosition = 2;
    packet.m_second = X_GUID(0xE2);
    packet.m_matrixType = 0;
    packet.m_equipCount = 2;
    packet.m_equips[0] = {40, X_GUID(0xF0)};
    packet.m_equips[1] = {41, X_GUID(0xF1)};
    nettest::Codec codec;
    // The members are filled first hero first, but position 2 with guid 0xE2 leads on the wire.
    // The line-up type and the equipment count follow the two heroes, then one pair of 12 bytes
    // for each piece.
    EXPECT_EQ(codec.Body(packet), Le32(2) + Le64(0xE2) + Le32(1) + Le64(0xE1) + Le32(0) + Le32(2) + Le32(40) +
                                      Le64(0xF0) + Le32(41) + Le64(0xF1));
}

TEST(LineUpTest, AnEquipmentCountAboveSixIsNotSentWithSixEntries) {
    CGReplaceFightHeroPacket packet;
    packet.m_equipCount = 7;
    nettest::Codec codec;
    // Starts as true, so the false expected below must have been set by Frame.
    bool ok = true;
    EXPECT_EQ(codec.Frame(packet, &ok), "");
    EXPECT_FALSE(ok);
    // A refused packet must leave nothing in the output stream. A stray header there would be
    // taken as the start of the next frame.
    EXPECT_EQ(codec.Output().Length(), 0);
}

// ---- equipment manufacture ----

TEST(ManufactureTest, TheListIsACountAndItsEntries) {
    bool ok = false;
    // The count is in entries, not bytes: 4 + 3 * 4 gives the size of 16. The -1 is kept as an
    // entry like the others and does not end the list, and the slot after the last entry stays 0.
    auto packet = ReadAs<GCEquipManufactureListPacket>(Le32(3) + Le32(7) + Le32(-1) + Le32(9), &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(packet->GetSize(), 16);
    EXPECT_EQ(packet->m_entries[0], 7);
    EXPECT_EQ(packet->m_entries[1], -1);
    EXPECT_EQ(packet->m_entries[2], 9);
    EXPECT_EQ(packet->m_entries[3], 0);
}

}  // namespace
