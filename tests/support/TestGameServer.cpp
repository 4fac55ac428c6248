// The loopback test game server: accepting, frame splitting, scripted answers and raw writes.
#include "TestGameServer.h"

#include <linux/sockios.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <chrono>

#include "SocketInterface.h"

namespace nettest {

namespace {

using Clock = std::chrono::steady_clock;

// Rings big enough for the largest frames either side sends.
constexpr int kRingSize = 64 * 1024;
constexpr int kRingMax = 64 * 1024 * 1024;

// Clamped at zero because poll takes a negative timeout as "wait forever".
int MillisLeft(Clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

void PollFor(int fd, short events, int timeoutMs) {
    pollfd watch{fd, events, 0};
    ::poll(&watch, 1, timeoutMs);
}

// Little-endian, highest byte shifted in first: 0A 01 00 00 gives 266. The shifts run on an
// unsigned value, and FF FF FF FF comes out as -1.
std::int32_t Int32At(const char* bytes) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[i]);
    return static_cast<std::int32_t>(value);
}

}  // namespace

std::string ClientFrame::Bytes() const {
    return TestGameServer::RawFrame(id, static_cast<std::int64_t>(body.size()), body, flag);
}

TestGameServer::TestGameServer() {
    // The stream is bound to m_peer once; later accepts refill that same Socket object, so the
    // binding holds for every client. Port 0 lets the system choose a free port, and if Create
    // fails m_port stays -1 and Listening() is false.
    m_stream.Init(&m_peer, kRingSize, kRingMax, kRingSize, kRingMax);
    if (m_listener.Create("127.0.0.1", 0)) m_port = m_listener.GetPort();
}

TestGameServer::~TestGameServer() {
    m_peer.SocketClose();
    m_listener.SocketClose();
}

bool TestGameServer::Accept(int timeoutMs) {
    if (!Listening()) return false;
    pollfd watch{m_listener.GetSocket(), POLLIN, 0};
    if (::poll(&watch, 1, timeoutMs) <= 0) return false;
    if (!m_listener.Accept(m_peer)) return false;
    // Pump relies on this to return at once when nothing has arrived.
    m_peer.SetNonBlocking(1);
    // Leftover bytes of the previous client would otherwise be parsed as the start of the new
    // one's first frame. Scripted answers in m_answers are kept across clients.
    m_stream.CleanUp();
    m_frames.clear();
    m_received.clear();
    m_clientClosed = false;
    ++m_accepted;
    return true;
}

int TestGameServer::Pump() {
    if (!HasPeer()) return 0;
    // A close only stops further receiving; frames already in the ring are still split below.
    if (!m_clientClosed && m_stream.Reveive() < 0) m_clientClosed = true;
    InputStream& input = *m_stream.GetInputStream();
    int added = 0;
    char header[PACKET_HEADER_SIZE];
    while (input.Peek(header, PACKET_HEADER_SIZE)) {
        const std::int32_t length = Int32At(header + PACKET_HEADER_LENGTH_OFFSET);
        // The header was only peeked, so an incomplete frame stays whole in the ring for a later
        // Pump. With a length of 10 and 4 body bytes present, 4 < 10 ends the loop. A negative
        // length ends it too.
        if (length < 0 || input.Length() - PACKET_HEADER_SIZE < length) break;
        std::string frame(static_cast<std::size_t>(PACKET_HEADER_SIZE) + static_cast<std::size_t>(length),
                          '\0');
        input.Read(frame.data(), static_cast<int>(frame.size()));
        m_received += frame;
        ClientFrame read;
        read.id = static_cast<std::int16_t>(static_cast<unsigned char>(header[0]) |
                                            (static_cast<unsigned char>(header[1]) << 8));
        read.flag = static_cast<unsigned char>(header[PACKET_HEADER_FLAG_OFFSET]);
        read.body = frame.substr(PACKET_HEADER_SIZE);
        m_frames.push_back(read);
        ++added;
        auto answer = m_answers.find(read.id);
        // The request refers to an element of m_frames, so it is valid only while the answer
        // leaves that list unchanged.
        if (answer != m_answers.end()) answer->second(m_frames.back(), *this);
    }
    return added;
}

