// Thin wrappers over the POSIX TCP calls that turn errno into a last-error code and its name.
#pragma once

#include <sys/select.h>
#include <sys/socket.h>
#include <sys/time.h>

// Result of a send or receive that would block on a non-blocking socket.
constexpr int SOCKET_WOULD_BLOCK = -100;
// Result of a send or receive that failed; the last error says why.
constexpr int SOCKET_ERROR = -1;

class SocketInterface {
public:
    // The last error of the calling thread: the errno value of its last failed call and that value's
    // name ("ECONNREFUSED", or "UNKNOWN" when the failing call does not list it). Each thread has its
    // own, so the connect thread never overwrites what the main thread is reading.
    static int GetSocketErrorCode();
    static const char* GetSocketErrorDescription();
    static void ClearSocketErrorCode();
    // Records a failure found without a system call (a host that is not a dotted address).
    static void SetSocketError(int code);

    // Descriptor, or -1.
    static int socket_create(int domain, int type, int protocol);
    // 1 on success, 0 on failure. An interrupted connect is waited for, not reported.
    static int socket_connect(int fd, const struct sockaddr* address, socklen_t length);
    // Bytes sent; SOCKET_WOULD_BLOCK; SOCKET_ERROR. Never raises SIGPIPE; retried on EINTR.
    static int socket_send(int fd, const void* buffer, int length, int flags);
    // Bytes received (0: the peer closed); SOCKET_WOULD_BLOCK; SOCKET_ERROR. Retried on EINTR.
    static int socket_recv(int fd, void* buffer, int length, int flags);
    static int socket_close(int fd);
    static int socket_getsockopt(int fd, int level, int name, void* value, socklen_t* length);
    static int socket_setsockopt(int fd, int level, int name, const void* value, socklen_t length);
    // Sets or clears the non-blocking flag; 1 / 0.
    static int setsocketnonblocking(int fd, int on);
    // Bytes waiting to be read; 0 on failure.
    static int socket_available(int fd);
    // select; an interrupted call is run again on the caller's original sets.
    static int socket_select(int n, fd_set* readSet, fd_set* writeSet, fd_set* exceptSet,
                             struct timeval* timeout);

    // Kept for the shared code's portability layer: does nothing and reports success.
    static int socket_ioctlsocket(int fd, long command, unsigned long* argument);

    // Server side (the test game server; the client never listens).
    static int socket_bind(int fd, const struct sockaddr* address, socklen_t length);
    static int socket_listen(int fd, int backlog);
    // Descriptor of the accepted peer; SOCKET_WOULD_BLOCK; SOCKET_ERROR.
    static int socket_accept(int fd, struct sockaddr* address, socklen_t* length);
    // Datagram send and receive: bytes moved; SOCKET_WOULD_BLOCK; SOCKET_ERROR. Retried on EINTR;
    // a send never raises SIGPIPE.
    static int socket_sendto(int fd, const void* buffer, int length, int flags, const struct sockaddr* to,
                             socklen_t toLength);
    static int socket_recvfrom(int fd, void* buffer, int length, int flags, struct sockaddr* from,
                               socklen_t* fromLength);
};
