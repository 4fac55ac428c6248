// Checked C-string functions of the shared code: each checks its pointers and lengths first and
// turns a failed check into its failure result.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>

class XStdio {
public:
    // Copies at most `size` bytes, zero-fills the rest of the field and forces a zero into its last
    // byte; size 0 writes nothing. Null (destination untouched) on a null pointer or negative size.
    static char* Strcpy_s(char* destination, const char* source, int size);

    // Writes our own text into a fixed field of `size` bytes: at most size - 1 bytes, cut at a UTF-8
    // character boundary, always terminated, the rest zero-filled. Returns the bytes kept.
    static int CopyTextField(char* destination, const char* source, int size);

    // Length of a text; 0 for null.
    static int Strlen(const char* source);

    // vsnprintf into the buffer; -1 on a null buffer or format, or a negative size.
    static int Snprintf(char* buffer, int size, const char* format, ...) __attribute__((format(printf, 3, 4)));
    static int Vsnprintf(char* buffer, int size, const char* format, va_list args);

    // strtoull; a null text gives 0.
    static std::uint64_t Strtouint64(const char* text, char** end, int base);

    // Writes the value in hexadecimal (base 16) or decimal (any other base). Returns 1 when the whole
    // text and its zero fit in `size` bytes, else 0 (the buffer then holds as much as fits, terminated).
    static int Uint64toStr(std::uint64_t value, char* buffer, int size, int base);

    // ---- The rest of the shared portability layer (no client caller). Each checks its pointers and
    // sizes first; a failed check prints its assertion and gives the failure result: null for a
    // text result, -1 for a comparison or a count, 0 for an integer conversion or a truth value,
    // -1.0 for a floating conversion. Sizes are those of the destination in characters, so no copy
    // or append runs past it. Wide forms take UTF-32 texts; paths and conversions use UTF-8.

    static int Strlen(const wchar_t* source);
    // The whole source when it fits with its zero into `size` characters, else null (nothing written).
    static char* Strcpy(char* destination, const char* source, int size);
    static wchar_t* Strcpy(wchar_t* destination, const wchar_t* source, int size);
    // strncpy: exactly `count` characters written (zero-padded; no zero when the source is longer).
    static char* Strncpy(char* destination, const char* source, int count);
    static wchar_t* Strncpy(wchar_t* destination, const wchar_t* source, int count);
    // Appends the whole source when the result fits into `size` characters, else null.
    static char* Strcat(char* destination, const char* source, int size);
    static wchar_t* Strcat(wchar_t* destination, const wchar_t* source, int size);
    // Appends at most `count` characters of the source and a zero, when that fits into `size`.
    static char* Strncat(char* destination, const char* source, int count, int size);
    static wchar_t* Strncat(wchar_t* destination, const wchar_t* source, int count, int size);
    // strcmp / strncmp, the sign of the result only (-1, 0, 1); -1 for a null text or negative count.
    static int Strcmp(const char* a, const char* b);
    static int Strcmp(const wchar_t* a, const wchar_t* b);
    static int Strncmp(const char* a, const char* b, int count);
    static int Strncmp(const wchar_t* a, const wchar_t* b, int count);
    static const char* Strstr(const char* text, const char* part);
    static const wchar_t* Strstr(const wchar_t* text, const wchar_t* part);
    static const char* Strrchr(const char* text, int c);
    static const wchar_t* Strrchr(const wchar_t* text, wchar_t c);
    // The re-entrant tokeniser: `text` starts a new text, null goes on with the one in `state`.
    static char* Strtok(char* text, const char* separators, char** state);
    static wchar_t* Strtok(wchar_t* text, const wchar_t* separators, wchar_t** state);
    // A copy on the heap, to be freed with free().
    static char* Strdup(const char* source);
    static wchar_t* Strdup(const wchar_t* source);
    // vswprintf into the buffer; -1 on a null buffer or format, a negative size, or a text that did
    // not fit.
    static int Vswprintf(wchar_t* buffer, int size, const wchar_t* format, va_list args);
    // ASCII letters only, in place.
    static char* StrToupper(char* text);
    static wchar_t* StrToupper(wchar_t* text);
    static char* StrTolower(char* text);
    static wchar_t* StrTolower(wchar_t* text);

    // Text to number (base 10 unless given; out-of-range values saturate, as strtol does).
    static int Atoi(const char* text);
    static int Atoi(const wchar_t* text);
    static double Atof(const char* text);
    static double Atof(const wchar_t* text);
    static long Strtol(const char* text, char** end, int base);
    static long Strtol(const wchar_t* text, wchar_t** end, int base);
    static unsigned Strtouint(const char* text, char** end, int base);
    static unsigned Strtouint(const wchar_t* text, wchar_t** end, int base);
    static std::int64_t Strtoint64(const char* text, char** end, int base);
    static std::int64_t Strtoint64(const wchar_t* text, wchar_t** end, int base);
    static double Strtod(const char* text, char** end);
    static double Strtod(const wchar_t* text, wchar_t** end);
    // The value in a radix of 2..36 (a minus sign for negative values in radix 10); null when the
    // digits and the zero do not fit into `size` characters.
    static char* Itoa(int value, char* buffer, int size, int radix);
    static wchar_t* Itoa(int value, wchar_t* buffer, int size, int radix);

    // Blanks (space, tab, CR, LF) taken off the left, the right or both ends, in place.
    static char* EraseStrLeftBlank(char* text);
    static wchar_t* EraseStrLeftBlank(wchar_t* text);
    static char* EraseStrRightBlank(char* text);
    static wchar_t* EraseStrRightBlank(wchar_t* text);
    static char* EraseStrBlank(char* text);
    static wchar_t* EraseStrBlank(wchar_t* text);
    // An optional sign and decimal digits only; a float also allows one decimal point (a digit on
    // at least one side of it).
    static int IsInteger(const char* text);
    static int IsInteger(const wchar_t* text);
    static int IsFloat(const char* text);
    static int IsFloat(const wchar_t* text);

    // UTF-32 to UTF-8 and back, with the zero, into a buffer of `size` units; the units written
    // without the zero, or -1 when the text does not fit. Units that are no character (surrogates,
    // values past U+10FFFF, broken UTF-8) become U+FFFD.
    static int WideChar2MultiByte(const wchar_t* source, char* destination, int size);
    static int MultiByte2WideChar(const char* source, wchar_t* destination, int size);

    // chdir / mkdir (mode 0755): 0 on success, -1 on failure. CreateDir makes every missing folder
    // of the path: 1 when the folder exists afterwards, else 0.
    static int Chdir(const char* path);
    static int Chdir(const wchar_t* path);
    static int Mkdir(const char* path);
    static int Mkdir(const wchar_t* path);
    static int CreateDir(const char* path);
    static int CreateDir(const wchar_t* path);

    // A 32-bit hash of the text (FNV-1a over its bytes; over the UTF-8 bytes for a wide text, so both
    // forms agree); 0 for null.
    static unsigned GetHashValue(const char* text);
    static unsigned GetHashValue(const wchar_t* text);

    // Character-set conversions of the server build; the client keeps UTF-8 throughout, so these
    // do nothing.
    static void Utf8ToGBK(const char* source, char* destination, int size);
    static void GBKToUtf8(const char* source, char* destination, int size);
    static void MyTablesBytes2DestBytes(const char* source, char* destination, int size);
};
