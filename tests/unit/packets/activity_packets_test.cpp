// The activity and adventure packets: the activity list's masks and nested counts, state changes of
// both sizes, the reward order, the adventure mask and item list, and the requests' bodies.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "Activity/CGAskExplorePacket.h"
#include "Activity/CGAskGainRechargePacket.h"
#include "Activity/CGAskHuoDongListPacket.h"
#include "Activity/CGHuoDongRewardPacket.h"
#include "Activity/GCExplorePacket.h"
#include "Activity/GCHuoDongListPacket.h"
#include "Activity/GCHuoDongRewardPacket.h"
#include "Activity/GCHuoDongStateChangePacket.h"
#include "NetTestKit.h"

namespace {

using nettest::Byte;
using nettest::ReadWhole;
using nettest::Write;
using nettest::Le16;
using nettest::Le32;
using nettest::Le64;
using nettest::Zeros;

// One activity of kind 3 with two parts: the first with two lines, the second with none.
const std::string kPart1 = Le32(101) + Le32(2) + Le32(5) + Le32(1412312359) + Byte(1) + Le32(7) + Le32(-8) +
                           Le32(9001) + Le32(10) + Le32(0) + Le32(9002) + Le32(20) + Le32(-2);
// A part's fixed head is 25 bytes: six 4-byte values and the one-byte state. Its second value is
// the line count, 0 here, so nothing follows the head. The first part has two lines of 12 bytes
// and takes 25 + 24 = 49.
const std::string kPart2 = Le32(102) + Le32(0) + Le32(0) + Le32(0) + Byte(0) + Le32(0) + Le32(0);
// Kind and part count come first, then the parts back to back: 8 + 49 + 25 = 82 bytes. The cut in
// the refusal test below depends on this size.
const std::string kActivity = Le32(3) + Le32(2) + kPart1 + kPart2;
// The tens digit numbers the record and the units digit the place in it, so a misplaced value
// names its source: 27 is the seventh value of the second gem record. Two records of seven and two
// of six make 26 values, 104 bytes.
const std::string kRecruit = Le32(11) + Le32(12) + Le32(13) + Le32(14) + Le32(15) + Le32(16) + Le32(17) +  //
                             Le32(21) + Le32(22) + Le32(23) + Le32(24) + Le32(25) + Le32(26) + Le32(27) +  //
                             Le32(31) + Le32(32) + Le32(33) + Le32(34) + Le32(35) + Le32(36) +             //
                             Le32(41) + Le32(42) + Le32(43) + Le32(44) + Le32(45) + Le32(46);

// Bit 0 brings the activity count and the activities, bit 1 the recruit records, which carry no
// count. With 0xFFFC both bits are clear, so the body is the mask alone; an empty activity list
// still sends its count of 0.
TEST(ActivityListTest, TheMaskSelectsActivitiesAndRecruitRecords) {
    const struct {
        const char* name;
        std::string body;
        int activities;
        bool recruit;
    } cases[] = {
        {"nothing", Le16(0), 0, false},
        {"unknown bits only", Le16(0xFFFC), 0, false},
        {"activities", Le16(1) + Le32(1) + kActivity, 1, false},
        {"no activities", Le16(1) + Le32(0), 0, false},
        {"recruit records", Le16(2) + kRecruit, 0, true},
        {"both, activities first", Le16(3) + Le32(1) + kActivity + kRecruit, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto packet = ReadWhole<GCHuoDongListPacket>(c.body);
        EXPECT_EQ(packet->m_activityCount, c.activities);
        // Index 6 here and index 5 on the next line are the last places of their records, so 27
        // and 46 arrive there just when the whole block was read in step. With bit 1 clear they
        // keep their default of 0.
        EXPECT_EQ(packet->m_gemRecords[1].m_values[6], c.recruit ? 27 : 0);
        EXPECT_EQ(packet->m_recruitTimes[1].m_values[5], c.recruit ? 46 : 0);
        // Writing back must give the same bytes, which also shows that unknown mask bits are kept
        // and not cleared.
        EXPECT_EQ(Write(*packet), c.body);
    }
}

// Follows one body through three levels of counts: activities, their parts and the parts' lines. A
// value read at the wrong width or in the wrong order would shift those behind it, so checks on
// the later ones cover the earlier steps as well.
TEST(ActivityListTest, NestedCountsPlaceEveryValue) {
    auto packet = ReadWhole<GCHuoDongListPacket>(Le16(3) + Le32(1) + kActivity + kRecruit);
    const MyHuoDongData& activity = packet->m_activities[0];
    EXPECT_EQ(activity.m_kind, 3);
    ASSERT_EQ(activity.m_partCount, 2);
    const HuoDongType& part = activity.m_parts[0];
    EXPECT_EQ(part.m_partId, 101);
    EXPECT_EQ(part.m_lineCount, 2);
    EXPECT_EQ(part.m_valueA, 5);
    EXPECT_EQ(part.m_endTime, 1412312359);
    EXPECT_EQ(part.m_state, 1);
    // This value follows the one-byte state, so it sits at an odd offset in the body; 7 arrives
    // intact just when the state took one byte.
    EXPECT_EQ(part.m_valueC, 7);
    EXPECT_EQ(part.m_valueD, -8);
    EXPECT_EQ(part.m_lines[0].m_tableId, 9001);
    EXPECT_EQ(part.m_lines[0].m_value, 10);
    EXPECT_EQ(part.m_lines[1].m_tableId, 9002);
    EXPECT_EQ(part.m_lines[1].m_stateValue, -2);
    EXPECT_EQ(part.m_lines[2].m_tableId, -1) << "past the count stays at its default";
    EXPECT_EQ(activity.m_parts[1].m_partId, 102);
    EXPECT_EQ(activity.m_parts[1].m_lineCount, 0);
    // The activity has two parts and the list one activity, so the third part and the second
    // activity must still hold their defaults.
    EXPECT_EQ(activity.m_parts[2].m_partId, -1);
    EXPECT_EQ(packet->m_activities[1].m_kind, -1);
    // 11, 21, 31 and 41 are the first values of the four records, so these checks fix where each
    // record starts.
    EXPECT_EQ(packet->m_gemRecords[0].m_values[0], 11);
    EXPECT_EQ(packet->m_gemRecords[1].m_values[0], 21);
    EXPECT_EQ(packet->m_recruitTimes[0].m_values[0], 31);
    EXPECT_EQ(packet->m_recruitTimes[1].m_values[0], 41);
}

// Counts beyond what the packet accepts, and bodies that end too early, must fail the read as a
// whole, at whichever level of nesting the trouble lies.
TEST(ActivityListTest, ARefusedInnerCountFailsTheWholePacket) {
    // All 129 lines of 12 bytes are really there, so the refusal comes from the count and not from
    // missing data. The cases of seven activities (8 bytes each with no parts) and nine parts (25
    // bytes each with no lines) are filled up for the same reason.
    const std::string tooManyLines =
        Le32(101) + Le32(129) + Le32(0) + Le32(0) + Byte(0) + Le32(0) + Le32(0) + Zeros(129 * 12);
    const struct {
        const char* name;
        std::string body;
    } cases[] = {
        {"seven activities", Le16(1) + Le32(7) + Zeros(7 * 8)},
        {"nine parts", Le16(1) + Le32(1) + Le32(0) + Le32(9) + Zeros(9 * 25)},
        {"129 lines", Le16(1) + Le32(1) + Le32(0) + Le32(1) + tooManyLines},
        {"cut inside a line", Le16(1) + Le32(1) + kActivity.substr(0, kActivity.size() - 30)},
        {"recruit records cut short", Le16(2) + kRecruit.substr(0, 100)},
    };
    // The cut activity keeps 52 of its 82 bytes. Its second line covers bytes 45 to 56, so the
    // data ends within that line's second value. The cut recruit block keeps 100 of 104 bytes and
    // lacks just its last value.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        nettest::Codec codec;
        auto packet = std::make_unique<GCHuoDongListPacket>();
        EXPECT_FALSE(codec.Read(*packet, c.body));
        // A failed decode must still drop the rest of its frame; otherwise the next read would
        // start in the middle of this body and take its bytes for a header.
        EXPECT_EQ(codec.Input().Length(), 0) << "the frame is consumed whole";
    }
}

// A change has no length of its own: the state byte decides whether 13 or 21 bytes belong to it.
// Reading the state wrongly would put the following changes out of step.
TEST(ActivityStateChangeTest, AChangeToStateOneCarriesTwoMoreValues) {
    // Table id, state and two values: 4 + 1 + 4 + 4 = 13 bytes. State 1 adds two more values, 8
    // bytes, for 21.
    const std::string done = Le32(501) + Byte(2) + Le32(-1) + Le32(3);
    const std::string running = Le32(502) + Byte(1) + Le32(0) + Le32(4) + Le32(5) + Le32(6);
    ASSERT_EQ(done.size(), 13u);
    ASSERT_EQ(running.size(), 21u);
    // The short change comes first on purpose: the second one's id reads as 502 just when the
    // first took 13 bytes and not 21.
    auto packet = ReadWhole<GCHuoDongStateChangePacket>(Le32(2) + done + running);
    EXPECT_EQ(packet->m_changes[0].m_tableId, 501);
    EXPECT_EQ(packet->m_changes[0].m_state, 2);
    EXPECT_EQ(packet->m_changes[0].m_value1, -1);
    EXPECT_EQ(packet->m_changes[0].m_value2, 3);
    EXPECT_EQ(packet->m_changes[0].m_value3, -1) << "not carried in state 2";
    EXPECT_EQ(packet->m_changes[1].m_tableId, 502);
    EXPECT_EQ(packet->m_changes[1].m_value3, 5);
    EXPECT_EQ(packet->m_changes[1].m_value4, 6);
    EXPECT_EQ(Write(*packet), Le32(2) + done + running);

    // The default state is 255, not 1, so the short form is written. The count is set by hand, as
    // the writer takes its number of changes from it.
    GCHuoDongStateChangePacket fresh;
    fresh.m_count = 1;
    EXPECT_EQ(Write(fresh), Le32(1) + Le32(-1) + Byte(255) + Le32(-1) + Le32(-1))
        << "a default change is 13 bytes";
}

// The body runs from the highest mask bit to the lowest: items 0x10, badges 0x8, gems 0x4, gold
// 0x2, points 0x1. Mask 0x0C therefore gives badges 11, then gems 22. Mask 0xFFE0 has none of the
// five bits and carries nothing more.
TEST(ActivityRewardTest, PartsTravelFromTheItemsDownToThePoints) {
    // Three slots of table id and count, 24 bytes with no count in front, so an empty slot has to
    // be sent as -1 and 0 to keep the third in its place.
    const std::string items = Le32(1001) + Le32(2) + Le32(-1) + Le32(0) + Le32(1003) + Le32(4);
    const struct {
        std::uint16_t mask;
        std::string tail;
    } cases[] = {
        {0x10, items},
        {0x1F, items + Le32(11) + Le32(22) + Le32(33) + Le32(44)},
        {0x03, Le32(33) + Le32(44)},
        {0x0C, Le32(11) + Le32(22)},
        {0x01, Le32(44)},
        {0x00, ""},
        {0xFFE0, ""},
    };
    for (const auto& c : cases) {
        // The trace prints the mask in decimal: a failure under 31 belongs to case 0x1F.
        SCOPED_TRACE(c.mask);
        const std::string body = Le16(c.mask) + c.tail;
        auto packet = ReadWhole<GCHuoDongRewardPacket>(body);
        EXPECT_EQ(packet->m_badges, (c.mask & 0x8) ? 11 : 0);
        EXPECT_EQ(packet->m_gems, (c.mask & 0x4) ? 22 : 0);
        EXPECT_EQ(packet->m_gold, (c.mask & 0x2) ? 33 : 0);
        EXPECT_EQ(packet->m_points, (c.mask & 0x1) ? 44 : 0);
        EXPECT_EQ(packet->m_items[2].m_tableId, (c.mask & 0x10) ? 1003 : -1);
        // Holds for all the masks: with the item bit the slot arrives empty, without it the slot
        // keeps its default.
        EXPECT_EQ(packet->m_items[1].m_tableId, -1) << "an empty slot travels as it is";
        EXPECT_EQ(Write(*packet), body);
    }
}

// Here the values run from the lowest mask bit up, the reverse of the reward packet: 0x12 gives
// the times left, 3, and then the experience, 40. Values not sent stay at -1, so a received 0 can
// be told from an absent one.
TEST(ExploreTest, TheMaskSelectsEachValueAndTheItemList) {
    // Unlike the reward's fixed slots, this list starts with its count, 2, followed by that many
    // pairs of table id and count. Mask 0x40 with an empty list still sends the four bytes of the
    // count.
    const std::string items = Le32(2) + Le32(1201) + Le32(3) + Le32(1301) + Le32(1);
    const struct {
        std::uint16_t mask;
        std::string tail;
    } cases[] = {
        {0x7F, Le32(60) + Le32(3) + Le32(1) + Le32(500) + Le32(40) + Le32(2) + items},
        {0x41, Le32(60) + items},
        {0x12, Le32(3) + Le32(40)},
        {0x40, Le32(0)},
        {0x00, ""},
        {0xFF80, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mask);
        const std::string body = Le16(c.mask) + c.tail;
        auto packet = ReadWhole<GCExplorePacket>(body);
        EXPECT_EQ(packet->m_restSeconds, (c.mask & 0x1) ? 60 : -1);
        EXPECT_EQ(packet->m_timesLeft, (c.mask & 0x2) ? 3 : -1);
        EXPECT_EQ(packet->m_purchases, (c.mask & 0x4) ? 1 : -1);
        EXPECT_EQ(packet->m_gold, (c.mask & 0x8) ? 500 : -1);
        EXPECT_EQ(packet->m_exp, (c.mask & 0x10) ? 40 : -1);
        EXPECT_EQ(packet->m_criticals, (c.mask & 0x20) ? 2 : -1);
        EXPECT_EQ(Write(*packet), body);
    }
    // The loop above checks the single values and the rewritten bytes; this read looks at where
    // the items land and that the slot past the count stays empty.
    auto packet = ReadWhole<GCExplorePacket>(Le16(0x40) + items);
    EXPECT_EQ(packet->m_itemCount, 2);
    EXPECT_EQ(packet->m_items[0].m_tableId, 1201);
    EXPECT_EQ(packet->m_items[0].m_count, 3);
    EXPECT_EQ(packet->m_items[1].m_tableId, 1301);
    EXPECT_EQ(packet->m_items[2].m_tableId, -1);

    GCExplorePacket fresh;  // the item count defaults to -1, which moves no item
    fresh.m_mask = 0x40;
    EXPECT_EQ(Write(fresh), Le16(0x40) + Le32(-1));
}

TEST(ActivityRequestsTest, BodiesAsTheRequestFunctionsFillThem) {
    CGAskGainRechargePacket recharge;
    recharge.m_kind = 90;
    EXPECT_EQ(Write(recharge), Byte(90));
    CGAskHuoDongListPacket list;
    list.m_kind = 1;
    EXPECT_EQ(Write(list), Byte(1));
    CGHuoDongRewardPacket reward;
    reward.m_tableId = 2;
    // Set explicitly because the step's default is -1, and 0 is a value that must reach the body.
    reward.m_step = 0;
    EXPECT_EQ(Write(reward), Le32(2) + Le32(0) + Le64(~0ull)) << "the player guid stays none";
    CGAskExplorePacket explore;
    explore.m_kind = 2;
    // Four bytes, where the recharge and list requests above send their kind in one.
    EXPECT_EQ(Write(explore), Le32(2));
}

// Starts from a packet with both parts filled, so that anything CleanUp leaves behind differs from
// a new packet.
TEST(ActivityResetTest, AReceivedPacketResetsToItsDefaults) {
    auto packet = ReadWhole<GCHuoDongListPacket>(Le16(3) + Le32(1) + kActivity + kRecruit);
    packet->CleanUp();
    EXPECT_EQ(packet->GetSize(), 0);
    // This value was -2 after the read. The nested slots are checked directly because the
    // rewritten bytes below cannot show them: with an activity count of 0 no activity is written.
    EXPECT_EQ(packet->m_activities[0].m_parts[0].m_lines[1].m_stateValue, 0);
    EXPECT_EQ(packet->m_activities[0].m_parts[0].m_state, 255);
    // Both packets get the full mask before they are compared. With no bits set just the two mask
    // bytes would be written, and leftover recruit records would go unnoticed.
    packet->m_mask = 3;
    auto fresh = std::make_unique<GCHuoDongListPacket>();
    fresh->m_mask = 3;
    EXPECT_EQ(Write(*packet), Write(*fresh));
    // Mask, a count of 0, then the records, which are sent even when unset: 14 gem values are 56
    // bytes and 12 recruit values are 48.
    EXPECT_EQ(Write(*fresh), Le16(3) + Le32(0) + Zeros(56 + 48));
}

}  // namespace
