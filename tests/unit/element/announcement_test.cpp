// The announcement banner on the persistent node: which announcements show, how long one scrolls,
// what each leaves in the chat store, how scene changes stop and restart it, and the ten-minute tip.
#include "Announcement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Announcement/GCGameAnnouncementPacket.h"
#include "ChatData.h"
#include "DataPool.h"
#include "GlobalNode.h"
#include "ModelTables.h"
#include "NoticeData.h"
#include "PushedEvents.h"
#include "ScreenKit.h"
#include "stage/Layer.h"
#include "stage/Stage.h"
#include "stage/TextLabel.h"

namespace {

constexpr int kAnnouncementTable = 41;
constexpr int kServerKind = 12;  // an announcement kind whose message is its template alone

// Announcement rows: id, kind, template (cell 6), colour codes (cell 7).
struct Row {
    int id;
    int kind;
    const char* pattern;
    const char* colours;
};

class BannerTest : public testenv::ScreenTest {
protected:
    void SetUp() override {
        testenv::ScreenTest::SetUp();
        m_model.Row(testenv::kLangTable, {{0, "1201"}, {1, "System"}, {2, "1"}});
        m_model.Define(kAnnouncementTable, {"Announcement.tab", 8, {}, {6, 7}, {}});
    }
    // Registers the table: call once.
    void Rows(const std::vector<Row>& rows) {
        for (const Row& row : rows)
            m_model.Row(kAnnouncementTable, {{0, std::to_string(row.id)},
                                             {1, std::to_string(row.kind)},
                                             {6, row.pattern},
                                             {7, row.colours}});
        m_model.RegisterAll();
    }
    // A server announcement of that row, queued.
    static void Queue(int id, int priority = 0) {
        GCGameAnnouncementPacket packet;
        packet.m_templateId = id;
        packet.m_type = kServerKind;
        packet.m_third = priority;
        const stage::Ptr<Notice> notice = Notice::create();
        notice->setDate(&packet);
        Notices().pushTonoticeArr(notice.Get());
    }
    static NoticeData& Notices() { return *DataPool::GetSingleton()->getNoticeData(); }
    static ChatData& Chat() { return *DataPool::GetSingleton()->getChatData(); }
    static Announcement& Banner() { return *GlobalNode::getInstance()->getBanner(); }
    // The texts of the strip's labels, in order.
    static std::vector<std::string> StripTexts() {
        std::vector<std::string> texts;
        for (const auto& child : Banner().getStrip()->Children())
            if (auto* label = dynamic_cast<stage::TextLabel*>(child.Get())) texts.push_back(label->Text());
        return texts;
    }
    // The chat texts of channel 0, oldest first.
    static std::vector<std::string> ChatTexts() {
        std::vector<std::string> texts;
        for (int n = 0; n < Chat().GetMsgNumber(0); ++n) {
            Record record;
            Chat().GetChatMsg(0, record, n);
            texts.push_back(record.text);
        }
        return texts;
    }
    static float MeasuredWidth(const std::string& text) {
        return stage::TextLabel::Create(text, Announcement::kFont, Announcement::kFontSize)
            ->ContentSize()
            .width;
    }

    testenv::ModelTables m_model;
};

using Texts = std::vector<std::string>;

TEST_F(BannerTest, AnAnnouncementThatCannotShowIsFiledDroppedAndTheNextStarts) {
    struct Case {
        const char* name;
        const char* pattern;
        const char* colours;
    };
    const Case cases[] = {
        {"fewer codes than pieces", "a|b|c", "1|2"},
        {"no piece", "||", "1|2"},
        {"no codes", "lonely", ""},
    };
    std::vector<Row> rows;
    int id = 10;
    for (const Case& c : cases) rows.push_back({id++, kServerKind, c.pattern, c.colours});
    rows.push_back({99, kServerKind, "Hello|World", "3|9"});
    Rows(rows);
    for (int queued = 10; queued < id; ++queued) Queue(queued, 5);
    Queue(99, 1);
    Enter(SceneManger::SCENE_STATUS_MAIN);

    EXPECT_EQ(StripTexts(), (Texts{"Hello", "World"}));
    EXPECT_TRUE(Banner().isBusy());
    EXPECT_EQ(Notices().getCount(), 0) << "every one played was taken from the queue";
    EXPECT_EQ(ChatTexts(), (Texts{"abc", "", "lonely", "HelloWorld"}));
    Record last;
    Chat().GetChatMsg(0, last, -1);
    EXPECT_EQ(last.type, CHAT_TYPE_ANNOUNCEMENT);
    EXPECT_EQ(last.senderGuid, X_GUID(1));
    EXPECT_EQ(last.senderName, "System");
    EXPECT_TRUE(testenv::PushedEvents().Has(GAME_EVENT_CHATMESSAGE_UPDATA));

    // Code 3 colours its piece; 9 is no code and keeps the label's default.
    const auto& labels = Banner().getStrip()->Children();
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0]->Color(), (stage::Color3{30, 144, 255}));
    EXPECT_EQ(labels[1]->Color(), (stage::Color3{255, 255, 255}));
    EXPECT_FLOAT_EQ(labels[1]->Position().x, labels[0]->ContentSize().width) << "right after the first";
}

