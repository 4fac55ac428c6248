// Checked formatter: parses each conversion itself and prints it from the typed argument it was given.
#include "TextFormat.h"

#include <charconv>
#include <cstdio>
#include <limits>

#include "system/Console.h"

namespace {

struct Conversion {
    bool minus = false;
    bool plus = false;
    bool space = false;
    bool zero = false;
    bool alternate = false;
    int width = -1;
    int precision = -1;
    char letter = 0;
};

// Reads a decimal field of at most kMaxField; false when it is larger.
bool ReadNumber(const char*& p, int& value) {
    long long n = 0;
    while (*p >= '0' && *p <= '9') {
        n = n * 10 + (*p - '0');
        if (n > TextFormat::kMaxField) return false;
        ++p;
    }
    value = static_cast<int>(n);
    return true;
}

// Parses one conversion after its '%'; false for anything the formatter does not accept.
bool ParseConversion(const char*& p, Conversion& mark) {
    for (;; ++p) {
        if (*p == '-') mark.minus = true;
        else if (*p == '+') mark.plus = true;
        else if (*p == ' ') mark.space = true;
        else if (*p == '0') mark.zero = true;
        else if (*p == '#') mark.alternate = true;
        else break;
    }
    if (*p >= '1' && *p <= '9' && !ReadNumber(p, mark.width)) return false;
    if (*p == '.') {
        ++p;
        mark.precision = 0;
        if (!ReadNumber(p, mark.precision)) return false;
    }
    // Length letters only describe the argument; the value is always printed whole.
    if (*p == 'h') {
        ++p;
    } else if (*p == 'l') {
        ++p;
        if (*p == 'l') ++p;
    }
    switch (*p) {
        case 'd': case 'i': case 'u': case 'x': case 'f': case 's': case 'c':
            mark.letter = *p++;
            return true;
        default:
            return false;  // "%n", '*', '$', "hh", other conversions, the pattern's end
    }
}

void Pad(std::string& out, std::string_view body, const Conversion& mark) {
    const std::size_t width = mark.width > 0 ? static_cast<std::size_t>(mark.width) : 0;
    const std::size_t fill = body.size() < width ? width - body.size() : 0;
    if (!mark.minus) out.append(fill, ' ');
    out.append(body);
    if (mark.minus) out.append(fill, ' ');
}

// Longest prefix of at most `limit` bytes that does not end inside a UTF-8 character.
std::string_view CutText(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) return text;
    std::size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

// Builds our own printf pattern from checked pieces and prints one number with it.
template <class T>
bool PrintNumber(std::string& out, const Conversion& mark, const char* length, char conversion, T value) {
    char format[32];
    char* f = format;
    *f++ = '%';
    if (mark.minus) *f++ = '-';
    const bool isSigned = conversion == 'd' || conversion == 'i' || conversion == 'f';
    if (mark.plus && isSigned) *f++ = '+';
    if (mark.space && isSigned) *f++ = ' ';
    if (mark.zero) *f++ = '0';
    if (mark.alternate && (conversion == 'x' || conversion == 'f')) *f++ = '#';
    char* const last = format + sizeof format - 4;  // room for the length letters, conversion and zero
    if (mark.width >= 0) f = std::to_chars(f, last, mark.width).ptr;
    if (mark.precision >= 0) {
        *f++ = '.';
        f = std::to_chars(f, last, mark.precision).ptr;
    }
    for (const char* l = length; *l; ++l) *f++ = *l;
    *f++ = conversion;
    *f = 0;

    // Most numbers fit a small buffer; wide fields and huge floating values take a second pass.
    char small[64];
    const int size = std::snprintf(small, sizeof small, format, value);
    if (size < 0) return false;
    if (static_cast<std::size_t>(size) < sizeof small) {
        out.append(small, static_cast<std::size_t>(size));
        return true;
    }
    const std::size_t start = out.size();
    out.resize(start + static_cast<std::size_t>(size) + 1);
    std::snprintf(&out[start], static_cast<std::size_t>(size) + 1, format, value);
    out.resize(start + static_cast<std::size_t>(size));
    return true;
}

bool PrintOne(std::string& out, const Conversion& mark, const FormatArg& arg) {
    using Kind = FormatArg::Kind;
    switch (mark.letter) {
        case 'd':
        case 'i': {
            long long value = 0;
            if (arg.kind() == Kind::Signed) {
                value = arg.signedValue();
            } else if (arg.kind() == Kind::Unsigned &&
                       arg.unsignedValue() <= static_cast<unsigned long long>(std::numeric_limits<long long>::max())) {
                value = static_cast<long long>(arg.unsignedValue());
            } else {
                return false;
            }
            return PrintNumber(out, mark, "ll", mark.letter, value);
        }
        case 'u':
        case 'x': {
            unsigned long long value = 0;
            if (arg.kind() == Kind::Unsigned) {
                value = arg.unsignedValue();
            } else if (arg.kind() == Kind::Signed && arg.signedValue() >= 0) {
                value = static_cast<unsigned long long>(arg.signedValue());
            } else {
                return false;  // a negative number is not what an unsigned conversion shows
            }
            return PrintNumber(out, mark, "ll", mark.letter, value);
        }
        case 'f':
            if (arg.kind() != Kind::Floating) return false;
            return PrintNumber(out, mark, "", 'f', arg.doubleValue());
        case 's': {
            if (arg.kind() != Kind::Text) return false;
            std::string_view text = arg.text();
            if (mark.precision >= 0) text = CutText(text, static_cast<std::size_t>(mark.precision));
            Pad(out, text, mark);
            return true;
        }
        case 'c': {
            if (arg.kind() != Kind::Char) return false;
            const char c = arg.charValue();
            Pad(out, std::string_view(&c, 1), mark);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace

bool TextFormat::TryFormatList(std::string& out, const char* pattern, const FormatArg* args, std::size_t count) {
    out.clear();
    if (!pattern) return true;
    std::size_t next = 0;
    const char* p = pattern;
    while (*p) {
        const char* plain = p;
        while (*p && *p != '%') ++p;
        out.append(plain, static_cast<std::size_t>(p - plain));
        if (!*p) break;
        ++p;  // the '%'
        if (*p == '%') {
            out += '%';
            ++p;
            continue;
        }
        Conversion mark;
        if (!ParseConversion(p, mark)) return false;
        if (next >= count) return false;  // a missing argument
        if (!PrintOne(out, mark, args[next++])) return false;
    }
    return true;
}

std::string TextFormat::FormatList(const char* pattern, const FormatArg* args, std::size_t count) {
    std::string out;
    if (TryFormatList(out, pattern, args, count)) return out;
    sys::ConsoleLog("text pattern does not fit its %zu argument(s), shown as it stands: %.200s", count, pattern);
    return pattern;
}
