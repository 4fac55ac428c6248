// Test helper: a client connected to the test game server over the fixture tables, the frames one
// request call sent, the tips it showed, and small builders of the model objects requests read.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ConnectedClient.h"
#include "Item.h"
#include "ModelTables.h"

class ObjectHero;
class ObjectSelf;

namespace nettest {

// Language texts the request functions show, and the filter words of the chat rows.
enum RequestText : int {
    kTipActionPointsFull = 10,
    kTipNoUserId = 51,
    kTipMissingHero = 82,
    kTipEmptyChat = 577,
    kTipSameHero = 815,
};

// Table ids the request rows add to the model fixtures.
enum RequestFixtureItem : int {
    kActionPotion = 12010002,      // counted goods, cell 8 = 2: gives action points
    kDefenceTwoArmour = 10040001,  // equipment whose defence (cell 8) is 2
};

// How to use:
//
//   class MyRequests : public nettest::RequestTest {};
//   TEST_F(MyRequests, Rows) {
//       const auto frames = FramesOf([] { SendLogicPacket::ASKStairEnter(2, 7); });
//       auto sent = nettest::OnlyPacket<CGStairAskPacket>(frames);   // null unless exactly that one
//   }
struct RequestRow;

class RequestTest : public ConnectedClientTest {
protected:
    void SetUp() override;

    // Runs the call, then a keep-alive as a marker, and collects frames until the marker arrived: the
    // frames the call sent, in order (empty when it sent nothing). Events pushed before are run
    // first, so Tips() afterwards holds what the call showed.
    std::vector<ClientFrame> FramesOf(const std::function<void()>& call);
    // The texts of the tips (event 47) the last FramesOf call pushed.
    const std::vector<std::string>& Tips() const { return m_lastTips; }
    // The general language text of an id, as a tip carries it.
    static std::string Text(int id);

    ObjectSelf& Self();
    // A hero of the fixture table id at a container position.
    ObjectHero* Hero(std::uint64_t guid, int pos, bool dataReady = true);
    // An item of the table id lying in a container at a place.
    Item* ItemAt(int tableId, std::uint64_t guid, EM_ITEM_CONTAINER_TYPE container, int place);

    // Runs each row in order: its frames must meet its expectation and its tips be the ones named.
    void Run(const std::vector<RequestRow>& rows);

    testenv::ModelTables m_tables;

private:
    // The texts of the tips pushed and not yet run.
    static std::vector<std::string> PushedTips();

    std::vector<std::string> m_lastTips;
};

// The one frame decoded into its packet class (on the heap: some are large); null when the call sent
// another number of frames or another packet.
template <class P>
std::unique_ptr<P> OnlyPacket(const std::vector<ClientFrame>& frames) {
    if (frames.size() != 1) return nullptr;
    auto packet = std::make_unique<P>();
    if (!TestGameServer::Decode(frames[0], *packet)) return nullptr;
    return packet;
}

using Frames = std::vector<ClientFrame>;
using Expect = std::function<void(const Frames&)>;

// A row of a request table: build the rows inside the test (the calls may use the fixture), then
// Run(rows), e.g. {"ASKAdventure(3)", [] { SendLogicPacket::ASKAdventure(3); }, Nothing, {}}.
struct RequestRow {
    const char* name;
    std::function<void()> call;  // arranges the model, then calls
    Expect expect;
    std::vector<int> tips;  // language ids shown, in order
};

inline void Nothing(const Frames& frames) {
    EXPECT_TRUE(frames.empty()) << frames.size() << " frame(s), first id " << frames[0].id;
}

// Exactly one request of the class, checked field by field.
template <class P>
Expect Sends(std::function<void(const P&)> check) {
    return [check](const Frames& frames) {
        const auto packet = OnlyPacket<P>(frames);
        ASSERT_NE(packet, nullptr) << "expected request " << P::kPacketID << ", got " << frames.size()
                                   << " frame(s)";
        check(*packet);
    };
}

// Exactly one request of the class whose body is exactly `bodyBytes` long.
template <class P>
Expect SendsBody(std::size_t bodyBytes, std::function<void(const P&)> check) {
    return [bodyBytes, check](const Frames& frames) {
        Sends<P>(check)(frames);
        if (frames.size() == 1) {
            EXPECT_EQ(frames[0].body.size(), bodyBytes);
        }
    };
}

}  // namespace nettest
