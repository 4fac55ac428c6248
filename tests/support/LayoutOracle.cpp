// Layout oracle checks: patterns, defaults and field reads.
#include "LayoutOracle.h"

#include <cstdio>

namespace oracle {

std::string Str(long long value) { return std::to_string(value); }
std::string Str(unsigned long long value) { return std::to_string(value); }

std::string Str(float value) {
    char text[64];
    // Nine significant digits are enough to tell any two different floats apart, so comparing the
    // texts is as strict as comparing the values.
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}

std::string Hex(const void* bytes, int n) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    const auto* p = static_cast<const unsigned char*>(bytes);
    for (int i = 0; i < n; ++i) {
        out += digits[p[i] >> 4];
        out += digits[p[i] & 15];
    }
    return out;
}

namespace {

unsigned long long ReadLe(const std::string& body, int offset, int width) {
    unsigned long long value = 0;
    // Starts at the highest byte and shifts down to the lowest: the bytes 34 12 become 0x12, then
    // 0x1234. The unsigned cast keeps bytes from 0x80 up from spreading their sign bit. No bounds
    // are checked here; ReadField does that first.
    for (int i = width - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(body[offset + i]);
    return value;
}

long long SignExtend(unsigned long long value, int width) {
    if (width >= 8) return static_cast<long long>(value);
    const unsigned long long sign = 1ull << (width * 8 - 1);
    // Flipping the sign bit and subtracting it again extends the sign. For one byte, 0xFF becomes
    // 0x7F and then -1, while 0x05 becomes 0x85 and then 5 again.
    return static_cast<long long>((value ^ sign) - sign);
}

}  // namespace

std::string DefaultText(const Field& field) {
    switch (field.kind) {
        case Kind::Int: return Str(field.defaultValue);
        case Kind::UInt: {
            unsigned long long v = static_cast<unsigned long long>(field.defaultValue);
            // Cuts the default to the field's width: -1 in four bytes reads 4294967295, as the
            // body would. Eight bytes need no mask, and a shift by 64 would be undefined.
            if (field.width < 8) v &= (1ull << (field.width * 8)) - 1;
            return Str(v);
        }
        case Kind::Float: return Str(static_cast<float>(field.defaultValue));
        case Kind::Text: return "";
        case Kind::Bytes: return std::string(static_cast<size_t>(field.width) * 2, '0');
    }
    return "";
}

std::string ReadField(const Field& field, const std::string& body) {
    // The marker text equals no default, so a field outside the body shows up as a plain mismatch
    // instead of a read past the end.
    if (field.offset < 0 || field.offset + field.width > static_cast<int>(body.size())) return "<outside the body>";
    switch (field.kind) {
        case Kind::Int: return Str(SignExtend(ReadLe(body, field.offset, field.width), field.width));
        case Kind::UInt: return Str(ReadLe(body, field.offset, field.width));
        case Kind::Float: {
            float f;
            // Copies four bytes whatever `width` says, so a Float field has to be declared with
            // width 4. The copy also works at offsets that are not aligned for a float.
            std::memcpy(&f, body.data() + field.offset, 4);
            return Str(f);
        }
        case Kind::Text: {
            const std::string raw = body.substr(static_cast<size_t>(field.offset), static_cast<size_t>(field.width));
            // Without a terminator `find` gives npos and the whole width is kept, which is what
            // the pattern's completely filled arrays rely on.
            return raw.substr(0, raw.find('\0'));
        }
        case Kind::Bytes: return Hex(body.data() + field.offset, field.width);
    }
    return "";
}

std::string PatternBody(const Layout& layout, Members* expected) {
    // Bytes that no field covers stay zero. ExpectServerDecodes compares the re-encoded body with
    // this one, so a packet must write zeros in such gaps.
    std::string body(static_cast<size_t>(layout.size), '\0');
    int index = 0;
    for (const Field& field : layout.fields) {
        ++index;
        for (int k = 0; k < field.width && field.offset + k < layout.size; ++k) {
            unsigned char byte;
            if (field.kind == Kind::Text) {
                byte = static_cast<unsigned char>('A' + (index * 3 + k) % 26);  // fills the whole array
            } else if (field.kind == Kind::Float) {
                // A quarter is exact in binary, so field 1 holds 1.25 and reads back as exactly
                // that text.
                const float value = static_cast<float>(index) + 0.25f;
                unsigned char bytes[4];
                std::memcpy(bytes, &value, 4);
                byte = bytes[k];
            } else {
                // The byte depends on both the field's place in the table and the byte's place in
                // the field, so swapped fields or bytes are noticed. A two-byte first field gets
                // 0x26 and 0x31 and reads 0x3126, or 12582.
                byte = static_cast<unsigned char>((index * 37 + k * 11 + 1) & 0xFF);
            }
            body[static_cast<size_t>(field.offset + k)] = static_cast<char>(byte);
        }
        (*expected)[field.name] = ReadField(field, body);
    }
    return body;
}

void ExpectWellFormed(const Layout& layout) {
    int end = 0;
    for (const Field& field : layout.fields) {
        // Gaps between fields are allowed, overlaps are not: after a field at 0 of width 4, the
        // next may start at 4 or later. This also requires the table to list its fields by rising
        // offset.
        EXPECT_GE(field.offset, end) << field.name << " overlaps the field before it";
        EXPECT_GT(field.width, 0) << field.name;
        end = field.offset + field.width;
    }
    EXPECT_LE(end, layout.size) << "fields run past the body";
}

}  // namespace oracle
