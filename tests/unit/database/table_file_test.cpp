// Stored table files: the scrambled layout, the trailer check, short files and the packing tool.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "DataBase.h"
#include "TableCodec.h"
#include "TestEnv.h"
#include "TestTables.h"
#include "system/Console.h"
#include "system/FileUtils.h"

namespace {

// Packs table text into its stored form, damages or replaces the bytes, and checks what DataBase
// makes of them. Tests that load a file first write it to the folder of m_tables and then name it
// without a path, so the write must come before CreateDBFromFile. A load is judged by its result,
// its records and, in several tests, the console lines, which are seen only if the capture is
// created before the load.
class TableFileTest : public testenv::CleanTest {
protected:
    testenv::TestTables m_tables;
    const std::string kShopText = testenv::TestTables::FixtureText("Shopnew.tab");
};

void ExpectShopRecords(const DataBase& table) {
    ASSERT_EQ(table.GetRecordsNum(), 3);
    const DBRecord second = table.GetRecordByIndexKey(2);
    EXPECT_EQ(second.GetInt(2, -1), 12010002);
    EXPECT_EQ(second.GetInt(5, -1), 200);
    EXPECT_FLOAT_EQ(second.GetFloat(6, -1), 0.8f);
    EXPECT_EQ(table.GetRecordByLineNum(2).GetInt(7, -1), 2);
}

TEST_F(TableFileTest, StoredLayoutIsTheScrambledTextAndTheScrambledMarker) {
    // The key byte worked out from the build settings, independently of the codec.
    unsigned key = GAME_TABLE_SEED;
    // Each pass character is ORed with the bits before it is XORed into the seed. Only the low
    // byte of the key matters, as the comparisons below cast to unsigned char.
    for (char c : std::string(GAME_TABLE_PASS)) key ^= (static_cast<unsigned char>(c) | GAME_TABLE_BITS);
    const char marker[] = GAME_TABLE_MARKER;

    // For 300 characters the length mask is 300 % 256 = 44, so every stored text byte is 'q' ^ key
    // ^ 44.
    const std::string plain(300, 'q');  // a length above 255: the mask takes its low byte
    const std::string stored = testenv::TestTables::Pack(plain);
    ASSERT_EQ(stored.size(), plain.size() + 9);
    for (std::size_t i = 0; i < plain.size(); ++i) {
        ASSERT_EQ(static_cast<unsigned char>(stored[i]), static_cast<unsigned char>('q' ^ key ^ (300 % 256)))
            << i;
    }
    // The nine trailer bytes are XORed with the key alone, without the length mask, and the last
    // of them is the marker's closing zero.
    for (std::size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(static_cast<unsigned char>(stored[plain.size() + i]),
                  static_cast<unsigned char>(static_cast<unsigned char>(marker[i]) ^ key))
            << i;
    }

    std::string bytes = stored;
    unsigned long length = bytes.size();
    // Decoding works in place and the length is both input and output: it goes in as 309 and comes
    // back as 300. The string itself keeps its 309 bytes, hence the substr below.
    ASSERT_EQ(DataBase::UncryData(bytes.data(), length, tablecodec::PassText()), 1);
    EXPECT_EQ(length, plain.size());
    EXPECT_EQ(bytes.substr(0, length), plain);
}

TEST_F(TableFileTest, FixtureRoundTripThroughCreateDBFromFile) {
    m_tables.WriteFixture("Shopnew.tab");
    DataBase table(14);
    sys::ConsoleCapture console;
    EXPECT_EQ(table.CreateDBFromFile("Shopnew.tab"), 1);
    EXPECT_TRUE(console.Contains("DataBase::CreateDBFromFile = Shopnew.tab"));
    ExpectShopRecords(table);
}

#ifdef GAME_TABPACK
TEST_F(TableFileTest, TabpackWritesWhatTheReaderReads) {
    m_dir.Write("plain/Shopnew.txt", kShopText);
    m_dir.Write("plain/empty.txt", "");
    const std::string tool = GAME_TABPACK;
    // Returns the tool's exit code, or -1 when it did not exit normally, which matches none of the
    // codes expected below. Error output is dropped because some of the runs are meant to fail.
    auto run = [&](const std::string& args) {
        const int status = std::system(("'" + tool + "' " + args + " 2>/dev/null").c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    // The tool writes straight into the table folder, so the load below finds its output by bare
    // name.
    const std::string out = m_tables.Folder() + "Shopnew.tab";
    ASSERT_EQ(run("'" + m_dir.File("plain/Shopnew.txt") + "' '" + out + "'"), 0);
    std::string packed;
    ASSERT_TRUE(sys::FileUtils::ReadFile(out, packed));
    EXPECT_EQ(packed, testenv::TestTables::Pack(kShopText)) << "the tool and the test helper pack alike";

    DataBase table(58);
    EXPECT_EQ(table.CreateDBFromFile("Shopnew.tab"), 1);
    ExpectShopRecords(table);

    // Exit code 1 stands for input that is empty or cannot be found, 2 for a wrong number of
    // arguments.
    EXPECT_EQ(run("'" + m_dir.File("plain/empty.txt") + "' '" + m_dir.File("empty.tab") + "'"), 1);
    EXPECT_EQ(run("'" + m_dir.File("plain/missing.txt") + "' '" + m_dir.File("missing.tab") + "'"), 1);
    EXPECT_EQ(run("only-one-argument"), 2);
}
#endif

TEST_F(TableFileTest, BadStoredFilesLeaveTheTableEmpty) {
    const std::string good = testenv::TestTables::Pack(kShopText);
    std::string zeroOfTrailer = good;
    zeroOfTrailer.back() = static_cast<char>(zeroOfTrailer.back() ^ 0x40);  // marker intact, its zero not
    std::string markerByte = good;
    // The trailer fills the last nine bytes, so size - 5 is its fifth byte, inside the marker.
    markerByte[good.size() - 5] ^= 1;
    std::string tenBadTrailer = testenv::TestTables::Pack("x");
    // Packing one character gives 10 bytes: index 0 is the text and index 1 the first trailer
    // byte.
    tenBadTrailer[1] ^= 1;

    struct FileCase {
        const char* name;
        bool present;
        std::string bytes;
        int result;
        bool passwordError;
        int records;
    };
    // The password message belongs to a trailer that does not match. Files of up to 9 bytes fail
    // without it, and so does a file whose trailer is good but whose text has no type line.
    const FileCase cases[] = {
        {"a good file", true, good, 1, false, 3},
        {"missing", false, "", 0, false, 0},
        {"0 bytes", true, "", 0, false, 0},
        {"9 bytes (a trailer alone)", true, testenv::TestTables::Pack(""), 0, false, 0},
        {"10 bytes, good trailer, no type line", true, testenv::TestTables::Pack("x"), 0, false, 0},
        {"10 bytes, bad trailer", true, tenBadTrailer, 0, true, 0},
        {"trailer zero byte changed", true, zeroOfTrailer, 0, true, 0},
        {"trailer marker byte changed", true, markerByte, 0, true, 0},
        {"packed with another pass text", true, tablecodec::Scramble(kShopText, "another pass"), 0, true, 0},
        {"plain text, never packed", true, kShopText, 0, true, 0},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.name);
        // All rows share one file name, so the file of the row before has to go first; otherwise
        // the "missing" row would load it.
        std::filesystem::remove(m_tables.Folder() + "case.tab");
        if (c.present) m_tables.WriteRaw("case.tab", c.bytes);
        DataBase table(7);
        // A new capture for each row keeps an earlier row's password message from counting here.
        sys::ConsoleCapture console;
        EXPECT_EQ(table.CreateDBFromFile("case.tab"), c.result);
        EXPECT_EQ(console.Contains("passward error!"), c.passwordError);
        EXPECT_EQ(table.GetRecordsNum(), c.records);
        if (c.records == 0) {
            EXPECT_EQ(table.GetFieldsByLineNum(0), nullptr);
        }
    }
}

TEST_F(TableFileTest, UncryDataTouchesNothingOnFailure) {
    struct UncryCase {
        const char* name;
        std::string bytes;
        std::string pass;
    };
    const std::string good = testenv::TestTables::Pack("t\nINT\n1\n");
    // The first row has the right pass text, so its length alone makes it fail: 9 bytes is one
    // short of the smallest file with any text.
    const UncryCase cases[] = {
        {"too short", good.substr(0, 9), tablecodec::PassText()},
        {"wrong pass text", good, "not the pass"},
        {"empty pass text", good, ""},
    };
    for (const UncryCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bytes = c.bytes;
        unsigned long length = bytes.size();
        EXPECT_EQ(DataBase::UncryData(bytes.data(), length, c.pass), 0);
        // On failure the caller's length and buffer must both stay as they were, although a
        // successful call changes both.
        EXPECT_EQ(length, c.bytes.size());
        EXPECT_EQ(bytes, c.bytes);
    }
    // A length that would otherwise be long enough leaves the null pointer as the reason for the
    // refusal.
    unsigned long length = 20;
    EXPECT_EQ(DataBase::UncryData(nullptr, length, tablecodec::PassText()), 0);
}

TEST_F(TableFileTest, AFailedReloadEmptiesATableThatHeldRecords) {
    m_tables.WriteFixture("Shopnew.tab");
    DataBase table(14);
    // The table must hold records first, or the empty count below would prove nothing.
    ASSERT_EQ(table.CreateDBFromFile("Shopnew.tab"), 1);
    sys::ConsoleCapture console;
    EXPECT_EQ(table.CreateDBFromFile(nullptr), 0);
    EXPECT_TRUE(console.Contains("file name = null"));
    EXPECT_EQ(table.CreateDBFromFile("NoSuchTable.tab"), 0);
    EXPECT_EQ(table.GetRecordsNum(), 0);
    // A failed load drops the records but keeps the index given at construction.
    EXPECT_EQ(table.GetDBFileID(), 14);
}

}  // namespace
