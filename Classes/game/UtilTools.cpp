// Language texts, conversions, list splitting, date texts and the forbidden-word filters of UtilTools.
#include "UtilTools.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "DataBaseSystem.h"
#include "TableRow.h"
#include "TextFormat.h"
#include "main.h"
#include "stage/Node.h"
#include "stage/TextLabel.h"
#include "system/Clock.h"

namespace {

// Formats one or a few numbers into a 64-byte stack buffer. snprintf returns the length the full
// text would have had, so a result of 64 or more is cut to the 63 characters really written, and a
// failure gives "". The arguments go through unchecked varargs, so use this with fixed number
// formats only; the longest one here, "%.2f" of a float, needs at most 43 characters.
template <class... Args>
std::string Print(const char* format, Args... args) {
    char buffer[64];
    const int used = std::snprintf(buffer, sizeof buffer, format, args...);
    if (used < 0) return std::string();
    return std::string(buffer, static_cast<std::size_t>(used) < sizeof buffer ? static_cast<std::size_t>(used)
                                                                              : sizeof buffer - 1);
}

constexpr int kLangTable = 21;
constexpr int kLangUITable = 22;
constexpr int kFilterTable = 24;
constexpr int kDateTimeText = 16032;

// Stars out the occurrence of `length` bytes at `at`: each character becomes one "*" (the
// continuation bytes of a UTF-8 character are dropped). Returns the number of stars written.
std::size_t StarOut(std::string& text, std::size_t at, std::size_t length) {
    const std::size_t end = std::min(text.size(), at + length);
    // The write position never passes the read position, since at most one star is written per
    // byte read. That lets the text be rewritten in place and the leftover bytes be erased in one
    // step. For an ASCII letter followed by a two-byte character, 3 bytes become 2 stars, 1 byte
    // is erased and 2 is returned.
    std::size_t write = at;
    for (std::size_t read = at; read < end; ++read) {
        const unsigned char byte = static_cast<unsigned char>(text[read]);
        if (byte >= 0x80 && byte <= 0xBF) continue;
        text[write++] = '*';
    }
    text.erase(write, end - write);
    return write - at;
}

// Whether a cell's 4 bytes are not all zero, whatever the column's type: the presence cell of the
// language tables is typed by the package data, not by us. A text cell holds its pool position,
// which is 0 exactly for the empty text.
constexpr int kPresentCell = 2;
bool CellIsSet(const DBRecord& row, int cell) {
    if (cell < 0 || cell >= row.GetCellCount()) return false;
    // Cells are 4 bytes wide and lie one after another, so cell 2 is bytes 8 to 11 of the record.
    // The range check above must come first, as the raw bytes carry no bounds of their own.
    const unsigned char* bytes = static_cast<const unsigned char*>(row.Raw()) + 4 * cell;
    return (bytes[0] | bytes[1] | bytes[2] | bytes[3]) != 0;
}

// std::string::substr throws when the start lies beyond the end. The date texts below cut at fixed
// places, and a value with too few digits then gives empty parts instead of an exception.
std::string Slice(const std::string& text, std::size_t from, std::size_t count = std::string::npos) {
    return from < text.size() ? text.substr(from, count) : std::string();
}

UtilTools::MissingTextHook g_missingText = nullptr;

}  // namespace

void UtilTools::SetMissingTextHook(MissingTextHook hook) {
    g_missingText = hook;
}

const char* UtilTools::GET_TEXT_FROM_LANG(int id, int kind) {
    const DataBase* table = TableByIndex(kind == 1 ? kLangUITable : kLangTable);
    // A missing table is carried on as a default record, so the check below handles it together
    // with a missing row.
    const DBRecord row = table ? table->GetRecordByIndexKey(id) : DBRecord();
    if (!row) {
        if (g_missingText) g_missingText(id, kind == 1 ? 1 : 0);
        return "";
    }
    // A row that exists but is marked as not present also answers "", yet the hook is not told:
    // only ids without a row are reported.
    if (!CellIsSet(row, kPresentCell)) return "";
    return row.GetText(1, "");
}

std::string UtilTools::IntToString(int value) { return Print("%d", value); }

std::string UtilTools::IntToString(unsigned value) { return Print("%d", static_cast<int>(value)); }

std::string UtilTools::IntToString(long long value) { return Print("%lld", value); }

std::string UtilTools::FloatToString(float value) { return Print("%.2f", static_cast<double>(value)); }

std::string UtilTools::UIntToString(unsigned value) { return Print("%u", value); }

