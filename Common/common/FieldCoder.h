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
        if (!Move(bytes, static_cast<int>(sizeof(T)))) return;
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

private:
    Derived& derived() { return static_cast<Derived&>(*this); }

    bool m_ok = true;
};

// Reads fields from the stream's input ring, adding the bytes read to `size`.
class PacketReader final : public FieldCoder<PacketReader, true> {
public:
    PacketReader(SocketStream& stream, int& size) : m_stream(stream), m_size(size) {}
    bool MoveBytes(char* data, int length);

private:
    SocketStream& m_stream;
    int& m_size;
};

// Writes fields into the stream's output ring, adding the bytes written to `size`.
class PacketWriter final : public FieldCoder<PacketWriter, false> {
public:
    PacketWriter(SocketStream& stream, int& size) : m_stream(stream), m_size(size) {}
    bool MoveBytes(char* data, int length);

private:
    SocketStream& m_stream;
    int& m_size;
};
