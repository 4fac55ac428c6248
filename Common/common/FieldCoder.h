// The field encoder: one Transfer routine per packet or record moves its fields through the socket
// stream in both directions, little-endian, with counts checked and a sticky ok flag.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "FixedText.h"
#include "PacketDefine.h"
#include "XGuid.h"

class InputStream;
class OutputStream;
class SocketStream;

namespace fieldcoder {
template <class T>
struct IsFixedText : std::false_type {};
template <int N>
struct IsFixedText<FixedText<N>> : std::true_type {};

// Integers travel at a width fixed by their type: exact-width types only (plain char, bool and
// long change width or meaning between targets).
template <class T>
constexpr bool kIsWireInteger =
    std::is_same_v<T, std::int8_t> || std::is_same_v<T, std::uint8_t> || std::is_same_v<T, std::int16_t> ||
    std::is_same_v<T, std::uint16_t> || std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::uint32_t> ||
    std::is_same_v<T, std::int64_t> || std::is_same_v<T, std::uint64_t>;
}  // namespace fieldcoder

// Shared by the reader and the writer. Every call after a failure moves nothing, so a Transfer
// routine lists its fields without checking each one; the caller checks Ok() once at the end.
template <class Derived, bool Reading>
class FieldCoder {
public:
    static constexpr bool kReading = Reading;

    bool Ok() const { return m_ok; }
    // Marks the transfer failed (an unknown kind, a bad count); nothing moves afterwards.
    void Fail() { m_ok = false; }

    // An integer at its type's width.
    template <class T>
    void Int(T& value) {
        static_assert(fieldcoder::kIsWireInteger<T>, "use an exact-width integer type for a wire field");
        using U = std::make_unsigned_t<T>;
        unsigned char bytes[sizeof(T)];
        if constexpr (!Reading) {
            const U bits = static_cast<U>(value);
            for (size_t i = 0; i < sizeof(T); ++i) bytes[i] = static_cast<unsigned char>(bits >> (8 * i));
        }
        if (!MoveFixed<static_cast<int>(sizeof(T))>(bytes)) return;
        if constexpr (Reading) {
            U bits = 0;
            for (size_t i = 0; i < sizeof(T); ++i)
                bits = static_cast<U>(bits | (static_cast<U>(bytes[i]) << (8 * i)));
            value = static_cast<T>(bits);
        }
    }

    // The low 16 bits of a 64-bit value as an unsigned 16-bit field; a read keeps the other bits.
    void Low16(std::uint64_t& value) {
        std::uint16_t low = static_cast<std::uint16_t>(value & 0xFFFFu);
        Int(low);
        if constexpr (Reading) value = (value & ~static_cast<std::uint64_t>(0xFFFFu)) | low;
    }

    // A 4-byte IEEE float, little-endian.
    void Float(float& value) {
        static_assert(sizeof(float) == sizeof(std::uint32_t));
        std::uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        Int(bits);
        if constexpr (Reading) std::memcpy(&value, &bits, sizeof bits);
    }

    void Guid(X_GUID& guid) { guid.Transfer(derived()); }

    // A text in its fixed array of N bytes, as the client holds it.
    template <int N>
    void Text(FixedText<N>& text) {
        Move(text.WireBytes(), N);
    }

    // Raw bytes, as they stand.
    template <size_t N>
    void Bytes(std::uint8_t (&bytes)[N]) {
        Move(bytes, static_cast<int>(N));
    }
    template <size_t N>
    void Bytes(char (&bytes)[N]) {
        Move(bytes, static_cast<int>(N));
    }

    // A fixed array without count: every element, every time.
    template <class T, size_t N>
    void Array(T (&items)[N]) {
        for (T& item : items) Field(item);
    }

    // How many elements a count lets move, checked against the capacity before any element moves:
    // 0 for a negative count; a count above the capacity fails the transfer (in both directions).
    template <class Count>
    int Counted(Count count, int capacity) {
        static_assert(std::is_integral_v<Count>);
        if (!m_ok) return 0;
        if constexpr (std::is_signed_v<Count>) {
            if (count < 0) return 0;
        }
        if (static_cast<std::uint64_t>(count) > static_cast<std::uint64_t>(capacity)) {
            Fail();
            return 0;
        }
        return static_cast<int>(count);
    }

    // The first `count` elements of a fixed array whose count moved earlier.
    template <class Count, class T, size_t N>
    void Elements(T (&items)[N], Count count) {
        const int n = Counted(count, static_cast<int>(N));
        for (int i = 0; i < n; ++i) Field(items[i]);
    }

    // A counted list: the count at its type's width, then that many elements.
    template <class Count, class T, size_t N>
    void List(Count& count, T (&items)[N]) {
        if constexpr (!Reading) {
            Counted(count, static_cast<int>(N));  // refused before the count is written
            if (!m_ok) return;
        }
        Int(count);
        Elements(items, count);
    }

