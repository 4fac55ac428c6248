// PacketFactory: makes the packets of one received id and keeps the free ones in a locked pool.
#pragma once

#include <mutex>
#include <typeinfo>

#include "Packet.h"

class PacketFactory {
public:
    PacketFactory() = default;
    // Deletes every pooled packet.
    virtual ~PacketFactory();
    PacketFactory(const PacketFactory&) = delete;
    PacketFactory& operator=(const PacketFactory&) = delete;

    virtual int GetPacketID() const = 0;
    // The largest body the id may carry.
    virtual unsigned GetPacketMaxSize() const = 0;

    // A reset packet: the last one given back (rebuilt in place), else a new one; null when none
    // can be made. The caller holds it until it gives it back.
    Packet* CreatePacket();
    // Puts a packet of this factory's class into the pool (last in, first out). False for null, a
    // packet of another class, or one that already lies in the pool.
    bool ReturnPacket(Packet* packet);
    // Packets lying in the pool.
    int PooledCount();

protected:
    // A new packet of the factory's class with every field at its default.
    virtual Packet* __Create() = 0;
    // True when the packet is of the factory's class.
    virtual bool IsOwnClass(const Packet& packet) const = 0;

private:
    std::mutex m_mutex;
    Packet* m_freeList = nullptr;  // owns the pooled packets, chained through their pool link
};

// The factory of packet class T: `TypedPacketFactory<GCTimePacket, 12>`.
template <class T, unsigned MaxBody>
class TypedPacketFactory final : public PacketFactory {
public:
    int GetPacketID() const override { return T::kPacketID; }
    unsigned GetPacketMaxSize() const override { return MaxBody; }

protected:
    Packet* __Create() override { return new T(); }
    bool IsOwnClass(const Packet& packet) const override { return typeid(packet) == typeid(T); }
};
