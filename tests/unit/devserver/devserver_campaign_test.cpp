// The development game server's campaign over real loopback TCP: stage lists, stage fights with their
// records and stage updates, sweeps and chapter chests, each answer decoded by the client's registry
// and handled by the client's own handlers over the same development tables.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "BattleData.h"
#include "BattleScreenKit.h"
#include "Copy/CGAskCopySceneListPacket.h"
#include "Copy/CGAskWipeOutPacket.h"
#include "Copy/GCRetCopySceneListPacket.h"
#include "Copy/GCUpdateCopyScenePacket.h"
#include "Copy/GCWipeOutResultPacket.h"
#include "CopyScene.h"
#include "CopySceneGroup.h"
#include "CopySceneManager.h"
#include "DataPool.h"
#include "DevAccount.h"
#include "DevServerClient.h"
#include "DevServerProcess.h"
#include "DevServerTest.h"
#include "EventSystem.h"
#include "Fight/CGAskFightPacket.h"
#include "Fight/GCFightInfoPacket.h"
#include "FightWipeOutData.h"
#include "GameEventDefine.h"
#include "Hero/CGRecruitHeroNewPacket.h"
#include "Hero/GCNewHeroListPacket.h"
#include "Hero/GCRecruitReturnPacket.h"
#include "Item/GCItemListNotifyPacket.h"
#include "Item/GCNewItemListPacket.h"
#include "LineUp/CGReplaceFightHeroPacket.h"
#include "LineUp/CGSetMatrixObjectPacket.h"
#include "Login/CGAskRolelistPacket.h"
#include "Login/CGAskUserDataPacket.h"
#include "Login/CGCreateRolePacket.h"
#include "Login/GCRetRolelistPacket.h"
#include "Login/GCRetUserDataReadyPacket.h"
#include "LotteryAnswers.h"
#include "NetTestKit.h"
#include "NewGoodsData.h"
#include "ObjectHero.h"
#include "ObjectManager.h"
#include "ObjectSelf.h"
#include "Player/CGAskHumanDetailAttrPacket.h"
#include "Player/GCRetHumanDetailAttrPacket.h"
#include "PlayerData.h"
#include "PushedEvents.h"
#include "RecruitData.h"
#include "Service/CGGetAchievementAwardPacket.h"
#include "SystemTimer.h"
#include "TestEnv.h"
#include "TestGameServer.h"
#include "TestTables.h"
#include "Vip/GCSendVIPDataPacket.h"

