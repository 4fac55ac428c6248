// Campaign model: chapters and stages from the tables, look-ups, the furthest stage and chapter, fight
// results; the furthest-chapter markers of the player record and the chapter-list request over loopback.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ConnectedClient.h"
#include "Copy/CGAskCopySceneListPacket.h"
#include "Copy/GCUpdateCopyScenePacket.h"
#include "CopySceneManager.h"
#include "DataPool.h"
#include "EventSystem.h"
#include "Game.h"
#include "GameEventDefine.h"
#include "ModelFixtures.h"
#include "ObjectManager.h"
#include "ObjectSelf.h"
#include "PlayerData.h"
#include "PushedEvents.h"
#include "SendPacket.h"

namespace {

using testenv::ModelTest;

// The suite reads the campaign model of the pool that the base fixture supplies. The two accessors
// return references, so a test can compare addresses and change the model in place.
class CampaignModelTest : public ModelTest {
protected:
    CopySceneManager& Campaign() { return *Pool().getCopySceneManager(); }
    // The look-up gives null for an id without a chapter, and this helper dereferences it
    // unchecked. Pass only ids that have a chapter row; the test for the unknown id 77 calls the
    // manager directly for that reason.
    CopySceneGroup& Chapter(int id) { return *Campaign().getCopySceneGroupById(id); }
    // The ids keep the order of getScenes(), so comparing with a literal vector checks the order
    // of the stages as well as which ones are there.
    static std::vector<int> StageIds(const CopySceneGroup& group) {
        std::vector<int> ids;
        for (const auto& scene : group.getScenes()) ids.push_back(scene->getId());
        return ids;
    }
};

TEST_F(CampaignModelTest, ChaptersAndStagesComeFromTheTables) {
    EXPECT_EQ(Campaign().getGroups().size(), 9u);
    EXPECT_EQ(Campaign().getScenePositions().size(), 1u);
    EXPECT_EQ(StageIds(Chapter(testenv::kChapterMain)), (std::vector<int>{101, 102, 103, 104}));
    EXPECT_TRUE(StageIds(Chapter(testenv::kChapterEmpty)).empty()) << "\"-1\": no stages";
    EXPECT_EQ(StageIds(Chapter(testenv::kChapterSkips)), std::vector<int>{401}) << "999 has no stage row";
    EXPECT_EQ(Chapter(testenv::kChapterMain).getName(), "Chapter 1");
    EXPECT_EQ(Campaign().getCopySceneGroupById(77), nullptr);

    CopySceneGroup* group = nullptr;
    // The second argument is an out parameter that receives the chapter owning the stage. Stage
    // 101 is listed by two chapters, and both the chapter and the returned stage object must come
    // from the earlier one.
    CopyScene* shared = Campaign().findCopySceneByID(101, group);
    EXPECT_EQ(group, &Chapter(testenv::kChapterMain)) << "listed twice: the earlier chapter";
    EXPECT_EQ(shared, Chapter(testenv::kChapterMain).getCopySceneById(101));
    // At this point group still holds the main chapter, so the null checked next shows that a
    // failed look-up clears the out argument instead of leaving an old chapter in it.
    EXPECT_EQ(Campaign().findCopySceneByID(999, group), nullptr);
    EXPECT_EQ(group, nullptr);
    EXPECT_EQ(Campaign().getSceneGroupBytype(1).size(), 5u);

    EXPECT_EQ(shared->getRefreshCost(), 0) << "cell 17 of -1";
    EXPECT_EQ(shared->getEnterLv(), 12);
    EXPECT_EQ(shared->getBackgroundMusic(), "gate.mp3");
    EXPECT_EQ(shared->getActionCost(), 6);
    // A stage can be built with an id that has no table row. It then answers with fixed defaults,
    // an enter level of 40 and no music, rather than failing.
    const CopyScene rowless(5555);
    EXPECT_EQ(rowless.getEnterLv(), 40);
    EXPECT_EQ(rowless.getBackgroundMusic(), "");

    // The drop list is reached through other tables, so a gap on the way must end in an empty
    // list. Stages 102 and 103 each break that chain at a different link.
    EXPECT_EQ(shared->GetDropItems(), (std::vector<int>{testenv::kFixtureSword, testenv::kFixturePotion}));
    EXPECT_TRUE(Chapter(testenv::kChapterMain).getCopySceneById(102)->GetDropItems().empty())
        << "missing drop box";
    EXPECT_TRUE(Chapter(testenv::kChapterMain).getCopySceneById(103)->GetDropItems().empty())
        << "no Monster row";
}

TEST_F(CampaignModelTest, FurthestStageAndChapter) {
    CopySceneGroup& main = Chapter(testenv::kChapterMain);
    EXPECT_EQ(main.getMaxEnable(), nullptr) << "all locked";
    // Status 0 means locked here. With 2, 2, 1, 0 the last stage that is not locked is the third,
    // so 103 is the furthest stage although its status is lower than those of 101 and 102.
    const int statuses[] = {2, 2, 1, 0};
    const int ids[] = {101, 102, 103, 104};
    for (int i = 0; i < 4; ++i) Campaign().SetCopyScene(&main, ids[i], statuses[i], 3, 1);
    EXPECT_EQ(main.getMaxEnable(), main.getCopySceneById(103));
    // Both calls must change nothing. A null chapter is not replaced by a search for the stage id:
    // had it been, 101 would now have status 0 instead of 2.
    Campaign().SetCopyScene(nullptr, 101, 0, 0, 0);
    Campaign().SetCopyScene(&main, 201, 1, 0, 0);  // not a stage of this chapter
    EXPECT_EQ(main.getCopySceneById(101)->getStatus(), 2);

    // Marker 5 of kind 1 enables the chapters of type 1 with ids up to 5. Chapters of another type
    // stay disabled even when their id is lower, which the loop checks chapter by chapter.
    Campaign().setPlayerEnableMaxGroup(5, 1);
    for (const auto& group : Campaign().getGroups()) {
        const bool expected = group->getType() == 1 && group->getId() <= 5;
        EXPECT_EQ(group->enabled, expected) << "chapter " << group->getId();
    }
    EXPECT_EQ(Campaign().playerMaxGroup[1], &Chapter(testenv::kChapterD)) << "filed by id, whatever its type";
    Campaign().setPlayerEnableMaxGroup(testenv::kChapterMain, 0);
    EXPECT_EQ(Campaign().playerMaxGroup[0], &main);
    // Kinds 0 and 1 have entries of their own in playerMaxGroup. Kind 7 lands in entry 2, so the
    // kind is never used as a raw index beyond the array.
    Campaign().setPlayerEnableMaxGroup(testenv::kChapterD12, 7);
    EXPECT_EQ(Campaign().playerMaxGroup[2], &Chapter(testenv::kChapterD12)) << "other types share entry 2";

    // Making a chapter current also picks its furthest stage, here 103. That depends on the main
    // chapter having been filed as the furthest one in entry 0 a few lines above, so keep this
    // call after it.
    Campaign().setCurSceneGroup(&main);
    EXPECT_EQ(Campaign().current[0].group, &main);
    EXPECT_EQ(Campaign().current[0].scene, main.getCopySceneById(103));
}

TEST_F(CampaignModelTest, FightResultsAndTheirRewards) {
    CopyScene& stage = *Chapter(testenv::kChapterMain).getCopySceneById(101);
    std::string name, desc, icon;
    int count = -1, extra = -1;
    EXPECT_FALSE(stage.GetAwardItem(0, name, desc, icon, count, extra)) << "no fight yet";

    // The array must have the full capacity although three entries are filled: the last call below
    // passes a count of 100000, which is cut to kAwardCapacity, and a shorter array would then be
    // read past its end.
    auto items = std::make_unique<CopySceneItem[]>(CopyScene::kAwardCapacity);  // as the packet holds them
    items[0] = {testenv::kFixtureSword, 1};
    items[1] = {testenv::kFixturePotion, 5};
    items[2] = {testenv::kFixturePotion, 2};
    // The negative experience is stored as 0. The potion appears twice on purpose: entries are not
    // merged by item, so position 1 reports 5 and not 7.
    stage.SetFightResult(300, -4, items.get(), 3);
    EXPECT_EQ(stage.lastGold, 300);
    EXPECT_EQ(stage.lastExp, 0);
    ASSERT_TRUE(stage.GetAwardItem(1, name, desc, icon, count, extra));
    EXPECT_EQ(name, "Potion");
    EXPECT_EQ(count, 5);
    // With three awards the valid positions are 0 to 2; position 3 and negative positions are
    // refused.
    EXPECT_FALSE(stage.GetAwardItem(3, name, desc, icon, count, extra));
    EXPECT_FALSE(stage.GetAwardItem(-1, name, desc, icon, count, extra));

    // The next fight's entry 1 has no item: it must not show the earlier potion.
    items[1] = {-1, 9};
    // An entry without an item is stored as id -1 with count 0, so the 9 sent beside it is lost.
    // Position 2 held a potion after the first fight and is now hidden by the smaller count.
    stage.SetFightResult(10, 20, items.get(), 2);
    count = -1;
    EXPECT_FALSE(stage.GetAwardItem(1, name, desc, icon, count, extra));
    EXPECT_EQ(stage.awardIds[1], -1);
    EXPECT_EQ(stage.awardCounts[1], 0);
    EXPECT_FALSE(stage.GetAwardItem(2, name, desc, icon, count, extra)) << "outside the new count";
    stage.SetFightResult(0, 0, items.get(), 100000);
    EXPECT_EQ(stage.awardCount, CopyScene::kAwardCapacity) << "a count above the arrays is cut";
}

class FurthestChapterTest : public CampaignModelTest {};

TEST_F(FurthestChapterTest, PackedSAndDValues) {
    // One number carries two chapter ids: value / 1000 is the D id and value % 1000 the S id, so
    // 12034 gives D 12 and S 34. A part that is 0 reads as -1, as in 5000 and 999. The largest
    // accepted value is 999999; 1000000 leaves both at -1.
    const struct {
        int value;
        int s;
        int d;
    } cases[] = {
        {12034, 34, 12}, {5000, -1, 5}, {999, 999, -1}, {1000000, -1, -1}, {999999, 999, 999},
    };
    for (const auto& c : cases) {
        // A new record for each value keeps a marker set by an earlier case from hiding one that
        // was not set.
        PlayerData record;
        record.SetMaxCopySceneGroupIDS(c.value);
        EXPECT_EQ(record.GetMaxCopySceneGroupID(1), c.s) << c.value;
        EXPECT_EQ(record.GetMaxCopySceneGroupID(2), c.d) << c.value;
    }
    PlayerData record;
    record.SetMaxCopySceneGroupIDS(12034);
    // This record is a local object that belongs to no player, yet its setters still update the
    // shared campaign model.
    EXPECT_EQ(Campaign().playerMaxGroup[1], &Chapter(testenv::kChapterS34)) << "told with kind 1";
    EXPECT_EQ(Campaign().playerMaxGroup[2], &Chapter(testenv::kChapterD12)) << "told with kind 2";
    // This setter takes a plain chapter id, not a packed value. Moving the marker to the second
    // main chapter enables the first one too.
    record.SetMaxCopySceneGroupID(testenv::kChapterMainTwo);
    EXPECT_EQ(Campaign().playerMaxGroup[0], &Chapter(testenv::kChapterMainTwo)) << "told with kind 0";
    EXPECT_TRUE(Chapter(testenv::kChapterMain).enabled);
    record.SetMaxCopySceneGroupIDD(testenv::kChapterD);
    EXPECT_EQ(record.GetMaxCopySceneGroupID(2), testenv::kChapterD);
}

// The requests over real loopback TCP, with the fixture tables loaded by the root object.
class CampaignRequestTest : public nettest::ConnectedClientTest {
protected:
    // The order matters: the base class connects first, then the tables are written, then the
    // reload reads them. The closing Tick(0) empties the event queue, so the tests see only the
    // events they cause themselves.
    void SetUp() override {
        ConnectedClientTest::SetUp();
        testenv::AddModelFixtures(m_tables);
        m_tables.WriteAll();
        Game::GetSingleton()->ReInitialWithNewRes();
        ASSERT_EQ(Network().GetNetworkState(), 4) << "the reload keeps the connection";
        EventSystem::GetSingleton()->Tick(0);
    }
    CopySceneManager& Campaign() { return *DataPool::GetSingleton()->getCopySceneManager(); }
    CopySceneGroup& Chapter(int id) { return *Campaign().getCopySceneGroupById(id); }
    // The chapter ids of the scene-list requests the server read.
    std::vector<int> Requests() {
        std::vector<int> ids;
        // Frames that do not decode as a scene-list request are passed over, so other traffic
        // cannot disturb the expected ids.
        for (const nettest::ClientFrame& frame : ServerFrames()) {
            CGAskCopySceneListPacket packet;
            if (nettest::TestGameServer::Decode(frame, packet)) ids.push_back(packet.m_groupId);
        }
        return ids;
    }
    testenv::ModelTables m_tables;
};

TEST_F(CampaignRequestTest, AnUnloadedOrUnknownChapterIsAskedFor) {
    SendLogicPacket::askSceneList(testenv::kChapterMain, false);
    SendLogicPacket::askSceneList(4040, true);
    EXPECT_TRUE(Campaign().selectOnList) << "takes the last argument";
    EXPECT_FALSE(testenv::PushedEvents().Has(GAME_EVENT_LEVELLIST_SHOW));
    // The requests travel over a socket, so both frames have to be collected before their ids are
    // read. The chapter without a row is sent as well: the client does not filter unknown ids.
    ASSERT_TRUE(CollectFrames(2));
    EXPECT_EQ(Requests(), (std::vector<int>{testenv::kChapterMain, 4040}));
}

TEST_F(CampaignRequestTest, ALoadedChapterOpensTheLevelListWithoutARequest) {
    // The scene type selects the entry of current: 0 and 1 have their own, and 5 falls into the
    // shared entry 2.
    const struct {
        int sceneType;
        int slot;
    } types[] = {{0, 0}, {1, 1}, {5, 2}};
    CopySceneGroup& main = Chapter(testenv::kChapterMain);
    // Setting the flag by hand takes the place of a received stage list. It makes askSceneList
    // answer from the model and push the event instead of sending a request.
    main.loaded = true;
    Campaign().SetCopyScene(&main, 101, 2, 3, 0);
    Campaign().SetCopyScene(&main, 102, 1, 0, 0);
    for (const auto& t : types) {
        // The marker must go into the same entry that the scene type selects; otherwise the
        // chapter would become current without its stage being chosen.
        Campaign().setPlayerEnableMaxGroup(testenv::kChapterMain, t.slot);
        DataPool::GetSingleton()->setsceneType(t.sceneType);
        SendLogicPacket::askSceneList(testenv::kChapterMain, true);
        EXPECT_TRUE(Campaign().selectOnList);
        EXPECT_EQ(testenv::PushedEvents().Ids(), std::vector<int>{GAME_EVENT_LEVELLIST_SHOW}) << t.sceneType;
        EXPECT_EQ(Campaign().current[t.slot].group, &main) << t.sceneType;
        EXPECT_EQ(Campaign().current[t.slot].scene, main.getCopySceneById(102)) << "its furthest stage";
        // The tick clears the pushed event, so the next round again expects exactly one.
        EventSystem::GetSingleton()->Tick(0);
    }
    // Not the furthest chapter: current, but its stage is left alone.
    CopySceneGroup& two = Chapter(testenv::kChapterMainTwo);
    two.loaded = true;
    DataPool::GetSingleton()->setsceneType(0);
    SendLogicPacket::askSceneList(testenv::kChapterMainTwo, false);
    EXPECT_FALSE(Campaign().selectOnList);
    EXPECT_EQ(Campaign().current[0].group, &main) << "make-current false";
    SendLogicPacket::askSceneList(testenv::kChapterMainTwo, true);
    EXPECT_EQ(Campaign().current[0].group, &two);
    // Group and scene of one entry can belong to different chapters: the group is now the second
    // main chapter while the scene is still stage 102 of the first.
    EXPECT_EQ(Campaign().current[0].scene, main.getCopySceneById(102));

    // The server receives this request alone, which also proves that the calls for loaded chapters
    // above sent nothing.
    SendLogicPacket::askSceneList(testenv::kChapterEmpty, true);  // not loaded: the one request
    ASSERT_TRUE(CollectFrames(1));
    EXPECT_EQ(Requests(), std::vector<int>{testenv::kChapterEmpty});
}

TEST_F(CampaignRequestTest, TheFirstFurthestChapterAsksForItsListOnce) {
    auto* self = static_cast<ObjectSelf*>(
        DataPool::GetSingleton()->getObjectManager()->CreateObject(OBJECT_TYPE_SELF, X_GUID(0x5E1F)));
    PlayerData& record = *self->GetPlayerData();
    // A kind asks for its list when its marker is first set. Repeating 12034 adds no request, and
    // moving the main marker to the second chapter adds none either, which leaves three requests
    // from five calls.
    record.SetMaxCopySceneGroupIDS(12034);  // S 34 first, then D 12
    record.SetMaxCopySceneGroupIDS(12034);
    record.SetMaxCopySceneGroupID(testenv::kChapterMain);
    record.SetMaxCopySceneGroupID(testenv::kChapterMainTwo);
    record.SetMaxCopySceneGroupIDS(1000000);  // refused: nothing asked
    ASSERT_TRUE(CollectFrames(3));
    // Once the three expected frames are in, one more tick gives a surplus request the chance to
    // show up before the list is compared.
    Tick();
    EXPECT_EQ(Requests(),
              (std::vector<int>{testenv::kChapterS34, testenv::kChapterD12, testenv::kChapterMain}));
    // The marker still moves to the later chapter although nothing was asked for it.
    EXPECT_EQ(record.GetMaxCopySceneGroupID(0), testenv::kChapterMainTwo);
}

}  // namespace
