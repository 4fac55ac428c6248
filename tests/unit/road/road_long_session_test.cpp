// A long session: the road walked 30 times in one process on one server, logging off and in between
// (fighting while the role's action points last);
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

// The texture registry is a cache that follows the screens drawn last; it is printed, not compared.
constexpr const char* kTextureClass = "Texture";

struct Counts {
    std::size_t model = 0;
    int stage = 0;  // live stage objects but textures
    int textures = 0;
    std::map<std::string, int> byClass;
};

Counts Now() {
    Counts counts;
    DataPool* pool = DataPool::GetSingletonPtr();
    ObjectManager* objects = pool ? pool->getObjectManager() : nullptr;
    counts.model = objects ? objects->OwnedCount() : 0;
    counts.byClass = stage::Object::LiveCounts();
    counts.textures = counts.byClass[kTextureClass];
    counts.byClass.erase(kTextureClass);
    for (const auto& [name, count] : counts.byClass) counts.stage += count;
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
    // A walk without a fight never leaves the main scene, where the last tip's empty view stays until
    // the scene changes: those walks compare with the first walk of their own kind.
    Counts first, firstWithoutFight;
    bool seenWithoutFight = false;
    for (int walk = 1; walk <= kWalks; ++walk) {
        SCOPED_TRACE("walk " + std::to_string(walk));
        if (walk > 1) Game::GetSingleton()->logOffCallBack();
        std::string why;
        const int skipped = Client().FightsSkipped();
        ASSERT_TRUE(Client().Walk(why)) << why;
        const bool fought = Client().FightsSkipped() == skipped;
        // Two seconds on the map: a tip's plate removes itself, the release pool drains.
        const double settled = Client().StageSeconds() + 2.0;
        Client().FramesUntil([&] { return Client().StageSeconds() >= settled; });
        const Counts now = Now();
        if (walk == 1) first = now;
        if (!fought && !seenWithoutFight) {
            firstWithoutFight = now;
            seenWithoutFight = true;
        }
        const Counts& like = fought ? first : firstWithoutFight;
        EXPECT_EQ(now.model, first.model) << "the model's objects grew";
        EXPECT_EQ(now.stage, like.stage) << "live stage objects:" << Differences(like, now);
        if (walk == 1 || walk == 10 || walk == kWalks) {
            std::printf(
                "walk %2d (%s): model objects %zu, live stage objects %d (and %d textures), resident %ld "
                "KiB\n",
                walk, fought ? "fought" : "no fight", now.model, now.stage, now.textures, ResidentKiB());
            std::fflush(stdout);
        }
    }
    EXPECT_EQ(Client().Walks(), kWalks);
    // The role's action points last for 16 fights on the development server; the later walks go to the
    // level list and back.
    std::printf("fights: %d of %d walks\n", kWalks - Client().FightsSkipped(), kWalks);
    EXPECT_GE(kWalks - Client().FightsSkipped(), 10);
}

}  // namespace
