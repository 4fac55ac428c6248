// The wide-character forms of UtilTools' conversions and splitter, over the narrow ones through UTF-8.
#include <vector>

#include "UtilTools.h"
#include "XStdio.h"

std::string UtilTools::WideChar2MultiByte(const std::wstring& text) {
    // At most four bytes per unit, and the zero.
    std::vector<char> bytes(text.size() * 4 + 1);
    // The buffer holds at least one element even for an empty text, so there is room for the
    // closing zero. Its size is passed along as the limit of the conversion.
    const int n = XStdio::WideChar2MultiByte(text.c_str(), bytes.data(), static_cast<int>(bytes.size()));
    // A negative result counts as a failed conversion and gives ""; otherwise it is the number of
    // bytes to copy out of the buffer.
    return n < 0 ? std::string() : std::string(bytes.data(), static_cast<std::size_t>(n));
}

std::wstring UtilTools::MultiByte2WideChar(const std::string& text) {
    // At most one unit per byte, and the zero.
    std::vector<wchar_t> units(text.size() + 1);
    const int n = XStdio::MultiByte2WideChar(text.c_str(), units.data(), static_cast<int>(units.size()));
    return n < 0 ? std::wstring() : std::wstring(units.data(), static_cast<std::size_t>(n));
}

std::wstring UtilTools::IntToWString(int value) {
    return MultiByte2WideChar(IntToString(value));
}

std::wstring UtilTools::IntToWString(unsigned value) {
    // The unsigned overload of IntToString is chosen, so its signed printing carries over:
    // 3000000000 gives "-1294967296", while UIntToWString gives "3000000000".
    return MultiByte2WideChar(IntToString(value));
}

std::wstring UtilTools::IntToWString(long long value) {
    return MultiByte2WideChar(IntToString(value));
}

std::wstring UtilTools::UIntToWString(unsigned value) {
    return MultiByte2WideChar(UIntToString(value));
}

std::wstring UtilTools::FloatToWString(float value) {
    return MultiByte2WideChar(FloatToString(value));
}

int UtilTools::WStringToInt(const wchar_t* text) {
    // The null test must come before the conversion, because building a std::wstring from a null
    // pointer is undefined. The temporary UTF-8 text lives until the whole expression ends, so its
    // c_str() stays valid during the call.
    return text ? StringToInt(WideChar2MultiByte(text).c_str()) : 0;
}

unsigned UtilTools::WStringToUInt(const wchar_t* text) {
    return text ? StringToUInt(WideChar2MultiByte(text).c_str()) : 0;
}

long long UtilTools::WStringToLongLong(const wchar_t* text) {
    return text ? StringToLongLong(WideChar2MultiByte(text).c_str()) : 0;
}

float UtilTools::WStringToFloat(const wchar_t* text) {
    return text ? StringToFloat(WideChar2MultiByte(text).c_str()) : 0.0f;
}

int UtilTools::ConvertStringToVector(const wchar_t* text, std::vector<std::wstring>& out,
                                     const wchar_t* separator) {
    out.clear();
    // With an empty separator, find would match at the start position each time and the loop would
    // never move on.
    if (!text || !*text || !separator || !*separator) return 0;
    const std::wstring whole = text;
    const std::wstring cut = separator;
    std::size_t start = 0;
    for (;;) {
        const std::size_t hit = whole.find(cut, start);
        const std::size_t end = hit == std::wstring::npos ? whole.size() : hit;
        if (end > start) out.push_back(whole.substr(start, end - start));
        if (hit == std::wstring::npos) break;
        // After a separator at the very end, start equals the text's size. The next find then
        // fails, no empty piece is added and the loop ends: "7;8;" gives two pieces.
        start = hit + cut.size();
    }
    return static_cast<int>(out.size());
}
