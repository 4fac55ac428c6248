// OutputStream: writing, flushing and framing packets.
#include "OutputStream.h"

#include <cstdint>

#include "Packet.h"
#include "Socket.h"
#include "SocketInterface.h"
#include "SocketStream.h"

int OutputStream::Write(const char* src, int n) {
    return Append(src, n) ? n : 0;
}

bool OutputStream::Rollback(int length) {
    if (length < 0 || length > Length() || !m_buffer) return false;
    m_tail = static_cast<int>((static_cast<long long>(m_head) + length) % m_size);
    return true;
}

int OutputStream::Flush(Socket& socket) {
    if (!m_buffer) return 0;
    if (m_size > m_max) {
        Initsize();
        return -1;
    }
    int total = 0;
    // Sends [head, end); false when the rest must wait (or failed, with `result` set).
    auto sendPart = [&](int end, int errorCode, int& result) -> bool {
        while (m_head < end) {
            int sent = socket.Send(m_buffer.get() + m_head, end - m_head, MSG_NOSIGNAL);
            if (sent == SOCKET_WOULD_BLOCK || sent == 0) {
                result = total;
                return false;
            }
            if (sent < 0) {
                result = errorCode;
                return false;
            }
            if (sent > end - m_head) {
                // The socket claims more than it was given: where the ring stands is unknown.
                SocketInterface::ClearSocketErrorCode();
                result = -5;
                return false;
            }
            m_head += sent;
            total += sent;
        }
        return true;
    };
    int result = 0;
    if (m_head < m_tail) {
        if (!sendPart(m_tail, -2, result)) return result;
    } else if (m_tail < m_head) {
        if (!sendPart(m_size, -3, result)) return result;
        m_head = 0;
        if (!sendPart(m_tail, -4, result)) return result;
    }
    m_head = m_tail = 0;
    return total;
}

bool OutputStream::WritePacket(SocketStream& stream, Packet* packet) {
    if (!packet || stream.GetOutputStream() != this) return false;
    const int start = Length();
    const std::uint16_t id = static_cast<std::uint16_t>(packet->GetPacketID());
    const char header[PACKET_HEADER_SIZE] = {
        static_cast<char>(id & 0xFF),
        static_cast<char>(id >> 8),
        static_cast<char>(packet->GetEncryptFlag()),
        0,
        0,
        0,
        0,  // the length, patched once the body is written
    };
    if (Write(header, PACKET_HEADER_SIZE) != PACKET_HEADER_SIZE) {
        Rollback(start);
        return false;
    }
    packet->SetSize(0);
    if (!packet->Fill(stream, EM_TYPE_MSG_MODE_WRITE)) {
        Rollback(start);
        return false;
    }
    const std::uint32_t size = static_cast<std::uint32_t>(packet->GetSize());
    const char length[4] = {static_cast<char>(size & 0xFF), static_cast<char>((size >> 8) & 0xFF),
                            static_cast<char>((size >> 16) & 0xFF), static_cast<char>(size >> 24)};
    // Counted from head, the placeholder's place stays right although the body may have grown the ring.
    Overwrite(start + PACKET_HEADER_LENGTH_OFFSET, length, 4);
    return true;
}
