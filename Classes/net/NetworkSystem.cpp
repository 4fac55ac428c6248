// NetworkSystem: connect attempts and their hand-over, the connecting and working steps, sending and
// the net-error reaction.
#include "NetworkSystem.h"

#include <atomic>
#include <cerrno>
#include <thread>

#include "EventSystem.h"
#include "Game.h"
#include "GameLog.h"
#include "MainGame.h"
#include "Packet.h"
#include "PacketClientFactoryManager.h"
#include "PacketExecute.h"
#include "ReceivedPacketList.h"
#include "SocketClient.h"
#include "SocketStream.h"
#include "SystemTimer.h"
#include "XStdio.h"
#include "system/Console.h"

namespace {

// Requests that never raise the waiting indicator: heart beat, mail read, tutorial step, leave game.
constexpr int kHeartBeatId = 1;
constexpr int kMailReadId = 123;
constexpr int kFreshGuideId = 236;
constexpr int kAskCloseId = 47;
// Fight and arena challenge: at most one of each per server second.
constexpr std::int16_t kAskFightId = 101;
constexpr std::int16_t kArenaChallengeId = 155;

// Exception conditions of a working socket: urgent data, a socket error, a descriptor not open.
constexpr short kExceptionEvents = POLLPRI | POLLERR | POLLNVAL;

std::atomic<int> g_liveAttempts{0};

NetworkSystem::ConnectFunction& ConnectSeam() {
    static NetworkSystem::ConnectFunction connect;
    return connect;
}

PacketLoop::Dispatch& DispatchSeam() {
    static PacketLoop::Dispatch dispatch;
    return dispatch;
}

const PacketLoop::Dispatch& ExecuteDispatch() {
    static const PacketLoop::Dispatch execute = [](short id, Packet* packet) {
        return PacketExecute::ExecutePacket(id, packet);
    };
    return execute;
}

std::uint64_t FrameClockNow() {
    SystemTimer* timer = SystemTimer::GetSingletonPtr();
    return timer ? timer->GetNowTime() : 0;
}

std::int64_t ServerSecondsNow() {
    SystemTimer* timer = SystemTimer::GetSingletonPtr();
    return timer ? timer->GetServerTime() : 0;
}

void PushEvent(int id) {
    if (EventSystem* events = EventSystem::GetSingletonPtr()) events->PushEvent(id);
}

}  // namespace

// One connect attempt, shared by the main thread and the attempt's thread. The outcome and the
// abandonment live in one atomic word, so exactly one side decides what becomes of the socket: the
// thread publishes with a compare-exchange from pending, the main thread abandons with one; whoever
// loses knows the other has spoken.
struct NetworkSystem::ConnectAttempt {
    enum Outcome : int { kPending = 0, kConnected = 1, kFailed = 2, kAbandoned = 3 };

    ConnectAttempt(const char* host, int port, ConnectFunction function)
        : socket(std::make_unique<SocketClient>()), port(port), connect(std::move(function)) {
        XStdio::Strcpy_s(address, host, sizeof address);
    }
    ConnectAttempt(const ConnectAttempt&) = delete;
    ConnectAttempt& operator=(const ConnectAttempt&) = delete;

    // Counts the record from before its first member until after its last one is gone.
    struct LiveCount {
        LiveCount() { g_liveAttempts.fetch_add(1, std::memory_order_relaxed); }
        ~LiveCount() { g_liveAttempts.fetch_sub(1, std::memory_order_release); }
    } live;
    std::atomic<int> outcome{kPending};
    // The attempt's own socket: the thread's until an outcome is published, then the main thread's.
    std::unique_ptr<SocketClient> socket;
    char address[16] = {};
    int port = 0;
    ConnectFunction connect;
};

NetworkSystem::NetworkSystem() = default;

NetworkSystem::~NetworkSystem() {
    Release();
}

void NetworkSystem::SetConnectFunction(ConnectFunction connect) {
    ConnectSeam() = std::move(connect);
}

