// The development server's client end: framing over a real loopback socket, decoding by the registry.
#include "DevServerClient.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "NetTestKit.h"
#include "Packet.h"
#include "PacketDefine.h"
#include "TestGameServer.h"

namespace nettest {

// The steps stop at the first failure. Non-blocking mode comes last, so that Connect itself runs
// on a blocking socket.
ScriptedClient::ScriptedClient(int port) {
    m_ok = m_socket.Create("127.0.0.1", port) && m_socket.Connect() && m_socket.SetNonBlocking(1);
}

bool ScriptedClient::Send(Packet& packet) {
    return SendRaw(TestGameServer::FrameOf(packet));
}

bool ScriptedClient::SendRaw(const std::string& frame) {
    return SendAll(m_socket, frame);
}

std::optional<ServerFrame> ScriptedClient::Next(int timeoutMs) {
    if (!WaitForBytes(m_socket, PACKET_HEADER_SIZE, timeoutMs)) return std::nullopt;
    const std::string header = ReceiveExactly(m_socket, PACKET_HEADER_SIZE);
    ServerFrame frame;
    // The id is little-endian in bytes 0 and 1: 2C 01 gives 0x012C, 300. The unsigned casts keep a
    // byte above 7F from spreading its sign into the other byte.
    frame.id = static_cast<std::int16_t>(static_cast<unsigned char>(header[0]) |
                                         (static_cast<unsigned char>(header[1]) << 8));
    std::uint32_t length = 0;
    // The body length is little-endian in bytes 3 to 6, so the loop starts at the highest: 2C 01
    // 00 00 gives 0, 0, 1, then 256 + 44 = 300.
    for (int i = 6; i >= 3; --i) length = (length << 8) | static_cast<unsigned char>(header[i]);
    // Checked before the body is received, so a garbled header cannot ask for a huge read; the
    // limit also keeps the cast to int in range.
    if (length > 16u * 1024 * 1024) return std::nullopt;
    frame.body = ReceiveExactly(m_socket, static_cast<int>(length));
    if (frame.body.size() != length) return std::nullopt;
    return frame;
}

bool ScriptedClient::ClosedByServer() {
    // A close alone is not enough: bytes left unread in front of it make the answer false.
    return WaitPeerClosed(m_socket) && m_socket.Available() == 0 && !Next(100).has_value();
}

ClientRegistry::ClientRegistry() {
    m_ok = m_registry.Init();
}

ClientRegistry::~ClientRegistry() {
    m_registry.Release();
}

// A failed ASSERT leaves only this function, so the calling test runs on unless it checks for
// fatal failures itself.
void ClientRegistry::Take(const ServerFrame& frame, const std::function<void(Packet&)>& check) {
    const short id = static_cast<short>(frame.id);
    ASSERT_TRUE(m_registry.CheckPacketID(id)) << "id " << frame.id << " is not registered";
    ASSERT_TRUE(m_registry.AcceptsBodyLength(id, static_cast<int>(frame.body.size())))
        << "id " << frame.id << ": " << frame.body.size() << " bytes, at most "
        << m_registry.GetPacketMaxSize(id);
    Packet* packet = m_registry.CreatePacket(id);
    ASSERT_NE(packet, nullptr);
    Codec codec;
    EXPECT_TRUE(codec.Read(*packet, frame.body)) << "id " << frame.id;
    // Read may succeed and still disagree with the frame, so the size the packet reports must
    // match the body, and no input may be left over.
    EXPECT_EQ(packet->GetSize(), static_cast<int>(frame.body.size())) << "id " << frame.id;
    EXPECT_EQ(codec.Input().Length(), 0) << "id " << frame.id;
    if (check) check(*packet);
    // The packet goes back to its pool here, so `check` must not keep a reference to it.
    m_registry.RemovePacket(packet);
}

}  // namespace nettest
