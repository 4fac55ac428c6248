// The one formatter for patterns that come from tables or the server: typed arguments, checked conversions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

// One argument of a checked format, with the kind it was given as.
class FormatArg {
public:
    enum class Kind { None, Signed, Unsigned, Floating, Text, Char };

    FormatArg() = default;
    FormatArg(char value) : m_kind(Kind::Char), m_char(value) {}
    FormatArg(signed char value) : FormatArg(static_cast<long long>(value)) {}
    FormatArg(unsigned char value) : FormatArg(static_cast<unsigned long long>(value)) {}
    FormatArg(short value) : FormatArg(static_cast<long long>(value)) {}
    FormatArg(unsigned short value) : FormatArg(static_cast<unsigned long long>(value)) {}
    FormatArg(int value) : FormatArg(static_cast<long long>(value)) {}
    FormatArg(unsigned value) : FormatArg(static_cast<unsigned long long>(value)) {}
    FormatArg(long value) : FormatArg(static_cast<long long>(value)) {}
    FormatArg(unsigned long value) : FormatArg(static_cast<unsigned long long>(value)) {}
    FormatArg(long long value) : m_kind(Kind::Signed), m_signed(value) {}
    FormatArg(unsigned long long value) : m_kind(Kind::Unsigned), m_unsigned(value) {}
    FormatArg(float value) : FormatArg(static_cast<double>(value)) {}
    FormatArg(double value) : m_kind(Kind::Floating), m_double(value) {}
    // A null text prints as nothing.
    FormatArg(const char* value) : m_kind(Kind::Text), m_text(value ? value : "") {}
    FormatArg(const std::string& value) : m_kind(Kind::Text), m_text(value) {}
    FormatArg(std::string_view value) : m_kind(Kind::Text), m_text(value) {}
    // Truth values and other pointers are no format arguments: refuse them where they are written.
    FormatArg(bool) = delete;
    FormatArg(std::nullptr_t) = delete;
    template <class T, class = std::enable_if_t<!std::is_same_v<std::remove_cv_t<T>, char>>>
    FormatArg(T*) = delete;

    Kind kind() const { return m_kind; }
    long long signedValue() const { return m_signed; }
    unsigned long long unsignedValue() const { return m_unsigned; }
    double doubleValue() const { return m_double; }
    std::string_view text() const { return m_text; }
    char charValue() const { return m_char; }

private:
    Kind m_kind = Kind::None;
    long long m_signed = 0;
    unsigned long long m_unsigned = 0;
    double m_double = 0.0;
    std::string_view m_text;  // a view: the argument outlives the format call that holds it
    char m_char = 0;
};

// Fills printf-like patterns. Accepted: "%%" and conversions d i u x f s c with the flags "-+0 #",
// a width, a precision and the length letters h, l, ll. Everything else ("%n", "*", positions,
// other conversions, a conversion whose argument is of another kind or missing) makes the pattern
// not fit; Format then returns the pattern as plain text.
class TextFormat {
public:
    // Largest width or precision a pattern may ask for.
    static constexpr int kMaxField = 1024;

    template <class... Args>
    static std::string Format(const char* pattern, const Args&... args) {
        const FormatArg list[] = {FormatArg(args)..., FormatArg()};
        return FormatList(pattern, list, sizeof...(Args));
    }

    // Fills the pattern into `out`; false (out is then incomplete) when it does not fit the arguments.
    template <class... Args>
    static bool TryFormat(std::string& out, const char* pattern, const Args&... args) {
        const FormatArg list[] = {FormatArg(args)..., FormatArg()};
        return TryFormatList(out, pattern, list, sizeof...(Args));
    }

    // A null pattern gives "". A pattern that does not fit is logged and returned unchanged.
    static std::string FormatList(const char* pattern, const FormatArg* args, std::size_t count);
    static bool TryFormatList(std::string& out, const char* pattern, const FormatArg* args, std::size_t count);
};
