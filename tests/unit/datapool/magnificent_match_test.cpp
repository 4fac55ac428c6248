// Tournament store: the loaders over packed data areas, the bracket rules, the sorts and the capacities.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "MagnificentMatchData.h"
#include "TestEnv.h"
#include "TournamentKit.h"
#include "Tournament/GCMagnificentMatchPacket.h"

namespace {

using tourneykit::Area;

// Lists the challengers in stored order. The test areas name fights c0, c1 and so on within each
// block, so the names tell which records a pairing received.
std::vector<std::string> Challengers(const CupMatchData* cup) {
    std::vector<std::string> names;
    for (const FightMatchData* f : cup->getCupFightDataVec()) names.push_back(f->getChallenger());
    return names;
}

// Both ends are included: Names(3, 5) gives c3, c4 and c5.
std::vector<std::string> Names(int first, int last) {
    std::vector<std::string> names;
    for (int i = first; i <= last; ++i) names.push_back("c" + std::to_string(i));
    return names;
}

// Groups 0..7 with guids 100.., group 3 empty; the last four are groups 0, 2, 4 and 6, the last two
// groups 0 and 4, the champion group 4.
Area Qualifier(bool groupThreeEmpty) {
    Area a(QualifierEnter::kAreaSize);
    // The first value is a time in milliseconds and the second the player's own group. Eight
    // entries of 48 bytes follow from byte 8 and end at 392, where the guids of the last four
    // begin.
    a.Int(0, 90500).Int(4, 6);
    for (int g = 0; g < 8; ++g)
        a.Entry(8 + g * 48, 100 + g, g == 3 && groupThreeEmpty ? "" : "g" + std::to_string(g), g, g);
    // Each guid is 100 plus the group number, so 100 + 2 * k stands for groups 0, 2, 4 and 6.
    for (int k = 0; k < 4; ++k) a.Int64(392 + k * 8, 100 + 2 * k);
    a.Int64(424, 100).Int64(432, 104).Int64(440, 104);
    // Three blocks of 80-byte fights: twelve from 448 to 1408, six up to 1888 and five up to 2288.
    // The names start again at c0 in each block, so a name identifies a record only within its own
    // round.
    for (int r = 0; r < 12; ++r) a.Fight(448 + r * 80, r, 1, "c" + std::to_string(r));
    for (int r = 0; r < 6; ++r) a.Fight(1408 + r * 80, r, 2, "c" + std::to_string(r));
    for (int r = 0; r < 5; ++r) a.Fight(1888 + r * 80, r, 3, "c" + std::to_string(r));
    // The tail holds the bet amount, the selected player index and the guess value. The qualifier
    // test reads all three back through the match store.
    return a.Int(2288, 1000000).Int(2292, 3).Int(2296, 0);
}

class MagnificentMatchTest : public testenv::CleanTest {
protected:
    void SetUp() override {
        CleanTest::SetUp();
        ASSERT_TRUE(match.init());
    }
    // The data type is set first because load picks the loader by it. The area has to outlive the
    // call only.
    void Load(int type, const Area& area) {
        match.setDataType(type);
        match.load(area.Data(), area.Size());
    }
    MagnificentMatchData match;
};

TEST_F(MagnificentMatchTest, TheQualifierFillsOnlyThePairingsThatHaveFights) {
    QualifierEnter& q = *match.getQualifierEnter();
    const Area area = Qualifier(true);
    // The same area is loaded twice: the qualifier takes groups and fights, and the match store
    // takes the bet values at the end.
    q.load(area.Data(), area.Size());
    Load(1, area);

    // 90500 milliseconds are read as 90 whole seconds; the rest is cut off.
    EXPECT_EQ(q.getTime(), 90);
    EXPECT_EQ(q.getMyGroup(), 6);
    ASSERT_EQ(q.getGroupDataVec().size(), 8u);
    EXPECT_TRUE(q.getGroupDataVec()[3]->getEmpty());
    EXPECT_EQ(q.getRank4Vec(), (std::vector<int>{0, 2, 4, 6}));
    // The last two are given as 0 and 1, not as their group numbers 0 and 4, unlike the last four
    // above.
    EXPECT_EQ(q.getRank2Vec(), (std::vector<int>{0, 1}));
    const auto cup4 = q.getCup4Vec();
    ASSERT_EQ(cup4.size(), 4u);
    // Fights are handed out three at a time, but only to pairings that take place. Groups 2 and 3
    // have none as group 3 is empty, so the pairing of groups 4 and 5 continues with record 3.
    EXPECT_EQ(Challengers(cup4[0]), Names(0, 2));
    EXPECT_TRUE(cup4[1]->getCupFightDataVec().empty()) << "group 3 is empty";
    EXPECT_EQ(Challengers(cup4[2]), Names(3, 5)) << "records 3 to 5, not 6 to 8";
    EXPECT_EQ(Challengers(cup4[3]), Names(6, 8));
    const auto cup2 = q.getCup2Vec();
    EXPECT_EQ(Challengers(cup2[0]), Names(0, 2));
    EXPECT_EQ(Challengers(cup2[1]), Names(3, 5));
    // The champion is the very object from the group list, not a copy, so it stays valid only as
    // long as that list does.
    EXPECT_EQ(q.getChampionData(), q.getGroupDataVec()[4]);
    EXPECT_EQ(q.getChampionLine(), 1);
    ASSERT_NE(q.getChampionCupData(), nullptr);
    EXPECT_TRUE(q.getChampionCupData()->getChampion());
    EXPECT_EQ(Challengers(q.getChampionCupData()), Names(0, 4));

    // A bet of 1000000 gives gold index 1; the 3 and the 0 are the two values after it.
    EXPECT_EQ(match.getSelectGoldIndex(), 1);
    EXPECT_EQ(match.getSelectPlayerIndex(), 3);
    EXPECT_EQ(match.getCanGuess(), 0);

    // A later load refills every pairing and reloads the same group objects.
    GroupData* const firstGroup = q.getGroupDataVec()[0];
    const Area full = Qualifier(false);
    // Group 3 now has a name, so the second pairing takes records 3 to 5 and the third moves on to
    // 6 to 8.
    q.load(full.Data(), full.Size());
    EXPECT_EQ(q.getGroupDataVec()[0], firstGroup);
    EXPECT_EQ(Challengers(q.getCup4Vec()[1]), Names(3, 5));
    EXPECT_EQ(Challengers(q.getCup4Vec()[2]), Names(6, 8));
    EXPECT_EQ(q.getChampionCupData()->getCupFightDataVec().size(), 5u) << "cleared before the refill";
    EXPECT_EQ(q.getGroupFromGuid(X_GUID(107)), 7);
    // A guid that belongs to none of the groups gives -1, which cannot be mistaken for group 0.
    EXPECT_EQ(q.getGroupFromGuid(X_GUID(5)), -1);
}

TEST_F(MagnificentMatchTest, TheBetAmountPicksTheGoldIndex) {
    // The order of the cases matters, since they share one store. 123 and 0 follow 2000000 and
    // still read 2; -1 follows 500000 and reads 0. Such amounts leave the index as it was.
    const struct {
        int amount;
        int index;
    } cases[] = {{500000, 0}, {1000000, 1}, {2000000, 2}, {123, 2}, {0, 2}, {500000, 0}, {-1, 0}};
    for (const auto& c : cases) {
        Load(1, Qualifier(true).Int(2288, c.amount));
        EXPECT_EQ(match.getSelectGoldIndex(), c.index) << c.amount;
    }
}

TEST_F(MagnificentMatchTest, GroupAreasLoadOnlyAGroupOfTheEight) {
    match.setTableViewDataType(4);
    // The group number is taken over even when it is out of range, but no list belongs to it, so
    // callers have to be ready for null.
    for (int group : {8, -1}) {
        Area a(4 + 64 * 80);
        a.Int(0, group).NoFights(4, 64).Fight(4, 0, 1);
        Load(4, a);
        EXPECT_EQ(match.getCurrentGroup(), group);
        EXPECT_EQ(match.getCurrentGroupMatchData(), nullptr) << group;
    }
    Area a(4 + 64 * 80);
    // Two fights are placed over the empty slots: index 7 in the first, and index -1 in the
    // second, which starts at byte 84. Sorting by index puts the later one in front.
    a.Int(0, 2).NoFights(4, 64).Fight(4, 7, 1).Fight(84, -1, 1);
    Load(4, a);
    GroupMatchData* list = match.getCurrentGroupMatchData();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getGroup(), 2);
    const auto fights = list->getFightDataVec();
    ASSERT_EQ(fights.size(), 3u) << "a header and both fights";
    EXPECT_EQ(fights[2]->getRecordIndex(), 7);
    EXPECT_FALSE(fights[2]->getEmpty());
    // The header and the fight without index share index -1 (their order is not defined).
    for (int i : {0, 1}) {
        EXPECT_EQ(fights[static_cast<size_t>(i)]->getRecordIndex(), -1);
        EXPECT_TRUE(fights[static_cast<size_t>(i)]->getEmpty()) << "a record with index -1 is marked empty";
    }
    // Comparing the two for inequality accepts either order: the header has no challenger, the
    // kept fight has one.
    EXPECT_NE(fights[0]->getChallenger().empty(), fights[1]->getChallenger().empty())
        << "one is the kept record";
    // Nothing is loaded between these calls. The table view type alone decides which of the two
    // getters answers: 4 for fights, 5 for players.
    match.setTableViewDataType(5);
    EXPECT_EQ(match.getCurrentGroupMatchData(), nullptr) << "the table view shows players";
    EXPECT_NE(match.getCurrentGroupListData(), nullptr);
}

