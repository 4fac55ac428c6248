// Network test helpers.
#include "NetTestKit.h"

#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <chrono>
#include <vector>

#include "SocketInterface.h"

namespace nettest {

namespace {

using Clock = std::chrono::steady_clock;

// Gives network tests a real loopback connection, bounded waits on sockets, and packet encoding
// and decoding in memory. The waits go through PollFor, and the loops that may wait several times
// fix one deadline up front and ask MillisLeft what remains of it. Codec runs packets through a
// real SocketStream whose socket is never connected: Frame and Body take bytes from the output
// side, Feed and Read put bytes into the input side. The small byte-string builders supply the
// expected bodies and the header Read needs.
int MillisLeft(Clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    // Clamped at 0 because poll takes a negative timeout as "wait forever".
    return left > 0 ? static_cast<int>(left) : 0;
}

// poll reports errors and hang-ups even when not asked for, so true means that something happened,
// not always that the requested event did.
bool PollFor(int fd, short events, int timeoutMs) {
    pollfd watch{fd, events, 0};
    for (;;) {
        int ready = ::poll(&watch, 1, timeoutMs);
        // A signal that interrupts poll is not a timeout, so the wait is started again.
        if (ready < 0 && errno == EINTR) continue;
        return ready > 0;
    }
}

}  // namespace

// Any failed step returns early with m_ok still false, so tests check Ok() first. Port 0 lets the
// system choose a free port, which is read back for the client.
LoopbackPair::LoopbackPair() {
    if (!m_listener.Create("127.0.0.1", 0)) return;
    m_port = m_listener.GetPort();
    // Connecting before Accept works on one thread because the kernel completes the handshake for
    // a listening socket.
    if (m_port <= 0 || !m_client.Create("127.0.0.1", m_port) || !m_client.Connect()) return;
    m_ok = m_listener.Accept(m_server);
}

void LoopbackPair::CloseServer(bool reset) {
    if (reset) {
        // Linger switched on with zero seconds makes the close drop unsent data and send a reset;
        // it has to be set before SocketClose.
        linger value{1, 0};
        ::setsockopt(m_server.GetSocket(), SOL_SOCKET, SO_LINGER, &value, sizeof value);
    }
    m_server.SocketClose();
}

bool WaitForBytes(Socket& socket, int bytes, int timeoutMs) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        if (socket.Available() >= bytes) return true;
        // A peer close makes the socket readable for good; stop once nothing more can come.
        char probe;
        // Peeking leaves the byte queued, so the Available count is not disturbed, and
        // MSG_DONTWAIT keeps the probe from hanging on a blocking socket. A result of 0 means the
        // stream has ended and nothing is queued.
        if (::recv(socket.GetSocket(), &probe, 1, MSG_PEEK | MSG_DONTWAIT) == 0) return false;
        int left = MillisLeft(deadline);
        if (left == 0) return false;
        // Readable as soon as anything is there; the loop re-checks the amount.
        PollFor(socket.GetSocket(), POLLIN, left > 10 ? 10 : left);
    }
}

bool WaitReadable(Socket& socket, int timeoutMs) {
    return PollFor(socket.GetSocket(), POLLIN, timeoutMs);
}

// POLLRDHUP fires on the peer's close even while unread data is waiting; a reset arrives as an
// error event, which poll reports unasked.
bool WaitPeerClosed(Socket& socket, int timeoutMs) {
    return PollFor(socket.GetSocket(), POLLRDHUP, timeoutMs);
}

// An empty string succeeds without touching the socket. On false, part of the bytes may already
// have been sent.
bool SendAll(Socket& socket, const std::string& bytes) {
    size_t done = 0;
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (done < bytes.size()) {
        int sent = socket.Send(bytes.data() + done, static_cast<int>(bytes.size() - done), 0);
        if (sent == SOCKET_WOULD_BLOCK) {
            if (MillisLeft(deadline) == 0) return false;
            PollFor(socket.GetSocket(), POLLOUT, MillisLeft(deadline));
            continue;
        }
        if (sent <= 0) return false;
        done += static_cast<size_t>(sent);
    }
    return true;
}