namespace {

using nettest::ServerFrame;

// The development data set's campaign: chapter 1 holds 1001, 1002 and 1003, chapter 2 starts at 1011.
constexpr int kChapterOne = 1;
constexpr int kChapterTwo = 2;
constexpr int kFirstStage = 1001;
constexpr int kSecondStage = 1002;  // a daily limit of 5
constexpr int kLastStage = 1003;
constexpr int kNextChapterStage = 1011;
// Spent by each won fight and by each sweep round alike, so the point counts below are worked from
// it: 100 points less one fight leave 94.
constexpr int kStageCost = 6;
constexpr int kStartingHero = 50070;

// The ids of the answers a request is expected to bring. Exchange compares them in order, so a
// list such as record, update, update, player states both how many answers come and their
// sequence.
constexpr int kStageList = GCRetCopySceneListPacket::kPacketID;
constexpr int kFightRecord = GCFightInfoPacket::kPacketID;
constexpr int kStageUpdate = GCUpdateCopyScenePacket::kPacketID;
constexpr int kSweepResult = GCWipeOutResultPacket::kPacketID;
constexpr int kPlayer = GCRetHumanDetailAttrPacket::kPacketID;
constexpr int kGains = GCItemListNotifyPacket::kPacketID;

// Reads a table as the text the client's registry takes. A file that can't be opened raises no
// error here: nothing is inserted into the stream and the result is an empty string.
std::string DevTableText(const std::string& name) {
    std::ifstream in(std::string(GAME_SOURCE_DIR) + "/Resources/phone/config/" + name + ".txt");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Views a decoded packet as its concrete type. The cast is to a reference, so a packet of another
// type throws std::bad_cast instead of giving a null that a test might go on to use.
template <class P>
P& As(Packet& packet) {
    return dynamic_cast<P&>(packet);
}

class DevCampaignTest : public nettest::DevServerTest {
protected:
    // Prepares both ends for a test: first the tables, then the singletons the client's handlers
    // work on, and the connection last. The base SetUp and Connect are wrapped because a fatal
    // assertion inside a called function returns only from that function; without the wrapper this
    // SetUp would carry on after it.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(DevServerTest::SetUp());
        // The client's model over the tables the server reads.
        const std::pair<int, const char*> tables[] = {
            {1, "HeroAttr"}, {4, "CommonItem"},  {9, "Monster"},       {15, "FightMonster"},
            {16, "DropBox"}, {17, "CopyScene"},  {18, "CopyScenePos"}, {19, "CopySceneGroup"},
            {30, "Dialog"},  {12, "HumanLevel"}, {40, "VIP"}};
        for (const auto& [index, name] : tables)
            ASSERT_NE(m_tables.Register(index, DevTableText(name)), nullptr) << name;
        SystemTimer::GetSingleton()->Initial();
        EventSystem::GetSingleton()->Initial();
        DataPool::GetSingleton()->Initial();
        ASSERT_NO_FATAL_FAILURE(Connect());
    }

    static CopySceneManager& Campaign() { return *DataPool::GetSingleton()->getCopySceneManager(); }
    // Finds a stage in the client's model and returns the model's own object, not a copy, so a
    // reference kept by a test shows what later answers change. An unknown id throws, which ends
    // the test with the id in the message, where a null would have been dereferenced. The group is
    // an output the lookup requires and is not used.
    static CopyScene& Stage(int id) {
        CopySceneGroup* group = nullptr;
        CopyScene* scene = Campaign().findCopySceneByID(id, group);
        if (!scene) throw std::invalid_argument("no stage " + std::to_string(id) + " in the client's tables");
        return *scene;
    }

    // Makes the role that fights, sweeps and chests need. Both answers, 5 and then 41, are read
    // here, so the next Exchange begins with the answer to its own request.
    void CreateRole() {
        CGCreateRolePacket create;
        create.m_userId.Set("player-1");
        create.m_roleName.Set("Tester");
        create.m_heroTableId = 0;
        Exchange(create, {5, 41});
    }

    // Sends the request and reads its answers, which must have the ids in order; each is decoded by the
    // client's registry, shown to `check`, then handled by the client's own handler.
    void Exchange(Packet& request, const std::vector<int>& ids,
                  const std::function<void(std::size_t, Packet&)>& check = nullptr) {
        // The assertions below leave only this function, not the test that called it. After a
        // missing or unexpected answer the rest of the ids are not read, and later requests in the
        // same test may then meet answers left over from this one.
        ASSERT_TRUE(m_client->Send(request));
        for (std::size_t i = 0; i < ids.size(); ++i) {
            std::optional<ServerFrame> answer = m_client->Next();
            ASSERT_TRUE(answer.has_value()) << "answer " << i;
            ASSERT_EQ(answer->id, ids[i]) << "answer " << i;
            m_registry.Take(*answer, [&](Packet& p) {
                // The check runs before the handler, so it sees the packet as decoded while the
                // client's model still holds its former state. What the handler changes can be
                // tested only after Exchange returns.
                if (check) check(i, p);
                p.Execute(nullptr);
            });
        }
    }
    // Sends the frame, then a role list request: the role list must be the next answer, and the server
    // must have noted `note` about the first.
    void ExpectRefused(const std::string& frame, const std::string& note) {
        // Taken before anything is sent, so that WaitForLine looks only at lines written from here
        // on. An equal note from an earlier refusal in the same test can't satisfy this one.
        const std::size_t from = m_server.Lines().size();
        ASSERT_TRUE(m_client->SendRaw(frame));
        // The role list request serves as a marker. The refused request is sent first on the same
        // connection, so if it had been answered, that answer would arrive ahead of the role list
        // and the id comparison would fail. This shows silence without waiting for a timeout.
        CGAskRolelistPacket roles;
        ASSERT_TRUE(m_client->Send(roles));
        std::optional<ServerFrame> answer = m_client->Next();
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(answer->id, GCRetRolelistPacket::kPacketID);
        EXPECT_TRUE(m_server.WaitForLine(note, from)) << note;
    }
    // Puts a well-formed request through the same path as the hand-made frames, so both kinds of
    // refusal are held to the same two conditions: no answer, and the expected note.
    void ExpectRefused(Packet& request, const std::string& note) {
        ExpectRefused(nettest::TestGameServer::FrameOf(request), note);
    }

    // Asks for one chapter's stages and lets the client's handler store them. The optional check
    // gets the packet already cast to its type, and runs before that handler.
    void AskStageList(int chapter, const std::function<void(GCRetCopySceneListPacket&)>& check = nullptr) {
        CGAskCopySceneListPacket ask;
        ask.m_groupId = chapter;
        Exchange(ask, {kStageList}, [&](std::size_t, Packet& p) {
            if (check) check(As<GCRetCopySceneListPacket>(p));
        });
    }
    // Builds a stage fight. Type 3 is the one the server answers here; a frame with type 1 is
    // refused further down. The tests pass the result as *Fight(stage): the temporary pointer
    // lives until the end of the full expression, so the packet stays valid for the whole
    // exchange.
    static std::unique_ptr<CGAskFightPacket> Fight(int stage) {
        auto ask = std::make_unique<CGAskFightPacket>();
        ask->m_target = stage;
        ask->m_fightType = 3;
        ask->m_opponent = X_GUID(static_cast<std::uint64_t>(stage));  // the stage's monster group
        return ask;
    }
    // Fights the stage and takes the record, its stage updates and the player's progress.
    void Win(int stage, bool opensNext = true) {
        // A first win brings two stage updates, one for the stage passed and one for the stage it
        // opens. With opensNext false a single update is expected, as when a stage passed before
        // is fought again and there is nothing left to open.
        std::vector<int> ids = {kFightRecord, kStageUpdate, kStageUpdate, kPlayer};
        if (!opensNext) ids = {kFightRecord, kStageUpdate, kPlayer};
        Exchange(*Fight(stage), ids);
    }
    // The rounds are what the player asks for, not what is played. The server may play fewer, as
    // the points and the daily limit allow, and the result's count tells how many there were.
    static std::unique_ptr<CGAskWipeOutPacket> Sweep(int stage, int rounds) {
        auto ask = std::make_unique<CGAskWipeOutPacket>();
        ask->m_levelId = stage;
        ask->m_sweeps = rounds;
        return ask;
    }
    static std::unique_ptr<CGGetAchievementAwardPacket> Chest(int chapter) {
        auto ask = std::make_unique<CGGetAchievementAwardPacket>();
        // The first value is the chapter. The second must be 0 for a chapter chest: the same
        // request with 4 in that place is refused as not being one.
        ask->m_first = chapter;
        ask->m_second = 0;
        return ask;
    }

    testenv::TestTables m_tables;
};

TEST_F(DevCampaignTest, AFightOnTheFirstStageIsARecordTheReplayPlaysToAWinAndPassesTheStage) {
    CreateRole();
    AskStageList(kChapterOne, [](GCRetCopySceneListPacket& list) {
        EXPECT_EQ(list.m_groupId, kChapterOne);
        ASSERT_EQ(list.LevelCount(), 3);
        EXPECT_EQ(list.m_levels[0].m_levelId, kFirstStage);
        EXPECT_EQ(list.m_levels[2].m_levelId, kLastStage);
    });
    ASSERT_TRUE(Campaign().getCopySceneGroupById(kChapterOne)->loaded);
    // Status 0 is a locked stage, 1 an open one and 2 a passed one. A new role therefore starts
    // with just the first stage of the chapter open.
    EXPECT_EQ(Stage(kFirstStage).getStatus(), 1);
    EXPECT_EQ(Stage(kSecondStage).getStatus(), 0);

    Exchange(*Fight(kFirstStage), {kFightRecord, kStageUpdate, kStageUpdate, kPlayer},
             [](std::size_t i, Packet& p) {
                 if (i == 0) {
                     // The replay takes the record: the role's hero against the stage's two slimes, every
                     // attack between fighters of the record, every slime felled, a win.
                     BattleData battle;
                     // The replay uses a battle of its own and a copy of the record, inside the
                     // check and so before the packet's handler has run. The handler still gets
                     // the packet afterwards.
                     battle.Initial();
                     battle.PrepareData(CopyFightRecord(As<GCFightInfoPacket>(p).m_fightInfo));
                     const BattleObjectPool& fighters = *battle.GetPool();
                     // The counts are asserted before any fighter is indexed. A failure leaves
                     // only this lambda; Exchange then still runs the handler and reads the
                     // remaining answers.
                     ASSERT_EQ(fighters.GetAttackFighters().size(), 1u);
                     EXPECT_EQ(fighters.GetAttackFighters()[0]->GettableId(), kStartingHero);
                     EXPECT_EQ(fighters.GetAttackFighters()[0]->GetName(), "Yagu");
                     ASSERT_EQ(fighters.GetDefenseFighters().size(), 2u);
                     for (const BattleObject* slime : fighters.GetDefenseFighters())
                         EXPECT_EQ(slime->GetName(), "Slime");
                     std::map<std::uint64_t, std::int64_t> damage;
                     // Each tick makes one round's attacks available until the battle has no more
                     // rounds. Damage is summed over all rounds by the target's GUID, because a
                     // slime may need several hits to fall; a target's sum starts at 0 on its
                     // first hit.
                     while (battle.tickRound()) {
                         for (const cAttackInfo* attack : battle.getRoundAttackData()) {
                             EXPECT_NE(battle.FindFighterByGUID(attack->attacker), nullptr);
                             EXPECT_NE(battle.FindFighterByGUID(attack->target), nullptr);
                             damage[attack->target.Value()] += attack->hitDamage;
                         }
                     }
                     // The total must be at least the slime's full health, so a last hit larger
                     // than what was left is accepted. A slime that was never hit reads as 0 and
                     // fails.
                     for (const BattleObject* slime : fighters.GetDefenseFighters())
                         EXPECT_GE(damage[slime->GetGUID().Value()], slime->GetMaxHP())
                             << "a slime left standing";
                     EXPECT_TRUE(battle.isWin());
                 }
                 if (i == 3) {
                     // The fight cost 6 of the 100 points. The highest chapter is still 1, because
                     // the stage just opened belongs to the same chapter.
                     auto& player = As<GCRetHumanDetailAttrPacket>(p);
                     EXPECT_EQ(player.m_actionPoints, 100 - kStageCost);
                     EXPECT_EQ(player.m_maxNormalGroup, kChapterOne);
                 }
             });
    // The client's model: the stage passed with 3 stars, one challenge, its gains; the next one open.
    const CopyScene& passed = Stage(kFirstStage);
    EXPECT_EQ(passed.getStatus(), 2);
    EXPECT_EQ(passed.getStar(), 3);
    EXPECT_EQ(passed.getChallengeNum(), 1);
    // What the stage paid is kept on the scene itself: 30 experience, 300 gold and one item,
    // 20001. The purse and sweep tests expect the same amounts for this stage.
    EXPECT_EQ(passed.lastExp, 30);
    EXPECT_EQ(passed.lastGold, 300);
    ASSERT_EQ(passed.awardCount, 1);
    EXPECT_EQ(passed.awardIds[0], 20001);
    // Compares addresses: the last passed scene must be the very object the lookup returned, not
    // an equal one.
    EXPECT_EQ(Campaign().lastPassedScene, &passed);
    EXPECT_EQ(Stage(kSecondStage).getStatus(), 1);
    EXPECT_FALSE(Campaign().newGroupReached);

    // A second stage list holds the same progress.
    AskStageList(kChapterOne, [](GCRetCopySceneListPacket& list) {
        ASSERT_EQ(list.LevelCount(), 3);
        EXPECT_EQ(list.m_levels[0].m_state.m_status, 2);
        EXPECT_EQ(list.m_levels[0].m_state.m_stars, 3);
        EXPECT_EQ(list.m_levels[0].m_state.m_challenges, 1);
        EXPECT_EQ(list.m_levels[1].m_state.m_status, 1);
        EXPECT_EQ(list.m_levels[2].m_state.m_status, 0);
        // Indexed by chapter number less one. The value counts stages, not stars: it is 1 here
        // after one win worth 3 stars, and 3 in the chest test once all three stages are won.
        EXPECT_EQ(list.m_chapterStars[kChapterOne - 1], 1);
    });
}

// The player record moves as the fights' rewards say: gold and experience add up, and the level travels
// (and so shows as a level-up) only with the fight whose experience crosses level 1's need of 60.
TEST_F(DevCampaignTest, FightsFillThePurseAndTheLevelRisesOnlyWhenTheExperienceCrossesItsNeed) {
    CreateRole();
    ObjectManager& objects = *DataPool::GetSingleton()->getObjectManager();
    // The player object whose data the answers are read back from, made before the first player
    // record is handled. A static_cast of null stays null, so the assertion below still catches a
    // failed creation.
    auto* self =
        static_cast<ObjectSelf*>(objects.CreateObject(OBJECT_TYPE_SELF, X_GUID(0x0000000100000001ull)));
    ASSERT_NE(self, nullptr);
    PlayerData& player = *self->GetPlayerData();
    // Entering the game: the user data brings the level, the detail asked after it none.
    CGAskUserDataPacket data;
    data.m_role = self->GetGUID();
    // Entering the game brings seven answers in this fixed order, from the player record to the
    // ready notice. All of them must be read, or the next exchange would start with one of these.
    Exchange(data, {kPlayer, GCSendVIPDataPacket::kPacketID, GCNewItemListPacket::kPacketID,
                    GCNewItemListPacket::kPacketID, GCNewItemListPacket::kPacketID,
                    GCNewHeroListPacket::kPacketID, GCRetUserDataReadyPacket::kPacketID});
    CGAskHumanDetailAttrPacket detail;
    detail.m_player = self->GetGUID();
    // Bit 1 of the mask marks the level as present. It must be clear in this answer, since the
    // client takes a level that arrives later as a level-up.
    Exchange(detail, {kPlayer}, [](std::size_t, Packet& p) {
        EXPECT_FALSE(As<GCRetHumanDetailAttrPacket>(p).m_mask.isSetBit(1));
    });
    EXPECT_EQ(player.GetLevel(), 1);
    EXPECT_FALSE(player.GetLevelUp());
    EXPECT_EQ(player.GetActionPoint(), 100);
    EXPECT_EQ(player.GetActionPointMax(), 100);  // the VIP row's maximum

    AskStageList(kChapterOne);
    Win(kFirstStage);  // 300 gold, 30 experience
    // The first stage's reward leaves the experience at 30, below the need of 60, so the level
    // stays at 1 and no level-up is flagged.
    EXPECT_EQ(player.GetGold(), 300);
    EXPECT_EQ(player.GetExp(), 30);
    EXPECT_EQ(player.GetLevel(), 1);
    EXPECT_FALSE(player.GetLevelUp());
    EXPECT_EQ(player.GetActionPoint(), 100 - kStageCost);

    // The second stage adds 350 gold and 35 experience. That makes 650 gold and 65 experience,
    // which crosses the need of 60: the level becomes 2, the remaining 5 is carried over, and this
    // record is the one that holds the level.
    Exchange(*Fight(kSecondStage), {kFightRecord, kStageUpdate, kStageUpdate, kPlayer},
             [](std::size_t i, Packet& p) {
                 if (i != 3) return;
                 auto& record = As<GCRetHumanDetailAttrPacket>(p);
                 ASSERT_TRUE(record.m_mask.isSetBit(1));
                 EXPECT_EQ(record.m_level, 2);
             });
    EXPECT_EQ(player.GetGold(), 650);
    EXPECT_EQ(player.GetExp(), 5);  // 65 - 60
    EXPECT_EQ(player.GetLevel(), 2);
    EXPECT_TRUE(player.GetLevelUp());
}

TEST_F(DevCampaignTest, TheChaptersLastStageOpensTheNextChapterAndAReplayOpensNothing) {
    CreateRole();
    AskStageList(kChapterOne);
    Win(kFirstStage);
    Win(kSecondStage);
    // Confirms that wins inside the chapter do not raise the flag, so finding it set further down
    // must come from the last stage.
    ASSERT_FALSE(Campaign().newGroupReached);
    Exchange(*Fight(kLastStage), {kFightRecord, kStageUpdate, kStageUpdate, kPlayer},
             [](std::size_t i, Packet& p) {
                 // Answer 1 is the update of the stage just won and answer 2 that of the stage it
                 // opens. Here the opened stage lies in another chapter, so its group id must be 2
                 // and not that of the stage fought.
                 if (i == 2) {
                     auto& opened = As<GCUpdateCopyScenePacket>(p);
                     EXPECT_EQ(opened.m_groupId, kChapterTwo);
                     EXPECT_EQ(opened.m_levelId, kNextChapterStage);
                     EXPECT_EQ(opened.m_state.m_status, 1);
                 }
                 if (i == 3) {
                     EXPECT_EQ(As<GCRetHumanDetailAttrPacket>(p).m_maxNormalGroup, kChapterTwo);
                 }
             });
    // What the client's return from the battle turns into the chapter-cleared prompt.
    EXPECT_TRUE(Campaign().newGroupReached);
    ASSERT_NE(Campaign().newestGroup[0], nullptr);
    EXPECT_EQ(Campaign().newestGroup[0]->getId(), kChapterTwo);
    EXPECT_EQ(Stage(kNextChapterStage).getStatus(), 1);

    // A stage passed before is fought again: one stage update, its challenges counted.
    Exchange(*Fight(kFirstStage), {kFightRecord, kStageUpdate, kPlayer}, [](std::size_t i, Packet& p) {
        if (i == 1) {
            EXPECT_EQ(As<GCUpdateCopyScenePacket>(p).m_state.m_challenges, 2);
        }
    });
}

TEST_F(DevCampaignTest, ASweepPlaysTheRoundsThePointsAndTheDailyLimitAllow) {
    CreateRole();
    AskStageList(kChapterOne);
    // The stage is open but has not been won yet, so it has no stars. A sweep takes a stage
    // already won with 3 stars.
    ExpectRefused(*Sweep(kFirstStage, 10), "stage 1001 has fewer than 3 stars");

    Win(kFirstStage);  // 94 points left
    // At 6 points a round, 94 points would pay for 15 rounds, so the ten asked for are all played.
    Exchange(*Sweep(kFirstStage, 10), {kSweepResult, kPlayer}, [](std::size_t i, Packet& p) {
        if (i == 0) {
            auto& sweep = As<GCWipeOutResultPacket>(p);
            EXPECT_EQ(sweep.m_kind, GCWipeOutResultPacket::kKindLevel);
            EXPECT_EQ(sweep.m_levelId, kFirstStage);
            EXPECT_EQ(sweep.m_groupId, kChapterOne);
            EXPECT_EQ(sweep.m_countValue, 11);  // today's challenges: the fight and ten rounds
            ASSERT_EQ(sweep.ResultCount(), 10);
            // The last of the ten rounds, checked to show that the results are filled to the end.
            // In these records m_round holds the gold and m_second the experience, equal to what
            // one fight on this stage pays.
            const PASS_AWARD_SCT& round = sweep.m_results[9];
            EXPECT_EQ(round.m_round, 300);
            EXPECT_EQ(round.m_second, 30);
            ASSERT_EQ(round.m_itemCount, 1);
            EXPECT_EQ(round.m_itemIds[0], 20001);
            EXPECT_EQ(round.m_itemCounts[0], 1);
        }
        if (i == 1) {
            // Ten rounds cost 60 points, which leaves 34 for the steps that follow.
            EXPECT_EQ(As<GCRetHumanDetailAttrPacket>(p).m_actionPoints, 94 - 10 * kStageCost);
        }
    });
    // The client's side of the same sweep: its handler stored ten round results, raised the
    // stage's challenges to 11 and pushed the event for the sweep window. No Tick runs between the
    // sweep and this check.
    EXPECT_EQ(DataPool::GetSingleton()->getFightWipeOutData()->getCount(), 10);
    EXPECT_EQ(Stage(kFirstStage).getChallengeNum(), 11);
    EXPECT_TRUE(testenv::PushedEvents().Has(GAME_EVENT_SAODANG_TIP));

    // 34 points: the second stage (a daily limit of 5) once, then a sweep of what the limit leaves.
    Win(kSecondStage);  // 28 points
    // One of the five daily challenges is used, so four remain. The 28 points pay for four rounds
    // as well, at a cost of 24, which leaves the 4 points the next steps rely on.
    Exchange(*Sweep(kSecondStage, 10), {kSweepResult, kPlayer}, [](std::size_t i, Packet& p) {
        if (i == 0) {
            EXPECT_EQ(As<GCWipeOutResultPacket>(p).ResultCount(), 4);
        }
    });
    // The 4 points left would not pay for this fight either, yet the note expected is the one
    // about the daily limit.
    ExpectRefused(*Fight(kSecondStage), "stage 1002 has no challenges left today");

    // 4 points: the points allow no round; the answer still comes, with none.
    Exchange(*Sweep(kFirstStage, 10), {kSweepResult, kPlayer}, [](std::size_t i, Packet& p) {
        if (i == 0) {
            EXPECT_EQ(As<GCWipeOutResultPacket>(p).ResultCount(), 0);
        }
    });
    ExpectRefused(*Fight(kFirstStage), "too few action points for stage 1001");
}

TEST_F(DevCampaignTest, TheChapterChestIsGivenOnceAndOnlyForAChapterAllAtThreeStars) {
    CreateRole();
    AskStageList(kChapterOne);
    // The chapter's list has been loaded but none of its stages is won. The refusal must also
    // leave the chest untaken, because the same request succeeds after the three wins.
    ExpectRefused(*Chest(kChapterOne), "chapter 1 is not complete at 3 stars");

    Win(kFirstStage);
    Win(kSecondStage);
    Win(kLastStage);
    EventSystem::GetSingleton()->Tick(0);  // the stage updates' events run, so the chest's stand alone
    Exchange(*Chest(kChapterOne), {kGains}, [](std::size_t, Packet& p) {
        auto& gains = As<GCItemListNotifyPacket>(p);
        ASSERT_EQ(gains.AwardCount(), 3);
        // Money and gems are currencies (the kind is the id), the third an item.
        const int kinds[] = {1, 2, 5}, ids[] = {1, 2, 20001}, counts[] = {2000, 20, 1};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(gains.m_awards[i].m_kind, kinds[i]) << i;
            EXPECT_EQ(gains.m_awards[i].m_tableId, ids[i]) << i;
            EXPECT_EQ(gains.m_awards[i].m_count, counts[i]) << i;
            EXPECT_EQ(gains.m_awards[i].m_value, 0)
                << i;  // the chest result shows the records whose flag is 0
        }
    });
    EXPECT_TRUE(testenv::PushedEvents().Has(GAME_EVENT_ITEM_BOX_TIP));
    EXPECT_EQ(DataPool::GetSingleton()->getNewGoodsData()->getCount(), 3);

