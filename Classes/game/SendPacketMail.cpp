// The request functions of the mail box.
#include "Mail/CGMailDelPacket.h"
#include "Mail/CGMailReadPacket.h"
#include "Mail/CGMailWritePacket.h"
#include "SendPacket.h"

// Builds one packet per mail request and hands it to Send. Reading returns Send's result; deleting
// and writing drop it, so their callers learn nothing of a failure.
bool SendLogicPacket::ReadMailByIndex(int index, int choice) {
    CGMailReadPacket packet;
    packet.m_index = index;
    // Only the low byte travels: 258 is sent as 2, -1 as 255.
    packet.m_choice = static_cast<std::uint8_t>(choice & 0xFF);
    return Send(packet);
}

void SendLogicPacket::DeleteMailByIndex(int index) {
    CGMailDelPacket packet;
    packet.m_index = index;
    Send(packet);
}

void SendLogicPacket::WriteMail(unsigned long long receiver, const std::string& title,
                                const std::string& text) {
    CGMailWritePacket packet;
    packet.m_receiver = X_GUID(receiver);
    packet.m_title.Set(title.c_str());
    packet.m_text.Set(text.c_str());
    Send(packet);
}
