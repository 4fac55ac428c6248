// FixedText<N>: a text field of N bytes on the wire; in memory it always ends with a zero byte.
#pragma once

#include <cstring>
#include <string_view>

#include "XStdio.h"

template <int N>
class FixedText {
    static_assert(N > 0, "a text field has at least one byte");

public:
    static constexpr int kWireSize = N;

    // Always terminated: a received text that fills all N bytes ends at the extra byte.
    const char* c_str() const { return m_chars; }
    int Length() const { return static_cast<int>(::strnlen(m_chars, N)); }
    std::string_view View() const { return std::string_view(m_chars, static_cast<size_t>(Length())); }
    bool Empty() const { return m_chars[0] == '\0'; }

    // Our own text: at most N - 1 bytes, cut at a character boundary, the rest zero.
    void Set(const char* text) { XStdio::CopyTextField(m_chars, text, N); }
    // Exact wire bytes (at most N, no terminator needed), the rest zero: what a peer may send.
    void SetBytes(const char* bytes, int n) {
        Clear();
        if (!bytes || n <= 0) return;
        std::memcpy(m_chars, bytes, static_cast<size_t>(n < N ? n : N));
    }
    void Clear() { std::memset(m_chars, 0, sizeof m_chars); }

    // The N bytes the wire carries.
    char* WireBytes() { return m_chars; }
    const char* WireBytes() const { return m_chars; }

    friend bool operator==(const FixedText& a, const FixedText& b) {
        return std::memcmp(a.m_chars, b.m_chars, N) == 0;
    }

private:
    char m_chars[N + 1] = {};  // the extra byte is never written by the wire
};
