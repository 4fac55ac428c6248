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

// Field moves are a few instructions each; a call per field would cost more than the move.
#if defined(__GNUC__)
#define FIELD_INLINE inline __attribute__((always_inline))
#else
#define FIELD_INLINE inline
#endif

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
    void Fail() {
        m_ok = false;
        derived().Stop();
    }

    // An integer at its type's width.
    template <class T>
    FIELD_INLINE void Int(T& value) {
        static_assert(fieldcoder::kIsWireInteger<T>, "use an exact-width integer type for a wire field");
        using U = std::make_unsigned_t<T>;
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
        // The wire order is the host's: the bytes move straight into or out of the member, a typed
        // load or store, and a failed move leaves it as it was.
        if ((Derived::kStopsOnFail || m_ok) && !derived().MoveValue(value)) Fail();
        return;
#endif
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
    FIELD_INLINE void Low16(std::uint64_t& value) {
        std::uint16_t low = static_cast<std::uint16_t>(value & 0xFFFFu);
        Int(low);
        if constexpr (Reading) value = (value & ~static_cast<std::uint64_t>(0xFFFFu)) | low;
    }

    // A 4-byte IEEE float, little-endian.
    FIELD_INLINE void Float(float& value) {
        static_assert(sizeof(float) == sizeof(std::uint32_t));
        std::uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        Int(bits);
        if constexpr (Reading) std::memcpy(&value, &bits, sizeof bits);
    }

    FIELD_INLINE void Guid(X_GUID& guid) {
        guid.Transfer(derived());
    }

    // A text in its fixed array of N bytes, as the client holds it.
    template <int N>
    FIELD_INLINE void Text(FixedText<N>& text) {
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
    FIELD_INLINE void Field(T& value) {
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

    FIELD_INLINE bool Move(void* data, int length) {
        if (!Derived::kStopsOnFail && !m_ok) return false;
        if (derived().MoveBytes(static_cast<char*>(data), length)) return true;
        Fail();
        return false;
    }
    // A move whose length the compiler knows: a coder may give it a typed fast path (MoveN<N>).
    template <int N>
    FIELD_INLINE bool MoveFixed(void* data) {
        if (!Derived::kStopsOnFail && !m_ok) return false;
        if (derived().template MoveN<N>(static_cast<char*>(data))) return true;
        Fail();
        return false;
    }

public:
    // A coder whose moves themselves refuse everything once the transfer failed sets this, and
    // Stop, called on failure, makes them so; the moves then skip the per-field check of Ok().
    static constexpr bool kStopsOnFail = false;
    void Stop() {}

    // Coders without a fixed-length path move such fields as any other.
    template <int N>
    FIELD_INLINE bool MoveN(char* data) {
        return derived().MoveBytes(data, N);
    }
    // One integer in the host's order, which is the wire's (little-endian hosts only).
    template <class T>
    FIELD_INLINE bool MoveValue(T& value) {
        T v = value;
        if (!derived().template MoveN<static_cast<int>(sizeof(T))>(reinterpret_cast<char*>(&v))) return false;
        value = v;
        return true;
    }

private:
    Derived& derived() {
        return static_cast<Derived&>(*this);
    }

    bool m_ok = true;
};

// Reads fields from the stream's input ring, adding the bytes read to `size`. Fields that lie in the
// ring's current stretch of readable bytes are copied straight out of it; a field that crosses the
// ring's end (or the end of what may be read) goes through the stream's Fill, the one place that
// checks bounds, and the stretch is looked up again after it. With `Eager` the ring and `size` are
// brought up to date after every field; without, only before a slow move and at the end, which
// keeps the cursor in a register (a packet's Fill, where nothing looks in between).
template <bool Eager>
class RingReader final : public FieldCoder<RingReader<Eager>, true> {
public:
    RingReader(SocketStream& stream, int& size);
    ~RingReader() { Settle(); }
    RingReader(const RingReader&) = delete;
    RingReader& operator=(const RingReader&) = delete;

    static constexpr bool kStopsOnFail = true;
    // After a failure the stretch is empty, so every later field takes the slow path, which refuses.
    void Stop() {
        Settle();
        m_end = m_cur;
    }

    FIELD_INLINE bool MoveBytes(char* data, int length) {
        if (length > 0 && length <= m_end - m_cur) {
            std::memcpy(data, m_cur, static_cast<size_t>(length));
            Took(length);
            return true;
        }
        return Slow(data, length);
    }
    template <int N>
    FIELD_INLINE bool MoveN(char* data) {
        if (N <= m_end - m_cur) {
            std::memcpy(data, m_cur, N);
            Took(N);
            return true;
        }
        return Slow(data, N);
    }

    // Through a local of the member's type: the store into the member is typed, so the compiler
    // knows it cannot touch the cursor.
    template <class T>
    FIELD_INLINE bool MoveValue(T& value) {
        if (static_cast<long>(sizeof(T)) <= m_end - m_cur) {
            T v;
            std::memcpy(&v, m_cur, sizeof v);
            value = v;
            Took(static_cast<int>(sizeof(T)));
            return true;
        }
        return Slow(reinterpret_cast<char*>(&value), static_cast<int>(sizeof(T)));
    }

private:
    FIELD_INLINE void Took(int n) {
        m_cur += n;
        if constexpr (Eager) Settle();
    }
    // Hands the ring, its body limit and `size` the bytes taken since the last settle.
    void Settle();
    // Finds the stretch that starts at the ring's head.
    void Refresh();
    bool Slow(char* data, int length);

    SocketStream& m_stream;
    int& m_size;
    InputStream* m_ring = nullptr;  // null: every field goes through Fill
    // Pointers, not ints: stores into integer members can never alias them, so they stay in
    // registers across a run of fields.
    const char* m_cur = nullptr;
    const char* m_end = nullptr;      // where the current stretch ends
    const char* m_settled = nullptr;  // m_cur at the last settle
};

// Writes fields into the stream's output ring, adding the bytes written to `size`. A field that fits
// the ring's free stretch without making it grow is stored straight into it; any other goes through
// the stream's Fill, which grows the ring exactly as before. `Eager` as for the reader.
template <bool Eager>
class RingWriter final : public FieldCoder<RingWriter<Eager>, false> {
public:
    RingWriter(SocketStream& stream, int& size);
    ~RingWriter() { Settle(); }
    RingWriter(const RingWriter&) = delete;
    RingWriter& operator=(const RingWriter&) = delete;

    static constexpr bool kStopsOnFail = true;
    // After a failure the stretch is empty, so every later field takes the slow path, which refuses.
    void Stop() {
        Settle();
        m_end = m_cur;
    }

    FIELD_INLINE bool MoveBytes(char* data, int length) {
        if (length > 0 && length <= m_end - m_cur) {
            std::memcpy(m_cur, data, static_cast<size_t>(length));
            Put(length);
            return true;
        }
        return Slow(data, length);
    }
    template <int N>
    FIELD_INLINE bool MoveN(char* data) {
        if (N <= m_end - m_cur) {
            std::memcpy(m_cur, data, N);
            Put(N);
            return true;
        }
        return Slow(data, N);
    }

private:
    FIELD_INLINE void Put(int n) {
        m_cur += n;
        if constexpr (Eager) Settle();
    }
    void Settle();
    void Refresh();
    bool Slow(char* data, int length);

    SocketStream& m_stream;
    int& m_size;
    OutputStream* m_ring = nullptr;  // null: every field goes through Fill
    char* m_cur = nullptr;
    char* m_end = nullptr;  // how far fields may be stored without growth or wrap
    char* m_settled = nullptr;
};

// The coders tools and tests drive by hand: the ring and `size` are right after every field.
using PacketReader = RingReader<true>;
using PacketWriter = RingWriter<true>;
// The coders a packet's Fill uses: the ring and `size` are right once the coder is gone.
using PacketBodyReader = RingReader<false>;
using PacketBodyWriter = RingWriter<false>;

extern template class RingReader<true>;
extern template class RingReader<false>;
extern template class RingWriter<true>;
extern template class RingWriter<false>;
