// Text and number utilities every screen and store uses: language texts, conversions, list splitting,
// date texts and the forbidden-word filters.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <type_traits>
#include <vector>

namespace stage {
class Node;
}

class UtilTools {
public:
    // Language text `id`: kind 1 from the UI text table, any other kind from the general one; "" for a
    // missing row or one whose presence cell is 0. The text lives in the table's pool: copy it to keep
    // it past a table reload. Texts holding printf marks are filled through TextFormat only.
    static const char* GET_TEXT_FROM_LANG(int id, int kind);
    // Told about each id GET_TEXT_FROM_LANG has no row for (the play copy checks the development
    // tables with it); none by default. The answer stays "".
    using MissingTextHook = void (*)(int id, int kind);
    static void SetMissingTextHook(MissingTextHook hook);

    // Number to text.
    static std::string IntToString(int value);
    // Printed as a signed int: values above 2,147,483,647 come out negative (callers keep signed
    // quantities in unsigned fields).
    static std::string IntToString(unsigned value);
    static std::string IntToString(long long value);
    static std::string FloatToString(float value);    // two decimals
    static std::string UIntToString(unsigned value);  // "%u"

    // Text to number; 0 for a null text. Out-of-range values saturate instead of being undefined.
    static int StringToInt(const char* text);
    static long long StringToLongLong(const char* text);
    static float StringToFloat(const char* text);
    // 0 also for a negative number; values past 4,294,967,295 saturate.
    static unsigned StringToUInt(const char* text);

    // Wide-character forms of the conversions and the splitter (UTF-32 texts; same rules).
    static std::wstring IntToWString(int value);
    static std::wstring IntToWString(unsigned value);
    static std::wstring IntToWString(long long value);
    static std::wstring UIntToWString(unsigned value);
    static std::wstring FloatToWString(float value);
    static int WStringToInt(const wchar_t* text);
    static unsigned WStringToUInt(const wchar_t* text);
    static long long WStringToLongLong(const wchar_t* text);
    static float WStringToFloat(const wchar_t* text);
    static int ConvertStringToVector(const wchar_t* text, std::vector<std::wstring>& out,
                                     const wchar_t* separator);
    // UTF-32 to UTF-8 and back; units that are no character, and broken UTF-8, become U+FFFD.
    static std::string WideChar2MultiByte(const std::wstring& text);
    static std::wstring MultiByte2WideChar(const std::string& text);

    // Cuts the text at every occurrence of the separator (any length) and keeps the non-empty pieces
    // in order; returns their number. 0 for a null or empty text or separator.
    static int ConvertStringToVector(const char* text, std::vector<std::string>& out, const char* separator);
    // The same, each piece read as an int.
    static int ConvertStringToIntVector(const char* text, std::vector<int>& out, const char* separator);
    // Index of the first element equal to the value, -1 when absent.
    static int findInVector(int value, const std::vector<int>& values);

    // Parts of a 64-bit identifier: a = bits 48..63, b = bits 24..47, c = bits 16..23, d = bits 0..15;
    // returns a. Any output pointer may be null.
    static unsigned decodeGuid(std::uint64_t guid, unsigned* a, unsigned* b, unsigned* c, unsigned* d);
    // An identifier record of 8 bytes holding its value little-endian.
    template <class Guid>
    static unsigned decodeGuid(const Guid& guid, unsigned* a, unsigned* b, unsigned* c, unsigned* d) {
        static_assert(sizeof(Guid) == 8 && std::is_trivially_copyable_v<Guid>, "an identifier is 8 bytes");
        const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&guid);
        std::uint64_t value = 0;
        for (int i = 7; i >= 0; --i) value = value << 8 | bytes[i];
        return decodeGuid(value, a, b, c, d);
    }

    // "mm:ss" below an hour, else "hh:mm:ss".
    static std::string ConvertMillisecondToTimeString(unsigned ms);
    // yyyyMMdd as "yyyy/MM/dd".
    static std::string getDatestr(unsigned value);
    // HHmmss as "HH:mm:ss".
    static std::string getDateHourstr(unsigned value);
    // yyMMddHHmm as "yy/MM/dd  HH:mm".
    static std::string getYearMomDateHourMinstr(unsigned value);
    // The month, day, hour and minute of a packed value filled into UI text 16032.
    static std::string ConvertToString(long long value);

    // 0 (refused) for a null or empty text or one holding any forbidden word; else 1.
    static int Fiter(const char* text);
    // The text with every byte of every forbidden word replaced by "*" (flags not looked at).
    static std::string FilterText(const std::string& text);

    // Checks of the account screen's inputs (the client shows no such screen):
    // an e-mail address: one "@" between a local part of letters, digits and ._%+- and a domain of
    // dot-separated labels of letters, digits and - (none empty, none starting or ending with -),
    // at most 254 characters;
    static bool isEmail(const char* text);
    // an account name: 6 to 20 ASCII letters, digits and "_", starting with a letter;
    static bool isvalidAccount(const char* text);
    // a number account: 6 to 20 ASCII digits.
    static bool isvalidNumAccount(const char* text);
};

// The text with every unflagged forbidden word starred out (one "*" per character); "" when it holds a
// flagged word.
std::string filterContent(const std::string& text);

// The display width of a UTF-8 text up to its first zero byte: an ASCII byte counts a half, a lead
// byte of a longer character one, a continuation byte nothing; the sum is rounded half up.
int compute_value(const std::string& text);

// A packed time as a 14-digit text yyyyMMddHHmmss; "" for 0. Kind 1: v is yyMMddHHmm (read as its
// unsigned 32-bit pattern); any other kind: v is MMddHHmmss in the device's current year.
std::string dealTimeToString(int value, int kind);
// A 14-digit yyyyMMddHHmmss text as a calendar record (month as written, 1..12; year - 1900); every
// other text gives an all-zero record.
std::tm getSecondByTimeString(const std::string& text);
std::tm getTime(int value, int kind);

// Sets the font "Microsoft YaHei" on every text label below the node (depth first; the node itself is
// left as it is); bitmap-font labels keep theirs. Views call it after loading a layout.
void seekNodeChangeFont(stage::Node* node);

// The device identifier the host gives (sent with role creation).
std::string getMacAddress();
