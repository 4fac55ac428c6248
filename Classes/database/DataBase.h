// One static table: reads its stored file or plain text and answers lookups by key and line.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "DBFile.h"
#include "DBRecord.h"

class DataBase {
public:
    // The table index becomes the table's id.
    explicit DataBase(int index);
    virtual ~DataBase();
    DataBase(const DataBase&) = delete;
    DataBase& operator=(const DataBase&) = delete;

    // Reads a stored table file by bare name through the search paths, de-scrambles and parses it.
    // 1 on success; 0 for a missing, short or wrongly packed file (the table is then empty) and for
    // what the parser reports (DBFile::CreateDBFromMemory).
    int CreateDBFromFile(const char* fileName);
    // The same, reading into the caller's buffer, whose storage a loader of many tables reuses.
    int CreateDBFromFile(const char* fileName, std::string& buffer);
    // De-scrambles stored bytes in place with the pass text; on success the length loses the 9-byte
    // trailer and the result is 1. A trailer that does not match logs "passward error!".
    static int UncryData(char* data, unsigned long& length, const std::string& passText);
    // Parses plain table text (for instance a downloaded server list). 0 for no text or no bytes.
    int CreateDBFromMemory(const char* text, unsigned long long length);
    // The same for wide (UTF-32) text of `length` units; the texts are also kept wide.
    int CreateDBFromMemory(const wchar_t* text, unsigned long long length);
    // A null text of no stated width is narrow.
    int CreateDBFromMemory(std::nullptr_t, unsigned long long length) {
        return CreateDBFromMemory(static_cast<const char*>(nullptr), length);
    }

    // Raw records: the first byte of a record of 4-byte cells inside the table, or null.
    const void* GetFieldsByIndexKey(int key) const { return m_file->GetFieldsByIndexKey(key); }
    const void* GetFieldsByLineNum(int n) const { return m_file->GetFieldsByPosistion(n, 0); }
    const void* GetFirstFieldsByColumn(int column, const void* value) const {
        return m_file->GetFirstFieldsByColumn(column, value);
    }

    // Checked views of the same records (DBRecord): how game code reads cells.
    DBRecord GetRecordByIndexKey(int key) const { return m_file->GetRecordByKey(key); }
    DBRecord GetRecordByLineNum(int n) const { return m_file->GetRecordByLine(n); }
    // The view of a raw record of this table; a null view for any other pointer.
    DBRecord GetRecord(const void* record) const { return m_file->GetRecord(record); }

    int GetRecordsNum() const { return m_file->GetRecordsNum(); }
    int GetFieldsNum() const { return m_file->GetFieldsNum(); }
    int GetDBFileID() const { return static_cast<int>(m_file->GetDBFileID()); }
    const DBFile& GetDBFile() const { return *m_file; }

private:
    std::unique_ptr<DBFile> m_file;
};
