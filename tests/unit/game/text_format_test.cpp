// Checked formatter: the accepted conversions print like printf; unsafe or mismatched patterns fall back.
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestEnv.h"
#include "TextFormat.h"
#include "system/Console.h"

namespace {

struct Case {
    std::string got;
    std::string expected;
};

TEST(TextFormat, AcceptedConversionsPrintAsExpected) {
    const std::string longText(300, 'z');
    const Case cases[] = {
        // The forms language texts use.
        {TextFormat::Format("%02d:%02d", 5, 7), "05:07"},
        {TextFormat::Format("[%-5d]", 42), "[42   ]"},
        {TextFormat::Format("%04d", 7), "0007"},
        {TextFormat::Format("%+d / %+d", 3, -3), "+3 / -3"},
        // Flags, width, precision.
        {TextFormat::Format("% d", 5), " 5"},
        {TextFormat::Format("%+.3d", 5), "+005"},
        {TextFormat::Format("%-06d|", -5), "-5    |"},
        {TextFormat::Format("%x %#x %08x", 255u, 255u, 48879u), "ff 0xff 0000beef"},
        {TextFormat::Format("%.2f %6.1f %-6.1f| %+.0f %#.0f", 3.14159, 2.25, 2.5, 2.0, 3.0), "3.14    2.2 2.5   | +2 3."},
        {TextFormat::Format("%f", 1.5f), "1.500000"},
        {TextFormat::Format("%lf", 0.25), "0.250000"},
        // Length letters describe the argument; values print whole.
        {TextFormat::Format("%hd %ld %lld", static_cast<short>(-2), 70000L, LLONG_MIN), "-2 70000 -9223372036854775808"},
        {TextFormat::Format("%llu %lu %hu", ULLONG_MAX, 5UL, static_cast<unsigned short>(65535)),
         "18446744073709551615 5 65535"},
        {TextFormat::Format("%i %u %x", 9, 9, 10), "9 9 a"},  // a non-negative int suits unsigned conversions
        {TextFormat::Format("%d", 4000000000u), "4000000000"},  // never reinterpreted
        // Texts and characters.
        {TextFormat::Format("Hi %s!", "Orla"), "Hi Orla!"},
        {TextFormat::Format("%s", std::string("a\0b", 3)), std::string("a\0b", 3)},
        {TextFormat::Format("[%5s][%-5s]", "ab", "cd"), "[   ab][cd   ]"},
        {TextFormat::Format("%.2s", "abcdef"), "ab"},
        {TextFormat::Format("%.4s", "\xE6\x97\xA5\xE6\x9C\xAC"), "\xE6\x97\xA5"},  // never cuts a character
        {TextFormat::Format("%.2s", "\xE6\x97\xA5"), ""},
        {TextFormat::Format("%s", static_cast<const char*>(nullptr)), ""},
        {TextFormat::Format("%c%c", 'o', 'k'), "ok"},
        {TextFormat::Format("[%-3c][%3c]", 'a', 'b'), "[a  ][  b]"},
        // Escapes, plain texts, extra arguments.
        {TextFormat::Format("100%%"), "100%"},
        {TextFormat::Format("%d%%", 50), "50%"},
        {TextFormat::Format("no marks", 1, "x"), "no marks"},
        {TextFormat::Format("\xE6\x97\xA5 %d", 1), "\xE6\x97\xA5 1"},
        {TextFormat::Format(""), ""},
        {TextFormat::Format(nullptr, 1), ""},
        {TextFormat::Format("%s", longText), longText},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
}

TEST(TextFormat, RefusedPatternsComeBackAsThePlainText) {
    struct Refused {
        const char* pattern;
        bool fits;
        std::string formatted;
    };
    auto refuse = [](const char* pattern, auto... args) {
        std::string out;
        const bool fits = TextFormat::TryFormat(out, pattern, args...);
        return Refused{pattern, fits, TextFormat::Format(pattern, args...)};
    };
    const Refused cases[] = {
        refuse("%s wins", 42),                    // a text mark given a number
        refuse("%d gold", "many"),                // a number mark given a text
        refuse("%f", 3),                          // an int for a floating mark
        refuse("%d", 2.5),
        refuse("%c", 65),                         // a character mark wants a character
        refuse("%d", 'A'),
        refuse("%u", -1),                         // negative for an unsigned mark
        refuse("%x", INT_MIN),
        refuse("%d", ULLONG_MAX),                 // beyond what a signed mark shows
        refuse("count%n", 1),                     // writes memory in printf
        refuse("%*d", 5, 1),                      // width from the arguments
        refuse("%.*f", 2, 1.0),
        refuse("%1$d", 1),                        // positions
        refuse("%d and %d", 1),                   // a missing argument
        refuse("%s"),
        refuse("50%"),                            // a lone mark at the end
        refuse("%e", 1.0),                        // conversions outside the accepted set
        refuse("%X", 1u),
        refuse("%p", "x"),
        refuse("%hhd", 1),
        refuse("%Lf", 1.0),
        refuse("%5000d", 1),                      // fields above the limit
        refuse("%.99999999999999999999f", 1.0),
        refuse("%-", 1),
    };
    for (const Refused& c : cases) {
        EXPECT_FALSE(c.fits) << c.pattern;
        EXPECT_EQ(c.formatted, c.pattern);
    }

    sys::ConsoleCapture capture;
    EXPECT_EQ(TextFormat::Format("%s of %d", 3, 4), "%s of %d");
    EXPECT_TRUE(capture.Contains("%s of %d")) << "the refusal is logged with the pattern";
}

TEST(TextFormat, LargeResultsAreWholeAndBounded) {
    // A 10,000-character result from an argument.
    const std::string big(9992, 'x');
    const std::string out = TextFormat::Format("[%s] %05d", big, 42);
    EXPECT_EQ(out.size(), 10000u);
    EXPECT_EQ(out.substr(0, 2), "[x");
    EXPECT_EQ(out.substr(out.size() - 8), "x] 00042");

    // A 10,000-character pattern with marks spread through it.
    std::string pattern;
    std::vector<FormatArg> args;
    for (int i = 0; i < 1000; ++i) {
        pattern += "%05d|abcd";
        args.emplace_back(i);
    }
    const std::string filled = TextFormat::FormatList(pattern.c_str(), args.data(), args.size());
    EXPECT_EQ(pattern.size(), 9000u);
    EXPECT_EQ(filled.size(), 10000u);
    EXPECT_EQ(filled.substr(0, 20), "00000|abcd00001|abcd");

    // The widest field allowed.
    EXPECT_EQ(TextFormat::Format("%1024d", 1).size(), 1024u);
    EXPECT_EQ(TextFormat::Format("%.1024f", 1e300).size(), 301u + 1u + 1024u);
    EXPECT_EQ(TextFormat::Format("%-1024s|", "a").size(), 1025u);
}

}  // namespace
