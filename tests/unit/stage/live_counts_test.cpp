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
