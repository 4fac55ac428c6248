// The one-pass table reader against the earlier two-pass reader (tests/support): the same result,
// records, pool and console lines for every table text of the edge cases and for generated tables
// of every column kind, number form, repeated texts and key order.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "DBFile.h"
#include "ReferenceTableReader.h"
#include "TestEnv.h"
#include "system/Console.h"

namespace {

// Gives the same text to DBFile and to the reference parser and requires equal outcomes, so the
// reference, not a list of values, decides what is right. Every test builds its texts and hands
// them to ExpectAsReference, which holds all the comparisons. The inputs run from hand-picked
// texts to tables and numbers drawn from generators with fixed seeds. The tests share no state,
// and each comparison uses a new DBFile.
class TableReaderReferenceTest : public testenv::CleanTest {};

void ExpectAsReference(const std::string& text, const std::string& name) {
    SCOPED_TRACE(name);
    // The reference runs before the capture exists and hands back its console lines in the result,
    // so the capture below holds the lines of DBFile alone.
    const reftable::Parsed expected = reftable::Parse(5, text);
    DBFile file(5);
    sys::ConsoleCapture console;
    // The text goes in as a begin and end pointer, so a zero byte inside it does not end it.
    const int result = file.CreateDBFromMemory(text.data(), text.data() + text.size());
    EXPECT_EQ(result, expected.result);
    EXPECT_EQ(file.GetFieldsNum(), expected.fieldCount);
    EXPECT_EQ(file.GetRecordSize(), expected.recordSize);
    // A differing count stops the helper here, as comparing the records after that would only add
    // noise.
    ASSERT_EQ(file.GetRecordsNum(), expected.recordCount);
    std::string records;
    for (int r = 0; r < file.GetRecordsNum(); ++r) {
        // Records are compared as raw bytes, which tells apart bit patterns that are equal as
        // numbers, such as 0.0 and -0.0.
        records.append(static_cast<const char*>(file.GetRecordByLine(r).Raw()),
                       static_cast<std::size_t>(file.GetRecordSize()));
    }
    // Compared inside EXPECT_TRUE so that a failure prints a short message instead of two long
    // runs of binary data.
    EXPECT_TRUE(records == expected.records) << "records differ";
    EXPECT_EQ(file.GetStringPool(), expected.pool);
    EXPECT_EQ(console.Lines(), expected.console);
}

TEST_F(TableReaderReferenceTest, EdgeCaseTextsReadAsBefore) {
    // Covers blank lines, mixed line ends, a byte order mark, extra and missing cells, comment
    // lines, repeated keys and numbers out of range. The long row has 2 + 10237 = 10239 characters
    // before its line end and the long type line exactly 10240. The text with a zero byte passes
    // its length, 13, since the literal alone would be cut at that zero.
    const std::string texts[] = {
        "id\tname\nINT\tSTRING\n1\tx\n2\ty",
        "id\tname\r\n\r\nINT\tSTRING\n\n\n1\tx\r\n\r\n\r2\ty\r\n\n",
        "t\nINT\tSTRING\n1\tx\t\n2\ty\n",
        "t\nINT\tSTRING\t\n1\tx\t\n2\ty\n",
        "t\nINT\tSTRING\tSTRING\n1\tsame\t\n2\tother\tsame\n3\t\tother\n",
        "t\nINT\tSTRING\tLLONG\tINT\n7\tname\t-9000000000\t42\n",
        "\xEF\xBB\xBFid\tname\nINT\tSTRING\n1\tx\n",
        "t\nINT\tSTRING\n#1\tx\n\tx\n2\n3\ty\tz\n4\tok\n",
        "t\nINT\tSTRING\n1\t" + std::string(10237, 'a') + "\n3\tc\n",
        std::string(20000, 'T') + "\nINT\n1\n",
        "t\n" + std::string(10240, 'I') + "\n1\n",
        std::string("t\nINT\n1\n2\0\n3\n", 13),
        "titles only\n",
        "t\nINT\tINT\tFLOAT\tFLOAT\tLLONG\tUINT64\tUINT\n"
        "1\t12abc\t2.5\t1e300\t9223372036854775807\t18446744073709551615\t-5\n"
        "2\t4294967297\tx\t-1e300\tx\tx\t\n",
        "t\nINT\n3\n1\n2\n1\n",
        "t\nINT\tSTRING\n#" + std::string(12000, 'c') + "\n5\tafter\n",
    };
    // The running number, from 0, goes into the trace and tells which text of the list failed.
    int n = 0;
    for (const std::string& text : texts) ExpectAsReference(text, "edge case " + std::to_string(n++));
}

TEST_F(TableReaderReferenceTest, GeneratedTablesReadAsBefore) {
    // Holds an unknown type name and an empty one besides the real ones. The first column draws
    // from this list too, so the key can stand under a type other than INT.
    const char* const types[] = {"INT", "FLOAT", "STRING", "UINT64", "UINT", "LLONG", "Other", ""};
    const char* const numbers[] = {"0",
                                   "-12",
                                   "+5",
                                   " 7",
                                   "12abc",
                                   "99999999999999999999",
                                   "-9223372036854775809",
                                   "123456789012345678",
                                   "-00017",
                                   "",
                                   "1.5",
                                   "-0.25",
                                   "1e10",
                                   "1e400",
                                   "-1e-400",
                                   "0x1p3",
                                   "inf",
                                   "-nan",
                                   ".5",
                                   "5.",
                                   "-.5e-3",
                                   "1e",
                                   "abc",
                                   " 2.5",
                                   "+3.5",
                                   "3.4028236e38",
                                   "1.17549435e-38",
                                   "4.9e-324",
                                   "123456789012345678901234567890",
                                   "0.1",
                                   "\v3",
                                   "1e-310",
                                   "7.0e+2",
                                   "-0",
                                   "00.50",
                                   "1_000"};
    // Words and numbers are drawn for any column whatever its type, so text also lands in number
    // columns and numbers in STRING columns.
    const char* const words[] = {
        "a", "b", "same", "\xE4\xB8\xAD\xE6\x96\x87", "longer text with spaces", "x\x01y", "", "#no", "0"};
    // The standard fixes the output of mt19937 for a given seed, so every run builds the same
    // tables and "table 17" stays the same text. Adding or removing a draw changes all the tables
    // after it.
    std::mt19937 random(20261229);
    for (int t = 0; t < 300; ++t) {
        const int columns = 1 + static_cast<int>(random() % 6);
        std::string text = "titles\r\n";
        for (int c = 0; c < columns; ++c) text += std::string(c ? "\t" : "") + types[random() % 8];
        text += random() % 2 ? "\n" : "\r\n";
        // From 0 to 59 rows, so a table with no rows at all is possible.
        const int rows = static_cast<int>(random() % 60);
        const bool shuffled = random() % 4 == 0;
        for (int r = 0; r < rows; ++r) {
            // Cases 0 and 1 use continue, which moves on to the next row, so their line takes the
            // place of a data row. Case 2 only breaks out of the switch: its blank lines come
            // before a normal row.
            switch (random() % 12) {
                case 0:
                    // About one comment in three is 11000 characters long, to mix overlong lines
                    // with ordinary ones.
                    text += "#comment\t" + std::string(random() % 3 ? 5 : 11000, 'c') + "\n";
                    continue;
                case 1:
                    text += "\tleading tab\n";
                    continue;
                case 2:
                    text += "\n\r\n";
                    break;
                default:
                    break;
            }
            // Unshuffled keys always rise: row 0 gets 0 or 1, row 1 gets 3 or 4. Shuffled ones
            // come from only 40 values for up to 59 rows, so they arrive out of order and often
            // repeat.
            const int key =
                shuffled ? static_cast<int>(random() % 40) : r * 3 + static_cast<int>(random() % 2);
            std::string line = std::to_string(key);
            // About one row in ten gets one cell more than the type line has columns.
            const int pieces = random() % 10 == 0 ? columns + 1 : columns;
            // Starts at 1 because the key already fills column 0.
            for (int c = 1; c < pieces; ++c) {
                line += "\t";
                line += random() % 2 ? numbers[random() % std::size(numbers)]
                                     : words[random() % std::size(words)];
            }
            text += line + (random() % 3 ? "\n" : "\r\n");
        }
        ExpectAsReference(text, "table " + std::to_string(t));
    }
}

// Numbers around the lengths where the reader changes its road (8 and 16 digits for integers, 15
// digits for decimals), with signs and stray characters, mid-line and as the last bytes of the text
// (where fewer than eight bytes follow the cell).
TEST_F(TableReaderReferenceTest, NumberCellsAtTheirEdgesReadAsBefore) {
    // '/' and ':' are the characters just below '0' and just above '9', so "1234567/" and
    // "1234567:" are eight bytes that only an exact digit test rejects. 9007199254740993 is 2^53 +
    // 1, which a double cannot hold exactly.
    const char* const numbers[] = {"0",
                                   "7",
                                   "-",
                                   "--5",
                                   "-7",
                                   "12345678",
                                   "-12345678",
                                   "123456789",
                                   "-123456789",
                                   "99999999",
                                   "2147483647",
                                   "2147483648",
                                   "-2147483649",
                                   "4294967296",
                                   "1234567890123456",
                                   "-9999999999999999",
                                   "12345678901234567",
                                   "9223372036854775807",
                                   "9223372036854775808",
                                   "00000000000000000001",
                                   "1234567/",
                                   "1234567:",
                                   "12345678/",
                                   "123456789012345:",
                                   "1.",
                                   ".",
                                   "-.",
                                   "-.5",
                                   "1.2.3",
                                   "12.340000",
                                   "0.000001",
                                   "123456789012345",
                                   "1234567890123456",
                                   "0.12345678901234",
                                   "0.123456789012345",
                                   "0.1234567890123456",
                                   "12345678.1234567",
                                   "9007199254740993",
                                   "-0.0",
                                   "3.4028235e38",
                                   "340282356779733661637539395458142568448",
                                   "0.3",
                                   "2.675",
                                   "1.0000000000000002"};
    for (const char* type : {"INT", "LLONG", "FLOAT"}) {
        // The STRING column behind the number shows whether the reader found the end of the number
        // cell: if it stopped in the wrong place, "after" would come out wrong.
        std::string text = std::string("t\nINT\t") + type + "\tSTRING\n";
        int key = 0;
        for (const char* number : numbers) text += std::to_string(++key) + "\t" + number + "\tafter\n";
        ExpectAsReference(text, std::string(type) + " mid-line");
        // Here each number is a table of its own with no line end, so the text stops right after
        // its last character.
        for (const char* number : numbers) {
            ExpectAsReference(std::string("t\nINT\t") + type + "\n1\t" + number,
                              std::string(type) + " at the end: " + number);
        }
    }
}

// Random runs of digits, signs and points of every length up to 20 in each number column.
TEST_F(TableReaderReferenceTest, RandomDecimalsReadAsBefore) {
    // One generator serves all three types, so each column kind gets different numbers, the same
    // ones in every run.
    std::mt19937 random(4099);
    // The digits are repeated four times to make the others rare: a point and a minus each come up
    // once in 42 draws on average.
    const char alphabet[] = "0123456789012345678901234567890123456789.-";
    for (const char* type : {"INT", "LLONG", "FLOAT"}) {
        std::string text = std::string("t\nINT\t") + type + "\n";
        for (int r = 0; r < 3000; ++r) {
            // This sign is not part of the length drawn below, so a cell can reach 21 characters.
            std::string number = random() % 2 ? "-" : "";
            const int length = 1 + static_cast<int>(random() % 20);
            // sizeof counts the closing zero of the array; taking 1 off keeps it from being drawn.
            for (int i = 0; i < length; ++i) number += alphabet[random() % (sizeof alphabet - 1)];
            // The row number is the key, so keys rise without repeats and only the number cells
            // vary.
            text += std::to_string(r) + "\t" + number + "\n";
        }
        ExpectAsReference(text, type);
    }
}

}  // namespace
