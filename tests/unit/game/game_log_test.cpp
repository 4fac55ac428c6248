// Game log writer: path, header, level rule, line feed, cut, rotation through the ring, failures.
#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Game.h"
#include "GameLog.h"
#include "TestEnv.h"
#include "system/Clock.h"

namespace {

namespace fs = std::filesystem;

// Runs the log writer against real files in the test's own folder, with the clock and time zone
// fixed so that every header is known byte for byte. A line first has to pass the level rule, then
// gets its header and is cut to the limit, and finally goes to the current file or, if that is
// full, to the next one in the ring. Settings and ring position live in one shared log object, so
// tests that need a fresh start delete it and configure it again. Results are checked through the
// return value, 1 for written and 0 for dropped, and through the file contents.
constexpr std::time_t kLeapDayEvening = 1709251198;  // 2024-02-29 23:59:58 UTC
constexpr const char* kHeader = "<0>[2024/02/29-23:59:58]: Log.cpp(7)[Run]: ";
constexpr std::size_t kHeaderSize = 43;

// Runs the test in the UTC zone so the header's local time is known.
class ZoneUtc {
public:
    // The old value is copied because setenv may invalidate the pointer from getenv. tzset then
    // makes the C library take up the changed zone.
    ZoneUtc() {
        const char* zone = std::getenv("TZ");
        m_had = zone != nullptr;
        if (m_had) m_old = zone;
        ::setenv("TZ", "UTC0", 1);
        ::tzset();
    }
    ~ZoneUtc() {
        if (m_had) {
            ::setenv("TZ", m_old.c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }

private:
    // Tells a variable that was unset from one that was empty, so the destructor can restore
    // either state.
    bool m_had = false;
    std::string m_old;
};

class GameLogTest : public testenv::CleanTest {
protected:
    void SetUp() override {
        CleanTest::SetUp();
        sys::SetWallSource([] { return kLeapDayEvening; });
        // The writer does not create its folder, so without this every write would fail.
        fs::create_directories(m_dir.File("log"));
        // As the root object configures it: the folder text ends with a slash.
        GameLog::Initial("farnock_baby", m_dir.File("log/").c_str(), 0, 8);
    }

    // Asks for the shared object on every call, because a test may have deleted and replaced it in
    // the meantime.
    GameLog& Log() { return *GameLog::shareGameLog(); }
    std::string Path(int index) { return Log().FilePath(index); }
    // The double slash mirrors the writer's own paths: the folder text ends with a slash and
    // FilePath adds another.
    std::string Content(int index) {
        return m_dir.Read("log//farnock_baby_" + std::to_string(index) + ".log");
    }
    bool Exists(int index) { return fs::exists(Path(index)); }
    int Write(const char* text, int level = 0) {
        return Log().WriteLog(level, "src/Log.cpp", "Run", 7, "%s", text);
    }
    // Makes the file of an index hold exactly `size` bytes of 'f'.
    void Fill(int index, std::size_t size) {
        m_dir.Write("log/farnock_baby_" + std::to_string(index) + ".log", std::string(size, 'f'));
    }

    // As a member it is set before SetUp runs and restored only when the fixture is destroyed, so
    // it covers the whole test.
    ZoneUtc m_zone;
};

TEST_F(GameLogTest, DefaultsBeforeConfigurationAndAfterDeletion) {
    // Throws away what SetUp configured, so the next access shows the built-in defaults.
    GameLog::deleteGameLog();
    GameLog& fresh = Log();
    EXPECT_EQ(fresh.BaseName(), "Orvellan.log");
    EXPECT_EQ(fresh.Folder(), ".");
    EXPECT_EQ(fresh.FileCount(), 8);
    EXPECT_EQ(fresh.Level(), 0);
    EXPECT_EQ(fresh.CurrentIndex(), 0);
    EXPECT_EQ(fresh.FilePath(0), "./Orvellan.log_0.log");

    // Level and count change only when above 0; null texts keep what is there.
    EXPECT_EQ(GameLog::Initial(nullptr, nullptr, 1, 3), 1);
    // Only the name changes here: 0 and -1 leave the level at 1 and the count at 3.
    EXPECT_EQ(GameLog::Initial("x", nullptr, 0, -1), 1);
    EXPECT_EQ(fresh.Level(), 1);
    EXPECT_EQ(fresh.FileCount(), 3);
    EXPECT_EQ(fresh.FilePath(2), "./x_2.log");
    EXPECT_EQ(fresh.InitLog(nullptr, "/data", 5, 2), 1) << "the instance call takes count before level";
    EXPECT_EQ(fresh.FileCount(), 5);
    EXPECT_EQ(fresh.Level(), 2);
}

TEST_F(GameLogTest, RootObjectPointsTheLogAtExternalStorage) {
    Game::sm_sdardPath = m_dir.Path();
    Game::GetSingleton()->Initial();
    EXPECT_EQ(Log().BaseName(), "farnock_baby");
    EXPECT_EQ(Log().Level(), 0);
    EXPECT_EQ(Log().FilePath(3), m_dir.Path() + "log//farnock_baby_3.log");
    EXPECT_EQ(GAME_LOG(0, "started %d", 1), 1);
    // The macro supplies the path of this source file, and the header shows only the part after
    // the last separator.
    EXPECT_NE(Content(0).find("]: game_log_test.cpp("), std::string::npos) << Content(0);
    EXPECT_NE(Content(0).find("started 1\n"), std::string::npos);
}

TEST_F(GameLogTest, LineHasTheHeaderThenTheMessage) {
    EXPECT_EQ(Log().WriteLog(0, "C:\\work\\src/Log.cpp", "Run", 7, "gold %d of %s", 12, "hero"), 1);
    // The path has a backslash, so it is cut there and "src/" stays in the header.
    EXPECT_EQ(Content(0), "<0>[2024/02/29-23:59:58]: src/Log.cpp(7)[Run]: gold 12 of hero\n");
    static_assert(std::char_traits<char>::length(kHeader) == kHeaderSize);

    // Outside text goes in as an argument, so its percent signs are printed, not read.
    EXPECT_EQ(Write("100% %s %n"), 1);
    EXPECT_EQ(Content(0).substr(Content(0).find('\n') + 1), std::string(kHeader) + "100% %s %n\n");
}

TEST_F(GameLogTest, LevelRuleWritesOnlyLinesAtOrBelowTheConfiguredLevel) {
    struct Case {
        int configured;  // passed to Initial; 0 leaves the level as it is
        int level;
        int result;
    };
    // The cases build on each other, because 0 keeps the level of the case before. Level 1 is
    // refused in the first case but accepted in the fifth, after the fourth has raised the
    // configured level to 1.
    const Case cases[] = {
        {0, 1, 0}, {0, 0, 1}, {0, -1, 1}, {1, 1, 1}, {0, 1, 1}, {2, 3, 0}, {0, 2, 1},
    };
    int written = 0;
    for (const Case& c : cases) {
        GameLog::Initial(nullptr, nullptr, c.configured, 0);
        EXPECT_EQ(Write("x", c.level), c.result) << c.configured << " " << c.level;
        written += c.result;
        // Holds only after the first case, whose line is filtered; from the second on the file
        // exists.
        if (written == 0) {
            EXPECT_FALSE(Exists(0)) << "a filtered line touches no file";
        }
    }
    const std::string content = Content(0);
    EXPECT_EQ(std::count(content.begin(), content.end(), '\n'), written);
}

TEST_F(GameLogTest, LineFeedIsAddedOnlyWhenMissing) {
    struct Case {
        const char* message;
        const char* stored;
    };
    const Case cases[] = {
        {"plain", "plain\n"},   {"ends\n", "ends\n"},         {"", "\n"},
        {"two\n\n", "two\n\n"}, {"mid\nline", "mid\nline\n"},
    };
    std::string expected;
    for (const Case& c : cases) {
        ASSERT_EQ(Write(c.message), 1);
        expected += kHeader + std::string(c.stored);
    }
    EXPECT_EQ(Content(0), expected);

    // A null pattern and a pattern that cannot be formatted both count as an empty message.
    fs::remove(Path(0));
    EXPECT_EQ(Log().WriteLog(0, "Log.cpp", "Run", 7, nullptr), 1);
    // The wide text has letters outside ASCII, which cannot be converted in the C locale a program
    // starts with, so formatting reports an error.
    EXPECT_EQ(Log().WriteLog(0, "Log.cpp", "Run", 7, "%ls", L"\u00e9t\u00e9"), 1);
    EXPECT_EQ(Content(0), std::string(kHeader) + "\n" + kHeader + "\n");
}

TEST_F(GameLogTest, LongMessagesAreCutAtTheLineLimit) {
    struct Case {
        const char* name;
        std::size_t messageSize;
        bool endsWithLineFeed;
        std::size_t stored;  // bytes of the line in the file
    };
    // The header counts towards the limit, but a line feed added by the writer does not. With
    // kMaxLine at 524286 the room is 524243 bytes, and a message of that size is stored as 524287
    // bytes with its added line feed.
    const std::size_t room = GameLog::kMaxLine - kHeaderSize;
    const Case cases[] = {
        {"600 KiB message", 600 * 1024, false, 524287},
        {"message exactly filling the line", room, false, 524287},
        {"filling the line with its own line feed", room, true, 524286},
        {"one byte over: its line feed is cut and added again", room + 1, true, 524287},
        {"one byte short", room - 1, false, 524286},
    };
    for (const Case& c : cases) {
        // Starts each case without a file, so the file size is the size of one stored line.
        fs::remove(Path(0));
        std::string message(c.messageSize, 'm');
        if (c.endsWithLineFeed) message.back() = '\n';
        ASSERT_EQ(Write(message.c_str()), 1) << c.name;
        const std::string stored = Content(0);
        ASSERT_EQ(stored.size(), c.stored) << c.name;
        EXPECT_EQ(stored.substr(0, kHeaderSize), kHeader) << c.name;
        EXPECT_EQ(stored.back(), '\n') << c.name;
        EXPECT_EQ(stored[stored.size() - 2], 'm') << c.name;
        // The first line feed is also the last byte, so a cut line never ends up with two.
        EXPECT_EQ(stored.find('\n'), stored.size() - 1) << c.name;
    }
}

TEST_F(GameLogTest, FileThatReachedTheLimitMovesTheLineToTheNextFileCleared) {
    struct Case {
        std::size_t firstSize;
        int expectedIndex;
    };
    // The size is checked before writing and the limit itself counts as full. At 524287 the line
    // still goes into file 0, which then grows to 524335 bytes; at 524288 it moves on.
    for (const Case& c : {Case{524287, 0}, Case{524288, 1}, Case{600000, 1}}) {
        // A new log object starts at index 0 again, whatever the previous case rotated to.
        GameLog::deleteGameLog();
        GameLog::Initial("farnock_baby", m_dir.File("log/").c_str(), 0, 8);
        Fill(0, c.firstSize);
        // Old content in the next file tells clearing it from appending to it.
        m_dir.Write("log/farnock_baby_1.log", "old line\n");
        ASSERT_EQ(Write("next"), 1) << c.firstSize;
        EXPECT_EQ(Log().CurrentIndex(), c.expectedIndex) << c.firstSize;
        if (c.expectedIndex == 0) {
            EXPECT_EQ(Content(0), std::string(c.firstSize, 'f') + kHeader + "next\n");
            EXPECT_EQ(Content(1), "old line\n") << "the next file is left alone";
        } else {
            EXPECT_EQ(Content(0), std::string(c.firstSize, 'f')) << "the full file is unchanged";
            EXPECT_EQ(Content(1), std::string(kHeader) + "next\n") << "the next file was deleted first";
        }
    }
}

TEST_F(GameLogTest, RingWrapsFromTheLastFileToFileZeroDeletingItFirst) {
    for (int index = 0; index < 8; ++index) {
        // Each round fills the file that received the previous line, which forces another move. In
        // the last round file 7 is full and file 0 still holds the filler from the first round, so
        // the wrap must delete it.
        Fill(index, GameLog::kFileLimit);
        ASSERT_EQ(Write(("line " + std::to_string(index)).c_str()), 1);
        EXPECT_EQ(Log().CurrentIndex(), (index + 1) % 8);
        EXPECT_EQ(Content((index + 1) % 8), kHeader + ("line " + std::to_string(index)) + "\n");
    }
    EXPECT_EQ(Content(7).size(), static_cast<std::size_t>(GameLog::kFileLimit)) << "file 7 kept";

    // A ring of one file clears that file itself.
    GameLog::deleteGameLog();
    // With a count of 1 the next index is (0 + 1) % 1 = 0, so the full file is its own successor.
    GameLog::Initial("single", m_dir.File("log/").c_str(), 0, 1);
    m_dir.Write("log/single_0.log", std::string(GameLog::kFileLimit, 'f'));
    ASSERT_EQ(Write("alone"), 1);
    EXPECT_EQ(m_dir.Read("log/single_0.log"), std::string(kHeader) + "alone\n");
    EXPECT_FALSE(fs::exists(m_dir.File("log/single_1.log")));
}

TEST_F(GameLogTest, UnwritableFilesDropTheLineWithAFailure) {
    // No folder: the writer does not create one.
    GameLog::Initial(nullptr, m_dir.File("missing/").c_str(), 0, 0);
    EXPECT_EQ(Write("lost"), 0);
    EXPECT_FALSE(fs::exists(m_dir.File("missing")));

    // The next file of the ring cannot be cleared or opened: the line is dropped, the full file kept.
    GameLog::Initial(nullptr, m_dir.File("log/").c_str(), 0, 0);
    Fill(0, GameLog::kFileLimit);
    // A folder with something inside stands where the next file belongs. It can neither be removed
    // by a plain delete nor opened as a file.
    fs::create_directories(m_dir.File("log/farnock_baby_1.log/inside"));
    EXPECT_EQ(Write("lost"), 0);
    EXPECT_EQ(Content(0).size(), static_cast<std::size_t>(GameLog::kFileLimit));

    // Once the way is clear again the log goes on where it stopped.
    fs::remove_all(m_dir.File("log/farnock_baby_1.log"));
    EXPECT_EQ(Write("back"), 1);
    EXPECT_EQ(Content(1), std::string(kHeader) + "back\n");
}

TEST(GameLogSplitTest, BaseNameFollowsTheLastBackslashElseTheLastSlash) {
    struct Case {
        const char* path;
        const char* base;
    };
    // A backslash wins even when a slash follows it, so "a\b/c.cpp" keeps "b/c.cpp". A path ending
    // in its separator and a null path both give an empty name.
    const Case cases[] = {
        {"a\\b/c.cpp", "b/c.cpp"},
        {"x/y/z.cpp", "z.cpp"},
        {"c:\\src\\Game.cpp", "Game.cpp"},
        {"a/b\\c.cpp", "c.cpp"},
        {"Game.cpp", "Game.cpp"},
        {"dir/", ""},
        {"", ""},
        {nullptr, ""},
    };
    for (const Case& c : cases) {
        // Shows that the output is overwritten even when the result is empty.
        std::string base = "stale";
        EXPECT_EQ(GameLog::SplitFileName(c.path, base), 1);
        EXPECT_EQ(base, c.base) << (c.path ? c.path : "(null)");
    }
}

}  // namespace
