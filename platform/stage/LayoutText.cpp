// Layout text: the lines of a layout file as kinds with attributes, and the values they carry.
#include "LayoutText.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string_view>

namespace stage::layout {
namespace {

// A function-local static, so the set is built on the first call and shared by later ones.
const std::set<std::string, std::less<>>& Kinds() {
    static const std::set<std::string, std::less<>> kinds = {"root",   "node",   "layer", "colorlayer",
                                                             "sprite", "nine",   "label", "glyphlabel",
                                                             "menu",   "button", "sub"};
    return kinds;
}

bool IsLower(char c) { return c >= 'a' && c <= 'z'; }

}  // namespace

// A name from the file, safe to put in one console line.
std::string Quote(const std::string& value) {
    // The limit counts bytes of the input, so a 100-byte name shows its first 80 followed by three
    // dots.
    constexpr std::size_t kShown = 80;
    std::string out = "\"";
    for (std::size_t i = 0; i < value.size() && i < kShown; ++i) {
        // Plain char may be signed; without the cast, UTF-8 bytes from 0x80 up would compare as
        // negative, fall below 0x20 and turn into question marks.
        const unsigned char c = static_cast<unsigned char>(value[i]);
        out += (c < 0x20 || c == 0x7f) ? '?' : static_cast<char>(c);
    }
    if (value.size() > kShown) out += "...";
    return out + "\"";
}

// Empty parts are kept, so positions stay meaningful: "a,,b" gives "a", "" and "b", and an empty
// value gives one empty part, never an empty list.
std::vector<std::string> SplitCommas(const std::string& value) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = value.find(',', start);
        parts.push_back(value.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return parts;
}

bool ParseFloat(const std::string& text, float& out) {
    // strtof alone would also take leading blanks, hex, "inf" and "nan"; the character filter
    // turns them away first.
    if (text.empty() || text.find_first_not_of("0123456789+-.eE") != std::string::npos) return false;
    errno = 0;
    char* end = nullptr;
    const float value = std::strtof(text.c_str(), &end);
    // The end pointer catches what the filter lets through: "1-2" stops at the minus and "+"
    // converts nothing. On failure `out` keeps its old value.
    if (errno != 0 || *end != '\0' || !std::isfinite(value)) return false;
    out = value;
    return true;
}

// Both bounds are inclusive, and `out` is written only on success.
bool ParseInt(const std::string& text, long low, long high, long& out) {
    if (text.empty() || text.find_first_not_of("0123456789+-") != std::string::npos) return false;
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // strtol clamps an overflowing number to the limits of long and reports it through errno, so
    // without that test a clamped value could pass a wide range.
    if (errno != 0 || *end != '\0' || value < low || value > high) return false;
    out = value;
    return true;
}

// The count is checked before `out` is touched, but a bad number further on leaves `out` partly
// filled, so read it only after true. With low 2 and high 2, "3,4" passes, "3" fails on the count
// and "3," fails on its empty second part.
bool ParseFloats(const std::string& text, std::size_t low, std::size_t high, std::vector<float>& out) {
    const std::vector<std::string> parts = SplitCommas(text);
    if (parts.size() < low || parts.size() > high) return false;
    out.clear();
    for (const std::string& part : parts) {
        float value;
        if (!ParseFloat(part, value)) return false;
        out.push_back(value);
    }
    return true;
}

bool ParseBool(const std::string& text, bool& out) {
    if (text != "true" && text != "false") return false;
    out = text == "true";
    return true;
}

// The pointer refers into `attributes` and is good only while that vector is left unchanged.
const std::string* Line::Get(const std::string& key) const {
    for (const auto& [k, v] : attributes) {
        if (k == key) return &v;
    }
    return nullptr;
}

// Takes one line at a time and stops at the first fault. Each accepted line is checked only
// against the one before it, which is enough to keep the whole list a valid pre-order tree. After
// a failure `lines` still holds what was read before the fault.
bool ParseLines(const std::string& text, int maxDepth, std::size_t maxLines, std::vector<Line>& lines,
                Failure& failure) {
    lines.clear();
    auto fail = [&failure](int number, const std::string& why) {
        failure.line = number;
        failure.reason = why;
        return false;
    };
    std::size_t pos = 0;
    int number = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string_view raw(text.data() + pos, end - pos);
        // Without a final newline this steps past the end of the text, which ends the loop.
        pos = end + 1;
        ++number;
        // A byte order mark would otherwise be read as part of the kind and make the root line
        // unknown.
        if (number == 1 && raw.substr(0, 3) == "\xEF\xBB\xBF") raw.remove_prefix(3);
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        std::size_t spaces = 0;
        while (spaces < raw.size() && raw[spaces] == ' ') ++spaces;
        // This comes before the blank and comment test, so a tab after the leading spaces breaks
        // even a line with nothing else on it.
        if (spaces < raw.size() && raw[spaces] == '\t') return fail(number, "tab in the indentation");
        const std::string_view rest = raw.substr(spaces);
        if (rest.empty() || rest.front() == '#') continue;
        // Tested after comments are skipped, so a comment may sit at any number of spaces.
        if (spaces % 2 != 0) return fail(number, "indentation is not a multiple of two spaces");

        Line line;
        line.number = number;
        line.depth = static_cast<int>(std::min<std::size_t>(spaces / 2, INT_MAX));
        std::size_t i = 0;
        while (i < rest.size() && IsLower(rest[i])) ++i;
        line.kind = std::string(rest.substr(0, i));
        // The kind ends at the first character that is not a lowercase letter: "Node" gives an
        // empty kind and fails here, while "node2" passes as "node" and fails at the separator
        // test below.
        if (Kinds().count(line.kind) == 0) {
            return fail(number, "unknown kind " + Quote(std::string(rest.substr(0, rest.find(' ')))));
        }
        while (i < rest.size()) {
            // Also reached after a quoted value, so a closing quote directly followed by the next
            // key is refused.
            if (rest[i] != ' ') return fail(number, "attributes must be separated by spaces");
            while (i < rest.size() && rest[i] == ' ') ++i;
            // '#' is looked for only where an attribute would start; inside a value, as in
            // name=a#b, it is an ordinary character.
            if (i == rest.size() || rest[i] == '#') break;
            std::size_t k = i;
            while (k < rest.size() && IsLower(rest[k])) ++k;
            if (k == i || k >= rest.size() || rest[k] != '=')
                return fail(number, "an attribute is not key=value");
            std::string key(rest.substr(i, k - i));
            std::string value;
            i = k + 1;
            if (i < rest.size() && rest[i] == '"') {
                ++i;
                bool closed = false;
                while (i < rest.size()) {
                    const char c = rest[i++];
                    if (c == '"') {
                        closed = true;
                        break;
                    }
                    if (c != '\\') {
                        value += c;
                        continue;
                    }
                    // A backslash as the last character leaves `closed` false, so the line fails
                    // as an unfinished quote.
                    if (i >= rest.size()) break;
                    const char escaped = rest[i++];
                    if (escaped == '"' || escaped == '\\') {
                        value += escaped;
                    } else if (escaped == 'n') {
                        value += '\n';
                    } else {
                        return fail(number, "unknown escape in a quoted value");
                    }
                }
                if (!closed) return fail(number, "a quoted value does not end");
            } else {
                // A bare value may be empty: "name= tag=1" gives `name` an empty string.
                while (i < rest.size() && rest[i] != ' ') {
                    if (rest[i] == '"') return fail(number, "a quote inside a bare value");
                    value += rest[i++];
                }
            }
            // Must run before the emplace, which moves `key` away.
            if (line.Get(key)) return fail(number, "attribute " + key + " given twice");
            line.attributes.emplace_back(std::move(key), std::move(value));
        }

        if (line.depth > maxDepth)
            return fail(number, "nested deeper than " + std::to_string(maxDepth) + " levels");
        if (lines.empty()) {
            if (line.depth != 0 || line.kind != "root")
                return fail(number, "the first node must be the root");
        } else {
            const Line& previous = lines.back();
            // From here on the root is in the list, so depth 0 would start a second tree.
            if (line.depth == 0) return fail(number, "a second node without indentation");
            if (line.kind == "root") return fail(number, "root below the root");
            // Going back up by several levels is fine: depth 3 may be followed by depth 1, but
            // depth 1 not by depth 3. A line's parent is thus the nearest earlier line one level
            // up.
            if (line.depth > previous.depth + 1)
                return fail(number, "indented more than one level below its parent");
            if (previous.kind == "sub" && line.depth > previous.depth)
                return fail(number, "a sub takes no children");
        }
        lines.push_back(std::move(line));
        // Checked after adding, so exactly `maxLines` nodes pass and the next one fails.
        if (lines.size() > maxLines) return fail(number, "more than " + std::to_string(maxLines) + " nodes");
    }
    if (lines.empty()) return fail(0, "no root");
    return true;
}

}  // namespace stage::layout
