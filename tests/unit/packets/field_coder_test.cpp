// The field encoder and the shared records: widths and byte order, counts against capacity in both
// directions, blobs, item classes, the hero record's layout, guids, masks, texts, short bodies.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "Announcement/GCGameAnnouncementPacket.h"
#include "BitFlag64.h"
#include "FieldCoder.h"
#include "HeroAttrData.h"
#include "ItemData.h"
#include "Login/GCRetEnterScenePacket.h"
#include "Login/GCTimePacket.h"
#include "NetTestKit.h"

namespace {

using nettest::Le16;
using nettest::Le32;
using nettest::Le64;
using nettest::Zeros;

// Writes one record through the stream; its bytes, whether the transfer stayed ok, and the size.
struct Encoded {
    // Taken from the output ring itself, so it can be compared with the size that the writer
    // counted.
    std::string bytes;
    bool ok;
    int size;
};

// The record is taken by non-const reference because its Transfer serves both directions and hands
// its fields over as changeable. No frame header is written, so the bytes are the record's alone.
template <class Record>
Encoded Encode(Record& record) {
    nettest::Codec codec;
    int size = 0;
    PacketWriter io(codec.Stream(), size);
    record.Transfer(io);
    std::string bytes(static_cast<size_t>(codec.Output().Length()), '\0');
    // A refused first field leaves the output empty; there is nothing to copy then.
    if (!bytes.empty()) codec.Output().Peek(bytes.data(), codec.Output().Length());
    return {bytes, io.Ok(), size};
}

// Reads one record from bytes; whether it stayed ok, the size, and the bytes left unread.
struct Decoded {
    bool ok;
    int size;
    // Bytes still in the input ring, which tells a reader that stopped early from one that took
    // too much.
    int left;
};

// The counterpart of Encode: the bytes are fed without a frame header, so what ends the data is
// the end of the ring's content and not a stated length.
template <class Record>
Decoded Decode(Record& record, const std::string& bytes) {
    nettest::Codec codec;
    codec.Feed(bytes);
    int size = 0;
    PacketReader io(codec.Stream(), size);
    record.Transfer(io);
    return {io.Ok(), size, codec.Input().Length()};
}

// One field for each width and sign. The multi-byte patterns have differing bytes or negative
// values, so a swapped order, a wrong width or a lost sign shows in the encoded bytes.
struct Widths {
    std::int8_t i8 = -2;
    std::uint8_t u8 = 0xAB;
    std::int16_t i16 = -3;
    std::uint16_t u16 = 0x1234;
    std::int32_t i32 = -4;
    std::uint32_t u32 = 0x89ABCDEF;
    std::int64_t i64 = -5;
    std::uint64_t u64 = 0x0102030405060708ull;
    float f = 1.5f;
    X_GUID guid{0x1122334455667788ull};

