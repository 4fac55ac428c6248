// Fight reports, sweep results and gained goods: defaults, bounded names, results by value and merging.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Copy/GCWipeOutResultPacket.h"
#include "FightReprotData.h"
#include "FightWipeOutData.h"
#include "GetGoods.h"
#include "ModelFixtures.h"
#include "ObjectManager.h"

namespace {

// Fills the fight report, the sweep results and the gained goods directly and reads them back,
// with null input, unterminated names and indexes outside the lists among the cases. The two
// helpers spell out the answer for a missing result: an award of zeros, or an entry without an
// item. Both take a text, so that a failed check names the case it came from.
void ExpectZeros(const FightAward& award, const std::string& what) {
    EXPECT_EQ(award.first, 0) << what;
    EXPECT_EQ(award.second, 0) << what;
    EXPECT_EQ(award.itemCount, 0) << what;
    for (int i = 0; i < FightAward::kItemCapacity; ++i) {
        EXPECT_EQ(award.itemIds[i], 0) << what;
        EXPECT_EQ(award.itemCounts[i], 0) << what;
    }
}

// Unlike the missing award, which is all zeros, a missing entry has -1 as container and table id.
void ExpectEmptyEntry(const mResolveItem& entry, const std::string& what) {
    EXPECT_EQ(entry.item, nullptr) << what;
    EXPECT_EQ(entry.container, -1) << what;
    EXPECT_EQ(entry.count, 0) << what;
    EXPECT_EQ(entry.tableId, -1) << what;
}

TEST(FightReprotData, DefaultsAndNamesCutTo31Bytes) {
    FightReprotData report;
    EXPECT_EQ(report.GetType(), 1);
    EXPECT_EQ(report.GetBadge(), 100);
    EXPECT_TRUE(report.GetGUID().IsNone());
    EXPECT_STREQ(report.GetName(), "");
    EXPECT_STREQ(report.GetChangerName(), "");

    // A full 32-byte field without a zero, as the wire may carry it.
    char field[32];
    // copy() writes no closing zero, so nothing in the field ends the name. The setter has to stop
    // by itself, and it keeps 31 of the 32 letters.
    std::string(32, 'c').copy(field, 32);
    report.SetChangerName(field);
    EXPECT_EQ(std::string(report.GetChangerName()), std::string(31, 'c'));
    report.SetName("Rival");
    EXPECT_STREQ(report.GetName(), "Rival");
    // Null clears the name; it does not leave Rival in place.
    report.SetName(nullptr);
    EXPECT_STREQ(report.GetName(), "");
}

TEST(FightWipeOutData, ResultsAreCopiesAndTheCountStandsApart) {
    FightWipeOutData sweep;
    auto award = std::make_unique<PASS_AWARD_SCT>();
    award->m_round = 3;
    award->m_itemCount = 2;
    // Slot 1 is filled and slot 0 left alone, so the check also shows that the goods keep their
    // slots.
    award->m_itemIds[1] = 12010001;
    award->m_itemCounts[1] = 4;
    sweep.addGoosItem(award.get());
    award.reset();  // the store keeps its own copy
    // A null award still takes a place: the size grows to 2, and index 1 reads as zeros.
    sweep.addGoosItem(nullptr);
    EXPECT_EQ(sweep.getCount(), 0) << "adding leaves the count";
    EXPECT_EQ(sweep.getResultSize(), 2);

    const FightAward first = sweep.getGoosItem(0);
    EXPECT_EQ(first.first, 3);
    EXPECT_EQ(first.itemIds[1], 12010001);
    EXPECT_EQ(first.itemCounts[1], 4);
    ExpectZeros(sweep.getGoosItem(1), "a null award");

    // The handler may set a count above the results held; the screens loop to it.
    sweep.setCount(5);
    // The store holds indexes 0 and 1. Of those tried, -1 lies before them, 2 is the first past
    // the end, and 4 is the last that a loop to a count of 5 reaches.
    for (int i : {-1, 2, 4}) ExpectZeros(sweep.getGoosItem(i), "index " + std::to_string(i));

    sweep.Release();
    EXPECT_EQ(sweep.getCount(), 0);
    EXPECT_EQ(sweep.getResultSize(), 0);
}

class GetGoodsTest : public testenv::ModelTest {};

TEST_F(GetGoodsTest, SameTableIdMergesWhateverTheContainer) {
    Item* potion = Objects().CreateItem(testenv::kFixturePotion, X_GUID(1));
    Item* samePotion = Objects().CreateItem(testenv::kFixturePotion, X_GUID(2));
    Item* sword = Objects().CreateItem(testenv::kFixtureSword, X_GUID(3));
    // addResolveItem() ignores a null item, so an item that could not be created has to stop the
    // test here.
    ASSERT_TRUE(potion && samePotion && sword);

    GetGoods goods;
    goods.gold = 50;
    goods.addResolveItem(potion, 3, EM_ITEM_CONTAINER_GOODS);
    goods.addResolveItem(samePotion, 4, EM_ITEM_CONTAINER_EQUIP);
    EXPECT_EQ(goods.getResolveCount(), 1);
    // The two potions differ in guid but share a table id, so 3 and 4 add up to 7 in one entry.
    // Item and container stay those of the first call.
    const mResolveItem merged = goods.getResolveItem(0);
    EXPECT_EQ(merged.item, potion);
    EXPECT_EQ(merged.count, 7);
    EXPECT_EQ(merged.container, EM_ITEM_CONTAINER_GOODS);
    EXPECT_EQ(merged.tableId, testenv::kFixturePotion);

    // The count of -1 is tried on a new item and on one already held: it must neither open an
    // entry nor bring the 7 down to 6.
    goods.addResolveItem(sword, -1, EM_ITEM_CONTAINER_EQUIP);
    goods.addResolveItem(potion, -1, EM_ITEM_CONTAINER_GOODS);
    goods.addResolveItem(nullptr, 2, EM_ITEM_CONTAINER_GOODS);
    EXPECT_EQ(goods.getResolveCount(), 1) << "a count of -1 and a null item change nothing";
    EXPECT_EQ(goods.getResolveItem(0).count, 7);
    // A count of 0 opens an entry, so the number of entries does not say that something was
    // gained.
    goods.addResolveItem(sword, 0, EM_ITEM_CONTAINER_EQUIP);
    EXPECT_EQ(goods.getResolveCount(), 2) << "a count of 0 is accepted";

    ExpectEmptyEntry(goods.getResolveItem(-1), "index -1");
    ExpectEmptyEntry(goods.getResolveItem(goods.getResolveCount()), "index = entry count");

    goods.Release();
    EXPECT_EQ(goods.getResolveCount(), 0);
    ExpectEmptyEntry(goods.getResolveItem(0), "after Release");
    EXPECT_EQ(goods.gold, 50) << "the amounts stay";
}

}  // namespace
