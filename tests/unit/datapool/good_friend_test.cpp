// Friends store: entries built from friend records, replacement by guid, deletion and the selection.
#include <gtest/gtest.h>

#include <string>

#include "Friend/FriendData.h"
#include "GoodFriendData.h"
#include "TestEnv.h"

namespace {

// Nearly every field gets its own number, so a value copied into the wrong member shows up in a
// comparison. All three state flags are set; a test that needs fewer overwrites m_stateBits.
FriendData FriendRecord(std::uint64_t guid, int value8 = 0) {
    FriendData d;
    d.m_guid = X_GUID(guid);
    d.m_value8 = value8;
    d.m_portrait = 12;
    d.m_shownValue = 48;
    d.m_level = 56;
    d.m_lastSeen = 60;
    d.m_value64 = 64;
    d.m_actionValue = 68;
    d.m_value72 = 72;
    d.m_value76 = 76;
    d.m_online = 80;
    d.m_stateBits = FriendData::kStateFlagA | FriendData::kStateFlagB | FriendData::kStateFlagC;
    return d;
}

class GoodFriendTest : public testenv::CleanTest {
protected:
    GoodFriendData friends;
};

// The same record goes first into the friend list and then, with fewer flags, into the search
// list, which builds its entries differently.
TEST_F(GoodFriendTest, EntriesTakeTheirFieldsAndReplaceByGuid) {
    FriendData d = FriendRecord(7, 8);
    const std::string longName(32, 'n');
    d.m_name.SetBytes(longName.data(), 32);
    friends.setFriendInfo(&d);
    // The second call carries the same guid, so it replaces the entry: neither the list nor the
    // separate count may grow to 2.
    friends.setFriendInfo(&d);
    ASSERT_EQ(friends.getFriendList().size(), 1u);
    EXPECT_EQ(friends.getCount(), 1) << "the same friend twice";
    // The reference points into the store. Storing guid 7 again would delete this entry, so the
    // fields are read before anything else is stored.
    const FriendInfo& e = *friends.getFriendInfo(0);
    EXPECT_EQ(std::string(e.name), std::string(31, 'n'));
    // Both arrays list the fields in the same order, with the last-seen value after value76. The
    // printed index therefore names the field that failed.
    const int values[] = {e.value8,  e.portrait, static_cast<int>(e.shownValue),
                          e.level,   e.value64,  e.actionValue,
                          e.value72, e.value76,  e.lastSeen,
                          e.online};
    const int expected[] = {8, 12, 48, 56, 64, 68, 72, 76, 60, 80};
    for (size_t i = 0; i < std::size(values); ++i) EXPECT_EQ(values[i], expected[i]) << i;
    EXPECT_EQ(e.flagA, 1);
    EXPECT_EQ(e.flagB, 1);
    EXPECT_EQ(e.flagC, 1);

    d.m_stateBits = FriendData::kStateFlagB;
    friends.setSearchFriendList(&d);
    ASSERT_EQ(friends.getSearchList().size(), 1u);
    // A search entry leaves actionValue and value72 at 0 although the record holds 68 and 72, but
    // it does take value76. The flags follow the new state bits, where only B is set.
    const FriendInfo& s = *friends.getSearchList()[0];
    EXPECT_EQ(s.actionValue, 0);
    EXPECT_EQ(s.value72, 0);
    EXPECT_EQ(s.flagC, 0);
    EXPECT_EQ(s.flagA, 0);
    EXPECT_EQ(s.flagB, 1);
    EXPECT_EQ(s.value76, 76);
    friends.setSearchFriendList(nullptr);
    friends.setFriendInfo(nullptr);
    // Null records add nothing to either list; the check of index 1 below covers the friend list.
    EXPECT_EQ(friends.getSearchList().size(), 1u);

    EXPECT_EQ(friends.getFriendInfo(-1), nullptr);
    EXPECT_EQ(friends.getFriendInfo(1), nullptr);
}

TEST_F(GoodFriendTest, DeletionSaysWhetherItRemovedAndClearsTheSelection) {
    // The entries keep the order of insertion, so guids 1, 2 and 3 sit at indices 0, 1 and 2.
    for (std::uint64_t g : {1, 2, 3}) {
        const FriendData d = FriendRecord(g);
        friends.setFriendInfo(&d);
    }
    friends.setSelectInfo(friends.getFriendInfo(0));
    // The first guid names the friend to delete, the second the friend whose value8 becomes the
    // third argument. The update is made even when nothing is deleted, and the return value speaks
    // only of the deletion.
    EXPECT_FALSE(friends.DelFriend(X_GUID(99), X_GUID(2), 40)) << "an unknown guid";
    EXPECT_EQ(friends.getFriendList().size(), 3u);
    EXPECT_EQ(friends.getFriendInfo(1)->value8, 40) << "the second entry is still updated";
    EXPECT_NE(friends.getSelectInfo(), nullptr);

    EXPECT_TRUE(friends.DelFriend(X_GUID(1), X_GUID(3), 41));
    EXPECT_EQ(friends.getFriendList().size(), 2u);
    EXPECT_EQ(friends.getSelectInfo(), nullptr) << "the selected friend was deleted";
    // With guid 1 gone, guid 3 has moved from index 2 to index 1, where its new value is read.
    EXPECT_EQ(friends.getFriendInfo(1)->value8, 41);
    // The list now holds two entries while the count still says 3, because DelFriend does not
    // touch the count. Code that deletes a friend has to adjust it separately.
    EXPECT_EQ(friends.getCount(), 3) << "the delete handler lowers the count";

    // A replaced entry is a deleted one too.
    friends.setSelectInfo(friends.getFriendInfo(0));
    // Guid 2 is now at index 0 and selected. Storing it again destroys the selected object, so the
    // selection must be dropped rather than left pointing at it.
    const FriendData again = FriendRecord(2);
    friends.setFriendInfo(&again);
    EXPECT_EQ(friends.getSelectInfo(), nullptr);

    // Selection, guid, position and search list all get a value first, so that the checks after
    // Release can tell what was reset from what was never set.
    friends.setSelectInfo(friends.getFriendInfo(0));
    friends.setGuid(X_GUID(3));
    friends.setPos(4);
    const FriendData found = FriendRecord(9);
    friends.setSearchFriendList(&found);
    friends.Release();
    EXPECT_EQ(friends.getSelectInfo(), nullptr);
    EXPECT_EQ(friends.getCount(), 0);
    EXPECT_TRUE(friends.getFriendList().empty());
    EXPECT_TRUE(friends.getGuid().IsNone());
    EXPECT_EQ(friends.getPos(), 0);
    EXPECT_EQ(friends.getSearchList().size(), 1u) << "the search results stay";
    // The selection may also point at a search result, so freeing the search list has to clear it
    // too.
    friends.setSelectInfo(friends.getSearchList()[0]);
    friends.ReleaseSearch();
    EXPECT_EQ(friends.getSelectInfo(), nullptr);
    EXPECT_TRUE(friends.getSearchList().empty());
}

}  // namespace
