// The fault relay: one thread polls the listening socket and every link's two sockets, frames each
// direction and forwards frame by frame until the armed fault strikes.
#include "FaultRelay.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>

#include "PacketDefine.h"

namespace nettest {

namespace {

// A header whose length is beyond this is not a frame of ours: the bytes go on unframed.
constexpr std::int64_t kLargestFrame = 16 * 1024 * 1024;

// Uses the steady clock, so a change to the system's wall time can neither cut a stall early nor
// prolong it.
std::int64_t NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Reads the id from the first two bytes, low byte first: 0x65 0x00 gives 101. The casts to
// unsigned char keep a byte of 0x80 or more from sign-extending into the other half.
int FrameId(const std::string& bytes) {
    return static_cast<std::int16_t>(static_cast<unsigned char>(bytes[0]) |
                                     (static_cast<unsigned char>(bytes[1]) << 8));
}

// Needs a whole header in the string. The bytes are taken from the highest down, so the wire order
// is little-endian: 05 01 00 00 gives 261. A top bit that is set comes out negative, which Pump
// treats as unframed data.
std::int32_t FrameLength(const std::string& bytes) {
    std::uint32_t length = 0;
    for (int i = PACKET_HEADER_LENGTH_OFFSET + 3; i >= PACKET_HEADER_LENGTH_OFFSET; --i)
        length = (length << 8) | static_cast<unsigned char>(bytes[static_cast<std::size_t>(i)]);
    return static_cast<std::int32_t>(length);
}

// The reverse of FrameId and FrameLength: a length of 261 is written as 05 01 00 00. Header bytes
// outside the id and the length stay zero.
std::string Header(int id, std::uint32_t length) {
    std::string header(PACKET_HEADER_SIZE, '\0');
    header[0] = static_cast<char>(id & 0xff);
    header[1] = static_cast<char>((id >> 8) & 0xff);
    for (int i = 0; i < 4; ++i)
        header[static_cast<std::size_t>(PACKET_HEADER_LENGTH_OFFSET + i)] =
            static_cast<char>((length >> (8 * i)) & 0xff);
    return header;
}

void SetNonBlocking(int fd) {
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL, 0) | O_NONBLOCK);
}

sockaddr_in Loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

}  // namespace

const char* FaultName(RelayFault fault) {
    switch (fault) {
        case RelayFault::Close:
            return "close";
        case RelayFault::Reset:
            return "reset";
        case RelayFault::Stall:
            return "stall";
        case RelayFault::BadBody:
            return "unreadable body";
        case RelayFault::OverLength:
            return "length above the largest body";
        case RelayFault::UnknownId:
            return "unknown id";
        case RelayFault::CutMidFrame:
            return "cut mid-frame";
    }
    return "?";
}

std::string RelayTrigger::Describe() const {
    switch (kind) {
        case Kind::NthAnswer:
            return "answer frame #" + std::to_string(value);
        case Kind::Answer:
            return "answer " + std::to_string(value);
        case Kind::Request:
            return "request " + std::to_string(value);
    }
    return "?";
}

// One client connection paired with its own upstream connection. Only the relay's thread touches
// it while that thread runs, so its fields need no lock.
struct FaultRelay::Link {
    int client = -1;
    int server = -1;
    std::string fromClient, fromServer;  // bytes not yet framed
    std::string toClient, toServer;      // bytes not yet written
    int answers = 0;
    bool faultOnAnswer = false;  // a request trigger matched: the frame fault waits for the answer
    RelayFault pending = RelayFault::Close;
    bool stalled = false;
    std::int64_t stalledAt = 0;
    bool closing = false;  // nothing more is read; closed once what is queued for the client is out
    bool reset = false;
    bool dead = false;
};

FaultRelay::FaultRelay(int upstreamPort, int maxLinks, int stallLimitMs)
    : m_upstreamPort(upstreamPort), m_maxLinks(maxLinks), m_stallLimitMs(stallLimitMs) {
    // Each early return in this constructor leaves m_listen at -1, so Ok() is false and no thread
    // is started. The destructor copes with whatever was opened by then.
    if (!m_registry.Init()) return;
    // An id below 5000 that the client has no factory for.
    for (short id = 4999; id > 0; --id) {
        // The search goes down from 4999 and stops at the first id the registry does not hold. If
        // 4999 itself is free, that is the one used.
        if (!m_registry.CheckPacketID(id)) {
            m_unknownId = id;
            break;
        }
    }
    if (::pipe2(m_wake, O_CLOEXEC | O_NONBLOCK) != 0) return;
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return;
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    // Port 0 lets the system pick a free port; getsockname then reads the choice back for Port().
    sockaddr_in address = Loopback(0);
    socklen_t size = sizeof address;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 16) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        ::close(fd);
        return;
    }
    // Accept loops until accept4 has nothing left, so a blocking listener would hang the relay's
    // thread there.
    SetNonBlocking(fd);
    m_listen = fd;
    m_port = ntohs(address.sin_port);
    // Started last, because Run reads the descriptors and the registry without a lock.
    m_thread = std::thread([this] { Run(); });
}