    // The chest was answered with the gains alone, so the list is asked for again to see that the
    // server has recorded it as taken. Handling this list also sets the client's own flag, which
    // is tested next.
    AskStageList(kChapterOne, [](GCRetCopySceneListPacket& list) {
        EXPECT_EQ(list.m_awardTaken[kChapterOne - 1], 1);
        EXPECT_EQ(list.m_chapterStars[kChapterOne - 1], 3);
        EXPECT_EQ(list.m_awardTaken[kChapterTwo - 1], 0);
    });
    EXPECT_EQ(Campaign().chapterAwardTaken[kChapterOne - 1], 1);
    ExpectRefused(*Chest(kChapterOne), "the chest of chapter 1 was taken before");
    // Chapter 2 has its first stage open by now, since the last win opened it, but that stage has
    // not been won. Taking chapter 1's chest gives no claim to this one.
    ExpectRefused(*Chest(kChapterTwo), "chapter 2 is not complete at 3 stars");
}

TEST_F(DevCampaignTest, RequestsItCannotTakeGetANoteAndNoAnswerAndTheServerGoesOn) {
    using nettest::Le32;
    using nettest::Le64;
    using nettest::TestGameServer;
    // Before the role exists nothing is fought or swept.
    ExpectRefused(*Fight(kFirstStage), "the account has no role to fight with");
    ExpectRefused(*Sweep(kFirstStage, 10), "the account has no role to sweep with");
    CreateRole();

    struct Case {
        std::string name;
        std::string frame;
        std::string note;
    };
    // The server accepts a body only when it is used up exactly, so a missing byte and a spare one
    // are refused with the same note.
    const std::string decodes = "the body does not decode whole as its request";
    // The frames are built by hand so that their bodies can have a wrong length or values no
    // helper above would send. A stage list request (102) has 4 bytes, so 3 and 5 are both wrong.
    // A fight (101) has 13: the stage in 4, the type in 1 and the opponent in 8. A sweep (109) and
    // a chest (235) have two 4-byte numbers each.
    const std::vector<Case> cases = {
        {"stage list short", TestGameServer::RawFrame(102, std::string(3, '\0')), decodes},
        {"stage list long", TestGameServer::RawFrame(102, Le32(1) + "x"), decodes},
        {"fight short", TestGameServer::RawFrame(101, Le32(kFirstStage) + std::string(1, '\3')), decodes},
        {"fight on an unknown stage",
         TestGameServer::RawFrame(101, Le32(5555) + std::string(1, '\3') + Le64(5555)),
         "no stage 5555 in the campaign tables"},
        {"fight on a locked stage",
         TestGameServer::RawFrame(101, Le32(kLastStage) + std::string(1, '\3') + Le64(1003)),
         "stage 1003 is locked"},
        {"an arena fight", TestGameServer::RawFrame(101, Le32(kFirstStage) + std::string(1, '\1') + Le64(7)),
         "only stage fights are answered"},
        {"sweep short", TestGameServer::RawFrame(109, Le32(kFirstStage)), decodes},
        {"sweep of an unknown stage", TestGameServer::RawFrame(109, Le32(-1) + Le32(10)), "no stage -1"},
        {"chest short", TestGameServer::RawFrame(235, Le32(1)), decodes},
        {"chest of an unknown chapter", TestGameServer::RawFrame(235, Le32(77) + Le32(0)), "no chapter 77"},
        {"an achievement's reward", TestGameServer::RawFrame(235, Le32(1) + Le32(4)),
         "only chapter chests are given here"},
    };
    // All cases share one connection, and each ends with a role list answered. So every case after
    // the first also shows that the refusals before it left the connection and the server working.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectRefused(c.frame, c.note);
    }

    // A stage that a refused fight did not pass is still open and can be fought; nothing was spent.
    Exchange(*Fight(kFirstStage), {kFightRecord, kStageUpdate, kStageUpdate, kPlayer},
             [](std::size_t i, Packet& p) {
                 if (i == 3) {
                     EXPECT_EQ(As<GCRetHumanDetailAttrPacket>(p).m_actionPoints, 100 - kStageCost);
                 }
             });
    // A sweep of no rounds is no sweep.
    ExpectRefused(*Sweep(kFirstStage, 0), "a sweep of 0 rounds");
    // A chapter the tables lack has an empty list.
    AskStageList(77, [](GCRetCopySceneListPacket& list) {
        EXPECT_EQ(list.m_groupId, 77);
        EXPECT_EQ(list.LevelCount(), 0);
    });
    // This request is both answered and noted, so it can't go through ExpectRefused, which demands
    // silence.
    EXPECT_TRUE(m_server.WaitForLine("no chapter 77 in the campaign tables; an empty stage list"));
}

