// UTF-8 <-> UTF-16 conversion of texts crossing to the host: valid text exactly, ill-formed input replaced.
#include "host/Utf16.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <string>

namespace {

using host::Utf16ToUtf8;
using host::Utf8ToUtf16;

struct ToUtf16Case {
    const char* name;
    // A std::string carries its own length, so a row can hold a zero byte: std::string("a\0b", 3)
    // keeps all three bytes, where the bare literal would end after the a.
    std::string utf8;
    std::u16string utf16;
};

// The number of R in a row fixes how bad input is split. A cut-off but so far valid sequence is
// one piece, so F0 9F 90 gives one R. A byte that cannot follow its lead ends the piece, so E0 80
// AF gives three: 80 is too low after E0, then stray like AF.
TEST(Utf16Test, Utf8ToUtf16KeepsValidTextAndReplacesEachBadPiece) {
    const std::u16string R = u"\uFFFD";
    // clang-format off
    const ToUtf16Case cases[] = {
        {"empty", "", u""},
        {"ascii with a zero byte", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
        {"2-byte", "\xC3\xA9", u"\u00E9"},
        {"3-byte", "\xE5\x8B\x87\xE8\x80\x85", u"\u52C7\u8005"},
        {"4-byte becomes a surrogate pair", "\xF0\x9F\x90\x89", u"\xD83D\xDC09"},
        {"mixed", "a\xE5\x8B\x87\xF0\x9F\x98\x80z", u"a\u52C7\xD83D\xDE00z"},
        {"smallest and largest of each length", "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF",
         u"\u007F\u0080\u07FF\u0800\uFFFF\xD800\xDC00\xDBFF\xDFFF"},
        {"stray continuation byte", "a\x80z", u"a" + R + u"z"},
        {"3-byte cut off at the end", "a\xE5\x8B", u"a" + R},
        {"3-byte cut off before ascii", "\xE5\x8Bz", R + u"z"},
        {"4-byte cut off", "\xF0\x9F\x90", R},
        {"cut-off sequence before a valid one", "\xE5\xF0\x9F\x90\x89", R + u"\xD83D\xDC09"},
        {"overlong 2-byte", "\xC0\xAF", R + R},
        {"overlong 3-byte", "\xE0\x80\xAF", R + R + R},
        {"overlong 4-byte", "\xF0\x8F\xBF\xBF", R + R + R + R},
        {"encoded surrogate", "\xED\xA0\x80", R + R + R},
        {"above U+10FFFF", "\xF4\x90\x80\x80", R + R + R + R},
        {"bytes that never start a character", "\xF5\xFE\xFF", R + R + R},
        {"the replacement character itself", "\xEF\xBF\xBD", R},
    };
    // clang-format on
    for (const ToUtf16Case& c : cases) {
        EXPECT_EQ(Utf8ToUtf16(c.utf8), c.utf16) << c.name;
    }
}

struct ToUtf8Case {
    const char* name;
    std::u16string utf16;
    std::string utf8;
};

// A high surrogate with no low one after it is replaced alone, and the next unit is looked at
// afresh: D83D D83D DC09 gives R and then the whole pair.
TEST(Utf16Test, Utf16ToUtf8JoinsPairsAndReplacesUnpairedSurrogates) {
    const std::string R = "\xEF\xBF\xBD";
    // clang-format off
    const ToUtf8Case cases[] = {
        {"empty", u"", ""},
        {"zero unit", std::u16string(u"a\0b", 3), std::string("a\0b", 3)},
        {"bmp", u"\u00E9\u52C7\uFFFF", "\xC3\xA9\xE5\x8B\x87\xEF\xBF\xBF"},
        {"pair", u"\xD83D\xDC09", "\xF0\x9F\x90\x89"},
        {"high surrogate at the end", u"a\xD83D", "a" + R},
        {"low surrogate alone", u"\xDC09z", R + "z"},
        {"high surrogate before another pair", u"\xD83D\xD83D\xDC09", R + "\xF0\x9F\x90\x89"},
        {"pair in the wrong order", u"\xDC09\xD83D", R + R},
        {"high surrogate before a plain unit", u"\xD83Dz", R + "z"},
    };
    // clang-format on
    for (const ToUtf8Case& c : cases) {
        EXPECT_EQ(Utf16ToUtf8(c.utf16), c.utf8) << c.name;
    }
}

// The C library's converter as an independent reference.
template <class In, class Out>
Out Reference(const In& input, const char* to, const char* from) {
    iconv_t cd = iconv_open(to, from);
    // iconv_open reports failure as -1, not null. ASSERT cannot be used in a function that returns
    // a value.
    EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1));
    std::string in(reinterpret_cast<const char*>(input.data()), input.size() * sizeof(input[0]));
    // Ample, as a four-byte UTF-32 character takes at most four bytes in UTF-8 or UTF-16; a short
    // buffer would make iconv fail.
    std::string out(in.size() * 4 + 16, '\0');
    char* inPtr = in.data();
    char* outPtr = out.data();
    std::size_t inLeft = in.size();
    std::size_t outLeft = out.size();
    EXPECT_NE(iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft), static_cast<std::size_t>(-1));
    iconv_close(cd);
    out.resize(out.size() - outLeft);
    return Out(reinterpret_cast<const typename Out::value_type*>(out.data()),
               out.size() / sizeof(typename Out::value_type));
}

TEST(Utf16Test, EveryCharacterMatchesTheReferenceBothWays) {
    std::u32string all;
    for (char32_t cp = 1; cp <= 0x10FFFF; ++cp) {
        if (cp < 0xD800 || cp > 0xDFFF) all.push_back(cp);
    }
    // The LE names keep iconv from writing a byte order mark and match the units in memory on a
    // little-endian machine.
    const auto utf8 = Reference<std::u32string, std::string>(all, "UTF-8", "UTF-32LE");
    const auto utf16 = Reference<std::u32string, std::u16string>(all, "UTF-16LE", "UTF-32LE");
    // Two empty strings would compare equal, so an empty reference must stop the test here.
    ASSERT_FALSE(utf8.empty());
    ASSERT_FALSE(utf16.empty());
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing strings of several million
    // bytes.
    EXPECT_TRUE(Utf8ToUtf16(utf8) == utf16);
    EXPECT_TRUE(Utf16ToUtf8(utf16) == utf8);
}

}  // namespace