// The result is also short after an error or when the 10 seconds run out, so callers should
// compare its size with n.
std::string ReceiveExactly(Socket& socket, int n) {
    std::string out;
    std::vector<char> buffer(65536);
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (static_cast<int>(out.size()) < n) {
        int want = n - static_cast<int>(out.size());
        // Never asks for more than is missing, so later bytes stay in the socket. For n = 70000
        // the first request is 65536 bytes.
        if (want > static_cast<int>(buffer.size())) want = static_cast<int>(buffer.size());
        int got = socket.Receive(buffer.data(), want, 0);
        if (got == SOCKET_WOULD_BLOCK) {
            if (MillisLeft(deadline) == 0) break;
            PollFor(socket.GetSocket(), POLLIN, MillisLeft(deadline));
            continue;
        }
        if (got <= 0) break;
        out.append(buffer.data(), static_cast<size_t>(got));
    }
    return out;
}

// Keeps the low 16 bits: 300 (0x012C) gives 2C 01, and -1 gives FF FF.
std::string Le16(int value) {
    std::string out(2, '\0');
    for (int i = 0; i < 2; ++i) out[i] = static_cast<char>((static_cast<unsigned>(value) >> (8 * i)) & 0xFF);
    return out;
}

std::string Le32(long long value) {
    std::string out(4, '\0');
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<char>((static_cast<unsigned long long>(value) >> (8 * i)) & 0xFF);
    return out;
}

std::string Le64(unsigned long long value) {
    std::string out(8, '\0');
    for (int i = 0; i < 8; ++i) out[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    return out;
}

std::string Zeros(int n) {
    return std::string(static_cast<size_t>(n), '\0');
}
std::string Repeat(char c, int n) {
    return std::string(static_cast<size_t>(n), c);
}

Codec::Codec(int inSize, int outSize) {
    m_stream.Init(&m_socket, inSize, 1 << 30, outSize, 1 << 30);
}

std::string Codec::Frame(Packet& packet, bool* ok) {
    OutputStream& out = Output();
    // Drops anything a test left in the output, so the result holds this packet alone.
    out.CleanUp();
    const bool written = m_stream.WritePacket(&packet);
    if (ok) *ok = written;
    std::string bytes(static_cast<size_t>(out.Length()), '\0');
    // Peek copies without consuming, which is why the output is emptied again below.
    if (!bytes.empty()) out.Peek(bytes.data(), out.Length());
    out.CleanUp();
    return bytes;
}

// A packet with an empty body and a frame shorter than the header both give an empty string; `ok`
// tells whether the write succeeded.
std::string Codec::Body(Packet& packet, bool* ok) {
    std::string frame = Frame(packet, ok);
    return frame.size() >= PACKET_HEADER_SIZE ? frame.substr(PACKET_HEADER_SIZE) : std::string();
}

void Codec::Feed(const std::string& bytes) {
    if (!bytes.empty()) Input().Feed(bytes.data(), static_cast<int>(bytes.size()));
}

bool Codec::Read(Packet& packet, const std::string& body) {
    // The header is the 2-byte id, one zero byte and the 4-byte body length, so a 3-byte body is
    // fed as 10 bytes.
    Feed(Le16(packet.GetPacketID()) + std::string(1, '\0') + Le32(static_cast<long long>(body.size())) +
         body);
    return m_stream.ReadPacket(&packet);
}

std::string Byte(int value) { return std::string(1, static_cast<char>(value)); }

// The text may be at most 32 bytes; a longer one makes the count negative and the string
// constructor throws.
std::string Name(const std::string& text) { return text + Zeros(32 - static_cast<int>(text.size())); }

}  // namespace nettest