    // A length-prefixed blob: the byte length at its type's width, then that many bytes of the buffer.
    template <class Count, size_t N>
    void Blob(Count& length, char (&buffer)[N]) {
        if constexpr (!Reading) {
            Counted(length, static_cast<int>(N));
            if (!m_ok) return;
        }
        Int(length);
        const int n = Counted(length, static_cast<int>(N));
        if (n > 0) Move(buffer, n);
    }

    // One value of any kind: integer, float, guid, text, or a record with its own Transfer.
    template <class T>
    void Field(T& value) {
        if constexpr (std::is_integral_v<T>) {
            Int(value);
        } else if constexpr (std::is_same_v<T, float>) {
            Float(value);
        } else if constexpr (fieldcoder::IsFixedText<T>::value) {
            Text(value);
        } else {
            value.Transfer(derived());
        }
    }

protected:
    FieldCoder() = default;

    bool Move(void* data, int length) {
        if (!m_ok) return false;
        if (!derived().MoveBytes(static_cast<char*>(data), length)) m_ok = false;
        return m_ok;
    }
    // A move whose length the compiler knows: a coder may give it a typed fast path (MoveN<N>).
    template <int N>
    bool MoveFixed(void* data) {
        if (!m_ok) return false;
        if (!derived().template MoveN<N>(static_cast<char*>(data))) m_ok = false;
        return m_ok;
    }

public:
    // Coders without a fixed-length path move such fields as any other.
    template <int N>
    bool MoveN(char* data) {
        return derived().MoveBytes(data, N);
    }

private:
    Derived& derived() { return static_cast<Derived&>(*this); }

    bool m_ok = true;
};

// Reads fields from the stream's input ring, adding the bytes read to `size`. Fields that lie in the
// ring's current stretch of readable bytes are copied straight out of it; a field that crosses the
// ring's end (or the end of what may be read) goes through the stream's Fill, the one place that
// checks bounds, and the stretch is looked up again after it. The ring and `size` are up to date
// after every field.
class PacketReader final : public FieldCoder<PacketReader, true> {
public:
    PacketReader(SocketStream& stream, int& size);
    ~PacketReader() { Settle(); }
    PacketReader(const PacketReader&) = delete;
    PacketReader& operator=(const PacketReader&) = delete;

    bool MoveBytes(char* data, int length) {
        const int at = *m_head;
        if (length > 0 && length <= m_limit - at) {
            std::memcpy(data, m_base + at, static_cast<size_t>(length));
            Took(at, length);
            return true;
        }
        return Slow(data, length);
    }
    template <int N>
    bool MoveN(char* data) {
        const int at = *m_head;
        if (N <= m_limit - at) {
            std::memcpy(data, m_base + at, N);
            Took(at, N);
            return true;
        }
        return Slow(data, N);
    }

private:
    void Took(int at, int n) {
        *m_head = at + n;
        m_size += n;
    }
    bool Slow(char* data, int length);
    // Hands the body limit the bytes taken through the fast path, then finds the next stretch.
    void Settle();
    void Refresh();

    SocketStream& m_stream;
    int& m_size;
    InputStream* m_ring = nullptr;  // null: every field goes through Fill
    int m_noRing = 0;
    int* m_head = &m_noRing;
    const char* m_base = nullptr;
    int m_limit = -1;       // index the current stretch ends at; -1 when there is none
    int m_settledHead = 0;  // head when the body limit was last brought up to date
};

// Writes fields into the stream's output ring, adding the bytes written to `size`. A field that fits
// the ring's free stretch without making it grow is stored straight into it; any other goes through
// the stream's Fill, which grows the ring exactly as before.
class PacketWriter final : public FieldCoder<PacketWriter, false> {
public:
    PacketWriter(SocketStream& stream, int& size);
    PacketWriter(const PacketWriter&) = delete;
    PacketWriter& operator=(const PacketWriter&) = delete;

    bool MoveBytes(char* data, int length) {
        const int at = *m_tail;
        if (length > 0 && length <= m_limit - at) {
            std::memcpy(m_base + at, data, static_cast<size_t>(length));
            Put(at, length);
            return true;
        }
        return Slow(data, length);
    }
    template <int N>
    bool MoveN(char* data) {
        const int at = *m_tail;
        if (N <= m_limit - at) {
            std::memcpy(m_base + at, data, N);
            Put(at, N);
            return true;
        }
        return Slow(data, N);
    }

private:
    void Put(int at, int n) {
        *m_tail = at + n;
        m_size += n;
    }
    bool Slow(char* data, int length);
    void Refresh();

    SocketStream& m_stream;
    int& m_size;
    OutputStream* m_ring = nullptr;  // null: every field goes through Fill
    int m_noRing = 0;
    int* m_tail = &m_noRing;
    char* m_base = nullptr;
    int m_limit = -1;  // index up to which fields may be stored without growth or wrap; -1 for none
};
