// Counted fields of the activity, adventure, ranking, rune, power-mall, magic-book and typed-ranking
// packets: each accepts its capacity and refuses one more, reading and writing; and a body built at
// full capacity fits the largest body its id is registered with.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "Activity/ActivityReceived.h"
#include "Master/MCMasterTestPacket.h"
#include "NetTestKit.h"
#include "PacketClientFactoryManager.h"
#include "Rune/CGAskRuneStoneInLayPacket.h"
#include "Rune/CGAskRuneStoneUpgradePacket.h"

namespace {

using nettest::Le16;
using nettest::Le32;
using nettest::Le64;
using nettest::Zeros;

// Two hand-written tables drive the tests here. In kCases a row pairs a function that builds a
// packet for a given count with one that spells out the same body as bytes, so writing and reading
// are both checked against a layout kept apart from the packet code. In kFull a row fills one
// packet to its limits and states its size, which is then held against what the factory registry
// allows for that id. The byte strings below are the building blocks of the first table, and they
// must stay defined before the constants that use them, because they are initialised in order.
const std::string kNone = Le64(~0ull);

// A negative n gives an empty string, which the negative count test relies on. The reserve needs
// its own guard, since -1 cast to size_t would ask for an impossible amount of memory.
std::string Times(int n, const std::string& bytes) {
    std::string out;
    out.reserve(bytes.size() * static_cast<size_t>(n > 0 ? n : 0));
    for (int i = 0; i < n; ++i) out += bytes;
    return out;
}

// Default elements as the wire carries them.
const std::string kLine = Le32(-1) + Zeros(8);
std::string Part(int lines) {
    return Le32(-1) + Le32(lines) + Zeros(8) + std::string(1, '\xFF') + Zeros(8) + Times(lines, kLine);
}
// This is the 13-byte form of a change in its default state; the full-capacity table uses state 1,
// where a change takes 21 bytes.
const std::string kStateChange = Le32(-1) + std::string(1, '\xFF') + Le32(-1) + Le32(-1);
const std::string kExploreItem = Le32(-1) + Le32(-1);
const std::string kFightRank = kNone + Zeros(52);
const std::string kCopySceneRank = kNone + Zeros(52);
// These pieces add up to 8 + 32 + 4 + 17 = 61 bytes, the element size that the loot player row in
// kFull counts with.
const std::string kLootPlayer = kNone + Zeros(32) + Le32(-1) + Zeros(17);
const std::string kLootResult = Zeros(1) + Le32(-1) + Le32(0);
const std::string kMaterial = kNone + Le32(-1);
const std::string kInlay = kNone + Le32(-1) + Le32(-1);
const std::string kRankedPlayer = kNone + Le32(-1) + Zeros(56);
const std::string kRankedGuild = kNone + Zeros(80);
const std::string kEmptyBook = Zeros(8) + Zeros(56);
// The pieces make 4 + 8 + 8 + 64 + 12 = 96 bytes, and the group and own battle lists both use this
// element.
const std::string kBattle = Le32(0) + kNone + kNone + Zeros(64) + Zeros(12);
const std::string kGroupPlayer = kNone + Zeros(48);
// These 16 bytes open each championship body, and the two numbers must match the result and sub
// code set on the packet, since that pair decides which list follows.
std::string MasterFixed(int result, int subCode) {
    return kNone + Le32(result) + Le32(subCode);
}

// Both functions must describe the same packet for any count they get, including -1 and one above
// the capacity. The selectors that make the counted list part of the body, such as a mask or a
// kind, therefore have to be set in make and repeated in body.
struct CapacityCase {
    const char* name;
    int capacity;
    std::function<std::unique_ptr<Packet>(int count)> make;  // a packet whose count is `count`
    std::function<std::string(int count)> body;              // its body, written by hand
};

// T has to be named at each use because it cannot be deduced from a lambda. The setter is copied
// into the returned function, so the table can call it long after the row was built, and each call
// makes a new packet.
template <class T>
std::function<std::unique_ptr<Packet>(int)> With(std::function<void(T&, int)> set) {
    return [set](int count) {
        auto packet = std::make_unique<T>();
        set(*packet, count);
        return std::unique_ptr<Packet>(std::move(packet));
    };
}

const CapacityCase kCases[] = {
    {"activities", 6, With<GCHuoDongListPacket>([](GCHuoDongListPacket& p, int n) {
         // Only bit 0 is set, so the body holds the mask and the activity list and none of the
         // optional values that the full mask adds.
         p.m_mask = 1;
         p.m_activityCount = n;
     }),
     [](int n) { return Le16(1) + Le32(n) + Times(n, Le32(-1) + Le32(0)); }},
    {"activity parts", 8, With<GCHuoDongListPacket>([](GCHuoDongListPacket& p, int n) {
         p.m_mask = 1;
         p.m_activityCount = 1;
         // An inner count is only reached through its parents, so the activity count is 1 here and
         // the body carries one activity with n parts that have no lines.
         p.m_activities[0].m_partCount = n;
     }),
     [](int n) { return Le16(1) + Le32(1) + Le32(-1) + Le32(n) + Times(n, Part(0)); }},
    {"part lines", 128, With<GCHuoDongListPacket>([](GCHuoDongListPacket& p, int n) {
         p.m_mask = 1;
         p.m_activityCount = 1;
         p.m_activities[0].m_partCount = 1;
         p.m_activities[0].m_parts[0].m_lineCount = n;
     }),
     [](int n) { return Le16(1) + Le32(1) + Le32(-1) + Le32(1) + Part(n); }},
    {"state changes", 128,
     With<GCHuoDongStateChangePacket>([](GCHuoDongStateChangePacket& p, int n) { p.m_count = n; }),
     [](int n) { return Le32(n) + Times(n, kStateChange); }},
    {"adventure items", 512, With<GCExplorePacket>([](GCExplorePacket& p, int n) {
         // Bit 0x40 alone selects the item list, so the count follows the 2-byte mask directly.
         p.m_mask = 0x40;
         p.m_itemCount = n;
     }),
     [](int n) { return Le16(0x40) + Le32(n) + Times(n, kExploreItem); }},
    {"fight ranking", 100,
     With<GCSendRankingListPacket>([](GCSendRankingListPacket& p, int n) { p.m_fightCount = n; }),
     [](int n) { return Le32(0) + Le32(n) + Zeros(12) + Times(n, kFightRank); }},
    {"campaign ranking", 100,
     With<GCSendRankingListPacket>([](GCSendRankingListPacket& p, int n) { p.m_copySceneCount = n; }),
     [](int n) { return Le32(0) + Le32(0) + Le32(n) + Zeros(8) + Times(n, kCopySceneRank); }},
    {"loot players", 5,
     With<GCRetRuneLootListPacket>([](GCRetRuneLootListPacket& p, int n) { p.m_count = n; }),
     [](int n) { return Le32(n) + Times(n, kLootPlayer); }},
    {"loot results", 10, With<GCRetRuneLootResult>([](GCRetRuneLootResult& p, int n) { p.m_count = n; }),
     [](int n) { return Le32(n) + Times(n, kLootResult); }},
    {"upgrade materials", 128,
     With<CGAskRuneStoneUpgradePacket>([](CGAskRuneStoneUpgradePacket& p, int n) { p.m_count = n; }),
     [](int n) { return Le32(-1) + kNone + Le32(n) + Times(n, kMaterial); }},
    {"inlaid stones", 3,
     With<CGAskRuneStoneInLayPacket>([](CGAskRuneStoneInLayPacket& p, int n) { p.m_count = n; }),
     [](int n) { return Le32(-1) + kNone + Le32(n) + Times(n, kInlay); }},
    {"mall purchases", 5000, With<GCPowerMallDataPacket>([](GCPowerMallDataPacket& p, int n) {
         // Kind 8 sends the three counts of the mall and then the purchases. The region count
         // stays 0, so the bytes after the counts are 12 for each purchase.
         p.m_kind = 8;
         p.m_mall.m_purchaseCount = n;
     }),
     [](int n) { return Le32(8) + Le32(n) + Le32(0) + Le32(0) + Times(n, Zeros(12)); }},
    {"mall regions", 30, With<GCPowerMallDataPacket>([](GCPowerMallDataPacket& p, int n) {
         // A region without entries is 12 bytes: 8 fixed bytes and its own entry count, which is 0
         // here.
         p.m_kind = 9;
         p.m_mall.m_regionCount = n;
     }),
     [](int n) { return Le32(9) + Le32(0) + Le32(n) + Le32(0) + Times(n, Zeros(12)); }},
    {"region entries", 64, With<GCPowerMallDataPacket>([](GCPowerMallDataPacket& p, int n) {
         p.m_kind = 1;
         p.m_mall.m_regionCount = 1;
         p.m_mall.m_regions[0].m_entryCount = n;
     }),
     [](int n) {
         // The single region is written as 8 bytes, the entry count and 4 bytes per entry. Kind 1
         // then ends with 4 more bytes, which the bodies of kinds 8, 9 and 11 do not have.
         return Le32(1) + Le32(0) + Le32(1) + Le32(0) + Zeros(8) + Le32(n) + Times(n, Zeros(4)) + Le32(0);
     }},
    {"mall ranking", 100, With<GCPowerMallDataPacket>([](GCPowerMallDataPacket& p, int n) {
         p.m_kind = 11;
         p.m_ranks.m_count = n;
     }),
     [](int n) { return Le32(11) + Le32(n) + Times(n, kRankedPlayer); }},
    {"book pages", 30,
     With<GCMagicBookPacket>([](GCMagicBookPacket& p, int n) { p.m_books.m_books[3].m_pageCount = n; }),
     [](int n) {
         // The pages go into the fourth of six books, so three empty books come before them and
         // two after. A page list read too short or too long would shift the books behind it. With
         // 30 pages the body is 64 + 5 * 64 + 424 = 808 bytes.
         return kNone + Zeros(56) + Times(3, kEmptyBook) + Le32(n) + Le32(0) + Times(n, Zeros(12)) +
                Zeros(56) + Times(2, kEmptyBook);
     }},
    {"ranked players", 100, With<GCRanksByTypePacket>([](GCRanksByTypePacket& p, int n) {
         // The type picks which of the two rankings is in the body: 1 sends the players at 68
         // bytes each, 2 the guilds at 88, and both end with a 4-byte value that defaults to -1.
         p.m_type = 1;
         p.m_playerRanks.m_count = n;
     }),
     [](int n) { return Le32(1) + Le32(n) + Times(n, kRankedPlayer) + Le32(-1); }},
    {"ranked guilds", 50, With<GCRanksByTypePacket>([](GCRanksByTypePacket& p, int n) {
         p.m_type = 2;
         p.m_factionRanks.m_count = n;
     }),
     [](int n) { return Le32(2) + Le32(n) + Times(n, kRankedGuild) + Le32(-1); }},
    {"championship group battles", 12288, With<MCMasterTestPacket>([](MCMasterTestPacket& p, int n) {
         // The result and the sub code are set together, and the body spells them out as 5003 and
         // 2. A list whose pair is not the one set would not be part of the body.
         p.m_result = MCMasterTestPacket::kResultGroupBattles;
         p.m_subCode = MCMasterTestPacket::kSubGroupBattles;
         p.m_groupBattleCount = n;
     }),
     [](int n) { return MasterFixed(5003, 2) + Le32(n) + Times(n, kBattle); }},
    {"championship own battles", 128, With<MCMasterTestPacket>([](MCMasterTestPacket& p, int n) {
         p.m_result = MCMasterTestPacket::kResultOwnBattles;
         p.m_subCode = MCMasterTestPacket::kSubOwnBattles;
         p.m_ownBattleCount = n;
     }),
     [](int n) { return MasterFixed(5004, 3) + Le32(n) + Times(n, kBattle); }},
    {"championship group players", 12288, With<MCMasterTestPacket>([](MCMasterTestPacket& p, int n) {
         p.m_result = MCMasterTestPacket::kResultGroupPlayers;
         p.m_subCode = MCMasterTestPacket::kSubGroupPlayers;
         p.m_groupPlayerCount = n;
     }),
     [](int n) { return MasterFixed(5009, 9) + Le32(n) + Times(n, kGroupPlayer); }},
};

TEST(ActivityCapacityTest, EachCountAcceptsItsCapacityAndRefusesOneMore) {
    for (const CapacityCase& c : kCases) {
        // For the inlaid stones, with a capacity of 3, the counts are 0, 3 and 4 and the bodies
        // 16, 64 and 80 bytes; the first two must pass and the last must be refused.
        for (int count : {0, c.capacity, c.capacity + 1}) {
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(count));
            const bool fits = count <= c.capacity;
            const std::string body = c.body(count);

            nettest::Codec writer;
            auto out = c.make(count);
            // It starts as the opposite of the expected answer, so the check below fails if the
            // writer never sets it.
            bool ok = !fits;
            const std::string written = writer.Body(*out, &ok);
            EXPECT_EQ(ok, fits);
            EXPECT_EQ(written, fits ? body : std::string());
            EXPECT_EQ(writer.Output().Length(), 0) << "nothing of a refused body stays queued";

            nettest::Codec reader;
            // The packet starts with a count of 0, so what it holds after the read comes from the
            // body.
            auto in = c.make(0);
            // The body for one above the capacity carries all its elements, so a refusal is due to
            // the count and not to missing bytes.
            EXPECT_EQ(reader.Read(*in, body), fits);
            if (fits) {
                EXPECT_EQ(in->GetSize(), static_cast<int>(body.size()));
            }
            // This holds after a refusal too: leftover bytes would otherwise be taken for the
            // start of the next packet.
            EXPECT_EQ(reader.Input().Length(), 0);
        }
    }
}

