// Tables read from wide-character text: the wide twin of the parser, its wide pool and the wide
// text accessor.
#include <algorithm>
#include <cstring>
#include <cwchar>
#include <vector>

#include "DBFile.h"
#include "DBRecord.h"
#include "DataBase.h"
#include "XStdio.h"
#include "system/Console.h"

// Wide table text is bounded here, turned into UTF-8 by DBFile and handed to the narrow parser, so
// one parser serves both kinds of text. After the parse, a wide copy of the string pool is built
// beside the narrow one. Text cells keep their narrow pool offset; m_wideOffsets maps that offset
// to the place in m_widePool, which is how GetWideText finds its answer. The returned pointers lie
// inside m_widePool, so rebuilding the pool invalidates them.
int DataBase::CreateDBFromMemory(const wchar_t* text, unsigned long long length) {
    if (!text) {
        sys::ConsoleLog("read fail");
        return 0;
    }
    if (length == 0) return 0;
    // A unit is at most four UTF-8 bytes: checked before the end pointer is formed.
    if (length > DBFile::kMaxTextBytes / 4) {
        sys::ConsoleLog("table %d: wide text of %llu units refused", GetDBFileID(), length);
        m_file->Reset(m_file->GetDBFileID());
        return 0;
    }
    return m_file->CreateDBFromMemory(text, text + length);
}

int DBFile::CreateDBFromMemory(const wchar_t* begin, const wchar_t* end) {
    Reset(m_id);
    if (!begin || !end || end < begin) return 0;
    const std::size_t units = static_cast<std::size_t>(end - begin);
    if (units > kMaxTextBytes / 4) {
        sys::ConsoleLog("table %u: wide text of %zu units refused", m_id, units);
        return 0;
    }
    // A zero unit ends the text, as a zero byte ends narrow text.
    std::vector<wchar_t> wide(begin, end);
    wide.push_back(L'\0');
    // Room for the worst case plus the terminator: 3 units give 13 bytes.
    std::vector<char> text(std::wcslen(wide.data()) * 4 + 1);
    const int bytes = XStdio::WideChar2MultiByte(wide.data(), text.data(), static_cast<int>(text.size()));
    if (bytes < 0) return 0;
    const int result = CreateDBFromMemory(text.data(), text.data() + bytes);
    // Must follow the parse, because it walks the m_pool that the parse filled.
    BuildWidePool();
    return result;
}

// Starts at 1 because offset 0 is the shared empty text. Narrow and wide positions drift apart:
// with "é" (two bytes) first and "b" next, the narrow offsets are 1 and 4, the wide ones 1 and 3.
void DBFile::BuildWidePool() {
    m_widePool.assign(1, L'\0');
    m_wideOffsets.clear();
    std::vector<wchar_t> units;
    for (std::size_t at = 1; at < m_pool.size();) {
        const char* text = m_pool.data() + at;
        const std::size_t length = std::strlen(text);
        units.resize(length + 1);
        const int n = XStdio::MultiByte2WideChar(text, units.data(), static_cast<int>(units.size()));
        // Recorded before the text is appended, so it marks the start. Offsets are added in rising
        // order, which the binary search in WidePoolText relies on.
        m_wideOffsets.emplace_back(static_cast<std::uint32_t>(at),
                                   static_cast<std::uint32_t>(m_widePool.size()));
        // A text that fails to convert keeps its entry and reads as empty.
        if (n > 0) m_widePool.insert(m_widePool.end(), units.data(), units.data() + n);
        m_widePool.push_back(L'\0');
        at += length + 1;
    }
}

const wchar_t* DBFile::WidePoolText(std::uint32_t offset) const {
    if (m_widePool.empty()) return nullptr;
    if (offset == 0) return m_widePool.data();
    auto found = std::lower_bound(m_wideOffsets.begin(), m_wideOffsets.end(), offset,
                                  [](const auto& entry, std::uint32_t o) { return entry.first < o; });
    // Only the start of a pooled text matches; an offset inside one gives null.
    if (found == m_wideOffsets.end() || found->first != offset) return nullptr;
    return m_widePool.data() + found->second;
}

const wchar_t* DBRecord::GetWideText(int cell, const wchar_t* fallback) const {
    // The narrow accessor decides whether the cell holds text before its four bytes are read as a
    // pool offset.
    if (!GetText(cell, nullptr)) return fallback;
    std::uint32_t position;
    std::memcpy(&position, m_cells + cell * 4, sizeof position);
    const wchar_t* text = m_file->WidePoolText(position);
    return text ? text : fallback;
}
