// A long session: the road walked 30 times in one process on one server, logging off and in between;
// what stays alive after each walk (the model's objects, the stage's live objects) stays what it was
// after the first. The counts and the process's resident memory after walks 1, 10 and 30 are printed.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <string>

#include "DataPool.h"
#include "Game.h"
#include "ObjectManager.h"
#include "RoadKit.h"
#include "stage/Object.h"

namespace {

using roadtest::RoadTest;

constexpr int kWalks = 30;

// The resident set of this process in KiB, from the kernel's status file.
long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    }
    return -1;
}

struct Counts {
    std::size_t model = 0;
    int stage = 0;
    std::map<std::string, int> byClass;
};

Counts Now() {
    Counts counts;
    DataPool* pool = DataPool::GetSingletonPtr();
    ObjectManager* objects = pool ? pool->getObjectManager() : nullptr;
    counts.model = objects ? objects->OwnedCount() : 0;
    counts.stage = stage::Object::LiveTotal();
    counts.byClass = stage::Object::LiveCounts();
    return counts;
}

// The classes whose live count differs, with both counts.
std::string Differences(const Counts& first, const Counts& now) {
    std::string text;
    std::map<std::string, int> all = first.byClass;
    for (const auto& [name, count] : now.byClass) all.emplace(name, 0);
    for (const auto& [name, unused] : all) {
        const auto a = first.byClass.find(name);
        const auto b = now.byClass.find(name);
        const int before = a == first.byClass.end() ? 0 : a->second;
        const int after = b == now.byClass.end() ? 0 : b->second;
        if (before != after) text += " " + name + " " + std::to_string(before) + "->" + std::to_string(after);
    }
    return text;
}

TEST_F(RoadTest, ThirtyWalksInOneSessionLeaveTheLiveCountsOfTheFirst) {
    Counts first;
    for (int walk = 1; walk <= kWalks; ++walk) {
        SCOPED_TRACE("walk " + std::to_string(walk));
        if (walk > 1) Game::GetSingleton()->logOffCallBack();
        std::string why;
        ASSERT_TRUE(Client().Walk(why)) << why;
        // A frame for the release pool to drain what the last screen change let go.
        Client().Frame();
        const Counts now = Now();
        if (walk == 1) first = now;
        EXPECT_EQ(now.model, first.model) << "the model's objects grew";
        EXPECT_EQ(now.stage, first.stage) << "live stage objects:" << Differences(first, now);
        if (walk == 1 || walk == 10 || walk == kWalks) {
            std::printf("walk %2d: model objects %zu, live stage objects %d, resident %ld KiB\n", walk, now.model,
                        now.stage, ResidentKiB());
            std::fflush(stdout);
        }
    }
    EXPECT_EQ(Client().Walks(), kWalks);
}

}  // namespace
