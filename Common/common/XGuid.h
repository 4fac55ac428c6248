// X_GUID: the 64-bit id of a player, hero, item, mail or guild member; all bits set means none.
#pragma once

#include <cstdint>
#include <cstdio>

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

    // The text form that only server-side packets use: the value as decimal digits in a fixed field
    // of kTextBytes bytes (20 digits at most and a zero byte), the rest zero. A read that finds no
    // digits, anything but digits before the zero, or a value past 64 bits fails the transfer.
    static constexpr int kTextBytes = 21;
    template <class IO>
    void TransferText(IO& io) {
        char text[kTextBytes] = {};
        if constexpr (!IO::kReading) ToText(text);
        io.Bytes(text);
        if constexpr (IO::kReading) {
            if (io.Ok() && !FromText(text, kTextBytes, m_value)) io.Fail();
        }
    }
    // The decimal digits and a zero byte.
    void ToText(char (&text)[kTextBytes]) const {
        std::snprintf(text, sizeof text, "%llu", static_cast<unsigned long long>(m_value));
    }
    // Reads at most `size` bytes of decimal digits ended by a zero byte or the field's end.
    static bool FromText(const char* text, int size, std::uint64_t& value) {
        if (!text || size <= 0 || text[0] == '\0') return false;
        std::uint64_t v = 0;
        for (int i = 0; i < size && text[i] != '\0'; ++i) {
            const char c = text[i];
            if (c < '0' || c > '9') return false;
            const auto digit = static_cast<std::uint64_t>(c - '0');
            if (v > (kNone - digit) / 10) return false;
            v = v * 10 + digit;
        }
        value = v;
        return true;
    }

    std::uint64_t m_value = kNone;
};
