// One table in memory: the parser of table text, its fixed-width records, string pool and key index.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "DBRecord.h"

// Table text is UTF-8 with lines ended by any run of CR and LF: line 1 holds column titles
// (ignored), line 2 one type name per column, every further line one record. Cells are separated by
// one tab. A zero byte ends the text. Used only through DataBase.
class DBFile {
public:
    enum FIELD_TYPE {
        T_INT = 0,
        T_FLOAT = 1,
        T_STRING = 2,
        T_UINT64 = 3,     // kept as text, not converted
        T_INT_OTHER = 4,  // stored like T_INT; no type name makes it
        T_LLONG = 5,      // 8 bytes, two cells
    };

    struct FIELD_RE {
        FIELD_TYPE type;
        std::int32_t offset;  // of the cell within the record, in bytes
        std::int32_t width;   // 4 or 8
    };

    // Longest line read whole is kLineBufferSize - 1 characters; a longer line is read as its first
    // kLineBufferSize - 1 characters, cut before a character they would split, and its rest skipped.
    static constexpr int kLineBufferSize = 10240;
    // Larger texts are refused: far above any shipped table, and it keeps every pool offset and
    // record count well inside 32 bits.
    static constexpr std::size_t kMaxTextBytes = std::size_t{16} << 20;

    explicit DBFile(unsigned id);
    virtual ~DBFile();
    DBFile(const DBFile&) = delete;
    DBFile& operator=(const DBFile&) = delete;

    // Frees records, pool and index, forgets the columns and takes the id.
    void Reset(unsigned id);

    // Parses the text in [begin, end), replacing any content. 1 when the table loaded and every key
    // of column 0 is distinct; 0 without a type line or for a refused text (table empty), and 0 for a
    // duplicate key (records kept; key lookups find only the records before the first duplicate).
    int CreateDBFromMemory(const char* begin, const char* end);
    // The wide-character twin: UTF-32 text in [begin, end) (a zero unit ends it) read by the same
    // rules, as its UTF-8 form, so the line limit counts UTF-8 bytes. Besides the pool it fills the
    // wide pool, from which DBRecord::GetWideText reads. Units that are no character become U+FFFD.
    int CreateDBFromMemory(const wchar_t* begin, const wchar_t* end);
    // Indexes the records by the 32-bit value of a column's first cell; stops at the first key met
    // twice (0). 0 for a column out of range.
    int CreateDBFileIndex(int column);

    const void* GetFieldsByIndexKey(int key) const;
    // The cell of a column in record `line`; column 0 is the record itself. Null out of range.
    const void* GetFieldsByPosistion(int line, int column) const;
    // The first record whose column equals the value: a text column compares texts (`value` a
    // zero-terminated text), any other the column's 4 or 8 bytes (`value` points at that many).
    // Null for a column out of range or no match.
    const void* GetFirstFieldsByColumn(int column, const void* value) const;

    DBRecord GetRecord(const void* record) const;  // null view unless `record` starts a record here
    DBRecord GetRecordByLine(int line) const;
    DBRecord GetRecordByKey(int key) const;

    unsigned GetDBFileID() const { return m_id; }
    int GetFieldsNum() const { return m_fieldCount; }
    int GetRecordsNum() const { return m_recordCount; }
    int GetRecordSize() const { return m_recordSize; }
    const std::vector<FIELD_RE>& GetFields() const { return m_fields; }
    // The pool: byte 0 is the empty text, then each distinct text once with its zero byte.
    const std::vector<char>& GetStringPool() const { return m_pool; }
    // The wide pool of a table read from wide text: unit 0 is the empty text, then each distinct
    // text once with its zero unit, in the order of the pool. Empty for a table read from narrow text.
    const std::vector<wchar_t>& GetWideStringPool() const { return m_widePool; }

    // Copies one line (at most size - 1 characters) into the buffer and returns where the next line
    // starts, or null at the end of the text (`from` at `end` or at a zero byte). A line longer than
    // size - 1 characters is cut there and its rest skipped; `overlong` then says so.
    static const char* GetLineFromMemory(char* buffer, int size, const char* from, const char* end,
                                         bool* overlong = nullptr);
    // Cuts the text at every separator, keeping empty pieces; 0 for a null or empty text or separator.
    static int ConvertStringToVector(const char* text, std::vector<std::string>& pieces,
                                     const char* separator);

private:
    friend class DBRecord;
    enum class CellKind : std::uint8_t { Int, Float, Text, NumberText, Int64, Int64High };
    class PoolBuilder;

    void ReadTypes(const std::vector<std::string_view>& names);
    // Writes the cell of one column from the piece [piece, stop); bytes up to `limit` may be read.
    void WriteCell(unsigned char* record, const FIELD_RE& field, const char* piece, const char* stop,
                   const char* limit, PoolBuilder& pool, std::vector<char>& scratch);
    const char* PoolText(std::uint32_t offset) const;
    // The wide text of the pool text at `offset`; null when the table has no wide pool.
    const wchar_t* WidePoolText(std::uint32_t offset) const;
    void BuildWidePool();
    int CellCount() const { return m_recordSize / 4; }
    CellKind KindOf(int cell) const { return m_cellKinds[static_cast<std::size_t>(cell)]; }
    const unsigned char* RecordAt(int line) const;
    const unsigned char* FindKey(int key) const;

    unsigned m_id;
    std::vector<FIELD_RE> m_fields;
    std::vector<CellKind> m_cellKinds;  // one per 4-byte cell
    int m_fieldCount = 0;
    int m_recordCount = 0;
    int m_recordSize = 0;
    std::unique_ptr<unsigned char[]> m_records;  // m_recordCount * m_recordSize bytes, zeroed
    std::vector<char> m_pool;                    // never empty: byte 0 is the empty text
    std::vector<wchar_t> m_widePool;             // only after a wide parse
    // Pool offset of each distinct text with its offset in the wide pool, by pool offset.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> m_wideOffsets;
    // The key index: sorted by key, keys distinct; records point into m_records.
    std::vector<std::pair<std::int32_t, const unsigned char*>> m_index;
};
