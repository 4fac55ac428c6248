// Quests and announcements: the state order, mission rows, notice ids, messages from the template and
// the priority queue.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Announcement/GCGameAnnouncementPacket.h"
#include "DataPool.h"
#include "Mail/MissionData.h"
#include "ModelFixtures.h"
#include "NoticeData.h"
#include "QuestData.h"

namespace {

// Follows quests and announcements from server records, through the model tables, to the text and
// order a player sees. Quest records go into QuestData, which needs a mission row for each and
// sorts when asked. Announcement packets go through Notice::setDate(), which fills a template row,
// and the notices then enter the queue of NoticeData by priority. Notices are reference counted
// and their id counter is shared, so the fixture resets that counter and the tests count the live
// objects.
constexpr int kMissionTable = 31;
constexpr int kAnnouncementTable = 41;
constexpr int kStageWithChapter = 777;
// Used wherever a test needs an id without a row: hero, mission, stage or template.
constexpr int kNoRow = 4242;

class QuestNoticeTest : public testenv::ModelTest {
protected:
    void SetUp() override {
        testenv::ModelTest::SetUp();
        // The counter outlives the notices. Without the reset, the wrap test would start at a
        // number that depends on the tests run before it.
        Notice::ResetIdCounter();
    }

    void AddRows(testenv::ModelTables& tables) override {
        tables.Define(kMissionTable, {"Mission.tab", 11, {}, {3, 4}, {}});
        // Column 2 is the goal and column 3 the text; they come back through getNum() and
        // getDesc().
        for (int id = 5; id <= 9; ++id)
            tables.Row(kMissionTable,
                       {{0, std::to_string(id)}, {2, "10"}, {3, "Task " + std::to_string(id)}});
        tables.Define(kAnnouncementTable, {"Announcement.tab", 8, {}, {6, 7}, {}});
        // The number of places matters: template 3 has more of them than its kind fills, so the
        // test can see that the rest stay as they are.
        const struct {
            int id;
            const char* pattern;
        } templates[] = {{1, "%s got %s x%s"},  {6, "%s: %s %s %s"},
                         {5, "%s found %s"},    {8, "%s cleared %s / %s with %s"},
                         {11, "%s reached %s"}, {3, "%s %s %s %s"}};
        for (const auto& t : templates)
            tables.Row(kAnnouncementTable, {{0, std::to_string(t.id)}, {6, t.pattern}, {7, "more"}});
        // Kind 8 writes the chapter before the stage, so the row needs the chapter id in column 6
        // as well as the name in column 1.
        tables.Row(testenv::kCopySceneTable, {{0, std::to_string(kStageWithChapter)},
                                              {1, "Peak"},
                                              {6, std::to_string(testenv::kChapterMain)}});
    }
};

// Fills only the first progress slot, the one that getDoneNum() reports here.
MissionData Mission(int id, int state, int done = 0) {
    MissionData record;
    record.m_id = id;
    record.m_state = state;
    record.m_progress[0] = done;
    return record;
}

TEST_F(QuestNoticeTest, QuestsSortByStateThenHigherIdAndNeedTheirRow) {
    QuestData& quests = *Pool().getQuestData();
    EXPECT_FALSE(quests.getListReceived());
    // The expected order 9, 6, 8, 7, 5 has the states 2, 2, 1, 4, 0, so the states are ranked by
    // their own order and not by size. Quests 9 and 6 share state 2, and the higher id goes first.
    const int states[] = {0, 2, 4, 1, 2};  // ids 5 to 9
    for (int i = 0; i < 5; ++i) {
        const MissionData record = Mission(5 + i, states[i], i);
        quests.setServerData(&record);
    }
    quests.sortData();
    std::vector<int> order;
    for (int i = 0; i < quests.getQuestCount(); ++i) order.push_back(quests.getQuest(i)->getId());
    EXPECT_EQ(order, (std::vector<int>{9, 6, 8, 7, 5}));

    Quest* quest = quests.getQuestbyId(7);
    EXPECT_EQ(quest->getState(), 4);
    EXPECT_EQ(quest->getDoneNum(), 2);
    EXPECT_EQ(quest->getNum(), 10);
    EXPECT_EQ(quest->getDesc(), "Task 7");

    // State 1 was accepted for quest 8, so only the missing row can keep this quest out.
    const MissionData orphan = Mission(kNoRow, 1);
    quests.setServerData(&orphan);
    EXPECT_EQ(quests.getQuestCount(), 5) << "a quest without a mission row is taken out";

    // The lookup changes the store: an id it does not hold adds a quest, and that quest still
    // reads -1 for id and state, not 123.
    Quest* fresh = quests.getQuestbyId(123);
    EXPECT_EQ(quests.getQuestCount(), 6) << "an unknown id appends a quest";
    EXPECT_EQ(fresh->getId(), -1);
    EXPECT_EQ(fresh->getState(), -1);

    quests.setListReceived(true);
    quests.setSecondFlag(true);
    quests.Release();
    EXPECT_EQ(quests.getQuestCount(), 0);
    EXPECT_FALSE(quests.getSecondFlag());
    EXPECT_TRUE(quests.getListReceived()) << "only Initial clears it";
    quests.Initial();
    EXPECT_FALSE(quests.getListReceived());
}

std::unique_ptr<GCGameAnnouncementPacket> Announcement(int templateId, int type, const char* name) {
    auto packet = std::make_unique<GCGameAnnouncementPacket>();
    packet->m_templateId = templateId;
    packet->m_type = type;
    packet->m_playerName.Set(name);
    return packet;
}

TEST_F(QuestNoticeTest, MessagesFillTheTemplateLeftToRight) {
    const std::string sword = std::to_string(testenv::kFixtureSword);
    // The template picks the pattern, and the type picks the fields that fill it. In the kind 6
    // case the name is followed by three heroes; the one without a row uses up no place, so Broken
    // moves into the third and the fourth keeps its %s. In the kind 5 case the inserted %s%s is
    // not filled again: Sword goes to the template's own second place.
    struct Case {
        const char* what;
        int templateId;
        int type;
        const char* name;
        int hero0, hero1, hero2, count, equip, item, number;
        const char* message;
    } cases[] = {
        {"kind 1", 1, 1, "Ann", testenv::kFixtureHero, -1, -1, 0, -1, -1, 3, "Ann got Archer x3"},
        {"kind 1 without hero row", 1, 1, "Ann", kNoRow, -1, -1, 0, -1, -1, 3, ""},
        {"kind 6 skips a hero without row", 6, 6, "Ann", testenv::kFixtureHero, kNoRow,
         testenv::kFixtureHeroBadSkill, 3, -1, -1, 0, "Ann: Archer Broken %s"},
        {"a name holding %s stays text", 5, 5, "%s%s", -1, -1, -1, 0, testenv::kFixtureSword, -1, 0,
         "%s%s found Sword"},
        {"kind 8", 8, 8, "Ann", -1, -1, -1, 0, testenv::kFixtureSword, kStageWithChapter, 0,
         "Ann cleared Chapter 1 / Peak with Sword"},
        {"kind 8 without stage row", 8, 8, "Ann", -1, -1, -1, 0, testenv::kFixtureSword, kNoRow, 0, ""},
        {"kind 11 without a name", 11, 11, "", -1, -1, -1, 0, -1, 42, 0, "42 reached %s"},
        {"missing template", kNoRow, 11, "Ann", -1, -1, -1, 0, -1, 42, 0, ""},
        {"other kind adds nothing", 3, 12, "Ann", -1, -1, -1, 0, -1, -1, 0, "Ann %s %s %s"},
    };
    for (const Case& c : cases) {
        auto packet = Announcement(c.templateId, c.type, c.name);
        packet->m_heroIds[0] = c.hero0;
        packet->m_heroIds[1] = c.hero1;
        packet->m_heroIds[2] = c.hero2;
        packet->m_listCount = c.count;
        packet->m_equipIds[0] = c.equip;
        packet->m_itemId = c.item;
        packet->m_number = c.number;
        // This field comes back as the priority, and it is set even when the message stays empty.
        packet->m_third = 7;
        stage::Ptr<Notice> notice = Notice::create();
        notice->setDate(packet.get());
        EXPECT_EQ(notice->getMessageName(), c.message) << c.what;
        EXPECT_EQ(notice->getPriority(), 7) << c.what;
        EXPECT_EQ(notice->getAnnouncementId(), c.templateId) << c.what;
    }
    // Each notice was held only by the pointer of its own loop pass, so a number above 0 would
    // mean that something kept a reference.
    EXPECT_EQ(stage::Object::LiveCount("Notice"), 0);
}

TEST_F(QuestNoticeTest, NoticeIdsCountTo9999ThenStartAgain) {
    std::string last;
    // Each notice dies at the end of its statement, yet the counter goes on.
    for (int i = 1; i <= Notice::kLastCounter; ++i) last = Notice::create()->getID();
    ASSERT_EQ(last.size(), 12u);
    // The counter is the last four of the 12 characters, padded with zeros. After 9999 it goes to
    // 0001, not to 0000.
    EXPECT_EQ(last.substr(8), "9999");
    EXPECT_EQ(Notice::create()->getID().substr(8), "0001");
}

TEST_F(QuestNoticeTest, QueueOrdersByPriorityKeepsArrivalAndOnePerId) {
    NoticeData& queue = *Pool().getNoticeData();
    // Hands its own reference back. Where the caller drops it, the queue is the only holder, and
    // the live counts below build on that.
    auto push = [&queue](int priority) {
        auto packet = Announcement(kNoRow, 12, "");
        packet->m_third = priority;
        stage::Ptr<Notice> notice = Notice::create();
        notice->setDate(packet.get());
        queue.pushTonoticeArr(notice.Get());
        return notice;
    };
    // The four calls give the order 5, 3, 3, 1, with the two equal notices in the order they
    // arrived.
    push(5);
    const stage::Ptr<Notice> firstThree = push(3);
    push(1);
    const stage::Ptr<Notice> secondThree = push(3);
    queue.pushTonoticeArr(secondThree.Get());
    queue.pushTonoticeArr(nullptr);
    ASSERT_EQ(queue.getCount(), 4) << "the same notice twice stays once";
    EXPECT_EQ(queue.getNotice(1), firstThree.Get());
    EXPECT_EQ(queue.getNotice(2), secondThree.Get()) << "between the 3 and the 1";
    EXPECT_EQ(queue.getNotice(3)->getPriority(), 1);
    EXPECT_EQ(queue.getMessage()->getPriority(), 5);

    queue.delYuanSuArr(queue.getMessage());  // the queue held the last reference
    EXPECT_EQ(queue.getMessage(), firstThree.Get());
    // Left are the two notices of priority 3 and the one of priority 1, which only the queue
    // holds; Release() therefore ends that one alone.
    EXPECT_EQ(stage::Object::LiveCount("Notice"), 3);
    queue.Release();
    EXPECT_EQ(queue.getMessage(), nullptr);
    EXPECT_EQ(stage::Object::LiveCount("Notice"), 2) << "the test still holds two";
}

}  // namespace
