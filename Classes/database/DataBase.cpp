// Reading one stored table file: whole-file read through the search paths, de-scrambling, parsing.
#include "DataBase.h"

#include <limits>

#include "GameLog.h"
#include "TableCodec.h"
#include "system/Console.h"
#include "system/FileUtils.h"

// Turns a stored table file into a loaded DBFile: the bytes are read whole, de-scrambled in place
// and handed to the parser, and any failing step ends the load with 0. The DBFile made here is
// only reset later, not replaced, so the methods use m_file unchecked.
DataBase::DataBase(int index) : m_file(std::make_unique<DBFile>(static_cast<unsigned>(index))) {}

DataBase::~DataBase() = default;

int DataBase::CreateDBFromFile(const char* fileName) {
    std::string bytes;
    return CreateDBFromFile(fileName, bytes);
}

int DataBase::CreateDBFromFile(const char* fileName, std::string& bytes) {
    if (!fileName) {
        sys::ConsoleLog("file name = null");
        return 0;
    }
    sys::ConsoleLog("DataBase::CreateDBFromFile = %s", fileName);
    // The table reflects the file last read, also when that read fails.
    m_file->Reset(m_file->GetDBFileID());
    if (!sys::FileUtils::Shared().ReadWhole(fileName, bytes)) {
        sys::ConsoleLog("table file missing or unreadable: %s", fileName);
        return 0;
    }
    // Keeps the cast below from wrapping where unsigned long is narrower than size_t.
    if (bytes.size() > std::numeric_limits<unsigned long>::max()) return 0;
    unsigned long length = static_cast<unsigned long>(bytes.size());
    // UncryData would refuse such a file without a log line; testing here lets the console name
    // it.
    if (length <= tablecodec::kTrailerSize) {
        sys::ConsoleLog("table file too short: %s (%lu bytes)", fileName, length);
        return 0;
    }
    // Shortens `length` but not `bytes`: of 1009 stored bytes 1000 are text, and the trailer stays
    // in the buffer, so the parser must be given `length`, not bytes.size().
    if (!UncryData(bytes.data(), length, tablecodec::PassText())) return 0;
    return CreateDBFromMemory(bytes.data(), length);
}

int DataBase::UncryData(char* data, unsigned long& length, const std::string& passText) {
    // Unscramble takes a size_t by reference, so it works on a copy, written back only on Ok.
    std::size_t size = length;
    switch (tablecodec::Unscramble(data, size, passText)) {
        case tablecodec::Result::Ok:
            length = static_cast<unsigned long>(size);
            return 1;
        case tablecodec::Result::TooShort:
            return 0;
        case tablecodec::Result::BadTrailer:
            GAME_LOG(0, "passward error!");
            sys::ConsoleLog("passward error!");
            return 0;
    }
    return 0;
}

int DataBase::CreateDBFromMemory(const char* text, unsigned long long length) {
    if (!text) {
        sys::ConsoleLog("read fail");
        return 0;
    }
    // A null or empty text leaves earlier content in place, while an oversized one empties the
    // table.
    if (length == 0) return 0;
    if (length > DBFile::kMaxTextBytes) {
        // Checked before the end pointer is formed.
        sys::ConsoleLog("table %d: text of %llu bytes refused", GetDBFileID(), length);
        m_file->Reset(m_file->GetDBFileID());
        return 0;
    }
    return m_file->CreateDBFromMemory(text, text + length);
}
