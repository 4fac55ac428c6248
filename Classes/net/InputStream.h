// The input ring: filled from the socket, drained by the packet reader field by field.
#pragma once

#include "RingBuffer.h"

class Packet;
template <bool>
class RingReader;
class Socket;
class SocketStream;

class InputStream : public RingBuffer {
    // The field coder moves fields straight through the ring's current stretch.
    template <bool>
    friend class RingReader;

public:
    // All or nothing: n bytes into buf and past them, or 0 and nothing read. While a body is being
    // read, a read never reaches past that body's end.
    // Inline: the packet reader calls it once per field.
    int Read(char* buf, int n) {
        if (!buf || n <= 0 || !m_buffer || n > Length()) return 0;
        if (m_bodyLeft >= 0) {
            if (n > m_bodyLeft) return 0;
            m_bodyLeft -= n;
        }
        CopyOut(0, buf, n);
        Advance(n);
        return n;
    }
    // Drops n bytes when 0 < n <= Length(); else false and nothing changes.
    bool Skip(int n);

    // Receives from the socket into the free space, growing when the free space was filled and
    // more is pending. The bytes received (0 also when nothing could be read), or the negative code
    // of the layout that failed: peer closed, error, overflow (the ring is emptied), see the .cpp.
    int Reveive(Socket& socket);

    // Reads one whole frame held in the ring: skips its header and lets the packet's Fill read the
    // body, which may not read past the header's length. Afterwards the ring continues right after
    // the frame, whatever the body read. False when the packet is null, the frame is not held whole,
    // its length is negative, `stream` is not this ring's stream, or the body failed.
    bool ReadPacket(SocketStream& stream, Packet* packet);

    // Appends bytes as if received (codec tests and tools; not held to the maximum). All or nothing.
    int Feed(const char* source, int n);

private:
    int m_bodyLeft = -1;  // bytes of the body being read still allowed; -1 outside a body
};
