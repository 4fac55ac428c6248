// The login chain over loopback TCP: the test server answers the role list, the user data and the
// entering of the game, and reads the requests the handlers send back.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "ConnectedClient.h"
#include "DataPool.h"
#include "EventSystem.h"
#include "GameEventDefine.h"
#include "Item/CGAskItemListPacket.h"
#include "Login/CGAskEnterScenePacket.h"
#include "Login/CGAskUserDataPacket.h"
#include "Login/GCRetEnterScenePacket.h"
#include "Login/GCRetRolelistPacket.h"
#include "Login/GCRetUserDataReadyPacket.h"
#include "LoginData.h"
#include "MainGame.h"
#include "ObjectManager.h"
#include "ObjectSelf.h"
#include "PlacardData.h"

namespace {

// Each test plays one step of the login by itself: it sends a server packet through Answer, which
// ticks the client until a handler has run, and then looks at what the client did. The requests
// sent back are read through ServerFrames or SentIds, and the game events through the list in Ran,
// which Record fills. That list is shared by the whole process, so SetUp empties it before each
// test. State a step needs from an earlier one is set by hand in the test before Answer is called.
std::vector<int>& Ran() {
    static std::vector<int> ran;
    return ran;
}

void Record(const tGameEventData* event, std::uint64_t id) {
    (void)event;
    // The id comes from the value given at registration, not from the event itself, so one
    // callback can serve all the registered events and keep their order.
    Ran().push_back(static_cast<int>(id));
}

class LoginChainTest : public nettest::ConnectedClientTest {
protected:
    void SetUp() override {
        ConnectedClientTest::SetUp();
        Ran().clear();
        for (int id : {GAME_EVENT_LOGIN_CLOSE, GAME_EVNET_USER_LOGIN_CLOSE, GAME_EVENT_LOGIN_SHOW,
                       GAME_EVENT_PLACARD_SHOW})
            EventSystem::GetSingleton()->RegisterEventFunctionHandle(id, &Record,
                                                                     static_cast<std::uint64_t>(id));
    }
    // Delivers the answer and ticks until the client handled it.
    void Answer(Packet& packet) {
        // The count is taken before sending, so a second Answer in the same test waits for its own
        // packet and is not satisfied by the first one.
        const std::size_t before = Handled().size();
        ASSERT_TRUE(Deliver(nettest::TestGameServer::FrameOf(packet)));
        for (int i = 0; i < 50 && Handled().size() == before; ++i) Tick(10);
        ASSERT_GT(Handled().size(), before);
    }
    // Ticks a while and pumps the server, then the ids of every frame it read.
    std::vector<int> SentIds(std::size_t atLeast) {
        // Expecting no frame cannot end early, so zero gets a short wait of 200, while a positive
        // count may take up to 5000.
        CollectFrames(atLeast, atLeast == 0 ? 200 : 5000);
        std::vector<int> ids;
        for (const nettest::ClientFrame& frame : ServerFrames()) ids.push_back(frame.id);
        return ids;
    }
    DataPool& Pool() { return *DataPool::GetSingleton(); }
};

TEST_F(LoginChainTest, RoleListWithARoleAsksForItsData) {
    GCRetRolelistPacket answer;
    answer.m_role = X_GUID(0x1234);
    Answer(answer);
    ASSERT_TRUE(CollectFrames(1));
    ASSERT_EQ(ServerFrames()[0].id, 43);
    CGAskUserDataPacket sent;
    ASSERT_TRUE(nettest::TestGameServer::Decode(ServerFrames()[0], sent));
    EXPECT_EQ(sent.m_role, X_GUID(0x1234));
    EXPECT_EQ(sent.m_zero, 0);
    ASSERT_NE(Pool().getObjectManager()->getSelf(), nullptr);
    EXPECT_EQ(Pool().getObjectManager()->getSelf()->GetGUID(), X_GUID(0x1234));
    EXPECT_EQ(Pool().enterState, 0);
    EXPECT_EQ(Ran(), (std::vector<int>{GAME_EVENT_LOGIN_CLOSE}));
}

TEST_F(LoginChainTest, RoleListWithoutARoleGoesToRoleCreation) {
    // Both 0 and the value with all 64 bits set mean that the account has no role.
    for (std::uint64_t none : {std::uint64_t{0}, ~std::uint64_t{0}}) {
        SCOPED_TRACE(none);
        // The expected list is compared exactly; without this the second pass would find four
        // events instead of two.
        Ran().clear();
        GCRetRolelistPacket answer;
        answer.m_role = X_GUID(none);
        Answer(answer);
        EXPECT_EQ(Ran(), (std::vector<int>{GAME_EVENT_LOGIN_CLOSE, GAME_EVNET_USER_LOGIN_CLOSE}));
        EXPECT_EQ(MainGame::GetSingleton()->GetGameMainProState(), MainGame::CREATE_ROLE);
        EXPECT_EQ(Pool().getObjectManager()->getSelf(), nullptr);
    }
    EXPECT_TRUE(SentIds(0).empty());
}

TEST_F(LoginChainTest, UserDataReadyAsksToEnter) {
    GCRetUserDataReadyPacket answer;
    Answer(answer);
    ASSERT_TRUE(CollectFrames(1));
    CGAskEnterScenePacket sent;
    ASSERT_TRUE(nettest::TestGameServer::Decode(ServerFrames()[0], sent));
    EXPECT_EQ(sent.m_value, 1);
}

TEST_F(LoginChainTest, EnterSceneRefusedOrReconnecting) {
    const int state = MainGame::GetSingleton()->GetGameMainProState();
    GCRetEnterScenePacket refused;
    refused.m_result = 3;
    Answer(refused);
    EXPECT_TRUE(SentIds(0).empty());
    EXPECT_EQ(MainGame::GetSingleton()->GetGameMainProState(), state);

    // Result 0 is also what starts the game in the next test; the state 2 set here turns it into a
    // single request 47 and a return to the login screen.
    Pool().enterState = 2;
    GCRetEnterScenePacket closing;
    closing.m_result = 0;
    Answer(closing);
    EXPECT_EQ(SentIds(1), (std::vector<int>{47}));
    EXPECT_EQ(Pool().enterState, -1);
    EXPECT_EQ(Ran(), (std::vector<int>{GAME_EVENT_LOGIN_SHOW}));
}

TEST_F(LoginChainTest, EnterSceneStartsTheGame) {
    // The role list answer, which normally creates the player's own object, is not played here, so
    // the object is made by hand.
    Pool().getObjectManager()->CreateObject(OBJECT_TYPE_SELF, X_GUID(0x1234));
    GCRetEnterScenePacket entered;
    entered.m_result = 0;
    Answer(entered);
    // The comparison covers the order as well as the ids. The three 20s are item list requests,
    // told apart below by their containers 0, 1 and 2.
    const std::vector<int> expected = {1, 60, 445, 20, 20, 20, 80, 233, 121, 210, 250, 483, 464};
    EXPECT_EQ(SentIds(expected.size()), expected);
    std::vector<int> containers;
    for (const nettest::ClientFrame& frame : ServerFrames()) {
        CGAskItemListPacket ask;
        if (frame.id == 20 && nettest::TestGameServer::Decode(frame, ask))
            containers.push_back(ask.m_containerType);
    }
    EXPECT_EQ(containers, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(MainGame::GetSingleton()->GetGameMainProState(), MainGame::MAIN);
    EXPECT_EQ(Pool().enterState, 1);
    // Entering the main state closes the login screen at once; the board's show waits for the queue.
    EXPECT_EQ(Ran(), (std::vector<int>{GAME_EVNET_USER_LOGIN_CLOSE, GAME_EVENT_PLACARD_SHOW}));
    ASSERT_NE(Pool().GetPlacardData(), nullptr);
    EXPECT_EQ(Pool().GetPlacardData()->Closing(), 1);
    EXPECT_EQ(Pool().getLoginData()->getJustEntered(), 1);
}

}  // namespace
