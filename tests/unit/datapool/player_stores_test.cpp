// VIP setter rules, the login store's role name, server name and user id, the rune-raid targets, and
// the championship answers that the store takes or leaves.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DataPool.h"
#include "LoginData.h"
#include "Master/MCMasterTestPacket.h"
#include "MasterClientData.h"
#include "ModelTables.h"
#include "RecordingHost.h"
#include "Rune/GCRetRuneLootListPacket.h"
#include "RuneData.h"
#include "ServerListData.h"
#include "TestEnv.h"
#include "VIPData.h"
#include "system/KeyValueStore.h"

namespace {

// Runs the VIP, login, rune and championship stores against small tables and packets built in
// place. The VIP and login fixtures register their model tables before a store is built, and the
// login tests also script the random source and look into the shared key-value store. The rune and
// championship tests fill a packet, hand it over and read the store back through its getters. What
// a store keeps, replaces or refuses therefore shows only in its state after each call, which
// makes the order of calls within a test matter.
constexpr int kRandNameTable = 85;

class VIPDataTest : public testenv::CleanTest {
protected:
    void SetUp() override {
        CleanTest::SetUp();
        // Column 0 is the level and column 11 the number the test reads back. Only levels 1 and 3
        // get a row, which leaves 7 as a level without one.
        m_tables.Row(testenv::kVipTable, {{0, "1"}, {11, "20"}});
        m_tables.Row(testenv::kVipTable, {{0, "3"}, {11, "40"}});
        m_tables.RegisterAll();
    }
    testenv::ModelTables m_tables;
};

TEST_F(VIPDataTest, LevelRowAndSetterRules) {
    VIPData vip;
    // Level and row disagree at the start: the level reads 0 while the row is already that of
    // level 1.
    EXPECT_EQ(vip.getVipLvl(), 0);
    EXPECT_EQ(vip.getVipRow().GetInt(11, -1), 20) << "starts on the row of level 1";
    // Level 0 is raised to 1 rather than stored.
    vip.setVipLvl(0);
    EXPECT_EQ(vip.getVipLvl(), 1);
    vip.setVipLvl(3);
    EXPECT_EQ(vip.getVipRow().GetInt(11, -1), 40);
    vip.setVipLvl(-1);
    EXPECT_EQ(vip.getVipLvl(), 3) << "a negative level is ignored";
    // Level 7 does not fall back to the row of level 3 that was current before; the row tests
    // false, so code that uses it should test it first.
    vip.setVipLvl(7);
    EXPECT_FALSE(vip.getVipRow()) << "no row for level 7";

    // Member pointers let one loop make the same two calls, 9 and then -5, on each setter. The
    // last column tells the rules apart: 9 means the negative value was ignored, -5 that it was
    // stored as given, and setAdvTime() ends on 32 after the same pair.
    const struct {
        const char* name;
        void (VIPData::*set)(int);
        int (VIPData::*get)() const;
        int kept;  // what a negative value leaves
    } guarded[] = {
        {"exp", &VIPData::setVipExp, &VIPData::getVipExp, 9},
        {"adventure", &VIPData::setAdventureTimes, &VIPData::getAdventureTimes, 9},
        {"physical", &VIPData::setPhysicalTimes, &VIPData::getPhysicalTimes, 9},
        {"arena", &VIPData::setArenaTimes, &VIPData::getArenaTimes, 9},
        {"fortune", &VIPData::setMakeFortuneTimes, &VIPData::getMakeFortuneTimes, 9},
        {"advTime", &VIPData::setAdvTime, &VIPData::getAdvTime, 32},
        {"friends", &VIPData::setFriendNum, &VIPData::getFriendNum, -5},
        {"power", &VIPData::setGainPowerTimes, &VIPData::getGainPowerTimes, -5},
        {"lucky", &VIPData::setLockeyTimes, &VIPData::getLockeyTimes, -5},
    };
    for (const auto& g : guarded) {
        (vip.*g.set)(9);
        (vip.*g.set)(-5);
        EXPECT_EQ((vip.*g.get)(), g.kept) << g.name;
    }
    // The gift value is folded to a flag: 7 reads back as 1, and 0 stays 0.
    vip.setGiftData(7);
    EXPECT_EQ(vip.getGiftData(), 1);
    vip.setGiftData(0);
    EXPECT_EQ(vip.getGiftData(), 0);
    // 4000000000 is above 2147483647, the largest signed 32-bit value, so the time has to stay
    // unsigned through both setter and getter.
    vip.setVipBuyRuneTime(4000000000u);
    EXPECT_EQ(vip.getVipBuyRuneTime(), 4000000000u);
}

// Supplies a small name table and a scripted random source. The source is set through a static
// call and is shared by LoginData objects, so it has to be put back after each test.
class LoginDataTest : public testenv::CleanTest {
protected:
    void SetUp() override {
        CleanTest::SetUp();
        m_tables.Define(kRandNameTable, {"RandName.tab", 2, {}, {1}, {}});
        // Pieces are separated by a bar. Row 3 gives Al, Bo and Cy, numbered 0 to 2 once the empty
        // piece between Bo and Cy is dropped. Row 14 holds the second halves, and row 15 exists
        // but has no piece to offer.
        m_tables.Row(kRandNameTable, {{0, "3"}, {1, "Al|Bo||Cy"}});
        m_tables.Row(kRandNameTable, {{0, "14"}, {1, "dor|mir"}});
        m_tables.Row(kRandNameTable, {{0, "15"}, {1, ""}});
        // Text 4000 is what GetServerName() returns when the server id matches no entry of the
        // list.
        m_tables.Row(testenv::kLangTable, {{0, "4000"}, {1, "Unknown server"}, {2, "1"}});
        m_tables.RegisterAll();
    }
    void TearDown() override {
        // The scripted source holds a pointer to this fixture, so it must go before the fixture
        // does; a later draw would otherwise count into a destroyed object.
        LoginData::SetRandomSource(nullptr);
        CleanTest::TearDown();
    }
    // Answers the given numbers in turn and counts the draws.
    void Draws(std::vector<int> numbers) {
        m_draws = 0;
        // The list is captured by value because the source is called after Draws() has returned.
        // at() throws once the list is used up, so an empty list means that no draw is allowed at
        // all.
        LoginData::SetRandomSource([this, numbers](int low, int high) {
            const int n = numbers.at(static_cast<std::size_t>(m_draws++));
            // The scripted number must also lie in the range the store asked for, which helps to
            // catch a script that no longer fits the order of the draws.
            EXPECT_GE(n, low);
            EXPECT_LE(n, high);
            return n;
        });
    }
    int m_draws = 0;
    testenv::ModelTables m_tables;
};

TEST_F(LoginDataTest, ARememberedNameIsReturnedWithoutADraw) {
    // The name is saved before the object exists, as an earlier session would have left it.
    sys::KeyValueStore::Shared().SetString("Name", "Keeper");
    LoginData login;
    Draws({});
    EXPECT_EQ(login.getLoginName(), "Keeper");
    EXPECT_EQ(m_draws, 0);
    EXPECT_EQ(login.getServerId(), -1);
    EXPECT_EQ(login.getJustEntered(), 1);
}

TEST_F(LoginDataTest, TheDrawJoinsAPieceOfEachList) {
    // The numbers follow the order of the draws: first row, second row, piece of the first, piece
    // of the second. With 3, 14, 1, 0 that is Bo from row 3 and dor from row 14. The last two
    // cases list two numbers only, because the name is already known to be empty before a piece is
    // drawn; asking for a third number would throw.
    const struct {
        const char* what;
        std::vector<int> numbers;
        std::string name;
    } cases[] = {
        {"rows 3 and 14, pieces 1 and 0", {3, 14, 1, 0}, "Bodor"},
        {"empty pieces are dropped", {3, 14, 2, 1}, "Cymir"},
        {"a missing first row", {4, 14}, ""},
        {"a second row without pieces", {3, 15}, ""},
    };
    for (const auto& c : cases) {
        // An empty saved name counts as no name. Without this line the second case would get Bodor
        // back from the first instead of drawing.
        sys::KeyValueStore::Shared().SetString("Name", "");
        LoginData login;
        Draws(c.numbers);
        EXPECT_EQ(login.getLoginName(), c.name) << c.what;
        EXPECT_EQ(sys::KeyValueStore::Shared().GetString("Name"), c.name) << c.what << ": saved";
        if (!c.name.empty()) {
            // The second call must answer from the name already drawn, since one more draw would
            // throw. Empty results are left out because they leave no name to remember.
            Draws({});
            EXPECT_EQ(login.getLoginName(), c.name) << "drawn once";
        }
    }
    // A null source puts the store back on its own random numbers. The last case saved an empty
    // name, so the new object really has to draw.
    LoginData::SetRandomSource(nullptr);
    LoginData seeded;
    const std::string name = seeded.getLoginName();
    // Three first pieces and two second ones make six names. The empty name is allowed too,
    // because the draw can land on a row that is missing or has no pieces, as 4 and 15 showed
    // above.
    EXPECT_TRUE(name == "Aldor" || name == "Almir" || name == "Bodor" || name == "Bomir" || name == "Cydor" ||
                name == "Cymir" || name.empty())
        << name;
}

TEST_F(LoginDataTest, ServerNameAndUserId) {
    DataPool::GetSingleton()->Initial();
    // The first line names the columns, the second gives their types, and each later line is one
    // server with its fields separated by tabs.
    const std::string list =
        "id\tname\tip\tport\tspare\tupdate\tstate\tcombine\n"
        "INT\tSTRING\tSTRING\tINT\tSTRING\tSTRING\tINT\tINT\n"
        "12\tNorth\t10.0.0.12\t7012\tx\thttp://u\t1\t-1\n";
    // The 1 says that the list was taken; it is not the number of servers. The name checks below
    // need the list, hence the assertion that stops the test.
    ASSERT_EQ(DataPool::GetSingleton()->getServerListData()->loadFromDownload(list.data(), list.size()), 1);
    LoginData login;
    EXPECT_EQ(login.GetServerName(), "Unknown server") << "no server set";
    login.setServerId(12);
    EXPECT_EQ(login.GetServerName(), "North");
    login.setServerId(13);
    EXPECT_EQ(login.GetServerName(), "Unknown server");

    testenv::RecordingHost& host = testenv::RecordingHost::Install();
    // The user id comes from the host platform through the call getUID, so the answer has to be in
    // place before getUserId() runs.
    host.Answer("getUID", host::Result{true, "acct-77"});
    EXPECT_EQ(login.getUserId(), "acct-77");
    EXPECT_EQ(host.Count("getUID"), 1);

    login.setLoginName("");
    login.SaveLoginName();
    // The test asks for the key itself, since a key saved with an empty value would be something
    // else than no key.
    EXPECT_FALSE(sys::KeyValueStore::Shared().Has("Name")) << "an empty name is not saved";
    login.setLoginName("Rider");
    login.SaveLoginName();
    EXPECT_EQ(sys::KeyValueStore::Shared().GetString("Name"), "Rider");
}

TEST(RuneDataTest, CopiesTheRecordsOfTheCount) {
    auto packet = std::make_unique<GCRetRuneLootListPacket>();
    packet->m_players[0].m_player = X_GUID(41);
    // 36 bytes are offered to a field of 32, which leaves no room for a closing zero. The copy in
    // the list has to end by itself after 32 characters: the 26 letters and the digits 0 to 5.
    packet->m_players[0].m_name.SetBytes("abcdefghijklmnopqrstuvwxyz0123456789", 36);  // fills all 32 bytes
    packet->m_players[0].m_portrait = 50070;
    packet->m_players[0].m_level = 30;
    // Five billion does not fit into 32 bits, so this shows that the value stays 64 bits wide from
    // packet to list.
    packet->m_players[0].m_value = 5000000000LL;
    packet->m_players[0].m_state = 2;
    packet->m_players[0].m_entryValue = 9;
    packet->m_players[1].m_name.Set("second");
    RuneData runes;
    runes.setMcount(2);
    runes.setRuneInfo(packet->m_players, runes.getMcount());
    // The list is copied here, so the checks below do not depend on later calls to the store.
    const std::vector<RuneLootInfo> list = runes.getList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].guid, X_GUID(41));
    EXPECT_EQ(std::string(list[0].name.c_str()), "abcdefghijklmnopqrstuvwxyz012345");
    EXPECT_EQ(list[0].portrait, 50070);
    EXPECT_EQ(list[0].level, 30);
    EXPECT_EQ(list[0].value, 5000000000LL);
    EXPECT_EQ(list[0].state, 2);
    EXPECT_EQ(list[0].entryValue, 9);
    EXPECT_EQ(std::string(list[1].name.c_str()), "second");
    EXPECT_TRUE(list[1].guid.IsNone());
    // A negative count is ignored and the two earlier records stay; emptying the list is left to
    // Release().
    runes.setRuneInfo(packet->m_players, -3);
    EXPECT_EQ(runes.getList().size(), 2u);
    runes.Release();
    EXPECT_TRUE(runes.getList().empty());
}