void NetworkSystem::SetPacketDispatch(PacketLoop::Dispatch dispatch) {
    DispatchSeam() = std::move(dispatch);
}

int NetworkSystem::LiveConnectAttempts() {
    return g_liveAttempts.load(std::memory_order_acquire);
}

bool NetworkSystem::Initial() {
    if (m_initialised) Release();
    auto registry = std::make_unique<PacketClientFactoryManager>();
    if (!registry->Init()) {
        GAME_LOG(0, "NetworkSystem::Initial packet registry failed");
        return false;
    }
    PacketExecute::Initial();
    auto socket = std::make_unique<SocketClient>();
    auto stream = std::make_unique<SocketStream>();
    if (!stream->Init(socket.get(), SOCKET_INPUT_SIZE, SOCKET_INPUT_MAX, SOCKET_OUTPUT_SIZE,
                      SOCKET_OUTPUT_MAX)) {
        GAME_LOG(0, "NetworkSystem::Initial socket stream failed");
        registry->Release();
        return false;
    }
    m_registry = std::move(registry);
    m_pClientSocket = std::move(socket);
    m_stream = std::move(stream);
    ResetConnectionState();
    m_throttledIds = {kAskFightId, kArenaChallengeId};
    m_initialised = true;
    return true;
}

void NetworkSystem::ResetConnectionState() {
    m_connectStartTime = 0;
    m_address[0] = '\0';
    m_port = 0;
    m_state = NET_NOT_CONNECTED;
    m_watch = pollfd{-1, 0, 0};
    m_lastEvents = 0;
    m_sendTimes.clear();
    if (m_inPacketLoop) {
        m_resetLoopAfter = true;  // the loop running now still reads its own state
    } else {
        m_packetLoop.Reset();
    }
}

void NetworkSystem::Release() {
    AbandonAttempt();
    m_initialised = false;
    m_throttledIds.clear();
    ResetConnectionState();
    if (m_pClientSocket) m_pClientSocket->SocketClose();
    if (m_inPacketLoop && !m_retiredStream && !m_retiredRegistry) {
        // A handler released the connection: the loop still holds a packet of this registry and reads
        // this stream, so both live on until the loop has ended.
        m_retiredSocket = std::move(m_pClientSocket);
        m_retiredStream = std::move(m_stream);
        m_retiredRegistry = std::move(m_registry);
        m_stopPacketLoop = true;
        m_netErrorPending = false;
    }
    m_stream.reset();
    m_pClientSocket.reset();
    if (m_registry) m_registry->Release();
    m_registry.reset();
    PacketExecute::Release();
}

void NetworkSystem::AbandonAttempt() {
    std::shared_ptr<ConnectAttempt> attempt = std::move(m_attempt);
    m_threadStarted = false;
    if (!attempt) return;
    int expected = ConnectAttempt::kPending;
    if (!attempt->outcome.compare_exchange_strong(expected, ConnectAttempt::kAbandoned,
                                                  std::memory_order_acq_rel, std::memory_order_acquire)) {
        // The thread had published and is done with the socket: it is ours to close.
        if (attempt->socket) attempt->socket->SocketClose();
    }
    // Else the thread closes its own socket when it finishes; the record outlives whichever side is last.
}

bool NetworkSystem::HasConnectOutcome() const {
    if (!m_attempt) return false;
    const int outcome = m_attempt->outcome.load(std::memory_order_acquire);
    return outcome == ConnectAttempt::kConnected || outcome == ConnectAttempt::kFailed;
}

void NetworkSystem::RunConnectAttempt(std::shared_ptr<ConnectAttempt> attempt) {
    SocketClient& socket = *attempt->socket;
    if (!socket.IsSocketValid()) socket.Create(attempt->address, attempt->port);
    bool connected = false;
    try {
        connected = socket.IsSocketValid() && attempt->connect && attempt->connect(socket);
    } catch (...) {
        connected = false;
    }
    // Set up whatever the outcome, and only then publish it.
    socket.SetNonBlocking(1);
    socket.SetReceiveBufferSize(kSocketBufferBytes);
    socket.SetSendBufferSize(kSocketBufferBytes);
    socket.SetLinger(0);
    int expected = ConnectAttempt::kPending;
    const int outcome = connected ? ConnectAttempt::kConnected : ConnectAttempt::kFailed;
    if (!attempt->outcome.compare_exchange_strong(expected, outcome, std::memory_order_acq_rel,
                                                  std::memory_order_acquire)) {
        // Abandoned at its time-out or by a release: nobody takes this socket.
        socket.SocketClose();
    }
}

