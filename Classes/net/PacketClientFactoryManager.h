// The registry of received packets: per id its factory, which knows the largest body and pools the
// packet objects.
#pragma once

#include <memory>

#include "PacketFactory.h"

class Packet;

class PacketClientFactoryManager {
public:
    PacketClientFactoryManager() = default;
    ~PacketClientFactoryManager() = default;
    PacketClientFactoryManager(const PacketClientFactoryManager&) = delete;
    PacketClientFactoryManager& operator=(const PacketClientFactoryManager&) = delete;

    // Registers one factory per received packet; true when every one was registered.
    bool Init();
    // Deletes every factory with its pool.
    void Release();

    // A reset packet of the id's class, or null for an id that is not below 5000 (negative ids
    // included), has no factory, or whose factory cannot make one. Give it back with RemovePacket.
    Packet* CreatePacket(short id);
    // Puts the packet back into the pool of its own id; false (packet untouched) for null, an id
    // without factory, or a packet already given back.
    bool RemovePacket(Packet* packet);
    // The id's largest body; 0 for an unregistered id.
    unsigned GetPacketMaxSize(short id) const;
    bool CheckPacketID(short id) const;
    // True when a header's body length is allowed for the id: registered, and the length, read as an
    // unsigned number (so a negative one is too long), at most the id's largest body.
    bool AcceptsBodyLength(short id, int length) const;
    // The id's factory, or null.
    PacketFactory* GetFactory(short id) const;

private:
    bool _RegisterFactory(std::unique_ptr<PacketFactory> factory);

    std::unique_ptr<std::unique_ptr<PacketFactory>[]> m_factories;  // PACKET_ID_LIMIT slots
};
