// Deterministic text metrics for labels without fonts: ASCII characters are half the font size
// wide, every other character the full size, and a line is 1.2 times the font size high.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "Geometry.h"

namespace stage::text {

// Length of the well-formed UTF-8 sequence at `i` (1 for ASCII), or 0 when the bytes there are not
// one: each malformed byte then counts as one character.
std::size_t SequenceLength(const std::string& s, std::size_t i);

struct LineCount {
    std::size_t ascii = 0;  // bytes below 0x80
    std::size_t other = 0;  // other UTF-8 characters; each malformed byte counts as one
    std::size_t Characters() const { return ascii + other; }
};

// Characters per line ('\n' separates lines); no lines for an empty text.
std::vector<LineCount> CountLines(const std::string& utf8);

float LineWidth(const LineCount& line, float fontSize);
float LineHeight(float fontSize);
// Widest line by line count times line height; (0, 0) for an empty text.
Size Measure(const std::string& utf8, float fontSize);

}  // namespace stage::text
