// The receive path after warm-up allocates nothing per message: frames arriving whole, frames that
// wait over several ticks (with their level-0 wait line written to the game log), and a 1 MiB frame.
#include <gtest/gtest.h>
#include <sys/socket.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "AllocationCounter.h"
#include "Arena/GCArenaChallengePrizePacket.h"
#include "GameLog.h"
#include "NetTestKit.h"
#include "PacketClientFactoryManager.h"
#include "PacketLoop.h"
#include "ReceivedPacketList.h"
#include "Result/GCGameResultPacket.h"
#include "SocketStream.h"
#include "TestEnv.h"
#include "TestGameServer.h"

namespace {

class ReceiveAllocationTest : public testenv::CleanTest {
protected:
    void SetUp() override {
        CleanTest::SetUp();
        ASSERT_TRUE(m_pair.Ok());
        ASSERT_TRUE(m_pair.Client().SetNonBlocking(1));
        ASSERT_TRUE(m_stream.Init(&m_pair.Client(), SOCKET_INPUT_SIZE, SOCKET_INPUT_MAX, 1024, 1024));
        ASSERT_TRUE(m_registry.Init());
        m_dispatch = [this](short id, Packet*) {
            ++m_handled;
            m_lastId = id;
            return 1;
        };
    }
    void TearDown() override {
        m_registry.Release();
        CleanTest::TearDown();
    }

    // Sends `bytes` in pieces, receiving and running the packet loop after each: one tick per piece.
    void DeliverInTicks(const std::string& bytes, std::size_t piece) {
        for (std::size_t at = 0; at < bytes.size(); at += piece) {
            // Sent from the frame's own bytes: the test itself allocates nothing either.
            const int length = static_cast<int>(std::min(piece, bytes.size() - at));
            for (int sent = 0; sent < length;) {
                const int n = m_pair.Server().Send(bytes.data() + at + sent, length - sent, MSG_NOSIGNAL);
                ASSERT_GT(n, 0);
                sent += n;
            }
            int got = 0;
            while (got < length) {
                ASSERT_TRUE(nettest::WaitReadable(m_pair.Client()));
                const int n = m_stream.Reveive();
                ASSERT_GE(n, 0);
                got += n;
            }
            m_loop.Run(m_stream, m_registry, m_dispatch, m_stop);
        }
    }

    nettest::LoopbackPair m_pair;
    SocketStream m_stream;
    PacketClientFactoryManager m_registry;
    PacketLoop m_loop;
    PacketLoop::Dispatch m_dispatch;
    bool m_stop = false;
    int m_handled = 0;
    short m_lastId = 0;
};

TEST_F(ReceiveAllocationTest, NoAllocationPerMessageAfterWarmUpLargeAndWaitingFramesIncluded) {
    std::string small;
    for (int i = 0; i < 20; ++i) {
        GCGameResultPacket result;
        result.m_value = i;
        small += nettest::TestGameServer::FrameOf(result);
    }
    auto prize = std::make_unique<GCArenaChallengePrizePacket>();
    prize->m_length = FIGHT_BLOB_BUFFER_SIZE;
    const std::string large = nettest::TestGameServer::FrameOf(*prize);
    ASSERT_GT(large.size(), static_cast<std::size_t>(FIGHT_BLOB_BUFFER_SIZE));

    struct Round {
        const char* name;
        const std::string& bytes;
        std::size_t piece;  // bytes sent per tick
        int packets;
    };
    const Round rounds[] = {
        {"twenty small frames in one piece", small, small.size(), 20},
        {"small frames split across ticks", small, 5, 20},
        {"a 1 MiB frame over many ticks", large, 64 * 1024, 1},
    };
    for (const Round& round : rounds) {
        SCOPED_TRACE(round.name);
        DeliverInTicks(round.bytes, round.piece);  // warm-up: pools, ring growth, the log's buffer
        const int before = m_handled;
        testenv::AllocationCounter counter;
        DeliverInTicks(round.bytes, round.piece);
        EXPECT_EQ(counter.Count(), 0);
        EXPECT_EQ(m_handled - before, round.packets);
    }
    EXPECT_EQ(m_lastId, GCArenaChallengePrizePacket::kPacketID);
    EXPECT_EQ(m_stream.GetInputStream()->Length(), 0);
    // The waits were logged (at level 0), so the counted rounds did write the log.
    std::ifstream file(GameLog::shareGameLog()->FilePath(0));
    const std::string log((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_NE(log.find("pInputStream->Length()<"), std::string::npos);
}

}  // namespace
