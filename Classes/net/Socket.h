// One IPv4 TCP socket: its descriptor, its address and the options the connection sets.
#pragma once

#include <netinet/in.h>

class SocketServer;

class Socket {
public:
    Socket();
    virtual ~Socket();
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    // An IPv4 stream socket; a descriptor held before is closed first. True on success.
    bool CreateSocket();
    // Closes the descriptor unless it no longer names a socket (then it may belong to someone else
    // by now and is only forgotten); afterwards the socket holds no descriptor.
    void SocketClose();
    bool IsSocketValid() const { return m_fd != -1; }
    int GetSocket() const { return m_fd; }
    int Available() const;

    virtual bool SetLinger(unsigned seconds);
    virtual bool SetNonBlocking(int on);
    virtual bool SetNonDelay(int on);
    // True when the descriptor is not a usable socket. Does not consume the pending error.
    virtual bool IsSockError() const;
    // The pending error (reading it clears it); -1 when it cannot be read.
    virtual int GetSockError() const;
    virtual int GetReceiveBufferSize() const;
    virtual bool SetReceiveBufferSize(int bytes);
    virtual int GetSendBufferSize() const;
    virtual bool SetSendBufferSize(int bytes);
    // socket_send / socket_recv on the descriptor (SOCKET_WOULD_BLOCK, SOCKET_ERROR).
    virtual int Send(const void* buffer, int length, int flags);
    virtual int Receive(void* buffer, int length, int flags);

protected:
    const sockaddr_in& Address() const { return m_address; }
    sockaddr_in& Address() { return m_address; }
    void ClearAddress();

private:
    friend class SocketServer;
    // Takes over an accepted descriptor.
    void Adopt(int fd, const sockaddr_in& address);

    int m_fd = -1;
    sockaddr_in m_address{};
};
