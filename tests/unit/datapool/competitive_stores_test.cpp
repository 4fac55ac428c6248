// The arena, tower, world-boss and ranking stores: what they keep of their answers, their limits,
// their countdowns, and that the ranking lists outlive the packet object they came from.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Arena/GCArenaAskEnterRetPacket.h"
#include "Competitor.h"
#include "NetTestKit.h"
#include "PacketClientFactoryManager.h"
#include "Rank/GCSendRankingListPacket.h"
#include "Ranklistdata.h"
#include "SportsData.h"
#include "StairChartsNewData.h"
#include "StairPrizeData.h"
#include "StairRetEnterData.h"
#include "TestEnv.h"
#include "WorldBoss/GCWorldBossAskEnterRetEnter.h"
#include "WorldBoss/GCWorldBossReport.h"
#include "WorldBossData.h"

namespace {

using nettest::Le32;

class CompetitiveStoresTest : public testenv::CleanTest {};

// The rank also feeds the guid, level and shown value, so each member can be told apart: rank 40
// gives guid 0xA028 and level 70. The shown value is beyond 32 bits, which would expose a
// narrowing copy.
ArenaMember Member(int rank, const std::string& name) {
    ArenaMember member;
    member.m_rank = rank;
    member.m_guid = X_GUID(0xA000 + static_cast<std::uint64_t>(rank));
    member.m_name.Set(name.c_str());
    member.m_level = 30 + rank;
    member.m_shownValue = 1000000000000ll + rank;
    member.m_portrait = 7;
    return member;
}

TEST_F(CompetitiveStoresTest, TheArenaStoreTakesTheEnterAnswerAndCountsDown) {
    SportsData arena;
    arena.Initial();
    // Until the server answers there is no rank, and the used challenges equal the total, so 15 -
    // 15 = 0 are left.
    EXPECT_EQ(arena.m_rank, -1);
    EXPECT_EQ(arena.m_challengesTotal, 15);
    EXPECT_EQ(arena.m_challengesUsed, 15);
    EXPECT_EQ(arena.m_firstCount, 0);

    auto packet = std::make_unique<GCArenaAskEnterRetPacket>();
    packet->m_rank = 41;
    packet->m_pendingPrize = 250;
    // The packet gives seconds and the store keeps milliseconds: 3 becomes 3000, and the 10
    // seconds of the ladder prize become 10000.
    packet->m_nextChallengeSeconds = 3;
    packet->m_challengesTotal = 20;
    packet->m_challengesUsed = 4;
    packet->m_ladderPrizeSeconds = 10;
    packet->m_opponentCount = 3;
    for (int i = 0; i < 3; ++i) packet->m_opponents[i] = Member(i, "top" + std::to_string(i));
    packet->m_secondCount = 1;
    packet->m_second[0] = Member(40, "near");
    arena.OnServerData(packet.get());

    EXPECT_EQ(arena.m_rank, 41);
    EXPECT_EQ(arena.m_pendingPrize, 250);
    EXPECT_EQ(arena.m_challengesTotal, 20);
    EXPECT_EQ(arena.m_challengesUsed, 4);
    EXPECT_EQ(arena.m_challengeCountdownMs, 3000);
    EXPECT_EQ(arena.m_prizeCountdownMs, 10000);
    ASSERT_EQ(arena.m_firstCount, 3);
    EXPECT_EQ(arena.m_firstMembers[2].m_name.View(), "top2");
    EXPECT_EQ(arena.m_firstMembers[2].m_shownValue, 1000000000002ll);
    ASSERT_EQ(arena.m_secondCount, 1);
    EXPECT_EQ(arena.m_secondMembers[0].m_guid, X_GUID(0xA000 + 40));

    // One tick of 5000 ms takes the challenge countdown from 3000 to 0, not to -2000, while the
    // prize countdown drops from 10000 to 5000. The later Tick(1) checks that a finished countdown
    // stays at 0.
    arena.Tick(5000);
    EXPECT_EQ(arena.m_challengeCountdownMs, 0);
    EXPECT_EQ(arena.m_prizeCountdownMs, 5000);
    arena.Tick(5000);
    arena.Tick(1);
    EXPECT_EQ(arena.m_prizeCountdownMs, 0);

    // No seconds left (the packet's default -1) is no countdown.
    packet->m_nextChallengeSeconds = -1;
    // Converted like any other number, -1 would become -1000; the store holds 0 instead.
    arena.OnServerData(packet.get());
    EXPECT_EQ(arena.m_challengeCountdownMs, 0);

    // A null packet is ignored and the values already received stay.
    arena.OnServerData(nullptr);
    EXPECT_EQ(arena.m_rank, 41);
    // Initial() resets the member arrays as well as the counts, so a reader that goes by position
    // finds no member of the previous answer.
    arena.Initial();
    EXPECT_EQ(arena.m_secondCount, 0);
    EXPECT_TRUE(arena.m_secondMembers[0].m_guid.IsNone());
    EXPECT_TRUE(arena.m_firstMembers[2].m_name.Empty());
}

// The decoder refuses such counts; a packet object made otherwise is read only up to its arrays.
TEST_F(CompetitiveStoresTest, ArenaListsAboveTheirCapacityKeepTen) {
    auto packet = std::make_unique<GCArenaAskEnterRetPacket>();
    // Twelve is claimed but the array has ten places, so the store has to limit the count before
    // it copies. No member is written into the second list, and it still counts ten: entries are
    // not checked for being empty.
    packet->m_opponentCount = 12;
    for (int i = 0; i < 10; ++i) packet->m_opponents[i] = Member(i, "m" + std::to_string(i));
    packet->m_secondCount = 12;
    SportsData arena;
    arena.OnServerData(packet.get());
    EXPECT_EQ(arena.m_firstCount, 10);
    EXPECT_EQ(arena.m_firstMembers[9].m_name.View(), "m9");
    EXPECT_EQ(arena.m_secondCount, 10);

    // A negative count gives an empty list and replaces the ten entries kept before.
    packet->m_opponentCount = -3;
    arena.OnServerData(packet.get());
    EXPECT_EQ(arena.m_firstCount, 0);
}

TEST_F(CompetitiveStoresTest, ACompetitorShowsARankCountedFromOne) {
    // The member's rank counts from zero, so rank 4 is shown as 5. The level is not taken over:
    // the member has 34 and GetLevel() answers 0.
    const Competitor competitor(Member(4, "Rook"));
    EXPECT_EQ(competitor.GetRank(), 5);
    EXPECT_EQ(competitor.GetName(), "Rook");
    EXPECT_EQ(competitor.GetGUID(), X_GUID(0xA004));
    EXPECT_EQ(competitor.GetLevel(), 0);
}

TEST_F(CompetitiveStoresTest, TowerRecordsStartAtTheirValuesAndThePrizeCountIsClamped) {
    // These are the values a reader sees before any answer has come. The -1 in the group ids and
    // chart counts keeps "nothing received" apart from a real 0.
    const StairRetEnterData enter;
    EXPECT_EQ(enter.m_difficulty, 1);
    EXPECT_EQ(enter.m_floor, 0);
    EXPECT_EQ(enter.m_groupIds[2], -1);
    const StairChartsNewData charts;
    EXPECT_EQ(charts.m_chartCounts[3], -1);
    EXPECT_EQ(charts.m_chartValue, 0);
    EXPECT_EQ(charts.m_charts[3][9].m_score, 0);

    StairPrizeData prize;
    EXPECT_EQ(prize.m_winFlag, 1);
    EXPECT_EQ(prize.m_items[5], -1);
    // ItemCount() limits the received number to 0 to 6, so 9 reads as 6 and -1 as 0, while
    // m_itemCount itself keeps what was received. Use the method, not the field, as the bound when
    // going through m_items.
    const struct {
        int received;
        int usable;
    } cases[] = {{-1, 0}, {0, 0}, {3, 3}, {6, 6}, {9, 6}};
    for (const auto& c : cases) {
        prize.m_itemCount = c.received;
        EXPECT_EQ(prize.ItemCount(), c.usable) << c.received;
        EXPECT_EQ(prize.m_itemCount, c.received);
    }
}

TEST_F(CompetitiveStoresTest, TheBroadcastListKeepsElevenLines) {
    WorldBossData boss;
    boss.init();
    // The list stops growing at eleven lines and later ones are dropped, so p0 to p10 stay and p11
    // to p14 are lost. The last line kept has i = 10: attack 100 + 10 = 110 and boss blood 5000 -
    // 10 = 4990.
    for (int i = 0; i < 15; ++i)
        boss.pushFightData(WorldBossFight("p" + std::to_string(i), 100 + i, 5000 - i));
    const auto lines = boss.getFightVec();
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines.front().getName(), "p0");
    EXPECT_EQ(lines.back().getName(), "p10");
    EXPECT_EQ(lines.back().getAttackValue(), 110);
    EXPECT_EQ(lines.back().getCurBossBlood(), 4990);
    boss.clearFightVec();
    EXPECT_TRUE(boss.getFightVec().empty());
}

