// The client end of the game connection: a socket that connects to a dotted IPv4 host and port.
#pragma once

#include "Socket.h"

class SocketClient : public Socket {
public:
    static constexpr int kHostSize = 24;  // at most 23 characters kept

    // Creates the socket and keeps host and port for Connect; true on success.
    bool Create(const char* host, int port);
    // Blocking connect to the kept host (dotted IPv4 only) and port; true on success.
    bool Connect();
    // The same connect, given up after `timeoutMs` (last error ETIMEDOUT), so a peer that never
    // answers cannot hold the caller for the kernel's own time-out of minutes. Leaves the socket
    // non-blocking.
    bool ConnectWithin(unsigned timeoutMs);
    // Closes the socket and forgets host, port and address.
    void Close();

    const char* GetHostText() const { return m_host; }
    // The address connected to, in network byte order, and the port.
    unsigned GetHostIP() const;
    int GetHostPort() const { return m_port; }

private:
    // The kept host and port as the socket address; false (last error EINVAL) when they are not a
    // dotted IPv4 address and a port.
    bool FillAddress();

    char m_host[kHostSize] = {};
    int m_port = 0;
};