    // One list of calls defines the wire order for both directions: the same Transfer writes with
    // PacketWriter and reads with PacketReader. Moving a line changes the format on both sides at
    // once.
    template <class IO>
    void Transfer(IO& io) {
        io.Int(i8);
        io.Int(u8);
        io.Int(i16);
        io.Int(u16);
        io.Int(i32);
        io.Int(u32);
        io.Int(i64);
        io.Int(u64);
        io.Float(f);
        io.Guid(guid);
    }
};

TEST(FieldCoderTest, IntegersTravelLittleEndianAtTheirWidth) {
    Widths source;
    Encoded out = Encode(source);
    ASSERT_TRUE(out.ok);
    // Built by hand to stay independent of the encoder. -2 is the byte fe, and 1.5f is 0x3FC00000,
    // which gives 00 00 c0 3f with the lowest byte first. The widths add up to 42 bytes.
    const std::string expected = std::string("\xfe\xab", 2) + Le16(-3) + Le16(0x1234) + Le32(-4) +
                                 Le32(0x89ABCDEF) + Le64(static_cast<unsigned long long>(-5)) +
                                 Le64(0x0102030405060708ull) + std::string("\x00\x00\xc0\x3f", 4) +
                                 Le64(0x1122334455667788ull);
    EXPECT_EQ(out.bytes, expected);
    EXPECT_EQ(out.size, static_cast<int>(expected.size()));

    Widths back;
    // A new Widths already holds the expected values through its initializers. They are wiped
    // first, or a reader that stored nothing would pass.
    back.i8 = 0, back.u8 = 0, back.i16 = 0, back.u16 = 0, back.i32 = 0, back.u32 = 0, back.i64 = 0,
    back.u64 = 0;
    back.f = 0, back.guid.Reset();
    Decoded in = Decode(back, expected);
    EXPECT_TRUE(in.ok);
    EXPECT_EQ(in.left, 0);
    EXPECT_EQ(back.i8, -2);
    EXPECT_EQ(back.i16, -3);
    EXPECT_EQ(back.i32, -4);
    EXPECT_EQ(back.i64, -5);
    EXPECT_EQ(back.u32, 0x89ABCDEFu);
    EXPECT_EQ(back.u64, 0x0102030405060708ull);
    EXPECT_EQ(back.f, 1.5f);
    EXPECT_EQ(back.guid, X_GUID(0x1122334455667788ull));
}

// Three bytes cover the two one-byte fields and half of the 16-bit one. That field fails without
// taking its half, so the size stays 2 and one byte is left. The 8-bit, 64-bit and other later
// fields must not try the remaining byte.
TEST(FieldCoderTest, AFailedFieldStopsEveryLaterOne) {
    Widths back;
    Decoded in = Decode(back, std::string("\x01\x02\x03", 3));  // i8, u8, then half an i16
    EXPECT_FALSE(in.ok);
    EXPECT_EQ(in.size, 2);
    EXPECT_EQ(in.left, 1) << "the later fields take nothing";
    EXPECT_EQ(back.i8, 1);
    EXPECT_EQ(back.u8, 2);
    // Here the initializers are left in place on purpose: -3 can still be there just when the
    // failed read did not touch the field.
    EXPECT_EQ(back.i16, -3) << "unchanged";
    EXPECT_EQ(back.u64, 0x0102030405060708ull) << "unchanged";
}

// A counted list and a counted blob, each with a fixed array behind it. The capacities are 3
// elements and 8 bytes, and m_after shows whether the transfer went on past them.
struct CountedRecord {
    std::uint8_t m_count = 0;
    std::int32_t m_items[3] = {-1, -1, -1};
    std::int32_t m_length = 0;
    char m_blob[8] = {};
    std::int32_t m_after = 0;

