// The server-only packet classes: each keeps its id, moves an empty body and does nothing; none is
// registered, and no client request or received packet uses one of their ids.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <type_traits>

#include "Activity/CGAskExplorePacket.h"
#include "Activity/CGAskGainRechargePacket.h"
#include "Activity/CGAskHuoDongListPacket.h"
#include "Activity/CGHuoDongRewardPacket.h"
#include "Announcement/CGRequestAnnounSystemPacket.h"
#include "Arena/CGArenaAskBuyPacket.h"
#include "Arena/CGArenaAskChangeReportDataPacket.h"
#include "Arena/CGArenaAskDetailPacket.h"
#include "Arena/CGArenaAskEnterPacket.h"
#include "Arena/CGArenaAskPrizePacket.h"
#include "Arena/CGArenaChallengePacket.h"
#include "Charge/CGAskChargePacket.h"
#include "Charge/CGStoneBuyExpPacket.h"
#include "Chat/CGChatPacket.h"
#include "Copy/CGAskCopySceneListPacket.h"
#include "Copy/CGAskWipeOutPacket.h"
#include "Fight/CGAskFightPacket.h"
#include "Friend/CGAskAddFriendPacket.h"
#include "Friend/CGAskDeleteFriendPacket.h"
#include "Friend/CGAskFriendDetailPacket.h"
#include "Friend/CGAskFriendInteractPacket.h"
#include "Friend/CGAskFriendListPacket.h"
#include "Friend/CGAskSearchFriendPacket.h"
#include "GoldFactory/CGAskLandLockPacket.h"
#include "GoldFactory/CGAskPlantInfoPacket.h"
#include "GoldFactory/CGAskRechargePowerPacket.h"
#include "GoldFactory/CGAskSetGuardPacket.h"
#include "GoldFactory/CGAskStartPlantPacket.h"
#include "Guild/CGAppointFactionSecPacket.h"
#include "Guild/CGAskFactionAugurInfoPacket.h"
#include "Guild/CGCancelApplyFactionPacket.h"
#include "Guild/CGFactionApplyAcceptPacket.h"
#include "Guild/CGFactionApplyPacket.h"
#include "Guild/CGFactionApplyRefusePacket.h"
#include "Guild/CGFactionAugurPacket.h"
#include "Guild/CGFactionCreatePacket.h"
#include "Guild/CGFactionDismissPacket.h"
#include "Guild/CGFactionViewMemsPacket.h"
#include "Guild/CGKickFactionMemberPacket.h"
#include "Guild/CGListFactionAppliesPacket.h"
#include "Guild/CGListFactionPacket.h"
#include "Guild/CGModifyFactionNamePacket.h"
#include "Guild/CGQuitFactionPacket.h"
#include "Guild/CGTakeFactionAugurPacket.h"
#include "Guild/CGTransferFactionHeadPacket.h"
#include "Hero/CGAskHeroListPacket.h"
#include "Hero/CGDecomposeHeroPacket.h"
#include "Hero/CGHeroAwakePacket.h"
#include "Hero/CGInheritanceHeroPacket.h"
#include "Hero/CGRecruitHeroNewPacket.h"
#include "Hero/CGRecruitHeroPacket.h"
#include "Hero/CGTrainHeroPacket.h"
#include "Hero/CGUpGrowRateHeroPacket.h"
#include "Hero/CGUpgrateHeroPacket.h"
#include "Item/CGAskItemListPacket.h"
#include "Item/CGBoxItemOpenPacket.h"
#include "Item/CGCompoundPacket.h"
#include "Item/CGDropItemPacket.h"
#include "Item/CGEquipRefinePacket.h"
#include "Item/CGEquipStrenPacket.h"
#include "Item/CGMoveItemPacket.h"
#include "Item/CGUseItemPacket.h"
#include "LineUp/CGReplaceFightHeroPacket.h"
#include "LineUp/CGSetMatrixObjectPacket.h"
#include "Login/CGAskClosePacket.h"
#include "Login/CGAskEnterScenePacket.h"
#include "Login/CGAskRolelistPacket.h"
#include "Login/CGAskUserDataPacket.h"
#include "Login/CGCheckSameNamePacket.h"
#include "Login/CGCreateRolePacket.h"
#include "Login/CGHeartBeatPacket.h"
#include "Login/CGPerformanceTestPacket.h"
#include "MagicBook/CGMagicBookPacket.h"
#include "MagicBook/CGPowerMallDataPacket.h"
#include "MagicBook/CGRanksByTypePacket.h"
#include "Mail/CGAskMissionListPacket.h"
#include "Mail/CGMailAskOpenPacket.h"
#include "Mail/CGMailDelAllPacket.h"
#include "Mail/CGMailDelPacket.h"
#include "Mail/CGMailReadAllPacket.h"
#include "Mail/CGMailReadPacket.h"
#include "Mail/CGMailWritePacket.h"
#include "Mail/CGSubmitMissionPacket.h"
#include "Manufacture/CGEquipManufactureBuyPacket.h"
#include "Manufacture/CGEquipManufacturePacket.h"
#include "Master/CGActivityDesirePacket.h"
#include "NetTestKit.h"
#include "PacketClientFactoryManager.h"
#include "Player/CGAskChargeName.h"
#include "Player/CGAskHumanDetailAttrPacket.h"
#include "Player/CGAskSetPhotoPacket.h"
#include "Rank/CGAskRankingListPacket.h"
#include "ReceivedPacketList.h"
#include "Rune/CGAskBuyRuneLootTimesPacket.h"
#include "Rune/CGAskRuneLootListPacket.h"
#include "Rune/CGAskRuneStoneInLayPacket.h"
#include "Rune/CGAskRuneStoneUpgradePacket.h"
#include "ServerOnly/ServerOnlyPackets.h"
#include "Service/CGAskAchievementPacket.h"
#include "Service/CGAskClearUINoticeDataPacket.h"
#include "Service/CGAskHandbookPacket.h"
#include "Service/CGAskLuckyDrawPacket.h"
#include "Service/CGAskLuckyLotteryPacket.h"
#include "Service/CGAskSendUINoticeDataPacket.h"
#include "Service/CGAskShopItemDataPacket.h"
#include "Service/CGAskSkillLevelUpPacket.h"
#include "Service/CGBuyActionPointPacket.h"
#include "Service/CGBuyBearPointPacket.h"
#include "Service/CGBuyShopItemPacket.h"
#include "Service/CGEatCheesePacket.h"
#include "Service/CGExchangeStonePacket.h"
#include "Service/CGFreshGuidePacket.h"
#include "Service/CGGetAchievementAwardPacket.h"
#include "Service/CGGetGiftpackCardPacket.h"
#include "Service/CGRefreshCopyScenePacket.h"
#include "Service/CGRockHeroPacket.h"
#include "Service/CGSacrificePacket.h"
#include "Service/CGSellItemPacket.h"
#include "Service/CGUserMeiridengluPacket.h"
#include "Service/CGUserQiandaoPacket.h"
#include "Tournament/CGMagnificentMatchPacket.h"
#include "Tower/CGStairAskPacket.h"
#include "Vip/CGAskVIPDataPacket.h"
#include "Vip/CGVIPBuySkyLadderPacket.h"
#include "WorldBoss/CGWorldBossAskPacket.h"

