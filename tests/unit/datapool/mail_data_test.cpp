// Mail store: the display order, the pooled messages, the unread count and the three mail requests.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ConnectedClient.h"
#include "EventSystem.h"
#include "GameEventDefine.h"
#include "Mail/CGMailDelPacket.h"
#include "Mail/CGMailReadPacket.h"
#include "Mail/CGMailWritePacket.h"
#include "Mail/GCMailOpenPacket.h"
#include "MailData.h"
#include "PushedEvents.h"
#include "TestEnv.h"
#include "TestTables.h"

namespace {

struct MailFixture {
    int index;
    int status;  // 1 opened
    int date;
    int time;
    int type = 0;
};

std::unique_ptr<MailBoxData> Box(const std::vector<MailFixture>& mails) {
    auto box = std::make_unique<MailBoxData>();
    box->m_count = static_cast<int>(mails.size());
    for (size_t i = 0; i < mails.size(); ++i) {
        Mail& m = box->m_mails[i];
        m.m_index = mails[i].index;
        m.m_status = mails[i].status;
        m.m_date = mails[i].date;
        m.m_time = mails[i].time;
        m.m_type = mails[i].type;
        m.m_sender = X_GUID(1000 + static_cast<std::uint64_t>(mails[i].index));
        m.m_senderName.Set(("sender" + std::to_string(mails[i].index)).c_str());
        m.m_title.Set(("title" + std::to_string(mails[i].index)).c_str());
    }
    return box;
}

std::vector<int> Order(const MailData& store) {
    std::vector<int> indices;
    for (const Message* m : store.getMessageList()) indices.push_back(m->getIndex());
    return indices;
}

class MailDataTest : public testenv::CleanTest {
protected:
    void SetUp() override {
        CleanTest::SetUp();
        mail.Initial();
    }
    MailData mail;
};

TEST_F(MailDataTest, UnreadFirstThenTheLaterDateThenTheLaterTime) {
    const struct {
        const char* what;
        std::vector<MailFixture> mails;
        std::vector<int> order;
    } cases[] = {
        {"opened of the latest date last",
         {{1, 1, 20260301, 100000}, {2, 0, 20260101, 100000}, {3, 0, 20260201, 90000}},
         {3, 2, 1}},
        {"same date: later time first", {{1, 0, 20260101, 80000}, {2, 0, 20260101, 235959}}, {2, 1}},
        {"opened among themselves by date",
         {{1, 1, 20250101, 0}, {2, 1, 20260101, 0}, {3, 0, 20240101, 0}},
         {3, 2, 1}},
    };
    for (const auto& c : cases) {
        const auto box = Box(c.mails);
        mail.setServerData(box.get());
        EXPECT_EQ(Order(mail), c.order) << c.what;
    }
}

TEST_F(MailDataTest, EveryBoxRebuildsTheListFromThePool) {
    const auto three = Box({{1, 0, 1, 0}, {2, 1, 1, 0}, {3, 0, 1, 0}});
    mail.setServerData(three.get());
    EXPECT_EQ(mail.getMailNum(), 3);
    EXPECT_EQ(mail.getUnreadCount(), 2);
    EXPECT_TRUE(mail.getNotifyMail());
    EXPECT_EQ(mail.getPoolSize(), 3);

    mail.setServerData(Box({}).get());
    EXPECT_EQ(mail.getMailNum(), 0) << "a box of 0 mails";
    EXPECT_FALSE(mail.getNotifyMail());
    EXPECT_EQ(mail.getUnreadCount(), 0);
    EXPECT_EQ(mail.getPoolSize(), 3) << "the messages stay for reuse";
    for (int i : {-1, 0}) EXPECT_EQ(mail.getMail(i), nullptr) << i;

    const auto two = Box({{7, 1, 1, 0}, {8, 1, 1, 0}});
    mail.setServerData(two.get());
    EXPECT_EQ(mail.getPoolSize(), 3) << "free messages are reused";
    EXPECT_FALSE(mail.getNotifyMail());
    ASSERT_NE(mail.getMail(1), nullptr);
    EXPECT_EQ(mail.getMail(1)->m_index, 8);
    for (int i : {-1, 2}) EXPECT_EQ(mail.getMail(i), nullptr) << i;

    auto bad = Box({{1, 0, 1, 0}});
    bad->m_count = -4;
    mail.setServerData(bad.get());
    EXPECT_EQ(mail.getMailNum(), 0) << "a negative count lists nothing";
    bad->m_count = MailBoxData::kCapacity + 1;
    mail.setServerData(bad.get());
    EXPECT_EQ(mail.getMailNum(), MailBoxData::kCapacity) << "at most the box's room";
    mail.setServerData(nullptr);
    EXPECT_EQ(mail.getMailNum(), 0);
}

TEST_F(MailDataTest, MessagesShowTheirRecord) {
    testenv::TestTables tables;
    ASSERT_NE(tables.Register(21, "id\ttext\tpresent\nINT\tSTRING\tINT\n735\tSystem\t1\n"), nullptr);
    const auto box = Box({{1, 0, 20260315, 93005, 1}, {2, 1, 20260101, 0, 2}, {3, 1, 20250101, 0, 3}});
    box->m_mails[0].m_systemSubType = 6;
    box->m_mails[2].m_systemSubType = 6;
    mail.setServerData(box.get());
    const Message& system = *mail.getMessage(0);
    EXPECT_EQ(system.getSenderName(), "System");
    EXPECT_EQ(mail.getMessage(1)->getSenderName(), "System") << "type 2";
    EXPECT_EQ(mail.getMessage(2)->getSenderName(), "sender3");
    EXPECT_EQ(system.getSysyemSubType(), 6);
    EXPECT_EQ(mail.getMessage(2)->getSysyemSubType(), -1) << "type 3";
    EXPECT_EQ(system.getDate(), "2026/03/15");
    EXPECT_EQ(system.getDateHour(), "09:30:05");
    EXPECT_EQ(system.getTitle(), "title1");
    EXPECT_STREQ(system.getIcon(), "ZV_MailIcon_UnRead.png");
    EXPECT_STREQ(mail.getMessage(1)->getIcon(), "ZV_MailIcon_Read.png");
    EXPECT_FALSE(system.CanRevenge());
    EXPECT_TRUE(system.getRevengeGUID().IsNone());

    // A read without a request opens the mail; every read counts and tells the message screen.
    EventSystem::GetSingleton()->Initial();
    mail.getMessage(0)->Read(false, 0);
    EXPECT_TRUE(mail.getMessage(0)->isOpened());
    EXPECT_EQ(mail.getUnreadCount(), 0);
    EXPECT_FALSE(mail.getNotifyMail());
    EXPECT_TRUE(testenv::PushedEvents().Has(GAME_EVENT_MESSAGE_UPDATA));
    mail.getMessage(1)->Read(false, 0);
    EXPECT_EQ(mail.getUnreadCount(), 0) << "never below 0";
}

// The requests reach the test game server; the box the store keeps outlives the packet it came in.
class MailRequestTest : public nettest::ConnectedClientTest {
protected:
    template <class P>
    std::vector<std::unique_ptr<P>> Decoded() {
        std::vector<std::unique_ptr<P>> packets;
        for (const nettest::ClientFrame& frame : ServerFrames()) {
            auto packet = std::make_unique<P>();
            if (nettest::TestGameServer::Decode(frame, *packet)) packets.push_back(std::move(packet));
        }
        return packets;
    }
    MailData mail;
};

TEST_F(MailRequestTest, ReadReplyAndDeleteSendTheirRequests) {
    mail.Initial();
    const auto box = Box({{11, 1, 2, 0}, {12, 0, 1, 0}});
    mail.setServerData(box.get());
    Message& opened = *mail.getMessage(1);
    Message& unread = *mail.getMessage(0);
    ASSERT_EQ(opened.getIndex(), 11);

    opened.Read(true, 1);  // already opened: no request
    EXPECT_EQ(mail.getUnreadCount(), 0) << "the count drops all the same";
    EXPECT_TRUE(testenv::PushedEvents().Has(GAME_EVENT_MESSAGE_UPDATA));
    unread.Read(true, 0x1FF);
    EXPECT_TRUE(unread.isOpened()) << "the request was written";
    unread.Reply("Re: hello", std::string(300, 'x'));
    unread.Delete();
    ASSERT_TRUE(CollectFrames(3));

    const auto reads = Decoded<CGMailReadPacket>();
    ASSERT_EQ(reads.size(), 1u);
    EXPECT_EQ(reads[0]->m_index, 12);
    EXPECT_EQ(reads[0]->m_choice, 0xFF) << "the low byte";
    const auto writes = Decoded<CGMailWritePacket>();
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0]->m_receiver, X_GUID(1012));
    EXPECT_EQ(writes[0]->m_title.View(), "Re: hello");
    EXPECT_EQ(writes[0]->m_text.View(), std::string(255, 'x'));
    const auto deletes = Decoded<CGMailDelPacket>();
    ASSERT_EQ(deletes.size(), 1u);
    EXPECT_EQ(deletes[0]->m_index, 12);
}

