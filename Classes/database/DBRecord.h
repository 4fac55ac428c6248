// A checked view of one table record: cells read by number, the caller's default when absent.
#pragma once

#include <cstdint>

class DBFile;

// Records are rows of 4-byte cells: column k of a table without "LLONG" columns is cell k, an
// "LLONG" column takes two cells. Each accessor reads only cells of its own kind and gives the
// caller's default for a null record, a cell past the end of the record (a table replaced by an
// update may have fewer columns) or a cell of another kind:
//   GetInt    INT cells;
//   GetFloat  FLOAT cells;
//   GetText   STRING and UINT64/UINT cells (and every column of an unknown type name);
//   GetInt64  the first cell of an LLONG column, INT cells (widened), and UINT64/UINT cells, whose
//             text is read as a decimal number (all 64 bits kept).
// A text stays valid while its table is loaded. A view is as long-lived as its table: keep table
// ids and keys, not views, across a table reload.
class DBRecord {
public:
    DBRecord() = default;

    bool IsNull() const { return m_cells == nullptr; }
    explicit operator bool() const { return m_cells != nullptr; }
    // The record's first byte inside its table, or null.
    const void* Raw() const { return m_cells; }
    // Number of 4-byte cells of the record; 0 for a null record.
    int GetCellCount() const;

    int GetInt(int cell, int fallback) const;
    float GetFloat(int cell, float fallback) const;
    const char* GetText(int cell, const char* fallback) const;
    // The same text from the wide pool of a table read from wide text; the fallback where GetText
    // gives it, and for a table read from narrow text.
    const wchar_t* GetWideText(int cell, const wchar_t* fallback) const;
    std::int64_t GetInt64(int cell, std::int64_t fallback) const;

private:
    friend class DBFile;
    DBRecord(const DBFile* file, const unsigned char* cells) : m_file(file), m_cells(cells) {}

    const DBFile* m_file = nullptr;          // owner of the record (through its DataBase)
    const unsigned char* m_cells = nullptr;  // inside m_file's record block
};
