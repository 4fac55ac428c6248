// A socket with its input and output rings; every packet field moves through its Fill.
#pragma once

#include <memory>

#include "InputStream.h"
#include "OutputStream.h"
#include "PacketDefine.h"

class Packet;
class Socket;

// Capacities the connection gives its rings.
constexpr int SOCKET_INPUT_SIZE = 256 * 1024;
constexpr int SOCKET_OUTPUT_SIZE = 1024 * 1024;
constexpr int SOCKET_OUTPUT_MAX = 2 * 1024 * 1024;
// Room the input ring keeps beyond one whole frame: a receive asks for everything pending in the
// socket, which can be all of its receive buffer (the connection asks for 1,638,400 bytes; the
// kernel doubles that).
constexpr int SOCKET_INPUT_HEADROOM = 4 * 1024 * 1024;
// The input ring's maximum for a protocol whose largest body is `largestBody`: a whole frame of it,
// the byte a ring keeps free, and the headroom.
constexpr int InputMaxFor(unsigned largestBody) {
    return SOCKET_INPUT_HEADROOM + PACKET_HEADER_SIZE + static_cast<int>(largestBody) + 1;
}

class SocketStream {
public:
    // False for a null socket, a size or maximum below 1, a maximum below its size, or a ring that
    // cannot be made.
    bool Init(Socket* socket, int inSize, int inMax, int outSize, int outMax);

    // The one primitive every field goes through: mode read takes len bytes from the input ring into
    // buf, mode write appends len bytes from buf to the output ring. The bytes moved are added to
    // `size` and returned; 0 (nothing added) for a missing ring, another mode, a null buffer, len <= 0,
    // or a read that finds fewer than len bytes.
    int Fill(char* buf, int len, EM_TYPE_MSG_MODE mode, int& size) {
        if (!m_input || !m_output || !buf || len <= 0) return 0;
        int moved = 0;
        if (mode == EM_TYPE_MSG_MODE_READ) {
            moved = m_input->Read(buf, len);
        } else if (mode == EM_TYPE_MSG_MODE_WRITE) {
            moved = m_output->Write(buf, len);
        }
        size += moved;
        return moved;
    }

    bool ReadPacket(Packet* packet);
    bool WritePacket(Packet* packet);
    // InputStream::Reveive / OutputStream::Flush on the socket; -1 without socket or ring.
    int Reveive();
    int Send();
    void CleanUp();

    // Points the stream at another socket (the connection takes over the socket of a finished
    // connect attempt); a null socket is refused. The rings are left as they are.
    bool SetSocket(Socket* socket) {
        if (!socket) return false;
        m_socket = socket;
        return true;
    }
    Socket* GetSocket() const { return m_socket; }
    InputStream* GetInputStream() const { return m_input.get(); }
    OutputStream* GetOutputStream() const { return m_output.get(); }

private:
    Socket* m_socket = nullptr;  // not owned: the connection owns its socket
    std::unique_ptr<InputStream> m_input;
    std::unique_ptr<OutputStream> m_output;
};
