// POSIX socket wrappers with a per-thread last error.
#include "SocketInterface.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <initializer_list>

namespace {

// Keeps one code and one text per thread and fills them when a system call fails. A failing
// wrapper usually hands errno to Record with the list of values it knows, and Record stores the
// code and finds the name in kNames. A successful call does not reset this state, so it explains a
// failure only when read after a failing result on the same thread. The send, receive and accept
// wrappers loop on EINTR and report a would-block through their return value alone. socket_select
// leaves the stored error untouched, so its caller has to look at errno.
constexpr int kDescriptionSize = 256;

thread_local int t_errorCode = 0;
thread_local char t_errorText[kDescriptionSize] = "";

struct ErrnoName {
    int value;
    const char* name;
};

// Every name any wrapper may report; each wrapper says which of them it knows.
constexpr ErrnoName kNames[] = {
    {EACCES, "EACCES"},
    {EAFNOSUPPORT, "EAFNOSUPPORT"},
    {EINVAL, "EINVAL"},
    {EMFILE, "EMFILE"},
    {ENFILE, "ENFILE"},
    {ENOBUFS, "ENOBUFS"},
    {EPROTONOSUPPORT, "EPROTONOSUPPORT"},
    {EALREADY, "EALREADY"},
    {EINPROGRESS, "EINPROGRESS"},
    {ECONNREFUSED, "ECONNREFUSED"},
    {EISCONN, "EISCONN"},
    {ETIMEDOUT, "ETIMEDOUT"},
    {ENETUNREACH, "ENETUNREACH"},
    {EADDRINUSE, "EADDRINUSE"},
    {EBADF, "EBADF"},
    {EFAULT, "EFAULT"},
    {ENOTSOCK, "ENOTSOCK"},
    {ECONNRESET, "ECONNRESET"},
    {EPIPE, "EPIPE"},
    {EMSGSIZE, "EMSGSIZE"},
    {ENOTCONN, "ENOTCONN"},
    {EINTR, "EINTR"},
    {ENOPROTOOPT, "ENOPROTOOPT"},
    {EAGAIN, "EAGAIN"},
    {EDEADLK, "EDEADLK"},
    {ENOLCK, "ENOLCK"},
    {ENOTTY, "ENOTTY"},
    {EOPNOTSUPP, "EOPNOTSUPP"},
};

// Linear search of kNames. The result is a string literal, so the pointer stays valid for the
// whole run.
const char* NameOf(int value) {
    for (const ErrnoName& entry : kNames) {
        if (entry.value == value) return entry.name;
    }
    return "UNKNOWN";
}

// strncpy writes no terminator when the source fills the space it is given, so the last byte is
// set by hand. At most 255 characters are kept.
void SetText(const char* text) {
    std::strncpy(t_errorText, text, kDescriptionSize - 1);
    t_errorText[kDescriptionSize - 1] = '\0';
}

// Records errno with its name when the failing wrapper knows it, else "UNKNOWN".
void Record(int value, std::initializer_list<int> known) {
    t_errorCode = value;
    // The code is stored whether or not it is listed; only the name depends on the list. For
    // example, EACCES from socket_listen gives the code EACCES with the text "UNKNOWN", although
    // kNames has an entry for it.
    for (int k : known) {
        if (k == value) {
            SetText(NameOf(value));
            return;
        }
    }
    SetText("UNKNOWN");
}

// POSIX lets EAGAIN and EWOULDBLOCK be different numbers, so both are tested even though Linux
// gives them the same value.
bool WouldBlock(int value) {
    return value == EAGAIN || value == EWOULDBLOCK;
}

}  // namespace

int SocketInterface::GetSocketErrorCode() {
    return t_errorCode;
}
// Points into the calling thread's own buffer, which the next recorded failure overwrites. Copy
// the text if it has to outlive further socket calls.
const char* SocketInterface::GetSocketErrorDescription() {
    return t_errorText;
}
void SocketInterface::ClearSocketErrorCode() {
    t_errorCode = 0;
}

// Searches the whole of kNames, with no per-call list as in Record, so any code in the table gets
// its name.
void SocketInterface::SetSocketError(int code) {
    t_errorCode = code;
    SetText(NameOf(code));
}

int SocketInterface::socket_create(int domain, int type, int protocol) {
    // SOCK_CLOEXEC sets close-on-exec in the same step as the creation, so a program started by
    // another thread in between cannot inherit the descriptor.
    int fd = ::socket(domain, type | SOCK_CLOEXEC, protocol);
    if (fd < 0) {
        Record(errno, {EACCES, EAFNOSUPPORT, EINVAL, EMFILE, ENFILE, ENOBUFS, EPROTONOSUPPORT});
        return -1;
    }
    return fd;
}