void NetworkSystem::ConnectServer(const char* address, int port) {
    if (!m_initialised) {
        GAME_LOG(0, "NetworkSystem::ConnectServer before Initial");
        return;
    }
    AbandonAttempt();
    // A new connection starts on an empty stream; the socket of an earlier one is closed.
    if (m_pClientSocket) m_pClientSocket->SocketClose();
    m_stream->CleanUp();
    if (!m_inPacketLoop) m_packetLoop.Reset();
    m_watch = pollfd{-1, 0, 0};
    m_lastEvents = 0;

    XStdio::Strcpy_s(m_address, address ? address : "", sizeof m_address);
    m_port = port;
    m_connectStartTime = FrameClockNow();

    const ConnectFunction& seam = ConnectSeam();
    auto attempt = std::make_shared<ConnectAttempt>(
        m_address, port,
        // The connect gives up within the attempt's time-out, so an abandoned attempt's thread and
        // socket are gone by then rather than after the kernel's own time-out.
        seam ? seam : ConnectFunction([](SocketClient& socket) {
            return socket.ConnectWithin(static_cast<unsigned>(MAX_TIME_OUT));
        }));
    if (!attempt->socket->Create(m_address, port)) attempt->socket->Create(m_address, port);
    try {
        std::thread(&NetworkSystem::RunConnectAttempt, attempt).detach();
        m_threadStarted = true;
    } catch (...) {
        // Not only a system error: whatever stops the thread from starting (also memory for its
        // state), nothing will be published and the attempt ends by its time-out.
        m_threadStarted = false;
    }
    m_attempt = std::move(attempt);
    m_state = NET_CONNECTING;
}

void NetworkSystem::DisconnectServer() {
    if (m_pClientSocket) m_pClientSocket->SocketClose();
}

void NetworkSystem::Tick(unsigned) {
    if (!m_initialised) return;
    switch (m_state) {
        case NET_CONNECTING:
            ProcessConnecting();
            break;
        case NET_DATA_WORKING:
            ProcessWorking();
            break;
        default:
            break;
    }
}

void NetworkSystem::ProcessConnecting() {
    int outcome = m_attempt ? m_attempt->outcome.load(std::memory_order_acquire) : ConnectAttempt::kPending;
    if (outcome == ConnectAttempt::kPending) {
        const std::uint64_t now = FrameClockNow();
        const std::uint64_t elapsed = now >= m_connectStartTime ? now - m_connectStartTime : 0;
        if (elapsed < MAX_TIME_OUT) return;
        int expected = ConnectAttempt::kPending;
        if (!m_attempt ||
            m_attempt->outcome.compare_exchange_strong(
                expected, ConnectAttempt::kAbandoned, std::memory_order_acq_rel, std::memory_order_acquire)) {
            GAME_LOG(2, "Network connection timeout");
            if (m_threadStarted) {
                sys::ConsoleLog(
                    "NetworkSystem::_ProcessNetConnecting(nNowTime - m_nConnectStartTime >= MAX_TIME_OUT) "
                    "isSuccess");
            }
            // The thread, if it ever finishes, closes its own socket; ours is left untouched.
            m_attempt.reset();
            m_threadStarted = false;
            MainGame::GetSingleton()->ConnectServerDone(0);
            return;
        }
        outcome = expected;  // published just now: taken like any other outcome
    }
    TakeOutcome(outcome);
}

