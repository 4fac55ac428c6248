// The rest of XStdio: checked copies, compares, searches, conversions, blanks, folders and hashes,
// each in a narrow and a wide form.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>

#include "Assert.h"
#include "XStdio.h"

namespace {

// Raises the shared assertion with this file's name; the caller's try block turns it into its
// failure result.
void Check(bool ok, unsigned line, const char* function, const char* expression) {
    if (!ok) __assert__("XStdio.cpp", line, function, expression);
}

// A macro, so that the line, the function name and the text of the expression are those of the
// check itself and not of a shared helper.
#define XSTDIO_CHECK(expr) Check((expr), __LINE__, __PRETTY_FUNCTION__, #expr)

// The C library's narrow and wide calls behind one name per role.
template <class C>
struct Lib;

// The templates below pick this form or the wide one by character type at compile time; another
// character type fails to compile, because the general Lib has no body.
template <>
struct Lib<char> {
    static std::size_t Length(const char* s) { return std::strlen(s); }
    static int Compare(const char* a, const char* b) { return std::strcmp(a, b); }
    static int CompareN(const char* a, const char* b, std::size_t n) { return std::strncmp(a, b, n); }
    static const char* Find(const char* s, const char* part) { return std::strstr(s, part); }
    // Takes the character as int, as strrchr does, while the wide form takes a wchar_t;
    // FindLastChar has a second template parameter for this difference.
    static const char* FindLast(const char* s, int c) { return std::strrchr(s, c); }
    static char* Token(char* s, const char* separators, char** state) {
        return strtok_r(s, separators, state);
    }
    static long Long(const char* s, char** end, int base) { return std::strtol(s, end, base); }
    static unsigned long ULong(const char* s, char** end, int base) { return std::strtoul(s, end, base); }
    static long long LLong(const char* s, char** end, int base) { return std::strtoll(s, end, base); }
    static double Double(const char* s, char** end) { return std::strtod(s, end); }
};

template <>
struct Lib<wchar_t> {
    static std::size_t Length(const wchar_t* s) { return std::wcslen(s); }
    static int Compare(const wchar_t* a, const wchar_t* b) { return std::wcscmp(a, b); }
    static int CompareN(const wchar_t* a, const wchar_t* b, std::size_t n) { return std::wcsncmp(a, b, n); }
    static const wchar_t* Find(const wchar_t* s, const wchar_t* part) { return std::wcsstr(s, part); }
    static const wchar_t* FindLast(const wchar_t* s, wchar_t c) { return std::wcsrchr(s, c); }
    static wchar_t* Token(wchar_t* s, const wchar_t* separators, wchar_t** state) {
        // The standard wcstok already keeps its position in the caller's state, so it matches
        // strtok_r in the narrow form.
        return std::wcstok(s, separators, state);
    }
    static long Long(const wchar_t* s, wchar_t** end, int base) { return std::wcstol(s, end, base); }
    static unsigned long ULong(const wchar_t* s, wchar_t** end, int base) {
        return std::wcstoul(s, end, base);
    }
    static long long LLong(const wchar_t* s, wchar_t** end, int base) { return std::wcstoll(s, end, base); }
    static double Double(const wchar_t* s, wchar_t** end) { return std::wcstod(s, end); }
};

// The C compare functions promise just the sign of their result, so 7 becomes 1 and -32 becomes -1
// and callers can test for exact values.
int Sign(int v) {
    return v < 0 ? -1 : v > 0 ? 1 : 0;
}

// Refuses a text that does not fit instead of cutting it, and measures before writing, so a
// failure leaves the destination untouched.
template <class C>
C* CopyWhole(C* destination, const C* source, int size) {
    try {
        XSTDIO_CHECK(destination != nullptr);
        XSTDIO_CHECK(source != nullptr);
        XSTDIO_CHECK(size > 0);
        // Comes after the null checks because it reads the source. The strict comparison keeps a
        // place for the zero: size 4 takes "abc" and refuses "abcd".
        XSTDIO_CHECK(Lib<C>::Length(source) < static_cast<std::size_t>(size));
    } catch (int) {
        return nullptr;
    }
    // memmove allows source and destination to overlap; the + 1 brings the zero along, and
    // sizeof(C) turns characters into bytes.
    std::memmove(destination, source, (Lib<C>::Length(source) + 1) * sizeof(C));
    return destination;
}

// Knows nothing of the destination's size, so the caller must provide room for count characters.
template <class C>
C* CopyCount(C* destination, const C* source, int count) {
    try {
        XSTDIO_CHECK(destination != nullptr);
        XSTDIO_CHECK(source != nullptr);
        XSTDIO_CHECK(count >= 0);
    } catch (int) {
        return nullptr;
    }
    int i = 0;
    // The second loop goes on from the same index: with count 5, "abc" is followed by two zeros,
    // while with count 2 it is copied as "ab" without a terminator.
    for (; i < count && source[i] != C(0); ++i) destination[i] = source[i];
    for (; i < count; ++i) destination[i] = C(0);
    return destination;
}

// Count limits what is taken from the source, and size is the whole destination buffer including
// the text it already holds.
template <class C>
C* Append(C* destination, const C* source, int count, int size) {
    try {
        XSTDIO_CHECK(destination != nullptr);
        XSTDIO_CHECK(source != nullptr);
        XSTDIO_CHECK(count >= 0);
        XSTDIO_CHECK(size > 0);
    } catch (int) {
        return nullptr;
    }
    // The destination must hold a terminated text within its size to start with.
    std::size_t held = 0;
    while (held < static_cast<std::size_t>(size) && destination[held] != C(0)) ++held;
    // Stops at count before looking further, so a source without a terminator is acceptable when
    // it has at least count characters.
    std::size_t add = 0;
    while (add < static_cast<std::size_t>(count) && source[add] != C(0)) ++add;
    try {
        // With size 6, "abc" takes "de" (3 + 2 = 5) but not "def" (6). A destination without a
        // zero gives held == size and fails here whatever is added.
        XSTDIO_CHECK(held + add < static_cast<std::size_t>(size));
    } catch (int) {
        return nullptr;
    }
    // Both lengths were measured beforehand, so overwriting the old terminator does no harm even
    // when a text is appended to itself.
    std::memmove(destination + held, source, add * sizeof(C));
    destination[held + add] = C(0);
    return destination;
}

// A failed check gives -1 as well, so the result alone does not separate a null text from a
// smaller one; two null texts also compare as -1.
template <class C>
int CompareTexts(const C* a, const C* b) {
    try {
        XSTDIO_CHECK(a != nullptr);
        XSTDIO_CHECK(b != nullptr);
    } catch (int) {
        return -1;
    }
    return Sign(Lib<C>::Compare(a, b));
}

template <class C>
int CompareCount(const C* a, const C* b, int count) {
    try {
        XSTDIO_CHECK(a != nullptr);
        XSTDIO_CHECK(b != nullptr);
        XSTDIO_CHECK(count >= 0);
    } catch (int) {
        return -1;
    }
    // A count of 0 compares nothing and gives 0.
    return Sign(Lib<C>::CompareN(a, b, static_cast<std::size_t>(count)));
}

template <class C>
const C* FindPart(const C* text, const C* part) {
    try {
        XSTDIO_CHECK(text != nullptr);
        XSTDIO_CHECK(part != nullptr);
    } catch (int) {
        return nullptr;
    }
    // An empty part is found at the start, so the result is then the text itself.
    return Lib<C>::Find(text, part);
}

template <class C, class Ch>
const C* FindLastChar(const C* text, Ch c) {
    try {
        XSTDIO_CHECK(text != nullptr);
    } catch (int) {
        return nullptr;
    }
    // The terminator counts as part of the text, so a search for 0 returns its position.
    return Lib<C>::FindLast(text, c);
}

template <class C>
C* Tokenise(C* text, const C* separators, C** state) {
    try {
        XSTDIO_CHECK(separators != nullptr);
        XSTDIO_CHECK(state != nullptr);
        // A null text asks for the next token, which needs a saved position. The check reads
        // *state and so must follow the null check of state.
        XSTDIO_CHECK(text != nullptr || *state != nullptr);
    } catch (int) {
        return nullptr;
    }
    // Writes zeros over separators, so the text must be writable, and the tokens point into it and
    // last no longer than it does.
    return Lib<C>::Token(text, separators, state);
}

template <class C>
C* Duplicate(const C* source) {
    try {
        XSTDIO_CHECK(source != nullptr);
    } catch (int) {
        return nullptr;
    }
    const std::size_t bytes = (Lib<C>::Length(source) + 1) * sizeof(C);
    C* copy = static_cast<C*>(std::malloc(bytes));
    // malloc may fail; the null is then returned without an assertion.
    if (copy) std::memcpy(copy, source, bytes);
    return copy;
}

template <class C>
C* ChangeCase(C* text, bool upper) {
    try {
        XSTDIO_CHECK(text != nullptr);
    } catch (int) {
        return nullptr;
    }
    for (C* p = text; *p != C(0); ++p) {
        // 'b' - 'a' + 'A' gives 'B'. Bytes of multi-byte UTF-8 characters lie outside both letter
        // ranges, so they pass through unchanged.
        if (upper && *p >= C('a') && *p <= C('z')) *p = static_cast<C>(*p - C('a') + C('A'));
        if (!upper && *p >= C('A') && *p <= C('Z')) *p = static_cast<C>(*p - C('A') + C('a'));
    }
    return text;
}

// Base 0 lets the C conversion choose by prefix: 0x for hexadecimal, a leading 0 for octal, else
// decimal. Other values outside 2..36 are refused before the C call.
bool ValidBase(int base) {
    return base == 0 || (base >= 2 && base <= 36);
}

// The type of the failure value follows from what convert returns, so both return statements agree
// and the one template serves long, unsigned long and long long.
template <class C, class Convert>
auto ToNumber(const C* text, C** end, int base, Convert convert, decltype(convert(text, end, base)) failure) {
    try {
        XSTDIO_CHECK(text != nullptr);
        XSTDIO_CHECK(ValidBase(base));
    } catch (int) {
        // A null end marks a refused call; a text without digits instead leaves end at the start
        // of the text.
        if (end) *end = nullptr;
        return failure;
    }
    return convert(text, end, base);
}

template <class C>
int ToInt(const C* text) {
    // The null needs its cast because C is deduced from this argument too, and a bare nullptr
    // would not match C**.
    const long v = ToNumber(
        text, static_cast<C**>(nullptr), 10, [](const C* s, C** e, int b) { return Lib<C>::Long(s, e, b); },
        0L);
    // Where long has 64 bits, strtol accepts values an int cannot hold, so "3000000000" must be
    // limited to 2147483647 here instead of losing its upper bits.
    return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v);
}

