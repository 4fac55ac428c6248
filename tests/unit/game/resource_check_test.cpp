// The update checker without a network: version texts, progress, whole-file reads, the download folder,
// the no-new-version step and the unpacker's refusal of names that leave the target folder.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "Game.h"
#include "MainGame.h"
#include "PackageUnpacker.h"
#include "ResourceCheck.h"
#include "ResourceSystem.h"
#include "TestEnv.h"
#include "ZipFiles.h"
#include "system/Console.h"

namespace {

namespace fs = std::filesystem;

// Works on the ResourceCheck singleton and on the temp folder m_dir, so the tests need no server.
class ResourceCheckTest : public testenv::CleanTest {
protected:
    ResourceCheck& Check() { return *ResourceCheck::GetSingleton(); }

    // Every path below the temp folder, relative to it.
    std::set<std::string> Tree() const {
        // Holds folders as well as files, so even an empty folder left behind changes the result.
        // The directory walk has no fixed order; the sorted set makes two snapshots comparable.
        std::set<std::string> paths;
        for (const auto& entry : fs::recursive_directory_iterator(m_dir.Path()))
            paths.insert(fs::relative(entry.path(), m_dir.Path()).string());
        return paths;
    }
};

// The three numbers are joined without dots, the last padded to two digits: 1.2.3 gives 1, 2 and
// 03, so 1203, and 0.9.0 gives 0900. A longer last number is kept whole, as in 1.2.345. Any text
// that is not exactly three plain numbers leaves the base version alone, including a sign, a
// trailing blank, or a number too big for 32 bits.
TEST_F(ResourceCheckTest, CombinationVersionAppendsThreeIntegersOnly) {
    struct Case {
        const char* version;
        const char* expected;
    };
    const Case cases[] = {
        {"1.2.3", "1.11.0.1203"},    {"0.9.0", "1.11.0.0900"}, {"2.10.15", "1.11.0.21015"},
        {"1.2.345", "1.11.0.12345"}, {"1.2", "1.11.0"},        {"1.2.3.4", "1.11.0"},
        {"1.x.3", "1.11.0"},         {"1..3", "1.11.0"},       {"", "1.11.0"},
        {"-1.2.3", "1.11.0"},        {"1.2.3 ", "1.11.0"},     {"99999999999.1.1", "1.11.0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ResourceCheck::combinationVersion("1.11.0", c.version), c.expected) << c.version;
    }
}

TEST_F(ResourceCheckTest, ProgressIsClampedToPercent) {
    // Covers a value beyond each end, both ends themselves and one in between.
    const std::pair<int, int> cases[] = {{150, 100}, {-5, 0}, {40, 40}, {0, 0}, {100, 100}};
    for (const auto& [given, stored] : cases) {
        Check().onProgress(given);
        EXPECT_EQ(Check().getProgress(), stored) << given;
    }
}

TEST_F(ResourceCheckTest, InitialMakesTheDownloadFolderAndFirstRunNeedsAnUpdate) {
    // Must be set before Initial, which appends download0 straight to it; the path therefore has
    // to end with a separator.
    Game::sm_sdardPath = m_dir.Path();
    // Capturing starts before Initial, otherwise its log line would be missed.
    sys::ConsoleCapture console;
    Check().Initial();
    EXPECT_EQ(Check().getDownloadPath(), m_dir.Path() + "download0");
    EXPECT_TRUE(fs::is_directory(m_dir.Path() + "download0"));
    EXPECT_TRUE(console.Contains("create path============>m_pathToSave:" + m_dir.Path() + "download0"));
    // The state is -2 after Initial and moves to -3 once firstRes has found that an update is
    // needed.
    EXPECT_EQ(Check().getState(), -2);
    EXPECT_EQ(Check().getApkUpdate(), 1);
    EXPECT_EQ(Check().getAssetsManager(), nullptr);
    EXPECT_EQ(Check().getVersion(), "0.0.0") << "nothing stored yet";
    EXPECT_EQ(Check().getNewBinVersion(), "1.11.0");

    // Made again over an existing folder: it is opened, not a failure.
    console.Clear();
    // Without the Clear above, an error text from the first call could be blamed on this one.
    Check().Initial();
    EXPECT_FALSE(console.Contains("errno"));

    EXPECT_TRUE(Check().firstRes());
    EXPECT_EQ(Check().getState(), -3);
    EXPECT_TRUE(Check().isNeedUpdate());
}

TEST_F(ResourceCheckTest, NoNewVersionEntersTheLoginStateOnlyFromTheLogo) {
    // The error reaches the main thread a frame after the check; by then the logo may have moved on.
    const std::pair<int, int> cases[] = {{MainGame::LOGO, MainGame::LOGIN},
                                         {MainGame::CONNECTING, MainGame::CONNECTING},
                                         {MainGame::LOGIN, MainGame::LOGIN}};
    for (const auto& [before, after] : cases) {
        // Set anew in each round, because the first case itself moves the game on to the login.
        MainGame::GetSingleton()->SetGameMainProState(before);
        Check().onError(AssetsManager::NO_NEW_VERSION);
        EXPECT_EQ(MainGame::GetSingleton()->GetGameMainProState(), after) << before;
        // The checker's own state becomes 2 in each case, also when the main state is left alone.
        EXPECT_EQ(Check().getState(), 2);
    }
}

TEST_F(ResourceCheckTest, LoadResourceReadsWholeFilesWithTwoZeroBytesAfter) {
    // The explicit length keeps the zero in the middle; built from the bare literal, the string
    // would end after "ab".
    m_dir.Write("five.bin", std::string("ab\0de", 5));
    m_dir.Write("empty.bin", "");
    ResourceSystem& resources = *ResourceSystem::GetSingleton();

    std::unique_ptr<char[]> buffer;
    // The size returned is that of the file, without the two added bytes.
    ASSERT_EQ(resources.LoadResource(m_dir.File("five.bin"), buffer), 5u);
    ASSERT_NE(buffer, nullptr);
    // Reads 7 bytes, two more than the file holds, to see the zeros behind the content.
    EXPECT_EQ(std::string(buffer.get(), 7), std::string("ab\0de\0\0", 7));
    resources.UnloadResource(buffer, 5);
    EXPECT_EQ(buffer, nullptr);

    for (const char* name : {"missing.bin", "empty.bin"}) {
        // The buffer starts out filled, so a null afterwards proves that the failed load cleared
        // it. A missing file and an empty one give the same result.
        buffer.reset(new char[1]);
        EXPECT_EQ(resources.LoadResource(m_dir.File(name), buffer), 0u) << name;
        EXPECT_EQ(buffer, nullptr) << name;
    }
}

TEST_F(ResourceCheckTest, HostileEntryNamesFailTheUnpackingBeforeAnythingIsWritten) {
    // Far longer than the other names, to test a refusal by length rather than by content.
    const std::string longName(600, 'n');
    const char* const hostile[] = {"../x", "/abs", "a/../../x", "a\\b", "..", "sub/.."};
    std::vector<std::string> names(std::begin(hostile), std::end(hostile));
    names.push_back(longName);
    // The files themselves do not matter; writing them creates the folders the test needs.
    m_dir.Write("zips/.keep", "");
    m_dir.Write("store/download0/.keep", "");  // the target exists: a careless unpacker could write
    for (const std::string& name : names) {
        SCOPED_TRACE(name.size() > 40 ? "600-character name" : name);
        const std::string zip = m_dir.File("zips/hostile.zip");
        // A good entry comes first: a check made entry by entry would already have written it.
        testenv::WriteZip(zip, {{"good/", ""}, {"good/first.txt", "fine"}, {name, "evil"}});
        // Taken after the zip was written, so the archive is part of the snapshot. An unchanged
        // tree thus also means that a refused package is not deleted.
        const std::set<std::string> before = Tree();
        // The target path itself contains "..", which is allowed: the rules apply to the entry
        // names, not to the folder given by the caller.
        EXPECT_FALSE(packageunpack::Unpack(zip, m_dir.Path() + "store/download0/../phone/", nullptr));
        EXPECT_EQ(Tree(), before) << "nothing written, inside or outside the target";
    }
}

// Two dots are refused only as a whole path part, so "a..b/c" passes and "a/.." does not. Empty
// names, a leading slash, a backslash and a zero byte are refused too.
TEST_F(ResourceCheckTest, EntryNameRules) {
    struct Case {
        // A std::string, because one of the names holds a zero byte that a plain C string would
        // end at.
        std::string name;
        bool safe;
    };
    const Case cases[] = {
        {"config/Lang.tab", true},
        {"a..b/c", true},
        {"folder/", true},
        {"./x", true},
        {"", false},
        {"../x", false},
        {"a/..", false},
        {"/abs", false},
        {"a\\b", false},
        {std::string("a\0b", 3), false},
    };
    for (const Case& c : cases) {
        // The length is passed along with the pointer; without it "a\0b" would look like the
        // acceptable name "a".
        EXPECT_EQ(packageunpack::IsSafeEntryName(c.name.c_str(), c.name.size()), c.safe) << c.name;
    }
}

TEST_F(ResourceCheckTest, UnpackWritesFoldersAndFilesBelowTheTarget) {
    const std::string big(20000, 'z');  // more than one 8192-byte chunk
    testenv::WriteZip(m_dir.File("p.zip"),
                      {{"config/", ""}, {"config/Lang.tab", "new"}, {"deep/er/file", big}});
    // The phone folder does not exist yet, and the archive has no entries for deep/ and deep/er/,
    // so Unpack has to create all three.
    EXPECT_TRUE(packageunpack::Unpack(m_dir.File("p.zip"), m_dir.Path() + "phone/", nullptr));
    EXPECT_EQ(m_dir.Read("phone/config/Lang.tab"), "new");
    EXPECT_EQ(m_dir.Read("phone/deep/er/file"), big) << "folders on the way are made";
    EXPECT_TRUE(fs::exists(m_dir.File("p.zip"))) << "a good package is left to its caller";

    // Not a readable archive, so it fails on opening, before any entry name is looked at.
    m_dir.Write("broken.zip", "PK not really a zip");
    sys::ConsoleCapture console;
    EXPECT_FALSE(packageunpack::Unpack(m_dir.File("broken.zip"), m_dir.Path() + "phone/", nullptr));
    EXPECT_TRUE(console.Contains("can not open downloaded zip file " + m_dir.File("broken.zip")));
    EXPECT_FALSE(fs::exists(m_dir.File("broken.zip"))) << "an unreadable package is deleted";
}

}  // namespace