// One championship answer as the decoder leaves it.
std::unique_ptr<MCMasterTestPacket> Answer(int kind, int result) {
    auto packet = std::make_unique<MCMasterTestPacket>();
    packet->m_subCode = kind;
    packet->m_result = result;
    // All answers carry the same four numbers, and the kind decides which of them the store reads.
    // A global info answer puts them, in this order, into signed, sign count, group and seconds
    // left.
    packet->m_value1 = 11;
    packet->m_value2 = 22;
    packet->m_value3 = 33;
    packet->m_value4 = 44;
    // State 3 is a running stage that leaves the sign-up alone, whereas state 0 resets it.
    packet->m_globalState.m_state1 = 3;
    packet->m_globalState.m_name1.Set("champion");
    return packet;
}

MasterDesireBaseBattle Battle(int id) {
    MasterDesireBaseBattle battle;
    battle.m_battle = id;
    return battle;
}

class MasterClientDataTest : public ::testing::Test {
protected:
    // Fills every part with values no answer carries.
    void Fill() {
        // Each part is taken only under a fitting result code: 5002 here, then 5003, 5004 and 5009
        // for the lists. The cases further down send the same kinds under 0 or 5001 and leave the
        // parts as they were.
        m_store.OnMasterClientData(Answer(MCMasterTestPacket::kSubGlobalInfo, 5002).get());
        auto battles = Answer(MCMasterTestPacket::kSubGroupBattles, 5003);
        battles->m_groupBattles[0] = Battle(1);
        // The count, not the array, tells the store how many battles travelled.
        battles->m_groupBattleCount = 1;
        m_store.OnMasterClientData(battles.get());
        auto own = Answer(MCMasterTestPacket::kSubOwnBattles, 5004);
        own->m_ownBattles[0] = Battle(2);
        own->m_ownBattleCount = 1;
        m_store.OnMasterClientData(own.get());
        auto players = Answer(MCMasterTestPacket::kSubGroupPlayers, 5009);
        players->m_groupPlayers[0].m_player = X_GUID(5);
        players->m_groupPlayerCount = 1;
        m_store.OnMasterClientData(players.get());
    }
    // Returns the four numbers in the order of m_value1 to m_value4, so that one comparison covers
    // them all.
    std::vector<int> State() const {
        return {m_store.getIsSigned(), m_store.getSignCount(), m_store.getMyGroup(),
                m_store.getLeftSeconds()};
    }
    MasterClientData m_store;
};

