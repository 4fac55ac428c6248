// Fuzz target: arbitrary bytes through the table de-scrambler and the table parser, then every lookup.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "DataBase.h"
#include "TableCodec.h"
#include "system/Console.h"

namespace {

// Reads every cell of every record through every accessor, and every key lookup.
std::size_t Walk(const DataBase& table) {
    std::size_t touched = 0;
    for (int line = -1; line <= table.GetRecordsNum(); ++line) {
        const DBRecord record = table.GetRecordByLineNum(line);
        for (int cell = -1; cell <= record.GetCellCount() + 1; ++cell) {
            touched += static_cast<std::size_t>(record.GetInt(cell, 0));
            touched += static_cast<std::size_t>(record.GetInt64(cell, 0));
            touched += std::strlen(record.GetText(cell, ""));
            const float f = record.GetFloat(cell, 0.0f);
            touched += f == f ? 1 : 0;
        }
        if (!record.IsNull()) {
            const int key = record.GetInt(0, 0);
            const void* raw = table.GetFieldsByIndexKey(key);
            if (raw && table.GetRecord(raw).IsNull()) std::abort();
            // Wide enough for any column: a text, or the 4 or 8 bytes of a number.
            static const char probe[16] = "x";
            for (int column = 0; column < table.GetFieldsNum(); ++column) {
                touched += table.GetFirstFieldsByColumn(column, probe) != nullptr;
            }
        }
    }
    return touched;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (sys::SetConsoleEcho(false), true);
    (void)quiet;
    const std::string pass = tablecodec::PassText();
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    // The bytes as a stored file: de-scrambled in place, and parsed when the trailer matches.
    {
        std::vector<char> stored(bytes.begin(), bytes.end());
        unsigned long length = stored.size();
        DataBase table(1);
        if (!stored.empty() && DataBase::UncryData(stored.data(), length, pass)) {
            table.CreateDBFromMemory(stored.data(), length);
        }
        Walk(table);
    }

    // The bytes as plain text, parsed directly and after a trip through packing and de-scrambling:
    // both must give the same table.
    std::vector<char> plain(bytes.begin(), bytes.end());
    DataBase direct(2);
    direct.CreateDBFromMemory(plain.empty() ? "" : plain.data(), plain.size());
    Walk(direct);

    std::string packed = tablecodec::Scramble(bytes, pass);
    unsigned long length = packed.size();
    DataBase unpacked(3);
    if (!bytes.empty()) {
        if (!DataBase::UncryData(packed.data(), length, pass)) std::abort();
        unpacked.CreateDBFromMemory(packed.data(), length);
    }
    if (unpacked.GetRecordsNum() != direct.GetRecordsNum() ||
        unpacked.GetFieldsNum() != direct.GetFieldsNum()) {
        std::abort();
    }
    return 0;
}
