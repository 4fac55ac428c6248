// Requests of fights, the arena ladder, the tower, the championship and adventure, read back at the
// test game server over loopback; the fight stage the campaign model keeps only for a written request.
#include <gtest/gtest.h>

#include <vector>

#include "Activity/CGAskExplorePacket.h"
#include "Arena/CGArenaChallengePacket.h"
#include "Copy/CGAskWipeOutPacket.h"
#include "CopySceneManager.h"
#include "DataPool.h"
#include "Fight/CGAskFightPacket.h"
#include "GameLog.h"
#include "Master/CGActivityDesirePacket.h"
#include "RequestKit.h"
#include "SendPacket.h"
#include "Tournament/CGMagnificentMatchPacket.h"
#include "Tower/CGStairAskPacket.h"
#include "WorldBoss/CGWorldBossAskPacket.h"

namespace {

using nettest::Frames;
using nettest::Nothing;
using nettest::OnlyPacket;
using nettest::Sends;
using nettest::SendsBody;

class CampaignRequestRowsTest : public nettest::RequestTest {
protected:
    // Reaches the campaign model through the data pool, the same object the requests change, so a
    // test can set the stage beforehand and read it afterwards.
    CopySceneManager& Campaign() { return *DataPool::GetSingleton()->getCopySceneManager(); }
};

nettest::Expect Stair(int kind, int value) {
    // Both values are captured by copy, because the check runs only after this function has
    // returned.
    return Sends<CGStairAskPacket>([kind, value](const auto& p) {
        EXPECT_EQ(p.m_kind, kind);
        EXPECT_EQ(p.m_value, value);
    });
}

// A championship request: its kind, and nothing else unless the check says so.
nettest::Expect Championship(std::int32_t kind, std::size_t bodyBytes,
                             std::function<void(const CGActivityDesirePacket&)> more = {}) {
    // The exact body size shows that unused fields are not written. Four bytes are the kind alone,
    // eight add a group or battle number, twelve add a player id instead, and sixteen a player id
    // with a bet.
    return SendsBody<CGActivityDesirePacket>(bodyBytes, [kind, more](const auto& p) {
        EXPECT_EQ(p.m_kind, kind);
        // Without an extra check the function object is empty, and calling an empty std::function
        // throws.
        if (more) more(p);
    });
}

TEST_F(CampaignRequestRowsTest, MappingsAndGuards) {
    // The first rows cover the changes made to arguments. Stair kind 2 drops its value, so 7
    // becomes -1; kind 4 keeps the 7; the unknown kind 9 is sent as 0 with -1. Adventure kinds 3
    // and -1 send nothing, while 2 goes out unchanged.
    Run({
        {"ASKStairEnter(2, 7)", [] { SendLogicPacket::ASKStairEnter(2, 7); }, Stair(2, -1), {}},
        {"ASKStairEnter(4, 7)", [] { SendLogicPacket::ASKStairEnter(4, 7); }, Stair(4, 7), {}},
        {"ASKStairEnter(9, 7)", [] { SendLogicPacket::ASKStairEnter(9, 7); }, Stair(0, -1), {}},
        {"ASKAdventure(3)", [] { SendLogicPacket::ASKAdventure(3); }, Nothing, {}},
        {"ASKAdventure(-1)", [] { SendLogicPacket::ASKAdventure(-1); }, Nothing, {}},
        {"ASKAdventure(2)",
         [] { SendLogicPacket::ASKAdventure(2); },
         Sends<CGAskExplorePacket>([](const auto& p) { EXPECT_EQ(p.m_kind, 2); }),
         {}},
        {"ASKWipeOut keeps its order",
         [] { SendLogicPacket::ASKWipeOut(101, 5); },
         Sends<CGAskWipeOutPacket>([](const auto& p) {
             // The two arguments differ on purpose: had they been swapped on the way into the
             // packet, both lines would fail. The other order rows work the same way.
             EXPECT_EQ(p.m_levelId, 101);
             EXPECT_EQ(p.m_sweeps, 5);
         }),
         {}},
        {"ASKBossData keeps its order",
         [] { SendLogicPacket::ASKBossData(CGWorldBossAskPacket::ASK_ATTACK, 2, 1); },
         Sends<CGWorldBossAskPacket>([](const auto& p) {
             EXPECT_EQ(p.m_askType, CGWorldBossAskPacket::ASK_ATTACK);
             EXPECT_EQ(p.m_first, 2);
             EXPECT_EQ(p.m_second, 1);
         }),
         {}},
        {"askMagniMatchData keeps its order",
         [] { SendLogicPacket::askMagniMatchData(static_cast<MagnificentMatchType>(4), 1, 2, 3); },
         Sends<CGMagnificentMatchPacket>([](const auto& p) {
             EXPECT_EQ(p.m_type, 4);
             EXPECT_EQ(p.m_arg1, 1);
             EXPECT_EQ(p.m_arg2, 2);
             EXPECT_EQ(p.m_arg3, 3);
         }),
         {}},
        {"ASKMasterClientSign", [] { SendLogicPacket::ASKMasterClientSign(); }, Championship(0, 4), {}},
        {"ASKMasterClientGlobalInfo",
         [] { SendLogicPacket::ASKMasterClientGlobalInfo(); },
         Championship(1, 4),
         {}},
        {"ASKMasterClientSelfBattle",
         [] { SendLogicPacket::ASKMasterClientSelfBattle(); },
         Championship(3, 4),
         {}},
        {"ASKMasterClientSyncData",
         [] { SendLogicPacket::ASKMasterClientSyncData(); },
         Championship(7, 4),
         {}},
        {"ASKMasterClientGroupBattle",
         [] { SendLogicPacket::ASKMasterClientGroupBattle(6); },
         Championship(2, 8, [](const auto& p) { EXPECT_EQ(p.m_group, 6); }),
         {}},
        {"ASKMasterClientViewDepartGroup",
         [] { SendLogicPacket::ASKMasterClientViewDepartGroup(3); },
         Championship(9, 8, [](const auto& p) { EXPECT_EQ(p.m_group, 3); }),
         {}},
        {"ASKMasterClientShowBattle",
         [] { SendLogicPacket::ASKMasterClientShowBattle(44); },
         Championship(4, 8, [](const auto& p) { EXPECT_EQ(p.m_battle, 44); }),
         {}},
        {"ASKMasterClientGuessChampion",
         [] { SendLogicPacket::ASKMasterClientGuessChampion(X_GUID(77), 500); },
         Championship(5, 16,
                      [](const auto& p) {
                          // The player id and the bet account for twelve of the sixteen bytes
                          // expected above; the kind takes the other four.
                          EXPECT_EQ(p.m_player, X_GUID(77));
                          EXPECT_EQ(p.m_bet, 500);
                      }),
         {}},
        {"ASKMasterClientViewPlayerInfo",
         [] { SendLogicPacket::ASKMasterClientViewPlayerInfo(X_GUID(78)); },
         Championship(8, 12, [](const auto& p) { EXPECT_EQ(p.m_player, X_GUID(78)); }),
         {}},
    });
}

TEST_F(CampaignRequestRowsTest, TheFightStageFollowsOnlyAWrittenRequest) {
    GameLog::shareGameLog()->InitLog(nullptr, nullptr, 0, 1);  // information lines too
    // A starting stage that no request here uses, so the 101 read later can only come from the
    // fight.
    Campaign().battleSceneId = 5;

    const auto fight = OnlyPacket<CGAskFightPacket>(
        FramesOf([] { SendLogicPacket::Battle(0xABCDEFull, static_cast<EM_LOGIC_FIGHT_TYPE>(3), 101); }));
    // Stops the test when the fight did not arrive as expected, since the lines below read through
    // the pointer.
    ASSERT_NE(fight, nullptr);
    EXPECT_EQ(fight->m_target, 101);
    EXPECT_EQ(fight->m_fightType, 3);
    EXPECT_EQ(fight->m_opponent, X_GUID(0xABCDEF));
    // The target of the fight that was written has replaced the 5.
    EXPECT_EQ(Campaign().battleSceneId, 101);
    EXPECT_EQ(GameLogCount("click send data"), 1);

    // A second fight in the same server second is refused by the connection: logged, not kept.
    EXPECT_TRUE(
        FramesOf([] { SendLogicPacket::Battle(1, static_cast<EM_LOGIC_FIGHT_TYPE>(0), 102); }).empty());
    // The refused fight aimed at 102, so a stage still at 101 shows that it is stored only after a
    // successful write. The log count rises to two all the same, because the line does not depend
    // on the outcome.
    EXPECT_EQ(Campaign().battleSceneId, 101);
    EXPECT_EQ(GameLogCount("click send data"), 2);

    const auto challenge =
        OnlyPacket<CGArenaChallengePacket>(FramesOf([] { SendLogicPacket::ChallengeArena(X_GUID(9), 12); }));
    ASSERT_NE(challenge, nullptr);
    EXPECT_EQ(challenge->m_opponent, X_GUID(9));
    EXPECT_EQ(challenge->m_rank, 12);
    // A written arena challenge does not keep the old stage: 101 gives way to -1, as the opponent
    // is a player and not a campaign level.
    EXPECT_EQ(Campaign().battleSceneId, -1);

    // The stage already is -1, which is also what a written challenge would store. Setting 7 makes
    // a wrongly applied change visible.
    Campaign().battleSceneId = 7;
    // The same challenge again, right after the one that was written; this time no frame reaches
    // the server.
    EXPECT_TRUE(FramesOf([] { SendLogicPacket::ChallengeArena(X_GUID(9), 12); }).empty());
    EXPECT_EQ(Campaign().battleSceneId, 7) << "a refused challenge leaves the stage";
}

}  // namespace
