// Parses table text into fixed-width records with a de-duplicated string pool and a key index.
#include "DBFile.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "system/Console.h"

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "cells are stored in little-endian order");

namespace {

struct TypeName {
    const char* name;
    DBFile::FIELD_TYPE type;
    std::int32_t width;
};

// Compared exactly; any other name (also an empty one) makes a text column.
constexpr TypeName kTypeNames[] = {
    {"INT", DBFile::T_INT, 4},       {"FLOAT", DBFile::T_FLOAT, 4}, {"STRING", DBFile::T_STRING, 4},
    {"UINT64", DBFile::T_UINT64, 4}, {"UINT", DBFile::T_UINT64, 4}, {"LLONG", DBFile::T_LLONG, 8},
};

// One line of the text, [begin, end) without its line end, and where the next line starts.
struct LineSpan {
    const char* begin;
    const char* end;
    const char* next;
    std::size_t Length() const { return static_cast<std::size_t>(end - begin); }
};

// The first byte of [from, limit) equal to c, else limit.
const char* FindOr(const char* from, const char* limit, char c) {
    const void* hit = std::memchr(from, c, static_cast<std::size_t>(limit - from));
    return hit ? static_cast<const char*>(hit) : limit;
}

// The line starting at `from`; false at the end of the text (`from` at `end` or at a zero byte).
bool NextLine(const char* from, const char* end, LineSpan& line) {
    if (!from || !end || from >= end || *from == '\0') return false;
    const char* stop = FindOr(from, end, '\n');
    stop = FindOr(from, stop, '\r');
    stop = FindOr(from, stop, '\0');
    line.begin = from;
    line.end = stop;
    const char* p = stop;
    while (p < end && (*p == '\r' || *p == '\n')) ++p;
    line.next = p;
    return true;
}

// Cuts a line at every tab, keeping empty pieces. An empty line has no pieces. (The type line only.)
void SplitAtTabs(std::string_view line, std::vector<std::string_view>& pieces) {
    pieces.clear();
    if (line.empty()) return;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string_view::npos; start = tab + 1) {
        pieces.push_back(line.substr(start, tab - start));
    }
    pieces.push_back(line.substr(start));
}

// One record line, read in a single scan: where it ends, where the next line starts, and where
// each tab stands.
struct ScannedLine {
    const char* begin;
    const char* end;
    const char* next;
    const char** tabs = nullptr;  // tabCount entries, in the storage below
    std::size_t tabCount = 0;
    std::vector<const char*> storage;  // reused from line to line
    std::size_t Length() const { return static_cast<std::size_t>(end - begin); }
    // Room for `more` further tabs.
    void Reserve(std::size_t more) {
        if (tabCount + more > storage.size()) {
            storage.resize(std::max<std::size_t>(64, (tabCount + more) * 2));
            tabs = storage.data();
        }
    }
};

// 0 for a plain byte, 1 for a tab, 2 for a byte that ends the line (LF, CR, zero).
constexpr unsigned char ByteClass(unsigned char c) {
    return c == '\t' ? 1 : (c == '\n' || c == '\r' || c == '\0') ? 2 : 0;
}

// Scans the line starting at `from`; false at the end of the text (`from` at `end` or at a zero
// byte). The same lines as NextLine, tabs recorded on the way.
bool ScanLine(const char* from, const char* end, ScannedLine& line) {
    if (!from || !end || from >= end || *from == '\0') return false;
    line.tabs = line.storage.data();
    line.tabCount = 0;
    const char* p = from;
#if defined(__SSE2__)
    const __m128i tab = _mm_set1_epi8('\t');
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i zero = _mm_setzero_si128();
    while (end - p >= 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        unsigned tabs = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, tab)));
        const unsigned stops = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(block, lf), _mm_cmpeq_epi8(block, cr)),
                                           _mm_cmpeq_epi8(block, zero))));
        if (stops != 0) tabs &= (1u << __builtin_ctz(stops)) - 1u;
        if (tabs != 0) {
            line.Reserve(16);
            const char** out = line.tabs + line.tabCount;
            for (; tabs; tabs &= tabs - 1) *out++ = p + __builtin_ctz(tabs);
            line.tabCount = static_cast<std::size_t>(out - line.tabs);
        }
        if (stops != 0) {
            p += __builtin_ctz(stops);
            goto found;
        }
        p += 16;
    }
