// DevGameServer: the poll loop over the listener and the connections, frame splitting and printing.
#include "DevGameServer.h"

#include <poll.h>

#include <cstdarg>
#include <cstdint>
#include <string>

#include "InputStream.h"
#include "OutputStream.h"
#include "Packet.h"
#include "PacketDefine.h"
#include "Socket.h"
#include "SocketStream.h"

namespace devserver {
namespace {

// Runs one poll loop for the listener, a wake descriptor and all client connections. Step polls,
// then Serve reads a ready client and HandleFrames cuts its bytes into frames, offering each to
// the answer objects in turn. Answers go through Session into that client's output stream, and
// Flush sends them. Drop only closes the socket and marks the session dead; Step erases dead
// sessions at its end, so references and indexes stay valid while it works.
constexpr int kInputSize = 16 * 1024;
constexpr int kInputMax = 1024 * 1024;
constexpr int kOutputSize = 64 * 1024;
// A client that stops reading is dropped once this much waits for it.
constexpr int kOutputMax = 16 * 1024 * 1024;

// Reads four bytes, lowest first, whatever the host's byte order: 10 27 00 00 (hex) gives 0x2710,
// which is 10000. The cast to unsigned char keeps a byte of 0x80 or more from being sign-extended
// over the others.
std::int32_t Int32At(const char* bytes) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[i]);
    return static_cast<std::int32_t>(value);
}

// The same order for two bytes. The result is signed, so FF FF reads as -1.
std::int16_t Int16At(const char* bytes) {
    return static_cast<std::int16_t>(static_cast<unsigned char>(bytes[0]) |
                                     (static_cast<unsigned char>(bytes[1]) << 8));
}

}  // namespace

// One client's connection: its socket and rings, and what the login chain may do with it.
class DevGameServer::Session final : public Connection {
public:
    Session(DevGameServer& server, int number) : m_server(server), m_number(number) {}

    // One thread serves all clients, so a blocking socket would let one of them stall the rest. On
    // false, AcceptWaiting discards the session.
    bool Open() {
        return m_socket.SetNonBlocking(1) &&
               m_stream.Init(&m_socket, kInputSize, kInputMax, kOutputSize, kOutputMax);
    }

    void Send(Packet& packet) override {
        if (!m_stream.WritePacket(&packet)) {
            Note("the answer " + std::to_string(packet.GetPacketID()) + " could not be framed");
            return;
        }
        m_server.Print("write conn=%d id=%d len=%d", m_number, packet.GetPacketID(), packet.GetSize());
    }
    void Note(const std::string& text) override {
        m_server.Print("note conn=%d id=%d: %s", m_number, m_requestId, text.c_str());
    }
    void Close() override { m_closing = true; }

    // m_stream gets this socket's address in Open, so the socket is declared first and outlives
    // it. Sessions are held by unique_ptr, which keeps that address fixed when m_sessions grows or
    // erases.
    Socket m_socket;
    SocketStream m_stream;
    DevGameServer& m_server;
    const int m_number;
    int m_requestId = -1;  // the request being handled, for notes
    // Set on request: HandleFrames takes no further frame, and Serve still flushes the answers
    // before dropping. m_dead means the socket is already closed and only the erase remains.
    bool m_closing = false;
    bool m_dead = false;
};

DevGameServer::DevGameServer(std::FILE* out, const CampaignTables& tables)
    : m_out(out), m_campaign(m_account, tables), m_books(m_account, tables), m_growth(m_account, tables) {
    if (m_listener.Create("127.0.0.1", 0) && m_listener.SetNonBlocking(1)) m_port = m_listener.GetPort();
}

DevGameServer::~DevGameServer() {
    for (auto& session : m_sessions) session->m_socket.SocketClose();
    m_listener.SocketClose();
}

