// Socket: descriptor life and socket options.
#include "Socket.h"

#include <netinet/tcp.h>
#include <sys/socket.h>

#include <cstring>

#include "SocketInterface.h"

// Owns at most one descriptor, with -1 standing for none, and passes option and transfer calls on
// to SocketInterface. CreateSocket and Adopt close the descriptor held before they store a new
// one, and the destructor closes the last. Setters report success as a bool, while the getters for
// the pending error and the buffer sizes use -1 for failure.
Socket::Socket() {
    ClearAddress();
}

Socket::~Socket() {
    SocketClose();
}

void Socket::ClearAddress() {
    std::memset(&m_address, 0, sizeof m_address);
}

bool Socket::CreateSocket() {
    // Closing first means that a failed creation leaves no descriptor at all, not the old one.
    SocketClose();
    int fd = SocketInterface::socket_create(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return false;
    m_fd = fd;
    ClearAddress();
    m_address.sin_family = AF_INET;
    return true;
}

void Socket::SocketClose() {
    if (m_fd == -1) return;
    // Needs m_fd, so the test and the close come before it is forgotten.
    if (!IsSockError()) SocketInterface::socket_close(m_fd);
    m_fd = -1;
    ClearAddress();
}

void Socket::Adopt(int fd, const sockaddr_in& address) {
    // From here on this object closes fd. It must not be the descriptor already held, which would
    // be closed before being stored again.
    SocketClose();
    m_fd = fd;
    m_address = address;
}

int Socket::Available() const {
    return SocketInterface::socket_available(m_fd);
}

bool Socket::SetLinger(unsigned seconds) {
    linger value{};
    // Zero switches lingering off, so close returns at once and the system still tries to deliver
    // queued data. Lingering switched on with zero seconds would reset the connection instead.
    value.l_onoff = seconds != 0 ? 1 : 0;
    value.l_linger = static_cast<int>(seconds);
    return SocketInterface::socket_setsockopt(m_fd, SOL_SOCKET, SO_LINGER, &value, sizeof value) == 1;
}

bool Socket::SetNonBlocking(int on) {
    return SocketInterface::setsocketnonblocking(m_fd, on) == 1;
}

bool Socket::SetNonDelay(int on) {
    // A nonzero value turns off Nagle's algorithm, so small packets are not held back to be
    // merged.
    int value = on ? 1 : 0;
    return SocketInterface::socket_setsockopt(m_fd, IPPROTO_TCP, TCP_NODELAY, &value, sizeof value) == 1;
}

bool Socket::IsSockError() const {
    // Asking for the socket's type tells whether the descriptor is a usable socket without taking
    // away a pending error that the next receive should still report.
    int type = 0;
    // Tells the call how much room there is and must be set beforehand; the call writes the used
    // length back.
    socklen_t size = sizeof type;
    return SocketInterface::socket_getsockopt(m_fd, SOL_SOCKET, SO_TYPE, &type, &size) != 1;
}

int Socket::GetSockError() const {
    int pending = 0;
    socklen_t size = sizeof pending;
    // Returning -1 keeps an unreadable state apart from 0, which means no error is pending.
    if (SocketInterface::socket_getsockopt(m_fd, SOL_SOCKET, SO_ERROR, &pending, &size) != 1) return -1;
    return pending;
}

int Socket::GetReceiveBufferSize() const {
    int value = 0;
    socklen_t size = sizeof value;
    if (SocketInterface::socket_getsockopt(m_fd, SOL_SOCKET, SO_RCVBUF, &value, &size) != 1) return -1;
    return value;
}

bool Socket::SetReceiveBufferSize(int bytes) {
    // Linux doubles the size it is given, so a setting of 65536 can read back as 131072.
    return SocketInterface::socket_setsockopt(m_fd, SOL_SOCKET, SO_RCVBUF, &bytes, sizeof bytes) == 1;
}

int Socket::GetSendBufferSize() const {
    int value = 0;
    socklen_t size = sizeof value;
    if (SocketInterface::socket_getsockopt(m_fd, SOL_SOCKET, SO_SNDBUF, &value, &size) != 1) return -1;
    return value;
}

bool Socket::SetSendBufferSize(int bytes) {
    return SocketInterface::socket_setsockopt(m_fd, SOL_SOCKET, SO_SNDBUF, &bytes, sizeof bytes) == 1;
}

int Socket::Send(const void* buffer, int length, int flags) {
    return SocketInterface::socket_send(m_fd, buffer, length, flags);
}

int Socket::Receive(void* buffer, int length, int flags) {
    return SocketInterface::socket_recv(m_fd, buffer, length, flags);
}
