// Parses table text into fixed-width records with a de-duplicated string pool and a key index.
#include "DBFile.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <unordered_map>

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

bool IsLineEnd(char c) { return c == '\0' || c == '\r' || c == '\n'; }

// Cuts a line held in `line` at every tab, in place: each piece ends with a zero byte, so numbers
// parse with the C library, and its view excludes that byte. An empty line has no pieces.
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
    pieces.emplace_back(start, static_cast<std::size_t>(stop - start));
}

std::int32_t ReadInt32(const unsigned char* cell) {
    std::int32_t v;
    std::memcpy(&v, cell, sizeof v);
    return v;
}

}  // namespace

// The pool while a table is parsed: laid out in a buffer that cannot grow past the bound given at
// construction, so the texts it remembers never move.
class DBFile::PoolBuilder {
public:
    // Pool size is at most 1 + the sum of (length + 1) over the texts, and every text is a piece of
    // a line followed by a tab or a line end, so 2 + the text size bounds it.
    explicit PoolBuilder(std::size_t textBytes) : m_capacity(textBytes + 2), m_bytes(new char[m_capacity]) {
        m_bytes[0] = '\0';
    }

    std::uint32_t Add(std::string_view text) {
        if (text.empty()) return 0;
        auto found = m_positions.find(text);
        if (found != m_positions.end()) return found->second;
        if (m_length + text.size() + 1 > m_capacity) {
            // Cannot happen for pieces of the parsed text; refuse rather than write past the end.
            sys::ConsoleLog("table pool bound exceeded; text dropped");
            return 0;
        }
        const auto position = static_cast<std::uint32_t>(m_length);
        std::memcpy(m_bytes.get() + m_length, text.data(), text.size());
        m_bytes[m_length + text.size()] = '\0';
        m_positions.emplace(std::string_view(m_bytes.get() + m_length, text.size()), position);
        m_length += text.size() + 1;
        return position;
    }

    std::vector<char> Finish() const { return std::vector<char>(m_bytes.get(), m_bytes.get() + m_length); }

private:
    std::size_t m_capacity;
    std::unique_ptr<char[]> m_bytes;
    std::size_t m_length = 1;  // byte 0 is the empty text
    std::unordered_map<std::string_view, std::uint32_t> m_positions;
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
            case T_INT_OTHER: m_cellKinds.push_back(CellKind::Int); break;
            case T_FLOAT: m_cellKinds.push_back(CellKind::Float); break;
            case T_STRING: m_cellKinds.push_back(CellKind::Text); break;
            case T_UINT64: m_cellKinds.push_back(CellKind::NumberText); break;
            case T_LLONG:
                m_cellKinds.push_back(CellKind::Int64);
                m_cellKinds.push_back(CellKind::Int64High);
                break;
        }
    }
    m_fieldCount = static_cast<int>(m_fields.size());
}

bool DBFile::IsRecordLine(const std::vector<std::string_view>& pieces) const {
    // Not a comment ("#..."), one piece per column, and a first piece to key it by.
    return static_cast<int>(pieces.size()) == m_fieldCount && !pieces[0].empty() && pieces[0][0] != '#';
}