TEST_F(MagnificentMatchTest, OwnMatchesComeUnderTheHeaderOfTheirType) {
    Area a(17 * 80);
    // Fights go into slots 0, 1 and 3. Slot 2 stays empty, so the loader must skip a gap instead
    // of stopping at it.
    a.NoFights(0, 17).Fight(0, 5, 3, "x5").Fight(80, 1, 3, "x1").Fight(240, 0, 2, "y0");
    Load(3, a);
    const auto fights = match.getMyMatchData()->getFightDataVec();
    ASSERT_EQ(fights.size(), 5u);
    // Type 3 comes before type 2, each led by an added header with index -1, and within a type the
    // index rises. Three fights and two headers make five.
    const struct {
        int type;
        int index;
        bool empty;
    } expected[] = {{3, -1, true}, {3, 1, false}, {3, 5, false}, {2, -1, true}, {2, 0, false}};
    for (size_t i = 0; i < fights.size(); ++i) {
        EXPECT_EQ(fights[i]->getRecordType(), expected[i].type) << i;
        EXPECT_EQ(fights[i]->getRecordIndex(), expected[i].index) << i;
        EXPECT_EQ(fights[i]->getEmpty(), expected[i].empty) << i;
    }
    EXPECT_TRUE(match.getMyMatchData()->getMyMatch());
    EXPECT_TRUE(fights[1]->getWin());
}

