// The earlier table reader, condensed: the reference for the reader's equivalence tests.
#include "ReferenceTableReader.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <unordered_map>

namespace reftable {
namespace {

// Column kinds of a table. The kInt, kFloat, kString and kUint64 cells take four bytes of a
// record, kLlong eight. A kString or kUint64 cell holds a position in the text pool, not the value
// itself.
enum Type { kInt, kFloat, kString, kUint64, kLlong };

struct Field {
    Type type;
    int offset;
    int width;
};

// One line as pointers into the text: [begin, end) without its line break, and next where the
// search for the following line starts. It owns nothing, so the text must outlive it.
struct Span {
    const char* begin;
    const char* end;
    const char* next;
    std::size_t Length() const { return static_cast<std::size_t>(end - begin); }
};

const char* FindOr(const char* from, const char* limit, char c) {
    const void* hit = std::memchr(from, c, static_cast<std::size_t>(limit - from));
    return hit ? static_cast<const char*>(hit) : limit;
}

// Gives false at the end of the text and also at a NUL where a line would start, so a NUL ends the
// table even when bytes follow it.
bool NextLine(const char* from, const char* end, Span& line) {
    if (!from || !end || from >= end || *from == '\0') return false;
    const char* stop = FindOr(from, end, '\n');
    // Each search is bounded by the hit before it, so stop ends up at the earliest of the three
    // characters.
    stop = FindOr(from, stop, '\r');
    stop = FindOr(from, stop, '\0');
    line.begin = from;
    line.end = stop;
    // A whole run of break characters is stepped over: after "a\r\n\r\nb" yields "a", the next
    // line is "b". Blank lines in between are neither returned nor counted.
    const char* p = stop;
    while (p < end && (*p == '\r' || *p == '\n')) ++p;
    line.next = p;
    return true;
}

// Overwrites each tab with a NUL so that a piece's data() can be handed to the C number parsers.
// The last piece has no tab behind it, so the caller must put a NUL at line[length]. The pieces
// point into line and go stale once it is refilled.
void SplitInPlace(char* line, std::size_t length, std::vector<std::string_view>& pieces) {
    pieces.clear();
    if (length == 0) return;
    char* start = line;
    char* const stop = line + length;
    for (char* p = line; p < stop; ++p) {
        if (*p == '\t') {
            *p = '\0';
            pieces.emplace_back(start, static_cast<std::size_t>(p - start));
            start = p + 1;
        }
    }
    // What follows the last tab is a piece even when it is empty: "a\t" gives "a" and "".
    pieces.emplace_back(start, static_cast<std::size_t>(stop - start));
}

// Must agree with SplitInPlace, because Parse indexes the pieces on the strength of this count:
// "a\t\tb" has two tabs and counts as three.
std::size_t CountPieces(const Span& line) {
    if (line.begin == line.end) return 0;
    std::size_t tabs = 0;
    for (const char* p = line.begin; p < line.end; ++p) tabs += *p == '\t';
    return tabs + 1;
}

void Log(Parsed& out, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Log(Parsed& out, const char* format, ...) {
    char buffer[4096];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    out.console.emplace_back(buffer);
}

}  // namespace

Parsed Parse(unsigned id, const std::string& textBytes) {
    Parsed out;
    // The leading NUL makes position 0 read as the empty text; the first real text lands at 1.
    out.pool.assign(1, '\0');
    const char* begin = textBytes.data();
    const char* end = begin + textBytes.size();
    constexpr std::size_t kLongest = 10239;
    Span titles, types;
    if (!NextLine(begin, end, titles) || !NextLine(titles.next, end, types)) return out;
    if (types.Length() > kLongest) {
        Log(out, "table %u: type line longer than %zu characters", id, kLongest);
        return out;
    }
    // One byte more than the longest accepted line, for the closing NUL. Type line and record
    // lines share this buffer.
    std::vector<char> buffer(kLongest + 1);
    char* line = buffer.data();
    std::memcpy(line, types.begin, types.Length());
    line[types.Length()] = '\0';
    std::vector<std::string_view> pieces;
    SplitInPlace(line, types.Length(), pieces);
    std::vector<Field> fields;
    for (std::string_view name : pieces) {
        // A type name that matches none of the tests below stays a four-byte text column. Offsets
        // are running sums without padding: INT, LLONG, STRING lie at 0, 4 and 12 in a record of
        // 16 bytes, which is why cells are written with memcpy.
        Field f{kString, out.recordSize, 4};
        if (name == "INT")
            f.type = kInt;
        else if (name == "FLOAT")
            f.type = kFloat;
        else if (name == "STRING")
            f.type = kString;
        else if (name == "UINT64" || name == "UINT")
            f.type = kUint64;
        else if (name == "LLONG")
            f.type = kLlong, f.width = 8;
        fields.push_back(f);
        out.recordSize += f.width;
    }
    out.fieldCount = static_cast<int>(fields.size());
    if (out.fieldCount == 0) return out;
    // Both passes use this one test, so the second fills exactly the rows the first counted. Lines
    // starting with '#', with an empty first cell or with another number of cells are left out
    // without a message.
    auto isRecord = [&](const Span& s) {
        const char first = *s.begin;
        return s.Length() <= kLongest && first != '#' && first != '\t' &&
               CountPieces(s) == static_cast<std::size_t>(out.fieldCount);
    };
    // The title and type lines are already read, so the first line after them is number 3.
    int count = 0, lineNumber = 2;
    Span span;
    for (const char* from = types.next; NextLine(from, end, span); from = span.next) {
        ++lineNumber;
        if (span.Length() > kLongest)
            Log(out, "table %u: line %d longer than %zu characters skipped", id, lineNumber, kLongest);
        if (isRecord(span)) ++count;
    }
    out.records.assign(static_cast<std::size_t>(count) * static_cast<std::size_t>(out.recordSize), '\0');
    std::unordered_map<std::string, std::uint32_t> positions;
    int row = 0;
    for (const char* from = types.next; row < count && NextLine(from, end, span); from = span.next) {
        if (!isRecord(span)) continue;
        std::memcpy(line, span.begin, span.Length());
        line[span.Length()] = '\0';
        SplitInPlace(line, span.Length(), pieces);
        char* record = out.records.data() + static_cast<std::size_t>(row) * out.recordSize;
        for (int k = 0; k < out.fieldCount; ++k) {
            char* cell = record + fields[k].offset;
            const char* text = pieces[k].data();
            switch (fields[k].type) {
                case kInt: {
                    // The cast keeps the low 32 bits: "4294967297" becomes 1. Text without leading
                    // digits gives 0.
                    const auto v = static_cast<std::int32_t>(std::strtoll(text, nullptr, 10));
                    std::memcpy(cell, &v, 4);
                    break;
                }
                case kFloat: {
                    const double d = std::strtod(text, nullptr);
                    // Values beyond the float range become infinities here, since converting such
                    // a double directly is undefined: "1e39" gives HUGE_VALF.
                    const float v = d > FLT_MAX    ? HUGE_VALF
                                    : d < -FLT_MAX ? -HUGE_VALF
                                                   : static_cast<float>(d);
                    std::memcpy(cell, &v, 4);
                    break;
                }
                case kLlong: {
                    const std::int64_t v = std::strtoll(text, nullptr, 10);
                    std::memcpy(cell, &v, 8);
                    break;
                }
                case kString:
                case kUint64: {
                    std::uint32_t position = 0;
                    if (!pieces[k].empty()) {
                        // Equal texts share one position, taken from the pool size before the
                        // insert: "abc", "de", "abc" get 1, 5 and 1.
                        auto [at, added] = positions.try_emplace(std::string(pieces[k]),
                                                                 static_cast<std::uint32_t>(out.pool.size()));
                        if (added) {
                            out.pool.insert(out.pool.end(), pieces[k].begin(), pieces[k].end());
                            out.pool.push_back('\0');
                        }
                        position = at->second;
                    }
                    std::memcpy(cell, &position, 4);
                    break;
                }
            }
        }
        ++row;
    }
    out.recordCount = row;
    // The key index: stops at the earliest record whose key was met before.
    std::vector<std::pair<std::int32_t, int>> keys;
    for (int r = 0; r < row; ++r) {
        std::int32_t key;
        // The key is the record's first four bytes, whatever the first column's type; for a text
        // column that is its pool position.
        std::memcpy(&key, out.records.data() + static_cast<std::size_t>(r) * out.recordSize, 4);
        keys.emplace_back(key, r);
    }
    std::sort(keys.begin(), keys.end());
    int stop = row;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        // Sorting by key and then by record puts equal keys side by side, the later record second.
        // Keys 7, 3, 7, 3 repeat at records 2 and 3, and the smaller one, 2, becomes stop.
        if (keys[i].first == keys[i - 1].first && keys[i].second < stop) stop = keys[i].second;
    }
    out.result = 1;
    if (stop < row) {
        std::int32_t key;
        std::memcpy(&key, out.records.data() + static_cast<std::size_t>(stop) * out.recordSize, 4);
        Log(out, "table %u: key %d repeats at record %d; key lookups stop before it", id, key, stop);
        // A repeated key changes the result alone; the records and recordCount stay complete.
        out.result = 0;
    }
    return out;
}

}  // namespace reftable
