// Server list: reading a table, combined servers, history, reloads, duplicates and refused downloads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataBase.h"
#include "DataPool.h"
#include "ServerListData.h"
#include "SettingData.h"
#include "TestEnv.h"
#include "system/Console.h"

namespace {

const std::string kHeader =
    "id\tname\tip\tport\tspare\tupdate\tstate\tcombine\n"
    "INT\tSTRING\tSTRING\tINT\tSTRING\tSTRING\tINT\tINT\n";

// One row of the eight-column list.
std::string Row(int id, const std::string& name, int state = 1, int combine = -1) {
    return std::to_string(id) + "\t" + name + "\t10.0.0." + std::to_string(id) + "\t" +
           std::to_string(7000 + id) + "\tx\thttp://update" + std::to_string(id) + "\t" +
           std::to_string(state) + "\t" + std::to_string(combine) + "\n";
}

std::vector<int> Ids(const std::vector<ServerData*>& servers) {
    std::vector<int> ids;
    for (const ServerData* server : servers) ids.push_back(server->getId());
    return ids;
}

class ServerListTest : public testenv::CleanTest {
protected:
    void SetUp() override {
        CleanTest::SetUp();
        DataPool::GetSingleton()->Initial();
        m_list = DataPool::GetSingleton()->getServerListData();
        ASSERT_NE(m_list, nullptr);
    }

    // The download path: 1 when the text was taken.
    int Download(const std::string& text) { return m_list->loadFromDownload(text.data(), text.size()); }

