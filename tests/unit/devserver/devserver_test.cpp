// The development game server as a program: its start-up line, its end on a signal, the login chain
// and the first data requests over real loopback TCP, and the line it prints per packet.
#include <gtest/gtest.h>
#include <httplib.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Activity/CGAskHuoDongListPacket.h"
#include "Arena/CGArenaAskEnterPacket.h"
#include "DevAccount.h"
#include "DevServerClient.h"
#include "DevServerProcess.h"
#include "Friend/CGAskFriendListPacket.h"
#include "Friend/GCFriendListPacket.h"
#include "Hero/CGAskHeroListPacket.h"
#include "Arena/CGArenaAskDetailPacket.h"
#include "Hero/GCNewHeroListPacket.h"
#include "MagicBook/CGRanksByTypePacket.h"
#include "MagicBook/GCRanksByTypePacket.h"
#include "Item/CGAskItemListPacket.h"
#include "Item/GCNewItemListPacket.h"
#include "Login/CGAskClosePacket.h"
#include "Login/CGAskEnterScenePacket.h"
#include "Login/CGAskRolelistPacket.h"
#include "Login/CGAskUserDataPacket.h"
#include "Login/CGCheckSameNamePacket.h"
#include "Login/CGCreateRolePacket.h"
#include "Login/CGHeartBeatPacket.h"
#include "Login/GCRetEnterScenePacket.h"
#include "Login/GCRetRolelistPacket.h"
#include "Mail/CGAskMissionListPacket.h"
#include "Mail/CGMailAskOpenPacket.h"
#include "NetTestKit.h"
#include "PacketClientFactoryManager.h"
#include "Player/CGAskHumanDetailAttrPacket.h"
#include "Player/GCRetHumanDetailAttrPacket.h"
#include "Result/GCGameResultPacket.h"
#include "Service/CGAskAchievementPacket.h"
#include "Service/CGAskHandbookPacket.h"
#include "Service/CGAskSendUINoticeDataPacket.h"
#include "Service/GCSendUINoticeDataPacket.h"
#include "SocketClient.h"
#include "TestGameServer.h"
#include "Vip/CGAskVIPDataPacket.h"

namespace {

using nettest::ClientRegistry;
using nettest::DevServerProcess;
using nettest::ScriptedClient;
using Frame = nettest::ServerFrame;

// A packet line the server prints: "read conn=1 id=40 len=132" or "write ...".
std::string PacketLine(const char* direction, int connection, int id, std::size_t length) {
    // The text has to match the server's output character for character, because whole lines are
    // compared. The length is that of the body, without the packet header.
    return std::string(direction) + " conn=" + std::to_string(connection) + " id=" + std::to_string(id) +
           " len=" + std::to_string(length);
}

// Casting to a reference throws std::bad_cast when the packet is of another type, so a wrong
// answer fails the test instead of being read as something it is not.
template <class P>
P& As(Packet& packet) {
    return dynamic_cast<P&>(packet);
}

// Returns a factory, not a packet, so a step table can be written before the values its requests
// need are known. The fill function is kept by value in the factory and therefore outlives the
// call.
template <class P>
std::function<std::unique_ptr<Packet>()> Ask(std::function<void(P&)> fill = nullptr) {
    return [fill] {
        auto packet = std::make_unique<P>();
        // An empty std::function is false, so a request without a fill function goes out with its
        // default fields.
        if (fill) fill(*packet);
        // The explicit conversion gives the factories one return type, whatever packet they build.
        return std::unique_ptr<Packet>(std::move(packet));
    };
}

// Starts a server but opens no connection, so the first client a test makes is conn=1 in the
// server's lines.
class DevServerTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_server.Running()) << DevServerProcess::ProgramPath(); }
    // A sanitizer's finding in the server shows as its exit code.
    void TearDown() override {
        // A test may stop the server itself, as the login chain does to read the complete output;
        // the check keeps it from being stopped twice.
        if (m_server.Running()) {
            EXPECT_EQ(m_server.Stop(), 0);
        }
    }

    // The server's packet lines, in order.
    std::vector<std::string> PacketLines() const {
        std::vector<std::string> lines;
        for (const std::string& line : m_server.Lines()) {
            // Searching backwards from position 0 can only match at the start, so this is a prefix
            // test. It drops the ready, accept and stop lines.
            if (line.rfind("read ", 0) == 0 || line.rfind("write ", 0) == 0) lines.push_back(line);
        }
        return lines;
    }

    DevServerProcess m_server;
    ClientRegistry m_registry;
};