#endif
    for (; p < end; ++p) {
        const unsigned char kind = ByteClass(static_cast<unsigned char>(*p));
        if (kind == 2) break;
        if (kind == 1) {
            line.Reserve(1);
            line.tabs[line.tabCount++] = p;
        }
    }
#if defined(__SSE2__)
found:
#endif
    line.begin = from;
    line.end = p;
    while (p < end && (*p == '\r' || *p == '\n')) ++p;
    line.next = p;
    return true;
}

// Where a line cut at `limit` bytes ends: at the limit, or before the character the limit would
// split (a UTF-8 sequence is at most four bytes, so at most three bytes go back).
const char* CutAtCharacter(const char* begin, std::size_t limit) {
    const char* cut = begin + limit;
    for (int back = 0; back < 3 && cut > begin && (static_cast<unsigned char>(*cut) & 0xC0) == 0x80; ++back) {
        --cut;
    }
    return (static_cast<unsigned char>(*cut) & 0xC0) == 0x80 ? begin + limit : cut;
}

// The piece copied with a zero byte after it, for the C library's parsers.
const char* Terminated(std::string_view piece, std::vector<char>& scratch) {
    scratch.assign(piece.begin(), piece.end());
    scratch.push_back('\0');
    return scratch.data();
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// strtoll in base 10 of the piece, through the C library.
[[gnu::noinline]] std::int64_t ParseLongSlow(std::string_view piece, std::vector<char>& scratch) {
    const char* p = piece.data();
    const char* const stop = p + piece.size();
    const bool negative = p < stop && *p == '-';
    if (negative) ++p;
    std::int64_t value = 0;
    int digits = 0;
    for (; p < stop && IsDigit(*p) && digits < 18; ++p, ++digits) value = value * 10 + (*p - '0');
    if (digits == 0 || digits == 18) return std::strtoll(Terminated(piece, scratch), nullptr, 10);
    return negative ? -value : value;
}

std::uint64_t Load8(const char* p) {
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    return word;
}

// The value of the first n (1 to 8) characters of `word` (the first in the low byte) when all are
// digits; -1 otherwise. No branch depends on the digits.
std::int64_t EightDigits(std::uint64_t word, std::size_t n) {
    const std::uint64_t mask = ~std::uint64_t{0} >> (64 - 8 * n);
    std::uint64_t x = (word ^ 0x3030303030303030ull) & mask;  // each digit becomes its value
    // A byte is a digit when its value is below 10: no high bit, and no high bit after adding 0x76.
    if (((x | (x + 0x7676767676767676ull)) & 0x8080808080808080ull) != 0) return -1;
    x <<= 8 * (8 - n);  // missing leading digits read as zeros
    x = x * 10 + (x >> 8);
    x = (((x & 0x000000FF000000FFull) * (100 + (1000000ull << 32))) +
         (((x >> 16) & 0x000000FF000000FFull) * (1 + (10000ull << 32)))) >>
        32;
    return static_cast<std::int64_t>(x & 0xFFFFFFFFull);
}

// strtoll in base 10 of the piece [p, stop); reading up to `limit` is allowed. A piece that is
// wholly an optional '-' and 1 to 16 digits is read eight bytes at a time; any other goes through
// the C library, so the value is always strtoll's.
[[gnu::always_inline]] inline std::int64_t ParseLong(const char* p, const char* stop, const char* limit,
                                                     std::vector<char>& scratch) {
    const char* digits = p + (p < stop && *p == '-');
    const auto n = static_cast<std::size_t>(stop - digits);
    if (n - 1 < 16 && limit - digits >= 8) {
        std::int64_t value;
        if (n <= 8) {
            value = EightDigits(Load8(digits), n);
        } else {
            const std::int64_t high = EightDigits(Load8(digits), n - 8);
            const std::int64_t low = EightDigits(Load8(stop - 8), 8);
            value = (high | low) < 0 ? -1 : high * 100000000 + low;
        }
        if (value >= 0) return digits != p ? -value : value;
    }
    return ParseLongSlow(std::string_view(p, static_cast<std::size_t>(stop - p)), scratch);
}

// strtod of the piece. A piece that is wholly a plain decimal number goes through from_chars,
// which rounds exactly as strtod does; every other form (signs, spaces, hex, words, trailing
// text, out of range) is left to strtod itself.
[[gnu::noinline]] double ParseDoubleSlow(std::string_view piece, std::vector<char>& scratch) {
    const char* const first = piece.data();
    const char* const stop = first + piece.size();
    const char* p = first;
    if (p < stop && *p == '-') ++p;
    if (p < stop && (IsDigit(*p) || *p == '.')) {
        double value = 0;
        const auto [at, error] = std::from_chars(first, stop, value, std::chars_format::general);
        if (error == std::errc() && at == stop) return value;
    }
    return std::strtod(Terminated(piece, scratch), nullptr);
}

// strtod of the piece [p, stop). The common cell, an optional '-' and at most 15 digits with at
// most one '.', is the integer of its digits divided by a power of ten: both are exact doubles, so
// the one rounded division gives the correctly rounded value, which is what strtod gives.
[[gnu::always_inline]] inline double ParseDouble(const char* p, const char* stop,
                                                 std::vector<char>& scratch) {
    static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const bool negative = p < stop && *p == '-';
    const char* q = p + negative;
    std::uint64_t mantissa = 0;
    int digits = 0;
    int dot = -1;  // digits before the '.'
    for (; q < stop; ++q) {
        const auto d = static_cast<unsigned>(*q - '0');
        if (d < 10) {
            mantissa = mantissa * 10 + d;
            ++digits;
        } else if (*q == '.' && dot < 0) {
            dot = digits;
        } else {
            break;
        }
    }
#if FLT_EVAL_METHOD == 0  // the division is rounded once, in double
    if (q == stop && digits > 0 && digits <= 15) {
        double value = static_cast<double>(mantissa);
        if (dot >= 0) value /= kPowers[digits - dot];
        return negative ? -value : value;
    }
#endif
    return ParseDoubleSlow(std::string_view(p, static_cast<std::size_t>(stop - p)), scratch);
}

// Storage that grows without clearing, so bytes never written are never touched.
template <typename T>
class Scratch {
public:
    // Room for `size` elements; the first `keep` survive a move to larger storage.
    T* Reserve(std::size_t size, std::size_t keep = 0) {
        if (size > m_capacity) {
            std::unique_ptr<T[]> larger(new T[size]);
            if (keep > 0) std::memcpy(larger.get(), m_data.get(), keep * sizeof(T));
            m_data = std::move(larger);
            m_capacity = size;
        }
        return m_data.get();
    }
    std::size_t Capacity() const { return m_capacity; }

private:
    std::unique_ptr<T[]> m_data;
    std::size_t m_capacity = 0;
};

std::int32_t ReadInt32(const unsigned char* cell) {
    std::int32_t v;
    std::memcpy(&v, cell, sizeof v);
    return v;
}

}  // namespace

