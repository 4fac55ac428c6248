// UTF-8 character counting and label metrics.
#include "TextMetrics.h"

#include <algorithm>

namespace stage::text {

// Measures labels by counting characters instead of consulting a font. Measure splits the text
// with CountLines, which uses SequenceLength to step over each multi-byte character, then turns
// the counts into a width and a height. SequenceLength reads s[i] unchecked, so i must lie inside
// the string.
std::size_t SequenceLength(const std::string& s, std::size_t i) {
    const auto lead = static_cast<unsigned char>(s[i]);
    if (lead < 0x80) return 1;
    std::size_t length;
    unsigned minimum;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, minimum = 0x10000;
    } else {
        return 0;
    }
    if (i + length > s.size()) return 0;
    // The mask keeps the lead byte's payload bits: 0x1F for length 2, 0x0F for 3, 0x07 for 4.
    unsigned code = lead & (0xFF >> (length + 1));
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(s[i + k]);
        if ((next & 0xC0) != 0x80) return 0;
        code = (code << 6) | (next & 0x3F);
    }
    // Refuses overlong forms, surrogates and values past the Unicode range: E0 80 80 decodes to 0,
    // below the minimum 0x800.
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

std::vector<LineCount> CountLines(const std::string& utf8) {
    std::vector<LineCount> lines;
    if (utf8.empty()) return lines;
    // A trailing newline opens an empty last line, so "a\n" counts as two.
    lines.emplace_back();
    for (std::size_t i = 0; i < utf8.size();) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (byte == '\n') {
            lines.emplace_back();
            ++i;
        } else if (byte < 0x80) {
            ++lines.back().ascii;
            ++i;
        } else {
            const std::size_t length = SequenceLength(utf8, i);
            ++lines.back().other;
            // A malformed byte must still advance by one, or the loop would never end.
            i += length == 0 ? 1 : length;
        }
    }
    return lines;
}

float LineWidth(const LineCount& line, float fontSize) {
    return 0.5f * fontSize * static_cast<float>(line.ascii) + fontSize * static_cast<float>(line.other);
}

float LineHeight(float fontSize) {
    return 1.2f * fontSize;
}

Size Measure(const std::string& utf8, float fontSize) {
    const std::vector<LineCount> lines = CountLines(utf8);
    float width = 0.0f;
    for (const LineCount& line : lines) width = std::max(width, LineWidth(line, fontSize));
    // At size 20, "ab" measures 20 wide and 24 high.
    return Size{width, LineHeight(fontSize) * static_cast<float>(lines.size())};
}

}  // namespace stage::text
