// Table text parsing: line and record rules, cell kinds, the string pool, the key index, accessors.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "DataBase.h"
#include "TestEnv.h"
#include "system/Console.h"

namespace {

// Feeds small table texts straight from memory to the table reader and compares what comes out
// with hand-written results. Each text holds a titles line, a type line and then one record per
// line, with tabs between the pieces. The larger tests are lists of cases run by one loop, which
// parses into a fresh DataBase, compares the return value and the keys, and then looks into cells,
// pool or console output. Later tests cover the accessors, raw record pointers, column search,
// repeated parsing, and the line reader and splitter on their own.
class TableReaderTest : public testenv::CleanTest {};

// Reads the stored 32 bits of a cell, whatever its kind, so a text cell yields its pool position
// and not its text. Copying with memcpy avoids reading the record through a pointer of the wrong
// type. Neither the record nor the cell number is checked, so callers pass an existing record and
// a cell inside it.
std::uint32_t RawCell(const DBRecord& record, int cell) {
    std::uint32_t v;
    std::memcpy(&v, static_cast<const unsigned char*>(record.Raw()) + cell * 4, sizeof v);
    return v;
}

// Keys of the records in line order.
std::vector<int> Keys(const DataBase& table) {
    std::vector<int> keys;
    // The fallback -999 is no key in these texts, so a record whose column 0 is not an INT cell
    // shows up as a wrong key.
    for (int i = 0; i < table.GetRecordsNum(); ++i)
        keys.push_back(table.GetRecordByLineNum(i).GetInt(0, -999));
    return keys;
}

// One text with what the parser must make of it. When keys is empty and check is set, the loop
// does not compare the keys, which suits a table whose column 0 is text.
struct ReaderCase {
    const char* name;
    // A std::string carries its length, so a case can hold a zero byte in the middle and still
    // pass the bytes after it to the parser.
    std::string text;
    // Return value of CreateDBFromMemory. A 0 does not imply an empty table: the duplicate key
    // case returns 0 and still has its four records.
    int result;
    std::vector<int> keys;  // column 0 of every record, in line order
    std::function<void(const DataBase&)> check;
};

TEST_F(TableReaderTest, EdgeCasesOfTheTextFormat) {
    // Two characters for key and tab plus 10,237 letters make 10,239, the longest line that is
    // read whole.
    const std::string line10239 = "1\t" + std::string(10237, 'a');
    // One character longer than the line above, so exactly the last letter has to go.
    const std::string line10240 = "2\t" + std::string(10238, 'b');
    const ReaderCase cases[] = {
        {"last line without a line end",
         "id\tname\nINT\tSTRING\n1\tx\n2\ty",
         1,
         {1, 2},
         [](const DataBase& t) {
             EXPECT_STREQ(t.GetRecordByLineNum(1).GetText(1, "?"), "y");
             // With two records the valid lines are 0 and 1, so -1 and 2 probe both sides of the
             // range.
             EXPECT_EQ(t.GetFieldsByLineNum(-1), nullptr);
             EXPECT_EQ(t.GetFieldsByLineNum(2), nullptr) << "line = record count";
             EXPECT_NE(t.GetFieldsByLineNum(1), nullptr);
             EXPECT_TRUE(t.GetRecordByLineNum(2).IsNull());
         }},
        {"blank lines and CR LF runs are line ends",
         "id\tname\r\n\r\nINT\tSTRING\n\n\n1\tx\r\n\r\n\r2\ty\r\n\n",
         1,
         {1, 2},
         nullptr},
        {"trailing tab: one piece too many", "t\nINT\tSTRING\n1\tx\t\n2\ty\n", 1, {2}, nullptr},
        {"trailing tab on the type line too",
         "t\nINT\tSTRING\t\n1\tx\t\n2\ty\n",
         1,
         {1},
         [](const DataBase& t) {
             // The tab at the end of the type line opens a third, unnamed column. That is why
             // record 1, with its own trailing tab, now has the right number of pieces, while
             // record 2 has only two and is dropped.
             EXPECT_EQ(t.GetFieldsNum(), 3);
             EXPECT_STREQ(t.GetRecordByLineNum(0).GetText(2, "?"), "")
                 << "an empty type name makes a text column";
         }},
        {"equal texts share a pool entry, empty is position 0",
         "t\nINT\tSTRING\tSTRING\n1\tsame\t\n2\tother\tsame\n3\t\tother\n",
         1,
         {1, 2, 3},
         [](const DataBase& t) {
             const DBRecord a = t.GetRecordByLineNum(0), b = t.GetRecordByLineNum(1),
                            c = t.GetRecordByLineNum(2);
             // Comparing the raw cells proves the sharing. Comparing the texts would also pass if
             // each cell had its own copy.
             EXPECT_EQ(RawCell(a, 1), RawCell(b, 2));
             EXPECT_EQ(RawCell(b, 1), RawCell(c, 2));
             EXPECT_EQ(RawCell(a, 2), 0u);
             EXPECT_EQ(RawCell(c, 1), 0u);
             EXPECT_STREQ(a.GetText(2, "?"), "");
             EXPECT_STREQ(b.GetText(2, "?"), "same");
             EXPECT_STREQ(c.GetText(2, "?"), "other");
             // Exactly 1 + (4 + 1) + (5 + 1): the layout fills the pool and no more.
             const std::vector<char>& pool = t.GetDBFile().GetStringPool();
             // The pool starts with the empty text, then holds each distinct text once, in order
             // of first appearance, with its closing zero.
             EXPECT_EQ(pool,
                       (std::vector<char>{'\0', 's', 'a', 'm', 'e', '\0', 'o', 't', 'h', 'e', 'r', '\0'}));
         }},
        {"an LLONG column in position 2 moves column 3 to cell 4",
         "t\nINT\tSTRING\tLLONG\tINT\n7\tname\t-9000000000\t42\n",
         1,
         {7},
         [](const DataBase& t) {
             const DBRecord r = t.GetRecordByIndexKey(7);
             // INT 4 + STRING 4 + LLONG 8 + INT 4 = 20 bytes, which is five cells of 4 bytes for
             // four columns. Accessors count cells, so the last column is read at cell 4.
             EXPECT_EQ(t.GetDBFile().GetRecordSize(), 20);
             EXPECT_EQ(r.GetCellCount(), 5);
             EXPECT_EQ(r.GetInt64(2, 0), -9000000000LL);
             EXPECT_EQ(r.GetInt(4, -1), 42);
             // The upper half of -9000000000 is -3 when read as an int, so -1 can only be the
             // default.
             EXPECT_EQ(r.GetInt(3, -1), -1) << "cell 3 is the upper half of the 64-bit value";
             EXPECT_EQ(r.GetInt64(3, -1), -1);
             EXPECT_EQ(r.GetInt(2, -1), -1);
         }},
        {"a type name in the wrong case makes a text column",
         "t\nINT\tInt\n1\t25\n",
         1,
         {1},
         [](const DataBase& t) {
             EXPECT_EQ(t.GetDBFile().GetFields()[1].type, DBFile::T_STRING);
             EXPECT_STREQ(t.GetRecordByIndexKey(1).GetText(1, "?"), "25");
             EXPECT_EQ(t.GetRecordByIndexKey(1).GetInt(1, -1), -1);
         }},
        {"keys 5, 7, 5, 9: the index stops at the first duplicate",
         "t\nINT\tSTRING\n5\ta\n7\tb\n5\tc\n9\td\n",
         0,
         {5, 7, 5, 9},
         [](const DataBase& t) {
             EXPECT_STREQ(t.GetRecordByIndexKey(5).GetText(1, "?"), "a");
             EXPECT_STREQ(t.GetRecordByIndexKey(7).GetText(1, "?"), "b");
             // Key 9 comes after the second 5, so it never enters the index, although its record
             // can still be reached by line number.
             EXPECT_EQ(t.GetFieldsByIndexKey(9), nullptr);
             EXPECT_TRUE(t.GetRecordByIndexKey(9).IsNull());
             EXPECT_STREQ(t.GetRecordByLineNum(3).GetText(1, "?"), "d");
         }},
        {"a type line starting with # still types",
         "t\n#note\tINT\nk\t5\n",
         1,
         {},
         [](const DataBase& t) {
             ASSERT_EQ(t.GetRecordsNum(), 1);
             EXPECT_STREQ(t.GetRecordByLineNum(0).GetText(0, "?"), "k");
             EXPECT_EQ(t.GetRecordByLineNum(0).GetInt(1, -1), 5);
         }},
        {"a byte-order mark only touches the titles",
         "\xEF\xBB\xBFid\tname\nINT\tSTRING\n1\tx\n",
         1,
         {1},
         nullptr},
        {"comment, empty first piece and wrong piece counts are skipped",
         "t\nINT\tSTRING\n#1\tx\n\tx\n2\n3\ty\tz\n4\tok\n",
         1,
         {4},
         nullptr},
        {"lines of 10,239 and 10,240 characters",
         "t\nINT\tSTRING\n" + line10239 + "\n" + line10240 + "\n3\tc\n",
         1,
         {1, 2, 3},
         [](const DataBase& t) {
             EXPECT_EQ(std::strlen(t.GetRecordByIndexKey(1).GetText(1, "")), 10237u) << "read whole";
             // The 10,240 characters are cut to 10,239. Without the key and the tab, 10,237
             // letters remain.
             EXPECT_EQ(std::string(t.GetRecordByIndexKey(2).GetText(1, "")), std::string(10237, 'b'))
                 << "the record is kept, its last text cut at the line limit";
         }},
        {"a titles line over the line buffer is skipped whole",
         std::string(20000, 'T') + "\nINT\n1\n",
         1,
         {1},
         nullptr},
        {"a type line over the line buffer gives no table",
         "t\n" + std::string(10240, 'I') + "\n1\n",
         0,
         {},
         nullptr},
        {"a zero byte ends the text", std::string("t\nINT\n1\n2\0\n3\n", 13), 1, {1, 2}, nullptr},
        {"titles only: no type line", "titles only\n", 0, {}, nullptr},
        {"numbers parse as the C library does",
         "t\nINT\tINT\tFLOAT\tFLOAT\tLLONG\tUINT64\tUINT\n"
         "1\t12abc\t2.5\t1e300\t9223372036854775807\t18446744073709551615\t-5\n"
         "2\t4294967297\tx\t-1e300\tx\tx\t\n",
         1,
         {1, 2},
         [](const DataBase& t) {
             // LLONG fills cells 4 and 5, which puts the UINT64 column at cell 6 and the UINT
             // column at cell 7.
             const DBRecord a = t.GetRecordByLineNum(0), b = t.GetRecordByLineNum(1);
             EXPECT_EQ(a.GetInt(1, -1), 12);
             // 4294967297 is 2^32 + 1, so its low 32 bits are 1.
             EXPECT_EQ(b.GetInt(1, -1), 1) << "out of range wraps to 32 bits";
             EXPECT_FLOAT_EQ(a.GetFloat(2, -1), 2.5f);
             EXPECT_EQ(b.GetFloat(2, -1), 0.0f);
             // 1e300 is far above the largest float, about 3.4e38, so storing it as a float gives
             // infinity with the sign kept.
             EXPECT_TRUE(std::isinf(a.GetFloat(3, 0)) && a.GetFloat(3, 0) > 0);
             EXPECT_TRUE(std::isinf(b.GetFloat(3, 0)) && b.GetFloat(3, 0) < 0);
             EXPECT_EQ(a.GetInt64(4, 0), std::numeric_limits<std::int64_t>::max());
             EXPECT_EQ(b.GetInt64(4, -1), 0);
             EXPECT_STREQ(a.GetText(6, "?"), "18446744073709551615") << "UINT64 stays text";
             // The text is 2^64 - 1, which has all 64 bits set and therefore reads as -1 when
             // signed.
             EXPECT_EQ(a.GetInt64(6, 0), -1) << "all 64 bits of the text's value";
             EXPECT_EQ(a.GetInt64(7, 0), -5);
             EXPECT_EQ(b.GetInt64(7, -1), 0) << "an empty number text reads 0";
             EXPECT_EQ(a.GetInt64(1, 0), 12) << "an INT cell widens";
         }},
    };
    for (const ReaderCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new table for each case, so no records, index or pool entries carry over from the one
        // before.
        DataBase table(3);
        EXPECT_EQ(table.CreateDBFromMemory(c.text.data(), c.text.size()), c.result);
        // A case without a check compares its keys even when the list is empty, which then demands
        // a table without records.
        if (!c.keys.empty() || c.check == nullptr) {
            EXPECT_EQ(Keys(table), c.keys);
        }
        if (c.check) c.check(table);
    }
}

// A line over the line limit is read as its first 10,239 characters, cut before a character those
// would split; its rest is never a record.
TEST_F(TableReaderTest, AnOverlongLineKeepsItsRecordCutAtACharacter) {
    const std::string han = "\xE4\xB8\xAD";  // one character in three bytes
    std::string longText;
    while (longText.size() < 12000) longText += han;
    // 12000 is 4000 whole characters. The expected cut below relies on the text being made of
    // complete groups of three bytes.
    ASSERT_EQ(longText.size(), 12000u);
    struct OverlongCase {
        const char* name;
        std::string text;
        std::vector<int> keys;
        // Key and tab take 2 of the 10,239 bytes and leave 10,237. That is 3412 characters of
        // three bytes, or 10,236, plus one byte of the next character, which is dropped. An empty
        // string marks a case whose long record is skipped.
        std::string kept;     // the long record's last text, when it is kept
        // May be just a part of the line, as in the case that gives only "record kept".
        const char* console;  // the line the reader writes for it
    };
    const OverlongCase cases[] = {
        {"three-byte characters: the cut goes back to the last whole one",
         "t\nINT\tSTRING\n7\t" + longText + "\n8\tnext\n",
         {7, 8},
         longText.substr(0, 3 * 3412),
         "table 3: line 3 longer than 10239 characters; record kept, its last text cut to 10236 bytes"},
        {"one-byte characters: cut at the limit",
         "t\nINT\tSTRING\n7\t" + std::string(12000, 'x') + "\n8\tnext\n",
         {7, 8},
         std::string(10237, 'x'),
         "table 3: line 3 longer than 10239 characters; record kept, its last text cut to 10237 bytes"},
        {"the rest of the line holds a tab and a line's worth of cells: still not read",
         "t\nINT\tSTRING\n7\t" + std::string(12000, 'x') + "\t9\tnine\n8\tnext\n",
         {7, 8},
         std::string(10237, 'x'),
         "record kept"},
        {"the cut falls before the last column: too few pieces, no record",
         "t\nINT\tSTRING\tINT\n7\t" + std::string(12000, 'x') + "\t5\n8\tnext\t6\n",
         {8},
         "",
         "table 3: line 3 longer than 10239 characters skipped"},
    };
    for (const OverlongCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Must exist before the parse, because the message is written while the lines are read.
        sys::ConsoleCapture console;
        DataBase table(3);
        EXPECT_EQ(table.CreateDBFromMemory(c.text.data(), c.text.size()), 1);
        EXPECT_EQ(Keys(table), c.keys);
        if (!c.kept.empty()) {
            EXPECT_EQ(std::string(table.GetRecordByIndexKey(7).GetText(1, "?")), c.kept);
        }
        EXPECT_STREQ(table.GetRecordByIndexKey(8).GetText(1, "?"), "next")
            << "the next line is the next record";
        // Exactly one match: a long line is reported once, and the unread rest of it causes no
        // further message.
        EXPECT_EQ(console.Count(c.console), 1);
    }
}

// Reads one real row and one missing row through the same list of cells. Each accessor has its own
// default (-1, -2, "-", -3), none of which is a value in the row, so a default cannot be mistaken
// for data.
TEST_F(TableReaderTest, AccessorsGiveTheDefaultForAMissingRowCellOrKind) {
    DataBase table(9);
    const std::string body = "t\nINT\tFLOAT\tSTRING\tLLONG\n1\t0.5\tname\t77\n";
    ASSERT_EQ(table.CreateDBFromMemory(body.data(), body.size()), 1);
    const DBRecord row = table.GetRecordByIndexKey(1);
    const DBRecord none = table.GetRecordByIndexKey(2);
    ASSERT_FALSE(row.IsNull());
    ASSERT_TRUE(none.IsNull());

    struct Probe {
        const char* name;
        // The four columns take five cells, since the LLONG covers 3 and 4, so 5 is the first cell
        // outside. For 1 << 30 the byte offset would be 2^32, which wraps to 0 in 32 bits and
        // would hit cell 0 if the range were checked after multiplying.
        int cell;
        int asInt;
        float asFloat;
        const char* asText;
        // An INT cell also answers here, widened to 64 bits, whereas asFloat expects the default
        // for it because no conversion to float takes place.
        std::int64_t asInt64;
    };
    const Probe probes[] = {
        {"INT cell", 0, 1, -2.0f, "-", 1},
        {"FLOAT cell", 1, -1, 0.5f, "-", -3},
        {"STRING cell", 2, -1, -2.0f, "name", -3},
        {"LLONG cell", 3, -1, -2.0f, "-", 77},
        {"upper half of the LLONG", 4, -1, -2.0f, "-", -3},
        {"past the last cell (an older table)", 5, -1, -2.0f, "-", -3},
        {"far past the last cell", 1 << 30, -1, -2.0f, "-", -3},
        {"negative cell", -1, -1, -2.0f, "-", -3},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(row.GetInt(p.cell, -1), p.asInt);
        EXPECT_EQ(row.GetFloat(p.cell, -2.0f), p.asFloat);
        EXPECT_STREQ(row.GetText(p.cell, "-"), p.asText);
        EXPECT_EQ(row.GetInt64(p.cell, -3), p.asInt64);
        EXPECT_EQ(none.GetInt(p.cell, -1), -1);
        EXPECT_EQ(none.GetFloat(p.cell, -2.0f), -2.0f);
        EXPECT_STREQ(none.GetText(p.cell, "-"), "-");
        EXPECT_EQ(none.GetInt64(p.cell, -3), -3);
    }
    EXPECT_EQ(none.GetCellCount(), 0);
    EXPECT_EQ(DBRecord().GetInt(0, 4), 4);
}

TEST_F(TableReaderTest, RawRecordsWrapOnlyIntoTheirOwnTable) {
    const std::string body = "t\nINT\tSTRING\n1\tone\n2\ttwo\n";
    // Both tables get the same text, so a record of one can be told from a record of the other
    // only by its address, not by its content.
    DataBase a(1), b(2);
    ASSERT_EQ(a.CreateDBFromMemory(body.data(), body.size()), 1);
    ASSERT_EQ(b.CreateDBFromMemory(body.data(), body.size()), 1);
    const void* raw = a.GetFieldsByIndexKey(2);
    EXPECT_EQ(raw, a.GetFieldsByLineNum(1));
    EXPECT_STREQ(a.GetRecord(raw).GetText(1, "?"), "two");
    EXPECT_TRUE(b.GetRecord(raw).IsNull()) << "a record of another table";
    EXPECT_TRUE(a.GetRecord(static_cast<const char*>(raw) + 4).IsNull()) << "not the start of a record";
    EXPECT_TRUE(a.GetRecord(nullptr).IsNull());
    // Takes a record line and a column and gives the address of that cell. Column 1 follows one
    // 4-byte INT, hence the offset of 4; column 2 does not exist and gives null.
    EXPECT_EQ(a.GetDBFile().GetFieldsByPosistion(1, 1), static_cast<const char*>(raw) + 4);
    EXPECT_EQ(a.GetDBFile().GetFieldsByPosistion(1, 2), nullptr);
}

TEST_F(TableReaderTest, FirstRecordByColumnValue) {
    const std::string body = "t\nINT\tSTRING\tINT\n1\tred\t10\n2\tblue\t20\n3\tblue\t10\n";
    DataBase table(1);
    ASSERT_EQ(table.CreateDBFromMemory(body.data(), body.size()), 1);
    const int twenty = 20, ten = 10, absent = 30;
    EXPECT_EQ(table.GetFirstFieldsByColumn(1, "blue"), table.GetFieldsByLineNum(1));
    EXPECT_EQ(table.GetFirstFieldsByColumn(2, &ten), table.GetFieldsByLineNum(0));
    EXPECT_EQ(table.GetFirstFieldsByColumn(2, &twenty), table.GetFieldsByLineNum(1));
    EXPECT_EQ(table.GetFirstFieldsByColumn(2, &absent), nullptr);
    // Three columns make 0 to 2 valid, so 3 and -1 must give null even though the value 10 occurs
    // in the table.
    EXPECT_EQ(table.GetFirstFieldsByColumn(3, &ten), nullptr);
    EXPECT_EQ(table.GetFirstFieldsByColumn(-1, &ten), nullptr);
}

// Reuses one table for several parses. Records, columns and index follow the latest text, while
// the table's own number stays as constructed.
TEST_F(TableReaderTest, ParsingAgainReplacesTheContentAndBadInputEmptiesIt) {
    DataBase table(4);
    const std::string first = "t\nINT\tSTRING\n1\told\n2\told\n";
    const std::string second = "t\nINT\n8\n";
    ASSERT_EQ(table.CreateDBFromMemory(first.data(), first.size()), 1);
    ASSERT_EQ(table.CreateDBFromMemory(second.data(), second.size()), 1);
    EXPECT_EQ(Keys(table), (std::vector<int>{8}));
    EXPECT_EQ(table.GetFieldsNum(), 1);
    // Key 1 existed only in the first text, so finding it would mean the old index was still in
    // use.
    EXPECT_EQ(table.GetFieldsByIndexKey(1), nullptr);
    EXPECT_EQ(table.GetDBFileID(), 4);

    const std::string noTypes = "titles";
    // Follows a successful parse on purpose: the failure has to clear the record and column that
    // were there, not leave them in place.
    EXPECT_EQ(table.CreateDBFromMemory(noTypes.data(), noTypes.size()), 0);
    EXPECT_EQ(table.GetRecordsNum(), 0);
    EXPECT_EQ(table.GetFieldsNum(), 0);

    sys::ConsoleCapture console;
    EXPECT_EQ(table.CreateDBFromMemory(nullptr, 10), 0);
    EXPECT_TRUE(console.Contains("read fail"));
    EXPECT_EQ(table.CreateDBFromMemory(first.data(), 0), 0);
    // The buffer holds just the short first text, so the stated size has to be refused before any
    // byte is touched, or the parser would run past its end.
    EXPECT_EQ(table.CreateDBFromMemory(first.data(), DBFile::kMaxTextBytes + 1), 0)
        << "refused before reading";
}

TEST_F(TableReaderTest, LineReaderAndSplitter) {
    struct LineCase {
        const char* name;
        std::string text;
        // Size of the buffer including the closing zero, so a size of 4 holds at most three
        // characters: "abcdef" comes back as "abc" and is marked overlong.
        int size;
        std::vector<std::string> lines;
        std::vector<bool> overlong;
    };
    const LineCase lineCases[] = {
        {"runs of CR and LF", "a\r\n\r\nb\rc\n", 16, {"a", "b", "c"}, {false, false, false}},
        {"cut at size - 1, rest skipped", "abcdef\ngh", 4, {"abc", "gh"}, {true, false}},
        {"exactly size - 1 fits", "abc\nd", 4, {"abc", "d"}, {false, false}},
        {"zero byte ends", std::string("ab\0cd", 5), 16, {"ab"}, {false}},
        {"empty text", "", 16, {}, {}},
    };
    for (const LineCase& c : lineCases) {
        SCOPED_TRACE(c.name);
        std::vector<char> buffer(static_cast<std::size_t>(c.size));
        std::vector<std::string> lines;
        std::vector<bool> overlong;
        const char* end = c.text.data() + c.text.size();
        bool cut = false;
        // Each call returns where the next one continues, or null when no line is left. A last
        // line without a line end still counts as a line, so null cannot simply mean that the end
        // was reached. The flag is shared by the calls, and the expected true, false shows that a
        // fitting line sets it back.
        for (const char* p = c.text.data();
             (p = DBFile::GetLineFromMemory(buffer.data(), c.size, p, end, &cut));) {
            lines.emplace_back(buffer.data());
            overlong.push_back(cut);
        }
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(overlong, c.overlong);
    }

    struct SplitCase {
        const char* text;
        const char* separator;
        // A separator at the end adds an empty last piece, and two in a row give an empty piece
        // between them. An empty or null text gives no pieces at all, not one empty piece, and so
        // does an empty separator.
        std::vector<std::string> pieces;
    };
    const SplitCase splitCases[] = {
        {"a\t\tb\t", "\t", {"a", "", "b", ""}},
        {"1|2|3", "|", {"1", "2", "3"}},
        {"x<>y<>", "<>", {"x", "y", ""}},
        {"", "\t", {}},
        {nullptr, "\t", {}},
        {"abc", "", {}},
    };
    for (const SplitCase& c : splitCases) {
        // Starts with old content, to show that the output is replaced and not extended, even when
        // there are no pieces to store.
        std::vector<std::string> pieces{"stale"};
        EXPECT_EQ(DBFile::ConvertStringToVector(c.text, pieces, c.separator),
                  static_cast<int>(c.pieces.size()));
        EXPECT_EQ(pieces, c.pieces) << (c.text ? c.text : "(null)");
    }
}

}  // namespace