TEST_F(MasterClientDataTest, EachKindTakesItsPart) {
    Fill();
    EXPECT_EQ(State(), (std::vector<int>{11, 22, 33, 44}));
    ASSERT_NE(m_store.getGlobalState(), nullptr);
    EXPECT_EQ(std::string(m_store.getGlobalState()->m_name1.c_str()), "champion");
    ASSERT_EQ(m_store.getGroupBattles().size(), 1u);
    EXPECT_EQ(m_store.getGroupBattles()[0].m_battle, 1);
    ASSERT_EQ(m_store.getSelfBattles().size(), 1u);
    EXPECT_EQ(m_store.getSelfBattles()[0].m_battle, 2);
    ASSERT_EQ(m_store.getGroupPlayers().size(), 1u);

    // Each case starts from a filled store, so a size of 1 means the old list survived and 0 that
    // an empty one replaced it. The sign answer under code 0 turns 11, 22 into 1, 11: the player
    // becomes signed, and the sign count takes m_value1. Group battles show the difference between
    // a list that did not travel, result 0, and one that travelled empty, result 5003.
    const struct {
        const char* what;
        int kind, result;
        std::vector<int> state;
        std::size_t groupBattles, selfBattles, groupPlayers;
    } cases[] = {
        {"code 7000 changes nothing", MCMasterTestPacket::kSubSign, 7000, {11, 22, 33, 44}, 1, 1, 1},
        {"code 4999 changes nothing", MCMasterTestPacket::kSubGlobalState, 4999, {11, 22, 33, 44}, 1, 1, 1},
        {"kind 0 under code 0", MCMasterTestPacket::kSubSign, 0, {1, 11, 33, 44}, 1, 1, 1},
        {"kind 1 whose part did not travel",
         MCMasterTestPacket::kSubGlobalInfo,
         0,
         {11, 22, 33, 44},
         1,
         1,
         1},
        {"kind 2 with result 0 keeps the list",
         MCMasterTestPacket::kSubGroupBattles,
         0,
         {11, 22, 33, 44},
         1,
         1,
         1},
        {"kind 3 with result 0", MCMasterTestPacket::kSubOwnBattles, 0, {11, 22, 33, 44}, 1, 1, 1},
        {"kind 9 with result 5001", MCMasterTestPacket::kSubGroupPlayers, 5001, {11, 22, 33, 44}, 1, 1, 1},
        {"kind 2 that travelled empty",
         MCMasterTestPacket::kSubGroupBattles,
         5003,
         {11, 22, 33, 44},
         0,
         1,
         1},
        {"kind 7 has no effect", 7, 5000, {11, 22, 33, 44}, 1, 1, 1},
    };
    for (const auto& c : cases) {
        MasterClientData& store = m_store;
        // Some cases change the sign-up or empty a list, so the store is cleared and filled again
        // to give each the same start.
        store.Release();
        Fill();
        auto packet = Answer(c.kind, c.result);
        // The global info case carries 99, because 11 is already in the store and could not show
        // whether the number had been taken.
        packet->m_value1 = 1 == c.kind ? 99 : 11;
        store.OnMasterClientData(packet.get());
        EXPECT_EQ(State(), c.state) << c.what;
        EXPECT_EQ(store.getGroupBattles().size(), c.groupBattles) << c.what;
        EXPECT_EQ(store.getSelfBattles().size(), c.selfBattles) << c.what;
        EXPECT_EQ(store.getGroupPlayers().size(), c.groupPlayers) << c.what;
    }
    m_store.OnMasterClientData(nullptr);
    EXPECT_EQ(State(), (std::vector<int>{11, 22, 33, 44}));
}