    ServerListData* m_list = nullptr;
};

TEST_F(ServerListTest, LoadReadsEveryColumnInFileOrder) {
    ASSERT_EQ(Download(kHeader + Row(12, "North", 2, 3) + Row(3, "South") + "# a comment row\n" +
                       Row(7, "East", -1)),
              1);
    EXPECT_EQ(Ids(m_list->getAllServerVec()), (std::vector<int>{12, 3, 7}));
    const ServerData* north = m_list->getServerData(12);
    ASSERT_NE(north, nullptr);
    EXPECT_EQ(north->getName(), "North");
    EXPECT_EQ(north->getIp(), "10.0.0.12");
    EXPECT_EQ(north->getPort(), 7012);
    EXPECT_EQ(north->getUpdateIp(), "http://update12");
    EXPECT_EQ(north->getState(), 2);
    EXPECT_EQ(north->getCombineId(), 3);
    EXPECT_EQ(m_list->getServerData(7)->getState(), -1);
    EXPECT_EQ(m_list->getServerData(99), nullptr);
}

TEST_F(ServerListTest, ServerCopiesItsTextsFromTheTable) {
    auto table = std::make_unique<DataBase>(0);
    const std::string text = kHeader + Row(5, "Copied");
    ASSERT_EQ(table->CreateDBFromMemory(text.data(), text.size()), 1);
    EXPECT_EQ(m_list->load(table.get()), 1);
    table.reset();
    EXPECT_EQ(m_list->getServerData(5)->getName(), "Copied")
        << "the list must outlive the table it was read from";
}

TEST_F(ServerListTest, CombinedServerTable) {
    ASSERT_EQ(Download(kHeader + Row(3, "Host") + Row(12, "Merged", 1, 3) + Row(13, "Gone", 1, 99) +
                       Row(14, "Self", 1, 14) + Row(15, "Chain", 1, 12)),
              1);
    struct Case {
        int id;
        int expected;  // -1: null
    };
    const std::vector<Case> cases = {
        {12, 3},   // merged into a listed server
        {13, 13},  // merged into a server that is not listed
        {3, 3},    // combine id -1
        {14, 14},  // names itself
        {15, 12},  // one step only: the list names the host directly
        {99, -1},  // not listed
    };
    for (const Case& c : cases) {
        const ServerData* server = m_list->getCombineServerData(c.id);
        EXPECT_EQ(server ? server->getId() : -1, c.expected) << "server " << c.id;
    }
}

TEST_F(ServerListTest, HistoryFollowsRecentServerSetting) {
    ASSERT_EQ(Download(kHeader + Row(2, "b") + Row(5, "e") + Row(9, "i")), 1);
    struct Case {
        const char* recent;
        std::vector<int> expected;
    };
    const std::vector<Case> cases = {
        {"5|8|2", {5, 2}},  // 8 is not listed
        {"", {}},          {"9", {9}},
        {"8", {}},         {"2||x|5|", {2, 5}},  // empty and unreadable pieces are skipped
        {"5a|9", {9}},
    };
    for (const Case& c : cases) {
        SettingData::SetStr(SettingData::RECENT_SERVER, c.recent);
        EXPECT_EQ(Ids(m_list->getHistoryServerVec()), c.expected) << '"' << c.recent << '"';
    }
    // The way the setting is written when a server is entered: newest first.
    SettingData::SetStr(SettingData::RECENT_SERVER, "");
    SettingData::onEnterServer(9);
    SettingData::onEnterServer(8);
    SettingData::onEnterServer(2);
    EXPECT_EQ(Ids(m_list->getHistoryServerVec()), (std::vector<int>{2, 9}));
}

TEST_F(ServerListTest, LoadingTwiceKeepsOnlyTheSecondListAndDropsTheHistory) {
    ASSERT_EQ(Download(kHeader + Row(1, "a") + Row(2, "b")), 1);
    SettingData::SetStr(SettingData::RECENT_SERVER, "2|1");
    const std::vector<ServerData*>& history = m_list->getHistoryServerVec();
    ASSERT_EQ(history.size(), 2u);

    ASSERT_EQ(Download(kHeader + Row(2, "b2") + Row(3, "c")), 1);
    EXPECT_TRUE(history.empty()) << "the history must not keep servers of the old list";
    EXPECT_EQ(Ids(m_list->getAllServerVec()), (std::vector<int>{2, 3}));
    EXPECT_EQ(m_list->getServerData(1), nullptr);
    EXPECT_EQ(m_list->getServerData(2)->getName(), "b2");
    EXPECT_EQ(Ids(m_list->getHistoryServerVec()), (std::vector<int>{2}));
}

TEST_F(ServerListTest, ClearAllServerEmptiesEveryView) {
    ASSERT_EQ(Download(kHeader + Row(1, "a")), 1);
    SettingData::SetStr(SettingData::RECENT_SERVER, "1");
    const std::vector<ServerData*>& history = m_list->getHistoryServerVec();
    m_list->clearAllServer();
    EXPECT_TRUE(history.empty());
    EXPECT_TRUE(m_list->getAllServerVec().empty());
    EXPECT_EQ(m_list->getServerData(1), nullptr);
}

TEST_F(ServerListTest, RefusedDownloadsLeaveTheListAsItWas) {
    ASSERT_EQ(Download(kHeader + Row(1, "kept")), 1);
    struct Case {
        const char* name;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"duplicate server id", kHeader + Row(5, "first") + Row(6, "other") + Row(5, "second")},
        {"empty body", ""},
        {"titles only, no type line", "id\tname\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Download(c.text), 0) << c.name;
        EXPECT_EQ(Ids(m_list->getAllServerVec()), (std::vector<int>{1})) << c.name;
        EXPECT_EQ(m_list->getServerData(1)->getName(), "kept") << c.name;
    }
    EXPECT_EQ(m_list->loadFromDownload(nullptr, 10), 0);
    EXPECT_EQ(m_list->getAllServerVec().size(), 1u);
}

TEST_F(ServerListTest, LaterRowWithTheSameIdReplacesTheEarlierInPlace) {
    // A table whose key index failed still reaches load when a caller passes it on.
    auto table = std::make_unique<DataBase>(0);
    const std::string text = kHeader + Row(5, "first") + Row(6, "six") + Row(5, "second");
    EXPECT_EQ(table->CreateDBFromMemory(text.data(), text.size()), 0);
    EXPECT_EQ(m_list->load(table.get()), 3);
    EXPECT_EQ(Ids(m_list->getAllServerVec()), (std::vector<int>{5, 6}));
    EXPECT_EQ(m_list->getServerData(5)->getName(), "second");
    EXPECT_EQ(m_list->getAllServerVec()[0], m_list->getServerData(5));
    // The replaced server was deleted (the leak checker would report it otherwise).
}

TEST_F(ServerListTest, MissingColumnsReadAsTheReaderDefaults) {
    const std::string sixColumns =
        "id\tname\tip\tport\tspare\tupdate\nINT\tSTRING\tSTRING\tINT\tSTRING\tSTRING\n4\tShort\t1.2.3."
        "4\t80\tx\tu\n";
    ASSERT_EQ(Download(sixColumns), 1);
    const ServerData* server = m_list->getServerData(4);
    ASSERT_NE(server, nullptr);
    EXPECT_EQ(server->getState(), 0) << "a row without its state column reads state 0, not -1";
    EXPECT_EQ(server->getCombineId(), 0);
    EXPECT_EQ(server->getUpdateIp(), "u");
    EXPECT_EQ(m_list->getCombineServerData(4), server);
}

TEST_F(ServerListTest, NullTableChangesNothing) {
    ASSERT_EQ(Download(kHeader + Row(1, "a")), 1);
    EXPECT_EQ(m_list->load(nullptr), 0);
    EXPECT_EQ(m_list->getAllServerVec().size(), 1u);
}

TEST_F(ServerListTest, UnloadedServerHasItsDefaults) {
    const ServerData server;
    EXPECT_EQ(server.getId(), -1);
    EXPECT_EQ(server.getPort(), 0);
    EXPECT_EQ(server.getState(), -1);
    EXPECT_EQ(server.getCombineId(), -1);
    EXPECT_EQ(server.getName(), "");
}

TEST_F(ServerListTest, PoolKeepsTheListAcrossReleases) {
    ASSERT_EQ(Download(kHeader + Row(1, "a")), 1);
    DataPool* pool = DataPool::GetSingleton();
    pool->Release();
    pool->Initial();
    EXPECT_EQ(pool->getServerListData(), m_list);
    EXPECT_NE(m_list->getServerData(1), nullptr);
}

}  // namespace