TEST(DevServerStartTest, FirstLineNamesTwoLoopbackPortsAndServersSideBySideDoNotShareThem) {
    // Both must be alive at the same time, otherwise the second could simply be given a port the
    // first had released.
    DevServerProcess first;
    DevServerProcess second;
    ASSERT_TRUE(first.Running());
    ASSERT_TRUE(second.Running());
    int http = 0;
    int tcp = 0;
    EXPECT_TRUE(DevServerProcess::ParseReadyLine(first.Lines().front(), http, tcp)) << first.Lines().front();
    // Four ports make six pairs, and the loops below compare each pair once, so the HTTP and TCP
    // ports of one server must differ as well.
    const std::vector<int> ports = {first.HttpPort(), first.TcpPort(), second.HttpPort(), second.TcpPort()};
    for (std::size_t a = 0; a < ports.size(); ++a) {
        for (std::size_t b = a + 1; b < ports.size(); ++b) EXPECT_NE(ports[a], ports[b]);
    }
    // Different numbers alone do not show that something listens there, so both ports of both
    // servers are put to use: a status fetch over HTTP and a role list over TCP.
    for (DevServerProcess* server : {&first, &second}) {
        httplib::Client http(server->Origin());
        auto status = http.Get("/farnock/Server/android/Status/v1.11.0.txt");
        ASSERT_TRUE(status) << server->Origin();
        EXPECT_EQ(status->body, "0");
        ScriptedClient client(server->TcpPort());
        ASSERT_TRUE(client.Ok());
        CGAskRolelistPacket ask;
        ASSERT_TRUE(client.Send(ask));
        auto answer = client.Next();
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(answer->id, GCRetRolelistPacket::kPacketID);
    }
}

TEST(DevServerStartTest, EndsCleanlyOnTermAndOnInterrupt) {
    // A process can end only once, so each signal gets a server of its own.
    for (int signal : {SIGTERM, SIGINT}) {
        DevServerProcess server;
        ASSERT_TRUE(server.Running());
        ScriptedClient idle(server.TcpPort());  // a connection still open does not hold it
        ASSERT_TRUE(idle.Ok());
        // A connect can succeed while the connection still waits in the listen queue. Waiting for
        // this line makes sure the server really holds an open connection when the signal arrives.
        ASSERT_TRUE(server.WaitForLine("accept conn=1"));
        EXPECT_EQ(server.Stop(signal), 0) << signal;
        // The closing line shows that the program ran to its own end after the signal, which the
        // exit code alone would not tell.
        EXPECT_EQ(server.Lines().back(), "devserver stopped") << signal;
    }
}

TEST(DevServerReadyLineTest, ParsesOnlyTheExactForm) {
    struct Case {
        std::string line;
        bool ok;
    };
    // One good line, then the ways to miss the form: text after it, the two ports swapped, port 0,
    // a port above 65535, and a packet line in its place.
    const std::vector<Case> cases = {
        {"devserver http=8080 tcp=9090", true},   {"devserver http=8080 tcp=9090 x", false},
        {"devserver tcp=9090 http=8080", false},  {"devserver http=0 tcp=9090", false},
        {"devserver http=8080 tcp=70000", false}, {"read conn=1 id=40 len=132", false},
    };
    for (const Case& c : cases) {
        int http = 0;
        int tcp = 0;
        EXPECT_EQ(DevServerProcess::ParseReadyLine(c.line, http, tcp), c.ok) << c.line;
    }
}

