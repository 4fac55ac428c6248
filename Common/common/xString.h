// xString: the wide-character string of the shared code, with its comparison and concatenation
// operators; it converts from and to UTF-8 at its edges.
#pragma once

#include <cstddef>
#include <string>
#include <utility>

class xString {
public:
    xString() = default;
    // A null text is the empty string.
    xString(const wchar_t* text) : m_text(text ? text : L"") {}  // NOLINT: converts like a string literal
    xString(std::wstring text) : m_text(std::move(text)) {}      // NOLINT
    // From UTF-8; broken sequences become U+FFFD.
    static xString FromUtf8(const char* text);

    const wchar_t* c_str() const { return m_text.c_str(); }
    const std::wstring& str() const { return m_text; }
    std::size_t length() const { return m_text.size(); }
    bool empty() const { return m_text.empty(); }
    void clear() { m_text.clear(); }
    std::string ToUtf8() const;

    xString& operator+=(const xString& other) {
        m_text += other.m_text;
        return *this;
    }
    xString& operator+=(const wchar_t* other) {
        if (other) m_text += other;
        return *this;
    }
    xString& operator+=(wchar_t c) {
        m_text += c;
        return *this;
    }

    friend xString operator+(xString a, const xString& b) { return a += b; }
    friend bool operator==(const xString& a, const xString& b) { return a.m_text == b.m_text; }
    friend bool operator!=(const xString& a, const xString& b) { return a.m_text != b.m_text; }
    friend bool operator<(const xString& a, const xString& b) { return a.m_text < b.m_text; }
    friend bool operator>(const xString& a, const xString& b) { return a.m_text > b.m_text; }
    friend bool operator<=(const xString& a, const xString& b) { return a.m_text <= b.m_text; }
    friend bool operator>=(const xString& a, const xString& b) { return a.m_text >= b.m_text; }

private:
    std::wstring m_text;
};
