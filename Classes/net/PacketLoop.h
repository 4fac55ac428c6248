// The packet step of the network tick: every whole frame held in the input ring is checked against the
// registry, decoded into a pooled packet, handed to its handler and given back to its pool.
#pragma once

#include <cstdint>
#include <functional>

class InputStream;
class Packet;
class PacketClientFactoryManager;
class SocketStream;

class PacketLoop {
public:
    // Runs the handler of a decoded packet. The packet stays the loop's: it goes back to its pool
    // when the handler returns.
    using Dispatch = std::function<int(short id, Packet* packet)>;

    enum class Result {
        Idle,      // no whole frame is held: the ring is empty, or the rest of a frame is still to come
        Dropped,   // a frame was refused or failed to decode; what follows waits for the next tick
        Stopped,   // the owner asked to stop after a handler
        NetError,  // a header whose length can never make a frame: the connection cannot go on
    };

    // Unknown packets in a row that are logged; more are skipped without a line.
    static constexpr int kUnknownLogLimit = 5;

    // Handles the packets held in the stream's input ring, in order. `stop` is read after each
    // handler: once set, that packet goes back to its pool and the loop ends.
    Result Run(SocketStream& stream, PacketClientFactoryManager& registry, const Dispatch& dispatch,
               const bool& stop);

    // Forgets a frame being discarded and the counters: the next byte starts a frame.
    void Reset();

    // Bytes of a refused frame that are still to arrive and will be dropped as they do.
    std::int64_t DiscardLeft() const { return m_discardLeft; }

private:
    // Drops a refused frame: what is held now, the rest as it arrives.
    void Discard(InputStream& input, std::int64_t frameBytes);

    std::int64_t m_discardLeft = 0;
    int m_unknownInRow = 0;         // reset by every registered id
    bool m_frameAnnounced = false;  // the frame at the front was seen (event and log) while incomplete
    bool m_waitLogged = false;      // its incompleteness was logged
};