TEST_F(DevServerTest, LoginChainAndFirstRequestsEachGetTheirAnswersInOrder) {
    ASSERT_TRUE(m_registry.Ok());
    // Declared before the steps because their lambdas hold it by reference: the create step's
    // check fills it, and the later steps read it when their requests are built.
    X_GUID role;
    struct Step {
        std::string name;
        // Called when the step runs, not when the table is built; the user data request would
        // otherwise carry a GUID that is not yet known.
        std::function<std::unique_ptr<Packet>()> request;
        std::vector<int> answers;
        // The index tells which of the step's answers is being looked at, for steps that get
        // several.
        std::function<void(std::size_t index, Packet& answer)> check;
    };
    // The steps form one session and depend on their order: there is no role before the create
    // step, and the close has to be last. The answer ids are mostly written as numbers, so a
    // changed packet id in the shared headers would show here.
    const std::vector<Step> steps = {
        {"role list of a new account",
         Ask<CGAskRolelistPacket>([](CGAskRolelistPacket& p) {
             p.m_userId.Set("player-1");
             p.m_zero = 0;
             p.m_serverId = 1;
             p.m_version.Set("1.11.0");
             p.m_channel = 97;
         }),
         {41},
         [](std::size_t, Packet& a) { EXPECT_FALSE(As<GCRetRolelistPacket>(a).HasRole()); }},
        {"name check",
         Ask<CGCheckSameNamePacket>([](CGCheckSameNamePacket& p) { p.m_roleName.Set("Tester"); }),
         {},
         nullptr},
        {"create role",
         Ask<CGCreateRolePacket>([](CGCreateRolePacket& p) {
             p.m_userId.Set("player-1");
             p.m_roleName.Set("Tester");
             p.m_heroTableId = 50080;
             p.m_channel = 97;
             p.m_head = 2;
         }),
         {5, 41},
         [&](std::size_t i, Packet& a) {
             // The result comes first and the role list second; the list carries the new role's
             // GUID, which the following steps need.
             if (i == 0) {
                 EXPECT_EQ(As<GCGameResultPacket>(a).m_code, 50);
             }
             if (i == 1) {
                 EXPECT_TRUE(As<GCRetRolelistPacket>(a).HasRole());
                 role = As<GCRetRolelistPacket>(a).m_role;
             }
         }},
        {"user data",
         [&] { return Ask<CGAskUserDataPacket>([&](CGAskUserDataPacket& p) { p.m_role = role; })(); },
         {61, 446, 21, 21, 21, 81, 44},
         [&](std::size_t i, Packet& a) {
             // Seven answers come to this one request. Index 0 is the player, 2 to 4 are the three
             // item containers and 5 is the hero list; 1 and 6 are checked by their ids alone.
             if (i == 0) {
                 auto& player = As<GCRetHumanDetailAttrPacket>(a);
                 // The GUID sent in the request has to come back, which shows that the data
                 // belongs to the role just created.
                 EXPECT_EQ(player.m_player, role);
                 EXPECT_STREQ(player.m_name.c_str(), "Tester");
                 EXPECT_EQ(player.m_level, 1);
                 // The line-up: the starting hero, then the second one.
                 ASSERT_TRUE(player.m_mask.isSetBit(27));
                 EXPECT_EQ(player.m_mainLineUp[0], devserver::DevAccount::kStartingHeroGuid);
                 EXPECT_EQ(player.m_mainLineUp[1], devserver::DevAccount::kSecondHeroGuid);
                 // An unused place in the line-up is a zero GUID.
                 EXPECT_EQ(player.m_mainLineUp[2], X_GUID{});
                 // The companions from the start: none yet.
                 ASSERT_TRUE(player.m_mask.isSetBit(28));
                 for (const X_GUID& companion : player.m_friendTroops) EXPECT_EQ(companion, X_GUID{});
                 EXPECT_TRUE(player.m_mask.isSetBit(41));
                 EXPECT_TRUE(player.m_mask.isSetBit(50));
             }
             if (i >= 2 && i <= 4) {
                 auto& items = As<GCNewItemListPacket>(a);
                 // The containers arrive in the order of their types: index 2 is type 0, index 3
                 // is type 1 and index 4 is type 2.
                 EXPECT_EQ(std::size_t{items.m_containerType}, i - 2);
                 // The goods bag holds the experience units, the equipment bag the two set pieces, worn by
                 // the starting hero.
                 ASSERT_EQ(items.ItemCount(), i == 3 ? 2 : (i == 2 ? 1 : 0)) << i;
                 if (i == 2) {
                     EXPECT_EQ(items.m_items[0].m_item.m_tableId, devserver::DevAccount::kExpItem);
                     // For goods, the low 16 bits of this value hold the count, so the rest is
                     // masked off before it is compared with 30.
                     EXPECT_EQ(items.m_items[0].m_item.m_value64 & 0xFFFF, 30u);
                     // Leaves before the loop, which reads the same 64-bit value as the wearer's
                     // GUID; that holds for equipment, not for goods.
                     return;
                 }
                 // Checks the two set pieces in container 1. Container 2 is empty, so the loop
                 // does nothing there.
                 for (int k = 0; k < items.ItemCount(); ++k) {
                     EXPECT_EQ(items.m_items[k].m_item.m_flagA, 1);
                     EXPECT_EQ(items.m_items[k].m_item.m_value64, devserver::DevAccount::kStartingHeroGuid.Value());
                 }
             }
             if (i == 5) {
                 auto& heroes = As<GCNewHeroListPacket>(a);
                 EXPECT_EQ(heroes.m_owner, role);
                 EXPECT_EQ(heroes.m_containerType, 0);
                 // The starting, second and third heroes, the book hero's copies, then six copies of the
                 // starting hero.
                 ASSERT_EQ(heroes.m_heroCount, 12);
                 // The first six entries are the three heroes and the book hero's three copies, so
                 // the starting hero's copies are entries 6 to 11. Their positions run on from
                 // kFirstCopyPosition: entry 6 has that position itself, entry 11 the one five
                 // further.
                 for (int k = 6; k < 12; ++k) {
                     EXPECT_EQ(heroes.m_heroes[k].m_attr.m_tableId, 50080) << k;
                     EXPECT_EQ(heroes.m_heroes[k].m_position, devserver::DevAccount::kFirstCopyPosition + k - 6);
                 }
                 // Matches the template id sent in the create step. The test below leaves the
                 // template out and gets another hero here.
                 EXPECT_EQ(heroes.m_heroes[0].m_attr.m_tableId, 50080);  // the hero of the create request
                 EXPECT_EQ(heroes.m_heroes[1].m_attr.m_tableId, devserver::DevAccount::kSecondHero);
                 EXPECT_EQ(heroes.m_heroes[1].m_position, 1);
                 EXPECT_EQ(heroes.m_heroes[2].m_attr.m_tableId, devserver::DevAccount::kThirdHero);
                 EXPECT_EQ(heroes.m_heroes[2].m_position, 2);
                 // The other half of the link checked in the equipment bag: there the pieces name
                 // the hero, here the hero names the pieces, in slots 0 and 1.
                 EXPECT_EQ(heroes.m_heroes[0].m_attr.m_equipGuid[0], devserver::DevAccount::kSetPieceGuids[0]);
                 EXPECT_EQ(heroes.m_heroes[0].m_attr.m_equipGuid[1], devserver::DevAccount::kSetPieceGuids[1]);
             }
         }},
        {"enter scene",
         Ask<CGAskEnterScenePacket>([](CGAskEnterScenePacket& p) { p.m_value = 1; }),
         {46},
         [](std::size_t, Packet& a) { EXPECT_EQ(As<GCRetEnterScenePacket>(a).m_result, 0); }},
        {"heart beat", Ask<CGHeartBeatPacket>(), {}, nullptr},
        {"player detail",
         [&] { return Ask<CGAskHumanDetailAttrPacket>([&](auto& p) { p.m_player = role; })(); },
         {61},
         nullptr},
        {"vip", Ask<CGAskVIPDataPacket>(), {446}, nullptr},
        {"goods", Ask<CGAskItemListPacket>([](auto& p) { p.m_containerType = 0; }), {21}, nullptr},
        {"equipment", Ask<CGAskItemListPacket>([](auto& p) { p.m_containerType = 1; }), {21}, nullptr},
        {"runes",
         Ask<CGAskItemListPacket>([](auto& p) { p.m_containerType = 2; }),
         {21},
         [](std::size_t, Packet& a) { EXPECT_EQ(As<GCNewItemListPacket>(a).m_containerType, 2); }},
        {"heroes",
         Ask<CGAskHeroListPacket>([](auto& p) { p.m_containerType = 0; }),
         {81},
         [](std::size_t, Packet& a) { EXPECT_EQ(As<GCNewHeroListPacket>(a).m_heroCount, 12); }},
        {"achievements", Ask<CGAskAchievementPacket>(), {234}, nullptr},
        {"mail box", Ask<CGMailAskOpenPacket>(), {122}, nullptr},
        {"activities", Ask<CGAskHuoDongListPacket>([](auto& p) { p.m_kind = 0; }), {211}, nullptr},
        {"missions", Ask<CGAskMissionListPacket>(), {251}, nullptr},
        {"hand books", Ask<CGAskHandbookPacket>(), {484}, nullptr},
        {"notice counts", Ask<CGAskSendUINoticeDataPacket>(), {GCSendUINoticeDataPacket::kPacketID}, nullptr},
        {"friends",
         Ask<CGAskFriendListPacket>(),
         {463},
         [](std::size_t, Packet& a) {
             EXPECT_EQ(As<GCFriendListPacket>(a).m_kind, GCFriendListPacket::kFriendList);
         }},
        {"a request it does not serve", Ask<CGArenaAskEnterPacket>(), {}, nullptr},
        {"close", Ask<CGAskClosePacket>(), {}, nullptr},
    };

    // Grows alongside the exchange, one line per packet in either direction, and is compared with
    // the server's output at the end.
    std::vector<std::string> expectedLines;
    ScriptedClient client(m_server.TcpPort());
    ASSERT_TRUE(client.Ok());
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        std::unique_ptr<Packet> request = step.request();
        // The frame is built here rather than inside Send, because its size is needed for the
        // expected line. The same bytes are then sent.
        const std::string frame = nettest::TestGameServer::FrameOf(*request);
        ASSERT_TRUE(client.SendRaw(frame));
        // A read line is expected for each request, also for those that get no answer, such as the
        // one the server does not serve.
        expectedLines.push_back(
            PacketLine("read", 1, request->GetPacketID(), frame.size() - PACKET_HEADER_SIZE));
        // A request without answer shows as the next request's answers coming first.
        for (std::size_t i = 0; i < step.answers.size(); ++i) {
            auto answer = client.Next();
            ASSERT_TRUE(answer.has_value()) << "answer " << i;
            // Fatal on purpose: after one wrong or extra answer, the following ones would be
            // compared with the wrong steps.
            ASSERT_EQ(answer->id, step.answers[i]) << "answer " << i;
            expectedLines.push_back(PacketLine("write", 1, answer->id, answer->body.size()));
            m_registry.Take(*answer, [&](Packet& p) {
                // Steps with nothing to look at beyond the ids have no check function.
                if (step.check) step.check(i, p);
            });
        }
    }
    // The close request, the last step, gets no packet as its answer; the server ends the
    // connection instead.
    EXPECT_TRUE(client.ClosedByServer());

    // The account outlives the connection: a new one finds the role.
    ScriptedClient again(m_server.TcpPort());
    ASSERT_TRUE(again.Ok());
    CGAskRolelistPacket ask;
    const std::string askFrame = nettest::TestGameServer::FrameOf(ask);
    ASSERT_TRUE(again.SendRaw(askFrame));
    // The second connection is number 2 in the server's lines. Here 40 is the id of the role list
    // request and 41 that of its answer.
    expectedLines.push_back(PacketLine("read", 2, 40, askFrame.size() - PACKET_HEADER_SIZE));
    auto roles = again.Next();
    ASSERT_TRUE(roles.has_value());
    ASSERT_EQ(roles->id, 41);
    expectedLines.push_back(PacketLine("write", 2, 41, roles->body.size()));
    m_registry.Take(*roles, [&](Packet& p) { EXPECT_EQ(As<GCRetRolelistPacket>(p).m_role, role); });

    // Stopping comes before reading the lines, so that the output is complete and no write line is
    // still on its way. TearDown then finds the server no longer running and leaves it alone.
    ASSERT_EQ(m_server.Stop(), 0);
    // Compares the full sequence, so a missing, extra or reordered packet line fails, as does a
    // wrong length.
    EXPECT_EQ(PacketLines(), expectedLines);
}

