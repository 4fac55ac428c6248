// Live counts by class name: the name the most derived constructor gives, whatever the number of
// classes and wherever their names' literals live.
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "stage/Object.h"

namespace {

// Names as a class gives them: text that lives as long as the program, one address per literal.
char g_names[600][16];
char g_twin[16];

class Named : public stage::Object {
public:
    explicit Named(const char* name) { TrackAs(name); }
    void Rename(const char* name) { TrackAs(name); }
};

class Base : public stage::Object {
public:
    Base() { TrackAs("LiveCountsBase"); }
};

class Derived : public Base {
public:
    Derived() { TrackAs("LiveCountsDerived"); }
};

TEST(LiveCountsTest, EveryNameKeepsItsOwnCountPastTheLookUpTable) {
    for (int i = 0; i < 600; ++i) std::snprintf(g_names[i], sizeof g_names[i], "LiveCount%03d", i);
    std::vector<Named*> objects;
    // More names than the table in front of the counts has slots: names share slots and evict
    // each other, creations and deletions interleaved.
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 600; ++i) objects.push_back(new Named(g_names[i]));
    }
    for (int i = 0; i < 600; i += 7) ASSERT_EQ(stage::Object::LiveCount(g_names[i]), 3) << g_names[i];
    for (std::size_t k = 0; k < objects.size(); k += 2) objects[k]->Release();
    for (int i = 0; i < 600; ++i) {
        // Object k is name k % 600; 600 being even, the even objects are the even names'.
        ASSERT_EQ(stage::Object::LiveCount(g_names[i]), i % 2 == 0 ? 0 : 3) << g_names[i];
    }
    for (std::size_t k = 1; k < objects.size(); k += 2) objects[k]->Release();
    for (int i = 0; i < 600; ++i) ASSERT_EQ(stage::Object::LiveCount(g_names[i]), 0) << g_names[i];
}

TEST(LiveCountsTest, TwoLiteralsOfOneTextShareTheCount) {
    std::snprintf(g_twin, sizeof g_twin, "%s", "LiveCountTwin");
    Named* first = new Named("LiveCountTwin");
    Named* second = new Named(g_twin);
    EXPECT_EQ(stage::Object::LiveCount("LiveCountTwin"), 2);
    first->Release();
    EXPECT_EQ(stage::Object::LiveCount("LiveCountTwin"), 1);
    second->Release();
    EXPECT_EQ(stage::Object::LiveCount("LiveCountTwin"), 0);
}

TEST(LiveCountsTest, OnlyTheMostDerivedNameCountsAndARenameMovesTheCount) {
    Derived* derived = new Derived;
    EXPECT_EQ(stage::Object::LiveCount("LiveCountsDerived"), 1);
    EXPECT_EQ(stage::Object::LiveCount("LiveCountsBase"), 0);
    Named* named = new Named("LiveCountsBefore");
    named->Rename("LiveCountsAfter");
    EXPECT_EQ(stage::Object::LiveCount("LiveCountsBefore"), 0);
    EXPECT_EQ(stage::Object::LiveCount("LiveCountsAfter"), 1);
    derived->Release();
    named->Release();
    EXPECT_EQ(stage::Object::LiveCount("LiveCountsDerived"), 0);
    EXPECT_EQ(stage::Object::LiveCount("LiveCountsAfter"), 0);
    EXPECT_EQ(stage::Object::LiveCount("LiveCountsBase"), 0);
}

}  // namespace

// Freed object blocks wait by size class for the next object of that size.
class Padded : public stage::Object {
public:
    Padded() { TrackAs("ObjectBlocksPadded"); }
    char pad[100] = {};
};

class Large : public stage::Object {
public:
    Large() { TrackAs("ObjectBlocksLarge"); }
    char pad[600] = {};
};

TEST(ObjectBlocksTest, AFreedBlockGoesToTheNextObjectOfItsSizeFreshlyMade) {
    Derived* first = new Derived;
    void* const where = first;
    const std::size_t before = stage::Object::SpareBlocks();
    first->Release();
    EXPECT_EQ(stage::Object::SpareBlocks(), before + 1);
    EXPECT_EQ(stage::Object::LiveCount("LiveCountsDerived"), 0);

    // Another size does not take it; the next of its size does, and is a new object in it.
    Padded* other = new Padded;
    EXPECT_NE(static_cast<void*>(other), where);
    const std::size_t waiting = stage::Object::SpareBlocks();
    Derived* second = new Derived;
    EXPECT_EQ(static_cast<void*>(second), where);
    EXPECT_EQ(stage::Object::SpareBlocks(), waiting - 1);
    EXPECT_EQ(second->RefCount(), 1);
    EXPECT_STREQ(second->ClassName(), "LiveCountsDerived");
    EXPECT_EQ(stage::Object::LiveCount("LiveCountsDerived"), 1);
    second->Release();
    other->Release();

    // Beyond the largest size class blocks go back to the general allocator.
    const std::size_t pooled = stage::Object::SpareBlocks();
    (new Large)->Release();
    EXPECT_EQ(stage::Object::SpareBlocks(), pooled);
}

#if defined(__SANITIZE_ADDRESS__)
#define OBJECT_BLOCKS_POISONED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define OBJECT_BLOCKS_POISONED 1
#endif
#endif

#ifdef OBJECT_BLOCKS_POISONED
TEST(ObjectBlocksDeathTest, AnObjectUsedAfterItsReleaseIsReportedThoughItsBlockWaitsForReuse) {
    Padded* gone = new Padded;
    gone->Release();
    EXPECT_DEATH(
        {
            volatile int refs = gone->RefCount();
            (void)refs;
        },
        "use-after-poison");
    // Given out again, the block is an object like any other.
    Padded* next = new Padded;
    EXPECT_EQ(next->RefCount(), 1);
    next->Release();
}
#endif
