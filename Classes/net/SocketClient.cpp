// SocketClient: create, connect by dotted address, close.
#include "SocketClient.h"

#include <arpa/inet.h>

#include <cerrno>
#include <cstring>

#include "SocketInterface.h"
#include "XStdio.h"

bool SocketClient::Create(const char* host, int port) {
    if (!CreateSocket()) return false;
    XStdio::Strcpy_s(m_host, host ? host : "", kHostSize);
    m_port = port;
    return true;
}

bool SocketClient::Connect() {
    if (!IsSocketValid()) return false;
    sockaddr_in& address = Address();
    std::memset(&address, 0, sizeof address);
    address.sin_family = AF_INET;
    if (m_port < 0 || m_port > 65535 || inet_pton(AF_INET, m_host, &address.sin_addr) != 1) {
        // Not a dotted IPv4 address (names are not looked up) or not a port.
        SocketInterface::SetSocketError(EINVAL);
        return false;
    }
    address.sin_port = htons(static_cast<uint16_t>(m_port));
    return SocketInterface::socket_connect(GetSocket(), reinterpret_cast<const sockaddr*>(&address),
                                           sizeof address) == 1;
}

void SocketClient::Close() {
    SocketClose();
    ClearAddress();
    std::memset(m_host, 0, sizeof m_host);
    m_port = 0;
}

unsigned SocketClient::GetHostIP() const {
    return Address().sin_addr.s_addr;
}