int UtilTools::StringToInt(const char* text) {
    if (!text) return 0;
    // Reading into 64 bits first lets the checks below see values outside the int range; strtoll
    // itself saturates beyond its own range. Reading stops at the first character that is no
    // digit, so "12ab" gives 12 and "ab" gives 0.
    const long long value = std::strtoll(text, nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

long long UtilTools::StringToLongLong(const char* text) { return text ? std::strtoll(text, nullptr, 10) : 0; }

float UtilTools::StringToFloat(const char* text) {
    if (!text) return 0.0f;
    const double value = std::strtod(text, nullptr);
    // Narrowing a double beyond the float range is undefined; such a value is an infinity.
    if (value > FLT_MAX) return HUGE_VALF;
    // A NaN fails both comparisons and reaches the cast, which keeps it a NaN.
    if (value < -FLT_MAX) return -HUGE_VALF;
    return static_cast<float>(value);
}

unsigned UtilTools::StringToUInt(const char* text) {
    if (!text) return 0;
    // Read as signed so that a minus sign can be seen: strtoul would wrap "-1" around to a huge
    // value instead of letting it become 0.
    const long long value = std::strtoll(text, nullptr, 10);
    if (value < 0) return 0;
    if (value > static_cast<long long>(UINT_MAX)) return UINT_MAX;
    return static_cast<unsigned>(value);
}

int UtilTools::ConvertStringToVector(const char* text, std::vector<std::string>& out, const char* separator) {
    out.clear();
    // An empty separator must be refused here: strstr finds it at once at every position, and with
    // a step of 0 the loop below would never end.
    if (!text || !*text || !separator || !*separator) return 0;
    const std::size_t step = std::strlen(separator);
    const char* start = text;
    for (;;) {
        const char* hit = std::strstr(start, separator);
        const char* end = hit ? hit : start + std::strlen(start);
        // Empty pieces are dropped, so an index in the result is not a column in the text: "1,,3"
        // gives two pieces, with "3" at index 1.
        if (end > start) out.emplace_back(start, static_cast<std::size_t>(end - start));
        if (!hit) break;
        start = hit + step;
    }
    return static_cast<int>(out.size());
}

int UtilTools::ConvertStringToIntVector(const char* text, std::vector<int>& out, const char* separator) {
    out.clear();
    std::vector<std::string> pieces;
    ConvertStringToVector(text, pieces, separator);
    out.reserve(pieces.size());
    // A piece that is no number is kept as 0, so the count matches that of the text pieces:
    // "1,x,3" gives 1, 0, 3.
    for (const std::string& piece : pieces) out.push_back(StringToInt(piece.c_str()));
    return static_cast<int>(out.size());
}

int UtilTools::findInVector(int value, const std::vector<int>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i] == value) return static_cast<int>(i);
    }
    return -1;
}

unsigned UtilTools::decodeGuid(std::uint64_t guid, unsigned* a, unsigned* b, unsigned* c, unsigned* d) {
    // The shift binds tighter than the mask, so each part is moved down first and then cut to its
    // width. For 0x0001000002030004 the parts are a = 1, b = 2, c = 3 and d = 4.
    const unsigned high = static_cast<unsigned>(guid >> 48 & 0xFFFFu);
    if (a) *a = high;
    if (b) *b = static_cast<unsigned>(guid >> 24 & 0xFFFFFFu);
    if (c) *c = static_cast<unsigned>(guid >> 16 & 0xFFu);
    if (d) *d = static_cast<unsigned>(guid & 0xFFFFu);
    return high;
}

std::string UtilTools::ConvertMillisecondToTimeString(unsigned ms) {
    // Parts of a second are cut off, not rounded: 59,999 ms shows as "00:59".
    const unsigned seconds = ms / 1000;
    if (seconds < 3600) return Print("%02u:%02u", seconds / 60, seconds % 60);
    // The hours are not wrapped at a day, and two digits are only their minimum width. 3,725,000
    // ms gives "01:02:05", and the largest unsigned value gives "1193:02:47".
    return Print("%02u:%02u:%02u", ms / 3600000, seconds / 60 % 60, seconds % 60);
}

// The packed values are printed unsigned: a yyMMddHHmm of a year after 2021 does not fit an int.
std::string UtilTools::getDatestr(unsigned value) {
    const std::string digits = Print("%06u", value);
    return Slice(digits, 0, 4) + "/" + Slice(digits, 4, 2) + "/" + Slice(digits, 6);
}

std::string UtilTools::getDateHourstr(unsigned value) {
    // The zero padding keeps the cuts in place for hours below ten: 93005 becomes "093005" and
    // then "09:30:05".
    const std::string digits = Print("%06u", value);
    return Slice(digits, 0, 2) + ":" + Slice(digits, 2, 2) + ":" + Slice(digits, 4);
}