TEST_F(MailRequestTest, TheBoxOutlivesThePacketObjectAndTheNetwork) {
    mail.Initial();
    int boxes = 0;
    OnHandled([this, &boxes](short id, Packet* packet) {
        if (id == 122 && boxes++ == 0) mail.setServerData(&static_cast<GCMailOpenPacket*>(packet)->m_box);
    });
    auto first = std::make_unique<GCMailOpenPacket>();
    first->m_box = *Box({{5, 0, 20260101, 0}});
    ASSERT_TRUE(Deliver(nettest::TestGameServer::FrameOf(*first)));
    Tick();
    auto second = std::make_unique<GCMailOpenPacket>();
    second->m_box = *Box({{6, 1, 20270101, 0}, {7, 1, 20270101, 0}});
    ASSERT_TRUE(Deliver(nettest::TestGameServer::FrameOf(*second)));
    Tick();
    ASSERT_EQ(boxes, 2);
    ASSERT_EQ(mail.getMailNum(), 1);
    EXPECT_EQ(mail.getMessage(0)->getTitle(), "title5") << "the pooled object was reused";

    Network().Release();
    EXPECT_EQ(mail.getMail(0)->m_index, 5);
    EXPECT_EQ(mail.getMessage(0)->getSenderName(), "sender5");
    mail.getMessage(0)->Read(true, 0);  // no network: nothing written, still counted
    EXPECT_FALSE(mail.getMessage(0)->isOpened());
    EXPECT_EQ(mail.getUnreadCount(), 0);
}

}  // namespace
