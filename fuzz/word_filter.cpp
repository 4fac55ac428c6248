// The forbidden-word filters over a filter table and a text, both from the input (the table comes
// with downloaded resources, the text from a player): no crash, a refusal whenever a word was starred,
// never a longer text, and valid UTF-8 out whenever the text and every word were valid UTF-8.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "DataBase.h"
#include "DataBaseSystem.h"
#include "UtilTools.h"
#include "system/Console.h"

namespace {

constexpr int kFilterTable = 24;
// The word in the second column; a 1 in the third refuses the whole text.
const char kHeader[] = "id\tword\trefuse\nINT\tSTRING\tINT\n";

// Well-formed UTF-8: no stray continuation byte, no overlong form, no surrogate, nothing above U+10FFFF.
bool ValidUtf8(const std::string& text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const unsigned char* end = p + text.size();
    while (p < end) {
        const unsigned char lead = *p++;
        if (lead < 0x80) continue;
        int more = 0;
        std::uint32_t code = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            more = 1;
            code = lead & 0x1Fu;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            more = 2;
            code = lead & 0x0Fu;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            more = 3;
            code = lead & 0x07u;
        } else {
            return false;
        }
        if (end - p < more) return false;
        for (int i = 0; i < more; ++i, ++p) {
            if ((*p & 0xC0u) != 0x80u) return false;
            code = code << 6 | (*p & 0x3Fu);
        }
        if ((more == 2 && code < 0x800) || (more == 3 && code < 0x10000) || code > 0x10FFFF ||
            (code >= 0xD800 && code <= 0xDFFF)) {
            return false;
        }
    }
    return true;
}

}  // namespace

// Input: the table's lines (after a fixed header), a zero byte, then the text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        sys::SetConsoleEcho(false);
        // Loading a table prints its record size on the standard output.
        return std::freopen("/dev/null", "w", stdout) != nullptr;
    }();
    (void)quiet;
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t zero = input.find('\0');
    const std::string rows = input.substr(0, zero);
    const std::string text = zero == std::string::npos ? std::string() : input.substr(zero + 1);

    DataBaseSystem& tables = *DataBaseSystem::GetSingleton();
    tables.Release();
    auto table = std::make_unique<DataBase>(kFilterTable);
    const std::string plain = kHeader + rows;
    table->CreateDBFromMemory(plain.data(), plain.size());
    if (!tables.AddDataBase(kFilterTable, std::move(table))) std::abort();

    bool wordsValid = true;
    const DataBase& filter = *tables.GetDataBase(kFilterTable);
    for (int line = 0; line < filter.GetRecordsNum(); ++line) {
        wordsValid = wordsValid && ValidUtf8(filter.GetRecordByLineNum(line).GetText(1, ""));
    }

    const int accepted = UtilTools::Fiter(text.c_str());
    const std::string filtered = filterContent(text);
    if (accepted != 0 && accepted != 1) std::abort();
    if (filtered.size() > text.size()) std::abort();  // each star stands for at least one byte
    // A text the name check takes holds no word, so the chat filter leaves it as it is.
    if (accepted == 1 && text.find('\0') == std::string::npos && filtered != text) std::abort();
    if (wordsValid && ValidUtf8(text) && !ValidUtf8(filtered)) std::abort();
    return 0;
}