TEST_F(DevServerTest, CreateWithoutHeroTemplateStartsWithTheDefaultHeroAndASecondCreateKeepsTheRole) {
    ScriptedClient client(m_server.TcpPort());
    ASSERT_TRUE(client.Ok());
    // Sends one request and collects up to count frames, stopping early when none comes. It
    // returns the frames themselves, so callers check the size before they index, and can look at
    // ids or decode bodies.
    auto answerIds = [&](Packet& request, std::size_t count) {
        std::vector<Frame> frames;
        EXPECT_TRUE(client.Send(request));
        for (std::size_t i = 0; i < count; ++i) {
            auto frame = client.Next();
            if (!frame) break;
            frames.push_back(*frame);
        }
        return frames;
    };
    CGCreateRolePacket first;  // hero template left at -1
    first.m_roleName.Set("First");
    auto made = answerIds(first, 2);
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0].id, GCGameResultPacket::kPacketID);
    X_GUID role;
    // Only the second answer, the role list, carries the GUID.
    m_registry.Take(made[1], [&](Packet& p) { role = As<GCRetRolelistPacket>(p).m_role; });
    // The GUID is the yardstick for the second create and the key of the data request, so an unset
    // one must end the test here.
    ASSERT_TRUE(role.IsValid());

    CGCreateRolePacket second;
    second.m_roleName.Set("Second");
    // Asks for a different hero and a different name, so that a server replacing the role would
    // show in the data read back below.
    second.m_heroTableId = 50050;
    auto kept = answerIds(second, 1);  // no result 50: only the role list, with the first role
    ASSERT_EQ(kept.size(), 1u);
    // Had the server made a new role, the result packet would come first and this id would not
    // match.
    ASSERT_EQ(kept[0].id, GCRetRolelistPacket::kPacketID);
    m_registry.Take(kept[0], [&](Packet& p) { EXPECT_EQ(As<GCRetRolelistPacket>(p).m_role, role); });

    CGAskUserDataPacket ask;
    ask.m_role = role;
    // The same seven answers as in the login chain, so index 0 is the player and index 5 the hero
    // list.
    auto data = answerIds(ask, 7);
    ASSERT_EQ(data.size(), 7u);
    m_registry.Take(
        data[0], [](Packet& p) { EXPECT_STREQ(As<GCRetHumanDetailAttrPacket>(p).m_name.c_str(), "First"); });
    m_registry.Take(data[5], [](Packet& p) {
        auto& heroes = As<GCNewHeroListPacket>(p);
        ASSERT_EQ(heroes.m_heroCount, 12);  // the three heroes, the book hero's copies, the starting hero's
        // The first create named no template, so this is the server's default hero. It is not the
        // 50050 of the second request, which must leave no trace.
        EXPECT_EQ(heroes.m_heroes[0].m_attr.m_tableId, 50070);
    });
}

