// Packet: the base of every message; PacketOf gives each class its id, its two-way Fill over its
// one Transfer routine, and its reset by rebuilding in place.
#pragma once

#include <new>
#include <type_traits>

#include "FieldCoder.h"
#include "PacketDefine.h"

class PacketFactory;
class Player;
class SocketStream;

// What a received packet's Execute returns when its handler threw.
constexpr int PACKET_EXECUTE_FAILED = -1;

class Packet {
public:
    Packet() = default;
    virtual ~Packet() = default;
    // Packets are never copied or assigned: they are reset in place and some are megabytes.
    Packet(const Packet&) = delete;
    Packet& operator=(const Packet&) = delete;

    virtual int GetPacketID() const = 0;
    int GetEncryptFlag() const { return 0; }
    // Body bytes the last transfer moved.
    int GetSize() const { return m_size; }
    void SetSize(int size) { m_size = size; }

    // A received packet runs its handler (a failure value when the handler throws); a request does
    // nothing. The player is always null in the client.
    virtual int Execute(Player* player) = 0;
    // Moves the body in `mode`; false when a field could not move, a count was refused, or the mode
    // is neither read nor write. Never throws.
    virtual bool Fill(SocketStream& stream, EM_TYPE_MSG_MODE mode) = 0;
    // Every field back to its default.
    virtual void CleanUp() = 0;

    // A count the peer sent, kept within 0..capacity, so no entry past a list's array is read.
    static constexpr int ReceivedCount(int count, int capacity) {
        return count < 0 ? 0 : (count > capacity ? capacity : count);
    }

protected:
    int m_size = 0;

private:
    friend class PacketFactory;
    Packet* m_poolNext = nullptr;  // next free packet while this one lies in a factory's pool
};

// Base of every packet class: `class X final : public PacketOf<X, id>` with a
// `template <class IO> void Transfer(IO& io)` listing the body's fields in wire order.
template <class Self, int Id>
class PacketOf : public Packet {
    static_assert(Id >= 0 && Id < PACKET_ID_LIMIT, "packet ids are 0..4999");

public:
    static constexpr int kPacketID = Id;

    int GetPacketID() const final { return Id; }

    bool Fill(SocketStream& stream, EM_TYPE_MSG_MODE mode) final {
        static_assert(std::is_final_v<Self>,
                      "packet classes are final, so CleanUp rebuilds the whole object");
        Self& self = static_cast<Self&>(*this);
        m_size = 0;
        try {
            if (mode == EM_TYPE_MSG_MODE_READ) {
                PacketBodyReader io(stream, m_size);
                self.Transfer(io);
                return io.Ok();
            }
            if (mode == EM_TYPE_MSG_MODE_WRITE) {
                PacketBodyWriter io(stream, m_size);
                self.Transfer(io);
                return io.Ok();
            }
        } catch (...) {
            // An assertion inside a record's transfer fails the packet, never the tick.
        }
        return false;
    }

    // Rebuilt through its own type: destroyed, then constructed again with its member defaults.
    void CleanUp() final {
        Self* self = static_cast<Self*>(this);
        self->~Self();
        ::new (static_cast<void*>(self)) Self();
    }
};

// Base of the packets the client sends: their Execute is never called and does nothing.
template <class Self, int Id>
class RequestPacketOf : public PacketOf<Self, Id> {
public:
    int Execute(Player*) final { return 0; }
};
