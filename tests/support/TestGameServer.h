// A game server for tests on real loopback TCP: it accepts the client, reads the client's frames through
// a socket stream, and writes server packets, well formed or broken on demand. Nothing runs on its
// own: the test pumps it between client ticks, so no test needs to sleep.
//
// Use:
//   nettest::TestGameServer server;                  // listens on 127.0.0.1, a free port
//   network.ConnectServer(server.Host(), server.Port());
//   server.Accept();                                 // takes the client's connection
//   ... client ticks ...
//   server.Pump();                                   // reads what arrived; whole frames go to Frames()
//   GCGameResultPacket answer; answer.m_code = 7;
//   server.Send(answer);                             // one frame, written at once
//   server.SendRaw(TestGameServer::RawFrame(3, 10, std::string(4, 'x')));  // a broken frame
//   server.OnRequest(40, [](const ClientFrame&, TestGameServer& s) { ... s.Send(...); });
//
// Misbehaving on demand: RawFrame builds any header (unknown ids, lengths above the maximum or
// negative, bodies shorter or longer than the length says); SendRaw writes many frames in one write;
// Queue + FlushSome write no more than the socket takes now; SendUrgent sends one out-of-band byte;
// Close ends the connection (after a partial frame: a close mid-frame), with `reset` as a reset.
// Splitting a frame over client ticks, or one byte per tick, is the caller's loop of SendRaw, a wait
// for the bytes at the client and a tick (nettest::ConnectedClientTest does it).
// Multi-megabyte packets belong on the heap (std::make_unique) in tests too; Send takes a reference.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "NetTestKit.h"
#include "Packet.h"
#include "Socket.h"
#include "SocketServer.h"
#include "SocketStream.h"

namespace nettest {

// One frame the server read from the client.
struct ClientFrame {
    int id = -1;
    int flag = 0;
    std::string body;
    // The frame as it went over the wire: header and body.
    std::string Bytes() const;
};

class TestGameServer {
public:
    TestGameServer();
    ~TestGameServer();
    TestGameServer(const TestGameServer&) = delete;
    TestGameServer& operator=(const TestGameServer&) = delete;

    bool Listening() const { return m_port > 0; }
    const char* Host() const { return "127.0.0.1"; }
    int Port() const { return m_port; }

    // Waits for a client's connection and accepts it, dropping the one held before and starting
    // afresh (empty rings, no frames). False on time-out.
    bool Accept(int timeoutMs = 5000);
    bool HasPeer() const { return m_peer.IsSocketValid(); }
    Socket& Peer() { return m_peer; }
    int AcceptedCount() const { return m_accepted; }

    // --- what the client sent
    // Receives what has arrived and splits it into whole frames (answering scripted requests); the
    // number of new frames. Never waits.
    int Pump();
    // Pumps until `count` frames were read in all; false on time-out or when the client closed first.
    bool WaitFrames(std::size_t count, int timeoutMs = 5000);
    // Pumps until the client's end is closed (end of stream or reset); false on time-out.
    bool WaitClientClosed(int timeoutMs = 5000);
    bool ClientClosed() const { return m_clientClosed; }
    const std::vector<ClientFrame>& Frames() const { return m_frames; }
    void ClearFrames() { m_frames.clear(); }
    // Every byte read from the client, in order.
    const std::string& Received() const { return m_received; }

    // Reads a frame's body into a client packet class: true when the ids match and the body decoded
    // exactly (every byte, nothing missing).
    template <class P>
    static bool Decode(const ClientFrame& frame, P& packet) {
        if (frame.id != packet.GetPacketID()) return false;
        Codec codec;
        return codec.Read(packet, frame.body) && packet.GetSize() == static_cast<int>(frame.body.size()) &&
               codec.Input().Length() == 0;
    }

    // --- scripted answers: called by Pump for every frame of the id, after it was recorded.
    using Answer = std::function<void(const ClientFrame& request, TestGameServer& server)>;
    void OnRequest(int id, Answer answer);

    // --- frames
    // The frame a packet makes (header and body), through a real socket stream.
    static std::string FrameOf(Packet& packet);
    // A header with any id, flag and length field, followed by `body` whatever its size.
    static std::string RawFrame(int id, std::int64_t lengthField, const std::string& body, int flag = 0);
    // A well-formed frame around `body`.
    static std::string RawFrame(int id, const std::string& body);

    // --- writing to the client
    // Frames the packet into the output ring and writes it out; false when it could not all leave
    // within the time-out (the client must read for big writes: see Queue).
    bool Send(Packet& packet, int timeoutMs = 5000);
    // Writes the bytes (one write call while the socket takes them all).
    bool SendRaw(const std::string& bytes, int timeoutMs = 5000);
    // Queues bytes in the output ring without writing.
    bool Queue(const std::string& bytes);
    // Writes what the socket takes now; the bytes written, -1 on a failed write.
    int FlushSome();
    // Bytes queued and not yet written.
    int Unwritten() const;
    // Bytes written whose arrival the client's socket has not yet acknowledged.
    int Unacknowledged() const;
    // One byte of urgent (out-of-band) data.
    bool SendUrgent(char byte = '!');
    // Closes the connection; `reset` sends a reset instead of an orderly close.
    void Close(bool reset = false);

private:
    SocketServer m_listener;
    Socket m_peer;
    SocketStream m_stream;
    int m_port = -1;
    int m_accepted = 0;
    bool m_clientClosed = false;
    std::vector<ClientFrame> m_frames;
    std::string m_received;
    std::map<int, Answer> m_answers;
};

}  // namespace nettest