bool TestGameServer::WaitFrames(std::size_t count, int timeoutMs) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        Pump();
        // Tested before the close flag, so frames that arrived together with the close still
        // count. The total runs from the last Accept or ClearFrames, not from this call.
        if (m_frames.size() >= count) return true;
        if (m_clientClosed || !HasPeer() || MillisLeft(deadline) == 0) return false;
        PollFor(m_peer.GetSocket(), POLLIN, std::min(MillisLeft(deadline), 50));
    }
}

bool TestGameServer::WaitClientClosed(int timeoutMs) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        Pump();
        if (m_clientClosed) return true;
        if (!HasPeer() || MillisLeft(deadline) == 0) return false;
        PollFor(m_peer.GetSocket(), POLLIN, std::min(MillisLeft(deadline), 50));
    }
}

void TestGameServer::OnRequest(int id, Answer answer) {
    m_answers[id] = std::move(answer);
}

std::string TestGameServer::FrameOf(Packet& packet) {
    Codec codec;
    return codec.Frame(packet);
}

std::string TestGameServer::RawFrame(int id, std::int64_t lengthField, const std::string& body, int flag) {
    // The length field is written as given, never checked against the body: RawFrame(3, 10,
    // "xxxx") announces 10 bytes and carries 4.
    return Le16(id) + std::string(1, static_cast<char>(flag)) + Le32(lengthField) + body;
}

std::string TestGameServer::RawFrame(int id, const std::string& body) {
    return RawFrame(id, static_cast<std::int64_t>(body.size()), body);
}

bool TestGameServer::Queue(const std::string& bytes) {
    // Send depends on an empty string succeeding here, as it calls SendRaw with nothing to add.
    if (bytes.empty()) return true;
    return m_stream.GetOutputStream()->Write(bytes.data(), static_cast<int>(bytes.size())) ==
           static_cast<int>(bytes.size());
}

int TestGameServer::FlushSome() {
    if (!HasPeer()) return -1;
    // Zero means nothing was waiting or nothing was taken; only a missing peer or a failed write
    // gives -1.
    if (Unwritten() == 0) return 0;
    const int sent = m_stream.Send();
    return sent < 0 ? -1 : sent;
}

int TestGameServer::Unwritten() const {
    return m_stream.GetOutputStream()->Length();
}

int TestGameServer::Unacknowledged() const {
    int queued = 0;
    // On a TCP socket SIOCOUTQ counts the bytes in the kernel's send queue that the other end has
    // not acknowledged. Bytes still in the output ring are not included; Unwritten reports those.
    if (::ioctl(m_peer.GetSocket(), SIOCOUTQ, &queued) != 0) return -1;
    return queued;
}

bool TestGameServer::SendRaw(const std::string& bytes, int timeoutMs) {
    if (!HasPeer() || !Queue(bytes)) return false;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (Unwritten() > 0) {
        if (FlushSome() < 0) return false;
        if (Unwritten() == 0) break;
        // Checked after a flush, so even a timeout of 0 makes one write attempt. On a time-out the
        // unsent rest stays in the ring and leaves with the next flush.
        if (MillisLeft(deadline) == 0) return false;
        PollFor(m_peer.GetSocket(), POLLOUT, std::min(MillisLeft(deadline), 50));
    }
    return true;
}

bool TestGameServer::Send(Packet& packet, int timeoutMs) {
    if (!HasPeer()) return false;
    if (!m_stream.WritePacket(&packet)) return false;
    // WritePacket has already put the frame in the ring, so this only drains it, along with
    // anything queued earlier, in order.
    return SendRaw(std::string(), timeoutMs);
}

bool TestGameServer::SendUrgent(char byte) {
    return HasPeer() && m_peer.Send(&byte, 1, MSG_OOB) == 1;
}

void TestGameServer::Close(bool reset) {
    if (!HasPeer()) return;
    if (reset) {
        // Lingering switched on with zero seconds makes the close drop unsent data and send a
        // reset. It must be set before SocketClose.
        linger value{1, 0};
        ::setsockopt(m_peer.GetSocket(), SOL_SOCKET, SO_LINGER, &value, sizeof value);
    }
    m_peer.SocketClose();
    // Empties the rings, while the recorded frames and received bytes stay readable until the next
    // Accept.
    m_stream.CleanUp();
}

}  // namespace nettest
