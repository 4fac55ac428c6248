// The hero packets: the attribute delta's mask order and sizes, the hero list with its separated
// count and interleaved positions, deletes and moves, the recruit requests and answer, and the hero
// requests whose counts travel apart from their entries.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "Hero/CGDecomposeHeroPacket.h"
#include "Hero/CGRecruitHeroPacket.h"
#include "Hero/CGTrainHeroPacket.h"
#include "Hero/CGUpGrowRateHeroPacket.h"
#include "Hero/GCDecomposeHeroPacket.h"
#include "Hero/GCHeroDeletePacket.h"
#include "Hero/GCHeroDetailAttrPacket.h"
#include "Hero/GCHeroPosChangePacket.h"
#include "Hero/GCNewHeroListPacket.h"
#include "Hero/GCRecruitReturnPacket.h"
#include "HeroItemBytes.h"
#include "NetTestKit.h"

namespace {

using namespace heroitem;

// ---- GCHeroDetailAttrPacket ----

// Word 1, word 0, owner, hero.
std::string DetailHeader(std::uint32_t word1, std::uint32_t word0) {
    // These 24 bytes open each detail body. The arguments stand in wire order, high mask word
    // first, and the guids 0x51 and 0x77 are fixed because the tests compare against them.
    return Le32(word1) + Le32(word0) + Le64(0x51) + Le64(0x77);
}

// One row per mask bit. The same row serves twice: its bytes follow a header alone to test the bit
// in isolation, and all rows are joined to test the full packet.
struct DetailBit {
    int bit;
    std::string bytes;  // what the bit adds, as the wire carries it
    std::function<void(const GCHeroDetailAttrPacket&)> check;
};

// Consecutive guids make a swapped or skipped slot visible: Guids(0x300, 6) gives 0x300 to 0x305
// in 48 bytes.
std::string Guids(std::uint64_t first, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += Le64(first + static_cast<std::uint64_t>(i));
    return out;
}

// Rows must stay in ascending bit order, because the full-packet test joins their bytes as they
// stand here and expects that to be the wire order. A new row also changes the totals of 241 and
// 265 bytes checked there. Several 64-bit rows use values above 32 bits, such as 0x100000001, so
// that a truncated read would fail.
const std::vector<DetailBit>& DetailBits() {
    using P = GCHeroDetailAttrPacket;
    static const std::vector<DetailBit> bits = {
        {0, Le32(10010), [](const P& p) { EXPECT_EQ(p.m_tableId, 10010); }},
        {1, U8(2), [](const P& p) { EXPECT_EQ(p.m_containerType, 2); }},
        {2, Le32(17), [](const P& p) { EXPECT_EQ(p.m_position, 17); }},
        {3, Le32(45), [](const P& p) { EXPECT_EQ(p.m_level, 45); }},
        {4, Le32(9876), [](const P& p) { EXPECT_EQ(p.m_exp, 9876); }},
        {5, Le32(5), [](const P& p) { EXPECT_EQ(p.m_unused5, 5); }},
        {6, Le32(6), [](const P& p) { EXPECT_EQ(p.m_unused6, 6); }},
        {7, Le32(4), [](const P& p) { EXPECT_EQ(p.m_quality, 4); }},
        {8, Le32(0x80000001u), [](const P& p) { EXPECT_EQ(p.m_status, 0x80000001u); }},
        {9, Le64(0x100000001ull), [](const P& p) { EXPECT_EQ(p.m_physicalAttack, 0x100000001ll); }},
        {10, Le64(0x200000002ull), [](const P& p) { EXPECT_EQ(p.m_magicAttack, 0x200000002ll); }},
        {11, Le32(111), [](const P& p) { EXPECT_EQ(p.m_physicalDefence, 111); }},
        {12, Le32(112), [](const P& p) { EXPECT_EQ(p.m_magicDefence, 112); }},
        {13, Le64(0x300000003ull), [](const P& p) { EXPECT_EQ(p.m_hp, 0x300000003ll); }},
        {14, Le64(14), [](const P& p) { EXPECT_EQ(p.m_unused14, 14); }},
        {15, Le32(150), [](const P& p) { EXPECT_EQ(p.m_energy, 150); }},
        {16, Le32(160), [](const P& p) { EXPECT_EQ(p.m_maxEnergy, 160); }},
        {17, Le32(170), [](const P& p) { EXPECT_EQ(p.m_hit, 170); }},
        {18, Le32(180), [](const P& p) { EXPECT_EQ(p.m_dodge, 180); }},
        {19, Le32(2) + Le32(30001) + Le32(30002),
         [](const P& p) {
             // This field has a variable length: a 4-byte count and then that many 4-byte skills,
             // here 4 + 2 * 4 = 12 bytes.
             EXPECT_EQ(p.m_skillCount, 2);
             EXPECT_EQ(p.m_skills[0], 30001);
             EXPECT_EQ(p.m_skills[1], 30002);
         }},
        {20, Guids(0x300, 6),
         [](const P& p) {
             // The slots have no count of their own; the bit brings all six guids at once.
             for (int slot = 0; slot < 6; ++slot) EXPECT_EQ(p.m_equips[slot].Value(), 0x300u + slot) << slot;
         }},
        {21, Guids(0x400, 4),
         [](const P& p) {
             for (int slot = 0; slot < 4; ++slot)
                 EXPECT_EQ(p.m_runeStones[slot].Value(), 0x400u + slot) << slot;
         }},
        {22, Le32(5), [](const P& p) { EXPECT_EQ(p.m_color, 5); }},
        {23, Le32(23), [](const P& p) { EXPECT_EQ(p.m_growRate, 23); }},
        {24, Le32(-24), [](const P& p) { EXPECT_EQ(p.m_dowerAttack, -24); }},
        {25, Le32(25), [](const P& p) { EXPECT_EQ(p.m_dowerHp, 25); }},
        {26, Le32(26), [](const P& p) { EXPECT_EQ(p.m_armour, 26); }},
        {27, Le32(27), [](const P& p) { EXPECT_EQ(p.m_penetration, 27); }},
        {28, Le32(28), [](const P& p) { EXPECT_EQ(p.m_critical, 28); }},
        {29, Le32(29), [](const P& p) { EXPECT_EQ(p.m_toughness, 29); }},
        {30, Le32(30), [](const P& p) { EXPECT_EQ(p.m_vampire, 30); }},
        {31, Le32(31), [](const P& p) { EXPECT_EQ(p.m_rebound, 31); }},
        {32, Le32(32), [](const P& p) { EXPECT_EQ(p.m_stun, 32); }},
        {33, Le32(33), [](const P& p) { EXPECT_EQ(p.m_stunResistance, 33); }},
        {34, Le64(0x1234567890ull), [](const P& p) { EXPECT_EQ(p.m_fightValue, 0x1234567890ll); }},
        {35, Le32(3), [](const P& p) { EXPECT_EQ(p.m_awakeLevel, 3); }},
    };
    return bits;
}

// Gives the mask word with the bit set, or 0 when the bit lives in the other word. Bit 35 yields
// 1u << 3 = 8 for word 1 and 0 for word 0; bit 19 yields 0x80000 for word 0.
std::uint32_t Word(int bit, int word) {
    return bit / 32 == word ? 1u << (bit % 32) : 0u;
}

TEST(HeroDetailTest, EachBitCarriesItsOwnFieldAlone) {
    // An untouched packet supplies the defaults, so the test need not spell them out.
    const auto fresh = std::make_unique<GCHeroDetailAttrPacket>();
    for (const DetailBit& row : DetailBits()) {
        SCOPED_TRACE(row.bit);
        const std::string body = DetailHeader(Word(row.bit, 1), Word(row.bit, 0)) + row.bytes;
        bool ok = false;
        auto packet = ReadAs<GCHeroDetailAttrPacket>(body, &ok);
        ASSERT_TRUE(ok);
        // The 24-byte header plus the bytes of this one field; bit 19, for example, gives 24 + 12
        // = 36.
        EXPECT_EQ(packet->GetSize(), 24 + static_cast<int>(row.bytes.size()));
        EXPECT_EQ(packet->m_owner.Value(), 0x51u);
        EXPECT_EQ(packet->m_hero.Value(), 0x77u);
        row.check(*packet);
        // Only two fields are compared with the fresh packet, those of the lowest and the highest
        // named bit. Each is skipped in its own row, where it is meant to change.
        if (row.bit != 0) {
            EXPECT_EQ(packet->m_tableId, fresh->m_tableId) << "another bit's field stays";
        }
        if (row.bit != 35) {
            EXPECT_EQ(packet->m_awakeLevel, fresh->m_awakeLevel) << "another bit's field stays";
        }
        nettest::Codec codec;
        // Writing back must restore the mask words in their order as well as the field.
        EXPECT_EQ(codec.Body(*packet), body);
    }
}

TEST(HeroDetailTest, OnlyBit35IsTwentyEightBytesAndChangesOnlyTheAwakeLevel) {
    // Bit 35 is bit 3 of the high word, hence 0x8 in the first word and 0 in the second. The
    // header's 24 bytes and one 4-byte level make 28.
    const std::string body = Le32(0x8) + Le32(0) + Le64(0x51) + Le64(0x77) + Le32(4);
    ASSERT_EQ(body.size(), 28u);
    bool ok = false;
    auto packet = ReadAs<GCHeroDetailAttrPacket>(body, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(packet->GetSize(), 28);
    EXPECT_EQ(packet->m_awakeLevel, 4);
    // Has to be checked before the loop below, which sets all the bits and so wipes out what the
    // mask held after reading.
    EXPECT_TRUE(packet->m_mask.isSetBit(35));
    // Everything else still writes as a fresh packet with the same mask, guids and awake level.
    auto expected = std::make_unique<GCHeroDetailAttrPacket>();
    expected->m_mask.SetBit(35);
    expected->m_owner = X_GUID(0x51);
    expected->m_hero = X_GUID(0x77);
    expected->m_awakeLevel = 4;
    // A body contains only the fields whose bits are set. Setting all 64 on both packets makes
    // Body write every named field, so comparing two strings compares all of them at once.
    for (int bit = 0; bit < 64; ++bit) {
        packet->m_mask.SetBit(bit);
        expected->m_mask.SetBit(bit);
    }
    nettest::Codec codec;
    EXPECT_EQ(codec.Body(*packet), codec.Body(*expected)) << "no other field was touched";
}

// Both bodies have one mask bit set and are 28 bytes long, so the size cannot tell the word order.
// The target field can: with the words swapped, the first case would put 10010 into the stun and
// leave the table id at -1.
TEST(HeroDetailTest, TheHighWordTravelsFirst) {
    const struct {
        std::uint32_t first, second;
        std::string tail;
        int tableId, stun;
    } cases[] = {
        {0, 1, Le32(10010), 10010, 0},  // word 1 empty, word 0 bit 0: the table id alone
        {1, 0, Le32(77), -1, 77},       // word 1 bit 0 is bit 32: the stun alone
    };
    for (const auto& c : cases) {
        bool ok = false;
        auto packet = ReadAs<GCHeroDetailAttrPacket>(DetailHeader(c.first, c.second) + c.tail, &ok);
        ASSERT_TRUE(ok);
        EXPECT_EQ(packet->GetSize(), 28);
        EXPECT_EQ(packet->m_tableId, c.tableId);
        EXPECT_EQ(packet->m_stun, c.stun);
    }
}

TEST(HeroDetailTest, AllBitsTravelInBitOrderWithTheColourAfterTheRunes) {
    std::string tail;
    for (const DetailBit& row : DetailBits()) tail += row.bytes;
    // Nineteen rows before the equipment, bits 0 to 18, take 89 bytes; the skills add 12, the
    // equipment 48, the runes 32, bits 22 to 33 add 48, the fight value 8 and the awake level 4.
    ASSERT_EQ(tail.size(), 241u);
    // Bits 36..63 name nothing, so a full high word adds nothing either.
    for (std::uint32_t word1 : {0xFu, 0xFFFFFFFFu}) {
        // 0xF sets exactly bits 32 to 35, the named part of the high word, while 0xFFFFFFFF sets
        // bits 36 to 63 too. The tail is the same for both.
        const std::string body = DetailHeader(word1, 0xFFFFFFFFu) + tail;
        bool ok = false;
        auto packet = ReadAs<GCHeroDetailAttrPacket>(body, &ok);
        ASSERT_TRUE(ok);
        EXPECT_EQ(packet->GetSize(), 265);
        for (const DetailBit& row : DetailBits()) {
            SCOPED_TRACE(row.bit);
            row.check(*packet);
        }
        nettest::Codec codec;
        // With the full high word this also shows that the unnamed bits are kept and written back,
        // not masked off.
        EXPECT_EQ(codec.Body(*packet), body);
    }
}

TEST(HeroDetailTest, ASkillCountAboveTwoIsRefusedAndANegativeOneMovesNoSkill) {
    // A count of 3 fails after 24 + 4 = 28 bytes, before any skill is read. A count of 2 reads on
    // to 36. Counts 0 and -1 are accepted and end at 28.
    const struct {
        int count;
        bool ok;
        int size;
    } cases[] = {{3, false, 28}, {2, true, 36}, {0, true, 28}, {-1, true, 28}};
    for (const auto& c : cases) {
        // Two skill values follow whatever the count says. For 0 and -1 they are left unread, and
        // the read is still expected to succeed.
        const std::string body = DetailHeader(0, 1u << 19) + Le32(c.count) + Le32(1) + Le32(2);
        nettest::Codec codec;
        auto packet = std::make_unique<GCHeroDetailAttrPacket>();
        EXPECT_EQ(codec.Read(*packet, body), c.ok) << c.count;
        EXPECT_EQ(packet->GetSize(), c.size) << c.count;
        // The first value on the wire is 1, so -1 here proves that the skill kept its default.
        if (c.count != 2) {
            EXPECT_EQ(packet->m_skills[0], -1) << c.count;
        }
    }
}

// ---- GCNewHeroListPacket ----

std::string ListHead(int count) {
    // The count is not next to the heroes: the clear flag and the purpose byte stand between them.
    // The head is 8 + 1 + 4 + 4 + 4 + 1 = 22 bytes.
    return Le64(0xABCD) + U8(0) + Le32(40) /* container size */ + Le32(count) + Le32(1) /* clear */ + U8(3);
}
std::string ListTail() {
    // 32 bytes of name, 8 of team power and 4 of owner value: 44 in all, written after the last
    // hero.
    return TextField("Ayla", 32) + Le64(987654321) + Le32(-5);
}

// An empty list is head and tail with nothing between, 22 + 44 = 66, so the owner's fields must be
// read even when the count is 0.
TEST(HeroListTest, NoHeroesStillCarriesTheContainerFieldsIn66Bytes) {
    const std::string body = ListHead(0) + ListTail();
    ASSERT_EQ(body.size(), 66u);
    bool ok = false;
    auto packet = ReadAs<GCNewHeroListPacket>(body, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(packet->GetSize(), 66);
    EXPECT_EQ(packet->m_owner.Value(), 0xABCDu);
    EXPECT_EQ(packet->m_containerType, 0);
    EXPECT_EQ(packet->m_containerSize, 40);
    EXPECT_EQ(packet->m_heroCount, 0);
    EXPECT_EQ(packet->m_clear, 1);
    EXPECT_EQ(packet->m_purpose, 3);
    EXPECT_EQ(packet->m_ownerName.View(), "Ayla");
    EXPECT_EQ(packet->m_teamPower, 987654321);
    EXPECT_EQ(packet->m_ownerValue, -5);
}

TEST(HeroListTest, EachHeroIsItsRecordThenItsPosition) {
    const std::string first = HeroRecord(0x1001, 20010, 2, 1);
    const std::string second = HeroRecord(0x1002, 20020, 0, 2);
    // The records differ by 8 bytes because the first has two 4-byte skills and the second none.
    // Different lengths side by side show that the second hero is found by reading the first and
    // not by a fixed stride.
    ASSERT_EQ(first.size(), 296u);
    ASSERT_EQ(second.size(), 288u);
    // The owner's name fills its field: it is read no further than its 32 bytes.
    const std::string body =
        ListHead(2) + first + Le16(7) + second + Le16(-1) + std::string(32, 'N') + Le64(1) + Le32(2);
    bool ok = false;
    auto packet = ReadAs<GCNewHeroListPacket>(body, &ok);
    ASSERT_TRUE(ok);
    // Each record is followed by a 2-byte position: 296 + 2 = 298 and 288 + 2 = 290, giving 654
    // with head and tail.
    EXPECT_EQ(packet->GetSize(), 22 + 298 + 290 + 44);
    const HeroAttrData& a = packet->m_heroes[0].m_attr;
    EXPECT_EQ(a.m_guid.Value(), 0x1001u);
    EXPECT_EQ(a.m_tableId, 20010);
    EXPECT_EQ(a.m_skillCount, 2);
    EXPECT_EQ(a.m_skills[1], 200101);
    EXPECT_EQ(a.m_equipGuid[5].Value(), 0x105u);
    EXPECT_EQ(a.m_equipValue2[5], 50);
    EXPECT_EQ(a.m_awakeLevel, 1);
    EXPECT_EQ(packet->m_heroes[0].m_position, 7);
    const HeroAttrData& b = packet->m_heroes[1].m_attr;
    EXPECT_EQ(b.m_guid.Value(), 0x1002u);
    EXPECT_EQ(b.m_skillCount, 0);
    EXPECT_EQ(b.m_skills[0], -1);
    // This field still comes out right in the record without skills, where an assumed skill block
    // would have shifted it.
    EXPECT_EQ(b.m_fightValue, 123456789);
    // The position is a signed 16-bit value, so the bytes FF FF read as -1 and not 65535.
    EXPECT_EQ(packet->m_heroes[1].m_position, -1);
    EXPECT_EQ(packet->m_ownerName.Length(), 32);
    EXPECT_EQ(packet->m_ownerName.View(), std::string(32, 'N'));
    EXPECT_EQ(packet->m_teamPower, 1);
    EXPECT_EQ(packet->m_ownerValue, 2);
    nettest::Codec codec;
    EXPECT_EQ(codec.Body(*packet), body);
}

TEST(HeroListTest, Count257IsRefusedBeforeAnyHeroIsRead) {
    // All 257 heroes and the tail are really present, so the refusal can come from the count alone
    // and not from a body that ends too soon.
    std::string body = ListHead(257);
    for (int i = 0; i < 257; ++i) body += HeroRecord(0x2000 + i, 20010, 2, 0) + Le16(i);
    body += ListTail();
    nettest::Codec codec(64, 64);
    auto packet = std::make_unique<GCNewHeroListPacket>();
    EXPECT_FALSE(codec.Read(*packet, body));
    // Reading stops after the 22-byte head; the size and the untouched first entry below agree on
    // that.
    EXPECT_EQ(packet->GetSize(), 22) << "the fixed part, and no hero";
    EXPECT_TRUE(packet->m_heroes[0].m_attr.m_guid.IsNone());
    EXPECT_EQ(packet->m_heroes[0].m_position, -1);

    // Resets the packet after the failed read so that the sending check starts from defaults, with
    // nothing but the count out of range.
    packet->CleanUp();
    packet->m_heroCount = 257;
    // Starts as true, so the false expected below has to be set by Frame. A refused packet yields
    // an empty frame and not a shortened one.
    bool ok = true;
    EXPECT_EQ(codec.Frame(*packet, &ok), "");
    EXPECT_FALSE(ok) << "nor is it sent";
}

// ---- deletes and moves ----

TEST(HeroDeleteTest, OneContainerThenPositionAndGuidPerHero) {
    // Two single bytes and then 1 + 8 bytes per hero: 2 + 2 * 9 = 20. Position 255 checks that the
    // byte is read as unsigned.
    const std::string body = U8(0) + U8(2) + U8(3) + Le64(0x31) + U8(255) + Le64(0x32);
    bool ok = false;
    auto packet = ReadAs<GCHeroDeletePacket>(body, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(packet->GetSize(), 20);
    EXPECT_EQ(packet->m_containerType, 0);
    EXPECT_EQ(packet->m_count, 2);
    EXPECT_EQ(packet->m_heroes[0].m_position, 3);
    EXPECT_EQ(packet->m_heroes[0].m_hero.Value(), 0x31u);
    EXPECT_EQ(packet->m_heroes[1].m_position, 255);
    EXPECT_EQ(packet->m_heroes[1].m_hero.Value(), 0x32u);
}

// 255 is the highest value a one-byte count can hold, so no wire count can exceed the entry
// checked here. The last hero is 0x1000 + 254 = 0x10FE, and the size is 2 + 2295 = 2297.
TEST(HeroDeleteTest, TheLargestOneByteCountFits) {
    std::string body = U8(0) + U8(255);
    for (int i = 0; i < 255; ++i) body += U8(i) + Le64(0x1000 + i);
    bool ok = false;
    auto packet = ReadAs<GCHeroDeletePacket>(body, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(packet->GetSize(), 2 + 255 * 9);
    EXPECT_EQ(packet->m_heroes[254].m_hero.Value(), 0x1000u + 254);
}

TEST(HeroPosChangeTest, ContainersThenGuidOldAndNewPositionPerHero) {
    // The count takes four bytes here, against one in the delete packet: 1 + 1 + 4 + 2 * 10 = 26.
    // The two heroes trade places, 4 to 9 and 9 to 4, so old and new positions read in the wrong
    // order would be noticed.
    const std::string body =
        U8(0) + U8(1) + Le32(2) + Le64(0x41) + U8(4) + U8(9) + Le64(0x42) + U8(9) + U8(4);
    bool ok = false;
    auto packet = ReadAs<GCHeroPosChangePacket>(body, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(packet->GetSize(), 26);
    EXPECT_EQ(packet->m_sourceContainer, 0);
    EXPECT_EQ(packet->m_targetContainer, 1);
    EXPECT_EQ(packet->m_heroes[1].m_hero.Value(), 0x42u);
    EXPECT_EQ(packet->m_heroes[1].m_oldPosition, 9);
    EXPECT_EQ(packet->m_heroes[1].m_newPosition, 4);
    EXPECT_TRUE(packet->m_heroes[2].m_hero.IsNone());
}

// ---- recruiting ----

TEST(RecruitTest, OnlyTheTypeThatNamesAHeroCarriesIt) {
    // Type 2 is followed by a position and a guid, 16 bytes in all; the neighbours 1 and 3 and the
    // default -1 stop after the type.
    const struct {
        int type;
        std::string body;
    } cases[] = {
        {-1, kMinus1},
        {1, Le32(1)},
        {2, Le32(2) + Le32(12) + Le64(0x99)},
        {3, Le32(3)},
    };
    for (const auto& c : cases) {
        CGRecruitHeroPacket packet;
        packet.m_type = c.type;
        // Position and hero are set for all the types, so a type that should not carry them would
        // give a longer body.
        packet.m_position = 12;
        packet.m_hero = X_GUID(0x99);
        nettest::Codec codec;
        EXPECT_EQ(codec.Body(packet), c.body) << c.type;

        auto read = std::make_unique<CGRecruitHeroPacket>();
        ASSERT_TRUE(codec.Read(*read, c.body)) << c.type;
        // For the other types the reader must leave the position at its default of -1 and not wait
        // for bytes that do not come.
        EXPECT_EQ(read->m_position, c.type == 2 ? 12 : -1) << c.type;
    }
}

TEST(RecruitTest, TheLotteryResultInterleavesTableIdsAndCounts) {
    // The wire has pairs of table id and count, while the packet keeps two parallel arrays. A
    // reader that took all ids first would find 1, the first pair's count, in m_tableIds[1]. The
    // size is 4 + 2 * 8 + 4 = 24.
    const std::string body = Le32(2) + Le32(10010) + Le32(1) + Le32(14000001) + Le32(30) + Le32(5);
    bool ok = false;
    auto packet = ReadAs<GCRecruitReturnPacket>(body, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(packet->GetSize(), 24);
    EXPECT_EQ(packet->m_result.m_count, 2);
    EXPECT_EQ(packet->m_result.m_tableIds[0], 10010);
    EXPECT_EQ(packet->m_result.m_tableIds[1], 14000001);
    EXPECT_EQ(packet->m_result.m_tableIds[2], -1);
    EXPECT_EQ(packet->m_result.m_counts[0], 1);
    EXPECT_EQ(packet->m_result.m_counts[1], 30);
    EXPECT_EQ(packet->m_resultKind, 5);

    // Without results the count is followed at once by the result kind, so 8 bytes remain.
    const std::string none = Le32(0) + Le32(0);
    packet = ReadAs<GCRecruitReturnPacket>(none, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(packet->GetSize(), 8);
}

// ---- requests whose counts travel apart from their entries ----

TEST(HeroRequestTest, TrainingWithoutEquipmentIsTwentyBytes) {
    CGTrainHeroPacket packet;
    packet.m_position = 3;
    packet.m_hero = X_GUID(0x61);
    packet.m_flag = 1;
    nettest::Codec codec;
    // The equipment count sits between position and hero even when it is 0: 4 + 4 + 8 + 4 = 20.
    EXPECT_EQ(codec.Body(packet), Le32(3) + Le32(0) + Le64(0x61) + Le32(1));
}

TEST(HeroRequestTest, TrainingCountsItsEquipmentAheadOfTheHero) {
    CGTrainHeroPacket packet;
    packet.m_position = 3;
    packet.m_hero = X_GUID(0x61);
    packet.m_equipCount = 2;
    packet.m_equips[0] = {14, X_GUID(0x71)};
    packet.m_equips[1] = {15, X_GUID(0x72)};
    nettest::Codec codec;
    // The count comes before the hero and the entries after it, with the flag last. Each entry is
    // 4 + 8 bytes, so two of them move the flag from offset 16 to 40 and the body grows from 20 to
    // 44 bytes.
    const std::string body =
        Le32(3) + Le32(2) + Le64(0x61) + Le32(14) + Le64(0x71) + Le32(15) + Le64(0x72) + Le32(0);
    EXPECT_EQ(codec.Body(packet), body);
    auto read = std::make_unique<CGTrainHeroPacket>();
    ASSERT_TRUE(codec.Read(*read, body));
    EXPECT_EQ(read->m_equips[1].m_guid.Value(), 0x72u);
    EXPECT_EQ(read->m_equips[2].m_position, 0) << "an unused entry keeps its default";
}

TEST(HeroRequestTest, EvolveAndAdvanceCarryTheirMaterialsBeforeTheOperation) {
    auto evolve = std::make_unique<CGUpGrowRateHeroPacket>();
    evolve->m_value = 8;
    evolve->m_hero = X_GUID(0x81);
    evolve->m_operation = CGUpGrowRateHeroPacket::OPERATION_REVERT;
    nettest::Codec codec;
    // Without materials the operation directly follows the count and the kind, at offset 20, and
    // the revert operation is written as 1.
    EXPECT_EQ(codec.Body(*evolve), Le32(8) + Le64(0x81) + Le32(0) + Le32(0) + Le32(1));

    auto advance = std::make_unique<CGUpGrowRateHeroPacket>();
    advance->m_value = 2;
    advance->m_hero = X_GUID(0x81);
    advance->m_materialKind = CGUpGrowRateHeroPacket::kMaterialItems;
    advance->m_materialCount = 2;
    advance->m_materials[0] = {5, X_GUID(0x91), CGUpGrowRateHeroPacket::kEntryItem};
    advance->m_materials[1] = {6, X_GUID(0x92), CGUpGrowRateHeroPacket::kEntryItem};
    // Each material takes 16 bytes, position, guid and its own kind, so the operation moves to 20
    // + 2 * 16 = 52. The packet's material kind before the list and the kind inside each entry are
    // separate fields, both 1 here.
    EXPECT_EQ(codec.Body(*advance), Le32(2) + Le64(0x81) + Le32(2) + Le32(1) + Le32(5) + Le64(0x91) +
                                        Le32(1) + Le32(6) + Le64(0x92) + Le32(1) + Le32(0));

    auto heroes = std::make_unique<CGUpGrowRateHeroPacket>();
    heroes->m_materialCount = 1;
    // Just the position and the guid are set, so the entry's kind goes out as its default -1,
    // while the packet's own material kind stays 0.
    heroes->m_materials[0].m_position = 4;
    heroes->m_materials[0].m_guid = X_GUID(0xA1);
    EXPECT_EQ(codec.Body(*heroes),
              kMinus1 + kNone + Le32(1) + Le32(0) + Le32(4) + Le64(0xA1) + kMinus1 + Le32(0))
        << "a hero material keeps the kind -1";
}

TEST(HeroRequestTest, DecompositionListsHeroesAndAnswersWithGoldAndItems) {
    auto request = std::make_unique<CGDecomposeHeroPacket>();
    request->m_count = 2;
    request->m_heroes[0] = {1, X_GUID(0xB1)};
    request->m_heroes[1] = {9, X_GUID(0xB2)};
    nettest::Codec codec;
    EXPECT_EQ(codec.Body(*request), Le32(2) + Le32(1) + Le64(0xB1) + Le32(9) + Le64(0xB2));

    // The gold comes before the item count, so the items start at offset 8: 4 + 4 + 2 * 8 = 24.
    const std::string body = Le32(1500) + Le32(2) + Le32(12000001) + Le32(3) + Le32(12000002) + Le32(1);
    bool ok = false;
    auto answer = ReadAs<GCDecomposeHeroPacket>(body, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(answer->GetSize(), 24);
    EXPECT_EQ(answer->m_gold, 1500);
    EXPECT_EQ(answer->m_items[1].m_tableId, 12000002);
    EXPECT_EQ(answer->m_items[1].m_count, 1);
}

}  // namespace