// The pool while a table is parsed: each distinct text once, found again through a flat
// open-addressing table of (hash, position) slots. Its buffers belong to the thread and are reused
// from table to table, so a load allocates only when a table is larger than any before.
class DBFile::PoolBuilder {
public:
    // Pool size is at most 1 + the sum of (length + 1) over the texts, and every text is a piece of
    // a line followed by a tab or a line end, so 2 + the text size bounds it.
    // Texts are pieces of the text that ends at `limit`, which the hash may read up to.
    PoolBuilder(std::size_t textBytes, const char* limit) : m_state(Shared()), m_limit(limit) {
        m_capacity = textBytes + 2;
        m_bytes = m_state.bytes.Reserve(m_capacity);
        m_bytes[0] = '\0';
        // Sized for one distinct text in 32 bytes of table text at half load; grown if need be.
        std::size_t slots = 64;
        while (slots < textBytes / 16) slots *= 2;
        m_state.slots.assign(slots, 0);
        m_mask = slots - 1;
    }

    std::uint32_t Add(const char* data, std::size_t size) {
        if (size == 0) return 0;
        const std::string_view text(data, size);
        const std::uint32_t hash = Hash(text, m_limit);
        for (std::size_t i = hash & m_mask;; i = (i + 1) & m_mask) {
            const std::uint64_t slot = m_state.slots[i];
            if (slot == 0) break;
            if (static_cast<std::uint32_t>(slot >> 32) != hash) continue;
            const auto position = static_cast<std::uint32_t>(slot);
            if (position + text.size() < m_length && m_bytes[position + text.size()] == '\0' &&
                std::memcmp(m_bytes + position, text.data(), text.size()) == 0) {
                return position;
            }
        }
        if (m_length + text.size() + 1 > m_capacity) {
            // Cannot happen for pieces of the parsed text; refuse rather than pass the bound.
            sys::ConsoleLog("table pool bound exceeded; text dropped");
            return 0;
        }
        const auto position = static_cast<std::uint32_t>(m_length);
        std::memcpy(m_bytes + m_length, text.data(), text.size());
        m_bytes[m_length + text.size()] = '\0';
        m_length += text.size() + 1;
        Insert((static_cast<std::uint64_t>(hash) << 32) | position);
        if (++m_count * 2 > m_state.slots.size()) Grow();
        return position;
    }