void DBFile::WriteCell(unsigned char* record, const FIELD_RE& field, std::string_view piece, PoolBuilder& pool) {
    unsigned char* cell = record + field.offset;
    // Each piece is followed by its zero byte in the line buffer (SplitInPlace).
    const char* text = piece.data();
    switch (field.type) {
        case T_INT:
        case T_INT_OTHER: {
            // As atoi does on this platform, without its undefined behaviour on overflow.
            const auto v = static_cast<std::int32_t>(std::strtol(text, nullptr, 10));
            std::memcpy(cell, &v, sizeof v);
            break;
        }
        case T_FLOAT: {
            const double d = std::strtod(text, nullptr);
            // Out of single range becomes the infinity narrowing gives, not undefined behaviour.
            const float v = d > FLT_MAX ? HUGE_VALF : d < -FLT_MAX ? -HUGE_VALF : static_cast<float>(d);
            std::memcpy(cell, &v, sizeof v);
            break;
        }
        case T_LLONG: {
            const std::int64_t v = std::strtoll(text, nullptr, 10);
            std::memcpy(cell, &v, sizeof v);
            break;
        }
        case T_STRING:
        case T_UINT64: {
            const std::uint32_t position = pool.Add(piece);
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

    std::vector<char> buffer(kLineBufferSize);
    char* line = buffer.data();
    bool overlong = false;
    const char* next = GetLineFromMemory(line, kLineBufferSize, begin, end);  // titles, ignored
    if (next) next = GetLineFromMemory(line, kLineBufferSize, next, end, &overlong);
    if (!next) return 0;
    if (overlong) {
        sys::ConsoleLog("table %u: type line longer than %d characters", m_id, kLineBufferSize - 1);
        return 0;
    }
    std::vector<std::string_view> pieces;
    SplitInPlace(line, std::strlen(line), pieces);
    ReadTypes(pieces);
    if (m_fieldCount == 0) return 0;
    const char* const firstRecord = next;

    // Both passes read the same lines and accept the same ones.
    auto forEachRecord = [&](const std::function<void(int lineNumber)>& accept, bool report) {
        int lineNumber = 2;
        for (const char* from = firstRecord; (from = GetLineFromMemory(line, kLineBufferSize, from, end, &overlong));) {
            ++lineNumber;
            if (overlong) {
                // Never half a record, nor its rest read as another one.
                if (report) {
                    sys::ConsoleLog("table %u: line %d longer than %d characters skipped", m_id, lineNumber,
                                    kLineBufferSize - 1);
                }
                continue;
            }
            SplitInPlace(line, std::strlen(line), pieces);
            if (IsRecordLine(pieces)) accept(lineNumber);
        }
    };

    int count = 0;
    forEachRecord([&](int) { ++count; }, true);

    const std::size_t blockBytes = static_cast<std::size_t>(count) * static_cast<std::size_t>(m_recordSize);
    if (blockBytes > 0) m_records.reset(new unsigned char[blockBytes]());
    PoolBuilder pool(textBytes);
    int row = 0;
    forEachRecord(
        [&](int) {
            unsigned char* record = m_records.get() + static_cast<std::size_t>(row) * m_recordSize;
            for (int k = 0; k < m_fieldCount; ++k) WriteCell(record, m_fields[k], pieces[k], pool);
            ++row;
        },
        false);
    m_recordCount = count;
    m_pool = pool.Finish();
    return CreateDBFileIndex(0);
}

int DBFile::CreateDBFileIndex(int column) {
    if (column < 0 || column >= m_fieldCount) return 0;
    m_index.clear();
    const std::int32_t offset = m_fields[static_cast<std::size_t>(column)].offset;
    for (int r = 0; r < m_recordCount; ++r) {
        const unsigned char* record = RecordAt(r);
        const std::int32_t key = ReadInt32(record + offset);
        if (!m_index.emplace(key, record).second) {
            sys::ConsoleLog("table %u: key %d repeats at record %d; key lookups stop before it", m_id, key, r);
            return 0;
        }
    }
    return 1;
}

const unsigned char* DBFile::RecordAt(int line) const {
    if (line < 0 || line >= m_recordCount) return nullptr;
    return m_records.get() + static_cast<std::size_t>(line) * static_cast<std::size_t>(m_recordSize);
}

const void* DBFile::GetFieldsByIndexKey(int key) const {
    auto found = m_index.find(key);
    return found == m_index.end() ? nullptr : found->second;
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
    const std::uintptr_t bytes = static_cast<std::uintptr_t>(m_recordCount) * static_cast<std::uintptr_t>(m_recordSize);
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
    auto found = m_index.find(key);
    return found == m_index.end() ? DBRecord() : DBRecord(this, found->second);
}

const char* DBFile::GetLineFromMemory(char* buffer, int size, const char* from, const char* end, bool* overlong) {
    if (overlong) *overlong = false;
    if (buffer && size > 0) buffer[0] = '\0';
    if (!buffer || size <= 0 || !from || !end || from >= end || *from == '\0') return nullptr;
    const char* p = from;
    int n = 0;
    while (p < end && !IsLineEnd(*p) && n < size - 1) buffer[n++] = *p++;
    buffer[n] = '\0';
    if (p < end && !IsLineEnd(*p)) {
        if (overlong) *overlong = true;
        while (p < end && !IsLineEnd(*p)) ++p;
    }
    while (p < end && (*p == '\r' || *p == '\n')) ++p;
    return p;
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

int DBRecord::GetCellCount() const { return m_cells ? m_file->CellCount() : 0; }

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
        case DBFile::CellKind::Int: return ReadInt32(at);
        case DBFile::CellKind::NumberText: {
            const char* text = GetText(cell, nullptr);
            return text ? static_cast<std::int64_t>(std::strtoull(text, nullptr, 10)) : fallback;
        }
        default: return fallback;
    }
}
