// SocketServer: bind, listen and accept.
#include "SocketServer.h"

#include <arpa/inet.h>

#include <cerrno>
#include <cstring>

#include "SocketInterface.h"

// Builds a listening socket in fixed steps: create, fill the address, set SO_REUSEADDR, bind,
// listen. The option has to precede the bind, because bind is what checks whether the address is
// in use. A failure after creation closes the socket again. Port 0 passes the range check, and
// GetPort then asks the kernel for the number it chose. Accept hands each new descriptor to a
// Socket supplied by the caller.
bool SocketServer::Create(const char* host, int port, int backlog) {
    if (!CreateSocket()) return false;
    sockaddr_in& address = Address();
    address.sin_family = AF_INET;
    if (!host || port < 0 || port > 65535 || inet_pton(AF_INET, host, &address.sin_addr) != 1) {
        SocketInterface::SetSocketError(EINVAL);
        SocketClose();
        return false;
    }
    address.sin_port = htons(static_cast<uint16_t>(port));
    int reuse = 1;
    SocketInterface::socket_setsockopt(GetSocket(), SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    if (SocketInterface::socket_bind(GetSocket(), reinterpret_cast<const sockaddr*>(&address),
                                     sizeof address) != 1 ||
        SocketInterface::socket_listen(GetSocket(), backlog) != 1) {
        SocketClose();
        return false;
    }
    return true;
}

int SocketServer::GetPort() const {
    sockaddr_in bound{};
    socklen_t size = sizeof bound;
    if (::getsockname(GetSocket(), reinterpret_cast<sockaddr*>(&bound), &size) != 0) return -1;
    return ntohs(bound.sin_port);
}

bool SocketServer::Accept(Socket& peer) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    int fd = SocketInterface::socket_accept(GetSocket(), reinterpret_cast<sockaddr*>(&address), &size);
    // Covers both negative results, SOCKET_WOULD_BLOCK and SOCKET_ERROR; `peer` is not touched in
    // either case.
    if (fd < 0) return false;
    peer.Adopt(fd, address);
    return true;
}
