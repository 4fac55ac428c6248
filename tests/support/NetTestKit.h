// Test helpers for the network layer: a real loopback TCP pair, waiting on a socket, and packet
// bodies encoded and decoded through a real socket stream.
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Packet.h"
#include "Socket.h"
#include "SocketClient.h"
#include "SocketServer.h"
#include "SocketStream.h"

namespace nettest {

// One real loopback TCP connection: the client end and the server's accepted end, both blocking.
class LoopbackPair {
public:
    LoopbackPair();
    bool Ok() const { return m_ok; }
    SocketClient& Client() { return m_client; }
    Socket& Server() { return m_server; }
    int Port() const { return m_port; }
    // Closes the server end; with `reset` it sends a reset instead of an orderly close.
    void CloseServer(bool reset = false);

private:
    SocketServer m_listener;
    SocketClient m_client;
    Socket m_server;
    int m_port = -1;
    bool m_ok = false;
};

// Polls until the socket has at least `bytes` waiting (or its peer closed with fewer); false on timeout.
bool WaitForBytes(Socket& socket, int bytes, int timeoutMs = 5000);
// Polls until the socket is readable (data or close); false on timeout.
bool WaitReadable(Socket& socket, int timeoutMs = 5000);
// Polls until the peer's close (or reset) has reached the socket; false on timeout.
bool WaitPeerClosed(Socket& socket, int timeoutMs = 5000);
// Sends every byte, waiting while the socket would block.
bool SendAll(Socket& socket, const std::string& bytes);
// Receives exactly n bytes (fewer when the peer closes first).
std::string ReceiveExactly(Socket& socket, int n);

// Little-endian byte strings for building expected bodies.
std::string Le16(int value);
std::string Le32(long long value);
std::string Le64(unsigned long long value);
std::string Zeros(int n);
std::string Byte(int value);
// A text in a 32-byte name field: the text, then zeros to 32 bytes.
std::string Name(const std::string& text);
std::string Repeat(char c, int n);

// A socket stream over an unconnected socket, for encoding and decoding packets in memory.
class Codec {
public:
    explicit Codec(int inSize = 64, int outSize = 64);
    SocketStream& Stream() { return m_stream; }
    InputStream& Input() { return *m_stream.GetInputStream(); }
    OutputStream& Output() { return *m_stream.GetOutputStream(); }

    // The whole frame WritePacket produces (the output ring is emptied afterwards); empty on failure.
    std::string Frame(Packet& packet, bool* ok = nullptr);
    // The body alone.
    std::string Body(Packet& packet, bool* ok = nullptr);
    // Frames `body` with the packet's id and reads it back with ReadPacket; the result of ReadPacket.
    bool Read(Packet& packet, const std::string& body);
    // Feeds raw bytes into the input ring.
    void Feed(const std::string& bytes);

private:
    SocketClient m_socket;
    SocketStream m_stream;
};

// Reads `body` into a fresh packet (on the heap: some are megabytes), expecting it taken whole.
template <class T>
std::unique_ptr<T> ReadWhole(const std::string& body) {
    Codec codec;
    auto packet = std::make_unique<T>();
    EXPECT_TRUE(codec.Read(*packet, body));
    EXPECT_EQ(packet->GetSize(), static_cast<int>(body.size()));
    EXPECT_EQ(codec.Input().Length(), 0);
    return packet;
}

// The body a packet encodes to.
template <class T>
std::string Write(T& packet, bool* ok = nullptr) {
    Codec codec;
    return codec.Body(packet, ok);
}

}  // namespace nettest
