// Tables read from wide-character text: the same records as from narrow text, and the texts kept
// once more in the wide pool.
#include <gtest/gtest.h>

#include <string>

#include "DataBase.h"
#include "TestEnv.h"
#include "system/Console.h"

namespace {

// Loads tab-separated tables from wide strings into DataBase objects and checks that each text
// cell can be read back both as UTF-8 and as wide text. The first line of a text names the
// columns, the second gives their types, and the records follow. Each test makes its own table and
// reads it after the load, so the return value of the load is checked before the records are
// looked up.
class WideTableTest : public testenv::CleanTest {};

int Load(DataBase& table, const std::wstring& text) {
    // The length goes along with the pointer, so a zero unit inside the string reaches the table
    // instead of being cut off here.
    return table.CreateDBFromMemory(text.c_str(), text.size());
}

TEST_F(WideTableTest, WideTextGivesTheRecordsOfItsNarrowFormAndWideTexts) {
    const std::wstring text =
        L"id\tname\tscale\tbig\tnote\n"
        L"INT\tSTRING\tFLOAT\tLLONG\tUINT64\n"
        L"1\t\u540d\u5b57\t1.5\t-9000000000\t18446744073709551615\n"
        L"# a comment line\n"
        L"2\t\t0.25\t7\t\u540d\u5b57\n"
        L"3\t\U0001F600x\t2\t0\t12\n";
    DataBase table(5);
    ASSERT_EQ(Load(table, text), 1);
    // Four lines follow the type line, but the one starting with # gives no record.
    ASSERT_EQ(table.GetRecordsNum(), 3);
    EXPECT_EQ(table.GetFieldsNum(), 5);

    const DBRecord first = table.GetRecordByIndexKey(1);
    ASSERT_TRUE(first);
    EXPECT_STREQ(first.GetText(1, nullptr), "\xe5\x90\x8d\xe5\xad\x97");
    EXPECT_STREQ(first.GetWideText(1, nullptr), L"\u540d\u5b57");
    EXPECT_FLOAT_EQ(first.GetFloat(2, 0), 1.5f);
    EXPECT_EQ(first.GetInt64(3, 0), -9000000000LL);
    // The index is not the column number: the note is column 4 counted from zero, yet its text is
    // read at 5. The value is too large for a signed 64-bit integer, and its digits come back as
    // text.
    EXPECT_STREQ(first.GetWideText(5, nullptr), L"18446744073709551615")
        << "the number text after the 8-byte cell";

    const DBRecord second = table.GetRecordByIndexKey(2);
    ASSERT_TRUE(second);
    EXPECT_STREQ(second.GetWideText(1, L"fallback"), L"") << "an empty cell is the empty wide text";
    // Compares the two addresses, not the characters, which is what proves the sharing.
    EXPECT_EQ(second.GetWideText(5, nullptr), first.GetWideText(1, nullptr)) << "equal texts share one entry";
    EXPECT_EQ(second.GetWideText(2, L"not a text"), std::wstring(L"not a text"))
        << "a FLOAT cell has no text";
    EXPECT_EQ(second.GetWideText(9, L"past"), std::wstring(L"past"));

    EXPECT_STREQ(table.GetRecordByIndexKey(3).GetWideText(1, nullptr), L"\U0001F600x");
    EXPECT_STREQ(table.GetRecordByIndexKey(3).GetText(1, nullptr), "\xf0\x9f\x98\x80x");

    // One wide entry per distinct text, in the order of the pool.
    const std::vector<wchar_t>& pool = table.GetDBFile().GetWideStringPool();
    // Built from the iterator range because the pool holds zero units between its texts.
    const std::wstring laidOut(pool.begin(), pool.end());
    // The explicit length is needed since the literal holds zeros: 1 for the empty text, then 3,
    // 21, 3 and 3 units make 31. The literal is split after each zero so that a following digit,
    // as in 12, does not become part of the octal escape.
    EXPECT_EQ(laidOut, std::wstring(L"\0\u540d\u5b57\0"
                                    L"18446744073709551615\0"
                                    L"\U0001F600x\0"
                                    L"12\0",
                                    31));
}

TEST_F(WideTableTest, AZeroUnitEndsTheTextAndBadUnitsBecomeReplacementCharacters) {
    // A lone surrogate is no valid character, so it has no UTF-8 form. The letter z ends the hex
    // escape.
    std::wstring text = L"id\tname\nINT\tSTRING\n1\ta\xD800z\n";
    text += L'\0';
    text += L"2\tafter the end\n";
    DataBase table(6);
    ASSERT_EQ(Load(table, text), 1);
    EXPECT_EQ(table.GetRecordsNum(), 1);
    EXPECT_STREQ(table.GetRecordByIndexKey(1).GetWideText(1, nullptr), L"a\uFFFDz");
    EXPECT_FALSE(table.GetRecordByIndexKey(2));
}

TEST_F(WideTableTest, NarrowTextKeepsNoWidePoolAndAReloadDropsIt) {
    DataBase table(7);
    ASSERT_EQ(Load(table, L"id\tname\nINT\tSTRING\n1\twide\n"), 1);
    EXPECT_FALSE(table.GetDBFile().GetWideStringPool().empty());
    const std::string narrow = "id\tname\nINT\tSTRING\n1\tnarrow\n";
    ASSERT_EQ(table.CreateDBFromMemory(narrow.c_str(), narrow.size()), 1);
    EXPECT_TRUE(table.GetDBFile().GetWideStringPool().empty());
    // The column is a text column, but without a wide pool the fallback is returned.
    EXPECT_EQ(table.GetRecordByIndexKey(1).GetWideText(1, L"none"), std::wstring(L"none"));
    EXPECT_STREQ(table.GetRecordByIndexKey(1).GetText(1, nullptr), "narrow");
}

TEST_F(WideTableTest, NoTextOrNoUnitsLoadNothing) {
    sys::ConsoleCapture console;
    DataBase table(8);
    // The cast picks the wide overload; a bare nullptr would fit the narrow one as well.
    EXPECT_EQ(table.CreateDBFromMemory(static_cast<const wchar_t*>(nullptr), 10), 0);
    EXPECT_TRUE(console.Contains("read fail"));
    EXPECT_EQ(table.CreateDBFromMemory(L"id\nINT\n1\n", 0), 0);
    EXPECT_EQ(Load(table, L"only a title line"), 0);
    EXPECT_EQ(table.GetRecordsNum(), 0);
    EXPECT_EQ(Load(table, L"id\tk\nINT\tINT\n5\t1\n5\t2\n"), 0)
        << "a repeated key reports 0 as in narrow text";
    // Both rows stay loaded although the load returned 0, so 0 does not mean an empty table.
    EXPECT_EQ(table.GetRecordsNum(), 2);
}

}  // namespace