void NetworkSystem::TakeOutcome(int outcome) {
    std::shared_ptr<ConnectAttempt> attempt = std::move(m_attempt);
    m_threadStarted = false;
    // The thread is done with its socket: it becomes the connection's.
    std::unique_ptr<SocketClient> socket = std::move(attempt->socket);
    attempt.reset();
    if (socket && m_stream && m_stream->SetSocket(socket.get())) m_pClientSocket = std::move(socket);

    const bool connected = outcome == ConnectAttempt::kConnected && m_pClientSocket;
    if (connected) {
        m_watch = pollfd{m_pClientSocket->GetSocket(), static_cast<short>(POLLIN | POLLPRI), 0};
        m_lastEvents = 0;
    }
    MainGame::GetSingleton()->ConnectServerDone(connected ? 1 : 0);
}

void NetworkSystem::ProcessWorking() {
    if (!m_pClientSocket || !m_stream) {
        sys::ConsoleLog("m_pClientSocket == X_NULL || m_pSocketStream == X_NULL");
        return;
    }
    if (!m_pClientSocket->IsSocketValid() || (m_lastEvents & kExceptionEvents)) {
        sys::ConsoleLog("_ProcessExceptions() == X_FALSE");
        NetError();
        return;
    }

    // poll with a zero time-out: the tick never blocks, and any descriptor number can be watched.
    OutputStream* output = m_stream->GetOutputStream();
    pollfd watch = m_watch;
    watch.fd = m_pClientSocket->GetSocket();
    if (output && output->Length() > 0) watch.events = static_cast<short>(watch.events | POLLOUT);
    watch.revents = 0;
    int ready = 0;
    do {
        ready = ::poll(&watch, 1, 0);
    } while (ready < 0 && errno == EINTR);
    if (ready < 0) {
        sys::ConsoleLog("_DoSelect() == X_FALSE");
        return;
    }
    m_lastEvents = ready > 0 ? watch.revents : 0;
    if (m_lastEvents & kExceptionEvents) {
        sys::ConsoleLog("_ProcessExceptions() == X_FALSE");
        NetError();
        return;
    }
    if (!m_pClientSocket->IsSocketValid()) {
        sys::ConsoleLog("IsSocketValid() == X_FALSE");
        NetError();
        return;
    }

    if (m_lastEvents & (POLLIN | POLLHUP)) {
        if (!ProcessInput()) {
            sys::ConsoleLog("_ProcessInput() == X_FALSE");
            NetError();
            return;
        }
    }
    if (output && output->Length() > 0 && (m_lastEvents & POLLOUT)) {
        if (m_stream->Send() < 0) {
            sys::ConsoleLog("_ProcessOutput() == X_FALSE");
            NetError();
            return;
        }
    }
    ProcessPackets();
}

bool NetworkSystem::ProcessInput() {
    if (!m_stream || !m_pClientSocket || !m_pClientSocket->IsSocketValid()) {
        sys::ConsoleLog(".................................net Error!\n");
        GAME_LOG(0,
                 "receive data error (m_pSocketStream == X_NULL ||m_pClientSocket ==X_NULL|| "
                 "!m_pClientSocket->IsSocketValid())");
        return false;
    }
    if (m_pClientSocket->IsSockError()) {
        sys::ConsoleLog("m_pClientSocket->IsSockError................");
        GAME_LOG(0, "receive data error (m_pClientSocket->IsSockError())");
        m_pClientSocket->SocketClose();
        return false;
    }
    const int received = m_stream->Reveive();
    GAME_LOG(1, "reveive data bag size = %d", received);
    if (received < 0) {
        GAME_LOG(0, "receive data error ret = %d", received);
        m_pClientSocket->SocketClose();
        return false;
    }
    return true;
}