TEST_F(CompetitiveStoresTest, TheWorldBossStoreLoadsItsRecords) {
    WorldBossData boss;
    // The records are created by init(), so the getters give null before it and callers must not
    // dereference them earlier.
    EXPECT_EQ(boss.getWorldBossEnter(), nullptr);
    boss.init();
    ASSERT_NE(boss.getWorldBossEnter(), nullptr);
    ASSERT_NE(boss.getWorldBossEncourage(), nullptr);
    ASSERT_NE(boss.getWorldHitPrize(), nullptr);
    ASSERT_NE(boss.getWorldRankList(), nullptr);
    EXPECT_EQ(boss.getTotalEncourage(), 0);

    // Nearly every field gets a value of its own, so a getter wired to the wrong field fails. The
    // health and damage values need more than 32 bits.
    auto enter = std::make_unique<GCWorldBossAskEnterRetEnter>();
    enter->m_totalEncourage = 11;
    enter->m_encourageId = 12;
    enter->m_totalHp = 1ll << 40;
    enter->m_bossLevel = 14;
    enter->m_endTime = 15;
    enter->m_beginTime = 16;
    enter->m_currentHp = (1ll << 40) - 17;
    enter->m_rank = 18;
    enter->m_damage = 1ll << 35;
    enter->m_reviveCooldown = 20;
    // The pointer is kept to compare it after the second init(): the record must be the same
    // object, so pointers held elsewhere stay valid.
    WorldBossEnter* record = boss.getWorldBossEnter();
    record->load(*enter);
    EXPECT_EQ(record->getBossLevel(), 14);
    EXPECT_EQ(record->getCurBossBlood(), (1ll << 40) - 17);
    EXPECT_EQ(record->getTotalBossBlood(), 1ll << 40);
    EXPECT_EQ(record->getSelfEncourageID(), 12);
    EXPECT_EQ(record->getTotalEncourage(), 11);
    EXPECT_EQ(record->getBeginTime(), 16);
    EXPECT_EQ(record->getEndTime(), 15);
    EXPECT_EQ(record->getLiftCD(), 20);
    EXPECT_EQ(record->getAccumulativeDamage(), 1ll << 35);
    EXPECT_EQ(record->getRank(), 18);
    // A second init keeps the records and takes their total encouragement.
    boss.init();
    EXPECT_EQ(boss.getWorldBossEnter(), record);
    // The store's own total was 0 after the first init(), when the record was new. It becomes 11
    // because the second init() runs after load(); the order of these two steps decides what the
    // store reports.
    EXPECT_EQ(boss.getTotalEncourage(), 11);
}