namespace {

// What the first test needs to know about one class: the id it must report, its name for the
// failure trace, and a way to build it without naming its type.
struct ServerOnlyRow {
    int id;
    const char* name;
    // Hands back the object as a Packet that the caller owns, so all calls in the test go through
    // the base class, as they would for a packet picked by its id.
    std::function<std::unique_ptr<Packet>()> make;
};

// Turns one (id, Class) pair of the list into two compile-time checks and a row object named after
// the class, such as kFooRow for a class Foo. A class that loses its final or changes its id stops
// the build, before any test runs. The lambda captures nothing, and the pointer it returns
// converts to the base type when make is called.
#define GAME_SERVER_ONLY_ROW(id, Class)                              \
    static_assert(std::is_final_v<Class>, #Class " is final");       \
    static_assert(Class::kPacketID == (id), #Class " keeps its id"); \
    const ServerOnlyRow k##Class##Row{id, #Class, [] { return std::make_unique<Class>(); }};
// The list macro applies the macro it is given to each pair, so a class added to the list gets its
// checks, its row and its place in kRows with no edit here. kRows is built from a second pass that
// only takes the addresses of these rows.
GAME_SERVER_ONLY_PACKETS(GAME_SERVER_ONLY_ROW)
#undef GAME_SERVER_ONLY_ROW

#define GAME_SERVER_ONLY_ROW_REF(id, Class) &k##Class##Row,
const ServerOnlyRow* const kRows[] = {GAME_SERVER_ONLY_PACKETS(GAME_SERVER_ONLY_ROW_REF)};
#undef GAME_SERVER_ONLY_ROW_REF

// Every client request class there is.
const int kClientIds[] = {
    CGAskExplorePacket::kPacketID,
    CGAskGainRechargePacket::kPacketID,
    CGAskHuoDongListPacket::kPacketID,
    CGHuoDongRewardPacket::kPacketID,
    CGRequestAnnounSystemPacket::kPacketID,
    CGArenaAskBuyPacket::kPacketID,
    CGArenaAskChangeReportDataPacket::kPacketID,
    CGArenaAskDetailPacket::kPacketID,
    CGArenaAskEnterPacket::kPacketID,
    CGArenaAskPrizePacket::kPacketID,
    CGArenaChallengePacket::kPacketID,
    CGAskChargePacket::kPacketID,
    CGStoneBuyExpPacket::kPacketID,
    CGChatPacket::kPacketID,
    CGAskCopySceneListPacket::kPacketID,
    CGAskWipeOutPacket::kPacketID,
    CGAskFightPacket::kPacketID,
    CGAskAddFriendPacket::kPacketID,
    CGAskDeleteFriendPacket::kPacketID,
    CGAskFriendDetailPacket::kPacketID,
    CGAskFriendInteractPacket::kPacketID,
    CGAskFriendListPacket::kPacketID,
    CGAskSearchFriendPacket::kPacketID,
    CGAskLandLockPacket::kPacketID,
    CGAskPlantInfoPacket::kPacketID,
    CGAskRechargePowerPacket::kPacketID,
    CGAskSetGuardPacket::kPacketID,
    CGAskStartPlantPacket::kPacketID,
    CGAppointFactionSecPacket::kPacketID,
    CGAskFactionAugurInfoPacket::kPacketID,
    CGCancelApplyFactionPacket::kPacketID,
    CGFactionApplyAcceptPacket::kPacketID,
    CGFactionApplyPacket::kPacketID,
    CGFactionApplyRefusePacket::kPacketID,
    CGFactionAugurPacket::kPacketID,
    CGFactionCreatePacket::kPacketID,
    CGFactionDismissPacket::kPacketID,
    CGFactionViewMemsPacket::kPacketID,
    CGKickFactionMemberPacket::kPacketID,
    CGListFactionAppliesPacket::kPacketID,
    CGListFactionPacket::kPacketID,
    CGModifyFactionNamePacket::kPacketID,
    CGQuitFactionPacket::kPacketID,
    CGTakeFactionAugurPacket::kPacketID,
    CGTransferFactionHeadPacket::kPacketID,
    CGAskHeroListPacket::kPacketID,
    CGDecomposeHeroPacket::kPacketID,
    CGHeroAwakePacket::kPacketID,
    CGInheritanceHeroPacket::kPacketID,
    CGRecruitHeroNewPacket::kPacketID,
    CGRecruitHeroPacket::kPacketID,
    CGTrainHeroPacket::kPacketID,
    CGUpGrowRateHeroPacket::kPacketID,
    CGUpgrateHeroPacket::kPacketID,
    CGAskItemListPacket::kPacketID,
    CGBoxItemOpenPacket::kPacketID,
    CGCompoundPacket::kPacketID,
    CGDropItemPacket::kPacketID,
    CGEquipRefinePacket::kPacketID,
    CGEquipStrenPacket::kPacketID,
    CGMoveItemPacket::kPacketID,
    CGUseItemPacket::kPacketID,
    CGReplaceFightHeroPacket::kPacketID,
    CGSetMatrixObjectPacket::kPacketID,
    CGAskClosePacket::kPacketID,
    CGAskEnterScenePacket::kPacketID,
    CGAskRolelistPacket::kPacketID,
    CGAskUserDataPacket::kPacketID,
    CGCheckSameNamePacket::kPacketID,
    CGCreateRolePacket::kPacketID,
    CGHeartBeatPacket::kPacketID,
    CGPerformanceTestPacket::kPacketID,
    CGMagicBookPacket::kPacketID,
    CGPowerMallDataPacket::kPacketID,
    CGRanksByTypePacket::kPacketID,
    CGAskMissionListPacket::kPacketID,
    CGMailAskOpenPacket::kPacketID,
    CGMailDelAllPacket::kPacketID,
    CGMailDelPacket::kPacketID,
    CGMailReadAllPacket::kPacketID,
    CGMailReadPacket::kPacketID,
    CGMailWritePacket::kPacketID,
    CGSubmitMissionPacket::kPacketID,
    CGEquipManufactureBuyPacket::kPacketID,
    CGEquipManufacturePacket::kPacketID,
    CGActivityDesirePacket::kPacketID,
    CGAskChargeName::kPacketID,
    CGAskHumanDetailAttrPacket::kPacketID,
    CGAskSetPhotoPacket::kPacketID,
    CGAskRankingListPacket::kPacketID,
    CGAskBuyRuneLootTimesPacket::kPacketID,
    CGAskRuneLootListPacket::kPacketID,
    CGAskRuneStoneInLayPacket::kPacketID,
    CGAskRuneStoneUpgradePacket::kPacketID,
    CGAskAchievementPacket::kPacketID,
    CGAskClearUINoticeDataPacket::kPacketID,
    CGAskHandbookPacket::kPacketID,
    CGAskLuckyDrawPacket::kPacketID,
    CGAskLuckyLotteryPacket::kPacketID,
    CGAskSendUINoticeDataPacket::kPacketID,
    CGAskShopItemDataPacket::kPacketID,
    CGAskSkillLevelUpPacket::kPacketID,
    CGBuyActionPointPacket::kPacketID,
    CGBuyBearPointPacket::kPacketID,
    CGBuyShopItemPacket::kPacketID,
    CGEatCheesePacket::kPacketID,
    CGExchangeStonePacket::kPacketID,
    CGFreshGuidePacket::kPacketID,
    CGGetAchievementAwardPacket::kPacketID,
    CGGetGiftpackCardPacket::kPacketID,
    CGRefreshCopyScenePacket::kPacketID,
    CGRockHeroPacket::kPacketID,
    CGSacrificePacket::kPacketID,
    CGSellItemPacket::kPacketID,
    CGUserMeiridengluPacket::kPacketID,
    CGUserQiandaoPacket::kPacketID,
    CGMagnificentMatchPacket::kPacketID,
    CGStairAskPacket::kPacketID,
    CGAskVIPDataPacket::kPacketID,
    CGVIPBuySkyLadderPacket::kPacketID,
    CGWorldBossAskPacket::kPacketID,
};

TEST(ServerOnlyPacketsTest, EachClassHasItsIdAnEmptyBodyAndDoesNothing) {
    // This test walks kRows, made from the macro list, and the next one walks
    // kServerOnlyPacketIds. A difference in length means that a class was added to one and not the
    // other, so one of the tests would miss it.
    ASSERT_EQ(std::size(kRows), std::size(kServerOnlyPacketIds));
    for (const ServerOnlyRow* row : kRows) {
        // Puts the class name into each failure message of this round. Without it a failed check
        // in the loop would not say which class it was about.
        SCOPED_TRACE(row->name);
        auto packet = row->make();
        // Asks the object through the virtual call. The static check on kPacketID cannot see a
        // class whose GetPacketID returns something else.
        EXPECT_EQ(packet->GetPacketID(), row->id);
        EXPECT_EQ(packet->GetEncryptFlag(), 0);
        // Null is enough because these classes have nothing to do with the argument. One that
        // began to use it would most likely crash here rather than fail politely.
        EXPECT_EQ(packet->Execute(nullptr), SERVER_ONLY_EXECUTE_RESULT);

        // A new codec for each class, so its streams start empty and the checks below see only the
        // bytes of this packet.
        nettest::Codec codec;
        bool ok = false;
        // The whole frame is seven bytes: the id, low byte first, and five zero bytes. With an
        // empty body and no encryption, nothing but the id differs between the classes.
        EXPECT_EQ(codec.Frame(*packet, &ok), nettest::Le16(row->id) + nettest::Zeros(5));
        // Looked at on its own because the text returned by Frame does not say whether the write
        // was reported as a success.
        EXPECT_TRUE(ok);

        // A body that is not empty is left unread, so its size gives it away and the frame is dropped.
        EXPECT_TRUE(codec.Read(*packet, nettest::Le32(1)));
        // Stays 0 although four bytes were offered. Read still reports success, so the size is the
        // only sign that the body did not fit the class.
        EXPECT_EQ(packet->GetSize(), 0);
        // Bytes left in the input would be taken as the start of the next frame, and everything
        // after them would be misread.
        EXPECT_EQ(codec.Input().Length(), 0) << "the frame is consumed whole";
        // The size is already 0 at this point, so without a different value first the check after
        // CleanUp would pass even if CleanUp did nothing.
        packet->SetSize(9);
        packet->CleanUp();
        EXPECT_EQ(packet->GetSize(), 0);
    }
}

TEST(ServerOnlyPacketsTest, NoServerOnlyIdIsRegisteredReceivedOrSent) {
    PacketClientFactoryManager registry;
    // A registry that was not set up might also answer no to each question below, and the test
    // would prove nothing. The test therefore stops here if Init fails.
    ASSERT_TRUE(registry.Init());
    // kClientIds is kept by hand: a new request class needs its include and its line there, or the
    // checks below do not cover it.
    const std::set<int> clientIds(std::begin(kClientIds), std::end(kClientIds));
    // A set drops repeats, so two request classes with the same id, or one class listed twice,
    // would make it smaller than the array.
    EXPECT_EQ(clientIds.size(), std::size(kClientIds)) << "client ids are distinct";
    for (int id : kServerOnlyPacketIds) {
        SCOPED_TRACE(id);
        // Ids travel as 16 bits, and the registry is asked with that form. The comparisons with
        // the received table and the client ids below use the plain int, as both hold ints or
        // values that convert to one.
        const short wire = static_cast<short>(id);
        // This call and the next three ask the same question through each entry point of the
        // registry, so an id that is known to only one of them is still found.
        EXPECT_FALSE(registry.CheckPacketID(wire));
        EXPECT_EQ(registry.GetPacketMaxSize(wire), 0u);
        // Zero is the body length these classes really have, so the refusal must come from the
        // unknown id and not from a wrong length.
        EXPECT_FALSE(registry.AcceptsBodyLength(wire, 0));
        // A null result means that no object was made, so there is nothing to give back.
        EXPECT_EQ(registry.CreatePacket(wire), nullptr);
        // Reads the table of received packets directly as well, so a clash shows up there with the
        // name of the row even if the registry does not know the id.
        for (const ReceivedPacketRow& received : kReceivedPackets)
            EXPECT_NE(received.id, id) << received.name;
        // The failure trace gives the id. The request class that shares it has to be looked up
        // from there.
        EXPECT_EQ(clientIds.count(id), 0u);
    }
    // The other direction: requests are only sent, so the registry must not know their ids either.
    // Going over the set checks each id once.
    for (int id : clientIds) EXPECT_FALSE(registry.CheckPacketID(static_cast<short>(id))) << "request " << id;
    // Pairs with Init. The checks since then are EXPECTs, which carry on after a failure, so this
    // line is reached whenever Init has succeeded.
    registry.Release();
}

}  // namespace