// On a non-blocking socket a connect that has only started returns 0 with EINPROGRESS recorded, so
// a caller must check the code before treating 0 as a refusal.
int SocketInterface::socket_connect(int fd, const struct sockaddr* address, socklen_t length) {
    const std::initializer_list<int> known = {EALREADY,    EINPROGRESS, ECONNREFUSED, EISCONN, ETIMEDOUT,
                                              ENETUNREACH, EADDRINUSE,  EBADF,        EFAULT,  ENOTSOCK};
    if (::connect(fd, address, length) == 0) return 1;
    if (errno != EINTR) {
        Record(errno, known);
        return 0;
    }
    // An interrupted connect goes on in the background: wait for it and take its outcome.
    for (;;) {
        // The socket becomes writable once the attempt has ended, whether it succeeded or failed.
        // The time-out of -1 waits without limit, and another signal just starts the wait again.
        pollfd watch{fd, POLLOUT, 0};
        int ready = ::poll(&watch, 1, -1);
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0) {
            Record(errno, known);
            return 0;
        }
        break;
    }
    // poll tells only that the attempt is over. SO_ERROR holds its result: 0 means connected, any
    // other value is the errno that connect would have given. It arrives in `pending`, not in
    // errno, so that is what gets recorded.
    int pending = 0;
    socklen_t size = sizeof pending;
    if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &pending, &size) != 0) {
        Record(errno, known);
        return 0;
    }
    if (pending != 0) {
        Record(pending, known);
        return 0;
    }
    return 1;
}

// The count returned can be smaller than `length` when the kernel takes only part of the data; the
// caller has to send the rest.
int SocketInterface::socket_send(int fd, const void* buffer, int length, int flags) {
    for (;;) {
        ssize_t sent = ::send(fd, buffer, static_cast<size_t>(length), flags | MSG_NOSIGNAL);
        if (sent >= 0) return static_cast<int>(sent);
        if (errno == EINTR) continue;
        // A full send buffer is a normal state of a non-blocking socket, so the last error stays
        // as it was.
        if (WouldBlock(errno)) return SOCKET_WOULD_BLOCK;
        Record(errno, {ECONNRESET, EPIPE, EBADF, ENOTSOCK, EFAULT, EMSGSIZE, ENOBUFS});
        return SOCKET_ERROR;
    }
}

int SocketInterface::socket_recv(int fd, void* buffer, int length, int flags) {
    for (;;) {
        ssize_t received = ::recv(fd, buffer, static_cast<size_t>(length), flags);
        if (received >= 0) return static_cast<int>(received);
        if (errno == EINTR) continue;
        if (WouldBlock(errno)) return SOCKET_WOULD_BLOCK;
        Record(errno, {ECONNRESET, EPIPE, EBADF, ENOTCONN, ENOTSOCK, EINTR, EFAULT});
        return SOCKET_ERROR;
    }
}

int SocketInterface::socket_close(int fd) {
    // close is not retried on EINTR: the descriptor is gone either way and its number may be reused.
    if (::close(fd) == 0) return 1;
    t_errorCode = errno;
    if (errno == EBADF) SetText("EBADF");
    return 0;
}

int SocketInterface::socket_getsockopt(int fd, int level, int name, void* value, socklen_t* length) {
    if (::getsockopt(fd, level, name, value, length) == 0) return 1;
    Record(errno, {EBADF, ENOTSOCK, ENOPROTOOPT, EFAULT});
    return 0;
}

int SocketInterface::socket_setsockopt(int fd, int level, int name, const void* value, socklen_t length) {
    if (::setsockopt(fd, level, name, value, length) == 0) return 1;
    Record(errno, {EBADF, ENOTSOCK, ENOPROTOOPT, EFAULT});
    return 0;
}

// Reads the descriptor's flags first and changes only O_NONBLOCK, because F_SETFL replaces the
// whole set and would otherwise drop the others.
int SocketInterface::setsocketnonblocking(int fd, int on) {
    const std::initializer_list<int> known = {EINTR, EINVAL, EBADF, EACCES, EAGAIN, EDEADLK, EMFILE, ENOLCK};
    int flags = ::fcntl(fd, F_GETFL, 0);
    if (flags < 0) {
        Record(errno, known);
        return 0;
    }
    flags = on ? (flags | O_NONBLOCK) : (flags & ~O_NONBLOCK);
    if (::fcntl(fd, F_SETFL, flags) < 0) {
        Record(errno, known);
        return 0;
    }
    return 1;
}