TEST_F(MagnificentMatchTest, AGroupKeepsItsFirstTwentyValidPlayersStrongestFirst) {
    Area a(8 + 64 * 64);
    a.Int(0, 5);
    // Byte 44 of every 64-byte slot is set to -1 first, so the slots the loop below does not reach
    // are not taken for players.
    for (int i = 0; i < 64; ++i) a.Int(8 + i * 64 + 44, -1);  // empty slots
    std::vector<std::int64_t> kept;
    // i counts the valid players and slot the places written. Before players 4 and 9 an invalid
    // one takes an extra slot, so player 4 lands in slot 5 and player 9 in slot 11. The invalid
    // ones must not use up any of the twenty places.
    for (int i = 0, slot = 0; i < 30; ++i, ++slot) {
        if (i == 4) a.Player(8 + slot++ * 64, 999, "no group", -1, 1, 1 << 30);
        if (i == 9) a.Player(8 + slot++ * 64, ~0ull, "no guid", 5, 1, 1 << 30);
        // 37 and 30 share no factor, so the 30 powers are all different and out of order. The
        // factor takes most of them beyond 32 bits, so a power cut to an int would spoil the
        // order.
        const std::int64_t power = (i * 37 % 30) * 1000000000LL;
        a.Player(8 + slot * 64, 200 + i, "p" + std::to_string(i), 5, i, power);
        // The first twenty in packet order are kept, not the twenty strongest. Player 21 has power
        // 27000000000, more than most, and is still left out.
        if (i < 20) kept.push_back(power);
    }
    match.setTableViewDataType(5);
    Load(5, a);
    GroupPlayerListData* list = match.getCurrentGroupListData();
    ASSERT_NE(list, nullptr);
    std::vector<std::int64_t> powers;
    for (const GroupPlayer* p : list->getgroupPlayerVec()) powers.push_back(p->getPower());
    // Sorting through reverse iterators puts the largest power first.
    std::sort(kept.rbegin(), kept.rend());
    EXPECT_EQ(powers, kept);
    EXPECT_EQ(list->getGroup(), -1) << "loading leaves it at -1";
}