FaultRelay::~FaultRelay() {
    // The flag is set before the wake byte is written, so the thread finds it when poll returns
    // and does not wait out its timeout.
    m_stop = true;
    if (m_wake[1] >= 0) (void)!::write(m_wake[1], "s", 1);
    if (m_thread.joinable()) m_thread.join();
    // Only after the join may this thread touch the links, which belong to the relay's thread
    // until then.
    for (auto& link : m_links) CloseLink(*link, false);
    if (m_listen >= 0) ::close(m_listen);
    for (int fd : m_wake) {
        if (fd >= 0) ::close(fd);
    }
    m_registry.Release();
}

void FaultRelay::Arm(RelayFault fault, RelayTrigger trigger) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_armed = true;
    m_fault = fault;
    m_trigger = trigger;
    // Struck() goes back to false with each arming, so a test that arms twice must read the first
    // result before the second call.
    m_struck = false;
}

void FaultRelay::Clear() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_armed = false;
        // Only a request: the links belong to the relay's thread, which cuts the stalled ones on
        // its next turn. A stalled connection can therefore still be open for a moment after Clear
        // returns.
        m_clearStalls = true;
    }
    (void)!::write(m_wake[1], "c", 1);
}

std::vector<int> FaultRelay::Requests() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

std::vector<int> FaultRelay::Answers() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_answers;
}

void FaultRelay::Run() {
    std::vector<pollfd> watch;
    std::vector<std::pair<Link*, bool>> owners;  // per watched socket: its link, and whether the server's
    while (!m_stop) {
        bool clearStalls = false;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Read and reset under one lock, so a Clear that comes after this point is kept for
            // the next turn.
            clearStalls = m_clearStalls;
            m_clearStalls = false;
        }
        const std::int64_t now = NowMs();
        for (auto& link : m_links) {
            if (link->stalled && (clearStalls || now - link->stalledAt >= m_stallLimitMs))
                CloseLink(*link, false);
            // A closing link lives on until its queued bytes have gone to the client. This check
            // ends the links whose queue is already empty.
            if (link->closing && link->toClient.empty()) CloseLink(*link, link->reset);
        }
        // Dead links are erased only here, before the watch list is built, so the raw pointers in
        // owners stay valid for the rest of the turn. The index stands still after an erase
        // because the next link has moved into its place.
        for (std::size_t i = 0; i < m_links.size();) {
            if (m_links[i]->dead) {
                m_links.erase(m_links.begin() + static_cast<std::ptrdiff_t>(i));
                // Open() falls here and not in CloseLink, so it can lag behind the actual close by
                // up to a turn.
                --m_open;
            } else {
                ++i;
            }
        }

        watch.clear();
        owners.clear();
        // Slots 0 and 1 are always the wake pipe and the listener. The two null owners below keep
        // both vectors on the same index, and links start at 2.
        watch.push_back({m_wake[0], POLLIN, 0});
        watch.push_back({m_listen, POLLIN, 0});
        owners.push_back({nullptr, false});
        owners.push_back({nullptr, false});
        for (auto& link : m_links) {
            // A stalled or closing link is not asked for input, since its unread bytes would make
            // poll return at once on every turn. POLLOUT is likewise asked for only while
            // something is queued.
            const bool reading = !link->stalled && !link->closing;
            short clientEvents =
                static_cast<short>((reading ? POLLIN : 0) | (link->toClient.empty() ? 0 : POLLOUT));
            watch.push_back({link->client, clientEvents, 0});
            owners.push_back({link.get(), false});
            // The server's socket is already gone when a close, a reset or a mid-frame cut has
            // struck and the client's queue is still draining.
            if (link->server >= 0) {
                short serverEvents =
                    static_cast<short>((reading ? POLLIN : 0) | (link->toServer.empty() ? 0 : POLLOUT));
                watch.push_back({link->server, serverEvents, 0});
                owners.push_back({link.get(), true});
            }
        }
        // The timeout of 100 ms lets the stall limit be checked even when no socket has any
        // traffic.
        if (::poll(watch.data(), watch.size(), 100) < 0 && errno != EINTR) break;
        if (watch[0].revents & POLLIN) {
            char drain[16];
            // Empties the pipe, so that old wake bytes do not end the next poll. The pipe is
            // non-blocking, which is what stops this loop.
            while (::read(m_wake[0], drain, sizeof drain) > 0) {
            }
        }
        // New links join m_links but not this turn's watch list; they are first polled on the next
        // turn. The vector may reallocate, yet the Link objects stay where they are behind their
        // unique_ptr.
        if (watch[1].revents & POLLIN) Accept();
        for (std::size_t i = 2; i < watch.size(); ++i) {
            Link& link = *owners[i].first;
            const bool isServer = owners[i].second;
            // A link has up to two entries here, and handling the client's may have closed it
            // before the server's comes up.
            if (link.dead) continue;
            const short events = watch[i].revents;
            if (events & POLLOUT) {
                if (!Flush(isServer ? link.server : link.client, isServer ? link.toServer : link.toClient)) {
                    CloseLink(link, false);
                    continue;
                }
            }
            // Reached when the flush above has just sent the last bytes, or when the link's other
            // entry met a fault earlier in this turn.
            if (link.closing && link.toClient.empty()) {
                CloseLink(link, link.reset);
                continue;
            }
            // Hang-ups and errors go through Pump too, where recv reports them as the end of the
            // stream or as a failure, and the link is then closed.
            if ((events & (POLLIN | POLLHUP | POLLERR)) && !link.stalled && !link.closing) {
                if (!Pump(link, isServer)) CloseLink(link, false);
            }
        }
    }
}