// The count is written out unchanged as -1 and the write still succeeds; only the elements are
// left out. Reading such a body back is not covered here.
TEST(ActivityCapacityTest, ANegativeCountMovesNoElement) {
    for (const CapacityCase& c : kCases) {
        SCOPED_TRACE(c.name);
        nettest::Codec codec;
        auto out = c.make(-1);
        bool ok = false;
        EXPECT_EQ(codec.Body(*out, &ok), c.body(-1));
        EXPECT_TRUE(ok);
    }
}

// Every count of a fight record at its capacity.
void FillFullFight(cFightInfo& fight) {
    // The counts are filled from the outside in, over every element of each array, because one
    // inner count left at 0 would make the body smaller than the size stated in kFull.
    fight.attackerCount = cFightInfo::kSideCapacity;
    fight.defenderCount = cFightInfo::kSideCapacity;
    fight.roundCount = cFightInfo::kRoundCapacity;
    for (cFightRoundInfo& round : fight.rounds) {
        round.attackerInfoCount = cFightRoundInfo::kInfoCapacity;
        round.defenderInfoCount = cFightRoundInfo::kInfoCapacity;
        for (cFObjectInfo& info : round.attackerInfos) info.impactCount = cFObjectInfo::kImpactCapacity;
        for (cFObjectInfo& info : round.defenderInfos) info.impactCount = cFObjectInfo::kImpactCapacity;
        round.attackCount = cFightRoundInfo::kAttackCapacity;
        for (cAttackInfo& attack : round.attacks) {
            attack.skillCount = cAttackInfo::kSkillCapacity;
            for (cSkillAttack& skill : attack.skills) {
                skill.impactCount = cSkillAttack::kImpactCapacity;
                for (cImpactInfo& impact : skill.impacts) impact.targetCount = cImpactInfo::kTargetCapacity;
            }
        }
    }
}

