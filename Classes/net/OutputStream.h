// The output ring: requests are framed into it and the network tick flushes it to the socket.
#pragma once

#include "RingBuffer.h"

class Packet;
template <bool>
class RingWriter;
class Socket;
class SocketStream;

class OutputStream : public RingBuffer {
    // The field coder moves fields straight through the ring's current stretch.
    template <bool>
    friend class RingWriter;

public:
    // Appends n bytes (growing as needed); n, or 0 and nothing written.
    int Write(const char* src, int n);
    // Sends what is held. The bytes sent (0 when the socket would block or took nothing), or:
    // -1 the ring had grown past its maximum (everything pending is dropped), -2 a send of the
    // straight part failed, -3 / -4 a send of the part up to the end / from the start failed.
    int Flush(Socket& socket);
    // Frames one packet: header, body through the packet's Fill, then the length patched in place.
    // On failure nothing of the packet stays in the ring.
    bool WritePacket(SocketStream& stream, Packet* packet);
    // Takes the ring back to `length` held bytes (a Length() saved earlier); right also when the ring
    // grew meanwhile, as long as nothing was flushed in between. False for a length not held.
    bool Rollback(int length);
};
