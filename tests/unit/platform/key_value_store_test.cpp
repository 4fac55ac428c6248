// Key/value store: persistence across a restart and atomic replacement.
#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "TestEnv.h"
#include "system/FileUtils.h"
#include "system/KeyValueStore.h"

namespace {

// Checks the store by flushing it and opening the same path in another store object, which can
// know only what reached the disk. Failed writes are provoked through a hook that runs before the
// rename and through a folder that does not exist. The last two tests run real processes: Spawn
// forks a child, the child does its work on a store and reports by exit code, and the parent
// collects that with ExitCode before it looks at the files.
class KeyValueStoreTest : public testenv::CleanTest {};

TEST_F(KeyValueStoreTest, SurvivesARestartWithAwkwardTexts) {
    const std::string path = m_dir.File("store.kv");
    {
        // The block ends this store's life before the next one opens the file, as a restart would.
        sys::KeyValueStore store;
        store.Open(path);
        store.SetString("plain", "value");
        // Tab, newline and backslash appear in the key or the value; stored without escaping, such
        // characters could be mistaken for the file's own structure.
        store.SetString("tabs\tand\nlines", "a\tb\nc\\d");
        store.SetString("empty", "");
        store.SetString("utf8", "\xe5\x90\x8d\xf0\x9f\x98\x80");
        ASSERT_TRUE(store.Flush());
    }
    sys::KeyValueStore again;
    again.Open(path);
    EXPECT_EQ(again.GetString("plain"), "value");
    EXPECT_EQ(again.GetString("tabs\tand\nlines"), "a\tb\nc\\d");
    EXPECT_TRUE(again.Has("empty"));
    // A key with an empty value still exists, so the fallback must not be used.
    EXPECT_EQ(again.GetString("empty", "fallback"), "");
    EXPECT_EQ(again.GetString("utf8"), "\xe5\x90\x8d\xf0\x9f\x98\x80");
    EXPECT_EQ(again.GetString("missing", "fallback"), "fallback");
}

TEST_F(KeyValueStoreTest, AWriteInterruptedBeforeTheRenameKeepsTheOldContent) {
    const std::string path = m_dir.File("store.kv");
    sys::KeyValueStore store;
    store.Open(path);
    store.SetString("ServerId", "4");
    ASSERT_TRUE(store.Flush());

    store.SetString("ServerId", "9");
    // When the hook returns false, Flush stops short of the rename, and the file under the real
    // name stays untouched.
    sys::KeyValueStore::SetBeforeRenameHook([] { return false; });  // the process dies here
    EXPECT_FALSE(store.Flush());
    // The hook is static and applies to every store, so leaving it set would make later flushes
    // fail too.
    sys::KeyValueStore::SetBeforeRenameHook(nullptr);

    sys::KeyValueStore restarted;
    restarted.Open(path);
    // The 9 never replaced the stored file, so a new store finds the last complete flush.
    EXPECT_EQ(restarted.GetString("ServerId"), "4");
}

TEST_F(KeyValueStoreTest, AnUnwritableFolderFailsTheFlush) {
    sys::KeyValueStore store;
    store.Open(m_dir.File("no-such-folder/store.kv"));
    store.SetString("k", "v");
    EXPECT_FALSE(store.Flush());
    EXPECT_EQ(store.GetString("k"), "v") << "the values in memory stay";
}

// Runs `work` in a forked child; its exit code (0 for success) comes back. The child ends with
// exit, so its own exit handlers run as a real process's would.
template <class Work>
pid_t Spawn(Work work) {
    const pid_t pid = ::fork();
    // The child ends here and never returns into the test body. In the parent a failed fork comes
    // back as -1, which is not a child to wait for.
    if (pid == 0) std::exit(work());
    return pid;
}

int ExitCode(pid_t pid) {
    int status = 0;
    // A child killed by a signal has no exit code, so it gives -1, which no normal exit can
    // produce.
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

bool IsFolder(const std::string& path) {
    struct stat st {};
    // A path that does not exist gives false, which is how the parent sees that a folder is gone.
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// A process with no writable folder set: its store lives in a private folder, and a value it writes
// again and again is the one it reads back. Returns 0, or the step that failed.
int WriteOwnStore(const std::string& me, const std::string& reportFile) {
    ::unsetenv("GAME_WRITABLE_PATH");
    // The forked child inherits the parent's shared objects. They are dropped after the variable
    // is unset, so that the new ones do not take over the test's folder.
    sys::KeyValueStore::ResetShared();
    sys::FileUtils::ResetShared();
    const std::string folder = sys::FileUtils::Shared().WritablePath();
    // The parent learns the folder's name from this file, since an exit code cannot carry a path.
    if (FILE* report = std::fopen(reportFile.c_str(), "w")) {
        std::fputs(folder.c_str(), report);
        std::fclose(report);
    }
    for (int i = 0; i < 200; ++i) {
        sys::KeyValueStore& store = sys::KeyValueStore::Shared();
        store.SetString("recent_server", me + std::to_string(i));
        if (!store.Flush()) return 2;
        // Reads the value back from disk through a separate store. A mix-up with the other process
        // would show as the wrong letter or number, reported as step 3.
        sys::KeyValueStore again;
        again.Open(store.Path());
        if (again.GetString("recent_server") != me + std::to_string(i)) return 3;
    }
    return 0;
}

TEST_F(KeyValueStoreTest, TwoProcessesWithoutAFolderEachKeepTheirOwnStore) {
    const std::string reportA = m_dir.File("a.txt"), reportB = m_dir.File("b.txt");
    const pid_t a = Spawn([&] { return WriteOwnStore("a", reportA); });
    // Started before the first child is waited for, so that both can run at the same time.
    const pid_t b = Spawn([&] { return WriteOwnStore("b", reportB); });
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    EXPECT_EQ(ExitCode(a), 0);
    EXPECT_EQ(ExitCode(b), 0);
    std::string folderA, folderB;
    // Read only after both children have ended, when the reports are complete.
    ASSERT_TRUE(sys::FileUtils::ReadFile(reportA, folderA));
    ASSERT_TRUE(sys::FileUtils::ReadFile(reportB, folderB));
    EXPECT_NE(folderA, folderB);
    EXPECT_FALSE(IsFolder(folderA)) << "a private folder goes with its process";
    EXPECT_FALSE(IsFolder(folderB));
}

TEST_F(KeyValueStoreTest, TwoWritersOfOneStoreNeverMixTheirContent) {
    const std::string path = m_dir.File("shared.kv");
    auto writer = [&path](char tag) {
        // The tag is copied because the parameter is gone once writer returns; the path lives
        // until the test ends.
        return [&path, tag] {
            sys::KeyValueStore store;
            store.Open(path);
            // Each flush writes a whole store of this writer's own lines.
            for (int i = 0; i < 300; ++i) {
                // This key and the 20 below all carry the writer's letter, so a file mixed from
                // both writers would show two different letters.
                store.SetString("writer", std::string(1, tag));
                for (int k = 0; k < 20; ++k)
                    store.SetString("key" + std::to_string(k), std::string(200, tag));
                if (!store.Flush()) return 2;
            }
            return 0;
        };
    };
    const pid_t a = Spawn(writer('a'));
    const pid_t b = Spawn(writer('b'));
    EXPECT_EQ(ExitCode(a), 0);
    EXPECT_EQ(ExitCode(b), 0);
    sys::KeyValueStore result;
    result.Open(path);
    const std::string tag = result.GetString("writer");
    // Either writer may have been the last to rename its file, so both letters are valid. The
    // check also makes sure that tag[0] exists.
    ASSERT_TRUE(tag == "a" || tag == "b") << tag;
    for (int k = 0; k < 20; ++k)
        EXPECT_EQ(result.GetString("key" + std::to_string(k)), std::string(200, tag[0]));
    // Every temporary file was renamed into place.
    int leftovers = 0;
    if (DIR* folder = ::opendir(m_dir.Path().c_str())) {
        // rfind with position 0 matches only at the start of the name, so each file that begins
        // with this prefix adds 1.
        while (const dirent* entry = ::readdir(folder))
            leftovers += std::string(entry->d_name).rfind("shared.kv.tmp", 0) == 0;
        ::closedir(folder);
    }
    EXPECT_EQ(leftovers, 0);
}

}  // namespace