TEST_F(CompetitiveStoresTest, TheBossReportPutsTheKillerFirstAndSkipsEmptyEntries) {
    auto report = std::make_unique<GCWorldBossReport>();
    report->m_bossId = 3;
    report->m_killTime = 95;
    report->m_rankCount = 12;  // above capacity: read up to the array's ten
    // A value of -1 marks an empty entry, here the fifth. All ten names are set, so it must be
    // skipped because of its value and not because of a missing name.
    for (int i = 0; i < GCWorldBossReport::kRankCapacity; ++i) {
        report->m_ranks[i].m_value = i == 4 ? -1 : i;
        report->m_ranks[i].m_name.Set(("r" + std::to_string(i)).c_str());
    }
    report->m_own.m_value = 1;
    report->m_own.m_name.Set("killer");
    WorldRankList list;
    list.load(*report);
    EXPECT_EQ(list.getBossId(), 3);
    EXPECT_EQ(list.getKillTime(), 95);
    // The count is the received 12 cut to ten and still includes the empty entry. It says nothing
    // about the length of the vector, which only happens to be ten as well.
    EXPECT_EQ(list.getCount(), 10);
    EXPECT_EQ(list.getKillReward(), 1);
    const auto ranks = list.getRankVec();
    ASSERT_EQ(ranks.size(), 10u);  // the killer and nine of ten
    // The killer takes position 0 and moves the others back by one: r0 to r3 are at 1 to 4. Since
    // r4 is skipped, r5 ends up at position 5.
    EXPECT_EQ(ranks[0].m_name.View(), "killer");
    EXPECT_EQ(ranks[5].m_name.View(), "r5");

    // The next report without a killer entry has no kill reward.
    report->m_own = WorldBossRank();
    // Two ranks and no killer give exactly two entries, which also shows that load() rebuilds the
    // list instead of adding to the previous one.
    report->m_rankCount = 2;
    list.load(*report);
    EXPECT_EQ(list.getKillReward(), 0);
    ASSERT_EQ(list.getRankVec().size(), 2u);
    EXPECT_EQ(list.getRankVec()[0].m_name.View(), "r0");
}

