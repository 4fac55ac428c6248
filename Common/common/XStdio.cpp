// Checked C-string functions.
#include "XStdio.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Assert.h"

namespace {

// Raises the shared assertion with this file's name, as the shared code reports its checks.
void Check(bool ok, unsigned line, const char* function, const char* expression) {
    if (!ok) __assert__("XStdio.cpp", line, function, expression);
}

}  // namespace

char* XStdio::Strcpy_s(char* destination, const char* source, int size) {
    // A failed check arrives here as a thrown int, so all three checks must stay inside the try
    // block.
    try {
        Check(destination != nullptr, __LINE__, __PRETTY_FUNCTION__, "pDestination");
        Check(source != nullptr, __LINE__, __PRETTY_FUNCTION__, "pSource");
        Check(size >= 0, __LINE__, __PRETTY_FUNCTION__, "destSizeInByte >= 0");
    } catch (int) {
        return nullptr;
    }
    // Returns before the write to size - 1, which would land in front of the buffer.
    if (size == 0) return destination;
    std::strncpy(destination, source, static_cast<size_t>(size));
    // strncpy adds no zero when the source fills the field: with size 4, "abcdef" is first copied
    // as "abcd" and becomes "abc" here.
    destination[size - 1] = '\0';
    return destination;
}

int XStdio::CopyTextField(char* destination, const char* source, int size) {
    if (!destination || size <= 0) return 0;
    int keep = 0;
    if (source) {
        const int limit = size - 1;
        int length = 0;
        while (length < limit && source[length] != '\0') ++length;
        keep = length;
        // A character other than zero at the cut means the text was shortened. With size 4, "ab"
        // and a two-byte character stop at length 3, on the continuation byte; the loop steps back
        // to 2 and keeps "ab".
        if (source[length] != '\0') {
            // Cut inside a character: step back over its continuation bytes and its lead byte.
            while (keep > 0 && (static_cast<unsigned char>(source[keep]) & 0xC0) == 0x80) --keep;
        }
        std::memcpy(destination, source, static_cast<size_t>(keep));
    }
    // Covers at least one byte, because keep is at most size - 1, so this also writes the
    // terminator.
    std::memset(destination + keep, 0, static_cast<size_t>(size - keep));
    return keep;
}

int XStdio::Strlen(const char* source) {
    try {
        Check(source != nullptr, __LINE__, __PRETTY_FUNCTION__, "pSource");
    } catch (int) {
        return 0;
    }
    return static_cast<int>(std::strlen(source));
}

int XStdio::Vsnprintf(char* buffer, int size, const char* format, va_list args) {
    try {
        Check(buffer != nullptr, __LINE__, __PRETTY_FUNCTION__, "buf");
        Check(format != nullptr, __LINE__, __PRETTY_FUNCTION__, "format");
        Check(size >= 0, __LINE__, __PRETTY_FUNCTION__, "size >= 0");
    } catch (int) {
        return -1;
    }
    // The result is the length the whole text needs, so a value of size or more means it was cut.
    return std::vsnprintf(buffer, static_cast<size_t>(size), format, args);
}

int XStdio::Snprintf(char* buffer, int size, const char* format, ...) {
    va_list args;
    va_start(args, format);
    int n = Vsnprintf(buffer, size, format, args);
    va_end(args);
    return n;
}

std::uint64_t XStdio::Strtouint64(const char* text, char** end, int base) {
    if (!text) {
        // strtoull would read through the null text, so the end pointer is set here instead.
        if (end) *end = nullptr;
        return 0;
    }
    return std::strtoull(text, end, base);
}

int XStdio::Uint64toStr(std::uint64_t value, char* buffer, int size, int base) {
    if (!buffer || size <= 0) return 0;
    const unsigned long long v = value;
    int n = base == 16 ? std::snprintf(buffer, static_cast<size_t>(size), "%llx", v)
                       : std::snprintf(buffer, static_cast<size_t>(size), "%llu", v);
    // snprintf returns the length wanted: decimal 255 in 3 bytes gives n = 3, which leaves no room
    // for the zero, so the result is 0 and the buffer holds "25".
    return (n >= 0 && n < size) ? 1 : 0;
}
