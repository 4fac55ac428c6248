// The rest of the shared portability layer: checked copies and appends that never pass their size,
// compares, searches, conversions, blanks, UTF conversions, folders, sleeping and the wide string.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>
#include <thread>

#include "GameUtil.h"
#include "TempDir.h"
#include "XStdio.h"
#include "xString.h"

namespace {

// The size is that of the whole destination and includes the zero: 7 letters fit in 8, 8 letters
// do not. Success returns the destination, refusal returns null.
TEST(XStdioMoreTest, CopiesAndAppendsNeverPassTheirSize) {
    char field[8];
    // The fill makes stray writes visible, so a refused copy can be shown to have touched nothing.
    std::memset(field, 'x', sizeof field);
    EXPECT_EQ(XStdio::Strcpy(field, "1234567", 8), field);
    EXPECT_STREQ(field, "1234567");
    std::memset(field, 'x', sizeof field);
    EXPECT_EQ(XStdio::Strcpy(field, "12345678", 8), nullptr) << "no room for the zero";
    EXPECT_EQ(field[0], 'x') << "nothing written";
    EXPECT_EQ(XStdio::Strcpy(field, nullptr, 8), nullptr);
    EXPECT_EQ(XStdio::Strcpy(nullptr, "a", 8), nullptr);

    std::strcpy(field, "abc");
    // 3 + 4 letters and the zero fill the 8 bytes exactly, so the next append of a single letter
    // must fail.
    EXPECT_EQ(XStdio::Strcat(field, "defg", 8), field);
    EXPECT_STREQ(field, "abcdefg");
    EXPECT_EQ(XStdio::Strcat(field, "h", 8), nullptr);
    EXPECT_STREQ(field, "abcdefg") << "a refused append leaves the text";
    std::strcpy(field, "ab");
    // The third argument limits how many letters are taken, the fourth is the size of the
    // destination. "ab" plus 3 letters fits; the next 3 would need 5 + 3 + 1 = 9 bytes.
    EXPECT_EQ(XStdio::Strncat(field, "cdefghij", 3, 8), field);
    EXPECT_STREQ(field, "abcde");
    EXPECT_EQ(XStdio::Strncat(field, "fghij", 3, 8), nullptr);
    // Without a zero inside the given size the end of the text cannot be found, so even appending
    // an empty text must fail.
    char unterminated[4] = {'a', 'b', 'c', 'd'};
    EXPECT_EQ(XStdio::Strcat(unterminated, "", 4), nullptr) << "a destination without its zero is refused";

    char padded[6];
    std::memset(padded, 'x', sizeof padded);
    // Like strncpy it fills up to the count with zeros: two letters and three zeros. The sixth
    // byte stays as it was, and the comparison gives lengths because the text holds zeros.
    EXPECT_EQ(XStdio::Strncpy(padded, "ab", 5), padded);
    EXPECT_EQ(std::string(padded, 6), std::string("ab\0\0\0x", 6));
    EXPECT_EQ(XStdio::Strncpy(padded, "ab", -1), nullptr);

    // Wide sizes count characters, not bytes: three characters and the zero fill these 4.
    wchar_t wide[4];
    EXPECT_EQ(XStdio::Strcpy(wide, L"\u540d\u5b57", 4), wide);
    EXPECT_EQ(XStdio::Strcat(wide, L"x", 4), wide);
    EXPECT_STREQ(wide, L"\u540d\u5b57x");
    EXPECT_EQ(XStdio::Strcat(wide, L"y", 4), nullptr);
    EXPECT_EQ(XStdio::Strlen(wide), 3);
    // The cast picks the overload; a bare nullptr would fit the narrow and the wide form alike.
    EXPECT_EQ(XStdio::Strlen(static_cast<const wchar_t*>(nullptr)), 0);

    char* copy = XStdio::Strdup("dup");
    ASSERT_NE(copy, nullptr);
    EXPECT_STREQ(copy, "dup");
    // The copy belongs to the caller and is released with free, not delete.
    std::free(copy);
    wchar_t* wideCopy = XStdio::Strdup(L"w");
    ASSERT_NE(wideCopy, nullptr);
    EXPECT_STREQ(wideCopy, L"w");
    std::free(wideCopy);
    EXPECT_EQ(XStdio::Strdup(static_cast<const char*>(nullptr)), nullptr);
}

TEST(XStdioMoreTest, ComparesSearchesAndTokens) {
    // Results are exactly -1, 0 or 1, where the standard functions promise only a sign. A null on
    // the left counts as smaller, and a negative count gives -1 even for equal texts.
    EXPECT_EQ(XStdio::Strcmp("a", "b"), -1);
    EXPECT_EQ(XStdio::Strcmp("b", "a"), 1);
    EXPECT_EQ(XStdio::Strcmp(L"same", L"same"), 0);
    EXPECT_EQ(XStdio::Strcmp(nullptr, "a"), -1);
    EXPECT_EQ(XStdio::Strncmp("abcx", "abcy", 3), 0);
    EXPECT_EQ(XStdio::Strncmp(L"abcx", L"abcy", 4), -1);
    EXPECT_EQ(XStdio::Strncmp("a", "a", -1), -1);

    const char* text = "a/b/c";
    // The pointers lead into the searched text itself: "b/" starts at index 2 and the last slash
    // is at index 3.
    EXPECT_EQ(XStdio::Strstr(text, "b/"), text + 2);
    EXPECT_EQ(XStdio::Strstr(text, "z"), nullptr);
    EXPECT_EQ(XStdio::Strrchr(text, '/'), text + 3);
    EXPECT_EQ(XStdio::Strrchr(static_cast<const char*>(nullptr), '/'), nullptr);
    const wchar_t* wide = L"x.y.z";
    EXPECT_EQ(XStdio::Strrchr(wide, L'.'), wide + 3);
    EXPECT_EQ(XStdio::Strstr(wide, L"y."), wide + 2);

    // An array and not a literal, because splitting writes zeros into the text.
    char list[] = "1,,2;3";
    // The caller keeps the position between calls, so two texts can be split at the same time.
    // Separators side by side make no empty piece: "1,,2;3" gives 1, 2 and 3.
    char* state = nullptr;
    std::string pieces;
    for (char* piece = XStdio::Strtok(list, ",;", &state); piece;
         piece = XStdio::Strtok(nullptr, ",;", &state)) {
        pieces += std::string(piece) + "|";
    }
    EXPECT_EQ(pieces, "1|2|3|");
    char* none = nullptr;
    EXPECT_EQ(XStdio::Strtok(nullptr, ",", &none), nullptr) << "no text to go on with";
    wchar_t wideList[] = L"a b";
    wchar_t* wideState = nullptr;
    EXPECT_STREQ(XStdio::Strtok(wideList, L" ", &wideState), L"a");
    EXPECT_STREQ(XStdio::Strtok(nullptr, L" ", &wideState), L"b");

    // The two escaped bytes are one letter in UTF-8. Changing either of them alone would break the
    // letter, so bytes outside ASCII must pass through unchanged.
    char word[] = "Hello, W\xc3\xb6rld 9";
    EXPECT_STREQ(XStdio::StrToupper(word), "HELLO, W\xc3\xb6RLD 9") << "ASCII letters only";
    EXPECT_STREQ(XStdio::StrTolower(word), "hello, w\xc3\xb6rld 9");
    wchar_t wideWord[] = L"Ab\u00c9";
    EXPECT_STREQ(XStdio::StrToupper(wideWord), L"AB\u00c9");
    EXPECT_EQ(XStdio::StrTolower(static_cast<char*>(nullptr)), nullptr);

    wchar_t formatted[8];
    // A va_list can only come from a function with variable arguments, hence this small wrapper
    // around the call.
    auto print = [&formatted](int size, const wchar_t* format, ...) {
        va_list args;
        va_start(args, format);
        const int n = XStdio::Vswprintf(formatted, size, format, args);
        va_end(args);
        return n;
    };
    // The result is the number of characters without the zero, 4 for "42-x".
    EXPECT_EQ(print(8, L"%d-%ls", 42, L"x"), 4);
    EXPECT_STREQ(formatted, L"42-x");
    EXPECT_EQ(print(3, L"%d", 12345), -1) << "a text that does not fit";
    EXPECT_EQ(print(8, nullptr), -1);
}

TEST(XStdioMoreTest, NumbersFromAndToText) {
    EXPECT_EQ(XStdio::Atoi("42abc"), 42);
    EXPECT_EQ(XStdio::Atoi(L"-17"), -17);
    EXPECT_EQ(XStdio::Atoi("99999999999"), 2147483647) << "saturates";
    EXPECT_EQ(XStdio::Atoi(static_cast<const char*>(nullptr)), 0);
    EXPECT_DOUBLE_EQ(XStdio::Atof("2.5"), 2.5);
    EXPECT_DOUBLE_EQ(XStdio::Atof(L"-0.5"), -0.5);
    // Null gives -1 here but 0 from Atoi, so callers cannot test both in the same way.
    EXPECT_DOUBLE_EQ(XStdio::Atof(static_cast<const char*>(nullptr)), -1.0);
    char* end = nullptr;
    // The end pointer is left at the first character that is not a digit of the base.
    EXPECT_EQ(XStdio::Strtol("ff!", &end, 16), 255);
    EXPECT_STREQ(end, "!");
    EXPECT_EQ(XStdio::Strtol("1", &end, 1), 0) << "a base of 1 is refused";
    // A refused base also clears the end pointer, so it must be checked before it is read.
    EXPECT_EQ(end, nullptr);
    EXPECT_EQ(XStdio::Strtouint("4294967295", nullptr, 10), 4294967295u);
    // One above the largest 32-bit value stays at the largest instead of wrapping round to 0.
    EXPECT_EQ(XStdio::Strtouint("4294967296", nullptr, 10), 4294967295u);
    EXPECT_EQ(XStdio::Strtouint(L"10", nullptr, 2), 2u);
    EXPECT_EQ(XStdio::Strtoint64("-9223372036854775808", nullptr, 10), INT64_MIN);
    EXPECT_EQ(XStdio::Strtoint64(L"123456789012", nullptr, 10), 123456789012LL);
    wchar_t* wideEnd = nullptr;
    EXPECT_DOUBLE_EQ(XStdio::Strtod(L"1.25x", &wideEnd), 1.25);
    EXPECT_STREQ(wideEnd, L"x");

    struct Case {
        int value;
        int radix;
        int size;
        const char* text;  // null: refused
    };
    // The size includes the sign and the zero, so "-123" needs 5. Only base 10 writes a sign here;
    // in base 16, -1 appears as its 32 bits, eight letters and the zero. Base 36 uses up the ten
    // digits and 26 letters, so 37 is refused.
    const Case cases[] = {
        {0, 10, 2, "0"},  {-123, 10, 5, "-123"},   {-123, 10, 4, nullptr}, {255, 16, 3, "ff"},
        {5, 2, 4, "101"}, {-1, 16, 9, "ffffffff"}, {35, 36, 2, "z"},       {1, 37, 8, nullptr},
    };
    for (const Case& c : cases) {
        char buffer[16];
        const char* result = XStdio::Itoa(c.value, buffer, c.size, c.radix);
        if (c.text) {
            EXPECT_STREQ(result, c.text) << c.value << " radix " << c.radix;
        } else {
            EXPECT_EQ(result, nullptr) << c.value << " radix " << c.radix;
        }
    }
    wchar_t wide[8];
    EXPECT_STREQ(XStdio::Itoa(-45, wide, 8, 10), L"-45");

    struct Kind {
        const char* text;
        int integer;
        int real;
    };
    // A real number needs at least one digit and at most one point, on either side of the digits.
    // Integers count as real too; exponents and leading blanks are refused.
    const Kind kinds[] = {
        {"12", 1, 1},    {"-12", 1, 1}, {"+0", 1, 1}, {"1.5", 0, 1}, {".5", 0, 1},  {"5.", 0, 1},
        {"1.2.3", 0, 0}, {"", 0, 0},    {"-", 0, 0},  {".", 0, 0},   {"1e5", 0, 0}, {" 1", 0, 0},
    };
    for (const Kind& k : kinds) {
        EXPECT_EQ(XStdio::IsInteger(k.text), k.integer) << k.text;
        EXPECT_EQ(XStdio::IsFloat(k.text), k.real) << k.text;
    }
    EXPECT_EQ(XStdio::IsInteger(L"-7"), 1);
    EXPECT_EQ(XStdio::IsFloat(L"7.x"), 0);
    EXPECT_EQ(XStdio::IsInteger(static_cast<const char*>(nullptr)), 0);
}

TEST(XStdioMoreTest, BlanksAreErasedInPlace) {
    struct Case {
        const char* text;
        const char* left;
        const char* right;
        const char* both;
    };
    // Blanks here include tabs and line ends. Those inside the text stay, and a text of blanks
    // alone becomes empty.
    const Case cases[] = {
        {" \t a b \r\n", "a b \r\n", " \t a b", "a b"},
        {"ab", "ab", "ab", "ab"},
        {"   ", "", "", ""},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        // Each call changes its buffer, so each one gets a copy of its own.
        std::string left = c.text, right = c.text, both = c.text;
        EXPECT_STREQ(XStdio::EraseStrLeftBlank(left.data()), c.left);
        EXPECT_STREQ(XStdio::EraseStrRightBlank(right.data()), c.right);
        EXPECT_STREQ(XStdio::EraseStrBlank(both.data()), c.both);
    }
    wchar_t wide[] = L"  x  ";
    EXPECT_STREQ(XStdio::EraseStrBlank(wide), L"x");
    EXPECT_EQ(XStdio::EraseStrBlank(static_cast<char*>(nullptr)), nullptr);
}

TEST(XStdioMoreTest, Utf8AndUtf32ConvertBothWays) {
    struct Case {
        std::wstring wide;
        std::string utf8;
    };
    // The face is one wide unit but four bytes in UTF-8, which relies on wchar_t having 32 bits,
    // as on Linux.
    const Case cases[] = {
        {L"abc", "abc"},
        {L"\u540d\u5b57", "\xe5\x90\x8d\xe5\xad\x97"},
        {L"\U0001F600", "\xf0\x9f\x98\x80"},
        {L"", ""},
    };
    for (const Case& c : cases) {
        char bytes[16];
        // The count returned leaves out the closing zero, in both directions.
        EXPECT_EQ(XStdio::WideChar2MultiByte(c.wide.c_str(), bytes, sizeof bytes),
                  static_cast<int>(c.utf8.size()));
        EXPECT_EQ(std::string(bytes), c.utf8);
        wchar_t units[16];
        EXPECT_EQ(XStdio::MultiByte2WideChar(c.utf8.c_str(), units, 16), static_cast<int>(c.wide.size()));
        EXPECT_EQ(std::wstring(units), c.wide);
    }
    wchar_t units[16];
    // The cut-off pair of bytes gives one replacement character, not two, and the lone bad byte
    // gives another: a, replacement, z, replacement make 4.
    EXPECT_EQ(XStdio::MultiByte2WideChar("a\xe5\x90z\xff", units, 16), 4) << "broken bytes become U+FFFD";
    EXPECT_EQ(std::wstring(units), L"a\uFFFDz\uFFFD");
    // A surrogate half is no character by itself, so it turns into the three bytes of U+FFFD; with
    // the x that makes 4.
    const wchar_t surrogate[] = {0xD800, L'x', 0};
    char bytes[16];
    EXPECT_EQ(XStdio::WideChar2MultiByte(surrogate, bytes, sizeof bytes), 4);
    EXPECT_EQ(std::string(bytes), "\xef\xbf\xbdx");
    EXPECT_EQ(XStdio::WideChar2MultiByte(L"\u540d", bytes, 3), -1)
        << "three bytes and the zero do not fit in 3";
    // After a failure the output is an empty text and not half a character.
    EXPECT_EQ(bytes[0], '\0');
    EXPECT_EQ(XStdio::MultiByte2WideChar(nullptr, units, 16), -1);
}

TEST(XStdioMoreTest, FoldersHashesAndTheEmptyConversions) {
    testenv::TempDir dir;
    const std::string deep = dir.Path() + "a/b/c";
    EXPECT_EQ(XStdio::Mkdir(deep.c_str()), -1) << "mkdir makes one level only";
    // CreateDir makes the missing parents as well and reports success as 1, unlike Mkdir, which
    // returns 0 for success and -1 for failure.
    EXPECT_EQ(XStdio::CreateDir(deep.c_str()), 1);
    EXPECT_EQ(XStdio::CreateDir(deep.c_str()), 1) << "an existing folder is fine";
    struct stat st {};
    EXPECT_TRUE(::stat(deep.c_str(), &st) == 0 && S_ISDIR(st.st_mode));
    // Widening byte by byte is right only while the temporary path is plain ASCII. The folder is
    // then looked up by its UTF-8 bytes to prove how the wide name was converted.
    const std::wstring wide = std::wstring(dir.Path().begin(), dir.Path().end()) + L"\u540d";
    EXPECT_EQ(XStdio::Mkdir(wide.c_str()), 0);
    EXPECT_TRUE(::stat((dir.Path() + "\xe5\x90\x8d").c_str(), &st) == 0 && S_ISDIR(st.st_mode));
    EXPECT_EQ(XStdio::CreateDir(static_cast<const char*>(nullptr)), 0);

    char before[4096];
    // The working folder belongs to the whole process, so it is saved here and restored below,
    // before later tests run and the temporary folder goes.
    ASSERT_NE(::getcwd(before, sizeof before), nullptr);
    EXPECT_EQ(XStdio::Chdir(deep.c_str()), 0);
    EXPECT_EQ(XStdio::Chdir((dir.Path() + "missing").c_str()), -1);
    EXPECT_EQ(XStdio::Chdir(before), 0);

    // These are 32-bit FNV-1a values: an empty text gives the starting value, and "a" gives
    // (2166136261 xor 97) x 16777619, cut to 32 bits.
    EXPECT_EQ(XStdio::GetHashValue(""), 2166136261u);
    EXPECT_EQ(XStdio::GetHashValue("a"), 0xe40c292cu);
    EXPECT_EQ(XStdio::GetHashValue(L"\u540d"), XStdio::GetHashValue("\xe5\x90\x8d")) << "both forms agree";
    EXPECT_NE(XStdio::GetHashValue("ab"), XStdio::GetHashValue("ba"));
    EXPECT_EQ(XStdio::GetHashValue(static_cast<const char*>(nullptr)), 0u);

    // There is no zero at the end, so the check passes a length. All three conversions must leave
    // the buffer as it was.
    char out[4] = {'k', 'e', 'e', 'p'};
    XStdio::Utf8ToGBK("x", out, 4);
    XStdio::GBKToUtf8("x", out, 4);
    XStdio::MyTablesBytes2DestBytes("x", out, 4);
    EXPECT_EQ(std::string(out, 4), "keep");
}

TEST(GameUtilTest, SleepWaitsAndThreadIdsDiffer) {
    const auto start = std::chrono::steady_clock::now();
    MySleep(30);
    // Only the lower limit is checked, since a busy machine may wake the thread much later. The
    // steady clock is not moved by changes of the system time.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(30));
    const unsigned long mine = MyGetCurrentThreadID();
    // On Linux the id of the main thread equals the process id, so this holds only while the tests
    // run on that thread.
    EXPECT_EQ(mine, static_cast<unsigned long>(::getpid())) << "the test runs on the main thread";
    unsigned long other = 0;
    // The join comes before the value is read, so the write in the other thread is finished by
    // then.
    std::thread([&other] { other = MyGetCurrentThreadID(); }).join();
    EXPECT_NE(other, 0u);
    EXPECT_NE(other, mine);
}

TEST(XStringTest, ComparesConcatenatesAndConverts) {
    const xString a = L"abc";
    const xString b = xString::FromUtf8("\xe5\x90\x8d");
    EXPECT_EQ(b.str(), L"\u540d");
    EXPECT_EQ((a + b).ToUtf8(), "abc\xe5\x90\x8d");
    xString c = a;
    c += L"d";
    c += L'e';
    // Appending null adds nothing, which is why the result below is still "abcde".
    c += nullptr;
    EXPECT_EQ(c, xString(L"abcde"));
    EXPECT_NE(c, a);
    // "abc" is a prefix of "abcde", and the shorter text sorts first.
    EXPECT_TRUE(a < c);
    EXPECT_TRUE(c > a);
    EXPECT_TRUE(a <= a && a >= a);
    // A null pointer makes an empty string, for wide text and for UTF-8 alike.
    EXPECT_EQ(xString(static_cast<const wchar_t*>(nullptr)).length(), 0u);
    EXPECT_TRUE(xString::FromUtf8(nullptr).empty());
    // A broken byte becomes one replacement character, and the text before it is kept.
    EXPECT_EQ(xString::FromUtf8("a\xff").str(), L"a\uFFFD");
}

}  // namespace