// All places of both arrays are filled whatever the counts say, so a test can claim fewer or more
// entries than there are and see by name which ones were read.
void FillRanking(GCSendRankingListPacket& packet, int fights, int stages) {
    packet.m_fightCount = fights;
    packet.m_copySceneCount = stages;
    packet.m_rankValue1 = 71;
    packet.m_rankValue2 = 72;
    for (int i = 0; i < GCSendRankingListPacket::kCapacity; ++i) {
        packet.m_fightRanks[i].m_name.Set(("f" + std::to_string(i)).c_str());
        // The shift binds tighter than the or, so this is 2^33 + i: a different value for each
        // entry, and too large for 32 bits.
        packet.m_fightRanks[i].m_value64 = 1ll << 33 | i;
        packet.m_copySceneRanks[i].m_name.Set(("s" + std::to_string(i)).c_str());
        for (int& value : packet.m_copySceneRanks[i].m_values) value = i;
    }
}

TEST_F(CompetitiveStoresTest, StageEntriesWithANegativeFourthOrFifthValueAreSkipped) {
    auto packet = std::make_unique<GCSendRankingListPacket>();
    FillRanking(*packet, 2, 6);
    // Indexes 3 and 4 are the fourth and fifth values. Of six entries, 1 and 2 are dropped, and
    // the rest close up in order as s0, s3, s4, s5, so position 1 holds s3 and position 3 holds
    // s5.
    packet->m_copySceneRanks[1].m_values[3] = -1;
    packet->m_copySceneRanks[2].m_values[4] = -5;
    packet->m_copySceneRanks[3].m_values[0] = -1;  // the other values do not matter
    packet->m_copySceneRanks[4].m_values[2] = -1;
    Ranklistdata ranks;
    ranks.OnServerData(packet.get());
    ASSERT_EQ(ranks.GetCopySceneRanks().size(), 4u);
    EXPECT_EQ(ranks.GetCopySceneRanks()[0].m_name.View(), "s0");
    EXPECT_EQ(ranks.GetCopySceneRanks()[1].m_name.View(), "s3");
    EXPECT_EQ(ranks.GetCopySceneRanks()[3].m_name.View(), "s5");
    EXPECT_EQ(ranks.GetFightRanks().size(), 2u);
    EXPECT_EQ(ranks.m_rankValue1, 71);
    EXPECT_EQ(ranks.m_rankValue2, 72);

    ranks.Initial();
    EXPECT_TRUE(ranks.GetFightRanks().empty());
    EXPECT_EQ(ranks.m_rankValue1, 0);
}