    template <class IO>
    void Transfer(IO& io) {
        // The count travels at its own type's width, here one byte, while the blob's length below
        // takes four; the sizes in the test's table rest on this.
        io.List(m_count, m_items);
        io.Blob(m_length, m_blob);
        io.Int(m_after);
    }
};

// The size column is for writing. A count over capacity is refused before it is written: four
// elements give 0 bytes, and a blob of 9 stops after the list's 1 + 4. A negative length is sent
// as it is, moves no blob bytes, and the transfer goes on.
TEST(FieldCoderTest, CountsAndLengthsAreCheckedAgainstTheirCapacityInBothDirections) {
    const struct {
        const char* what;
        int count;
        int length;
        bool ok;
        int size;  // bytes moved
    } cases[] = {
        {"empty", 0, 0, true, 1 + 4 + 4},
        {"full list and blob", 3, 8, true, 1 + 12 + 4 + 8 + 4},
        {"list over capacity", 4, 0, false, 0},
        {"blob over capacity", 1, 9, false, 1 + 4},
        {"negative length moves no bytes", 2, -1, true, 1 + 8 + 4 + 4},
    };
    for (const auto& c : cases) {
        CountedRecord source;
        source.m_count = static_cast<std::uint8_t>(c.count);
        // Fills all three elements whatever the count, so the bytes show that the count, not the
        // content, decides how many are sent.
        for (int i = 0; i < 3; ++i) source.m_items[i] = 100 + i;
        source.m_length = c.length;
        std::memcpy(source.m_blob, "ABCDEFGH", 8);
        source.m_after = 77;
        Encoded out = Encode(source);
        EXPECT_EQ(out.ok, c.ok) << "write: " << c.what;
        EXPECT_EQ(out.size, c.size) << "write: " << c.what;
        EXPECT_EQ(static_cast<int>(out.bytes.size()), c.size) << "write: " << c.what;

        // The same record as a peer would send it, whatever its counts.
        std::string wire = std::string(1, static_cast<char>(c.count));
        // Writes as many elements as the count claims, even the fourth that does not fit, so a
        // refusal cannot be put down to missing data.
        for (int i = 0; i < c.count; ++i) wire += Le32(100 + i);
        // The test for a positive length matters: -1 turned into a string length would be huge.
        // The literal has ten characters, enough for the blob of 9 that must be refused.
        wire += Le32(c.length) + std::string("ABCDEFGHIJ", c.length > 0 ? c.length : 0) + Le32(77);
        CountedRecord back;
        Decoded in = Decode(back, wire);
        // The number of bytes read is not compared with the table, because a reader has to take a
        // count before it can refuse it, while a writer refuses before sending.
        EXPECT_EQ(in.ok, c.ok) << "read: " << c.what;
        if (c.ok) {
            EXPECT_EQ(in.left, 0) << c.what;
            EXPECT_EQ(back.m_after, 77) << c.what;
        } else {
            EXPECT_EQ(back.m_after, 0) << "nothing after the refused count: " << c.what;
            // Fields read before the refusal are kept: when the blob is refused, the list ahead of
            // it has already stored 100.
            EXPECT_EQ(back.m_items[0], c.count > 3 ? -1 : 100) << "no element of a refused list: " << c.what;
            EXPECT_EQ(back.m_blob[0], '\0') << "no byte of a refused blob: " << c.what;
        }
    }
}

// Fills all the fields set here whatever the class, so the encoded bytes show which of them a
// class sends. The low 16 bits of the 64-bit value are 0x1112, a count of 4370 for counted goods.
ItemData MakeItem(int tableId) {
    ItemData item;
    item.m_tableId = tableId;
    item.m_bind = 1;
    item.m_guid = X_GUID(0xA1A2A3A4A5A6A7A8ull);
    item.m_ownerGuid = X_GUID(42);
    item.m_value64 = 0x0B0C0D0E0F101112ull;
    item.m_flagA = 3;
    item.m_flagB = 4;
    item.m_number1 = 5;
    item.m_number2 = 6;
    item.m_number3 = 7;
    return item;
}

// The class is the table id's millions. After 4 + 1 + 8 common bytes, class 10 adds the 64-bit
// value, two flags and three numbers: 13 + 8 + 2 + 12 = 35. Class 13 has one number less, 31.
// Classes 12 and 14 add just a 16-bit count, 15.
TEST(ItemDataTest, TheClassDecidesWhatFollowsTheGuid) {
    // The leading zero id is a placeholder that each case cuts off with substr(4) and replaces
    // with its own table id.
    const std::string head = Le32(0) + "\x01" + Le64(0xA1A2A3A4A5A6A7A8ull);
    const struct {
        int tableId;
        int size;
        std::string tail;  // after the 13 common bytes
    } cases[] = {
        {10000001, 35, Le64(0x0B0C0D0E0F101112ull) + "\x03\x04" + Le32(5) + Le32(6) + Le32(7)},
        {13000002, 31, Le64(0x0B0C0D0E0F101112ull) + "\x03\x04" + Le32(5) + Le32(6)},
        {12000003, 15, Le16(0x1112)},
        {14000004, 15, Le16(0x1112)},
    };
    for (const auto& c : cases) {
        ItemData item = MakeItem(c.tableId);
        Encoded out = Encode(item);
        ASSERT_TRUE(out.ok) << c.tableId;
        EXPECT_EQ(out.size, c.size) << c.tableId;
        EXPECT_EQ(out.bytes, Le32(c.tableId) + head.substr(4) + c.tail) << c.tableId;

        ItemData back;
        Decoded in = Decode(back, out.bytes);
        EXPECT_TRUE(in.ok) << c.tableId;
        EXPECT_EQ(in.size, c.size) << c.tableId;
        // Compared by encoding again and not field by field, since what a class does not send
        // stays at its default in the decoded item.
        EXPECT_EQ(Encode(back).bytes, out.bytes) << c.tableId;
        EXPECT_TRUE(back.m_ownerGuid.IsNone()) << "the owner never travels";
    }
}

// A read fills the low 16 bits and leaves the upper 48 at the all-ones default, so a 7 on the wire
// gives 0xFFFFFFFFFFFF0007. Code that wants the count must use GetCount and not the whole value.
TEST(ItemDataTest, ACountedItemsCountIsTheLow16BitsOfItsValue) {
    ItemData back;
    ASSERT_TRUE(Decode(back, Le32(12000001) + Zeros(1) + Le64(9) + Le16(7)).ok);
    EXPECT_EQ(back.GetCount(), 7);
    EXPECT_EQ(back.m_value64, 0xFFFFFFFFFFFF0007ull) << "the rest keeps its default";
    // Equipment and stones count as 1, although MakeItem puts 0x1112 into the bits that hold a
    // count for other classes.
    EXPECT_EQ(MakeItem(10000001).GetCount(), 1);
    EXPECT_EQ(MakeItem(13000001).GetCount(), 1);
    EXPECT_THROW(MakeItem(15000001).GetCount(), int) << "any other class raises the assertion";
}

// Three outcomes by class: counted goods change and return true, equipment and stones return false
// and keep their value, and the remaining classes raise the assertion.
TEST(ItemDataTest, CountOperationsChangeOnlyCountedGoods) {
    struct Case {
        int tableId;
        bool counted;
    };
    const Case cases[] = {{12000001, true}, {14000001, true}, {10000001, false}, {13000001, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tableId);
        ItemData item = MakeItem(c.tableId);
        const std::uint64_t before = item.m_value64;
        // The count goes from 5 to 6 and back through 5 to 4, the value checked below.
        EXPECT_EQ(item.SetItemCount(5), c.counted);
        EXPECT_EQ(item.IncCount(), c.counted);
        EXPECT_EQ(item.DecCount(), c.counted);
        EXPECT_EQ(item.DecCount(), c.counted);
        if (c.counted) {
            EXPECT_EQ(item.GetCount(), 4);
            // Shifting the count out compares the other 48 bits, so a carry or borrow beyond the
            // count would show.
            EXPECT_EQ(item.m_value64 >> 16, before >> 16) << "only the count's 16 bits change";
            EXPECT_FALSE(item.SetItemCount(0)) << "a count must be above 0";
            EXPECT_FALSE(item.SetItemCount(65536));
            EXPECT_EQ(item.GetCount(), 4);
            // Zero can be reached by counting down but not by setting: SetItemCount(0) was refused
            // above, while DecCount from 1 succeeds and the one after it fails.
            ASSERT_TRUE(item.SetItemCount(1));
            EXPECT_TRUE(item.DecCount());
            EXPECT_FALSE(item.DecCount()) << "no count below 0";
            // 65535 is the largest count 16 bits hold. One more must be refused; wrapping to 0
            // would lose the whole stack.
            ASSERT_TRUE(item.SetItemCount(65535));
            EXPECT_FALSE(item.IncCount()) << "no count past 16 bits";
            EXPECT_EQ(item.GetCount(), 65535);
        } else {
            EXPECT_EQ(item.GetCount(), 1);
            EXPECT_EQ(item.m_value64, before) << "equipment and stones keep their value";
        }
    }
    // Outside the four classes the calls do not return false but throw an int, the assertion's
    // form here, so a caller cannot take them for goods without a count.
    for (int tableId : {15000001, 0, -1}) {
        ItemData item = MakeItem(tableId);
        EXPECT_THROW(item.IncCount(), int) << tableId;
        EXPECT_THROW(item.DecCount(), int) << tableId;
        EXPECT_THROW(item.SetItemCount(3), int) << tableId;
    }
}

// An X_GUID moved in its text form, as server-side packets carry it.
struct GuidAsText {
    X_GUID guid;
    template <class IO>
    void Transfer(IO& io) {
        // TransferText is used in place of io.Guid, which would move the same value as eight
        // binary bytes.
        guid.TransferText(io);
    }
};

// The digits stand at the start of the field and zero bytes fill the rest, so the size is the same
// for 0 as for the largest value with its 20 digits.
TEST(XGuidTextTest, TheTextFormIsTheDecimalValueInAFixedField) {
    const std::uint64_t values[] = {0, 7, 1234567890123ull, ~0ull};
    for (std::uint64_t value : values) {
        GuidAsText text{X_GUID(value)};
        Encoded out = Encode(text);
        ASSERT_TRUE(out.ok) << value;
        EXPECT_EQ(out.size, X_GUID::kTextBytes);
        const std::string digits = std::to_string(value);
        EXPECT_EQ(out.bytes, digits + std::string(X_GUID::kTextBytes - digits.size(), '\0'));
        GuidAsText back;
        ASSERT_TRUE(Decode(back, out.bytes).ok) << value;
        EXPECT_EQ(back.guid.Value(), value);
    }
    struct Bad {
        const char* name;
        std::string field;
    };
    // The field must hold plain digits closed by a zero byte. A sign or a blank is refused
    // although common number parsers accept them, 18446744073709551616 is one more than 64 bits
    // hold, and a field full of digits has no closing zero.
    const Bad bad[] = {
        {"no digits", std::string(X_GUID::kTextBytes, '\0')},
        {"a sign", "-1" + std::string(X_GUID::kTextBytes - 2, '\0')},
        {"a blank", " 1" + std::string(X_GUID::kTextBytes - 2, '\0')},
        {"past 64 bits", "18446744073709551616" + std::string(1, '\0')},
        {"digits filling the field", std::string(X_GUID::kTextBytes, '1')},
    };
    for (const Bad& b : bad) {
        GuidAsText back;
        EXPECT_FALSE(Decode(back, b.field).ok) << b.name;
    }
}

// The table id leads the record, but the class is judged after the 13 common bytes, so both
// directions move those and then fail. Class 11 lies between accepted ones, which rules out a
// plain range check from 10 to 14.
TEST(ItemDataTest, AnUnknownClassFailsAfterTheCommonBytes) {
    for (int tableId : {15000001, 11000001, 0, -1, 99000000}) {
        ItemData item = MakeItem(tableId);
        Encoded out = Encode(item);
        EXPECT_FALSE(out.ok) << tableId;
        EXPECT_EQ(out.size, 13) << tableId;
        EXPECT_FALSE(item.IsValid()) << tableId;

        ItemData back;
        // 29 bytes are offered: the 13 common ones and 16 more. The 16 must stay unread, as an
        // unknown class gives no way to tell how long its tail is.
        Decoded in = Decode(back, Le32(tableId) + Zeros(1) + Le64(1) + Le64(2) + Le64(3));
        EXPECT_FALSE(in.ok) << tableId;
        EXPECT_EQ(in.size, 13) << tableId;
        EXPECT_EQ(in.left, 16) << tableId;
    }
    EXPECT_TRUE(MakeItem(10000001).IsValid());
    // The largest id of class 14: the lower six digits do not matter for validity.
    EXPECT_TRUE(MakeItem(14999999).IsValid());
}

// The argument sets the count alone; both skill values are filled in any case, so a count of 0
// must still leave them out of the bytes. Counts that do not fit, such as 3 or -1, are stored
// unchecked for the refusal test.
HeroAttrData MakeHero(int skills) {
    HeroAttrData hero;
    hero.m_guid = X_GUID(0x0101010101010101ull);
    hero.m_ownerGuid = X_GUID(0x0202020202020202ull);
    hero.m_tableId = 1001;
    hero.m_status = 0xDEADBEEF;
    hero.m_physicalAttack = 0x1111111122222222ll;
    hero.m_hp = 0x3333333344444444ll;
    hero.m_energy = 50;
    hero.m_skillCount = skills;
    hero.m_skills[0] = 7001;
    hero.m_skills[1] = 7002;
    // The slot number is part of each value, so slot 5 holds 0x1005, 15 and 25 and a swapped slot
    // shows at once.
    for (int slot = 0; slot < HeroAttrData::kEquipSlots; ++slot) {
        hero.m_equipGuid[slot] = X_GUID(0x1000 + slot);
        hero.m_equipValue1[slot] = 10 + slot;
        hero.m_equipValue2[slot] = 20 + slot;
    }
    // Runes 1 and 2 stay unset, which lets the layout test see that an empty slot still takes its
    // eight bytes.
    hero.m_runeStones[0] = X_GUID(0x5000);
    hero.m_runeStones[3] = X_GUID(0x5003);
    hero.m_unusedAfterRunes = 91;
    hero.m_dowerAttack = 92;
    hero.m_dowerHp = 93;
    hero.m_armour = 94;
    hero.m_stunResistance = 95;
    hero.m_fightValue = 0x7777777788888888ll;
    hero.m_awakeLevel = 3;
    return hero;
}

// The offsets hold for two skills. The count is at 96 and the skills at 100 and 104; six equipment
// slots of 16 bytes run from 108 to 204, four runes of 8 bytes to 236. With fewer skills
// everything from 108 on moves forward by 4 bytes for each one missing.
TEST(HeroAttrDataTest, FieldsSitAtTheirOffsets) {
    HeroAttrData hero = MakeHero(2);
    Encoded out = Encode(hero);
    ASSERT_TRUE(out.ok);
    ASSERT_EQ(out.size, 296);
    ASSERT_EQ(out.bytes.size(), 296u);
    auto at = [&](int offset, int width) { return out.bytes.substr(static_cast<size_t>(offset), width); };
    EXPECT_EQ(at(0, 8), Le64(0x0101010101010101ull));
    EXPECT_EQ(at(8, 8), Le64(0x0202020202020202ull));
    EXPECT_EQ(at(16, 4), Le32(1001));
    EXPECT_EQ(at(32, 4), Le32(1)) << "the unused value's default";
    EXPECT_EQ(at(36, 4), Le32(0xDEADBEEF));
    EXPECT_EQ(at(40, 8), Le64(0x1111111122222222ull));
    EXPECT_EQ(at(64, 8), Le64(0x3333333344444444ull));
    EXPECT_EQ(at(80, 4), Le32(50));
    EXPECT_EQ(at(96, 4), Le32(2));
    EXPECT_EQ(at(100, 8), Le32(7001) + Le32(7002));
    // The equipment slots interleave guid and both values.
    EXPECT_EQ(at(108, 16), Le64(0x1000) + Le32(10) + Le32(20));
    EXPECT_EQ(at(124, 16), Le64(0x1001) + Le32(11) + Le32(21));
    // The last slot: 108 + 5 * 16 = 188.
    EXPECT_EQ(at(188, 16), Le64(0x1005) + Le32(15) + Le32(25));
    EXPECT_EQ(at(204, 8), Le64(0x5000));
    EXPECT_EQ(at(212, 8), Le64(~0ull)) << "an empty rune slot is none";
    EXPECT_EQ(at(228, 8), Le64(0x5003));
    EXPECT_EQ(at(236, 4), Le32(91));
    EXPECT_EQ(at(240, 4), Le32(92));
    EXPECT_EQ(at(248, 4), Le32(93));
    EXPECT_EQ(at(252, 4), Le32(94));
    EXPECT_EQ(at(280, 4), Le32(95));
    EXPECT_EQ(at(284, 8), Le64(0x7777777788888888ull));
    EXPECT_EQ(at(292, 4), Le32(3));
}

// The size is 288 plus 4 for each skill. A count of 3 does not fit: writing stops at 96, ahead of
// the count, while reading stops at 100, having taken it. A count of -1 is sent as it is and moves
// no skill, so the size stays 288.
TEST(HeroAttrDataTest, ItsSizeFollowsTheSkillCountUpToTwo) {
    const struct {
        int skills;
        bool ok;
        int size;
    } cases[] = {{0, true, 288}, {1, true, 292}, {2, true, 296}, {3, false, 96}, {-1, true, 288}};
    for (const auto& c : cases) {
        HeroAttrData hero = MakeHero(c.skills);
        Encoded out = Encode(hero);
        EXPECT_EQ(out.ok, c.ok) << c.skills;
        EXPECT_EQ(out.size, c.size) << c.skills;

        // As received: the record with this count and, for a refused one, what would follow.
        std::string wire = Encode(*std::make_unique<HeroAttrData>(MakeHero(0))).bytes;
        // Overwrites the count of a record encoded without skills, since the encoder would refuse
        // to write a count of 3 itself.
        wire.replace(96, 4, Le32(c.skills));
        // Puts the claimed skills in directly behind the count. For 3 all three are there, so the
        // refusal is due to capacity and not to a short record.
        for (int i = 0; i < c.skills && i < 3; ++i) wire.insert(100 + 4 * i, Le32(7001 + i));
        auto back = std::make_unique<HeroAttrData>();
        Decoded in = Decode(*back, wire);
        EXPECT_EQ(in.ok, c.ok) << c.skills;
        EXPECT_EQ(in.size, c.ok ? c.size : 100) << c.skills;
        if (!c.ok) {
            EXPECT_EQ(back->m_skills[0], -1) << "no skill of a refused list is read";
        }
    }
}

// None and not valid are different things: all ones is none, and zero is not valid but not none
// either. Code that tests IsNone alone would let a zero guid through.
TEST(GuidTest, AllBitsSetOrClearAreNotValid) {
    const struct {
        std::uint64_t value;
        bool valid;
        bool none;
    } cases[] = {{~0ull, false, true},
                 {0, false, false},
                 {1, true, false},
                 {0x7FFFFFFFFFFFFFFFull, true, false},
                 {0xFFFFFFFFFFFFFFFEull, true, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(X_GUID(c.value).IsValid(), c.valid) << std::hex << c.value;
        EXPECT_EQ(X_GUID(c.value).IsNone(), c.none) << std::hex << c.value;
    }
    EXPECT_TRUE(X_GUID().IsNone()) << "the default is none";
}

// Bit n below 32 is in word 0, from 32 on it is bit n - 32 of word 1: bit 35 is bit 3 there, the
// value 8. For 64 and -1 all bits are set, so false shows that the range is checked and the number
// does not wrap.
TEST(BitFlag64Test, BitsAbove31AreInWordOne) {
    const struct {
        std::uint32_t word0;
        std::uint32_t word1;
        int bit;
        bool set;
    } cases[] = {
        {1, 0, 0, true},       {1, 0, 32, false},          {0, 1, 32, true},
        {0, 1, 0, false},      {0x80000000u, 0, 31, true}, {0, 0x80000000u, 63, true},
        {~0u, ~0u, 64, false}, {~0u, ~0u, -1, false},      {0, 8, 35, true},
    };
    for (const auto& c : cases) {
        BitFlag64 mask;
        mask.m_words[0] = c.word0;
        mask.m_words[1] = c.word1;
        EXPECT_EQ(mask.isSetBit(c.bit), c.set) << c.word0 << "/" << c.word1 << " bit " << c.bit;
    }
    BitFlag64 mask;
    // 33 - 32 = 1, so word 1 becomes 2.
    mask.SetBit(33);
    EXPECT_EQ(mask.m_words[1], 2u);
    mask.SetBit(33, false);
    EXPECT_EQ(mask.m_words[1], 0u);
}

// The 32 name bytes fill the field and leave no zero among them. The text must supply its own end
// in memory, or strlen would run on into the fields behind it.
TEST(FixedTextTest, AReceivedTextFillingItsArrayStillEndsInMemory) {
    auto packet = std::make_unique<GCGameAnnouncementPacket>();
    nettest::Codec codec;
    const std::string body = Le32(5) + Le32(12) + Le32(0) + std::string(32, 'N') + Le32(0x55) + Le32(0);
    ASSERT_TRUE(codec.Read(*packet, body));
    EXPECT_EQ(packet->m_playerName.Length(), 32);
    EXPECT_EQ(std::strlen(packet->m_playerName.c_str()), 32u);
    EXPECT_EQ(packet->m_playerName.View(), std::string(32, 'N'));
    // The value right after the name: it is correct just when the closing zero was added in memory
    // and not taken from the body.
    EXPECT_EQ(packet->m_fourth, 0x55);
}

// Set keeps the last byte for the zero, so eight bytes of room hold seven characters. SetBytes,
// meant for raw field content, keeps all eight.
TEST(FixedTextTest, OurOwnTextIsCutToFitWithItsZero) {
    FixedText<8> text;
    text.Set("abcdefghij");
    EXPECT_STREQ(text.c_str(), "abcdefg");
    // 2 + 3 + 3 = 8 bytes, one too many. Cutting at seven would leave two bytes of the second
    // character, so it is dropped whole and five bytes remain.
    text.Set("ab\xe5\x90\x8d\xe5\x90\x8d");  // two 3-byte characters: only the first fits
    EXPECT_STREQ(text.c_str(), "ab\xe5\x90\x8d");
    text.SetBytes("12345678", 8);
    EXPECT_EQ(text.View(), "12345678");
    text.Clear();
    EXPECT_TRUE(text.Empty());
}

// The length is passed apart from the body so that a test can make the header disagree with what
// follows. The header is 2 bytes of id, one zero byte and 4 bytes of length.
std::string FrameOf(int id, int length, const std::string& body) {
    return Le16(id) + std::string(1, '\0') + Le32(length) + body;
}

TEST(PacketBodyTest, ABodyCutShortTakesNothingPastItsEnd) {
    nettest::Codec codec;
    // The header says 8 bytes; the class needs 12: the guid would run into the next frame.
    codec.Feed(FrameOf(46, 8, Le32(0) + "\x01\x02\x03\x04"));
    // A second frame lies directly behind, so a reader that ignored the first one's length would
    // find bytes for the guid and fail to notice the cut.
    codec.Feed(FrameOf(2, 8, Le64(1700000000)));
    auto cut = std::make_unique<GCRetEnterScenePacket>();
    EXPECT_FALSE(codec.Stream().ReadPacket(cut.get()));
    EXPECT_EQ(cut->GetSize(), 4);
    EXPECT_EQ(cut->m_result, 0);
    EXPECT_TRUE(cut->m_guid.IsNone()) << "not taken from the next frame";
    // The cut body's last four bytes, too few for the guid, are dropped with their frame. What
    // remains is the next header and its 8 bytes, so the stream is still in step.
    EXPECT_EQ(codec.Input().Length(), PACKET_HEADER_SIZE + 8) << "the next frame is whole";

    auto time = std::make_unique<GCTimePacket>();
    EXPECT_TRUE(codec.Stream().ReadPacket(time.get()));
    EXPECT_EQ(time->m_serverTime, 1700000000);
    EXPECT_EQ(codec.Input().Length(), 0);
}

// The opposite case: 16 bytes announced, 12 needed. The read succeeds, and the four spare bytes
// have to be skipped for the time packet behind to be found.
TEST(PacketBodyTest, ALongerBodyIsReadToItsFieldsAndSkippedWhole) {
    nettest::Codec codec;
    codec.Feed(FrameOf(46, 16, Le32(0) + Le64(9) + "junk"));
    codec.Feed(FrameOf(2, 8, Le64(5)));
    auto packet = std::make_unique<GCRetEnterScenePacket>();
    EXPECT_TRUE(codec.Stream().ReadPacket(packet.get()));
    // ReadPacket returns true here, so comparing GetSize with the header's length is how a caller
    // learns that the body was longer than its fields.
    EXPECT_EQ(packet->GetSize(), 12) << "differs from the header's 16: the reader drops it";
    auto time = std::make_unique<GCTimePacket>();
    EXPECT_TRUE(codec.Stream().ReadPacket(time.get()));
    EXPECT_EQ(time->m_serverTime, 5);
}

// A frame that has not fully arrived is left untouched, so the read can be repeated once more
// bytes are in. That differs from a whole frame with a bad body, which is consumed although it
// fails.
TEST(PacketBodyTest, AFrameIsReadOnlyWhenItIsHeldWhole) {
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"part of a header", Le16(2) + Zeros(1)},
        {"body not all there", FrameOf(2, 8, Le32(1))},
        {"negative length", FrameOf(2, -1, Le64(1))},
    };
    for (const auto& c : cases) {
        nettest::Codec codec;
        codec.Feed(c.bytes);
        auto packet = std::make_unique<GCTimePacket>();
        EXPECT_FALSE(codec.Stream().ReadPacket(packet.get())) << c.what;
        // Even the header must stay in the ring; had it been taken, a later attempt would read
        // body bytes as the next header.
        EXPECT_EQ(codec.Input().Length(), static_cast<int>(c.bytes.size())) << c.what << ": nothing consumed";
        EXPECT_EQ(packet->m_serverTime, 0) << c.what;
    }
    nettest::Codec codec;
    EXPECT_FALSE(codec.Stream().ReadPacket(nullptr));
}

}  // namespace
