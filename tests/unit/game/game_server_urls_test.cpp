// Root object's server look-ups: the chosen server's name, the update-host URLs and the highest valid server
// id.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "DataBaseSystem.h"
#include "DataPool.h"
#include "Game.h"
#include "SettingData.h"
#include "TestEnv.h"
#include "TestTables.h"
#include "system/Console.h"

namespace {

// Checks how the id in Game::sm_SelectServer turns into a server name and update URLs, using the
// server list that the fixture loads into the data pool. URLs follow the combine column to the
// hosting server, while the name belongs to the chosen id itself. Most tests set the id directly;
// one lets the game read it from the settings. The look-up of the highest valid id works on
// registered table 32 instead and ignores the downloaded list.
const std::string kHeader =
    "id\tname\tip\tport\tspare\tupdate\tstate\tcombine\n"
    "INT\tSTRING\tSTRING\tINT\tSTRING\tSTRING\tINT\tINT\n";

// Server 3 hosts 12; 5 stands alone.
const std::string kServers = kHeader +
                             "3\tThree\t10.0.0.3\t7003\tx\thttp://host3:8080\t1\t-1\n"
                             "12\tTwelve\t10.0.0.12\t7012\tx\thttp://host12\t1\t3\n"
                             "5\tFive\t10.0.0.5\t7005\tx\thost5\t0\t-1\n";

class GameServerUrlsTest : public testenv::CleanTest {
protected:
    void SetUp() override {
        CleanTest::SetUp();
        // The pool is initialised on its own, without starting the whole game, and has to exist
        // before the list can be loaded into it.
        DataPool::GetSingleton()->Initial();
        ASSERT_EQ(
            DataPool::GetSingleton()->getServerListData()->loadFromDownload(kServers.data(), kServers.size()),
            1);
    }
    Game& game() { return *Game::GetSingleton(); }
};

TEST_F(GameServerUrlsTest, UrlsTable) {
    struct Case {
        int server;
        std::string placard;
        std::string resources;
        std::string packages;
    };
    const std::vector<Case> cases = {
        {12, "http://host3:8080/farnock/android/res/server3/placardData.xml",
         "http://host3:8080/farnock/android/res/server3/",
         "http://host3:8080/farnock/android/pkg/platform97/"},
        {3, "http://host3:8080/farnock/android/res/server3/placardData.xml",
         "http://host3:8080/farnock/android/res/server3/",
         "http://host3:8080/farnock/android/pkg/platform97/"},
        {5, "host5/farnock/android/res/server5/placardData.xml", "host5/farnock/android/res/server5/",
         "host5/farnock/android/pkg/platform97/"},
    };
    for (const Case& c : cases) {
        Game::sm_SelectServer = c.server;
        // A new capture for each case, so a line printed for an earlier server cannot satisfy the
        // checks below.
        sys::ConsoleCapture console;
        EXPECT_EQ(game().getPlacardUrl(), c.placard) << c.server;
        EXPECT_EQ(game().getUpdateUrl(0), c.resources) << c.server;
        // Only the argument 1 selects the package folder, which carries no server id; 0 and 2 both
        // give the resource folder.
        EXPECT_EQ(game().getUpdateUrl(2), c.resources) << c.server;
        EXPECT_EQ(game().getUpdateUrl(1), c.packages) << c.server;
        EXPECT_TRUE(console.Contains("----------------------------------getPlacardUrl url=" + c.placard +
                                     "-------------------------------------------"));
        EXPECT_TRUE(console.Contains("getUpdateUrl url=" + c.packages));
    }
}

TEST_F(GameServerUrlsTest, UnknownServerGivesEmptyUrlsAndTheErrorLine) {
    for (int server : {99, -1}) {
        Game::sm_SelectServer = server;
        sys::ConsoleCapture console;
        EXPECT_EQ(game().getPlacardUrl(), "");
        EXPECT_EQ(game().getUpdateUrl(0), "");
        EXPECT_EQ(game().getUpdateUrl(1), "");
        // Both getUpdateUrl calls print this line and getPlacardUrl does not, hence two and not
        // three.
        EXPECT_EQ(console.Count("--------------getUpdateUrl url ERROR--------------------------" +
                                std::to_string(server) + "-------"),
                  2);
        EXPECT_EQ(game().getSelectServerName(), "");
    }
}

TEST_F(GameServerUrlsTest, SelectServerNameIsTheChosenServersOwn) {
    Game::sm_SelectServer = 12;
    EXPECT_EQ(game().getSelectServerName(), "Twelve") << "the name is looked up by id, not through the merge";
    Game::sm_SelectServer = 5;
    EXPECT_EQ(game().getSelectServerName(), "Five");
}

// Found by the settings fuzz target: "4294967299" read as a C int wrapped around to server 3.
TEST_F(GameServerUrlsTest, TheStoredServerIsReadAsItsLeadingNumberHeldToTheIntRange) {
    struct Case {
        const char* stored;
        int chosen;
        const char* name;
    };
    // 4294967299 is 2^32 + 3 and -4294967291 is 5 - 2^32, so wrapping to 32 bits would pick the
    // real servers 3 and 5. Held to the int range they match no server, and the name stays empty.
    // Text after the digits is ignored, and an empty setting counts as 0.
    const std::vector<Case> cases = {
        {"12", 12, "Twelve"},        {"5abc", 5, "Five"},          {"", 0, ""},
        {"4294967299", INT_MAX, ""}, {"-4294967291", INT_MIN, ""}, {"99999999999999999999", INT_MAX, ""},
    };
    SettingData::Set(SettingData::EXIT_CONFIG, true);  // a configured store keeps its chosen server
    for (const Case& c : cases) {
        SettingData::SetStr(SettingData::SELECTSERVER, c.stored);
        // Reads the setting again. The list loaded in SetUp must still answer after this reload,
        // or the names would come back empty.
        game().ReInitialWithNewRes();
        EXPECT_EQ(Game::sm_SelectServer, c.chosen) << c.stored;
        EXPECT_EQ(game().getSelectServerName(), c.name) << c.stored;
    }
}

TEST_F(GameServerUrlsTest, NoServerListGivesEmptyUrls) {
    // Server 3 is in the list, so the empty results below come from the missing pool and not from
    // an unknown id.
    DataPool::ReleaseSingleton();
    Game::sm_SelectServer = 3;
    EXPECT_EQ(game().getPlacardUrl(), "");
    EXPECT_EQ(game().getUpdateUrl(0), "");
    EXPECT_EQ(game().getSelectServerName(), "");
}

TEST_F(GameServerUrlsTest, ValidMaxServerIdTable) {
    testenv::TestTables tables;
    tables.Register(32, kHeader + "4\ta\t\t0\t\t\t0\t0\n9\tb\t\t0\t\t\t0\t0\n7\tc\t\t0\t\t\t0\t0\n");
    struct Case {
        int id;
        int expected;
    };
    // An id that has a row is returned as it is. Any other gives the id of the last row, 7, even
    // though 9 is larger; the rows are unsorted to show the difference.
    const std::vector<Case> cases = {{9, 9}, {4, 4}, {5, 7}, {100, 7}, {-1, 7}};
    for (const Case& c : cases) EXPECT_EQ(game().getValidMaxServerID(c.id), c.expected) << c.id;
}

TEST_F(GameServerUrlsTest, ValidMaxServerIdOnAnEmptyOrMissingTable) {
    // The list from SetUp is loaded at this point, yet it does not count as the table.
    EXPECT_EQ(game().getValidMaxServerID(3), -1) << "no server table at all";
    testenv::TestTables tables;
    // Titles and types without any row give the same -1 as no table.
    tables.Register(32, kHeader);
    EXPECT_EQ(game().getValidMaxServerID(3), -1);
    EXPECT_EQ(game().getValidMaxServerID(0), -1);
}

}  // namespace
