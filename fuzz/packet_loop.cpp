// Feeds arbitrary bytes through the input ring and the packet loop, in pieces as they might arrive:
// the registry, the pools, decoding and the stub handlers meet every framing a peer can send. The
// loop always ends, never holds a packet afterwards, and never keeps more than one packet per pool.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "EventSystem.h"
#include "GameLog.h"
#include "InputLimit.h"
#include "PacketClientFactoryManager.h"
#include "PacketExecute.h"
#include "PacketLoop.h"
#include "ReceivedPacketList.h"
#include "SocketClient.h"
#include "SocketStream.h"
#include "system/Console.h"

namespace {

PacketClientFactoryManager& Registry() {
    static PacketClientFactoryManager* registry = [] {
        sys::SetConsoleEcho(false);
        // Level-0 lines of refused frames go nowhere: the folder cannot be written.
        GameLog::Initial("fuzz", "/dev/null/", 0, 1);
        EventSystem::GetSingleton()->Initial();
        auto* made = new PacketClientFactoryManager();
        if (!made->Init()) std::abort();
        return made;
    }();
    return *registry;
}

}  // namespace

// The largest frame whole, with room for a few small frames around it.
constexpr std::size_t kLargestInput = 1 + PACKET_HEADER_SIZE + LargestReceivedBody() + 4096;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzzinput::AdmitUpTo(argc, argv, kLargestInput);
    return 0;
}

// Input: one byte choosing the piece size (0: everything at once, else 1..255 bytes per piece), then
// the byte stream as the server would send it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    PacketClientFactoryManager& registry = Registry();
    if (size < 1 || size > kLargestInput) return 0;
    const std::size_t piece = data[0] == 0 ? size : data[0];
    const char* stream = reinterpret_cast<const char*>(data) + 1;
    const std::size_t length = size - 1;

    static SocketClient socket;  // never connected: the rings alone are used
    SocketStream rings;
    if (!rings.Init(&socket, 64, SOCKET_INPUT_MAX, 64, 64)) std::abort();
    InputStream& input = *rings.GetInputStream();
    PacketLoop loop;
    const PacketLoop::Dispatch dispatch = [](short id, Packet* packet) {
        return PacketExecute::ExecutePacket(id, packet);
    };
    const bool stop = false;

    for (std::size_t at = 0; at < length; at += piece) {
        const std::size_t n = length - at < piece ? length - at : piece;
        if (input.Feed(stream + at, static_cast<int>(n)) != static_cast<int>(n)) std::abort();
        // One tick per piece: the loop runs again while a dropped frame left whole frames behind.
        PacketLoop::Result result = PacketLoop::Result::Dropped;
        int runs = 0;
        while (result == PacketLoop::Result::Dropped) {
            result = loop.Run(rings, registry, dispatch, stop);
            if (++runs > static_cast<int>(size) + 1) std::abort();  // each drop consumes a header
        }
        if (result == PacketLoop::Result::NetError) break;  // the connection would be dropped here
        if (result != PacketLoop::Result::Idle) std::abort();
    }
    EventSystem::GetSingleton()->Tick(0);

    for (const ReceivedPacketRow& row : kReceivedPackets) {
        if (registry.GetFactory(static_cast<short>(row.id))->PooledCount() > 1) std::abort();
    }
    return 0;
}
