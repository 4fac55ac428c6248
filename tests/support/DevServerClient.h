// The client's end of a connection to the development game server (DevServerProcess): request packets
// sent, whole answer frames read, and each answer checked against the client's packet registry.
//
// Use:
//   nettest::ScriptedClient client(server.TcpPort());
//   client.Send(request);
//   std::optional<nettest::ServerFrame> answer = client.Next();
//   nettest::ClientRegistry registry;
//   registry.Take(*answer, [](Packet& p) { auto& list = dynamic_cast<GCRetCopySceneListPacket&>(p); ... });
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "PacketClientFactoryManager.h"
#include "SocketClient.h"

class Packet;

namespace nettest {

// One answer frame: its id and body.
struct ServerFrame {
    int id = -1;
    std::string body;
};

class ScriptedClient {
public:
    explicit ScriptedClient(int port);
    bool Ok() const { return m_ok; }

    bool Send(Packet& packet);
    bool SendRaw(const std::string& frame);

    // The next whole frame; none when the server closed first or nothing came in time.
    std::optional<ServerFrame> Next(int timeoutMs = 5000);
    // True when the server closed the connection without sending anything more.
    bool ClosedByServer();

private:
    SocketClient m_socket;
    bool m_ok = false;
};

// The client's registry takes an answer: its id is registered, its length allowed, and the body decodes
// whole with the client's class. The decoded packet goes to `check`, then back to its pool.
class ClientRegistry {
public:
    ClientRegistry();
    ~ClientRegistry();
    ClientRegistry(const ClientRegistry&) = delete;
    ClientRegistry& operator=(const ClientRegistry&) = delete;
    bool Ok() const { return m_ok; }

    void Take(const ServerFrame& frame, const std::function<void(Packet&)>& check);

private:
    PacketClientFactoryManager m_registry;
    bool m_ok = false;
};

}  // namespace nettest
