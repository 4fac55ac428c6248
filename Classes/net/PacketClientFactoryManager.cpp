// PacketClientFactoryManager: the factories of the received-packet list, indexed by id.
#include "PacketClientFactoryManager.h"

#include <cstdint>

#include "Packet.h"
#include "ReceivedPacketList.h"

namespace {

// Turns the rows of the received-packet list into factory types at compile time and into a table
// of factory objects, indexed by id, at run time. Init builds the table and Release drops it
// together with the pools. Lookups, packet creation and packet return go through GetFactory, which
// answers null for an id out of range, an empty slot or a table that is not there.
#define GAME_DEFINE_FACTORY(id, Class, Factory, maxBody)                       \
    static_assert(Class::kPacketID == (id), "the row's id is the class's id"); \
    using Factory = TypedPacketFactory<Class, (maxBody)>;
GAME_RECEIVED_PACKETS(GAME_DEFINE_FACTORY)
#undef GAME_DEFINE_FACTORY

// Ids are compared as unsigned 16-bit numbers, so negative ids fall outside as well.
int SlotOf(short id) {
    // Id -1 reads as 65535 here, which is not below the limit, so it gives -1 and never becomes a
    // negative index.
    const int slot = static_cast<std::uint16_t>(id);
    return slot < PACKET_ID_LIMIT ? slot : -1;
}

}  // namespace

bool PacketClientFactoryManager::Init() {
    Release();
    m_factories = std::make_unique<std::unique_ptr<PacketFactory>[]>(PACKET_ID_LIMIT);
    bool all = true;
// The call stands left of &&, so the remaining rows are still registered after one fails.
#define GAME_REGISTER_FACTORY(id, Class, Factory, maxBody) \
    all = _RegisterFactory(std::make_unique<Factory>()) && all;
    GAME_RECEIVED_PACKETS(GAME_REGISTER_FACTORY)
#undef GAME_REGISTER_FACTORY
    return all;
}

void PacketClientFactoryManager::Release() {
    m_factories.reset();
}

bool PacketClientFactoryManager::_RegisterFactory(std::unique_ptr<PacketFactory> factory) {
    if (!factory || !m_factories) return false;
    const int id = factory->GetPacketID();
    if (id < 0 || id >= PACKET_ID_LIMIT) return false;
    if (m_factories[id]) return false;  // the first one stays; this one is deleted on return
    m_factories[id] = std::move(factory);
    return true;
}

PacketFactory* PacketClientFactoryManager::GetFactory(short id) const {
    const int slot = SlotOf(id);
    if (slot < 0 || !m_factories) return nullptr;
    return m_factories[slot].get();
}

Packet* PacketClientFactoryManager::CreatePacket(short id) {
    PacketFactory* factory = GetFactory(id);
    return factory ? factory->CreatePacket() : nullptr;
}

bool PacketClientFactoryManager::RemovePacket(Packet* packet) {
    if (!packet) return false;
    const int id = packet->GetPacketID();
    // Tested on the int, before the cast: 65538 would be cut to 2 and reach the factory of another
    // packet.
    if (id < 0 || id >= PACKET_ID_LIMIT) return false;
    PacketFactory* factory = GetFactory(static_cast<short>(id));
    return factory && factory->ReturnPacket(packet);
}

unsigned PacketClientFactoryManager::GetPacketMaxSize(short id) const {
    PacketFactory* factory = GetFactory(id);
    return factory ? factory->GetPacketMaxSize() : 0;
}

bool PacketClientFactoryManager::CheckPacketID(short id) const {
    return GetFactory(id) != nullptr;
}

bool PacketClientFactoryManager::AcceptsBodyLength(short id, int length) const {
    PacketFactory* factory = GetFactory(id);
    // For id 2, whose largest body is 12, a length of 12 passes and 13 fails; -1 becomes
    // 4294967295 and fails too.
    return factory && static_cast<std::uint32_t>(length) <= factory->GetPacketMaxSize();
}