// A peer that has closed also leaves 0 bytes pending, so 0 does not tell an idle connection from
// an ended one; a receive does.
int SocketInterface::socket_available(int fd) {
    int pending = 0;
    if (::ioctl(fd, FIONREAD, &pending) < 0) {
        Record(errno, {EBADF, ENOTTY, EINVAL});
        return 0;
    }
    return pending;
}

int SocketInterface::socket_select(int n, fd_set* readSet, fd_set* writeSet, fd_set* exceptSet,
                                   struct timeval* timeout) {
    // select leaves its sets undefined when interrupted, so a retry starts again from copies.
    fd_set readCopy, writeCopy, exceptCopy;
    if (readSet) readCopy = *readSet;
    if (writeSet) writeCopy = *writeSet;
    if (exceptSet) exceptCopy = *exceptSet;
    timeval timeoutCopy{};
    if (timeout) timeoutCopy = *timeout;
    for (;;) {
        int result = ::select(n, readSet, writeSet, exceptSet, timeout);
        // Ready count, 0 on time-out, or -1 for a failure other than EINTR.
        if (result >= 0 || errno != EINTR) return result;
        if (readSet) *readSet = readCopy;
        if (writeSet) *writeSet = writeCopy;
        if (exceptSet) *exceptSet = exceptCopy;
        // Linux writes the time left into `timeout`, so it is restored with the sets and a retry
        // waits the full time again.
        if (timeout) *timeout = timeoutCopy;
    }
}

int SocketInterface::socket_bind(int fd, const struct sockaddr* address, socklen_t length) {
    if (::bind(fd, address, length) == 0) return 1;
    Record(errno, {EACCES, EADDRINUSE, EBADF, EINVAL, ENOTSOCK, EFAULT});
    return 0;
}

int SocketInterface::socket_listen(int fd, int backlog) {
    if (::listen(fd, backlog) == 0) return 1;
    Record(errno, {EADDRINUSE, EBADF, ENOTSOCK, EOPNOTSUPP});
    return 0;
}

int SocketInterface::socket_accept(int fd, struct sockaddr* address, socklen_t* length) {
    for (;;) {
        int peer = ::accept4(fd, address, length, SOCK_CLOEXEC);
        if (peer >= 0) return peer;
        // ECONNABORTED means that this one peer left the queue before it was accepted. The
        // listening socket still works, so the next peer is tried.
        if (errno == EINTR || errno == ECONNABORTED) continue;
        if (WouldBlock(errno)) return SOCKET_WOULD_BLOCK;
        Record(errno, {EBADF, EFAULT, EINVAL, EMFILE, ENFILE, ENOBUFS, ENOTSOCK, EOPNOTSUPP});
        return SOCKET_ERROR;
    }
}

int SocketInterface::socket_sendto(int fd, const void* buffer, int length, int flags,
                                   const struct sockaddr* to, socklen_t toLength) {
    // Converted to size_t, a length of -1 would become the largest possible size, so negative
    // lengths are refused before the cast.
    if (length < 0) {
        SetSocketError(EINVAL);
        return SOCKET_ERROR;
    }
    for (;;) {
        ssize_t sent = ::sendto(fd, buffer, static_cast<size_t>(length), flags | MSG_NOSIGNAL, to, toLength);
        if (sent >= 0) return static_cast<int>(sent);
        if (errno == EINTR) continue;
        if (WouldBlock(errno)) return SOCKET_WOULD_BLOCK;
        Record(errno, {ECONNRESET, EPIPE, EBADF, ENOTSOCK, EFAULT, EMSGSIZE, ENOBUFS, EINVAL});
        return SOCKET_ERROR;
    }
}

int SocketInterface::socket_recvfrom(int fd, void* buffer, int length, int flags, struct sockaddr* from,
                                     socklen_t* fromLength) {
    if (length < 0) {
        SetSocketError(EINVAL);
        return SOCKET_ERROR;
    }
    for (;;) {
        ssize_t received = ::recvfrom(fd, buffer, static_cast<size_t>(length), flags, from, fromLength);
        // For a datagram socket 0 can be an empty datagram and does not mean that the peer closed.
        if (received >= 0) return static_cast<int>(received);
        if (errno == EINTR) continue;
        if (WouldBlock(errno)) return SOCKET_WOULD_BLOCK;
        Record(errno, {ECONNRESET, EBADF, ENOTCONN, ENOTSOCK, EFAULT, EINVAL});
        return SOCKET_ERROR;
    }
}

int SocketInterface::socket_ioctlsocket(int, long, unsigned long*) {
    return 1;
}
