// The text side of our layout files (the format is described in LayoutReader.h): node lines with
// their kind and attributes, and the readers of the values they carry.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace stage::layout {

// One node line.
struct Line {
    int number = 0;  // in the file, from 1
    int depth = 0;   // indentation levels
    std::string kind;
    std::vector<std::pair<std::string, std::string>> attributes;  // in file order, unescaped

    // Null when the line has no such attribute.
    const std::string* Get(const std::string& key) const;
};

// Why a file is broken: the line (0 for the file as a whole) and the reason.
struct Failure {
    int line = 0;
    std::string reason;
};

// Splits a layout file into its node lines and checks the structure (root first and alone at the
// top, one level per parent, known kinds, well-formed attributes). False, with the first fault,
// for a broken file.
bool ParseLines(const std::string& text, int maxDepth, std::size_t maxLines, std::vector<Line>& lines,
                Failure& failure);

// A value from the file, quoted and cut short, safe to put in one console line.
std::string Quote(const std::string& value);
std::vector<std::string> SplitCommas(const std::string& value);
// Plain decimal numbers only (no hex, infinities or NaN).
bool ParseFloat(const std::string& text, float& out);
bool ParseInt(const std::string& text, long low, long high, long& out);
// Between `low` and `high` comma-separated numbers.
bool ParseFloats(const std::string& text, std::size_t low, std::size_t high, std::vector<float>& out);
// "true" or "false".
bool ParseBool(const std::string& text, bool& out);

}  // namespace stage::layout
