// PacketLoop: framing decisions (refuse, discard, wait, decode) and dispatch of the received packets.
#include "PacketLoop.h"

#include <algorithm>
#include <cstdio>

#include "EventSystem.h"
#include "GameLog.h"
#include "Login/GCTimePacket.h"
#include "Packet.h"
#include "PacketClientFactoryManager.h"
#include "SocketStream.h"
#include "system/Console.h"

namespace {

// Takes frames off the front of the input ring one after another until one is incomplete, refused
// or fails, or the owner stops the loop. The header is only peeked at, so a frame stays in the
// ring until its body has arrived or the frame is dropped. What must survive between ticks is kept
// in members: the bytes still to discard, the count of unknown ids, and two flags that keep a
// waiting frame from being announced or logged again. Header numbers are read low byte first,
// whatever the byte order of the machine.
std::int16_t ReadInt16(const char* bytes) {
    return static_cast<std::int16_t>(static_cast<unsigned char>(bytes[0]) |
                                     (static_cast<unsigned>(static_cast<unsigned char>(bytes[1])) << 8));
}

std::int32_t ReadInt32(const char* bytes) {
    std::uint32_t value = 0;
    // Starts at the highest byte: 0C 00 00 00 gives 12 and FF FF FF FF gives -1. The unsigned cast
    // keeps a byte of 0x80 or more from spreading its sign over the bits above it.
    for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[i]);
    return static_cast<std::int32_t>(value);
}

// The ring keeps one byte free and never grows past its maximum, so such a frame is never held whole.
bool CanEverBeHeld(const InputStream& input, std::int32_t length) {
    // Added in 64 bits, since a length near the int maximum would overflow a 32-bit sum.
    return length >= 0 && static_cast<std::int64_t>(PACKET_HEADER_SIZE) + length < input.GetMax();
}

void ReadError(int id, int length, const Packet& packet, const char* what) {
    sys::ConsoleLog(
        "---------------------------NetworkSystem::_ProcessPacketData()  read error nPacketLength:%d "
        "pPacket->GetSize():%d pPacket->GetPacketID():%d",
        length, packet.GetSize(), packet.GetPacketID());
    GAME_LOG(0, "nPacketID=%d read network data error (%s)", id, what);
}

}  // namespace

void PacketLoop::Reset() {
    m_discardLeft = 0;
    m_unknownInRow = 0;
    m_frameAnnounced = false;
    m_waitLogged = false;
}

void PacketLoop::Discard(InputStream& input, std::int64_t frameBytes) {
    // frameBytes includes the header, which must still be in the ring. With 30 bytes held of a
    // 100-byte frame, 30 are skipped now and 70 are left for later runs.
    const int now = static_cast<int>(std::min<std::int64_t>(frameBytes, input.Length()));
    if (now > 0) input.Skip(now);
    m_discardLeft = frameBytes - now;
    m_frameAnnounced = false;
    m_waitLogged = false;
}