TEST_F(MagnificentMatchTest, PairingsHaveAFixedRoom) {
    const struct {
        bool champion;
        size_t room;
    } cases[] = {{false, 4}, {true, 6}};
    for (const auto& c : cases) {
        CupMatchData cup;
        // The room depends on this flag, so it is set before the fights are added. Of the eight
        // fights offered, those beyond the room are dropped.
        cup.setChampion(c.champion);
        for (int i = 0; i < 8; ++i) cup.addCupMatchData(std::make_unique<FightMatchData>());
        EXPECT_EQ(cup.getCupFightDataVec().size(), c.room) << c.champion;
    }
}

TEST_F(MagnificentMatchTest, NothingIsReadOutsideTheArea) {
    // Every data type with an area too short for it: nothing changes (ASan checks the reads).
    for (int type : {0, 1, 2, 3, 4, 5}) {
        // Two bytes are less than a single number, so no loader may read even its first field.
        const Area tiny(2);
        Load(type, tiny);
    }
    // These are the values of a store that has loaded nothing.
    EXPECT_EQ(match.getCurrentGroup(), -1);
    EXPECT_FALSE(match.getReported());
    EXPECT_EQ(match.getSelectGoldIndex(), -1);
    // One byte short is enough to refuse the whole qualifier area: no groups are created, not even
    // those that would fit.
    Area shortQualifier(QualifierEnter::kAreaSize - 1);
    match.getQualifierEnter()->load(shortQualifier.Data(), shortQualifier.Size());
    EXPECT_TRUE(match.getQualifierEnter()->getGroupDataVec().empty());
    // There is room for 10 of the 64 fights. The group number is complete and is taken, but the
    // fights are read all or not at all.
    Area shortGroup(4 + 10 * 80);
    shortGroup.Int(0, 1);
    Load(4, shortGroup);
    EXPECT_EQ(match.getCurrentGroup(), 1);
    match.setTableViewDataType(4);
    EXPECT_TRUE(match.getCurrentGroupMatchData()->getFightDataVec().empty());
    // A null area is ignored even with a length above zero; getting past these two calls is the
    // check.
    match.load(nullptr, 100);
    match.getMatchEnter()->load(nullptr, 100);

    // The champion's name ends at the area's end when it has no zero byte, even at the end of the
    // packet's buffer.
    auto packet = std::make_unique<GCMagnificentMatchPacket>();
    // Length and contents fill the buffer to its last byte, so a search for a terminator that
    // ignored the length would run out of it.
    packet->m_dataLength = GCMagnificentMatchPacket::kDataCapacity;
    std::memset(packet->m_data, 'x', sizeof packet->m_data);
    Area head(12);
    head.Int(0, 5000).Int(4, 0);
    // Twelve header bytes replace the first of the x bytes and the name starts right after them.
    // Its length is therefore the capacity less 12.
    std::memcpy(packet->m_data, head.Data(), 12);
    match.getMatchEnter()->load(packet->Data(), packet->DataLength());
    Load(0, head);
    EXPECT_EQ(match.getMatchEnter()->getTime(), 5);
    EXPECT_EQ(match.getMatchEnter()->getChampionName().size(),
              static_cast<size_t>(GCMagnificentMatchPacket::kDataCapacity - 12));
    EXPECT_TRUE(match.getReported()) << "the value at 4 is 0";

    Area named(20);
    // The name has 8 bytes here and uses 6, so this time it ends at its zero byte and not at the
    // end of the area. It replaces the long name from before.
    named.Int(0, 0).Name(12, "winner");
    match.getMatchEnter()->load(named.Data(), named.Size());
    EXPECT_EQ(match.getMatchEnter()->getChampionName(), "winner");
    Area report(4);
    report.Int(0, 0);
    // The same value 0 has the opposite meaning here: in data type 0 it set the reported flag, in
    // type 2 it clears it.
    Load(2, report);
    EXPECT_FALSE(match.getReported());
    // 7 is outside the data types 0 to 5 used above, and loading it leaves the guess value at 0.
    Load(7, report);
    EXPECT_EQ(match.getCanGuess(), 0);
}

}  // namespace