    std::vector<char> Finish() const { return std::vector<char>(m_bytes, m_bytes + m_length); }

private:
    struct State {
        Scratch<char> bytes;               // as large as the largest table's bound so far
        std::vector<std::uint64_t> slots;  // hash << 32 | position; 0 is free (no text sits at 0)
    };
    static State& Shared() {
        static thread_local State state;
        return state;
    }

    // Eight bytes at a time, then the last eight bytes again (or fewer, for a short text); reads
    // past the text only where `limit` allows.
    static std::uint32_t Hash(std::string_view text, const char* limit) {
        const char* p = text.data();
        const std::size_t size = text.size();
        std::uint64_t h = 0x9E3779B97F4A7C15ull ^ size;
        std::uint64_t tail = 0;
        if (size >= 8) {
            for (std::size_t n = size; n > 8; p += 8, n -= 8) {
                h = (h ^ Load8(p)) * 0xBF58476D1CE4E5B9ull;
                h ^= h >> 31;
            }
            tail = Load8(text.data() + size - 8);
        } else if (limit - p >= 8) {
            tail = Load8(p) & (~std::uint64_t{0} >> (64 - 8 * size));
        } else {
            std::memcpy(&tail, p, size);
        }
        h = (h ^ tail) * 0x94D049BB133111EBull;
        h ^= h >> 29;
        return static_cast<std::uint32_t>(h ^ (h >> 32));
    }

    void Insert(std::uint64_t slot) {
        std::size_t i = static_cast<std::uint32_t>(slot >> 32) & m_mask;
        while (m_state.slots[i] != 0) i = (i + 1) & m_mask;
        m_state.slots[i] = slot;
    }

    void Grow() {
        std::vector<std::uint64_t> old;
        old.swap(m_state.slots);
        m_state.slots.assign(old.size() * 2, 0);
        m_mask = m_state.slots.size() - 1;
        for (const std::uint64_t slot : old) {
            if (slot != 0) Insert(slot);
        }
    }

    State& m_state;
    const char* m_limit;
    char* m_bytes = nullptr;
    std::size_t m_capacity = 0;
    std::size_t m_length = 1;  // byte 0 is the empty text
    std::size_t m_mask = 0;
    std::size_t m_count = 0;
};

DBFile::DBFile(unsigned id) : m_id(id), m_pool(1, '\0') {}

DBFile::~DBFile() = default;

void DBFile::Reset(unsigned id) {
    m_id = id;
    m_fields.clear();
    m_cellKinds.clear();
    m_fieldCount = 0;
    m_recordCount = 0;
    m_recordSize = 0;
    m_records.reset();
    m_pool.assign(1, '\0');
    m_widePool.clear();
    m_wideOffsets.clear();
    m_index.clear();
}

void DBFile::ReadTypes(const std::vector<std::string_view>& names) {
    m_fields.clear();
    m_cellKinds.clear();
    m_recordSize = 0;
    for (std::string_view name : names) {
        FIELD_RE field{T_STRING, m_recordSize, 4};
        for (const TypeName& known : kTypeNames) {
            if (name == known.name) {
                field.type = known.type;
                field.width = known.width;
                break;
            }
        }
        m_fields.push_back(field);
        m_recordSize += field.width;
        switch (field.type) {
            case T_INT:
            case T_INT_OTHER:
                m_cellKinds.push_back(CellKind::Int);
                break;
            case T_FLOAT:
                m_cellKinds.push_back(CellKind::Float);
                break;
            case T_STRING:
                m_cellKinds.push_back(CellKind::Text);
                break;
            case T_UINT64:
                m_cellKinds.push_back(CellKind::NumberText);
                break;
            case T_LLONG:
                m_cellKinds.push_back(CellKind::Int64);
                m_cellKinds.push_back(CellKind::Int64High);
                break;
        }
    }
    m_fieldCount = static_cast<int>(m_fields.size());
}

