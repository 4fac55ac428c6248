// A loopback relay between the client and a game server that, once armed, misbehaves at one chosen
// point of a connection: it cuts, resets or stalls the connection, or sends the client a frame it
// cannot use (an unreadable body, a length above the id's largest body, an unknown id, a frame cut
// off by the close).
//
// Use:
//   nettest::FaultRelay relay(server.TcpPort());           // listens on 127.0.0.1, an ephemeral port
//   relay.Arm(nettest::RelayFault::Close, nettest::RelayTrigger::OnRequest(101));
//   ... the client connects to relay.Port() ...
//   relay.Struck();                                        // the fault happened
//   relay.Clear();                                         // clean from now on; a stalled link is cut
// A fault strikes once, at the first match on any connection. Frames are counted per connection from
// its accept. The relay only ever listens on and connects to 127.0.0.1, keeps at most `maxLinks`
// connections over its life, and cuts a stall after `stallLimitMs` of wall time.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "PacketClientFactoryManager.h"

namespace nettest {

enum class RelayFault {
    Close,        // both sides closed (an orderly FIN to the client), nothing more forwarded
    Reset,        // the client's side reset (RST), the server's closed
    Stall,        // nothing forwarded either way any more, the sockets left open
    BadBody,      // before the frame: a frame of the same id whose body cannot be read
    OverLength,   // before the frame: a frame of the same id one byte above its largest body
    UnknownId,    // before the frame: a frame of an id the client does not know
    CutMidFrame,  // the first half of the frame, then the close
};

const char* FaultName(RelayFault fault);

// Where an armed fault strikes.
struct RelayTrigger {
    enum class Kind {
        NthAnswer,  // the n-th frame (from 1) the server sends on a connection
        Answer,     // the first frame of this id from the server
        Request,    // the first frame of this id from the client: a cut, reset or stall takes the
                    // request (it never reaches the server); the frame faults strike on the first
                    // answer after it
    };
    Kind kind = Kind::Answer;
    int value = 0;

    static RelayTrigger NthAnswer(int n) { return {Kind::NthAnswer, n}; }
    static RelayTrigger Answer(int id) { return {Kind::Answer, id}; }
    static RelayTrigger Request(int id) { return {Kind::Request, id}; }
    std::string Describe() const;
};

class FaultRelay {
public:
    explicit FaultRelay(int upstreamPort, int maxLinks = 512, int stallLimitMs = 120000);
    // Stops the relay's thread and closes every socket.
    ~FaultRelay();
    FaultRelay(const FaultRelay&) = delete;
    FaultRelay& operator=(const FaultRelay&) = delete;

    bool Ok() const { return m_listen >= 0; }
    int Port() const { return m_port; }

    // Connections accepted from now on go to this port of 127.0.0.1.
    void SetUpstream(int port) { m_upstreamPort = port; }
    // The next fault; an earlier one that has not struck is forgotten.
    void Arm(RelayFault fault, RelayTrigger trigger);
    // No fault from now on; a stalled connection is cut (closed both ways).
    void Clear();
    bool Struck() const { return m_struck.load(); }
    // Connections accepted so far, and those open now.
    int Accepted() const { return m_accepted.load(); }
    int Open() const { return m_open.load(); }
    // The frame ids each way of the connections so far, in order (a faulted frame included).
    std::vector<int> Requests() const;
    std::vector<int> Answers() const;
    // The id of the unknown-id frames it sends.
    short UnknownId() const { return m_unknownId; }

private:
    struct Link;
    void Run();
    void Accept();
    // Moves what arrived from one side into the other's pending bytes, frame by frame.
    bool Pump(Link& link, bool fromServer);
    // True (and the fault in `fault`) when this frame from that side is where a fault strikes.
    bool Matches(Link& link, bool fromServer, int id, RelayFault& fault);
    void Strike(Link& link, const std::string& frame, int id, RelayFault fault);
    bool Flush(int fd, std::string& pending);
    void CloseLink(Link& link, bool reset);

    std::atomic<int> m_upstreamPort;
    int m_maxLinks;
    int m_stallLimitMs;
    int m_listen = -1;
    int m_port = -1;
    int m_wake[2] = {-1, -1};
    short m_unknownId = 4999;
    PacketClientFactoryManager m_registry;  // read only by the relay's thread once started

    mutable std::mutex m_mutex;  // guards the arming and the id lists
    bool m_armed = false;
    RelayFault m_fault = RelayFault::Close;
    RelayTrigger m_trigger;
    bool m_clearStalls = false;
    std::vector<int> m_requests;
    std::vector<int> m_answers;

    std::atomic<bool> m_struck{false};
    std::atomic<int> m_accepted{0};
    std::atomic<int> m_open{0};
    std::atomic<bool> m_stop{false};
    std::vector<std::unique_ptr<Link>> m_links;  // the relay thread's own
    std::thread m_thread;
};

}  // namespace nettest
