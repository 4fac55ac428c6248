// Fuzzes the host text conversion: any bytes give well-formed UTF-16 and UTF-8, valid text survives
// a round trip exactly, and a second pass over replaced text changes nothing.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "host/Utf16.h"

namespace {

bool WellFormed(const std::u16string& units) {
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char16_t u = units[i];
        if (u >= 0xDC00 && u <= 0xDFFF) return false;
        if (u >= 0xD800 && u <= 0xDBFF) {
            if (i + 1 >= units.size() || units[i + 1] < 0xDC00 || units[i + 1] > 0xDFFF) return false;
            ++i;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    // Bytes read as UTF-8.
    const std::u16string units = host::Utf8ToUtf16(bytes);
    if (!WellFormed(units)) __builtin_trap();
    const std::string back = host::Utf16ToUtf8(units);
    if (host::Utf8ToUtf16(back) != units) __builtin_trap();
    if (units.find(u'\uFFFD') == std::u16string::npos && back != bytes) __builtin_trap();

    // The same bytes read as UTF-16 units.
    std::u16string raw(size / 2, u'\0');
    std::memcpy(raw.data(), bytes.data(), raw.size() * sizeof(char16_t));
    const std::string text = host::Utf16ToUtf8(raw);
    const std::u16string again = host::Utf8ToUtf16(text);
    if (!WellFormed(again)) __builtin_trap();
    if (WellFormed(raw) && again != raw) __builtin_trap();
    if (host::Utf16ToUtf8(again) != text) __builtin_trap();
    return 0;
}
