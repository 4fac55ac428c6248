// Language texts and the forbidden-word filters, read from tables registered for each test.
#include <string>

#include <gtest/gtest.h>

#include "DataBaseSystem.h"
#include "TestEnv.h"
#include "TestTables.h"
#include "UtilTools.h"

namespace {

constexpr const char* kLang =
    "id\ttext\tpresent\n"
    "INT\tSTRING\tINT\n"
    "1\tGold\t1\n"
    "3\tLevel %d\t1\n"
    "4\tRetired text\t0\n"
    "5\tNegative presence\t-1\n";

constexpr const char* kLangUI =
    "id\ttext\tpresent\n"
    "INT\tSTRING\tINT\n"
    "1\tOK\t1\n"
    "4\tNot shown\t0\n"
    "16032\t%02d/%02d %02d:%02d\t1\n";

// Rows in the order the filters walk them; row 4 has an empty word.
constexpr const char* kFilter =
    "id\tword\twhole\n"
    "INT\tSTRING\tINT\n"
    "1\tbadword\t1\n"
    "2\tcurse\t0\n"
    "3\t\xE6\x97\xA5\xE6\x9C\xAC\t0\n"
    "4\t\t1\n"
    "5\taba\t0\n"
    "6\t*\t0\n"
    "7\to*\t0\n";

class LangTextTest : public testenv::CleanTest {
protected:
    void SetUp() override {
        CleanTest::SetUp();
        ASSERT_NE(m_tables.Register(21, kLang), nullptr);
        ASSERT_NE(m_tables.Register(22, kLangUI), nullptr);
        ASSERT_NE(m_tables.Register(24, kFilter), nullptr);
    }
    testenv::TestTables m_tables;
};

TEST_F(LangTextTest, KindOneReadsTheUiTableAndEveryOtherKindTheGeneralTable) {
    struct Case {
        int id;
        int kind;
        std::string text;
    };
    const Case cases[] = {
        {1, 1, "OK"},   {1, 0, "Gold"}, {1, 7, "Gold"}, {1, -1, "Gold"},
        {3, 0, "Level %d"},
        {4, 0, ""},     {4, 1, ""},      // present in the table, but its presence cell is 0
        {5, 0, "Negative presence"},     // any non-zero presence counts
        {999, 0, ""},   {999, 1, ""},    // missing rows
        {16032, 0, ""},                  // a UI text is not a general text
    };
    for (const Case& c : cases) EXPECT_EQ(UtilTools::GET_TEXT_FROM_LANG(c.id, c.kind), c.text) << c.id << "/" << c.kind;
}

TEST_F(LangTextTest, WithoutTablesEveryTextIsEmpty) {
    DataBaseSystem::GetSingleton()->Release();
    EXPECT_STREQ(UtilTools::GET_TEXT_FROM_LANG(1, 0), "");
    EXPECT_STREQ(UtilTools::GET_TEXT_FROM_LANG(1, 1), "");
    DataBaseSystem::ReleaseSingleton();
    EXPECT_STREQ(UtilTools::GET_TEXT_FROM_LANG(1, 0), "");
    EXPECT_FALSE(DataBaseSystem::HasSingleton()) << "a lookup creates no registry";
    EXPECT_EQ(UtilTools::Fiter("hello"), 1);
    EXPECT_EQ(filterContent("curse"), "curse");
}

TEST_F(LangTextTest, DateTextFillsTheUiPatternAndOutlivesTheTables) {
    const std::string text = UtilTools::ConvertToString(1403051230LL);
    EXPECT_EQ(text, "03/05 12:30");
    EXPECT_EQ(UtilTools::ConvertToString(12310805LL), "12/31 08:05") << "only the last eight digits count";
    // 2403051230 (5 March 2024, 12:30) travels in a 32-bit field and arrives negative.
    EXPECT_EQ(UtilTools::ConvertToString(static_cast<int>(2403051230u)), "03/05 12:30");
    EXPECT_EQ(UtilTools::ConvertToString(2412312359LL), "12/31 23:59");
    DataBaseSystem::ReleaseSingleton();  // frees the pool the pattern came from
    EXPECT_EQ(text, "03/05 12:30");
    EXPECT_EQ(UtilTools::ConvertToString(1403051230LL), "") << "no pattern without tables";
}

// The presence cell's type is package data: any kind counts as present when its 4 bytes are not
// zero (a text kind: when its text is not empty).
class PresenceKindTest : public testenv::CleanTest {
protected:
    testenv::TestTables m_tables;
};

TEST_F(PresenceKindTest, APresenceCellOfAnyKindCountsWhenItsBytesAreNotZero) {
    struct Case {
        const char* type;
        const char* shown;   // a presence value that shows the text
        const char* hidden;  // one that hides it
    };
    const Case cases[] = {
        {"INT", "1", "0"},     {"INT", "-7", "0"},
        {"FLOAT", "1.5", "0"}, {"FLOAT", "-0.25", "0.0"},
        {"UINT", "1", ""},     {"UINT64", "0", ""},
        {"STRING", "yes", ""}, {"Whatever", "x", ""},
        {"LLONG", "1", "0"},   {"LLONG", "-1", "4294967296"},  // only the low 4 bytes are cell 2
    };
    for (const Case& c : cases) {
        DataBaseSystem::GetSingleton()->Release();
        const std::string text = std::string("id\ttext\tpresent\nINT\tSTRING\t") + c.type + "\n1\tShown\t" +
                                 c.shown + "\n2\tHidden\t" + c.hidden + "\n";
        ASSERT_NE(m_tables.Register(21, text), nullptr) << c.type;
        EXPECT_STREQ(UtilTools::GET_TEXT_FROM_LANG(1, 0), "Shown") << c.type << " " << c.shown;
        EXPECT_STREQ(UtilTools::GET_TEXT_FROM_LANG(2, 0), "") << c.type << " " << c.hidden;
    }
}

TEST_F(PresenceKindTest, ARowWithoutAPresenceCellShowsNothing) {
    ASSERT_NE(m_tables.Register(22, "id\ttext\nINT\tSTRING\n1\tShort row\n"), nullptr);
    EXPECT_STREQ(UtilTools::GET_TEXT_FROM_LANG(1, 1), "");
}

class BrokenPatternTest : public testenv::CleanTest {
protected:
    testenv::TestTables m_tables;
};

TEST_F(BrokenPatternTest, ABrokenPatternFromTheTableIsShownAsItStands) {
    m_tables.Register(22, "id\ttext\tpresent\nINT\tSTRING\tINT\n16032\t%s wrote %n bytes\t1\n");
    EXPECT_EQ(UtilTools::ConvertToString(1403051230LL), "%s wrote %n bytes");
}

TEST_F(LangTextTest, FiterRefusesEmptyTextsAndAnyForbiddenWord) {
    struct Case {
        const char* text;
        int result;
    };
    const Case cases[] = {
        {nullptr, 0},
        {"", 0},
        {"hello", 1},                        // the empty word of row 4 refuses nothing
        {"xbadwordx", 0},
        {"curse", 0},                        // the flag does not matter here
        {"\xE6\x97\xA5\xE6\x9C\xAC", 0},
        {"\xE6\x97\xA5", 1},
        {"a*b", 0},
        {"Curse", 1},                        // bytes compared as they are
    };
    for (const Case& c : cases) EXPECT_EQ(UtilTools::Fiter(c.text), c.result) << (c.text ? c.text : "(null)");
}

TEST_F(LangTextTest, FilterContentStarsOutWordsAndRefusesFlaggedOnes) {
    struct Case {
        std::string text;
        std::string filtered;
    };
    const Case cases[] = {
        {"clean text", "clean text"},
        {"", ""},
        {"you badword!", ""},                             // flagged anywhere: nothing is sent
        {"curse and badword", ""},
        {"curse you, curse", "***** you, *****"},
        {"cursecurse", "**********"},
        {"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", "**\xE8\xAA\x9E"},  // six bytes, two characters, two stars
        {"ababa", "***ba"},                               // overlapping occurrences
        {"abaaba", "******"},
        {"a*b*", "a*b*"},                                 // a word of stars ends
        {"oo*", "o**"},                                   // so does one its own stars contain
        {"o*o*o*", "******"},
    };
    for (const Case& c : cases) EXPECT_EQ(filterContent(c.text), c.filtered) << c.text;
}

TEST_F(LangTextTest, FilterTextStarsEveryByteOfEveryWordWhateverItsFlag) {
    struct Case {
        std::string text;
        std::string filtered;
    };
    const Case cases[] = {
        {"clean", "clean"},
        {"a badword here", "a ******* here"},  // flagged words are starred too
        {"cursecurse", "**********"},
        {"\xE6\x97\xA5\xE6\x9C\xAC!", "******!"},  // byte-wise: six stars for two characters
        {"ababa", "***ba"},
        {"o*o*", "****"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(UtilTools::FilterText(c.text), c.filtered) << c.text;
}

}  // namespace
