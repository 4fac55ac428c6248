// The championship packets: the request's kinds and the answer's parts by sub-code and result code.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "Master/CGActivityDesirePacket.h"
#include "Master/MCMasterTestPacket.h"
#include "NetTestKit.h"

namespace {

using nettest::Byte;
using nettest::Name;
using nettest::Write;
using nettest::Le16;
using nettest::Le32;
using nettest::Le64;
using nettest::Zeros;

std::string Float(float value) {
    // The bits are copied, not converted: a cast of 1.5f to an integer would send 1 instead of the
    // float's own pattern.
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return Le32(bits);
}

std::string Fixed(int result, int subCode) {
    // These 16 bytes open every answer, whatever part follows: player guid 8, result 4, sub-code
    // 4.
    return Le64(0x4242) + Le32(result) + Le32(subCode);
}

// The global state with a distinct value in each group and bracket match.
std::string GlobalState() {
    // The head is 88 bytes, since a Name fills 32. Eight groups of 48 and seven finals of 136
    // follow, which gives 88 + 384 + 952 = 1424.
    std::string bytes = Le32(1) + Le32(0) + Le32(2) + Name("Gale") + Name("Hild") + Le32(3) + Le64(0x7777);
    // Each field has its own base plus the group index, so a swapped field or a wrong stride
    // changes a value. Group 7 reads 17, 0x107 and 27.
    for (int g = 0; g < 8; ++g) bytes += Le32(10 + g) + Le64(0x100 + g) + Name("Leader") + Le32(20 + g);
    for (int f = 0; f < 7; ++f) {
        bytes += Le32(30 + f) + Le64(0x200 + f) + Le64(0x300 + f) + Name("Left") + Name("Right") +
                 Le32(40 + f) + Le32(50 + f) + Le32(60 + f);
        // The two round values are interleaved on the wire, one pair per round, while the packet
        // keeps them in two arrays. The sign tells them apart: final 6, round 4 gives 604 and
        // -604.
        for (int round = 0; round < 5; ++round) bytes += Le32(100 * f + round) + Le32(-(100 * f + round));
    }
    return bytes;
}

std::string Battle(int value) {
    // A battle takes 4 + 16 + 64 + 12 = 96 bytes. Both guids and the last value derive from the
    // argument: 3 gives 0x503, 0x603 and 9.
    return Le32(value) + Le64(0x500 + value) + Le64(0x600 + value) + Name("Ivo") + Name("Jun") + Le32(1) +
           Le32(2) + Le32(value * 3);
}

std::string GroupPlayer(int value) {
    // The 64-bit value starts at 90000000000, beyond 32 bits, so a field cut to 32 bits would not
    // survive the trip.
    return Le64(0x800 + value) + Le32(value) + Le32(value + 1) + Le64(90000000000ll + value) + Name("Kell");
}

// A fight of one attacker against nobody, without rounds.
std::string Fight() {
    // The fighter is 33 bytes, because its profession travels as a single byte between 32-bit
    // fields. The refused-rounds test counts on this length to find the round count.
    const std::string fighter =
        Le64(0x900) + Le32(1101) + Le32(4) + Le32(2) + Byte(3) + Le32(35) + Le32(1) + Le32(0);
    // In order: attacker count, the attacker, defender count 0, defender kind in one byte, round
    // count 0, duration and result.
    return Le32(1) + fighter + Le32(0) + Byte(1) + Le32(0) + Float(1.5f) + Le32(1);
}

// A team of one hero with no skills: 288 bytes of hero record and its position.
std::string HeroRecord() {
    std::string bytes = Le64(0xA01) + Le64(0x4242) + Le32(1301) + Le32(50) + Le32(777) + Le32(3) + Le32(1) +
                        Le32(0) + Le64(1000) + Le64(900) + Le32(80) + Le32(70) + Le64(5000) + Le64(0) +
                        Le32(10) + Le32(100) + Le32(95) + Le32(5) + Le32(0);
    // Six slots of 16 bytes, each with a guid and two values of opposite sign, so the two values
    // cannot be exchanged unnoticed. Slot 5 gives 0xB05, 5 and -5.
    for (int slot = 0; slot < 6; ++slot) bytes += Le64(0xB00 + slot) + Le32(slot) + Le32(-slot);
    // An all-ones guid is the "none" value, the same one a fresh packet writes.
    for (int rune = 0; rune < 4; ++rune) bytes += Le64(~0ull);
    for (int value = 0; value < 12; ++value) bytes += Le32(value);
    return bytes + Le64(123456) + Le32(2);
}
std::string Team() {
    // The part before the hero is 22 bytes, two of its fields being single bytes. The hero's
    // position is a 16-bit value directly after the 288-byte record, and the owner's name, power
    // and value close the team at 356 bytes.
    return Le64(0x4343) + Byte(0) + Le32(6) + Le32(1) + Le32(0) + Byte(7) + HeroRecord() + Le16(4) +
           Name("Lark") + Le64(98765) + Le32(11);
}

TEST(MasterRequestTest, TheKindSelectsTheFieldsThatFollow) {
    const std::string guid = Le64(0x3131);
    const struct {
        std::int32_t kind;
        std::string tail;
    } cases[] = {
        {0, ""}, {1, ""}, {2, Le32(21)}, {3, ""},       {4, Le32(44)}, {5, guid + Le32(500)},
        {6, ""}, {7, ""}, {8, guid},     {9, Le32(21)}, {10, ""},      {-1, ""},
    };
    // Every optional field is set for every kind, so a field that is written for the wrong kind
    // shows up as extra bytes. Kinds 2 and 9 send the group, 4 the battle, 5 the guid and the bet,
    // 8 the guid alone; the rest, -1 and 10 included, send the kind only.
    for (const auto& c : cases) {
        CGActivityDesirePacket packet;
        packet.m_kind = c.kind;
        packet.m_group = 21;
        packet.m_battle = 44;
        packet.m_player = X_GUID(0x3131);
        packet.m_bet = 500;
        EXPECT_EQ(Write(packet), Le32(c.kind) + c.tail) << c.kind;
    }
    CGActivityDesirePacket fresh;
    fresh.m_kind = CGActivityDesirePacket::kKindGuessChampion;
    EXPECT_EQ(Write(fresh), Le32(5) + Le64(~0ull) + Le32(0)) << "defaults: guid none, bet 0";
}

TEST(MasterAnswerTest, SubCodeAndResultCodeSelectThePart) {
    const std::string state = GlobalState();
    // The helpers' own sizes are checked first, so a slip in the test data is not taken for a
    // fault of the packet.
    ASSERT_EQ(state.size(), 1424u);
    ASSERT_EQ(HeroRecord().size(), 288u);
    // A part is present only when the sub-code and its own result code agree: sub-code 2 needs
    // 5003, and with 5004 the answer ends after its fixed part. Sub-code 6 is the exception and
    // carries its state under any result. Sub-codes 5 and 7 have no part even with 5005 and 5007.
    const struct {
        const char* name;
        int result;
        int subCode;
        std::string tail;
    } cases[] = {
        {"sign-up", 5001, 0, Le32(7)},
        {"sign-up refused", 7000, 0, ""},
        {"global info", 5002, 1, Le32(20) + Le32(10) + Le32(30) + state + Le32(40)},
        {"global info with a sign-up code", 5001, 1, ""},
        {"group battles", 5003, 2, Le32(2) + Battle(1) + Battle(2)},
        {"group battles with the own-battle code", 5004, 2, ""},
        {"own battles", 5004, 3, Le32(1) + Battle(3)},
        {"battle shown", 5005, 4, Name("Mira") + Name("Nils") + Fight()},
        {"battle shown, other code", 5004, 4, ""},
        {"bet", 5005, 5, ""},
        {"global state", 5006, 6, state + Le32(40)},
        {"global state whatever the code", 7000, 6, state + Le32(40)},
        {"sync", 5007, 7, ""},
        {"player team", 5008, 8, Team()},
        {"player team, other code", 5009, 8, ""},
        {"group players", 5009, 9, Le32(2) + GroupPlayer(1) + GroupPlayer(2)},
        {"unknown sub-code", 5009, 10, ""},
        {"no sub-code", 0, -1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string body = Fixed(c.result, c.subCode) + c.tail;
        nettest::Codec codec;
        auto packet = std::make_unique<MCMasterTestPacket>();
        ASSERT_TRUE(codec.Read(*packet, body));
        // The size must cover the whole body. For a row with an empty tail that is 16.
        EXPECT_EQ(packet->GetSize(), static_cast<int>(body.size()));
        EXPECT_EQ(packet->m_player, X_GUID(0x4242));
        EXPECT_EQ(packet->m_result, c.result);
        EXPECT_EQ(packet->m_subCode, c.subCode);
        // Writing has to apply the same selection as reading, or the bytes would not come back
        // equal.
        EXPECT_EQ(codec.Body(*packet), body);
    }
}

TEST(MasterAnswerTest, ValuesAndTheGlobalStateLandInPlace) {
    nettest::Codec codec;
    auto packet = std::make_unique<MCMasterTestPacket>();
    ASSERT_TRUE(
        codec.Read(*packet, Fixed(5002, 1) + Le32(20) + Le32(10) + Le32(30) + GlobalState() + Le32(40)));
    EXPECT_EQ(packet->m_value1, 10);
    EXPECT_EQ(packet->m_value2, 20) << "the second value travels first";
    EXPECT_EQ(packet->m_value3, 30);
    EXPECT_EQ(packet->m_value4, 40);
    const ActivityGlogalState& state = packet->m_globalState;
    EXPECT_EQ(state.m_state0, 1);
    EXPECT_EQ(state.m_state1, 0);
    EXPECT_EQ(state.m_state2, 2);
    EXPECT_STREQ(state.m_name1.c_str(), "Gale");
    EXPECT_STREQ(state.m_name2.c_str(), "Hild");
    EXPECT_EQ(state.m_stateValue, 3);
    EXPECT_EQ(state.m_player, X_GUID(0x7777));
    // The last group and the last final are checked because they only come out right if every
    // earlier element had the right length.
    EXPECT_EQ(state.m_groups[7].m_group, 17);
    EXPECT_EQ(state.m_groups[7].m_player, X_GUID(0x107));
    EXPECT_STREQ(state.m_groups[7].m_name.c_str(), "Leader");
    EXPECT_EQ(state.m_groups[7].m_value, 27);
    const DesireFinal& final = state.m_finals[6];
    EXPECT_EQ(final.m_match, 36);
    EXPECT_EQ(final.m_player1, X_GUID(0x206));
    EXPECT_EQ(final.m_player2, X_GUID(0x306));
    EXPECT_STREQ(final.m_name2.c_str(), "Right");
    EXPECT_EQ(final.m_value1, 46);
    EXPECT_EQ(final.m_value3, 66);
    EXPECT_EQ(final.m_roundValue1[4], 604);
    EXPECT_EQ(final.m_roundValue2[4], -604);

    // The same packet object is read into again with another sub-code, without a CleanUp() call in
    // between.
    ASSERT_TRUE(codec.Read(*packet, Fixed(5009, 9) + Le32(1) + GroupPlayer(5)));
    const MasterBaseGroupPlayer& member = packet->m_groupPlayers[0];
    EXPECT_EQ(member.m_player, X_GUID(0x805));
    EXPECT_EQ(member.m_value1, 5);
    EXPECT_EQ(member.m_value2, 6);
    EXPECT_EQ(member.m_value64, 90000000005ll);
    EXPECT_STREQ(member.m_name.c_str(), "Kell");

    ASSERT_TRUE(codec.Read(*packet, Fixed(5004, 3) + Le32(1) + Battle(3)));
    const MasterDesireBaseBattle& battle = packet->m_ownBattles[0];
    EXPECT_EQ(battle.m_battle, 3);
    EXPECT_EQ(battle.m_player1, X_GUID(0x503));
    EXPECT_EQ(battle.m_player2, X_GUID(0x603));
    EXPECT_STREQ(battle.m_name1.c_str(), "Ivo");
    EXPECT_STREQ(battle.m_name2.c_str(), "Jun");
    EXPECT_EQ(battle.m_value3, 9);
    EXPECT_EQ(packet->m_groupBattleCount, 0) << "the own battles have a list of their own";
}

TEST(MasterAnswerTest, TheShownBattleCarriesTwoNamesAndAFightRecord) {
    nettest::Codec codec;
    auto packet = std::make_unique<MCMasterTestPacket>();
    // 32 characters leave no room for a terminator, and the next name follows at once.
    const std::string full(32, 'W');
    ASSERT_TRUE(codec.Read(*packet, Fixed(5005, 4) + full + Name("Nils") + Fight()));
    EXPECT_EQ(packet->m_name1.View(), full) << "a name filling its field is read with its bound";
    EXPECT_STREQ(packet->m_name2.c_str(), "Nils");
    const cFightInfo& fight = packet->m_fightInfo;
    EXPECT_EQ(fight.attackerCount, 1);
    EXPECT_EQ(fight.attackers[0].guid, X_GUID(0x900));
    EXPECT_EQ(fight.attackers[0].tableId, 1101);
    EXPECT_EQ(fight.attackers[0].profession, 3);
    EXPECT_EQ(fight.attackers[0].level, 35);
    EXPECT_EQ(fight.defenderCount, 0);
    EXPECT_EQ(fight.defenderKind, 1);
    EXPECT_EQ(fight.roundCount, 0);
    EXPECT_EQ(fight.duration, 1.5f);
    EXPECT_EQ(fight.result, 1);

    auto refused = std::make_unique<MCMasterTestPacket>();
    std::string tooManyRounds = Fight();
    // Offset 42 is the round count: attacker count 4, fighter 33, defender count 4, defender kind
    // 1. It changes from 0 to 21 while only the 8 bytes of duration and result follow, and the
    // read must report failure.
    tooManyRounds.replace(4 + 33 + 4 + 1, 4, Le32(21));
    EXPECT_FALSE(codec.Read(*refused, Fixed(5005, 4) + Name("a") + Name("b") + tooManyRounds));
}

TEST(MasterAnswerTest, ThePlayerTeamHasTheLayoutOfTheHeroList) {
    nettest::Codec codec;
    auto packet = std::make_unique<MCMasterTestPacket>();
    ASSERT_TRUE(codec.Read(*packet, Fixed(5008, 8) + Team()));
    const GCNewHeroListPacket& team = packet->m_team;
    EXPECT_EQ(team.m_owner, X_GUID(0x4343));
    EXPECT_EQ(team.m_containerType, 0);
    EXPECT_EQ(team.m_containerSize, 6);
    EXPECT_EQ(team.m_heroCount, 1);
    EXPECT_EQ(team.m_purpose, 7);
    const HeroAttrData& hero = team.m_heroes[0].m_attr;
    EXPECT_EQ(hero.m_guid, X_GUID(0xA01));
    EXPECT_EQ(hero.m_tableId, 1301);
    EXPECT_EQ(hero.m_level, 50);
    EXPECT_EQ(hero.m_hp, 5000);
    // The last equipment slot shows that the guid and the two values of each slot went to separate
    // arrays at the same index.
    EXPECT_EQ(hero.m_equipGuid[5], X_GUID(0xB05));
    EXPECT_EQ(hero.m_equipValue2[5], -5);
    EXPECT_EQ(hero.m_fightValue, 123456);
    EXPECT_EQ(hero.m_awakeLevel, 2);
    EXPECT_EQ(team.m_heroes[0].m_position, 4);
    EXPECT_STREQ(team.m_ownerName.c_str(), "Lark");
    EXPECT_EQ(team.m_teamPower, 98765);
    EXPECT_EQ(team.m_ownerValue, 11);

    // The same bytes are a hero-list body of their own.
    auto list = std::make_unique<GCNewHeroListPacket>();
    // Without the 16 fixed bytes in front, the team must read and write as a complete packet.
    // Changing the hero list's layout therefore changes this answer too.
    ASSERT_TRUE(codec.Read(*list, Team()));
    EXPECT_EQ(list->GetSize(), static_cast<int>(Team().size()));
    EXPECT_EQ(codec.Body(*list), Team());
}

TEST(MasterAnswerTest, AFreshAnswerCarriesItsFixedPartOnly) {
    auto packet = std::make_unique<MCMasterTestPacket>();
    // With sub-code -1 no part is selected, so 8 + 4 + 4 bytes are all that is written.
    EXPECT_EQ(Write(*packet), Le64(~0ull) + Le32(-1) + Le32(-1));
    packet->m_result = MCMasterTestPacket::kResultGroupBattles;
    packet->m_subCode = MCMasterTestPacket::kSubGroupBattles;
    // The count alone is raised; the entry itself stays untouched, so its defaults are what gets
    // written: battle 0, two "none" guids, empty names and three zeros, 96 bytes in all.
    packet->m_groupBattleCount = 1;
    EXPECT_EQ(Write(*packet), Le64(~0ull) + Le32(5003) + Le32(2) + Le32(1) + Le32(0) + Le64(~0ull) +
                                  Le64(~0ull) + Zeros(64) + Zeros(12))
        << "a default battle";
    packet->CleanUp();
    // The count is checked directly, because once the codes are back at -1 the written bytes would
    // no longer show it.
    EXPECT_EQ(packet->m_groupBattleCount, 0);
    EXPECT_EQ(Write(*packet), Le64(~0ull) + Le32(-1) + Le32(-1));
}

}  // namespace
