// Notice board: group choice, accumulation, field order, malformed documents, the local copy and the pool's
// keeping rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataPool.h"
#include "Game.h"
#include "PlacardData.h"
#include "ServerListData.h"
#include "TestEnv.h"
#include "system/Console.h"

namespace {

// Servers 3, 4 and 7, and 12 merged into 3.
const std::string kServers =
    "id\tname\tip\tport\tspare\tupdate\tstate\tcombine\n"
    "INT\tSTRING\tSTRING\tINT\tSTRING\tSTRING\tINT\tINT\n"
    "3\tThree\t10.0.0.3\t7003\tx\thttp://u3\t1\t-1\n"
    "4\tFour\t10.0.0.4\t7004\tx\thttp://u4\t1\t-1\n"
    "7\tSeven\t10.0.0.7\t7007\tx\thttp://u7\t1\t-1\n"
    "12\tTwelve\t10.0.0.12\t7012\tx\thttp://u12\t1\t3\n";

std::string Notice(int id, const std::string& content) {
    return "<n><id>" + std::to_string(id) + "</id><content>" + content +
           "</content><color>255,0,0</color>"
           "<font>Arial-BoldMT</font><size>24</size></n>";
}

std::string Group(const std::string& id, const std::string& notices) {
    return "<g ID=\"" + id + "\">" + notices + "</g>";
}

std::vector<char> Bytes(const std::string& text) {
    return std::vector<char>(text.begin(), text.end());
}

class PlacardDataTest : public testenv::CleanTest {
protected:
    void SetUp() override {
        CleanTest::SetUp();
        DataPool::GetSingleton()->Initial();
        ServerListData* list = DataPool::GetSingleton()->getServerListData();
        ASSERT_EQ(list->loadFromDownload(kServers.data(), kServers.size()), 1);
        Game::sm_sdardPath = m_dir.Path();
    }

    // Reads a document for a chosen server into the pool's notice board.
    int Read(int server, const std::string& xml) {
        Game::sm_SelectServer = server;
        const std::vector<char> bytes = Bytes(xml);
        return DataPool::GetSingleton()->readPlacardData(&bytes);
    }

    PlacardData& Board() { return *DataPool::GetSingleton()->GetPlacardData(); }

