// The client's one connection to the game server: connecting on a thread of its own, the network
// tick (watch, receive, flush, packets), the one way requests leave, and the reaction to a lost link.
#pragma once

#include <poll.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include "PacketLoop.h"
#include "Singleton.h"

class Packet;
class PacketClientFactoryManager;
class SocketClient;
class SocketStream;

class NetworkSystem : public Singleton<NetworkSystem> {
public:
    enum NET_WORK_STATE {
        NET_NOT_CONNECTED = 0,
        NET_CONNECTING = 1,
        NET_RECONNECTING = 2,  // nothing enters it; its tick does nothing
        NET_DATA_WORKING = 4,  // connected, packets flow
    };

    // Frame-clock milliseconds a connect attempt may take.
    static constexpr std::uint64_t MAX_TIME_OUT = 3000;
    // Send and receive buffer asked for the connection's socket.
    static constexpr int kSocketBufferBytes = 0x190000;

    // The blocking connect of an attempt, run on the attempt's thread with the attempt's own socket
    // (created, host and port kept). Tests hold an attempt open with their own.
    using ConnectFunction = std::function<bool(SocketClient& socket)>;

    NetworkSystem();
    ~NetworkSystem();

    // Registry, packet handlers, socket and rings; state 0. False (and not initialised) when the
    // registry or the rings cannot be made.
    bool Initial();
    // Drops the connection, any connect attempt (left to end on its own), the rings and the registry.
    void Release();
    bool IsInitialised() const { return m_initialised; }

    // Starts a connect attempt to a dotted IPv4 address (at most 15 characters kept); state 1.
    void ConnectServer(const char* address, int port);
    // Closes the client socket.
    void DisconnectServer();
    void SetNetworkState(int state) { m_state = state; }
    int GetNetworkState() const { return m_state; }

    // State 1: waits for the attempt's outcome or its time-out; state 4: watch, receive, flush and the
    // packets held. Nothing before Initial or in other states.
    void Tick(unsigned elapsedMs);

    // Frames a request into the output ring; it leaves at the next tick. False when refused: no
    // working connection, a bad id, a fight or arena request within the same server second, or a
    // body that could not be written (nothing of it stays queued).
    bool SendPacket(Packet* packet);

    const char* GetServerAddress() const { return m_address; }
    int GetServerPort() const { return m_port; }
    SocketClient* GetClientSocket() const { return m_pClientSocket.get(); }
    SocketStream* GetSocketStream() const { return m_stream.get(); }
    PacketClientFactoryManager* GetFactoryManager() const { return m_registry.get(); }
    // An attempt is pending and its thread has published an outcome the next tick will take.
    bool HasConnectOutcome() const;

    // Test seams, process-wide. An empty function restores the real connect / PacketExecute.
    static void SetConnectFunction(ConnectFunction connect);
    static void SetPacketDispatch(PacketLoop::Dispatch dispatch);
    // Connect attempts whose record is still alive (a thread still running, or an outcome not yet
    // taken); tests wait for 0 before they end.
    static int LiveConnectAttempts();

private:
    struct ConnectAttempt;

    // The attempt's thread: touches nothing but its record.
    static void RunConnectAttempt(std::shared_ptr<ConnectAttempt> attempt);
    void ProcessConnecting();
    void TakeOutcome(int outcome);
    void ProcessWorking();
    bool ProcessInput();
    void ProcessPackets();
    // The net-error reaction: log-off in state 4. Inside the packet loop it is only recorded and runs
    // once the loop has given its packet back.
    void NetError();
    // Leaves a pending attempt to its thread, or closes the socket of an outcome not taken.
    void AbandonAttempt();
    void ResetConnectionState();

    std::unique_ptr<SocketClient> m_pClientSocket;
    std::unique_ptr<SocketStream> m_stream;
    std::unique_ptr<PacketClientFactoryManager> m_registry;
    PacketLoop m_packetLoop;

    std::uint64_t m_connectStartTime = 0;
    char m_address[16] = {};
    int m_port = 0;
    int m_state = NET_NOT_CONNECTED;

    // What the tick watches on the working connection, and what the last poll reported.
    pollfd m_watch{-1, 0, 0};
    short m_lastEvents = 0;

    std::map<std::int16_t, std::int64_t> m_sendTimes;  // server seconds of the last throttled request
    std::set<std::int16_t> m_throttledIds;

    bool m_initialised = false;
    std::shared_ptr<ConnectAttempt> m_attempt;  // the pending attempt, shared with its thread
    bool m_threadStarted = false;

    // Inside the packet loop: a net error is recorded, not reacted to; Release keeps the loop's
    // stream and registry alive in the retired slots until the loop has ended.
    bool m_inPacketLoop = false;
    bool m_stopPacketLoop = false;
    bool m_netErrorPending = false;
    bool m_resetLoopAfter = false;
    std::unique_ptr<SocketClient> m_retiredSocket;
    std::unique_ptr<SocketStream> m_retiredStream;
    std::unique_ptr<PacketClientFactoryManager> m_retiredRegistry;
};