TEST_F(DevServerTest, RequestsItCannotTakeGetNoAnswerAndAnImpossibleLengthEndsOnlyThatConnection) {
    using nettest::TestGameServer;
    struct Case {
        std::string name;
        std::string frame;
        bool closes;
    };
    // A role list request has a body of 132 bytes, so 131 and 133 miss it by one on either side.
    // The user data and item frames have a well-formed body with a value the account or the server
    // does not know. The last two declare a length in the header, without a body, that no request
    // can have: below zero, and one byte over 65536.
    const std::vector<Case> cases = {
        {"role list one byte short", TestGameServer::RawFrame(40, std::string(131, '\0')), false},
        {"role list one byte long", TestGameServer::RawFrame(40, std::string(133, '\0')), false},
        {"user data of a role the account does not have",
         TestGameServer::RawFrame(43, nettest::Le64(12345) + nettest::Le32(0)), false},
        {"an item container that does not exist", TestGameServer::RawFrame(20, nettest::Le32(7)), false},
        {"an unregistered id", TestGameServer::RawFrame(4999, "xyz"), false},
        {"a negative length", TestGameServer::RawFrame(40, -1, ""), true},
        {"a length no request has", TestGameServer::RawFrame(40, 64 * 1024 + 1, ""), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new connection per case, so one that the server closes, or a frame it ignored, does
        // not affect the next case.
        ScriptedClient client(m_server.TcpPort());
        ASSERT_TRUE(client.Ok());
        ASSERT_TRUE(client.SendRaw(c.frame));
        if (c.closes) {
            EXPECT_TRUE(client.ClosedByServer());
            // There is nothing more to ask on a closed connection. That the server itself goes on
            // is shown by the next case's client and by the one after the loop.
            continue;
        }
        // Nothing answers the bad request: the first answer is the role list's, on a connection that goes on.
        CGAskRolelistPacket ask;
        // Also shows that the stream is still in step: had the server misjudged where the bad
        // frame ended, it could not read this request correctly.
        ASSERT_TRUE(client.Send(ask));
        auto answer = client.Next();
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(answer->id, GCRetRolelistPacket::kPacketID);
    }
    // The server still serves a new connection.
    ScriptedClient client(m_server.TcpPort());
    CGAskRolelistPacket ask;
    ASSERT_TRUE(client.Send(ask));
    auto answer = client.Next();
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->id, GCRetRolelistPacket::kPacketID);
}