std::string UtilTools::getYearMomDateHourMinstr(unsigned value) {
    // Padded to ten places so that the cuts fall between the fields: 2403151230 gives "24/03/15
    // 12:30". The padding is a blank, not a zero, so a nine-digit value starts with a space.
    const std::string digits = Print("%10u", value);
    return Slice(digits, 0, 2) + "/" + Slice(digits, 2, 2) + "/" + Slice(digits, 4, 2) + "  " + Slice(digits, 6, 2) +
           ":" + Slice(digits, 8);
}

std::string UtilTools::ConvertToString(long long value) {
    // A yyMMddHHmm of 2022 on no longer fits an int: one that travelled as a negative 32-bit value is
    // its unsigned pattern, as the clock reads it.
    if (value < 0 && value >= INT_MIN) value = static_cast<long long>(static_cast<std::uint32_t>(value));
    // Each remainder drops the fields above and each division the fields below. 2403151230 gives
    // month 3, day 15, hour 12 and minute 30; the same time arriving as -1891816066 has been
    // turned back into that value above.
    const long long month = value % 100000000 / 1000000;
    const long long day = value % 1000000 / 10000;
    const long long hour = value % 10000 / 100;
    const long long minute = value % 100;
    // The pattern is table data, so it goes through the checked formatter and not through Print,
    // where a conversion that does not match the arguments would be undefined behaviour.
    return TextFormat::Format(GET_TEXT_FROM_LANG(kDateTimeText, 1), month, day, hour, minute);
}

int UtilTools::Fiter(const char* text) {
    if (!text || !*text) return 0;
    const DataBase* table = TableByIndex(kFilterTable);
    // Without the word table nothing can be refused, so every non-empty text passes.
    if (!table) return 1;
    for (int line = 0; line < table->GetRecordsNum(); ++line) {
        const char* word = table->GetRecordByLineNum(line).GetText(1, "");
        // An empty word would be found in every text and refuse every name.
        if (*word && std::strstr(text, word)) return 0;
    }
    return 1;
}

std::string UtilTools::FilterText(const std::string& text) {
    std::string out = text;
    const DataBase* table = TableByIndex(kFilterTable);
    if (!table) return out;
    for (int line = 0; line < table->GetRecordsNum(); ++line) {
        const std::string word = table->GetRecordByLineNum(line).GetText(1, "");
        if (word.empty()) continue;
        // Searching on after the stars: a word that stars match cannot be found again and again.
        for (std::size_t at = out.find(word); at != std::string::npos;
             at = out.find(word, at + word.size())) {
            // One star per byte keeps the length of the text, so stepping on by the word's size is
            // right here. A three-byte character turns into three stars, whereas filterContent
            // writes one.
            out.replace(at, word.size(), word.size(), '*');
        }
    }
    return out;
}

namespace {

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

bool IsDomainLabel(const std::string& label) {
    // The empty test has to come first, because front() and back() are undefined on an empty
    // string.
    if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') return false;
    return std::all_of(label.begin(), label.end(),
                       [](char c) { return IsAsciiLetter(c) || IsAsciiDigit(c) || c == '-'; });
}

}  // namespace

bool UtilTools::isEmail(const char* text) {
    if (!text) return false;
    const std::string address = text;
    const std::size_t at = address.find('@');
    if (address.size() > 254 || at == std::string::npos || at == 0 ||
        address.find('@', at + 1) != std::string::npos) {
        return false;
    }
    const std::string local = address.substr(0, at);
    const bool localOk = std::all_of(local.begin(), local.end(), [](char c) {
        // strchr also finds the terminating zero of its list, but no zero can turn up here: the
        // address was built from a zero-terminated text.
        return IsAsciiLetter(c) || IsAsciiDigit(c) || std::strchr("._%+-", c) != nullptr;
    });
    if (!localOk || local.size() > 64) return false;
    const std::string domain = address.substr(at + 1);
    std::vector<std::string> labels;
    std::size_t start = 0;
    for (std::size_t dot; (dot = domain.find('.', start)) != std::string::npos; start = dot + 1) {
        labels.push_back(domain.substr(start, dot - start));
    }
    // What follows the last dot is a label too. A domain ending in a dot adds an empty one here,
    // which IsDomainLabel refuses.
    labels.push_back(domain.substr(start));
    // At least two labels are required, so a bare host name such as "localhost" is no valid
    // domain.
    return labels.size() >= 2 && std::all_of(labels.begin(), labels.end(), IsDomainLabel);
}

bool UtilTools::isvalidAccount(const char* text) {
    if (!text) return false;
    const std::size_t length = std::strlen(text);
    if (length < 6 || length > 20 || !IsAsciiLetter(text[0])) return false;
    return std::all_of(text, text + length,
                       [](char c) { return IsAsciiLetter(c) || IsAsciiDigit(c) || c == '_'; });
}

