// SocketClient: create, connect by dotted address, close.
#include "SocketClient.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include "SocketInterface.h"
#include "XStdio.h"

// Opens a TCP connection to a dotted IPv4 address. Create makes the socket and stores host and
// port unchecked; a wrong value only shows when Connect or ConnectWithin builds the address from
// them. Connect uses the socket in its present mode, while ConnectWithin makes it non-blocking,
// leaves it so, and waits no longer than its timeout.
bool SocketClient::Create(const char* host, int port) {
    if (!CreateSocket()) return false;
    XStdio::Strcpy_s(m_host, host ? host : "", kHostSize);
    m_port = port;
    return true;
}

bool SocketClient::FillAddress() {
    sockaddr_in& address = Address();
    std::memset(&address, 0, sizeof address);
    address.sin_family = AF_INET;
    // The range is tested before the cast below, which would cut 65616 to port 80.
    if (m_port < 0 || m_port > 65535 || inet_pton(AF_INET, m_host, &address.sin_addr) != 1) {
        // Not a dotted IPv4 address (names are not looked up) or not a port.
        SocketInterface::SetSocketError(EINVAL);
        return false;
    }
    address.sin_port = htons(static_cast<uint16_t>(m_port));
    return true;
}

bool SocketClient::Connect() {
    if (!IsSocketValid() || !FillAddress()) return false;
    const sockaddr_in& address = Address();
    return SocketInterface::socket_connect(GetSocket(), reinterpret_cast<const sockaddr*>(&address),
                                           sizeof address) == 1;
}

bool SocketClient::ConnectWithin(unsigned timeoutMs) {
    if (!IsSocketValid() || !FillAddress()) return false;
    // On a blocking socket the connect call itself could wait far beyond timeoutMs.
    if (!SetNonBlocking(1)) return false;
    const sockaddr_in& address = Address();
    if (SocketInterface::socket_connect(GetSocket(), reinterpret_cast<const sockaddr*>(&address),
                                        sizeof address) == 1) {
        return true;
    }
    // EINPROGRESS is the normal answer of a non-blocking connect that is still under way; other
    // codes mean it failed.
    if (SocketInterface::GetSocketErrorCode() != EINPROGRESS) return false;
    // A fixed deadline keeps interrupted waits from adding up: with 3000 ms, an interruption after
    // 1000 leaves 2000 for the next poll. The steady clock ignores changes of the system time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        // A poll that timed out comes back here as well. The test also keeps a negative time from
        // poll, which would wait without limit.
        if (left.count() <= 0) {
            SocketInterface::SetSocketError(ETIMEDOUT);
            return false;
        }
        pollfd watch{GetSocket(), POLLOUT, 0};
        const int ready = ::poll(&watch, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0) {
            SocketInterface::SetSocketError(errno);
            return false;
        }
        if (ready > 0) break;
    }
    // Writable: the connect has ended, its outcome is the socket's pending error.
    const int pending = GetSockError();
    // A refused connect also ends the poll, so readiness alone is no success. A pending value of
    // -1 could not be read and is reported as EBADF.
    if (pending != 0) {
        SocketInterface::SetSocketError(pending < 0 ? EBADF : pending);
        return false;
    }
    return true;
}

void SocketClient::Close() {
    SocketClose();
    // SocketClose returns early when no descriptor is held, leaving the address as it was, so it
    // is cleared here too.
    ClearAddress();
    std::memset(m_host, 0, sizeof m_host);
    m_port = 0;
}

unsigned SocketClient::GetHostIP() const {
    return Address().sin_addr.s_addr;
}