// The battle screen itself plays the server's record of the first stage to its end.
class DevCampaignBattleTest : public battletest::BattleScreenTest {};

TEST_F(DevCampaignBattleTest, TheBattleScreenPlaysTheFirstStagesRecordToAWin) {
    // The fixture here belongs to the battle screen and brings no game server, so the test starts
    // its own process and client, and stops the process itself at the end.
    nettest::DevServerProcess server;
    ASSERT_TRUE(server.Running());
    nettest::ScriptedClient client(server.TcpPort());
    ASSERT_TRUE(client.Ok());
    CGCreateRolePacket create;
    create.m_roleName.Set("Tester");
    ASSERT_TRUE(client.Send(create));
    // The role has to exist before the fight, which is refused without one. Its two answers are
    // read first so that the next one is the fight's.
    for (int id : {5, 41}) {
        std::optional<ServerFrame> answer = client.Next();
        ASSERT_TRUE(answer.has_value());
        ASSERT_EQ(answer->id, id);
    }
    CGAskFightPacket fight;
    fight.m_target = kFirstStage;
    fight.m_fightType = 3;
    fight.m_opponent = X_GUID(kFirstStage);
    ASSERT_TRUE(client.Send(fight));
    // Only the record is read from the answers to the fight. The stage updates and the player
    // record that follow it are left unread, as nothing here depends on them.
    std::optional<ServerFrame> record = client.Next();
    ASSERT_TRUE(record.has_value());
    ASSERT_EQ(record->id, kFightRecord);

    nettest::ClientRegistry registry;
    ASSERT_TRUE(registry.Ok());
    // Declared outside the callback so that the copy is still there after the packet has been
    // dealt with. Its ownership then passes to the battle with the move below.
    std::unique_ptr<cFightInfo> copy;
    registry.Take(*record, [&](Packet& p) { copy = CopyFightRecord(As<GCFightInfoPacket>(p).m_fightInfo); });
    ASSERT_NE(copy, nullptr);
    Register(fightkit::RecordBuilder());
    Battle()->PrepareData(std::move(copy));
    BattleFieldUIView* view = Show();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(PlayToEnd());
    EXPECT_TRUE(Battle()->isWin());
    // The false side is the defenders, here the two slimes. Their health may end below 0 when the
    // last hit is larger than what was left, so the test asks for at most 0. The true side is the
    // role's hero, which must end at exactly 1000.
    ASSERT_EQ(view->hp(false).size(), 2u);
    for (std::int64_t hp : view->hp(false)) EXPECT_LE(hp, 0);
    EXPECT_EQ(view->hp(true)[0], 1000);
    EXPECT_EQ(server.Stop(), 0);
}

}  // namespace