[[gnu::always_inline]] inline void DBFile::WriteCell(unsigned char* record, const FIELD_RE& field,
                                                     const char* piece, const char* stop, const char* limit,
                                                     PoolBuilder& pool, std::vector<char>& scratch) {
    unsigned char* cell = record + field.offset;
    switch (field.type) {
        case T_INT:
        case T_INT_OTHER: {
            // As atoi does on a 64-bit platform (the low 32 bits of the strtoll value), the same on
            // every platform and without atoi's undefined behaviour on overflow.
            const auto v = static_cast<std::int32_t>(ParseLong(piece, stop, limit, scratch));
            std::memcpy(cell, &v, sizeof v);
            break;
        }
        case T_FLOAT: {
            const double d = ParseDouble(piece, stop, scratch);
            // Out of single range becomes the infinity narrowing gives, not undefined behaviour.
            const float v = d > FLT_MAX ? HUGE_VALF : d < -FLT_MAX ? -HUGE_VALF : static_cast<float>(d);
            std::memcpy(cell, &v, sizeof v);
            break;
        }
        case T_LLONG: {
            const std::int64_t v = ParseLong(piece, stop, limit, scratch);
            std::memcpy(cell, &v, sizeof v);
            break;
        }
        case T_STRING:
        case T_UINT64: {
            const std::uint32_t position = pool.Add(piece, static_cast<std::size_t>(stop - piece));
            std::memcpy(cell, &position, sizeof position);
            break;
        }
    }
}

int DBFile::CreateDBFromMemory(const char* begin, const char* end) {
    Reset(m_id);
    if (!begin || !end || end < begin) return 0;
    const auto textBytes = static_cast<std::size_t>(end - begin);
    if (textBytes > kMaxTextBytes) {
        sys::ConsoleLog("table %u: text of %zu bytes refused (limit %zu)", m_id, textBytes, kMaxTextBytes);
        return 0;
    }
    constexpr std::size_t kLongestLine = kLineBufferSize - 1;

    LineSpan titles, types;
    if (!NextLine(begin, end, titles) || !NextLine(titles.next, end, types)) return 0;
    if (types.Length() > kLongestLine) {
        sys::ConsoleLog("table %u: type line longer than %zu characters", m_id, kLongestLine);
        return 0;
    }
    std::vector<std::string_view> pieces;
    SplitAtTabs(std::string_view(types.begin, types.Length()), pieces);
    ReadTypes(pieces);
    if (m_fieldCount == 0) return 0;

    // One pass: each line is scanned once; a record line is one that is not a comment, has a first
    // piece and one piece per column. A line too long for the line buffer is read as its first
    // kLongestLine characters (cut before a character the limit would split), as the line reader
    // gives it; its rest is never read as a record.
    static thread_local Scratch<unsigned char> block;  // the records as they are parsed
    std::size_t used = 0;                              // bytes of `block` holding records
    // Room from the start for records as large as their text (an int cell takes about what its
    // digits and tab do), so the block seldom grows, and so seldom copies, during the parse.
    block.Reserve(static_cast<std::size_t>(end - types.next));
    PoolBuilder pool(textBytes, end);
    std::vector<char> scratch;
    static thread_local ScannedLine span;
    const auto recordSize = static_cast<std::size_t>(m_recordSize);
    const auto fieldCount = static_cast<std::size_t>(m_fieldCount);
    int row = 0;
    int lineNumber = 2;
    for (const char* from = types.next; ScanLine(from, end, span); from = span.next) {
        ++lineNumber;
        const char* stop = span.end;
        const bool overlong = span.Length() > kLongestLine;
        if (overlong) stop = CutAtCharacter(span.begin, kLongestLine);
        std::size_t tabs = span.tabCount;
        while (tabs > 0 && span.tabs[tabs - 1] >= stop) --tabs;
        const char first = *span.begin;  // lines after the type line are never empty
        const bool isRecord = first != '#' && first != '\t' && tabs + 1 == fieldCount;
        if (overlong) {
            if (isRecord) {
                const char* lastStart = tabs > 0 ? span.tabs[tabs - 1] + 1 : span.begin;
                sys::ConsoleLog(
                    "table %u: line %d longer than %zu characters; record kept, its last text cut to %zu "
                    "bytes",
                    m_id, lineNumber, kLongestLine, static_cast<std::size_t>(stop - lastStart));
            } else {
                sys::ConsoleLog("table %u: line %d longer than %zu characters skipped", m_id, lineNumber,
                                kLongestLine);
            }
        }
        if (!isRecord) continue;
        // Every byte of the record is written: the cells cover it without a gap.
        if (used + recordSize > block.Capacity())
            block.Reserve(std::max(block.Capacity() * 2, used + recordSize), used);
        unsigned char* record = block.Reserve(used + recordSize) + used;
        used += recordSize;
        const char* start = span.begin;
        for (std::size_t k = 0; k < tabs; ++k) {
            WriteCell(record, m_fields[k], start, span.tabs[k], end, pool, scratch);
            start = span.tabs[k] + 1;
        }
        WriteCell(record, m_fields[tabs], start, stop, end, pool, scratch);
        ++row;
    }
    if (used > 0) {
        m_records.reset(new unsigned char[used]);
        std::memcpy(m_records.get(), block.Reserve(used), used);
    }
    m_recordCount = row;
    m_pool = pool.Finish();
    return CreateDBFileIndex(0);
}

