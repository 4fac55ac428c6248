// Checked C-string functions of the shared code: each checks its pointers and lengths first and
// turns a failed check into its failure result.
#pragma once

#include <cstdarg>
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
};