template <class C>
unsigned ToUInt(const C* text, C** end, int base) {
    const unsigned long v = ToNumber(
        text, end, base, [](const C* s, C** e, int b) { return Lib<C>::ULong(s, e, b); }, 0UL);
    // strtoul accepts a minus sign and wraps, so "-1" becomes the largest unsigned long and ends
    // as UINT_MAX.
    return v > UINT_MAX ? UINT_MAX : static_cast<unsigned>(v);
}

template <class C>
double ToDouble(const C* text, C** end) {
    try {
        XSTDIO_CHECK(text != nullptr);
    } catch (int) {
        if (end) *end = nullptr;
        // The same value as a converted "-1", so a caller that must tell them apart has to test
        // for null first; a text without a number gives 0.
        return -1.0;
    }
    return Lib<C>::Double(text, end);
}

// Builds the digits from the lowest up in a local array and copies them reversed once the length
// is known to fit.
template <class C>
C* IntToText(int value, C* buffer, int size, int radix) {
    try {
        XSTDIO_CHECK(buffer != nullptr);
        XSTDIO_CHECK(size > 0);
        XSTDIO_CHECK(radix >= 2 && radix <= 36);
    } catch (int) {
        return nullptr;
    }
    // Radix 10 shows the sign; other radixes show the 32-bit pattern, as itoa does.
    const bool negative = radix == 10 && value < 0;
    // Subtracting in unsigned arithmetic keeps the smallest int valid: -2147483648 gives
    // 2147483648, which negating the int could not represent.
    unsigned magnitude = negative ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    // The longest result is 32 binary digits, so 40 places are enough for any accepted radix.
    C digits[40];
    int n = 0;
    // Runs at least once, so that 0 yields the digit "0" and not an empty text.
    do {
        const unsigned d = magnitude % static_cast<unsigned>(radix);
        // For 255 in radix 16 both remainders are 15, and 'a' + 15 - 10 gives 'f' twice.
        digits[n++] = static_cast<C>(d < 10 ? '0' + d : 'a' + d - 10);
        magnitude /= static_cast<unsigned>(radix);
    } while (magnitude != 0);
    // Stored last because the reversal below brings it to the front.
    if (negative) digits[n++] = C('-');
    // The zero needs a place too: "-12" has n = 3 and requires size 4. On failure the buffer is
    // left as an empty text.
    if (n + 1 > size) {
        buffer[0] = C(0);
        return nullptr;
    }
    for (int i = 0; i < n; ++i) buffer[i] = digits[n - 1 - i];
    buffer[n] = C(0);
    return buffer;
}