namespace {

TEST_F(DevCampaignTest, ADrawIsAnsweredWithOneHeroOfTheTablesThatTheClientTakes) {
    CreateRole();
    // Made before the first draw, so that it is in place when the draws push their events.
    testenv::PushedEvents pushed;
    for (const auto& [kind, method] : {std::pair{0, 0}, std::pair{1, 2}}) {
        SCOPED_TRACE(kind);
        CGRecruitHeroNewPacket draw;
        draw.m_kind = kind;
        draw.m_method = method;
        Exchange(draw, {GCRecruitReturnPacket::kPacketID});
        const RecruitData& recruit = *DataPool::GetSingleton()->getRecruitData();
        // The same values are expected after both draws, so the second result must replace the
        // first. If the client added it instead, the count would be 2.
        EXPECT_EQ(recruit.getCount(), 1);
        EXPECT_EQ(recruit.getTableID(), std::vector<int>{devserver::LotteryAnswers::kDrawnHero});
        EXPECT_EQ(recruit.getNum(), std::vector<int>{1});
        EXPECT_EQ(recruit.getReturnType(), 0);
        EXPECT_TRUE(pushed.Has(GAME_EVENT_ITEM_BABY_TIPS));
        // The tab after the number keeps a longer id that begins with the same digits from
        // matching.
        EXPECT_NE(DevTableText("HeroAttr").find(std::to_string(devserver::LotteryAnswers::kDrawnHero) + "\t"),
                  std::string::npos)
            << "a hero of the development tables";
    }
}

}  // namespace