int DBFile::CreateDBFileIndex(int column) {
    if (column < 0 || column >= m_fieldCount) return 0;
    m_index.clear();
    const std::int32_t offset = m_fields[static_cast<std::size_t>(column)].offset;
    // Keys with their lines, by key and then line: the second entry of a key group is where that
    // key repeats, and the earliest such line is where indexing stops.
    std::vector<std::pair<std::int32_t, int>> keys;
    keys.reserve(static_cast<std::size_t>(m_recordCount));
    bool increasing = true;
    for (int r = 0; r < m_recordCount; ++r) {
        keys.emplace_back(ReadInt32(RecordAt(r) + offset), r);
        if (r > 0 && keys[r].first <= keys[r - 1].first) increasing = false;
    }
    // Tables mostly list their keys in order: then the list is already sorted and has no repeat.
    if (!increasing) std::sort(keys.begin(), keys.end());
    int stop = m_recordCount;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (keys[i].first == keys[i - 1].first && keys[i].second < stop) stop = keys[i].second;
    }
    m_index.reserve(keys.size());
    for (const auto& [key, r] : keys) {
        if (r < stop) m_index.emplace_back(key, RecordAt(r));
    }
    if (stop < m_recordCount) {
        sys::ConsoleLog("table %u: key %d repeats at record %d; key lookups stop before it", m_id,
                        ReadInt32(RecordAt(stop) + offset), stop);
        return 0;
    }
    return 1;
}

const unsigned char* DBFile::RecordAt(int line) const {
    if (line < 0 || line >= m_recordCount) return nullptr;
    return m_records.get() + static_cast<std::size_t>(line) * static_cast<std::size_t>(m_recordSize);
}

const unsigned char* DBFile::FindKey(int key) const {
    auto found = std::lower_bound(m_index.begin(), m_index.end(), key,
                                  [](const auto& entry, int k) { return entry.first < k; });
    return found != m_index.end() && found->first == key ? found->second : nullptr;
}

const void* DBFile::GetFieldsByIndexKey(int key) const {
    return FindKey(key);
}

const void* DBFile::GetFieldsByPosistion(int line, int column) const {
    const unsigned char* record = RecordAt(line);
    if (!record || column < 0 || column >= m_fieldCount) return nullptr;
    return record + m_fields[static_cast<std::size_t>(column)].offset;
}

const void* DBFile::GetFirstFieldsByColumn(int column, const void* value) const {
    if (!value || column < 0 || column >= m_fieldCount) return nullptr;
    const FIELD_RE& field = m_fields[static_cast<std::size_t>(column)];
    const bool isText = field.type == T_STRING || field.type == T_UINT64;
    for (int r = 0; r < m_recordCount; ++r) {
        const unsigned char* record = RecordAt(r);
        const unsigned char* cell = record + field.offset;
        if (isText) {
            std::uint32_t position;
            std::memcpy(&position, cell, sizeof position);
            if (std::strcmp(PoolText(position), static_cast<const char*>(value)) == 0) return record;
        } else if (std::memcmp(cell, value, static_cast<std::size_t>(field.width)) == 0) {
            return record;
        }
    }
    return nullptr;
}