template <class C>
bool IsBlank(C c) {
    // The terminating zero is not a blank, so a scan from the left stops at the end of the text.
    return c == C(' ') || c == C('\t') || c == C('\r') || c == C('\n');
}

template <class C>
C* EraseLeft(C* text) {
    try {
        XSTDIO_CHECK(text != nullptr);
    } catch (int) {
        return nullptr;
    }
    std::size_t skip = 0;
    while (IsBlank(text[skip])) ++skip;
    // The ranges overlap, hence memmove, and the zero moves along. A text of blanks alone ends up
    // empty.
    if (skip > 0) std::memmove(text, text + skip, (Lib<C>::Length(text + skip) + 1) * sizeof(C));
    return text;
}

template <class C>
C* EraseRight(C* text) {
    try {
        XSTDIO_CHECK(text != nullptr);
    } catch (int) {
        return nullptr;
    }
    // Works back from the end, turning each blank into a zero: "a" with two trailing blanks
    // shrinks from length 3 to 1.
    std::size_t length = Lib<C>::Length(text);
    while (length > 0 && IsBlank(text[length - 1])) text[--length] = C(0);
    return text;
}

template <class C>
bool IsDigit(C c) {
    return c >= C('0') && c <= C('9');
}

// Accepts the whole text or nothing, so blanks and exponents such as "1e5" give 0.
template <class C>
int CheckNumber(const C* text, bool allowPoint) {
    try {
        XSTDIO_CHECK(text != nullptr);
    } catch (int) {
        return 0;
    }
    const C* p = text;
    // Skips a single sign; in "+-5" the second one reaches the loop and is refused.
    if (*p == C('+') || *p == C('-')) ++p;
    int digits = 0;
    int points = 0;
    for (; *p != C(0); ++p) {
        if (IsDigit(*p)) {
            ++digits;
        } else if (allowPoint && *p == C('.') && points == 0) {
            // A second point fails the test above and is refused, so "1.2.3" gives 0.
            ++points;
        } else {
            return 0;
        }
    }
    // Refuses "", "-" and "."; with points allowed, "5." and ".5" pass because one digit is
    // enough.
    return digits > 0 ? 1 : 0;
}

