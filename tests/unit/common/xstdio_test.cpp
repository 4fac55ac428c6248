// Bounded text functions, number conversion and bit flags of the shared code.
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "GameUtil.h"
#include "XStdio.h"

namespace {

// Checks the bounded text functions and the update-flag helpers against expected values written
// out by hand. The two copy tests fill a larger buffer with 'x' before every call, so a byte the
// call leaves alone can be told from a zero it writes. The tests share no state: buffers and masks
// are local to the test that uses them.
TEST(XStdioTest, StrcpyCaseTable) {
    struct Case {
        const char* name;
        const char* source;
        int size;
        bool ok;
        std::string field;  // all `size` bytes (of a 16-byte area pre-filled with 'x') after the call
    };
    const std::string x16(16, 'x');
    // Expected fields with zeros inside pass the length 16, because a string built from the bare
    // literal would stop at the first zero. In the first row size 8 gives 7 characters and a zero,
    // then 8 untouched 'x': 7 + 1 + 8 = 16.
    const Case cases[] = {
        {"longer source is cut and terminated", "0123456789", 8, true, std::string("0123456\0xxxxxxxx", 16)},
        {"shorter source is zero-filled", "0123456789", 16, true, std::string("0123456789\0\0\0\0\0\0", 16)},
        {"exact fit loses the last character", "01234567", 8, true, std::string("0123456\0xxxxxxxx", 16)},
        {"null source leaves the field", nullptr, 8, false, x16},
        {"size 0 writes nothing", "abc", 0, true, x16},
        {"negative size is refused", "abc", -1, false, x16},
    };
    for (const Case& c : cases) {
        char area[16];
        std::memset(area, 'x', sizeof area);
        char* result = XStdio::Strcpy_s(area, c.source, c.size);
        // Non-null means accepted: size 0 still counts as success, while a negative size does not.
        EXPECT_EQ(result != nullptr, c.ok) << c.name;
        EXPECT_EQ(std::string(area, 16), c.field) << c.name;
    }
    EXPECT_EQ(XStdio::Strcpy_s(nullptr, "abc", 4), nullptr);
}

TEST(XStdioTest, TextFieldCutsAtACharacterBoundary) {
    struct Case {
        const char* source;
        int size;
        std::string kept;
    };
    const Case cases[] = {
        {"abc", 8, "abc"},
        {"abcdefgh", 8, "abcdefg"},
        {"ab\xe5\x90\x8d", 5, "ab"},                 // a 3-byte character that would not fit whole
        {"ab\xe5\x90\x8d", 6, "ab\xe5\x90\x8d"},     // exactly fits with its zero
        {"a\xf0\x9f\x98\x80z", 5, "a"},              // a 4-byte character cut at its third byte
        {"", 4, ""},
        {nullptr, 4, ""},
    };
    for (const Case& c : cases) {
        char field[16];
        std::memset(field, 'x', sizeof field);
        int kept = XStdio::CopyTextField(field, c.source, c.size);
        EXPECT_EQ(kept, static_cast<int>(c.kept.size()));
        EXPECT_EQ(std::string(field), c.kept);
        for (int i = kept; i < c.size; ++i) EXPECT_EQ(field[i], '\0') << "rest of the field is zero";
        // Reads one byte past the field, so a row's size must stay below 16, the length of the
        // array.
        EXPECT_EQ(field[c.size], 'x') << "nothing past the field";
    }
}

TEST(XStdioTest, NumbersAndLengths) {
    char buffer[32];
    // The return value is a success flag, not a length: "ff" has two characters and the result is
    // 1.
    EXPECT_EQ(XStdio::Uint64toStr(255, buffer, sizeof buffer, 16), 1);
    EXPECT_STREQ(buffer, "ff");
    EXPECT_EQ(XStdio::Uint64toStr(255, buffer, sizeof buffer, 10), 1);
    EXPECT_STREQ(buffer, "255");
    char small[4] = {'x', 'x', 'x', 'x'};
    // The array has 4 bytes but the call is told 3, which leaves small[3] as a guard. The failed
    // conversion still leaves the leading digits that fit, with their zero.
    EXPECT_EQ(XStdio::Uint64toStr(18446744073709551615ull, small, 3, 10), 0) << "does not fit";
    EXPECT_STREQ(small, "18");
    EXPECT_EQ(small[3], 'x');

    EXPECT_EQ(XStdio::Strtouint64("18446744073709551615", nullptr, 10), 18446744073709551615ull);
    EXPECT_EQ(XStdio::Strtouint64(nullptr, nullptr, 10), 0u);
    EXPECT_EQ(XStdio::Strlen("abc"), 3);
    EXPECT_EQ(XStdio::Strlen(static_cast<const char*>(nullptr)), 0);
    EXPECT_EQ(XStdio::Snprintf(buffer, sizeof buffer, "%d-%s", 7, "x"), 3);
    EXPECT_STREQ(buffer, "7-x");
    EXPECT_EQ(XStdio::Snprintf(nullptr, 4, "%d", 1), -1);
}

TEST(GameUtilTest, BitFlags) {
    // 5 is binary 101: bit 2 is set and bit 1 is clear.
    EXPECT_TRUE(IsUpdateFlagSet(5, 2));
    EXPECT_FALSE(IsUpdateFlagSet(5, 1));
    EXPECT_TRUE(IsUpdateFlagSet(0x80000000u, 31));
    // Shifting a 32-bit value by 32 is undefined in C++, so the range has to be tested before the
    // shift.
    EXPECT_FALSE(IsUpdateFlagSet(0xFFFFFFFFu, 32));
    EXPECT_FALSE(IsUpdateFlagSet(0xFFFFFFFFu, -1)) << "a negative bit is refused, not shifted";
    unsigned mask = 0;
    SetUpdateFlag(mask, 3, true);
    EXPECT_EQ(mask, 8u);
    SetUpdateFlag(mask, 3, false);
    EXPECT_EQ(mask, 0u);
    // Bits outside 0 to 31 must leave the mask as it was; it is zero here, so a stray bit would
    // show.
    SetUpdateFlag(mask, -5, true);
    SetUpdateFlag(mask, 40, true);
    EXPECT_EQ(mask, 0u);
}

}  // namespace
