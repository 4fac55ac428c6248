// X_GUID: the 64-bit id of a player, hero, item, mail or guild member; all bits set means none.
#pragma once

#include <cstdint>

struct X_GUID {
    static constexpr std::uint64_t kNone = ~static_cast<std::uint64_t>(0);

    constexpr X_GUID() = default;
    constexpr explicit X_GUID(std::uint64_t value) : m_value(value) {}

    // False for none and for all bits clear.
    constexpr bool IsValid() const { return m_value != 0 && m_value != kNone; }
    constexpr bool IsNone() const { return m_value == kNone; }
    constexpr std::uint64_t Value() const { return m_value; }
    void Reset() { m_value = kNone; }

    friend constexpr bool operator==(X_GUID a, X_GUID b) { return a.m_value == b.m_value; }
    friend constexpr bool operator!=(X_GUID a, X_GUID b) { return a.m_value != b.m_value; }
    friend constexpr bool operator<(X_GUID a, X_GUID b) { return a.m_value < b.m_value; }

    // On the wire: its 8 bytes, little-endian.
    template <class IO>
    void Transfer(IO& io) {
        io.Int(m_value);
    }

    std::uint64_t m_value = kNone;
};
