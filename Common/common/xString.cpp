// xString's conversions from and to UTF-8, through the shared code's checked converters.
#include "xString.h"

#include <vector>

#include "XStdio.h"

xString xString::FromUtf8(const char* text) {
    if (!text) return xString();
    // At most one unit per byte, and the zero.
    std::vector<wchar_t> units(std::char_traits<char>::length(text) + 1);
    const int n = XStdio::MultiByte2WideChar(text, units.data(), static_cast<int>(units.size()));
    return n < 0 ? xString() : xString(std::wstring(units.data(), static_cast<std::size_t>(n)));
}

std::string xString::ToUtf8() const {
    // At most four bytes per unit, and the zero.
    std::vector<char> bytes(m_text.size() * 4 + 1);
    const int n = XStdio::WideChar2MultiByte(m_text.c_str(), bytes.data(), static_cast<int>(bytes.size()));
    return n < 0 ? std::string() : std::string(bytes.data(), static_cast<std::size_t>(n));
}