    // Notice ids and contents stored for a server, in order.
    std::vector<std::string> Stored(int server) {
        Board().setCurrentPlacardID(server);
        std::vector<std::string> out;
        for (int i = 0; i < Board().getRecordNums(); ++i) {
            const PlacardRecord* record = Board().getPlacardRecord(static_cast<unsigned>(i));
            out.push_back(std::to_string(record->getId()) + ":" +
                          (record->getContent() ? record->getContent() : "null"));
        }
        return out;
    }
};

TEST_F(PlacardDataTest, GroupOfTheServerWinsOverAll) {
    const std::string xml = "<root>" + Group("all", Notice(1, "everyone")) +
                            Group("3", Notice(2, "three") + Notice(3, "more")) +
                            Group("4", Notice(4, "four")) + "</root>";
    EXPECT_EQ(Read(3, xml), 1);
    EXPECT_EQ(Stored(3), (std::vector<std::string>{"2:three", "3:more"}));
    EXPECT_TRUE(Stored(4).empty());
    Board().setCurrentPlacardID(3);
    const PlacardRecord* first = Board().getPlacardRecord(0);
    ASSERT_NE(first, nullptr);
    EXPECT_STREQ(first->getColor(), "255,0,0");
    EXPECT_STREQ(first->getFont(), "Arial-BoldMT");
    EXPECT_STREQ(first->getSize(), "24");
}

TEST_F(PlacardDataTest, AllGroupIsFiledUnderTheCombinedServer) {
    const std::string xml =
        "<root>" + Group("7", Notice(9, "seven")) + Group("all", Notice(1, "everyone")) + "</root>";
    EXPECT_EQ(Read(12, xml), 1);
    EXPECT_EQ(Board().getCurrentPlacardID(), 3) << "server 12 now lives on server 3";
    EXPECT_EQ(Stored(3), (std::vector<std::string>{"1:everyone"}));
    EXPECT_EQ(Stored(12), (std::vector<std::string>{"1:everyone"}));
    EXPECT_TRUE(Stored(7).empty());
}

TEST_F(PlacardDataTest, GroupChoiceTable) {
    struct Case {
        const char* name;
        std::string groups;
        int result;
        std::vector<std::string> stored;
    };
    const std::vector<Case> cases = {
        {"first matching group only", Group("3", Notice(1, "a")) + Group("3", Notice(2, "b")), 1, {"1:a"}},
        {"ID with trailing letters is no id", Group("3a", Notice(1, "a")), 0, {}},
        {"ID blank-padded still matches", Group(" 3 ", Notice(1, "a")), 1, {"1:a"}},
        {"ALL in capitals is not all", Group("ALL", Notice(1, "a")), 0, {}},
        {"group without ID is skipped",
         "<g>" + Notice(1, "a") + "</g>" + Group("all", Notice(2, "b")),
         1,
         {"2:b"}},
        {"no group for the server", Group("4", Notice(1, "a")), 0, {}},
    };
    for (const Case& c : cases) {
        Board().Initial();
        EXPECT_EQ(Read(3, "<root>" + c.groups + "</root>"), c.result) << c.name;
        EXPECT_EQ(Stored(3), c.stored) << c.name;
    }
}

TEST_F(PlacardDataTest, ReadingTheSameDocumentTwiceKeepsTheCount) {
    const std::string xml = "<root>" + Group("3", Notice(1, "a") + Notice(2, "b")) + "</root>";
    Read(3, xml);
    Read(3, xml);
    EXPECT_EQ(Stored(3).size(), 2u);
}

TEST_F(PlacardDataTest, StoredNoticeIsNotOverwrittenByALaterDocument) {
    Read(3, "<root>" + Group("3", Notice(1, "old")) + "</root>");
    Read(3, "<root>" + Group("3", Notice(1, "new") + Notice(2, "added")) + "</root>");
    EXPECT_EQ(Stored(3), (std::vector<std::string>{"1:old", "2:added"}));
}

TEST_F(PlacardDataTest, NoticeFieldsTable) {
    struct Case {
        const char* name;
        std::string notice;
        std::vector<std::string> stored;
    };
    const std::vector<Case> cases = {
        {"content before id is not read", "<n><content>early</content><id>1</id></n>", {"1:null"}},
        {"notice without id is dropped", "<n><content>lost</content></n>", {}},
        {"id that is not a number drops the notice", "<n><id>one</id><content>x</content></n>", {}},
        {"empty content child gives the empty text", "<n><id>1</id><content/></n>", {"1:"}},
        {"unknown children are ignored", "<n><id>1</id><link>x</link><content>c</content></n>", {"1:c"}},
        {"second id keeps the first record",
         "<n><id>1</id><content>a</content><id>2</id><color>c</color></n>",
         {"1:a"}},
        {"two notices with the same id keep the first",
         Notice(5, "first") + Notice(5, "second"),
         {"5:first"}},
    };
    for (const Case& c : cases) {
        Board().Initial();
        Read(3, "<root>" + Group("3", c.notice) + "</root>");
        EXPECT_EQ(Stored(3), c.stored) << c.name;
    }
    // The fields after a second id still reach the first record.
    Board().Initial();
    Read(3, "<root>" + Group("3", "<n><id>1</id><id>2</id><color>blue</color></n>") + "</root>");
    Board().setCurrentPlacardID(3);
    ASSERT_EQ(Board().getRecordNums(), 1);
    EXPECT_STREQ(Board().getPlacardRecord(0)->getColor(), "blue");
}

TEST_F(PlacardDataTest, EveryChildIsEchoedToTheConsole) {
    sys::ConsoleCapture console;
    Read(3, "<root>" + Group("3", "<n><id>1</id><content>hello %s %n</content><x/></n>") + "</root>");
    EXPECT_TRUE(console.Contains("[id] = 1"));
    EXPECT_TRUE(console.Contains("[content] = hello %s %n")) << "document text is data, never a format";
    EXPECT_TRUE(console.Contains("[x] = "));
}

TEST_F(PlacardDataTest, StyleTextsAreCutAtTheCap) {
    const std::string longColour(200, 'c');
    std::string longFont;
    while (longFont.size() < 100) longFont += "\xE5\xAD\x97";  // a three-byte character
    Read(3,
         "<root>" +
             Group("3", "<n><id>1</id><color>" + longColour + "</color><font>" + longFont +
                            "</font><size>24</size><content>" + std::string(5000, 'w') + "</content></n>") +
             "</root>");
    Board().setCurrentPlacardID(3);
    const PlacardRecord* record = Board().getPlacardRecord(0);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(std::string(record->getColor()), longColour.substr(0, PlacardRecord::kStyleTextMaxBytes));
    const std::string font = record->getFont();
    EXPECT_LE(font.size(), static_cast<size_t>(PlacardRecord::kStyleTextMaxBytes));
    EXPECT_EQ(font.size() % 3, 0u) << "cut at a character boundary";
    EXPECT_EQ(longFont.compare(0, font.size(), font), 0);
    EXPECT_STREQ(record->getSize(), "24");
    EXPECT_EQ(std::string(record->getContent()).size(), 5000u) << "the content is not a style text";
}

TEST_F(PlacardDataTest, MalformedDocumentsLeaveTheStoreUnchanged) {
    Read(3, "<root>" + Group("3", Notice(1, "kept")) + "</root>");
    const std::vector<std::string> cases = {
        "<root><g ID=\"3\"><n><id>2</id>",  // cut short
        "not xml at all",
        "<root><g ID=\"3\">" + Notice(2, "x") + "</h></root>",  // mismatched tag
        std::string("\0\0\0", 3),
        "<?xml version=\"1.0\"?>",  // no root element
    };
    for (const std::string& xml : cases) {
        sys::ConsoleCapture console;
        EXPECT_EQ(Read(3, xml), 0);
        EXPECT_TRUE(console.Contains("rootElement == NULL!")) << xml;
        EXPECT_EQ(Stored(3), (std::vector<std::string>{"1:kept"})) << xml;
    }
}

TEST_F(PlacardDataTest, FailedDownloadReadsTheLocalCopy) {
    m_dir.Write("phone/config/placardData.xml", "<root>" + Group("all", Notice(8, "local")) + "</root>");
    Game::sm_SelectServer = 4;
    EXPECT_EQ(DataPool::GetSingleton()->readPlacardData(nullptr), 1);
    EXPECT_EQ(Stored(4), (std::vector<std::string>{"8:local"}));

    const std::vector<char> empty;
    Game::sm_SelectServer = 7;
    EXPECT_EQ(DataPool::GetSingleton()->readPlacardData(&empty), 1) << "an empty body also reads the copy";
    EXPECT_EQ(Stored(7), (std::vector<std::string>{"8:local"}));
}

TEST_F(PlacardDataTest, MissingLocalCopyChangesNothing) {
    Read(3, "<root>" + Group("3", Notice(1, "kept")) + "</root>");
    sys::ConsoleCapture console;
    Game::sm_SelectServer = 3;
    EXPECT_EQ(DataPool::GetSingleton()->readPlacardData(nullptr), 0);
    EXPECT_TRUE(console.Contains("rootElement == NULL!"));
    EXPECT_EQ(Stored(3), (std::vector<std::string>{"1:kept"}));
}

TEST_F(PlacardDataTest, ChosenServerOutsideTheListReadsNothing) {
    EXPECT_EQ(Read(99, "<root>" + Group("all", Notice(1, "a")) + "</root>"), 0);
    EXPECT_EQ(Board().getCurrentPlacardID(), -1);
    EXPECT_EQ(Board().getRecordNums(), 0);
    EXPECT_EQ(Board().setCurrentPlacardID(99), -1);
}

TEST_F(PlacardDataTest, HasOnlyOtherServersPlacardsTable) {
    PlacardData& board = Board();
    struct Case {
        int server;
        int expected;
    };
    const std::vector<Case> emptyStore = {{7, 0}, {4, 0}, {99, 0}};
    for (const Case& c : emptyStore)
        EXPECT_EQ(board.hasOnlyOtherServersPlacards(c.server), c.expected) << c.server;

    Read(4, "<root>" + Group("4", Notice(1, "four")) + "</root>");
    const std::vector<Case> fourOnly = {{7, 1}, {4, 0}, {3, 1}, {12, 1}, {99, 0}};
    for (const Case& c : fourOnly)
        EXPECT_EQ(board.hasOnlyOtherServersPlacards(c.server), c.expected) << c.server;

    Read(12, "<root>" + Group("3", Notice(2, "three")) + "</root>");
    EXPECT_EQ(board.hasOnlyOtherServersPlacards(12), 0) << "12's notices are filed under 3";
}

TEST_F(PlacardDataTest, RecordAccessTable) {
    PlacardData& board = Board();
    EXPECT_EQ(board.getRecordNums(), 0) << "nothing current";
    EXPECT_EQ(board.getPlacardRecord(0), nullptr);
    EXPECT_EQ(board.isExistRecord(1), 0);

    board.addPRec(std::make_unique<PlacardRecord>(1));
    EXPECT_EQ(board.setCurrentPlacardID(3), 3);
    EXPECT_EQ(board.getRecordNums(), 0) << "a record without a current server is dropped";

    board.addPRec(nullptr);
    board.addPRec(std::make_unique<PlacardRecord>(1));
    board.addPRec(std::make_unique<PlacardRecord>(1));
    board.addPRec(std::make_unique<PlacardRecord>(2));
    EXPECT_EQ(board.getRecordNums(), 2);
    EXPECT_EQ(board.isExistRecord(2), 1);
    EXPECT_EQ(board.isExistRecord(3), 0);
    EXPECT_EQ(board.getPlacardRecord(1)->getId(), 2);
    EXPECT_EQ(board.getPlacardRecord(2), nullptr);
    EXPECT_EQ(board.getPlacardRecord(static_cast<unsigned>(-1)), nullptr);

    EXPECT_EQ(board.setCurrentPlacardID(4), 4);
    EXPECT_EQ(board.getRecordNums(), 0);

    board.SetClosing(1);
    board.Initial();
    EXPECT_EQ(board.Closing(), 0);
    EXPECT_EQ(board.getCurrentPlacardID(), -1);
    EXPECT_EQ(board.setCurrentPlacardID(3), 3);
    EXPECT_EQ(board.getRecordNums(), 0);
}

TEST_F(PlacardDataTest, RecordsAreEqualByIdentityOrId) {
    const PlacardRecord a(1), b(1), c(2);
    EXPECT_TRUE(a == a);
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a == c);
    EXPECT_EQ(a.getContent(), nullptr);
}

TEST_F(PlacardDataTest, PoolKeepsTheBoardUntilTheGameWasEntered) {
    Read(3, "<root>" + Group("3", Notice(1, "kept")) + "</root>");
    DataPool* pool = DataPool::GetSingleton();
    PlacardData* before = pool->GetPlacardData();
    pool->Release();
    pool->Initial();
    EXPECT_EQ(pool->GetPlacardData(), before) << "notices read at the login screen survive";
    EXPECT_EQ(Stored(3).size(), 1u);

    pool->GetPlacardData()->SetClosing(1);
    pool->Release();
    EXPECT_EQ(pool->GetPlacardData(), nullptr);
    pool->Initial();
    ASSERT_NE(pool->GetPlacardData(), nullptr);
    EXPECT_TRUE(Stored(3).empty()) << "recreated empty after the game was entered";
}

}  // namespace