namespace {

// The line-up requests: each change the server keeps is answered with the player record carrying that
// line-up (bit 27 for the battle line-up, 28 for the companions) and the fight power; a change it refuses
// is answered with nothing and noted, and the line-ups stay.
TEST_F(DevCampaignTest, LineupChangesAreKeptAndAnsweredWithThatLineupOnly) {
    using devserver::DevAccount;
    CreateRole();
    const X_GUID start = DevAccount::kStartingHeroGuid, second = DevAccount::kSecondHeroGuid,
                 third = DevAccount::kThirdHeroGuid, book = DevAccount::BookHeroGuid(0), none{};
    using Places = std::vector<std::pair<int, X_GUID>>;
    // Builds a request that sets a whole line-up at once. Each place is written at index m_count,
    // which then moves on, so the packet's count always equals the places filled. Positions may
    // leave gaps, as with 0, 1 and 3. The list must fit into m_places; the cases use three at
    // most.
    auto set = [](int type, const Places& places) {
        auto ask = std::make_unique<CGSetMatrixObjectPacket>();
        for (const auto& [position, guid] : places) {
            ask->m_places[ask->m_count].m_position = position;
            ask->m_places[ask->m_count].m_guid = guid;
            ++ask->m_count;
        }
        ask->m_matrixType = type;
        return std::unique_ptr<Packet>(std::move(ask));
    };
    // Builds a request that swaps one hero of a line-up for another. The first GUID is the hero to
    // be replaced and the second the one to take its place; no position is sent.
    auto replace = [](int type, X_GUID current, X_GUID picked) {
        auto ask = std::make_unique<CGReplaceFightHeroPacket>();
        ask->m_first = current;
        ask->m_second = picked;
        ask->m_matrixType = type;
        return std::unique_ptr<Packet>(std::move(ask));
    };
    // One step of the sequence. The request is held as a plain Packet so that both kinds fit in
    // one table. The unique_ptr makes a case movable but not copyable, which is why the cases sit
    // in an array and are looped over by reference.
    struct Case {
        const char* name;
        std::unique_ptr<Packet> request;
        const char* refusal;  // the server's note; null when the change is kept
        DevAccount::Lineup battle, companions;  // as the account holds them afterwards
    };
    // The order matters: each case starts from the line-ups the one before it left. The third hero
    // is refused as a companion while it stands in the battle line-up, and accepted once the third
    // case has taken it out. From then on it is a companion, so it can't replace a battle hero.
    // Places not listed are empty, and a refused case repeats the line-ups of the case before it.
    Case cases[] = {
        {"the third hero onto position 3", set(0, {{0, start}, {1, second}, {3, third}}), nullptr,
         {start, second, none, third}, {}},
        {"a battle hero among the companions", set(1, {{0, third}}), "a hero of the other line-up",
         {start, second, none, third}, {}},
        {"back to two", set(0, {{0, start}, {1, second}}), nullptr, {start, second}, {}},
        {"the third hero into companion slot 1", set(1, {{0, third}}), nullptr, {start, second}, {third}},
        {"a hero the role does not hold", set(0, {{0, start}, {1, X_GUID{0x77ull}}}), "names no free position",
         {start, second}, {third}},
        {"one hero at two positions", set(0, {{0, start}, {1, start}}), "names no free position", {start, second},
         {third}},
        {"an empty battle line-up", set(0, {}), "an empty battle line-up", {start, second}, {third}},
        {"an unknown line-up type", set(2, {{0, start}}), "no line-up of type 2", {start, second}, {third}},
        {"the second hero replaced by a book copy", replace(0, second, book), nullptr, {start, book}, {third}},
        {"a companion as the replacement", replace(0, book, third), "no free hero", {start, book}, {third}},
        {"a replaced hero outside the line-up", replace(0, second, DevAccount::BookHeroGuid(1)), "no free hero",
         {start, book}, {third}},
    };
    ObjectManager& objects = *DataPool::GetSingleton()->getObjectManager();
    auto* self = static_cast<ObjectSelf*>(objects.CreateObject(OBJECT_TYPE_SELF, DevAccount::kRoleGuid));
    ASSERT_NE(self, nullptr);
    const PlayerData& player = *self->GetPlayerData();
    // The heroes, so that the line-ups the answers carry find them.
    CGAskUserDataPacket data;
    data.m_role = self->GetGUID();
    Exchange(data, {kPlayer, GCSendVIPDataPacket::kPacketID, GCNewItemListPacket::kPacketID,
                    GCNewItemListPacket::kPacketID, GCNewItemListPacket::kPacketID,
                    GCNewHeroListPacket::kPacketID, GCRetUserDataReadyPacket::kPacketID});
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both requests have a line-up type, but Packet itself is not used to reach it, so the
        // packet id decides which cast is right. The casts are unchecked: a third kind of request
        // in the table would need a branch of its own.
        const int type = c.request->GetPacketID() == CGSetMatrixObjectPacket::kPacketID
                             ? static_cast<CGSetMatrixObjectPacket&>(*c.request).m_matrixType
                             : static_cast<CGReplaceFightHeroPacket&>(*c.request).m_matrixType;
        if (c.refusal) {
            ExpectRefused(*c.request, c.refusal);
        } else {
            Exchange(*c.request, {kPlayer}, [&](std::size_t, Packet& p) {
                const auto& record = As<GCRetHumanDetailAttrPacket>(p);
                // Exactly one of the two line-up bits may be set, the one for the line-up that was
                // changed. Bit 41 must be set in both cases.
                EXPECT_EQ(record.m_mask.isSetBit(27), type == 0);
                EXPECT_EQ(record.m_mask.isSetBit(28), type == 1);
                EXPECT_TRUE(record.m_mask.isSetBit(41));
            });
        }
        // The client's model took the answers: its line-ups are the account's.
        for (std::size_t i = 0; i < c.battle.size(); ++i) {
            // The client's list may be shorter than the account's line-up, and a place in it may
            // hold no hero. Both count as an empty GUID, so they match the empty places of the
            // expected line-up. The comparison also runs after a refusal, where it shows that
            // nothing moved.
            const ObjectHero* fighter = player.GetFightHero(0).size() > i ? player.GetFightHero(0)[i] : nullptr;
            EXPECT_EQ(fighter ? fighter->GetGUID() : none, c.battle[i]) << "position " << i;
            const ObjectHero* companion = player.GetFriendTroops(static_cast<int>(i));
            EXPECT_EQ(companion ? companion->GetGUID() : none, c.companions[i]) << "slot " << i;
        }
    }
}

}  // namespace