TEST_F(BannerTest, AnAnnouncementScrollsItsWholeWidthBeforeTheNextStarts) {
    const std::string wide(60, 'W');
    Rows({{1, kServerKind, "Hi", "1"}, {2, kServerKind, wide.c_str(), "2"}, {3, kServerKind, "Bye", "1"}});
    ASSERT_GT(MeasuredWidth(wide), 640.0f);
    Queue(1, 3);
    Queue(2, 2);
    Queue(3, 1);
    Enter(SceneManger::SCENE_STATUS_MAIN);
    const stage::Layer* strip = Banner().getStrip();

    struct Step {
        float until;  // seconds since the first one started
        Texts shown;
        float stripX;  // where the strip stands then (NAN: not checked)
        int queued;
    };
    // The short one travels from 660 to -650 (the window's width), the wide one to -(width) - 10,
    // each after a second's wait and in 12 s.
    const Step steps[] = {
        {0.9f, {"Hi"}, 660.0f, 2}, {12.8f, {"Hi"}, NAN, 2},     {13.1f, {wide}, 660.0f, 1},
        {25.9f, {wide}, NAN, 1},   {26.2f, {"Bye"}, 660.0f, 0},
    };
    float before = 0.0f;
    for (const Step& step : steps) {
        m_driver.RunFor(step.until - before);
        before = step.until;
        EXPECT_EQ(StripTexts(), step.shown) << step.until;
        EXPECT_EQ(Notices().getCount(), step.queued) << step.until;
        if (!std::isnan(step.stripX)) {
            EXPECT_NEAR(strip->Position().x, step.stripX, 0.5f) << step.until;
        }
    }
    EXPECT_EQ(Banner().getMessageWidth(), 640);
    // The last one ends 13 s after it began, not before.
    m_driver.RunFor(12.7f);
    EXPECT_GT(strip->Position().x, -650.0f - 0.5f);
    m_driver.RunFor(0.5f);
    EXPECT_TRUE(StripTexts().empty());
    EXPECT_FALSE(Banner().isBusy());
}

TEST_F(BannerTest, TheWideOneEndsWhereItsEndLeftTheStrip) {
    const std::string wide(60, 'W');
    Rows({{2, kServerKind, wide.c_str(), "2"}});
    Queue(2);
    Enter(SceneManger::SCENE_STATUS_MAIN);
    EXPECT_EQ(Banner().getMessageWidth(), static_cast<int>(MeasuredWidth(wide)));
    m_driver.RunFor(12.9f);
    EXPECT_NEAR(Banner().getStrip()->Position().x, -MeasuredWidth(wide) - 10.0f, 60.0f);
    EXPECT_EQ(StripTexts(), Texts{wide});
}

TEST_F(BannerTest, LeavingTheMainSceneStopsItAtOnceAndComingBackPlaysTheNext) {
    Rows({{1, kServerKind, "First|part", "1|2"}, {2, kServerKind, "Second", "1"}});
    Queue(1, 2);
    Queue(2, 1);
    Enter(SceneManger::SCENE_STATUS_MAIN);
    m_driver.RunFor(3.0f);
    ASSERT_EQ(StripTexts(), (Texts{"First", "part"}));

    Enter(SceneManger::SCENE_STATUS_BATTLE);
    EXPECT_TRUE(StripTexts().empty());
    EXPECT_EQ(Banner().getStrip()->RunningActionCount(), 0u);
    EXPECT_TRUE(Banner().isBusy());
    m_driver.RunFor(15.0f);
    EXPECT_TRUE(StripTexts().empty()) << "nothing plays outside the main scene";
    EXPECT_EQ(Notices().getCount(), 1);

    Enter(SceneManger::SCENE_STATUS_MAIN);
    EXPECT_EQ(StripTexts(), Texts{"Second"});
    EXPECT_EQ(Notices().getCount(), 0);

    // Entering the main scene again while one scrolls leaves one message in the strip, not two.
    Queue(1);
    Enter(SceneManger::SCENE_STATUS_MAIN);
    EXPECT_EQ(StripTexts(), (Texts{"First", "part"}));
    EXPECT_EQ(Banner().getStrip()->RunningActionCount(), 1u);
}

TEST_F(BannerTest, EveryTenMinutesATipFromTheTableIsPicked) {
    Rows({{100, 14, "Tip A", "1"},
          {101, kServerKind, "Not a tip", "1"},
          {102, 14, "Tip B", "1"},
          {103, 14, "Tip|C", "1|5"}});
    struct Case {
        std::uint32_t drawn;
        Texts shown;
    };
    const Case cases[] = {{0, {"Tip A"}}, {4, {"Tip B"}}, {2, {"Tip", "C"}}};
    Enter(SceneManger::SCENE_STATUS_BATTLE);  // the banner stands still; the tip is picked by hand
    for (const Case& c : cases) {
        Banner().setRandomSource([&c] { return c.drawn; });
        Banner().run(true);
        Banner().clientMsg(0.0f);
        EXPECT_EQ(StripTexts(), c.shown) << c.drawn;
    }

    // The schedule: nothing for 600 s after the banner started, then one tip.
    Banner().setRandomSource([] { return 1u; });
    Enter(SceneManger::SCENE_STATUS_MAIN);
    m_driver.RunFor(599.0f);
    EXPECT_TRUE(StripTexts().empty());
    m_driver.RunFor(1.5f);
    EXPECT_EQ(StripTexts(), Texts{"Tip B"});
    EXPECT_EQ(ChatTexts().back(), "Tip B");
}

TEST_F(BannerTest, WithoutATipRowTheTenMinuteTipShowsNothing) {
    Rows({{101, kServerKind, "Not a tip", "1"}});
    Enter(SceneManger::SCENE_STATUS_MAIN);
    Banner().clientMsg(0.0f);
    EXPECT_TRUE(StripTexts().empty());
    EXPECT_EQ(Notices().getCount(), 0);
    EXPECT_EQ(Chat().GetMsgNumber(0), 0);
    EXPECT_FALSE(Banner().isBusy());
}

}  // namespace
