// Decodes arbitrary bytes as the body of a received packet: the frame is always consumed whole, and a
// body read whole writes back to the very same bytes (or, for a body carrying a value twice, to a
// body that itself writes back unchanged).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>

#include "InputLimit.h"
#include "PacketClientFactoryManager.h"
#include "ReceivedPacketList.h"
#include "SocketClient.h"
#include "SocketStream.h"

namespace {

// Input: packet id (2 bytes, little-endian; an unregistered id picks a listed one), then the body.
constexpr std::size_t kLargestInput = 2 + LargestReceivedBody();

const ReceivedPacketRow& RowFor(unsigned id) {
    for (const ReceivedPacketRow& row : kReceivedPackets) {
        if (static_cast<unsigned>(row.id) == id) return row;
    }
    return kReceivedPackets[id % std::size(kReceivedPackets)];
}

// The tower prize sends one of its values twice; a reader keeps the second copy.
bool KeepsOneOfTwoCopies(int id) {
    return id == 362;
}

std::string Header(int id, std::size_t length) {
    std::string header(PACKET_HEADER_SIZE, '\0');
    header[0] = static_cast<char>(id & 0xFF);
    header[1] = static_cast<char>((id >> 8) & 0xFF);
    for (int i = 0; i < 4; ++i) header[3 + i] = static_cast<char>((length >> (8 * i)) & 0xFF);
    return header;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzzinput::AdmitUpTo(argc, argv, kLargestInput);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static PacketClientFactoryManager* registry = [] {
        auto* made = new PacketClientFactoryManager();
        if (!made->Init()) std::abort();
        return made;
    }();
    static SocketClient socket;  // never connected: the rings alone are used
    if (size < 2 || size > kLargestInput) return 0;

    const ReceivedPacketRow& row = RowFor(data[0] | (data[1] << 8));
    const std::string body(reinterpret_cast<const char*>(data) + 2, size - 2);
    const std::string frame = Header(row.id, body.size()) + body;

    SocketStream stream;
    if (!stream.Init(&socket, 64, 1 << 26, 64, 1 << 26)) std::abort();
    stream.GetInputStream()->Feed(frame.data(), static_cast<int>(frame.size()));

    Packet* packet = registry->CreatePacket(static_cast<short>(row.id));
    if (!packet) std::abort();
    const bool ok = stream.ReadPacket(packet);
    if (stream.GetInputStream()->Length() != 0) std::abort();

    if (ok && packet->GetSize() == static_cast<int>(body.size())) {
        OutputStream* out = stream.GetOutputStream();
        if (!stream.WritePacket(packet)) std::abort();
        std::string written(static_cast<std::size_t>(out->Length()), '\0');
        out->Peek(written.data(), out->Length());
        if (written != frame) {
            // Only a body that carries one value twice may come back changed (the copy kept wins);
            // what it writes then reads and writes back to itself.
            if (!KeepsOneOfTwoCopies(row.id)) std::abort();
            out->CleanUp();
            stream.GetInputStream()->Feed(written.data(), static_cast<int>(written.size()));
            Packet* again = registry->CreatePacket(static_cast<short>(row.id));
            if (!again || !stream.ReadPacket(again) || !stream.WritePacket(again)) std::abort();
            std::string rewritten(static_cast<std::size_t>(out->Length()), '\0');
            out->Peek(rewritten.data(), out->Length());
            if (rewritten != written) std::abort();
            if (!registry->RemovePacket(again)) std::abort();
        }
    }
    if (!registry->RemovePacket(packet)) std::abort();
    return 0;
}