void DevGameServer::Step(int timeoutMs, int wakeFd) {
    std::vector<pollfd> watch;
    watch.push_back({m_listener.GetSocket(), POLLIN, 0});
    watch.push_back({wakeFd, POLLIN, 0});  // poll skips a negative descriptor
    for (auto& session : m_sessions) {
        // POLLOUT is asked for only while output waits. An idle socket is nearly always writable,
        // so asking each time would make poll return at once and the loop spin.
        const bool pending = session->m_stream.GetOutputStream()->Length() > 0;
        watch.push_back(
            {session->m_socket.GetSocket(), static_cast<short>(POLLIN | (pending ? POLLOUT : 0)), 0});
    }
    if (::poll(watch.data(), watch.size(), timeoutMs) <= 0) return;
    // Nothing is read or accepted in this case; poll reports whatever was ready again on the next
    // Step.
    if (watch[1].revents != 0) return;

    // Only the sessions that were watched: AcceptWaiting below appends.
    for (std::size_t i = 0; i < m_sessions.size() && i + 2 < watch.size(); ++i) {
        Session& session = *m_sessions[i];
        // Entries 0 and 1 are the listener and wakeFd, so session 0 is at watch[2].
        const short ready = watch[i + 2].revents;
        // poll reports POLLHUP and POLLERR without being asked, and Serve handles them through the
        // receive result.
        if (ready & (POLLIN | POLLHUP | POLLERR)) Serve(session);
        if (!session.m_dead && (ready & POLLOUT)) Flush(session);
    }
    if (watch[0].revents & POLLIN) AcceptWaiting();

    for (std::size_t i = 0; i < m_sessions.size();) {
        if (m_sessions[i]->m_dead) {
            m_sessions.erase(m_sessions.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

void DevGameServer::AcceptWaiting() {
    for (;;) {
        // Accept fills the socket of a session that already exists, so the last pass builds one
        // that is thrown away. The number advances only after a successful accept, and refused
        // clients use one up too.
        auto session = std::make_unique<Session>(*this, m_nextConnection);
        if (!m_listener.Accept(session->m_socket)) return;
        ++m_nextConnection;
        if (static_cast<int>(m_sessions.size()) >= kMaxConnections) {
            Print("close conn=%d: too many connections", session->m_number);
            continue;  // its socket closes with it
        }
        if (!session->Open()) {
            Print("close conn=%d: the connection could not be set up", session->m_number);
            continue;
        }
        Print("accept conn=%d", session->m_number);
        m_sessions.push_back(std::move(session));
    }
}

void DevGameServer::Serve(Session& session) {
    const int received = session.m_stream.Reveive();
    // What arrived before a close is still answered, so a last request is not lost.
    HandleFrames(session);
    // HandleFrames may have dropped the session over a bad length; its socket is then closed and
    // must not be flushed.
    if (session.m_dead) return;
    if (session.m_closing) {
        Flush(session);
        if (!session.m_dead) Drop(session, "the client asked to close");
        return;
    }
    if (received < 0) {
        Drop(session, "the connection ended (receive code " + std::to_string(received) + ")");
        return;
    }
    Flush(session);
}

void DevGameServer::HandleFrames(Session& session) {
    InputStream& input = *session.m_stream.GetInputStream();
    char header[PACKET_HEADER_SIZE];
    // The header is only peeked, so an incomplete frame stays whole in the input and is looked at
    // again after the next receive.
    while (!session.m_closing && input.Peek(header, PACKET_HEADER_SIZE)) {
        const int id = Int16At(header + PACKET_HEADER_ID_OFFSET);
        const std::int32_t length = Int32At(header + PACKET_HEADER_LENGTH_OFFSET);
        // Checked before waiting for the body; otherwise a negative or huge length would steer the
        // arithmetic below.
        if (length < 0 || length > kLargestRequestBody) {
            Print("read conn=%d id=%d len=%d", session.m_number, id, length);
            Drop(session, "a body length no request has");
            return;
        }
        if (input.Length() - PACKET_HEADER_SIZE < length) return;  // the rest is still to come
        Print("read conn=%d id=%d len=%d", session.m_number, id, length);
        const int frame = PACKET_HEADER_SIZE + length;
        const int before = input.Length();
        session.m_requestId = id;
        const Request request{id, length, &session.m_stream};
        // The first object whose Handle returns true ends the chain, so order decides who gets an
        // id. The login chain takes what the others decline.
        if (!m_lottery.Handle(request, session) && !m_campaign.Handle(request, session) &&
            !m_books.Handle(request, session) && !m_lineups.Handle(request, session) &&
            !m_ranks.Handle(request, session) && !m_growth.Handle(request, session))
            m_chain.Handle(request, session);
        // Handlers may read only part of a body. With a frame of 20 bytes of which 12 were
        // consumed, 8 are skipped, so the next Peek starts on a header.
        const int left = frame - (before - input.Length());
        if (left > 0) input.Skip(left);
    }
}

void DevGameServer::Flush(Session& session) {
    if (session.m_stream.GetOutputStream()->Length() == 0) return;
    const int sent = session.m_stream.Send();
    if (sent < 0) Drop(session, "the answers could not be written (send code " + std::to_string(sent) + ")");
}

void DevGameServer::Drop(Session& session, const std::string& why) {
    Print("close conn=%d: %s", session.m_number, why.c_str());
    session.m_socket.SocketClose();
    session.m_dead = true;
}

void DevGameServer::Print(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vfprintf(m_out, format, args);
    va_end(args);
    std::fputc('\n', m_out);
    std::fflush(m_out);  // a reader of a pipe sees each line as it happens
}

}  // namespace devserver
