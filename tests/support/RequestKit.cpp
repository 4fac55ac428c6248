// Test helper: the request-function fixture over the test game server.
#include "RequestKit.h"

#include <gtest/gtest.h>

#include "DataPool.h"
#include "EventSystem.h"
#include "Game.h"
#include "GameEventDefine.h"
#include "Login/CGHeartBeatPacket.h"
#include "ModelFixtures.h"
#include "ObjectHero.h"
#include "ObjectManager.h"
#include "ObjectSelf.h"
#include "PushedEvents.h"
#include "SendPacket.h"
#include "UtilTools.h"

namespace nettest {

namespace {

constexpr int kFilterTable = 24;

ObjectManager& Objects() {
    return *DataPool::GetSingleton()->getObjectManager();
}

}  // namespace

// The rows must be written by WriteAll before ReInitialWithNewRes reloads the tables. The client
// is connected by the base SetUp before that, hence the check that the network state is still 4
// afterwards.
void RequestTest::SetUp() {
    ConnectedClientTest::SetUp();
    testenv::AddModelFixtures(m_tables);
    // Each id gets a text of its own, such as "text 10", so a wrong tip shows up as a different
    // string.
    for (int id : {kTipActionPointsFull, kTipNoUserId, kTipMissingHero, kTipEmptyChat, kTipSameHero})
        m_tables.Row(testenv::kLangTable,
                     {{0, std::to_string(id)}, {1, "text " + std::to_string(id)}, {2, "1"}});
    m_tables.Row(testenv::kCommonItemTable, {{0, std::to_string(kActionPotion)}, {1, "Tonic"}, {8, "2"}});
    m_tables.Row(testenv::kEquipTable,
                 {{0, std::to_string(kDefenceTwoArmour)}, {1, "Vest"}, {5, "2"}, {8, "2"}});
    m_tables.Define(kFilterTable, {"Filter.tab", 3, {}, {1}, {}});
    m_tables.Row(kFilterTable, {{0, "1"}, {1, "badword"}, {2, "1"}});
    m_tables.Row(kFilterTable, {{0, "2"}, {1, "curse"}, {2, "0"}});
    m_tables.WriteAll();
    Game::GetSingleton()->ReInitialWithNewRes();
    ASSERT_EQ(Network().GetNetworkState(), 4) << "the reload keeps the connection";
    EventSystem::GetSingleton()->Tick(0);
}

std::vector<ClientFrame> RequestTest::FramesOf(const std::function<void()>& call) {
    EventSystem::GetSingleton()->Tick(0);
    // Frames from earlier calls stay in the list, so this count marks where the new ones begin.
    const std::size_t before = ServerFrames().size();
    call();
    // Read before the collecting ticks run the queue.
    m_lastTips = PushedTips();
    SendLogicPacket::HeartBeat();
    std::vector<ClientFrame> frames;
    // Asks for one more frame each round until the newest is the marker. A call that sent two
    // frames needs three rounds, and one that sent none needs one.
    for (std::size_t want = before + 1;; ++want) {
        if (!CollectFrames(want)) {
            ADD_FAILURE() << "the marker never arrived";
            return {};
        }
        if (ServerFrames().back().id == CGHeartBeatPacket::kPacketID) break;
    }
    // Leaves out the older frames at the front and the marker at the end.
    frames.assign(ServerFrames().begin() + static_cast<std::ptrdiff_t>(before), ServerFrames().end() - 1);
    return frames;
}

// Looks at the queue without running it, and skips tip events that carry no argument.
std::vector<std::string> RequestTest::PushedTips() {
    std::vector<std::string> tips;
    for (const testenv::PushedEvent& event : testenv::PushedEvents().All())
        if (event.id == GAME_EVENT_TIP_UPDATA && !event.args.empty()) tips.push_back(event.args[0]);
    return tips;
}

std::string RequestTest::Text(int id) {
    return UtilTools::GET_TEXT_FROM_LANG(id, 0);
}

void RequestTest::Run(const std::vector<RequestRow>& rows) {
    for (const RequestRow& row : rows) {
        SCOPED_TRACE(row.name);
        const Frames frames = FramesOf(row.call);
        // A fatal assertion inside the expectation leaves that function alone, so the tips of the
        // row are still compared and the later rows still run.
        row.expect(frames);
        std::vector<std::string> tips;
        for (int id : row.tips) tips.push_back(Text(id));
        // Compares the whole list in order, so a row with no tip ids demands that no tip was
        // shown.
        EXPECT_EQ(Tips(), tips);
    }
}

ObjectSelf& RequestTest::Self() {
    return *static_cast<ObjectSelf*>(Objects().CreateObject(OBJECT_TYPE_SELF, X_GUID(0x5E1F)));
}

// With dataReady false the hero exists but is marked as not having its data yet, for requests that
// treat the two cases differently.
ObjectHero* RequestTest::Hero(std::uint64_t guid, int pos, bool dataReady) {
    auto* hero = static_cast<ObjectHero*>(Objects().CreateObject(OBJECT_TYPE_HERO, X_GUID(guid)));
    hero->SetTableID(testenv::kFixtureHero);
    hero->SetPos(pos);
    hero->SetDataReady(dataReady);
    return hero;
}

// Container and place are only set on the item itself; nothing here checks whether another item
// has the same place.
Item* RequestTest::ItemAt(int tableId, std::uint64_t guid, EM_ITEM_CONTAINER_TYPE container, int place) {
    Item* item = Objects().CreateItem(tableId, X_GUID(guid));
    item->SetItemVectorType(container);
    item->SetItemVectorPos(place);
    return item;
}

}  // namespace nettest