PacketLoop::Result PacketLoop::Run(SocketStream& stream, PacketClientFactoryManager& registry,
                                   const Dispatch& dispatch, const bool& stop) {
    InputStream* input = stream.GetInputStream();
    if (!input) return Result::Idle;
    for (;;) {
        // Bytes at the front still belong to the refused frame; read as a header, they would
        // misplace every frame after it.
        if (m_discardLeft > 0) {
            const int n = static_cast<int>(std::min<std::int64_t>(m_discardLeft, input->Length()));
            if (n > 0) input->Skip(n);
            m_discardLeft -= n;
            if (m_discardLeft > 0) return Result::Idle;
        }

        char header[PACKET_HEADER_SIZE];
        if (!input->Peek(header, PACKET_HEADER_SIZE)) return Result::Idle;
        const std::int16_t id = ReadInt16(header + PACKET_HEADER_ID_OFFSET);
        const int flag = static_cast<unsigned char>(header[PACKET_HEADER_FLAG_OFFSET]);
        const std::int32_t length = ReadInt32(header + PACKET_HEADER_LENGTH_OFFSET);

        // An incomplete frame has its header peeked at again on each run, so the event and the log
        // line hang on this flag.
        if (!m_frameAnnounced) {
            // Any answer but the clock takes the waiting indicator down, once per frame.
            if (id != GCTimePacket::kPacketID) {
                if (EventSystem* events = EventSystem::GetSingletonPtr())
                    events->PushEvent(GAME_EVENT_DYNAMIC_LOAD_CLOSE);
            }
            GAME_LOG(1, "reveive data PacketID = %d", id);
            m_frameAnnounced = true;
        }

        // Comes before the registry checks because Discard relies on a frame size that is not
        // negative, for unknown ids as well. Nothing is skipped here, since no next frame start
        // can be derived from such a length.
        if (!CanEverBeHeld(*input, length)) {
            GAME_LOG(0, "nPacketID=%d read network data error (nPacketLength:%d can never be held)", id,
                     length);
            sys::ConsoleLog("---------------------------NetworkSystem::_ProcessPacketData()  length error");
            return Result::NetError;
        }
        const std::int64_t frameBytes = static_cast<std::int64_t>(PACKET_HEADER_SIZE) + length;

        if (!registry.CheckPacketID(id)) {
            // The sixth unknown packet in a row is dropped without a line, until a registered id
            // sets the count back to 0.
            if (m_unknownInRow < kUnknownLogLimit) {
                GAME_LOG(0, "CheckPacketID(nPacketID) != XTRUE (PacketID:%d)(nPacketLength:%d)(nFlag:%d)", id,
                         length, flag);
                ++m_unknownInRow;
            }
            Discard(*input, frameBytes);
            return Result::Dropped;
        }
        m_unknownInRow = 0;

        // Decided from the header alone, so an oversized body is dropped as it arrives instead of
        // being collected first.
        if (!registry.AcceptsBodyLength(id, length)) {
            char text[100];
            std::snprintf(
                text, sizeof text,
                "sizeof (guid ) = %lu ,packet id == %d, nPacketLength ==%d , GetPacketMaxSize() == %d",
                static_cast<unsigned long>(sizeof(std::uint64_t)), id, length,
                static_cast<int>(registry.GetPacketMaxSize(id)));
            sys::ConsoleLog("%s", text);
            GAME_LOG(0, "nPacketID=%d read network data error (%s)", id, text);
            sys::ConsoleLog("---------------------------NetworkSystem::_ProcessPacketData()  size error");
            Discard(*input, frameBytes);
            return Result::Dropped;
        }

        // The peek succeeded, so the difference is not negative. A body of 12 waits until 12 bytes
        // lie behind the header, which stays in place for the next run.
        if (input->Length() - PACKET_HEADER_SIZE < length) {
            if (!m_waitLogged) {
                GAME_LOG(0,
                         "nPacketID=%d read network data error (pInputStream->Length()< "
                         "X_INT(PACKET_HEADER_SIZE+nPacketLength))",
                         id);
                m_waitLogged = true;
            }
            return Result::Idle;
        }
        // The whole frame is held and leaves the ring on each path below, so the flags now belong
        // to the next frame.
        m_frameAnnounced = false;
        m_waitLogged = false;

        Packet* packet = registry.CreatePacket(id);
        if (!packet) {
            sys::ConsoleLog("---------------------------NetworkSystem::_ProcessPacketData()  packet null");
            GAME_LOG(0, "nPacketID=%d read network data error (pPacket == X_NULL)", id);
            input->Skip(static_cast<int>(frameBytes));
            return Result::Dropped;
        }

        // Measures what the decoder really took: if it stops after 15 bytes of a 20-byte frame,
        // the other 5 are skipped below.
        const int heldBefore = input->Length();
        const bool read = stream.ReadPacket(packet);
        // Whatever the body did, the next frame starts right after this one.
        const int consumed = heldBefore - input->Length();
        if (consumed < frameBytes) input->Skip(static_cast<int>(frameBytes - consumed));
        // A body can decode without error and still disagree with the header's length; neither
        // case reaches a handler. The error is logged before the packet goes back, because once
        // pooled it may be handed out again.
        if (!read || packet->GetSize() != length) {
            ReadError(id, length, *packet,
                      !read ? "m_pSocketStream->ReadPacket( pPacket ) == X_NULL"
                            : "pPacket->GetSize() != nPacketLength");
            registry.RemovePacket(packet);
            return Result::Dropped;
        }

        try {
            dispatch(id, packet);
        } catch (...) {
            // A handler's failure never keeps the packet out of its pool.
        }
        // Goes back before stop is looked at, so stopping does not lose the packet. stop is a
        // reference, so a value set by the handler is seen here, and later frames stay in the
        // ring.
        registry.RemovePacket(packet);
        if (stop) return Result::Stopped;
    }
}
