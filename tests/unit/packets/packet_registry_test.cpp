// The registry of received packets: ids and largest bodies against the protocol's table, refused
// ids, pools that reuse and reset their packets, and handler dispatch.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "AllocationCounter.h"
#include "Announcement/GCGameAnnouncementPacket.h"
#include "Login/CGAskClosePacket.h"
#include "Login/GCRetUserDataReadyPacket.h"
#include "Login/GCTimePacket.h"
#include "NetTestKit.h"
#include "PacketClientFactoryManager.h"
#include "PacketExecute.h"
#include "ReceivedPacketList.h"
#include "ServerOnly/ServerOnlyPackets.h"

namespace {

// One expected registry entry. The tests compare the name with the registered name and also use
// its two-letter prefix to count packets by sender.
struct ProtocolRow {
    int id;
    const char* name;
    // This is an upper bound for the length in a header, not the usual size. The mail box of id
    // 122, for example, is allowed 41624 bytes, while 100 mails write 41612.
    unsigned maxBody;
};

// Every packet the client receives, with the largest body its id may carry.
const ProtocolRow kProtocol[] = {
    {2, "GCTimePacket", 12},
    {5, "GCGameResultPacket", 60},
    {21, "GCNewItemListPacket", 25620},
    {23, "GCItemPosChangePacket", 16},
    {24, "GCSwapItemPacket", 24},
    {25, "GCItemInfoPacket", 68},
    {27, "GCItemDeletePacket", 5128},
    {29, "GCItemListNotifyPacket", 6660},
    {31, "GCBoxItemOpenPacket", 4100},
    {41, "GCRetRolelistPacket", 8},
    {44, "GCRetUserDataReadyPacket", 0},
    {46, "GCRetEnterScenePacket", 24},
    {61, "GCRetHumanDetailAttrPacket", 1372},
    {65, "GCChatPacket", 15956},
    {68, "GCSendShopItemDataPacket", 172},
    {71, "GCEquipManufactureListPacket", 2052},
    {81, "GCNewHeroListPacket", 78412},
    {82, "GCHeroDetailAttrPacket", 276},
    {83, "GCHeroDeletePacket", 2308},
    {84, "GCHeroPosChangePacket", 40},
    {87, "GCRecruitReturnPacket", 88},
    {92, "GCDecomposeHeroPacket", 4104},
    {100, "GCFightInfoPacket", 2319060},
    {103, "GCRetCopySceneListPacket", 1680},
    {104, "GCUpdateCopyScenePacket", 4144},
    {110, "GCWipeOutResultPacket", 540},
    {111, "GCBothFightName", 64},
    {120, "GCMailNotifyPacket", 12},
    {122, "GCMailOpenPacket", 41624},
    {153, "GCArenaPrizePacket", 20},
    {156, "GCArenaAskEnterRetPacket", 1404},
    {157, "GCFightReportPacket", 136},
    {158, "GCArenaChallengePrizePacket", 1048604},
    {159, "GCChangeReportDataPacket", 1048612},
    {182, "GCSendUINoticeDataPacket", 20},
    {211, "GCHuoDongListPacket", 75100},
    {212, "GCHuoDongStateChangePacket", 2692},
    {214, "GCHuoDongRewardPacket", 56},
    {215, "GCExplorePacket", 4128},
    {234, "GCRetAchievementPacket", 12292},
    {251, "GCMissionListPacket", 7172},
    {252, "GCAcceptMissionPacket", 28},
    {253, "GCUpdateMissionPacket", 28},
    {341, "GCRetChargePacket", 64},
    {361, "GCStairRetEnterPacket", 48},
    {362, "GCStairPrizePacket", 80},
    {363, "GCStairAskRandPrizePacket", 12},
    {364, "GCStairRandItemPacket", 28},
    {365, "GCStairChartsDataPacket", 2432},
    {367, "GCStairBuyResultPacket", 28},
    {441, "GCEquipStrenPacket", 1812},
    {443, "GCCompoundPacket", 2072},
    {446, "GCSendVIPDataPacket", 68},
    {448, "GCGameAnnouncementPacket", 124},
    {452, "GCRetLuckyDrawPacket", 8},
    {454, "GCRetLuckyLotteryPacket", 8},
    {458, "GCSendRankingListPacket", 12020},
    {463, "GCFriendListPacket", 11276},
    {465, "GCDeleteFriendPacket", 24},
    {467, "GCFriendInteractPacket", 28},
    {472, "GCFriendDetailPacket", 60},
    {474, "GCPlantInfoPacket", 3300},
    {475, "GCLandInfoPacket", 48},
    {477, "GCPlantPIPInfoPacket", 60},
    {482, "GCRechargePowerPacket", 12},
    {484, "GCHandbookPacket", 6172},
    {485, "GCSendAchieveIDPacket", 4},
    {487, "GCUserQiandaoPacket", 16},
    {488, "GCSendQiandaoToClientPacket", 20},
    {490, "GCUserMeiridengluPacket", 20},
    {521, "GCWorldBossAskEnterRetEnter", 60},
    {524, "GCWorldBossFightBroadcast", 52},
    {525, "GCWorldBossGuwuResult", 12},
    {526, "GCWorldBossAttactPrize", 20},
    {527, "GCWorldBossRankBoradcast", 12},
    {528, "GCWorldBossGuwuBoradcast", 4},
    {529, "GCWorldBossBegin", 4},
    {530, "GCWorldBossEnd", 8},
    {531, "GCWorldBossReport", 496},
    {551, "GCMagnificentMatchPacket", 1048588},
    {581, "GCRetRuneLootListPacket", 324},
    {582, "GCRetRuneLootResult", 108},
    {592, "GCPowerMallDataPacket", 74900},
    {687, "GCFactionCreatePacket", 296},
    {693, "GCFactionViewMemsPacket", 20804},
    {694, "GCFactionApplyPacket", 0},
    {695, "GCFactionApplyRefusePacket", 0},
    {696, "GCFactionAcceptApplyPacket", 296},
    {700, "GCModifyFactionNamePacket", 32},
    {701, "GCModifyFactionMsgPacket", 152},
    {702, "GCModifyFactionKouHaoPacket", 32},
    {706, "GCAppointFactionSecPacket", 4},
    {707, "GCTransferFactionHeadPacket", 44},
    {708, "GCKickFactionMemberPacket", 8},
    {709, "GCBeKickedFactionMemberPacket", 32},
    {711, "GCListFactionPacket", 885004},
    {713, "GCAskFactionAugurInfoPacket", 60},
    {715, "GCFactionAugurPacket", 16},
    {717, "GCTakeFactionAugurPacket", 28},
    {718, "GCEventFactionPacket", 300},
    {721, "GCListFactionAppliesPacket", 16004},
    {722, "GCEventApplyCountPacket", 8},
    {724, "GCApplyInfoChangedPacket", 44},
    {726, "GCMagicBookPacket", 2608},
    {728, "GCRanksByTypePacket", 11216},
    {4002, "MCMasterTestPacket", 4279059},
};

// The ids registered so far; each body issue adds its own, until all of kProtocol are.
// clang-format off
const int kRegistered[] = {
    2, 5, 21, 23, 24, 25, 27, 29, 31, 41, 44, 46, 61, 65, 68, 71,
    81, 82, 83, 84, 87, 92, 100, 103, 104, 110, 111, 120, 122, 153, 156, 157,
    158, 159, 182, 234, 251, 252, 253, 341, 361, 362, 363, 364, 365, 367, 441, 443,
    448, 452, 454, 463, 465, 467, 472, 474, 475, 477, 482, 484, 485, 487, 488, 490,
    521, 524, 525, 526, 527, 528, 529, 530, 531, 687, 693, 694, 695, 696, 700, 701,
    702, 706, 707, 708, 709, 711, 713, 715, 717, 718, 721, 722, 724,
    211, 212, 214, 215, 446, 458, 551, 581, 582, 592, 726, 728, 4002,  // activities to the championship
};
// clang-format on

const ProtocolRow* FindRow(int id) {
    // A linear search over about a hundred rows. An id without a row gives nullptr, which callers
    // must check before use; the server-only test expects exactly that result.
    for (const ProtocolRow& row : kProtocol) {
        if (row.id == id) return &row;
    }
    return nullptr;
}

// Each test gets a fixture of its own, so pools start empty and the pool counts below do not
// depend on the order of the tests.
class PacketRegistryTest : public ::testing::Test {
protected:
    // A fatal failure here makes the framework skip the test body, so no test runs on a registry
    // that failed to start.
    void SetUp() override { ASSERT_TRUE(m_registry.Init()); }
    void TearDown() override { m_registry.Release(); }
    PacketClientFactoryManager m_registry;
};

TEST(ProtocolTableTest, HasEveryReceivedIdOnce) {
    std::set<int> ids;
    for (const ProtocolRow& row : kProtocol) ids.insert(row.id);
    // The set drops repeated ids. Only when it and the table both count 106 is every id present
    // once; a new row must raise both numbers.
    EXPECT_EQ(ids.size(), 106u);
    EXPECT_EQ(std::size(kProtocol), 106u);
}

TEST_F(PacketRegistryTest, HoldsExactlyTheReceivedIdsOfTheProtocol) {
    // Equal lengths close the gap the loop leaves: the loop finds every protocol row in the
    // registry, but would not notice an additional one.
    ASSERT_EQ(std::size(kReceivedPackets), std::size(kProtocol));
    int fromGameServer = 0;
    int fromChampionship = 0;
    for (const ProtocolRow& row : kProtocol) {
        EXPECT_TRUE(m_registry.CheckPacketID(static_cast<short>(row.id))) << row.name;
        EXPECT_EQ(m_registry.GetPacketMaxSize(static_cast<short>(row.id)), row.maxBody) << row.name;
        const std::string name = row.name;
        // rfind with start position 0 can match only at the beginning of the name, so this is a
        // prefix test and not a search. 105 and 1 together account for all 106 rows.
        fromGameServer += name.rfind("GC", 0) == 0 ? 1 : 0;
        fromChampionship += name.rfind("MC", 0) == 0 ? 1 : 0;
    }
    EXPECT_EQ(fromGameServer, 105);
    EXPECT_EQ(fromChampionship, 1);
}

TEST(ProtocolTableTest, NoReceivedIdIsTakenByAServerOnlyClass) {
    // A server-only id in the protocol table would mean one id standing for two classes.
    for (int id : kServerOnlyPacketIds) EXPECT_EQ(FindRow(id), nullptr) << id;
}

TEST_F(PacketRegistryTest, RegisteredIdsCarryTheLargestBodyOfTheProtocol) {
    // Beyond the id and the limit, a packet is really created for each id and asked for its own
    // id, which catches a row wired to the wrong class.
    for (int id : kRegistered) {
        const ProtocolRow* row = FindRow(id);
        ASSERT_NE(row, nullptr) << id;
        EXPECT_TRUE(m_registry.CheckPacketID(static_cast<short>(id))) << row->name;
        EXPECT_EQ(m_registry.GetPacketMaxSize(static_cast<short>(id)), row->maxBody) << row->name;
        Packet* packet = m_registry.CreatePacket(static_cast<short>(id));
        ASSERT_NE(packet, nullptr) << row->name;
        EXPECT_EQ(packet->GetPacketID(), id) << row->name;
        // The packet belongs to the registry's pool and goes back there; the test never deletes
        // it.
        EXPECT_TRUE(m_registry.RemovePacket(packet));
    }
    // The opposite direction: each row of the registry's own list must have a protocol row with
    // the same name and limit, so the two tables can only be changed together.
    for (const ReceivedPacketRow& row : kReceivedPackets) {
        const ProtocolRow* protocol = FindRow(row.id);
        ASSERT_NE(protocol, nullptr) << row.name << " is not a received packet";
        EXPECT_STREQ(row.name, protocol->name);
        EXPECT_EQ(row.maxBody, protocol->maxBody) << row.name;
    }
    // Nothing else is registered.
    std::set<int> registered(std::begin(kRegistered), std::end(kRegistered));
    // Every id below the limit is tried, and the answer must match membership in the set both
    // ways. Registering a packet without adding its id to kRegistered fails here.
    for (int id = 0; id < PACKET_ID_LIMIT; ++id) {
        EXPECT_EQ(m_registry.CheckPacketID(static_cast<short>(id)), registered.count(id) == 1) << id;
    }
}

TEST_F(PacketRegistryTest, UnregisteredAndOutOfRangeIdsAreRefused) {
    // The list mixes unused ids inside the table, ids from 5000 up, negative ones and both ends of
    // the short range. All of them fit a short, so the cast changes none.
    for (int id : {1, 40, 3, 4999, 5000, 4002 + 1000, 32767, -1, -5000, -32768}) {
        const short wire = static_cast<short>(id);
        // The three calls must agree on a refused id: false, a limit of 0 and no packet. A limit
        // of 0 alone is not a refusal, since id 44 is registered with it.
        EXPECT_FALSE(m_registry.CheckPacketID(wire)) << id;
        EXPECT_EQ(m_registry.GetPacketMaxSize(wire), 0u) << id;
        EXPECT_EQ(m_registry.CreatePacket(wire), nullptr) << id;
    }
    // The request lives on the stack, so a registry that accepted it would keep a pointer to an
    // object that is gone after the test.
    CGAskClosePacket request;  // a request is never registered
    EXPECT_FALSE(m_registry.RemovePacket(&request));
    EXPECT_FALSE(m_registry.RemovePacket(nullptr));
}

TEST_F(PacketRegistryTest, HeaderLengthsAreAcceptedUpToTheLargestBody) {
    // The limit itself is accepted and one more is not: 448 takes 124 and refuses 125. An unknown
    // id is refused even with length 0, so the id has to be looked up as well as the length
    // compared.
    const struct {
        int id;
        int length;
        bool accepted;
    } cases[] = {
        // The user-data signal takes an empty body only.
        {44, 0, true},
        {44, 1, false},
        {44, -1, false},
        {448, 124, true},
        {448, 125, false},
        {2, 12, true},
        // A negative length reads as a huge one.
        {2, -2147483647 - 1, false},
        // Not registered.
        {1, 0, false},
        {5000, 0, false},
        {-3, 0, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(m_registry.AcceptsBodyLength(static_cast<short>(c.id), c.length), c.accepted)
            << c.id << " / " << c.length;
    }
    Packet* packet = m_registry.CreatePacket(44);
    ASSERT_NE(packet, nullptr);
    nettest::Codec codec;
    // A frame header is 7 bytes: a 16-bit id, one byte and a 32-bit length. Five zeros after the
    // id therefore give length 0, and the stream has to deliver a packet without waiting for a
    // body.
    codec.Feed(nettest::Le16(44) + nettest::Zeros(5));
    EXPECT_TRUE(codec.Stream().ReadPacket(packet));
    EXPECT_EQ(packet->GetSize(), 0);
    EXPECT_TRUE(m_registry.RemovePacket(packet));
}

TEST_F(PacketRegistryTest, APacketGivenBackIsTakenAgainReset) {
    auto* first = static_cast<GCGameAnnouncementPacket*>(m_registry.CreatePacket(448));
    ASSERT_NE(first, nullptr);
    // Fields of different kinds are dirtied, a number, a count, an array element, a text and the
    // size, because a reset that forgets one would leak old data into the next packet received.
    first->m_type = 6;
    first->m_listCount = 2;
    first->m_heroIds[1] = 1234;
    first->m_playerName.Set("someone");
    first->SetSize(60);
    ASSERT_TRUE(m_registry.RemovePacket(first));
    // Pooling the same object twice would hand it to two takers at once, so the second return must
    // be refused.
    EXPECT_FALSE(m_registry.RemovePacket(first)) << "already given back";

    auto* again = static_cast<GCGameAnnouncementPacket*>(m_registry.CreatePacket(448));
    EXPECT_EQ(again, first) << "the pool gives the same object";
    EXPECT_EQ(again->m_type, -1);
    EXPECT_EQ(again->m_listCount, 0);
    EXPECT_EQ(again->m_heroIds[1], -1);
    EXPECT_TRUE(again->m_playerName.Empty());
    EXPECT_EQ(again->GetSize(), 0);
    nettest::Codec codec;
    // Comparing the written bytes with those of a new packet also covers written fields that are
    // not checked by name above.
    EXPECT_EQ(codec.Body(*again), codec.Body(*std::make_unique<GCGameAnnouncementPacket>()));

    // The pool is empty at this point, its only packet being held as "again", so the factory has
    // to make another. Once both are returned the pool counts 2.
    Packet* second = m_registry.CreatePacket(448);
    EXPECT_NE(second, again) << "a second one while the first is out is a new object";
    EXPECT_TRUE(m_registry.RemovePacket(second));
    EXPECT_TRUE(m_registry.RemovePacket(again));
    EXPECT_EQ(m_registry.GetFactory(448)->PooledCount(), 2);
}

TEST_F(PacketRegistryTest, APacketOfAnotherClassIsNotPooledUnderItsId) {
    GCTimePacket time;
    EXPECT_TRUE(m_registry.GetFactory(2)->ReturnPacket(m_registry.CreatePacket(2)));
    // The packet is a stack object with id 2 offered to the factory of id 5. Had it been accepted,
    // a later CreatePacket(5) could hand out an object of the wrong class.
    EXPECT_FALSE(m_registry.GetFactory(5)->ReturnPacket(&time))
        << "the result factory holds result packets only";
}

TEST_F(PacketRegistryTest, ReceivingAKnownIdAgainAllocatesNothing) {
    nettest::Codec codec(256, 256);
    // The declared length must match what follows: 4 + 4 + 4 + 32 + 4 + 4 + 20 = 72 bytes after
    // the 7-byte header.
    const std::string frame = nettest::Le16(448) + nettest::Zeros(1) + nettest::Le32(72) + nettest::Le32(1) +
                              nettest::Le32(6) + nettest::Zeros(4) + std::string(32, 'n') +
                              nettest::Zeros(4) + nettest::Le32(5) + nettest::Zeros(20);
    // The announcement's handler makes a notice for the banner, so the dispatch runs on a packet
    // whose handler keeps nothing (452).
    const std::string quiet =
        nettest::Le16(452) + nettest::Zeros(1) + nettest::Le32(8) + nettest::Le32(3) + nettest::Le32(4);
    // One packet's full round: take it from the pool, fill it from the stream, run its handler if
    // asked, give it back. The return matters for the count, since without it the next round would
    // find the pool empty and allocate.
    auto receiveOne = [&](short id, bool execute) {
        Packet* packet = m_registry.CreatePacket(id);
        EXPECT_TRUE(codec.Stream().ReadPacket(packet));
        if (execute) {
            EXPECT_EQ(PacketExecute::ExecutePacket(id, packet), 1);
        }
        EXPECT_TRUE(m_registry.RemovePacket(packet));
    };
    // Each frame is fed just before its packet is read, so the stream holds one frame at a time.
    auto receiveBoth = [&] {
        codec.Feed(frame);
        receiveOne(448, false);
        codec.Feed(quiet);
        receiveOne(452, true);
    };
    // The first round may allocate, as the pools are still empty. The counter starts after it and
    // so sees only the repeated round.
    receiveBoth();
    testenv::AllocationCounter counter;
    receiveBoth();
    EXPECT_EQ(counter.Count(), 0);
    // This guards against a counter that always reads 0. The volatile pointer keeps the allocation
    // real, because the language lets an unused new and delete pair be left out.
    GCTimePacket* volatile probe = new GCTimePacket();
    delete probe;
    EXPECT_EQ(counter.Count(), 1) << "the counter sees allocations";
}

// A received packet whose handler throws, run the way every listed packet runs its handler.
class ThrowingPacket final : public PacketOf<ThrowingPacket, 4999> {
public:
    // The thrown value is an int, not a standard exception, so a guard that caught only
    // std::exception would let it through.
    static int Handle(ThrowingPacket*, Player*) { throw 1; }
    // The handler goes through RunHandler, which turns the throw into a return value; calling
    // Handle directly would let the exception leave Execute.
    int Execute(Player* player) override { return PacketExecute::RunHandler(&Handle, this, player); }
    template <class IO>
    void Transfer(IO&) {}
};

TEST(PacketExecuteTest, AThrowingHandlerGivesTheFailureValue) {
    ThrowingPacket packet;
    EXPECT_EQ(PacketExecute::ExecutePacket(4999, &packet), PACKET_EXECUTE_FAILED);
    // A null packet gives 0 and is not dereferenced, although id 2 is a registered one.
    EXPECT_EQ(PacketExecute::ExecutePacket(2, nullptr), 0);

    PacketClientFactoryManager registry;
    ASSERT_TRUE(registry.Init());
    // Every registered handler runs on a packet straight from the factory, with defaults such as
    // -1 ids and zero counts, and has to cope with them without throwing.
    for (int id : kRegistered) {
        Packet* received = registry.CreatePacket(static_cast<short>(id));
        // Without a data pool a handler that needs a store or object answers 0; none may throw.
        EXPECT_NE(PacketExecute::ExecutePacket(static_cast<short>(id), received), PACKET_EXECUTE_FAILED)
            << id;
        EXPECT_TRUE(registry.RemovePacket(received));
    }
    registry.Release();
}

TEST(PacketRegistryLifeTest, InitAfterReleaseBuildsAFreshRegistry) {
    PacketClientFactoryManager registry;
    EXPECT_FALSE(registry.CheckPacketID(2)) << "nothing before Init";
    EXPECT_EQ(registry.CreatePacket(2), nullptr);
    ASSERT_TRUE(registry.Init());
    // This leaves one packet in the pool of id 2, so that the final count of 0 proves the old pool
    // was dropped and not taken over by the second Init().
    registry.RemovePacket(registry.CreatePacket(2));
    registry.Release();
    // After Release() the registry must answer as it did before the first Init(), with no id
    // known.
    EXPECT_FALSE(registry.CheckPacketID(2));
    ASSERT_TRUE(registry.Init());
    EXPECT_TRUE(registry.CheckPacketID(2));
    EXPECT_EQ(registry.GetFactory(2)->PooledCount(), 0);
}

}  // namespace
