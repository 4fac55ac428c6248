// PacketFactory: the pool of free packets under its mutex.
#include "PacketFactory.h"

#include "Packet.h"

PacketFactory::~PacketFactory() {
    Packet* packet = m_freeList;
    while (packet) {
        Packet* next = packet->m_poolNext;
        delete packet;
        packet = next;
    }
    m_freeList = nullptr;
}

Packet* PacketFactory::CreatePacket() {
    Packet* packet = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_freeList) {
            packet = m_freeList;
            m_freeList = packet->m_poolNext;
            packet->m_poolNext = nullptr;
        }
    }
    if (packet) {
        // Only this caller holds it now, so the reset runs outside the lock.
        packet->CleanUp();
        return packet;
    }
    try {
        return __Create();  // a new packet is already at its defaults
    } catch (...) {
        return nullptr;
    }
}

bool PacketFactory::ReturnPacket(Packet* packet) {
    if (!packet || !IsOwnClass(*packet)) return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    for (Packet* pooled = m_freeList; pooled; pooled = pooled->m_poolNext) {
        if (pooled == packet) return false;  // given back twice: the list would loop
    }
    packet->m_poolNext = m_freeList;
    m_freeList = packet;
    return true;
}

int PacketFactory::PooledCount() {
    std::lock_guard<std::mutex> lock(m_mutex);
    int count = 0;
    for (Packet* pooled = m_freeList; pooled; pooled = pooled->m_poolNext) ++count;
    return count;
}