TEST_F(CompetitiveStoresTest, RankingCountsAboveCapacityKeepAHundred) {
    auto packet = std::make_unique<GCSendRankingListPacket>();
    // Both counts claim 120 while the arrays have 100 places. The last entry kept is f99.
    FillRanking(*packet, 120, 120);
    Ranklistdata ranks;
    ranks.OnServerData(packet.get());
    EXPECT_EQ(ranks.GetFightRanks().size(), 100u);
    EXPECT_EQ(ranks.GetCopySceneRanks().size(), 100u);
    EXPECT_EQ(ranks.GetFightRanks()[99].m_name.View(), "f99");

    // A negative count empties the list from the previous answer instead of leaving it in place.
    packet->m_fightCount = -1;
    ranks.OnServerData(packet.get());
    EXPECT_TRUE(ranks.GetFightRanks().empty());
}

// The lists are copies: a refused ranking packet rebuilding the pooled object, and the network's
// release freeing it, leave them as they were read.
TEST_F(CompetitiveStoresTest, RankingListsOutliveThePooledPacket) {
    std::string body;
    {
        auto writer = std::make_unique<GCSendRankingListPacket>();
        FillRanking(*writer, 3, 2);
        // The packet is turned into bytes and its writer destroyed at the end of this block, so
        // the lists below can come only from the object that the registry hands out.
        body = nettest::Write(*writer);
    }
    PacketClientFactoryManager registry;
    ASSERT_TRUE(registry.Init());
    nettest::Codec codec;
    constexpr short kId = GCSendRankingListPacket::kPacketID;
    auto* packet = static_cast<GCSendRankingListPacket*>(registry.CreatePacket(kId));
    ASSERT_NE(packet, nullptr);
    ASSERT_TRUE(codec.Read(*packet, body));
    Ranklistdata ranks;
    // The lists are taken while the packet is still in use. From RemovePacket() on, the registry
    // may hand the same object out again, so the store must not keep pointers into it.
    ranks.OnServerData(packet);
    ASSERT_TRUE(registry.RemovePacket(packet));

    auto* refused = static_cast<GCSendRankingListPacket*>(registry.CreatePacket(kId));
    // Getting the same address back is what gives the test its meaning: the next read works on the
    // very memory the lists were taken from.
    ASSERT_EQ(refused, packet);
    // The 101 is one above the capacity of 100, so the read fails. The object still goes back to
    // the registry after a failed read.
    EXPECT_FALSE(codec.Read(*refused, Le32(0) + Le32(101) + Le32(0) + Le32(0) + Le32(0)));
    ASSERT_TRUE(registry.RemovePacket(refused));
    // The object comes back at the same address with a count of 0, so anything still pointing into
    // it would no longer find the three fight entries.
    ASSERT_EQ(registry.CreatePacket(kId), packet);  // rebuilt: its lists are gone
    EXPECT_EQ(packet->m_fightCount, 0);
    ASSERT_TRUE(registry.RemovePacket(packet));

    // The same check runs before and after the registry is released. An ASSERT inside the lambda
    // leaves only the lambda, so a failure in the first call does not stop the second.
    auto check = [&ranks] {
        ASSERT_EQ(ranks.GetFightRanks().size(), 3u);
        EXPECT_EQ(ranks.GetFightRanks()[2].m_name.View(), "f2");
        EXPECT_EQ(ranks.GetFightRanks()[2].m_value64, 1ll << 33 | 2);
        ASSERT_EQ(ranks.GetCopySceneRanks().size(), 2u);
        EXPECT_EQ(ranks.GetCopySceneRanks()[1].m_name.View(), "s1");
        EXPECT_EQ(ranks.m_rankValue2, 72);
    };
    check();
    // After this the pooled object is freed and packet must not be used; the second check reads
    // nothing but the store's own copies.
    registry.Release();
    check();
}

}  // namespace