// Full-capacity bodies of every received packet of these areas.
struct FullCase {
    const char* name;
    // Several rows may share an id when its packet has more than one form, as with 592, 728 and
    // 4002; each form is held against the same registered limit.
    int id;
    int size;  // the body's size, counted by hand from the layout
    std::function<std::unique_ptr<Packet>()> make;
};

// This works like With, but without a count: the fill function sets the packet to its limits by
// itself.
template <class T>
std::function<std::unique_ptr<Packet>()> Full(std::function<void(T&)> fill) {
    return [fill] {
        auto packet = std::make_unique<T>();
        fill(*packet);
        return std::unique_ptr<Packet>(std::move(packet));
    };
}

// The sizes are plain numbers while the fill functions use the capacities of the packet classes,
// so changing a capacity makes the size check fail until the row here is counted again.
const FullCase kFull[] = {
    {"every activity, part and line", 211, 2 + 4 + 6 * (8 + 8 * (25 + 128 * 12)) + 56 + 48,
     Full<GCHuoDongListPacket>([](GCHuoDongListPacket& p) {
         // The full mask adds 56 + 48 bytes of optional values to the list. An activity takes 8 +
         // 8 * 1561 = 12496 bytes, so the whole body is 2 + 4 + 74976 + 104 = 75086.
         p.m_mask = 0xFFFF;
         p.m_activityCount = GCHuoDongListPacket::kActivityCapacity;
         for (MyHuoDongData& activity : p.m_activities) {
             activity.m_partCount = MyHuoDongData::kPartCapacity;
             for (HuoDongType& part : activity.m_parts) part.m_lineCount = HuoDongType::kLineCapacity;
         }
     })},
    {"every change in state 1", 212, 4 + 128 * 21,
     Full<GCHuoDongStateChangePacket>([](GCHuoDongStateChangePacket& p) {
         p.m_count = GCHuoDongStateChangePacket::kCapacity;
         // State 1 makes each change 8 bytes longer than the default, so 128 of them with the
         // count take 2692 bytes instead of 1668.
         for (HuoDongStateChange& change : p.m_changes) change.m_state = 1;
     })},
    {"every reward", 214, 2 + 24 + 16,
     Full<GCHuoDongRewardPacket>([](GCHuoDongRewardPacket& p) { p.m_mask = 0xFFFF; })},
    {"every adventure value and item", 215, 2 + 24 + 4 + 512 * 8,
     Full<GCExplorePacket>([](GCExplorePacket& p) {
         p.m_mask = 0xFFFF;
         p.m_itemCount = GCExplorePacket::kItemCapacity;
     })},
    {"every VIP value", 446, 4 + 2 + 2 + 15 * 4,
     Full<GCSendVIPDataPacket>([](GCSendVIPDataPacket& p) { p.m_mask = 0xFFFFFFFF; })},
    {"both rankings full", 458, 20 + 200 * 60, Full<GCSendRankingListPacket>([](GCSendRankingListPacket& p) {
         p.m_fightCount = GCSendRankingListPacket::kCapacity;
         p.m_copySceneCount = GCSendRankingListPacket::kCapacity;
     })},
    {"a full data area", 551, 12 + 1048576, Full<GCMagnificentMatchPacket>([](GCMagnificentMatchPacket& p) {
         p.m_dataLength = GCMagnificentMatchPacket::kDataCapacity;
     })},
    {"five loot players", 581, 4 + 5 * 61, Full<GCRetRuneLootListPacket>([](GCRetRuneLootListPacket& p) {
         p.m_count = GCRetRuneLootListPacket::kCapacity;
     })},
    {"ten loot results", 582, 4 + 10 * 9,
     Full<GCRetRuneLootResult>([](GCRetRuneLootResult& p) { p.m_count = GCRetRuneLootResult::kCapacity; })},
    {"a full mall with its value", 592, 4 + 12 + 5000 * 12 + 30 * (12 + 64 * 4) + 4,
     Full<GCPowerMallDataPacket>([](GCPowerMallDataPacket& p) {
         // The regions have to be filled one by one as well: each grows from 12 to 268 bytes, and
         // the body reaches 68060 bytes, about ten times the ranking form of the same id.
         p.m_kind = GCPowerMallDataPacket::kKindMall;
         p.m_mall.m_purchaseCount = _POWERMALL_LOAD::kPurchaseCapacity;
         p.m_mall.m_regionCount = _POWERMALL_LOAD::kRegionCapacity;
         for (PlayerRegionMall& region : p.m_mall.m_regions)
             region.m_entryCount = PlayerRegionMall::kEntryCapacity;
     })},
    {"a full mall ranking", 592, 4 + 4 + 100 * 68, Full<GCPowerMallDataPacket>([](GCPowerMallDataPacket& p) {
         p.m_kind = GCPowerMallDataPacket::kKindRankRegion;
         p.m_ranks.m_count = PlayerLevelPowerRanks::kCapacity;
     })},
    {"every page of every book", 726, 8 + 56 + 6 * (8 + 30 * 12 + 56),
     Full<GCMagicBookPacket>([](GCMagicBookPacket& p) {
         // With 30 pages a book takes 8 + 360 + 56 = 424 bytes, so six books and the 64 bytes
         // before them make 2608.
         for (MagicBooks& book : p.m_books.m_books) book.m_pageCount = MagicBooks::kPageCapacity;
     })},
    {"a full player ranking", 728, 4 + 4 + 100 * 68 + 4,
     Full<GCRanksByTypePacket>([](GCRanksByTypePacket& p) {
         p.m_type = GCRanksByTypePacket::kTypePower;
         p.m_playerRanks.m_count = PlayerLevelPowerRanks::kCapacity;
     })},
    {"a full guild ranking", 728, 4 + 4 + 50 * 88 + 4, Full<GCRanksByTypePacket>([](GCRanksByTypePacket& p) {
         // There are half as many guilds as players, so despite the longer element this form has
         // 4412 bytes against 6812 for the player form.
         p.m_type = GCRanksByTypePacket::kTypeFaction;
         p.m_factionRanks.m_count = FactionRanks::kCapacity;
     })},
    {"the championship's global info", 4002, 16 + 12 + 1424 + 4,
     Full<MCMasterTestPacket>([](MCMasterTestPacket& p) {
         p.m_result = MCMasterTestPacket::kResultGlobalInfo;
         p.m_subCode = MCMasterTestPacket::kSubGlobalInfo;
     })},
    {"every group battle", 4002, 16 + 4 + 12288 * 96, Full<MCMasterTestPacket>([](MCMasterTestPacket& p) {
         p.m_result = MCMasterTestPacket::kResultGroupBattles;
         p.m_subCode = MCMasterTestPacket::kSubGroupBattles;
         p.m_groupBattleCount = MCMasterTestPacket::kGroupBattleCapacity;
     })},
    {"every own battle", 4002, 16 + 4 + 128 * 96, Full<MCMasterTestPacket>([](MCMasterTestPacket& p) {
         p.m_result = MCMasterTestPacket::kResultOwnBattles;
         p.m_subCode = MCMasterTestPacket::kSubOwnBattles;
         p.m_ownBattleCount = MCMasterTestPacket::kOwnBattleCapacity;
     })},
    {"a full fight record", 4002, 16 + 64 + 2319057, Full<MCMasterTestPacket>([](MCMasterTestPacket& p) {
         // At 2319137 bytes this is the largest of the six forms under id 4002, and so the one
         // that decides how high the registered limit must be.
         p.m_result = MCMasterTestPacket::kResultShowBattle;
         p.m_subCode = MCMasterTestPacket::kSubShowBattle;
         FillFullFight(p.m_fightInfo);
     })},
    {"a full team", 4002, 16 + 22 + 256 * 298 + 44, Full<MCMasterTestPacket>([](MCMasterTestPacket& p) {
         p.m_result = MCMasterTestPacket::kResultPlayerTeam;
         p.m_subCode = MCMasterTestPacket::kSubPlayerTeam;
         // The heroes' skill counts must be full too, because the 298 bytes counted for each of
         // the 256 heroes include the skills.
         p.m_team.m_heroCount = GCNewHeroListPacket::kHeroCapacity;
         for (HeroListEntry& hero : p.m_team.m_heroes)
             hero.m_attr.m_skillCount = HeroAttrData::kSkillCapacity;
     })},
    {"every group player", 4002, 16 + 4 + 12288 * 56, Full<MCMasterTestPacket>([](MCMasterTestPacket& p) {
         p.m_result = MCMasterTestPacket::kResultGroupPlayers;
         p.m_subCode = MCMasterTestPacket::kSubGroupPlayers;
         p.m_groupPlayerCount = MCMasterTestPacket::kGroupPlayerCapacity;
     })},
};

