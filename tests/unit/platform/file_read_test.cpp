// Whole-file reads: every byte of files of any size, files whose size the folder does not tell, and
// the failures.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "TestEnv.h"
#include "system/FileUtils.h"

namespace {

class FileReadTest : public testenv::CleanTest {};

std::string RandomBytes(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    return bytes;
}

TEST_F(FileReadTest, ReadsEveryByteWhateverTheSize) {
    const std::size_t sizes[] = {0, 1, 9, 4095, 4096, 65535, 65536, 65537, 3 << 20};
    for (std::size_t size : sizes) {
        SCOPED_TRACE(size);
        const std::string bytes = RandomBytes(size, static_cast<unsigned>(size));
        m_dir.Write("file.bin", bytes);
        // The buffer's earlier, longer content never shows through.
        std::string read(5 << 20, 'x');
        ASSERT_TRUE(sys::FileUtils::ReadFile(m_dir.File("file.bin"), read));
        EXPECT_TRUE(read == bytes) << "read " << read.size() << " bytes";
    }
}

TEST_F(FileReadTest, OneBufferReadAgainHoldsExactlyTheLastFile) {
    // Larger and smaller files, an empty one and one whose size the folder does not tell, read one
    // after another into the same buffer, as a loader of many files does.
    const std::size_t sizes[] = {3 << 20, 10, 0, 65537, 1, 4096, 65536, 200000};
    std::string read;
    for (std::size_t size : sizes) {
        SCOPED_TRACE(size);
        const std::string bytes = RandomBytes(size, static_cast<unsigned>(size) + 7);
        m_dir.Write("file.bin", bytes);
        ASSERT_TRUE(sys::FileUtils::ReadFile(m_dir.File("file.bin"), read));
        EXPECT_TRUE(read == bytes) << "read " << read.size() << " bytes";
        std::string status = read;
        ASSERT_TRUE(sys::FileUtils::ReadFile("/proc/self/status", status));
        EXPECT_EQ(status.compare(0, 5, "Name:"), 0);
        EXPECT_EQ(status.back(), '\n');
    }
    EXPECT_FALSE(sys::FileUtils::ReadFile(m_dir.Path(), read));
    EXPECT_TRUE(read.empty()) << "a failed read leaves no old bytes";
}

TEST_F(FileReadTest, ReadsToTheEndWhenTheSizeSaysNothing) {
    // The proc file system reports a size of 0 for files that have content.
    std::string status;
    ASSERT_TRUE(sys::FileUtils::ReadFile("/proc/self/status", status));
    EXPECT_NE(status.find("Name:"), std::string::npos);
    EXPECT_EQ(status.back(), '\n');
}

TEST_F(FileReadTest, MissingFileAndFolderFail) {
    std::string bytes;
    EXPECT_FALSE(sys::FileUtils::ReadFile(m_dir.File("missing.bin"), bytes));
    EXPECT_FALSE(sys::FileUtils::ReadFile(m_dir.Path(), bytes));
    EXPECT_FALSE(sys::FileUtils::Shared().ReadWhole("missing.bin", bytes));
}

TEST_F(FileReadTest, ReadWholeFindsTheFileThroughTheSearchPaths) {
    const std::string stored("abc\0def", 7);
    m_dir.Write("table.tab", stored);
    sys::FileUtils::Shared().SetSearchPaths({m_dir.Path()});
    std::string bytes;
    ASSERT_TRUE(sys::FileUtils::Shared().ReadWhole("table.tab", bytes));
    EXPECT_EQ(bytes, stored);
}

}  // namespace