TEST_F(DevServerTest, RankingsListTheRoleAndARivalWhoseLineupIsTwoHeroes) {
    ScriptedClient client(m_server.TcpPort());
    ASSERT_TRUE(client.Ok());
    struct Case {
        int type;
        int count;
        const char* second;  // the second entry's name, or the guild's
        int ownPlace;
    };
    // Types 0 and 1 list two players with the own role in place 1 and the rival after it. Type 2
    // lists a single guild and gives the own place as 0.
    const Case cases[] = {{0, 2, "Tarsel", 1}, {1, 2, "Tarsel", 1}, {2, 1, "Lantern Hall", 0}};
    // Filled by the player rankings and used after the loop to ask for the rival's line-up.
    X_GUID rival;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        CGRanksByTypePacket ask;
        ask.m_type = c.type;
        ASSERT_TRUE(client.Send(ask));
        auto answer = client.Next();
        ASSERT_TRUE(answer.has_value());
        m_registry.Take(*answer, [&](Packet& p) {
            const auto& ranks = As<GCRanksByTypePacket>(p);
            EXPECT_EQ(ranks.m_type, static_cast<std::uint32_t>(c.type));
            EXPECT_EQ(ranks.m_ownPlace, c.ownPlace);
            // Guild rankings fill another list, where the expected name is the first entry and not
            // the second, so this branch returns before the player checks.
            if (c.type == 2) {
                EXPECT_EQ(ranks.m_factionRanks.m_count, c.count);
                EXPECT_STREQ(ranks.m_factionRanks.m_ranks[0].m_name.c_str(), c.second);
                return;
            }
            // Fatal, because entry 1 is read next and only means something when there are two.
            ASSERT_EQ(ranks.m_playerRanks.m_count, c.count);
            const RankOfPlayerLevel& second = ranks.m_playerRanks.m_ranks[1];
            EXPECT_STREQ(second.m_name.c_str(), c.second);
            EXPECT_EQ(second.m_vipLevel, 1);
            EXPECT_EQ(second.m_portrait, 50090);
            // Types 0 and 1 both set this, so the value used below is the one from type 1.
            rival = second.m_player;
        });
    }
    ASSERT_TRUE(rival.IsValid());

    // Another player's GUID gets no line-up: the next answer is the rival's.
    for (X_GUID guid : {X_GUID(0x1234), rival}) {
        CGArenaAskDetailPacket ask;
        ask.m_guid = guid;
        ask.m_infoType = 4;
        ASSERT_TRUE(client.Send(ask));
    }
    auto lineup = client.Next();
    ASSERT_TRUE(lineup.has_value());
    m_registry.Take(*lineup, [&](Packet& p) {
        const auto& heroes = As<GCNewHeroListPacket>(p);
        // The owner must be the GUID taken from the ranking, which ties the two answers to the
        // same player.
        EXPECT_EQ(heroes.m_owner, rival);
        EXPECT_EQ(heroes.m_purpose, 6);
        ASSERT_EQ(heroes.m_heroCount, 2);
        // The two heroes need GUIDs of their own; the same one twice would be a single hero listed
        // in two places.
        EXPECT_NE(heroes.m_heroes[0].m_attr.m_guid, heroes.m_heroes[1].m_attr.m_guid);
        EXPECT_STREQ(heroes.m_ownerName.c_str(), "Tarsel");
        // The exact power is left open; it only has to be above zero for a line-up that holds
        // heroes.
        EXPECT_GT(heroes.m_teamPower, 0);
    });
}

}  // namespace