// Each full body is written, measured, compared with the registered limit and then read into a
// packet made by the registry, the way a received one would be. A row thus checks the writer, the
// reader and the registration of its id together.
TEST(ActivityCapacityTest, AFullBodyFitsTheLargestBodyOfItsId) {
    PacketClientFactoryManager registry;
    ASSERT_TRUE(registry.Init());
    std::set<int> covered;
    for (const FullCase& c : kFull) {
        SCOPED_TRACE(c.name);
        nettest::Codec codec;
        auto packet = c.make();
        bool ok = false;
        const std::string body = codec.Body(*packet, &ok);
        ASSERT_TRUE(ok);
        EXPECT_EQ(body.size(), static_cast<size_t>(c.size));
        const unsigned largest = registry.GetPacketMaxSize(static_cast<short>(c.id));
        // A limit of 0 stands for an id that is not registered, and stopping here gives a clearer
        // message than the comparisons that follow.
        ASSERT_GT(largest, 0u) << c.id << " is registered";
        EXPECT_LE(body.size(), largest);
        EXPECT_TRUE(registry.AcceptsBodyLength(static_cast<short>(c.id), static_cast<int>(body.size())));

        // The registry made this packet, so it is handed back through RemovePacket below rather
        // than deleted here.
        Packet* received = registry.CreatePacket(static_cast<short>(c.id));
        ASSERT_NE(received, nullptr);
        EXPECT_TRUE(codec.Read(*received, body));
        EXPECT_EQ(received->GetSize(), static_cast<int>(body.size()));
        // Writing the received packet again shows that the values arrived in the right fields,
        // which a matching size alone would not prove.
        EXPECT_EQ(codec.Body(*received), body);
        EXPECT_TRUE(registry.RemovePacket(received));
        covered.insert(c.id);
    }
// The packet list calls this macro once for each entry; only the id and the class name are used. A
// packet added to that list without a row in kFull therefore fails here under its own name.
#define GAME_EXPECT_COVERED(id, Class, Factory, maxBody) EXPECT_EQ(covered.count(id), 1u) << #Class;
    GAME_RECEIVED_ACTIVITY_PACKETS(GAME_EXPECT_COVERED)
#undef GAME_EXPECT_COVERED
    registry.Release();
}

}  // namespace
