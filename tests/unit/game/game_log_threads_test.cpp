// Game log writer from two threads at once: whole lines only, none lost, rotation included.
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "GameLog.h"
#include "TestEnv.h"

namespace {

namespace fs = std::filesystem;

class GameLogThreadsTest : public testenv::CleanTest {};

TEST_F(GameLogThreadsTest, TwoThreadsWriteWholeLinesAcrossRotations) {
    fs::create_directories(m_dir.File("log"));
    GameLog::Initial("farnock_baby", m_dir.File("log/").c_str(), 0, 8);

    // 2 x 300 lines of about 3 KiB: some 1.8 MB, so the writers cross several files while racing.
    constexpr int kLines = 300;
    const std::string bodies[2] = {std::string(3000, 'a'), std::string(3000, 'b')};
    auto writer = [&](int who) {
        for (int i = 0; i < kLines; ++i) {
            ASSERT_EQ(GameLog::shareGameLog()->WriteLog(0, "Worker.cpp", "Run", who, "%s#%d",
                                                        bodies[who].c_str(), i),
                      1);
        }
    };
    std::thread first(writer, 0);
    std::thread second(writer, 1);
    first.join();
    second.join();

    // Every line is one whole line of one writer; each writer's lines arrive in its own order.
    int next[2] = {0, 0};
    int files = 0;
    for (int index = 0; index < 8; ++index) {
        const std::string path = GameLog::shareGameLog()->FilePath(index);
        if (!fs::exists(path)) continue;
        ++files;
        EXPECT_LT(fs::file_size(path), static_cast<std::uintmax_t>(GameLog::kFileLimit) + 3100u) << path;
        const std::string content = m_dir.Read("log//farnock_baby_" + std::to_string(index) + ".log");
        std::size_t start = 0;
        while (start < content.size()) {
            const std::size_t end = content.find('\n', start);
            ASSERT_NE(end, std::string::npos) << "a line without its line feed in " << path;
            const std::string line = content.substr(start, end - start);
            start = end + 1;
            const std::size_t cut = line.find("]: ", line.find("]: ") + 3);
            ASSERT_NE(cut, std::string::npos) << line.substr(0, 80);
            const int who = line.compare(cut + 3, 1, "a") == 0 ? 0 : 1;
            const std::string expected = "Worker.cpp(" + std::to_string(who) + ")[Run]: " + bodies[who] +
                                         "#" + std::to_string(next[who]);
            ASSERT_EQ(line.substr(line.find("]: ") + 3), expected) << "mixed or reordered line in " << path;
            ++next[who];
        }
    }
    EXPECT_EQ(next[0], kLines);
    EXPECT_EQ(next[1], kLines);
    EXPECT_GE(files, 4);
}

}  // namespace