TEST_F(MasterClientDataTest, ListsAreReplacedAndTheGlobalStateCanResetTheSignUp) {
    Fill();
    auto players = Answer(MCMasterTestPacket::kSubGroupPlayers, 5009);
    players->m_groupPlayers[0].m_player = X_GUID(7);
    players->m_groupPlayers[1].m_player = X_GUID(8);
    players->m_groupPlayerCount = 2;
    m_store.OnMasterClientData(players.get());
    ASSERT_EQ(m_store.getGroupPlayers().size(), 2u);
    EXPECT_EQ(m_store.getGroupPlayers()[0].m_player, X_GUID(7)) << "replaced, not appended";

    auto info = Answer(MCMasterTestPacket::kSubGlobalInfo, 5002);
    info->m_globalState.m_name1.Set("new champion");
    m_store.OnMasterClientData(info.get());
    EXPECT_EQ(std::string(m_store.getGlobalState()->m_name1.c_str()), "new champion") << "kind 1 replaces";

    // Code 6998 is accepted for the kind that was refused under 4999 above.
    auto state = Answer(MCMasterTestPacket::kSubGlobalState, 6998);
    state->m_value4 = 55;
    m_store.OnMasterClientData(state.get());
    EXPECT_EQ(State(), (std::vector<int>{11, 22, 33, 55})) << "a running stage keeps the sign-up";
    // State 0 clears signed, sign count and group although the packet still carries 11, 22 and 33.
    // Only the seconds left, 55, come from it.
    state->m_globalState.m_state1 = 0;
    m_store.OnMasterClientData(state.get());
    EXPECT_EQ(State(), (std::vector<int>{0, 0, 0, 55}));
    EXPECT_EQ(m_store.getGlobalState()->m_state1, 0);

    m_store.Release();
    // After Release() there is no global state at all, so its users have to expect a null pointer.
    EXPECT_EQ(m_store.getGlobalState(), nullptr);
    EXPECT_EQ(State(), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_TRUE(m_store.getGroupPlayers().empty());
}

}  // namespace
