// Text and number utilities that need no tables: conversions, list splitting, identifiers, date texts.
#include <climits>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RecordingHost.h"
#include "TestEnv.h"
#include "TimeZone.h"
#include "UtilTools.h"
#include "host/HostCalls.h"
#include "stage/GlyphLabel.h"
#include "stage/Layer.h"
#include "stage/Stage.h"
#include "stage/TextLabel.h"
#include "system/Clock.h"

namespace {

using Pieces = std::vector<std::string>;

// A separator is matched as one whole string, never as a set of characters, and pieces that would
// be empty are dropped. That is why "1||2" gives the same two pieces for "|" and for "||".
TEST(UtilToolsLists, SplitKeepsNonEmptyPiecesInOrder) {
    struct Case {
        const char* text;
        const char* separator;
        Pieces pieces;
    };
    // Matching runs from left to right without overlap. In "a||b|||c" with "||", the first two of
    // the three bars end "b" and the third stays at the front of "|c". A text equal to its
    // separator leaves nothing, one shorter than its separator comes back whole, and a null or
    // empty text or separator gives no pieces.
    const Case cases[] = {
        {"a,,b,", ",", {"a", "b"}},
        {"1||2", "|", {"1", "2"}},
        {"1||2", "||", {"1", "2"}},
        {"a||b|||c", "||", {"a", "b", "|c"}},
        {",,,", ",", {}},
        {"abc", "abcd", {"abc"}},
        {"abc", "abc", {}},
        {"\xE6\x97\xA5|\xE6\x9C\xAC", "|", {"\xE6\x97\xA5", "\xE6\x9C\xAC"}},
        {nullptr, ",", {}},
        {"", ",", {}},
        {"a,b", "", {}},
        {"a,b", nullptr, {}},
    };
    for (const Case& c : cases) {
        // The leftover entry shows that the call replaces the vector's contents instead of
        // appending, even for rows that yield no pieces.
        Pieces out{"stale"};
        const int count = UtilTools::ConvertStringToVector(c.text, out, c.separator);
        EXPECT_EQ(out, c.pieces) << (c.text ? c.text : "(null)") << " / " << (c.separator ? c.separator : "(null)");
        EXPECT_EQ(count, static_cast<int>(c.pieces.size()));
    }
}

TEST(UtilToolsLists, IntegerListsAndLookup) {
    std::vector<int> out{99};
    // The empty piece between the two bars is dropped, but "x" still counts as a piece and becomes
    // 0, so five values come back. The last number exceeds an int and stops at INT_MAX.
    EXPECT_EQ(UtilTools::ConvertStringToIntVector("3|x|-2||7|99999999999", out, "|"), 5);
    EXPECT_EQ(out, (std::vector<int>{3, 0, -2, 7, INT_MAX}));
    // The vector still holds the five values from the call above, so a null text must clear it as
    // well as return 0.
    EXPECT_EQ(UtilTools::ConvertStringToIntVector(nullptr, out, "|"), 0);
    EXPECT_TRUE(out.empty());

    const std::vector<int> values{4, 8, 4};
    // The value 4 stands at indexes 0 and 2; the first match wins.
    EXPECT_EQ(UtilTools::findInVector(4, values), 0);
    EXPECT_EQ(UtilTools::findInVector(8, values), 1);
    EXPECT_EQ(UtilTools::findInVector(5, values), -1);
    EXPECT_EQ(UtilTools::findInVector(5, {}), -1);
}

TEST(UtilToolsNumbers, NumberTexts) {
    EXPECT_EQ(UtilTools::IntToString(-5), "-5");
    EXPECT_EQ(UtilTools::IntToString(INT_MIN), "-2147483648");
    EXPECT_EQ(UtilTools::IntToString(7u), "7");
    // The unsigned overload prints the value as a signed int: 3000000000 - 4294967296 =
    // -1294967296. UIntToString is the form that keeps large unsigned values.
    EXPECT_EQ(UtilTools::IntToString(3000000000u), "-1294967296");
    EXPECT_EQ(UtilTools::IntToString(LLONG_MIN), "-9223372036854775808");
    EXPECT_EQ(UtilTools::FloatToString(3.14159f), "3.14");
    EXPECT_EQ(UtilTools::FloatToString(-2.0f), "-2.00");
    // 3.0e38 has 39 digits before the point; the point and two decimals bring the text to 42
    // characters.
    EXPECT_EQ(UtilTools::FloatToString(3.0e38f).size(), 42u);  // fits the scratch size
}

TEST(UtilToolsNumbers, TextToNumber) {
    EXPECT_EQ(UtilTools::StringToInt(nullptr), 0);
    EXPECT_EQ(UtilTools::StringToInt("42abc"), 42);
    EXPECT_EQ(UtilTools::StringToInt("  -7"), -7);
    EXPECT_EQ(UtilTools::StringToInt("abc"), 0);
    EXPECT_EQ(UtilTools::StringToInt("99999999999"), INT_MAX);
    EXPECT_EQ(UtilTools::StringToInt("-99999999999"), INT_MIN);
    EXPECT_EQ(UtilTools::StringToLongLong(nullptr), 0);
    // This is 2^53 + 1, which a double cannot hold, so a conversion that went through floating
    // point would end in 992.
    EXPECT_EQ(UtilTools::StringToLongLong("9007199254740993"), 9007199254740993LL);
    EXPECT_EQ(UtilTools::StringToFloat(nullptr), 0.0f);
    EXPECT_EQ(UtilTools::StringToFloat("0.5"), 0.5f);
    EXPECT_TRUE(std::isinf(UtilTools::StringToFloat("1e300")));
    EXPECT_TRUE(std::isinf(UtilTools::StringToFloat("-1e300")));
}

TEST(UtilToolsGuid, PartsOfAnIdentifier) {
    unsigned a = 0, b = 0, c = 0, d = 0;
    // From the top, the 64 bits split into 16, 24, 8 and 16: 0x1122, 0x334455, 0x66 and 0x7788.
    // The return value repeats the top part.
    EXPECT_EQ(UtilTools::decodeGuid(std::uint64_t{0x1122334455667788}, &a, &b, &c, &d), 0x1122u);
    EXPECT_EQ(a, 0x1122u);
    EXPECT_EQ(b, 0x334455u);
    EXPECT_EQ(c, 0x66u);
    EXPECT_EQ(d, 0x7788u);

    // An 8-byte record holding the value little-endian, at any alignment.
    struct Bytes {
        unsigned char b[8];
    };
    const Bytes record{{0x88, 0x77, 0x66, 0x55, 0x44, 0x33, 0x22, 0x11}};
    unsigned d2 = 0;
    // Null outputs are skipped, so a caller can ask for one part alone and still get the top part
    // as the return value.
    EXPECT_EQ(UtilTools::decodeGuid(record, nullptr, nullptr, nullptr, &d2), 0x1122u);
    EXPECT_EQ(d2, 0x7788u);
}

TEST(UtilToolsTime, CountdownTexts) {
    struct Case {
        unsigned ms;
        const char* text;
    };
    // Milliseconds are cut, not rounded, so 3599999 still reads 59:59, and the hours field appears
    // only from 3600000 on. Hours are not wrapped into days and may take more than two digits:
    // UINT_MAX is 4294967 whole seconds, which is 1193 hours, 2 minutes and 47 seconds.
    const Case cases[] = {
        {0, "00:00"},          {999, "00:00"},         {61000, "01:01"},          {3599999, "59:59"},
        {3600000, "01:00:00"}, {3661000, "01:01:01"}, {360000000, "100:00:00"}, {UINT_MAX, "1193:02:47"},
    };
    for (const Case& c : cases) EXPECT_EQ(UtilTools::ConvertMillisecondToTimeString(c.ms), c.text) << c.ms;
}

TEST(UtilToolsTime, PackedDateTexts) {
    EXPECT_EQ(UtilTools::getDatestr(20140305), "2014/03/05");
    EXPECT_EQ(UtilTools::getDatestr(140305), "1403/05/");  // six digits: what the cut gives
    // The result matches a value padded to six digits, 000005, then cut after four and two digits,
    // which leaves nothing for the day.
    EXPECT_EQ(UtilTools::getDatestr(5), "0000/05/");
    EXPECT_EQ(UtilTools::getDateHourstr(123005), "12:30:05");
    EXPECT_EQ(UtilTools::getDateHourstr(5), "00:00:05");
    EXPECT_EQ(UtilTools::getYearMomDateHourMinstr(1403051230), "14/03/05  12:30");
    // This value is above INT_MAX, so the packed form needs the full unsigned range.
    EXPECT_EQ(UtilTools::getYearMomDateHourMinstr(2501020304u), "25/01/02  03:04");
    // With nine digits the year is padded with a space, whereas dealTimeToString turns the same
    // value into the year 2004.
    EXPECT_EQ(UtilTools::getYearMomDateHourMinstr(403051230), " 4/03/05  12:30");
}

// Fixes both the wall clock and the time zone, because the functions tested here may take the
// current local year from them.
class UtilToolsClockTest : public testenv::CleanTest {
protected:
    void SetUp() override {
        CleanTest::SetUp();
        sys::SetWallSource([] { return std::time_t{1404172800}; });  // 2014-07-01 00:00 UTC
    }
    // In POSIX zone texts a minus sign means east of Greenwich, so this is UTC+8. As a member it
    // is already in force when SetUp runs.
    testenv::ScopedTimeZone m_zone{"CST-8"};
};

TEST_F(UtilToolsClockTest, DealTimeToStringGivesFourteenDigits) {
    struct Case {
        int value;
        int kind;
        const char* text;
    };
    // Kind 1 packs year, month, day, hour and minute, and gets "20" in front and "00" seconds
    // behind. Kinds 2 and 0 pack month to second and get the current year in front; 305123000 is
    // first padded to 0305123000. The cast row turns negative as an int, yet kind 1 still reads it
    // as 2501020304, while -5 under kind 2 gives an empty text.
    const Case cases[] = {
        {1403051230, 1, "20140305123000"},
        {403051230, 1, "20040305123000"},  // odd digit count: the year's leading zero
        {static_cast<int>(2501020304u), 1, "20250102030400"},
        {305123000, 2, "20140305123000"},  // the current local year in front
        {1231235959, 2, "20141231235959"},
        {1231235959, 0, "20141231235959"},
        {0, 1, ""},
        {0, 2, ""},
        {-5, 2, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(dealTimeToString(c.value, c.kind), c.text) << c.value << " kind " << c.kind;

    // Near a year end the device zone decides the year.
    sys::SetWallSource([] { return std::time_t{1420041600}; });  // 2014-12-31 16:00 UTC = 2015-01-01 in UTC+8
    // Padded to 0101000000, this is midnight on January 1. A year taken in UTC would give 2014
    // here.
    EXPECT_EQ(dealTimeToString(101000000, 2), "20150101000000");
}

TEST_F(UtilToolsClockTest, TimeStringToCalendarRecord) {
    const std::tm t = getSecondByTimeString("20140305123059");
    // Years count from 1900 as usual in std::tm, but the month does not follow the usual count
    // from 0: March is 3 here.
    EXPECT_EQ(t.tm_year, 114);
    EXPECT_EQ(t.tm_mon, 3) << "the month stays as written";
    EXPECT_EQ(t.tm_mday, 5);
    EXPECT_EQ(t.tm_hour, 12);
    EXPECT_EQ(t.tm_min, 30);
    EXPECT_EQ(t.tm_sec, 59);
    // The weekday is not worked out: 5 March 2014 was a Wednesday, which would be 3.
    EXPECT_EQ(t.tm_wday, 0);

    // The texts are empty, 13 digits and 15 digits long; the last has exactly 14 characters, so
    // only its non-digits can rule it out. Each gives an all-zero record, not a partly filled one.
    for (const char* bad : {"", "2014030512305", "201403051230590", "2014-3-5 12:30"}) {
        const std::tm zero = getSecondByTimeString(bad);
        EXPECT_EQ(zero.tm_year, 0) << bad;
        EXPECT_EQ(zero.tm_mon, 0) << bad;
        EXPECT_EQ(zero.tm_mday, 0) << bad;
        EXPECT_EQ(zero.tm_hour, 0) << bad;
    }

    // The chat screen's read of a message time.
    const std::tm chat = getTime(305123000, 2);
    EXPECT_EQ(chat.tm_hour, 12);
    EXPECT_EQ(chat.tm_min, 30);
    // Zero packs no time, so the record stays zero, in line with the empty text dealTimeToString
    // gives for it.
    EXPECT_EQ(getTime(0, 2).tm_hour, 0);
}

TEST_F(UtilToolsClockTest, DeviceIdentifierComesFromTheHost) {
    testenv::RecordingHost::Install().Answer("GetPhoneMIEI", host::Result{true, "359881234567890"});
    EXPECT_EQ(getMacAddress(), "359881234567890");
    // The failed result carries a text on purpose: the success flag decides, and that text must
    // not come through.
    testenv::RecordingHost::Install().AnswerOthers(host::Result{false, "ignored"});
    EXPECT_EQ(getMacAddress(), "");
}

TEST(UtilToolsNumbers, UnsignedTexts) {
    EXPECT_EQ(UtilTools::UIntToString(4294967295u), "4294967295") << "unlike IntToString(unsigned)";
    EXPECT_EQ(UtilTools::UIntToString(0u), "0");
    struct Case {
        const char* text;
        unsigned value;
    };
    // Values above the range stop at 4294967295 instead of wrapping, so 4294967296 does not become
    // 0. Negative numbers give 0, and digits before the first other character still count.
    const Case cases[] = {
        {"123", 123u},
        {"4294967295", 4294967295u},
        {"4294967296", 4294967295u},
        {"99999999999999999999", 4294967295u},
        {"-1", 0u},
        {"abc", 0u},
        {"12x", 12u},
        {nullptr, 0u},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UtilTools::StringToUInt(c.text), c.value) << (c.text ? c.text : "(null)");
}

TEST(UtilToolsWide, WideFormsFollowTheNarrowRules) {
    EXPECT_EQ(UtilTools::IntToWString(-5), L"-5");
    EXPECT_EQ(UtilTools::IntToWString(4294967295u), L"-1") << "as IntToString(unsigned)";
    EXPECT_EQ(UtilTools::IntToWString(12345678901LL), L"12345678901");
    EXPECT_EQ(UtilTools::UIntToWString(4294967295u), L"4294967295");
    EXPECT_EQ(UtilTools::FloatToWString(1.5f), L"1.50");
    EXPECT_EQ(UtilTools::WStringToInt(L"42"), 42);
    EXPECT_EQ(UtilTools::WStringToInt(nullptr), 0);
    EXPECT_EQ(UtilTools::WStringToUInt(L"-3"), 0u);
    EXPECT_EQ(UtilTools::WStringToLongLong(L"-12345678901"), -12345678901LL);
    EXPECT_FLOAT_EQ(UtilTools::WStringToFloat(L"0.25"), 0.25f);

    std::vector<std::wstring> pieces;
    EXPECT_EQ(UtilTools::ConvertStringToVector(L"a,,\u540d,", pieces, L","), 2);
    EXPECT_EQ(pieces, (std::vector<std::wstring>{L"a", L"\u540d"}));
    // The separator is two characters long, and the one at the end adds no empty piece.
    EXPECT_EQ(UtilTools::ConvertStringToVector(L"1<>2<>", pieces, L"<>"), 2);
    EXPECT_EQ(UtilTools::ConvertStringToVector(L"", pieces, L","), 0);
    EXPECT_TRUE(pieces.empty());
    EXPECT_EQ(UtilTools::ConvertStringToVector(static_cast<const wchar_t*>(nullptr), pieces, L","), 0);

    // The three characters take one, three and four bytes in UTF-8. The last lies above U+FFFF, so
    // it also covers surrogate pairs where wchar_t has 16 bits.
    EXPECT_EQ(UtilTools::WideChar2MultiByte(L"a\u540d\U0001F600"), "a\xe5\x90\x8d\xf0\x9f\x98\x80");
    EXPECT_EQ(UtilTools::MultiByte2WideChar("a\xe5\x90\x8d\xf0\x9f\x98\x80"), L"a\u540d\U0001F600");
    // 0xC3 opens a two-byte sequence whose second byte is absent; it becomes one replacement
    // character instead of vanishing.
    EXPECT_EQ(UtilTools::MultiByte2WideChar("\xc3"), L"\uFFFD") << "a cut character";
}

TEST(UtilToolsAccounts, AccountScreenChecks) {
    struct Case {
        const char* text;
        bool email;
        bool account;
        bool number;
    };
    // An account name starts with a letter and continues with ASCII letters, digits or
    // underscores; six characters pass, five and 21 do not. A number account is digits only, with
    // six accepted and five refused. "12345a" fails both: it starts with a digit and contains a
    // letter.
    const Case cases[] = {
        {"player@example.com", true, false, false},
        {"a.b+c@mail.example.org", true, false, false},
        {"@example.com", false, false, false},
        {"a@b", false, false, false},  // a domain needs two labels
        {"a@@b.com", false, false, false},
        {"a@-b.com", false, false, false},
        {"a@b..com", false, false, false},
        {"a b@c.com", false, false, false},
        {"player_01", false, true, false},
        {"Abcdef", false, true, false},
        {"abcde", false, false, false},                  // too short
        {"abcdefghijklmnopqrstu", false, false, false},  // 21: too long
        {"1player", false, false, false},                // must start with a letter
        {"pl\xc3\xa4yer", false, false, false},
        {"123456", false, false, true},
        {"13800138000", false, false, true},
        {"12345", false, false, false},
        {"12345a", false, false, false},
        {"", false, false, false},
        {nullptr, false, false, false},
    };
    for (const Case& c : cases) {
        const char* name = c.text ? c.text : "(null)";
        EXPECT_EQ(UtilTools::isEmail(c.text), c.email) << name;
        EXPECT_EQ(UtilTools::isvalidAccount(c.text), c.account) << name;
        EXPECT_EQ(UtilTools::isvalidNumAccount(c.text), c.number) << name;
    }
}

class SeekNodeChangeFontTest : public testenv::CleanTest {};

TEST_F(SeekNodeChangeFontTest, EveryTextLabelBelowTheNodeGetsTheFontAndNothingElseChanges) {
    // Only the root is held by a Ptr here; the test reaches the other nodes through raw pointers
    // while they hang in its tree.
    stage::Ptr<stage::Layer> root(stage::Layer::Create());
    stage::Layer* inner = stage::Layer::Create();
    stage::Layer* deepest = stage::Layer::Create();
    stage::TextLabel* top = stage::TextLabel::Create("top", "Arial", 20);
    stage::TextLabel* deep = stage::TextLabel::Create("deep", "Helvetica", 18);
    root->AddChild(top);
    root->AddChild(inner);
    inner->AddChild(deepest);
    deepest->AddChild(deep);
    // A label below a label shows that the walk goes on through the labels it changes, not just
    // through layers.
    top->AddChild(stage::TextLabel::Create("child of a label", "Arial", 10));
    // The bitmap font is registered before the label that names it is created; the assertion stops
    // the test if no label results.
    stage::Stage::Shared().Assets().AddFont("digits.fnt", stage::Size{10, 20});
    stage::GlyphLabel* glyphs = stage::GlyphLabel::Create("12", "digits.fnt");
    ASSERT_NE(glyphs, nullptr);
    inner->AddChild(glyphs);

    seekNodeChangeFont(root.Get());
    EXPECT_EQ(glyphs->FontFile(), "digits.fnt") << "bitmap-font labels keep their font";
    EXPECT_EQ(top->FontName(), "Microsoft YaHei");
    EXPECT_EQ(deep->FontName(), "Microsoft YaHei");
    // No pointer to this label was kept when it was added, so it is fetched from its parent and
    // its type checked before use.
    auto* childOfLabel = dynamic_cast<stage::TextLabel*>(top->Children().front().Get());
    ASSERT_NE(childOfLabel, nullptr);
    EXPECT_EQ(childOfLabel->FontName(), "Microsoft YaHei");
    EXPECT_EQ(deep->FontSize(), 18) << "only the font changes";

    stage::Ptr<stage::TextLabel> alone(stage::TextLabel::Create("alone", "Arial", 12));
    seekNodeChangeFont(alone.Get());
    EXPECT_EQ(alone->FontName(), "Arial") << "the node itself is not among its children";
    // No expectation follows: returning without a crash is what is checked for a null node.
    seekNodeChangeFont(nullptr);
}

}  // namespace