// One code point of UTF-8 at `p` (advanced past it); U+FFFD for a broken or overlong sequence.
char32_t DecodeUtf8(const unsigned char*& p) {
    // Takes at least one byte in each call, so the loop in FromUtf8 moves on even through broken
    // input.
    const unsigned char lead = *p++;
    if (lead < 0x80) return lead;
    int more = lead >= 0xF0 && lead <= 0xF4 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 && lead < 0xE0 ? 1 : -1;
    // Ends here for leads 0x80 to 0xC1: stray continuation bytes, and leads that could start
    // nothing but an overlong two-byte form.
    if (more < 0) return 0xFFFD;
    // The shift leaves the payload bits of the lead: 0x1F, 0x0F or 0x07 for one, two or three more
    // bytes. E2 82 AC grows from 0x2 to 0x82 to 0x20AC.
    char32_t c = lead & (0x3F >> more);
    // The text's final zero is no continuation byte either, so a sequence cut short does not read
    // past the end.
    for (int i = 0; i < more; ++i) {
        if ((*p & 0xC0) != 0x80) return 0xFFFD;  // the byte starts the next character
        c = c << 6 | (*p++ & 0x3F);
    }
    // The smallest value for each number of further bytes; E0 80 AF decodes to 0x2F, below 0x800,
    // and is refused as overlong. Index 0 is a filler, since single bytes returned earlier.
    const char32_t least[] = {0, 0x80, 0x800, 0x10000};
    if (c < least[more] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0xFFFD;
    return c;
}

void EncodeUtf8(char32_t c, std::string& out) {
    // Replaced before the length is chosen, so the substitute is written as its own three bytes.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // Five bits go into the lead and six into the next byte: 0xE9 becomes C3 A9.
        out += static_cast<char>(0xC0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // Three bytes split the value 4 + 6 + 6, so 0x20AC becomes E2 82 AC.
        out += static_cast<char>(0xE0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        // Four bytes split it 3 + 6 + 6 + 6, so 0x1F600 becomes F0 9F 98 80.
        out += static_cast<char>(0xF0 | c >> 18);
        out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string ToUtf8(const wchar_t* text) {
    std::string out;
    // Each unit is taken as one code point, without joining surrogate pairs. A negative wchar_t
    // turns into a huge value in the cast and comes out as U+FFFD.
    for (const wchar_t* p = text; *p != L'\0'; ++p) EncodeUtf8(static_cast<char32_t>(*p), out);
    return out;
}

std::wstring FromUtf8(const char* text) {
    std::wstring out;
    // The loop has no step of its own because DecodeUtf8 advances p. Bytes are read as unsigned so
    // that those from 0x80 up compare correctly with the lead ranges.
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p != 0;) {
        out += static_cast<wchar_t>(DecodeUtf8(p));
    }
    return out;
}

int MakeFolder(const char* path) {
    // An existing folder counts as a failure here, unlike in MakeFolders. The process umask may
    // remove bits from the mode.
    return ::mkdir(path, 0755) == 0 ? 0 : -1;
}

int MakeFolders(const std::string& path) {
    if (path.empty()) return 0;
    // Every prefix ending before a slash, then the whole path.
    for (std::size_t at = path.find('/', 1); at != std::string::npos; at = path.find('/', at + 1)) {
        // "a/b/c" yields "a", then "a/b"; parents must exist before their children. The search
        // starts at index 1, so the leading slash of an absolute path gives no empty prefix.
        const std::string part = path.substr(0, at);
        // A folder that is already there is fine; another error stops the walk, and folders made
        // so far remain.
        if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return 0;
    }
    if (::mkdir(path.c_str(), 0755) != 0 && errno != EEXIST) return 0;
    // EEXIST is also reported for a plain file of that name, so stat has to confirm that the path
    // is a folder.
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) ? 1 : 0;
}

unsigned Fnv1a(const std::string& bytes) {
    unsigned hash = 2166136261u;
    // Read as unsigned char: a signed byte from 0x80 up would be sign-extended and change the
    // hash. The XOR must precede the multiplication, which wraps at 32 bits.
    for (unsigned char b : bytes) {
        hash ^= b;
        hash *= 16777619u;
    }
    return hash;
}

}  // namespace

int XStdio::Strlen(const wchar_t* source) {
    try {
        XSTDIO_CHECK(source != nullptr);
    } catch (int) {
        return 0;
    }
    // Counts wchar_t units, not bytes.
    return static_cast<int>(std::wcslen(source));
}

char* XStdio::Strcpy(char* destination, const char* source, int size) {
    return CopyWhole(destination, source, size);
}
wchar_t* XStdio::Strcpy(wchar_t* destination, const wchar_t* source, int size) {
    return CopyWhole(destination, source, size);
}
char* XStdio::Strncpy(char* destination, const char* source, int count) {
    return CopyCount(destination, source, count);
}
wchar_t* XStdio::Strncpy(wchar_t* destination, const wchar_t* source, int count) {
    return CopyCount(destination, source, count);
}
char* XStdio::Strcat(char* destination, const char* source, int size) {
    // INT_MAX takes the source up to its zero, leaving size as the limit that decides.
    return Append(destination, source, INT_MAX, size);
}
wchar_t* XStdio::Strcat(wchar_t* destination, const wchar_t* source, int size) {
    return Append(destination, source, INT_MAX, size);
}
char* XStdio::Strncat(char* destination, const char* source, int count, int size) {
    return Append(destination, source, count, size);
}
wchar_t* XStdio::Strncat(wchar_t* destination, const wchar_t* source, int count, int size) {
    return Append(destination, source, count, size);
}

int XStdio::Strcmp(const char* a, const char* b) {
    return CompareTexts(a, b);
}
int XStdio::Strcmp(const wchar_t* a, const wchar_t* b) {
    return CompareTexts(a, b);
}
int XStdio::Strncmp(const char* a, const char* b, int count) {
    return CompareCount(a, b, count);
}
int XStdio::Strncmp(const wchar_t* a, const wchar_t* b, int count) {
    return CompareCount(a, b, count);
}
const char* XStdio::Strstr(const char* text, const char* part) {
    return FindPart(text, part);
}
const wchar_t* XStdio::Strstr(const wchar_t* text, const wchar_t* part) {
    return FindPart(text, part);
}
const char* XStdio::Strrchr(const char* text, int c) {
    return FindLastChar(text, c);
}
const wchar_t* XStdio::Strrchr(const wchar_t* text, wchar_t c) {
    return FindLastChar(text, c);
}
char* XStdio::Strtok(char* text, const char* separators, char** state) {
    return Tokenise(text, separators, state);
}
wchar_t* XStdio::Strtok(wchar_t* text, const wchar_t* separators, wchar_t** state) {
    return Tokenise(text, separators, state);
}
char* XStdio::Strdup(const char* source) {
    return Duplicate(source);
}
wchar_t* XStdio::Strdup(const wchar_t* source) {
    return Duplicate(source);
}

int XStdio::Vswprintf(wchar_t* buffer, int size, const wchar_t* format, va_list args) {
    try {
        XSTDIO_CHECK(buffer != nullptr);
        XSTDIO_CHECK(format != nullptr);
        XSTDIO_CHECK(size >= 0);
    } catch (int) {
        return -1;
    }
    // vswprintf cannot report the length needed as vsnprintf does, so a buffer without room is
    // simply a failure.
    if (size == 0) return -1;
    return std::vswprintf(buffer, static_cast<std::size_t>(size), format, args);
}

char* XStdio::StrToupper(char* text) {
    return ChangeCase(text, true);
}
wchar_t* XStdio::StrToupper(wchar_t* text) {
    return ChangeCase(text, true);
}
char* XStdio::StrTolower(char* text) {
    return ChangeCase(text, false);
}
wchar_t* XStdio::StrTolower(wchar_t* text) {
    return ChangeCase(text, false);
}

int XStdio::Atoi(const char* text) {
    return ToInt(text);
}
int XStdio::Atoi(const wchar_t* text) {
    return ToInt(text);
}
double XStdio::Atof(const char* text) {
    return ToDouble(text, static_cast<char**>(nullptr));
}
double XStdio::Atof(const wchar_t* text) {
    return ToDouble(text, static_cast<wchar_t**>(nullptr));
}
long XStdio::Strtol(const char* text, char** end, int base) {
    return ToNumber(
        text, end, base, [](const char* s, char** e, int b) { return Lib<char>::Long(s, e, b); }, 0L);
}
long XStdio::Strtol(const wchar_t* text, wchar_t** end, int base) {
    return ToNumber(
        text, end, base, [](const wchar_t* s, wchar_t** e, int b) { return Lib<wchar_t>::Long(s, e, b); },
        0L);
}
unsigned XStdio::Strtouint(const char* text, char** end, int base) {
    return ToUInt(text, end, base);
}
unsigned XStdio::Strtouint(const wchar_t* text, wchar_t** end, int base) {
    return ToUInt(text, end, base);
}
std::int64_t XStdio::Strtoint64(const char* text, char** end, int base) {
    return ToNumber(
        text, end, base, [](const char* s, char** e, int b) { return Lib<char>::LLong(s, e, b); }, 0LL);
}
std::int64_t XStdio::Strtoint64(const wchar_t* text, wchar_t** end, int base) {
    return ToNumber(
        text, end, base, [](const wchar_t* s, wchar_t** e, int b) { return Lib<wchar_t>::LLong(s, e, b); },
        0LL);
}
double XStdio::Strtod(const char* text, char** end) {
    return ToDouble(text, end);
}
double XStdio::Strtod(const wchar_t* text, wchar_t** end) {
    return ToDouble(text, end);
}
char* XStdio::Itoa(int value, char* buffer, int size, int radix) {
    return IntToText(value, buffer, size, radix);
}
wchar_t* XStdio::Itoa(int value, wchar_t* buffer, int size, int radix) {
    return IntToText(value, buffer, size, radix);
}

char* XStdio::EraseStrLeftBlank(char* text) {
    return EraseLeft(text);
}
wchar_t* XStdio::EraseStrLeftBlank(wchar_t* text) {
    return EraseLeft(text);
}
char* XStdio::EraseStrRightBlank(char* text) {
    return EraseRight(text);
}
wchar_t* XStdio::EraseStrRightBlank(wchar_t* text) {
    return EraseRight(text);
}
char* XStdio::EraseStrBlank(char* text) {
    // Trimming the right end first leaves fewer characters to move left. For null the inner call
    // returns null, and the outer one raises a second assertion and returns null too.
    return EraseLeft(EraseRight(text));
}
wchar_t* XStdio::EraseStrBlank(wchar_t* text) {
    return EraseLeft(EraseRight(text));
}
int XStdio::IsInteger(const char* text) {
    return CheckNumber(text, false);
}
int XStdio::IsInteger(const wchar_t* text) {
    return CheckNumber(text, false);
}
int XStdio::IsFloat(const char* text) {
    return CheckNumber(text, true);
}
int XStdio::IsFloat(const wchar_t* text) {
    return CheckNumber(text, true);
}

int XStdio::WideChar2MultiByte(const wchar_t* source, char* destination, int size) {
    try {
        XSTDIO_CHECK(source != nullptr);
        XSTDIO_CHECK(destination != nullptr);
        XSTDIO_CHECK(size > 0);
    } catch (int) {
        return -1;
    }
    // Converts the whole text before looking at the size, so a result that does not fit leaves no
    // partial character behind.
    const std::string bytes = ToUtf8(source);
    // Size counts bytes, not characters: a single two-byte character needs size 3 with its zero.
    // On failure the destination becomes an empty text.
    if (bytes.size() + 1 > static_cast<std::size_t>(size)) {
        destination[0] = '\0';
        return -1;
    }
    std::memcpy(destination, bytes.c_str(), bytes.size() + 1);
    return static_cast<int>(bytes.size());
}

int XStdio::MultiByte2WideChar(const char* source, wchar_t* destination, int size) {
    try {
        XSTDIO_CHECK(source != nullptr);
        XSTDIO_CHECK(destination != nullptr);
        XSTDIO_CHECK(size > 0);
    } catch (int) {
        return -1;
    }
    const std::wstring units = FromUtf8(source);
    if (units.size() + 1 > static_cast<std::size_t>(size)) {
        destination[0] = L'\0';
        return -1;
    }
    // wmemcpy counts wide characters, as size does here, so no sizeof is needed.
    std::wmemcpy(destination, units.c_str(), units.size() + 1);
    return static_cast<int>(units.size());
}

int XStdio::Chdir(const char* path) {
    try {
        XSTDIO_CHECK(path != nullptr);
    } catch (int) {
        return -1;
    }
    // Changes the working directory of the whole process, so relative paths used elsewhere resolve
    // differently afterwards.
    return ::chdir(path) == 0 ? 0 : -1;
}
int XStdio::Chdir(const wchar_t* path) {
    try {
        XSTDIO_CHECK(path != nullptr);
    } catch (int) {
        return -1;
    }
    // The temporary string lives until the end of this expression, so its c_str() stays valid
    // during the call.
    return ::chdir(ToUtf8(path).c_str()) == 0 ? 0 : -1;
}
int XStdio::Mkdir(const char* path) {
    try {
        XSTDIO_CHECK(path != nullptr);
    } catch (int) {
        return -1;
    }
    return MakeFolder(path);
}
int XStdio::Mkdir(const wchar_t* path) {
    try {
        XSTDIO_CHECK(path != nullptr);
    } catch (int) {
        return -1;
    }
    return MakeFolder(ToUtf8(path).c_str());
}
int XStdio::CreateDir(const char* path) {
    try {
        XSTDIO_CHECK(path != nullptr);
    } catch (int) {
        return 0;
    }
    // Here 1 means success and 0 failure, the reverse of Mkdir, where 0 is success.
    return MakeFolders(path);
}
int XStdio::CreateDir(const wchar_t* path) {
    try {
        XSTDIO_CHECK(path != nullptr);
    } catch (int) {
        return 0;
    }
    return MakeFolders(ToUtf8(path));
}

unsigned XStdio::GetHashValue(const char* text) {
    // Null is an accepted input without an assertion. An empty text hashes to the start value
    // 2166136261, so it differs from null.
    return text ? Fnv1a(text) : 0;
}
unsigned XStdio::GetHashValue(const wchar_t* text) {
    return text ? Fnv1a(ToUtf8(text)) : 0;
}

// The destination is not written, not even with a zero, so it keeps whatever the caller had in it.
void XStdio::Utf8ToGBK(const char*, char*, int) {}
void XStdio::GBKToUtf8(const char*, char*, int) {}
void XStdio::MyTablesBytes2DestBytes(const char*, char*, int) {}