void FaultRelay::Accept() {
    for (;;) {
        const int client = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (client < 0) return;
        // The limit counts connections over the relay's life, not those open now. One beyond it is
        // accepted and closed at once, so the client sees a close and not a wait in the backlog.
        if (m_accepted.load() >= m_maxLinks) {
            ::close(client);
            continue;
        }
        const int server = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address = Loopback(m_upstreamPort.load());
        // The socket is still blocking here, so success or failure is known when connect returns.
        // It becomes non-blocking only afterwards.
        if (server < 0 || ::connect(server, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            if (server >= 0) ::close(server);
            ::close(client);
            continue;
        }
        SetNonBlocking(server);
        auto link = std::make_unique<Link>();
        link->client = client;
        link->server = server;
        m_links.push_back(std::move(link));
        // Counted only once both sides are connected; a client whose upstream connect failed
        // appears in neither counter.
        ++m_accepted;
        ++m_open;
    }
}

// Does one recv and then handles every complete frame it has. False means the link must be closed;
// a read that would block or was interrupted still counts as true.
bool FaultRelay::Pump(Link& link, bool fromServer) {
    const int fd = fromServer ? link.server : link.client;
    std::string& in = fromServer ? link.fromServer : link.fromClient;
    std::string& out = fromServer ? link.toClient : link.toServer;
    char buffer[65536];
    const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
    if (got == 0) return false;
    if (got < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
    in.append(buffer, static_cast<std::size_t>(got));
    while (in.size() >= static_cast<std::size_t>(PACKET_HEADER_SIZE)) {
        const std::int32_t length = FrameLength(in);
        if (length < 0 || length > kLargestFrame) {
            // The whole buffer goes on, including anything behind the odd header. None of it is
            // recorded as a frame or compared with the trigger.
            out += in;  // not a frame of ours: it goes on as it came
            in.clear();
            break;
        }
        const std::size_t whole =
            static_cast<std::size_t>(PACKET_HEADER_SIZE) + static_cast<std::size_t>(length);
        // An incomplete frame stays in the buffer: with a body of 100 bytes announced and 60
        // arrived, nothing is forwarded until the other 40 come.
        if (in.size() < whole) break;
        const std::string frame = in.substr(0, whole);
        in.erase(0, whole);
        const int id = FrameId(frame);
        {
            // Requests() and Answers() copy these lists from other threads.
            std::lock_guard<std::mutex> lock(m_mutex);
            (fromServer ? m_answers : m_requests).push_back(id);
        }
        // Counted before Matches runs, so the first frame from the server is number 1 for an
        // NthAnswer trigger.
        if (fromServer) ++link.answers;
        RelayFault fault = RelayFault::Close;
        if (Matches(link, fromServer, id, fault)) {
            Strike(link, frame, id, fault);
            // Frames still in the buffer behind the struck one are not forwarded, as the link
            // passes nothing on from now.
            if (link.stalled || link.closing) return true;
            // The frame is not appended here, because Strike has already queued it behind the bad
            // one.
            continue;
        }
        out += frame;
    }
    return true;
}

// Not a pure test: a match disarms the relay or uses up the link's waiting fault, so it must be
// called exactly once per frame.
bool FaultRelay::Matches(Link& link, bool fromServer, int id, RelayFault& fault) {
    // A fault held over from a request comes first and needs no lock, since it is kept in the
    // link. It takes the next server frame whatever its id.
    if (fromServer && link.faultOnAnswer) {
        link.faultOnAnswer = false;
        fault = link.pending;
        return true;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_armed) return false;
    fault = m_fault;
    bool match = false;
    switch (m_trigger.kind) {
        case RelayTrigger::Kind::NthAnswer:
            match = fromServer && link.answers == m_trigger.value;
            break;
        case RelayTrigger::Kind::Answer:
            match = fromServer && id == m_trigger.value;
            break;
        case RelayTrigger::Kind::Request:
            match = !fromServer && id == m_trigger.value;
            break;
    }
    if (!match) return false;
    // Disarmed under the same lock as the comparison, so one arming matches one frame on one link.
    m_armed = false;
    // These three can act on a request directly. With BadBody armed on request 101, the request is
    // forwarded and the fault moves to this link's next answer.
    const bool takesRequest =
        m_fault == RelayFault::Close || m_fault == RelayFault::Reset || m_fault == RelayFault::Stall;
    if (!fromServer && !takesRequest) {
        // The request goes on; its answer meets the fault.
        link.faultOnAnswer = true;
        link.pending = m_fault;
        return false;
    }
    return true;
}

// Frame faults get here only with a frame from the server, so writing to the client's queue is
// right for them.
void FaultRelay::Strike(Link& link, const std::string& frame, int id, RelayFault fault) {
    m_struck = true;
    const std::int32_t length = FrameLength(frame);
    switch (fault) {
        case RelayFault::Close:
        case RelayFault::Reset:
            // Answers queued earlier still reach the client; Run closes its socket once they are
            // out.
            link.closing = true;
            link.reset = fault == RelayFault::Reset;
            ::close(link.server);
            // Marks the descriptor as gone, so Run no longer polls it and CloseLink does not close
            // it a second time.
            link.server = -1;
            return;
        case RelayFault::Stall:
            link.stalled = true;
            link.stalledAt = NowMs();
            return;
        case RelayFault::BadBody: {
            // Half the body under a header that says so: the packet's own reader runs out.
            const std::string body = frame.substr(PACKET_HEADER_SIZE);
            // A body of 10 bytes becomes its first 5 under a header saying 5. A body of 0 or 1
            // bytes cannot be usefully halved, so it becomes 1 or 2 bytes of 0xff.
            const std::string bad = length >= 2 ? body.substr(0, body.size() / 2)
                                                : std::string(static_cast<std::size_t>(length) + 1, '\xff');
            link.toClient += Header(id, static_cast<std::uint32_t>(bad.size())) + bad;
            break;
        }
        case RelayFault::OverLength: {
            const unsigned largest = m_registry.GetPacketMaxSize(static_cast<short>(id));
            // With a largest body of 200, the header says 201 and 201 zero bytes follow, so the
            // length is true to the data and only the limit is broken.
            link.toClient += Header(id, largest + 1) + std::string(largest + 1, '\0');
            break;
        }
        case RelayFault::UnknownId:
            // The five filler bytes match the announced length, so a reader that skips the body
            // lands on the real frame queued below.
            link.toClient += Header(m_unknownId, 5) + std::string(5, '\x5a');
            break;
        case RelayFault::CutMidFrame:
            link.toClient += frame.substr(0, frame.size() / 2);
            link.closing = true;
            ::close(link.server);
            link.server = -1;
            return;
    }
    // The three inserted faults end here with the genuine frame behind the bad one.
    link.toClient += frame;
}

// True also when the socket is full: the rest stays queued and Run asks for POLLOUT again.
// MSG_NOSIGNAL turns a write to a closed peer into an error, where SIGPIPE would end the process.
bool FaultRelay::Flush(int fd, std::string& pending) {
    while (!pending.empty()) {
        const ssize_t sent = ::send(fd, pending.data(), pending.size(), MSG_NOSIGNAL);
        if (sent < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
        pending.erase(0, static_cast<std::size_t>(sent));
    }
    return true;
}

void FaultRelay::CloseLink(Link& link, bool reset) {
    if (link.dead) return;
    if (link.client >= 0) {
        if (reset) {
            // Lingering switched on with a time of zero makes close send a reset and drop unsent
            // data. It has to be set before the close.
            const linger hard{1, 0};
            ::setsockopt(link.client, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
        }
        ::close(link.client);
    }
    if (link.server >= 0) ::close(link.server);
    link.client = link.server = -1;
    // Makes a second call harmless; the object itself stays until Run sweeps it out.
    link.dead = true;
}

}  // namespace nettest