void NetworkSystem::ProcessPackets() {
    if (!m_stream || !m_registry) return;
    const PacketLoop::Dispatch& dispatch = DispatchSeam() ? DispatchSeam() : ExecuteDispatch();
    m_inPacketLoop = true;
    m_stopPacketLoop = false;
    m_netErrorPending = false;
    m_resetLoopAfter = false;
    const PacketLoop::Result result = m_packetLoop.Run(*m_stream, *m_registry, dispatch, m_stopPacketLoop);
    m_inPacketLoop = false;

    const bool released = m_retiredStream || m_retiredRegistry || m_retiredSocket;
    if (m_retiredRegistry) m_retiredRegistry->Release();
    m_retiredRegistry.reset();
    m_retiredStream.reset();
    m_retiredSocket.reset();
    if (m_resetLoopAfter) m_packetLoop.Reset();
    m_resetLoopAfter = false;
    // An error of a connection that a handler already released is no longer anyone's.
    const bool failed = !released && (m_netErrorPending || result == PacketLoop::Result::NetError);
    m_netErrorPending = false;
    m_stopPacketLoop = false;
    if (failed) NetError();
}

void NetworkSystem::NetError() {
    if (m_inPacketLoop) {
        m_netErrorPending = true;
        m_stopPacketLoop = true;
        return;
    }
    if (m_state != NET_DATA_WORKING) return;
    Game::GetSingleton()->logOffCallBack();
}

bool NetworkSystem::SendPacket(Packet* packet) {
    OutputStream* output = m_stream ? m_stream->GetOutputStream() : nullptr;
    if (!m_pClientSocket) {
        GAME_LOG(0, "send data m_pClientSocket==X_NULL");
        NetError();
        return false;
    }
    if (!output) {
        GAME_LOG(0, "m_pSocketStream->GetOutputStream() == X_NULL");
        NetError();
        return false;
    }
    if (!m_pClientSocket->IsSocketValid()) {
        GAME_LOG(0, "send data m_pClientSocket->IsSocketValid()==X_FALSE");
        NetError();
        return false;
    }
    if (m_state != NET_DATA_WORKING) {
        GAME_LOG(0, "send data m_nNetworkState != NET_DATA_WORKING");
        return false;
    }
    if (!packet) {
        GAME_LOG(0, "send data pPacket == X_FALSE");
        return false;
    }
    const int id = packet->GetPacketID();
    if (id < 0 || id >= PACKET_ID_LIMIT) {
        GAME_LOG(0, "send data Check packetId(%d) ERROR", id);
        return false;
    }

    const std::int64_t now = ServerSecondsNow();
    const auto sent = m_sendTimes.find(static_cast<std::int16_t>(id));
    if (sent != m_sendTimes.end()) {
        GAME_LOG(1, "nNowTime=%lx, packetId=%d, sendTime=%lx", static_cast<unsigned long>(now), id,
                 static_cast<unsigned long>(sent->second));
        // Only the same server second refuses: a clock that went back never blocks the request.
        const std::int64_t since = now - sent->second;
        if (since >= 0 && since < 1) {
            GAME_LOG(0, "send data (nNowTime < ifind->second + 1s)");
            return false;
        }
    }

    const int saved = output->Length();
    if (!m_stream->WritePacket(packet)) {
        output->Rollback(saved);
        GAME_LOG(0, "send data WritePacket failed ID=%d", id);
        return false;
    }
    const int body = output->Length() - saved - PACKET_HEADER_SIZE;
    if (packet->GetSize() != body) {
        sys::ConsoleLog("Packet Size Error! ID=%d, SIZE=%d, should=%d", id, packet->GetSize(), body);
        GAME_LOG(0, "send data Packet Size Error! ID=%d, SIZE=%d, should=%d", id, packet->GetSize(), body);
        // Its header would announce a length its body does not have: never let it leave.
        output->Rollback(saved);
        return false;
    }
    if (m_throttledIds.count(static_cast<std::int16_t>(id))) m_sendTimes[static_cast<std::int16_t>(id)] = now;

    if (id == kHeartBeatId) return true;
    if (id != kMailReadId && id != kFreshGuideId && id != kAskCloseId) {
        GAME_LOG(1, "send data packetId = %d", id);
        PushEvent(GAME_EVENT_DYNAMIC_LOAD_CLOSE);
        PushEvent(GAME_EVENT_DYNAMIC_LOAD_SHOW);
    }
    return true;
}
