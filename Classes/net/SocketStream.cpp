// SocketStream: rings set-up and the field primitive.
#include "SocketStream.h"

#include "Packet.h"
#include "Socket.h"

// Joins a borrowed socket to two owned rings and passes packet and transfer calls on to them. Init
// builds both rings in locals and assigns the members only when both are ready, so a failed call
// leaves the stream as it was. Before a successful Init the packet calls return false, the
// transfers return -1 and CleanUp does nothing.
bool SocketStream::Init(Socket* socket, int inSize, int inMax, int outSize, int outMax) {
    if (!socket || inSize < 1 || inMax < 1 || outSize < 1 || outMax < 1) return false;
    if (inMax < inSize || outMax < outSize) return false;
    auto input = std::make_unique<InputStream>();
    auto output = std::make_unique<OutputStream>();
    if (!input->Init(inSize, inMax) || !output->Init(outSize, outMax)) return false;
    m_socket = socket;
    m_input = std::move(input);
    m_output = std::move(output);
    return true;
}

bool SocketStream::ReadPacket(Packet* packet) {
    return m_input && m_input->ReadPacket(*this, packet);
}

bool SocketStream::WritePacket(Packet* packet) {
    return m_output && m_output->WritePacket(*this, packet);
}

int SocketStream::Reveive() {
    if (!m_socket || !m_input) return -1;
    return m_input->Reveive(*m_socket);
}

int SocketStream::Send() {
    if (!m_socket || !m_output) return -1;
    return m_output->Flush(*m_socket);
}

void SocketStream::CleanUp() {
    if (m_input) m_input->CleanUp();
    if (m_output) m_output->CleanUp();
}