bool UtilTools::isvalidNumAccount(const char* text) {
    if (!text) return false;
    const std::size_t length = std::strlen(text);
    return length >= 6 && length <= 20 && std::all_of(text, text + length, IsAsciiDigit);
}

// The rows are applied in table order, each to the text as the earlier rows have left it. Unlike
// FilterText, this looks at the flag in cell 2 and may shorten the text, since StarOut writes one
// star per character.
std::string filterContent(const std::string& text) {
    std::string out = text;
    const DataBase* table = TableByIndex(kFilterTable);
    if (!table) return out;
    for (int line = 0; line < table->GetRecordsNum(); ++line) {
        const DBRecord row = table->GetRecordByLineNum(line);
        const std::string word = row.GetText(1, "");
        if (word.empty()) continue;
        const bool refuseWhole = row.GetInt(2, 0) == 1;
        // The search goes on after the stars just written, so a word that stars themselves match
        // (a word of "*") cannot be found again and again.
        for (std::size_t at = out.find(word); at != std::string::npos; at = out.find(word, at)) {
            // One hit of a flagged word discards the whole text, including the stars already
            // written for earlier words.
            if (refuseWhole) return std::string();
            // The step is the number of stars, not the word's size, because the text has shrunk. A
            // word of two three-byte characters found at 4 leaves stars at 4 and 5, so the search
            // goes on at 6; stepping by 6 bytes would skip four bytes unread.
            at += StarOut(out, at, word.size());
        }
    }
    return out;
}

int compute_value(const std::string& text) {
    // Single precision: halves and ones add up exactly below 2^23, far beyond any text a field holds.
    float width = 0.0f;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // A std::string may hold zero bytes inside; the width ends at the first one, as a C string
        // would.
        if (byte == 0) break;
        if (byte < 0x80) {
            width += 0.5f;
        } else if ((byte & 0xC0) != 0x80) {
            width += 1.0f;
        }
    }
    // The cast cuts towards zero, so adding a half first rounds halves up: three ASCII letters are
    // 1.5 wide and give 2, two give 1.
    return static_cast<int>(static_cast<double>(width) + 0.5);
}

std::string dealTimeToString(int value, int kind) {
    if (value == 0) return std::string();
    if (kind == 1) {
        const std::string digits = Print("%u", static_cast<unsigned>(value));
        // Printing the number has lost a leading zero of the year. Nine digits therefore get "200"
        // and ten get "20": 905081530 becomes "20090508153000" and 2403151230 becomes
        // "20240315123000". The packed value has no seconds, hence the final "00".
        return (digits.size() % 2 ? "200" : "20") + digits + "00";
    }
    if (value < 0) return std::string();  // no month-day-time reads negative
    const std::time_t now = sys::WallTime();
    std::tm local{};
    if (!localtime_r(&now, &local)) return std::string();
    const std::string digits = Print("%d", value);
    // Months below ten lose their leading zero in the number, so an odd digit count gets it back:
    // 315123000 is completed to "0315123000" behind the year.
    return Print("%d", local.tm_year + 1900) + (digits.size() % 2 ? "0" : "") + digits;
}

std::tm getSecondByTimeString(const std::string& text) {
    std::tm out{};
    // This check also catches the "" that dealTimeToString gives for 0 or a failure, so getTime
    // then returns the all-zero record.
    if (text.size() != 14) return out;
    for (char c : text) {
        if (c < '0' || c > '9') return out;
    }
    auto field = [&text](std::size_t from, std::size_t count) { return std::atoi(text.substr(from, count).c_str()); };
    out.tm_year = field(0, 4) - 1900;
    // Kept as written, while the C library counts tm_mon from 0: mktime would take a 3 for April.
    // Take 1 off before handing the record to such functions.
    out.tm_mon = field(4, 2);
    out.tm_mday = field(6, 2);
    out.tm_hour = field(8, 2);
    out.tm_min = field(10, 2);
    out.tm_sec = field(12, 2);
    return out;
}

std::tm getTime(int value, int kind) { return getSecondByTimeString(dealTimeToString(value, kind)); }

void seekNodeChangeFont(stage::Node* node) {
    if (!node) return;
    for (const stage::Ptr<stage::Node>& child : node->Children()) {
        if (auto* label = dynamic_cast<stage::TextLabel*>(child.Get())) label->SetFontName("Microsoft YaHei");
        // Labels are descended into as well, since they are nodes that may have children. A null
        // child is harmless: the cast above gives null for it and this call returns at once.
        seekNodeChangeFont(child.Get());
    }
}

std::string getMacAddress() { return GetPhoneMIEI(); }