const char* DBFile::PoolText(std::uint32_t offset) const {
    // The pool ends with a zero byte, so any position inside it starts a terminated text.
    return offset < m_pool.size() ? m_pool.data() + offset : nullptr;
}

DBRecord DBFile::GetRecord(const void* record) const {
    if (!record || m_recordCount == 0) return DBRecord();
    const auto at = reinterpret_cast<std::uintptr_t>(record);
    const auto first = reinterpret_cast<std::uintptr_t>(m_records.get());
    const std::uintptr_t bytes =
        static_cast<std::uintptr_t>(m_recordCount) * static_cast<std::uintptr_t>(m_recordSize);
    if (at < first || at >= first + bytes || (at - first) % static_cast<std::uintptr_t>(m_recordSize) != 0) {
        return DBRecord();
    }
    return DBRecord(this, static_cast<const unsigned char*>(record));
}

DBRecord DBFile::GetRecordByLine(int line) const {
    const unsigned char* record = RecordAt(line);
    return record ? DBRecord(this, record) : DBRecord();
}

DBRecord DBFile::GetRecordByKey(int key) const {
    const unsigned char* record = FindKey(key);
    return record ? DBRecord(this, record) : DBRecord();
}

const char* DBFile::GetLineFromMemory(char* buffer, int size, const char* from, const char* end,
                                      bool* overlong) {
    if (overlong) *overlong = false;
    if (buffer && size > 0) buffer[0] = '\0';
    LineSpan span;
    if (!buffer || size <= 0 || !NextLine(from, end, span)) return nullptr;
    const std::size_t room = static_cast<std::size_t>(size) - 1;
    const std::size_t kept = span.Length() < room ? span.Length() : room;
    std::memcpy(buffer, span.begin, kept);
    buffer[kept] = '\0';
    if (overlong) *overlong = span.Length() > room;
    return span.next;
}

int DBFile::ConvertStringToVector(const char* text, std::vector<std::string>& pieces, const char* separator) {
    pieces.clear();
    if (!text || !separator || !*text || !*separator) return 0;
    const std::size_t step = std::strlen(separator);
    const char* start = text;
    for (const char* hit; (hit = std::strstr(start, separator)); start = hit + step) {
        pieces.emplace_back(start, static_cast<std::size_t>(hit - start));
    }
    pieces.emplace_back(start);
    return static_cast<int>(pieces.size());
}

// ---- DBRecord ----

int DBRecord::GetCellCount() const {
    return m_cells ? m_file->CellCount() : 0;
}

int DBRecord::GetInt(int cell, int fallback) const {
    if (!m_cells || cell < 0 || cell >= m_file->CellCount()) return fallback;
    if (m_file->KindOf(cell) != DBFile::CellKind::Int) return fallback;
    return ReadInt32(m_cells + cell * 4);
}

float DBRecord::GetFloat(int cell, float fallback) const {
    if (!m_cells || cell < 0 || cell >= m_file->CellCount()) return fallback;
    if (m_file->KindOf(cell) != DBFile::CellKind::Float) return fallback;
    float v;
    std::memcpy(&v, m_cells + cell * 4, sizeof v);
    return v;
}

const char* DBRecord::GetText(int cell, const char* fallback) const {
    if (!m_cells || cell < 0 || cell >= m_file->CellCount()) return fallback;
    const DBFile::CellKind kind = m_file->KindOf(cell);
    if (kind != DBFile::CellKind::Text && kind != DBFile::CellKind::NumberText) return fallback;
    std::uint32_t position;
    std::memcpy(&position, m_cells + cell * 4, sizeof position);
    const char* text = m_file->PoolText(position);
    return text ? text : fallback;
}

std::int64_t DBRecord::GetInt64(int cell, std::int64_t fallback) const {
    if (!m_cells || cell < 0 || cell >= m_file->CellCount()) return fallback;
    const unsigned char* at = m_cells + cell * 4;
    switch (m_file->KindOf(cell)) {
        case DBFile::CellKind::Int64: {
            std::int64_t v;
            std::memcpy(&v, at, sizeof v);
            return v;
        }
        case DBFile::CellKind::Int:
            return ReadInt32(at);
        case DBFile::CellKind::NumberText: {
            const char* text = GetText(cell, nullptr);
            return text ? static_cast<std::int64_t>(std::strtoull(text, nullptr, 10)) : fallback;
        }
        default:
            return fallback;
    }
}
