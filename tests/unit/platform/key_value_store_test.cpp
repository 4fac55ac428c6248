// Key/value store: persistence across a restart and atomic replacement.
#include <gtest/gtest.h>

#include "TestEnv.h"
#include "system/KeyValueStore.h"

namespace {

class KeyValueStoreTest : public testenv::CleanTest {};

TEST_F(KeyValueStoreTest, SurvivesARestartWithAwkwardTexts) {
    const std::string path = m_dir.File("store.kv");
    {
        sys::KeyValueStore store;
        store.Open(path);
        store.SetString("plain", "value");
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
    sys::KeyValueStore::SetBeforeRenameHook([] { return false; });  // the process dies here
    EXPECT_FALSE(store.Flush());
    sys::KeyValueStore::SetBeforeRenameHook(nullptr);

    sys::KeyValueStore restarted;
    restarted.Open(path);
    EXPECT_EQ(restarted.GetString("ServerId"), "4");
}

TEST_F(KeyValueStoreTest, AnUnwritableFolderFailsTheFlush) {
    sys::KeyValueStore store;
    store.Open(m_dir.File("no-such-folder/store.kv"));
    store.SetString("k", "v");
    EXPECT_FALSE(store.Flush());
    EXPECT_EQ(store.GetString("k"), "v") << "the values in memory stay";
}

}  // namespace
