// InputStream: all-or-nothing reads, receiving by free-space layout, and frame reading.
#include "InputStream.h"

#include <cstdint>

#include "Packet.h"
#include "Socket.h"
#include "SocketInterface.h"
#include "SocketStream.h"

namespace {

// Result codes of Reveive for one layout of the free space.
struct ReceiveCodes {
    int closed;
    int error;
    int overflow;
    int closedAfterGrowing;
    int errorAfterGrowing;
};

constexpr ReceiveCodes kTailBeforeHead{-13, -14, -15, -16, -17};
constexpr ReceiveCodes kHeadAtStart{-1, -2, -3, -4, -5};
constexpr ReceiveCodes kHeadInside{-6, -7, -10, -11, -12};
constexpr int kHeadInsideSecondClosed = -8;
constexpr int kHeadInsideSecondError = -9;

int ReadInt32(const char* bytes) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[i]);
    return static_cast<std::int32_t>(value);
}

}  // namespace

bool InputStream::Skip(int n) {
    if (n <= 0 || !m_buffer || n > Length()) return false;
    Advance(n);
    return true;
}

int InputStream::Feed(const char* source, int n) {
    return Append(source, n) ? n : 0;
}

int InputStream::Reveive(Socket& socket) {
    if (!m_buffer) return 0;
    int total = 0;
    const ReceiveCodes* codes = nullptr;
    // Each part is [tail, end); a part that is already full is not asked for (a receive of 0 bytes
    // would look like a peer close) and counts as filled, so the growth step below follows.
    auto receivePart = [&](int end, int closedCode, int errorCode, int& result) -> bool {
        int room = end - m_tail;
        if (room <= 0) return true;
        int got = socket.Receive(m_buffer.get() + m_tail, room, 0);
        if (got == SOCKET_WOULD_BLOCK) {
            result = total;
            return false;
        }
        if (got == 0) {
            result = closedCode;
            return false;
        }
        if (got < 0) {
            result = errorCode;
            return false;
        }
        m_tail = (m_tail + got) % m_size;
        total += got;
        if (got < room) {
            result = total;
            return false;
        }
        return true;
    };

    int result = 0;
    if (m_tail < m_head) {
        codes = &kTailBeforeHead;
        if (!receivePart(m_head - 1, codes->closed, codes->error, result)) return result;
    } else if (m_head == 0) {
        codes = &kHeadAtStart;
        if (!receivePart(m_size - 1, codes->closed, codes->error, result)) return result;
    } else {
        codes = &kHeadInside;
        if (!receivePart(m_size, codes->closed, codes->error, result)) return result;
        // The first part ended the buffer, so tail is 0 now.
        if (!receivePart(m_head - 1, kHeadInsideSecondClosed, kHeadInsideSecondError, result)) return result;
    }

    // The free space is full: make room for what is pending, within the maximum.
    int pending = socket.Available();
    if (pending <= 0) return total;
    if (static_cast<long long>(m_size) + 1 + pending > m_max) {
        Initsize();
        SocketInterface::ClearSocketErrorCode();
        return codes->overflow;
    }
    if (!Resize(pending + 1)) return total;
    int got = socket.Receive(m_buffer.get() + m_tail, pending, 0);
    if (got == SOCKET_WOULD_BLOCK) return total;
    if (got == 0) return codes->closedAfterGrowing;
    if (got < 0) return codes->errorAfterGrowing;
    m_tail += got;
    return total + got;
}

bool InputStream::ReadPacket(SocketStream& stream, Packet* packet) {
    if (!packet || stream.GetInputStream() != this) return false;
    char header[PACKET_HEADER_SIZE];
    if (!Peek(header, PACKET_HEADER_SIZE)) return false;
    int length = ReadInt32(header + PACKET_HEADER_LENGTH_OFFSET);
    if (length < 0 || Length() - PACKET_HEADER_SIZE < length) return false;
    Skip(PACKET_HEADER_SIZE);

    // The body may read only its own bytes, so a short body never takes the next frame's; whatever it
    // read, the ring goes on right after the frame.
    struct BodyLimit {
        InputStream& ring;
        ~BodyLimit() {
            if (ring.m_bodyLeft > 0) ring.Skip(ring.m_bodyLeft);
            ring.m_bodyLeft = -1;
        }
    } limit{*this};
    m_bodyLeft = length;
    return packet->Fill(stream, EM_TYPE_MSG_MODE_READ);
}
