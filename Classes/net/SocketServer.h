// A listening socket on a local address: the test game server accepts the client with it.
#pragma once

#include "Socket.h"

class SocketServer : public Socket {
public:
    // Creates, binds (port 0 picks a free port) and listens; true on success.
    bool Create(const char* host, int port, int backlog = 8);
    // The port actually bound.
    int GetPort() const;
    // Accepts one peer into `peer` (which drops what it held). A non-blocking server with nobody
    // waiting gives false with no error recorded.
    bool Accept(Socket& peer);
};
