// Irregular bodies of the campaign, arena, gold factory, tower and world boss packets: hand-laid
// byte vectors, the blob packets at their buffer's edge, counts at and above capacity, and full
// bodies against the registered largest bodies.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Arena/GCArenaAskEnterRetPacket.h"
#include "Arena/GCArenaChallengePrizePacket.h"
#include "Arena/GCChangeReportDataPacket.h"
#include "Arena/GCFightReportPacket.h"
#include "Copy/GCRetCopySceneListPacket.h"
#include "Copy/GCUpdateCopyScenePacket.h"
#include "Copy/GCWipeOutResultPacket.h"
#include "Fight/GCBothFightName.h"
#include "Fight/GCFightInfoPacket.h"
#include "FightRecordKit.h"
#include "GoldFactory/GCLandInfoPacket.h"
#include "GoldFactory/GCPlantInfoPacket.h"
#include "NetTestKit.h"
#include "PacketClientFactoryManager.h"
#include "ReceivedPacketList.h"
#include "Tower/GCStairPrizePacket.h"
#include "WorldBoss/GCWorldBossReport.h"
#include "system/Console.h"

namespace {

using nettest::Byte;
using nettest::Name;
using nettest::Le16;
using nettest::Le32;
using nettest::Le64;
using nettest::Zeros;

// Reads `body` into a fresh packet of T; null when the read fails.
template <class T>
std::unique_ptr<T> Decode(const std::string& body) {
    // A fresh packet per call, so a value a test finds after reading can't come from an earlier
    // body, and members the body doesn't carry keep their defaults.
    auto packet = std::make_unique<T>();
    nettest::Codec codec;
    // Callers check for null with ASSERT_NE before they touch the packet; tests of a refused body
    // compare the result with null directly.
    if (!codec.Read(*packet, body)) return nullptr;
    // After a read the packet's size is the number of bytes it took. A body with bytes left over
    // is reported here, but the packet is still returned, so the caller's own checks run too.
    EXPECT_EQ(packet->GetSize(), static_cast<int>(body.size()));
    return packet;
}

// Returns the body without any framing. A packet that can't be written gives an empty string and
// sets the flag to false; an empty string alone could also be a packet without fields, so tests of
// a refusal pass the flag.
template <class T>
std::string Encode(T& packet, bool* ok = nullptr) {
    nettest::Codec codec;
    return codec.Body(packet, ok);
}

// --- campaign ---

TEST(CampaignPacketsTest, StageUpdateSendsItsItemCountBeforeTheFurtherAmountAndItsItemsAfter) {
    // The count 2 sits at 4 + 4 + 3 + 12 = 23, then the further amount 9 at 27, and only then the
    // two items from 31, eight bytes each. The distance between count and items is what a reader
    // gets wrong most easily: taking the 9 for the first item's id would shift the rest of the
    // body.
    const std::string body = Le32(7) + Le32(3) + Byte(2) + Byte(3) + Byte(1) + Le32(100) + Le32(5) +
                             Le32(60) + Le32(2) + Le32(9) + Le32(12010001) + Le32(4) + Le32(14020002) +
                             Le32(1) + Le32(1) + Le32(6) + Le32(8);
    auto p = Decode<GCUpdateCopyScenePacket>(body);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->m_levelId, 7);
    EXPECT_EQ(p->m_groupId, 3);
    EXPECT_EQ(p->m_state.m_status, 2);
    EXPECT_EQ(p->m_state.m_stars, 3);
    EXPECT_EQ(p->m_state.m_challenges, 1);
    EXPECT_EQ(p->m_exp, 60);
    EXPECT_EQ(p->m_itemCount, 2);
    EXPECT_EQ(p->m_further, 9);
    EXPECT_EQ(p->m_items[0].m_tableId, 12010001);
    EXPECT_EQ(p->m_items[0].m_count, 4);
    EXPECT_EQ(p->m_items[1].m_tableId, 14020002);
    EXPECT_EQ(p->m_items[2].m_tableId, -1) << "beyond the count";
    // The first field behind the items. It comes out as 1 only if exactly two items were read,
    // since the three closing numbers have no fixed offset.
    EXPECT_EQ(p->m_kind, 1);
    EXPECT_EQ(p->m_badges, 6);
    EXPECT_EQ(p->m_last, 8);
    // Writing the decoded packet gives back the same bytes, which also covers the two numbers 100
    // and 5 that have no check of their own above.
    EXPECT_EQ(Encode(*p), body);

    // A fresh update has the item count 0 and -1 in its other numbers; the three state bytes are
    // 0xFF each. Without items the body is 31 bytes up to the items and 12 behind them, 43 in all.
    auto empty = std::make_unique<GCUpdateCopyScenePacket>();
    EXPECT_EQ(Encode(*empty), Le32(-1) + Le32(-1) + "\xff\xff\xff" + Le32(-1) + Le32(-1) + Le32(-1) +
                                  Le32(0) + Le32(-1) + Le32(-1) + Le32(-1) + Le32(-1));
}

TEST(CampaignPacketsTest, ChapterListCarriesBothTablesWholeAndCountsOnlyItsLevels) {
    // The two tables get ranges that don't overlap, 1 to 200 and 1000 to 1199, so the checks of
    // first and last elements show a swapped table as well as one shifted by an element.
    std::string tables;
    for (int i = 0; i < 200; ++i) tables += Le32(i + 1);
    for (int i = 0; i < 200; ++i) tables += Le32(1000 + i);
    // The tables carry no count of their own; 200 numbers each are expected. The level count
    // therefore stands at 4 + 1600 = 1604, followed by seven bytes per level: the id and three
    // state bytes.
    const std::string body = Le32(4) + tables + Le32(1) + Le32(40001) + Byte(2) + Byte(3) + Byte(0);
    auto p = Decode<GCRetCopySceneListPacket>(body);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->m_awardTaken[0], 1);
    EXPECT_EQ(p->m_awardTaken[199], 200);
    EXPECT_EQ(p->m_chapterStars[0], 1000);
    EXPECT_EQ(p->m_chapterStars[199], 1199);
    EXPECT_EQ(p->m_levels[0].m_levelId, 40001);
    EXPECT_EQ(p->m_levels[0].m_state.m_stars, 3);
    EXPECT_EQ(p->m_levels[0].m_state.m_challenges, 0);

    auto none = std::make_unique<GCRetCopySceneListPacket>();
    // Even without levels the tables go out whole: 4 + 1600 + 4 = 1608 bytes.
    EXPECT_EQ(Encode(*none).size(), 1608u);
}

TEST(CampaignPacketsTest, SweepResultsCarryTheLevelIdsOnlyForTheLevelKind) {
    // One award: round 2, a second number 77, the item count 2, then pairs of item id and amount.
    // The ids and amounts go into two separate arrays although they alternate on the wire.
    const std::string award =
        Le32(2) + Le32(77) + Le32(2) + Le32(12000001) + Le32(3) + Le32(13000002) + Le32(1);
    // The expected level and group are -1 where the layout doesn't carry them. The value from the
    // wire lands in the same member for both layouts, at offset 9 for kind 0 and at offset 1 for
    // the others.
    const struct {
        const char* name;
        std::string body;
        int levelId;
        int groupId;
        int countValue;
    } cases[] = {
        {"kind 0, a campaign level", Byte(0) + Le32(40001) + Le32(4) + Le32(5) + Le32(1) + award, 40001, 4,
         5},
        {"kind 1, rounds: nine bytes before the results", Byte(1) + Le32(3) + Le32(1) + award, -1, -1, 3},
        {"another kind lays out like kind 1", Byte(7) + Le32(3) + Le32(1) + award, -1, -1, 3},
    };
    // Kind 0 has 1 + 4 * 4 = 17 bytes before the awards, the other kinds 1 + 2 * 4 = 9. Kind 7
    // checks that the choice is "0 or not 0" and not a match on 1.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = Decode<GCWipeOutResultPacket>(c.body);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->m_levelId, c.levelId);
        EXPECT_EQ(p->m_groupId, c.groupId);
        EXPECT_EQ(p->m_countValue, c.countValue);
        ASSERT_EQ(p->m_resultCount, 1);
        const PASS_AWARD_SCT& r = p->m_results[0];
        EXPECT_EQ(r.m_round, 2);
        EXPECT_EQ(r.m_second, 77);
        EXPECT_EQ(r.m_itemCount, 2);
        EXPECT_EQ(r.m_itemIds[0], 12000001);
        EXPECT_EQ(r.m_itemCounts[0], 3);
        EXPECT_EQ(r.m_itemIds[1], 13000002);
        EXPECT_EQ(r.m_itemCounts[1], 1);
        // The kind is kept as read, so writing picks the same layout again; kind 7 goes out as 7.
        EXPECT_EQ(Encode(*p), c.body);
    }
    // An award of six items fails the packet.
    EXPECT_EQ(
        Decode<GCWipeOutResultPacket>(Byte(1) + Le32(1) + Le32(1) + Le32(1) + Le32(0) + Le32(6) + Zeros(48)),
        nullptr);
}

// --- fight names and arena ---

TEST(ArenaPacketsTest, NamesThatFillTheirArraysReadBoundedAndAReportWithoutGuidIsADuel) {
    // A name of 32 letters leaves no room for a terminating zero. Code that looked for one would
    // run on into the second name, which is why it follows directly with other text.
    const std::string full(32, 'N');
    auto names = Decode<GCBothFightName>(full + Name("second"));
    ASSERT_NE(names, nullptr);
    EXPECT_EQ(names->m_firstName.View(), full) << "stops at the array's end";
    EXPECT_EQ(names->m_secondName.View(), "second");

    // A report body is 120 bytes: the type, eight bytes of guid with all bits set, and 108 zero
    // bytes for the remainder.
    std::string report = Le32(1) + Le64(~0ull) + Zeros(108);
    auto duel = Decode<GCFightReportPacket>(report);
    ASSERT_NE(duel, nullptr);
    EXPECT_TRUE(duel->IsDuelReport());
    // Only the guid's eight bytes behind the four-byte type change. The type stays 1, so the
    // different answer below comes from the guid alone.
    report.replace(4, 8, Le64(0x77));
    auto ladder = Decode<GCFightReportPacket>(report);
    ASSERT_NE(ladder, nullptr);
    EXPECT_FALSE(ladder->IsDuelReport());
}

TEST(ArenaPacketsTest, LadderStateCarriesTwoCountedListsOfMembers) {
    // A member takes 4 + 8 + 32 + 4 + 4 + 8 + 4 + 4 = 68 bytes. Its guid and the shown value are
    // the eight-byte numbers.
    const std::string member = Le32(0) + Le64(0x1234) + Name("first") + Le32(5) + Le32(42) + Le64(987654321) +
                               Le32(11) + Le32(10001);
    // Five numbers come first, so the first count is at 20. The second count follows the first
    // list and not the first count, so its place depends on how many opponents there are; the
    // closing seconds come after both lists.
    const std::string body =
        Le32(3) + Le32(50) + Le32(600) + Le32(10) + Le32(4) + Le32(1) + member + Le32(0) + Le32(7200);
    auto p = Decode<GCArenaAskEnterRetPacket>(body);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->m_challengesUsed, 4);
    ASSERT_EQ(p->m_opponentCount, 1);
    const ArenaMember& m = p->m_opponents[0];
    EXPECT_EQ(m.m_rank, 0);
    EXPECT_EQ(m.m_guid, X_GUID(0x1234));
    EXPECT_EQ(m.m_name.View(), "first");
    EXPECT_EQ(m.m_badgeRank, 5);
    EXPECT_EQ(m.m_level, 42);
    EXPECT_EQ(m.m_shownValue, 987654321);
    EXPECT_EQ(m.m_entryValue, 11);
    EXPECT_EQ(m.m_portrait, 10001);
    EXPECT_EQ(p->m_secondCount, 0);
    EXPECT_EQ(p->m_ladderPrizeSeconds, 7200);
    EXPECT_EQ(Encode(*p), body);

    auto empty = std::make_unique<GCArenaAskEnterRetPacket>();
    // With both lists empty, five numbers, two counts and the seconds remain: 8 * 4 = 32 bytes.
    EXPECT_EQ(Encode(*empty).size(), 32u);
}

// The two blob packets, read through one shape: the length, the buffer, and their own tails.
struct BlobCase {
    // A case hides the packet's type behind functions, so one test body serves both. The functions
    // cast the packet they are given to the case's own type without checking, so they may only get
    // a packet that the same case's make function created.
    const char* name;
    int id;
    std::string tail;  // the fields after the buffer
    std::function<std::unique_ptr<Packet>()> make;
    std::function<int(Packet&)> length;
    std::function<const char*(Packet&)> buffer;
    std::function<std::string(Packet&)> tailOf;  // the tail as read, in wire form
};

// Built on the first call and then shared; the reference stays valid for the later calls.
const std::vector<BlobCase>& BlobCases() {
    static const std::vector<BlobCase> cases = {
        {"GCArenaChallengePrizePacket", 158, Le32(30) + Le32(12) + Le32(9),
         [] { return std::make_unique<GCArenaChallengePrizePacket>(); },
         [](Packet& p) { return static_cast<GCArenaChallengePrizePacket&>(p).m_length; },
         [](Packet& p) -> const char* { return static_cast<GCArenaChallengePrizePacket&>(p).m_buffer; },
         [](Packet& p) {
             // Writes the three members back in wire order, so a single string comparison covers
             // the whole tail and a swapped pair shows up. The tail here is 3 * 4 = 12 bytes.
             auto& q = static_cast<GCArenaChallengePrizePacket&>(p);
             return Le32(q.m_gain) + Le32(q.m_newRank) + Le32(q.m_third);
         }},
        {"GCChangeReportDataPacket", 159, Le64(0x10) + Le64(0x20) + Le32(5),
         [] { return std::make_unique<GCChangeReportDataPacket>(); },
         [](Packet& p) { return static_cast<GCChangeReportDataPacket&>(p).m_length; },
         [](Packet& p) -> const char* { return static_cast<GCChangeReportDataPacket&>(p).m_buffer; },
         [](Packet& p) {
             // Same idea with two guids and a number, 8 + 8 + 4 = 20 bytes. The two guids differ,
             // 0x10 and 0x20, so their order is checked.
             auto& q = static_cast<GCChangeReportDataPacket&>(p);
             return Le64(q.m_firstGuid.Value()) + Le64(q.m_secondGuid.Value()) + Le32(q.m_unused);
         }},
    };
    return cases;
}

// Fills n bytes with a sequence that is easy to compare: 7, 138, 13 and so on. The factor 131 is
// odd, so 256 neighbouring bytes hold 256 different values, and a copy shifted by a few bytes
// doesn't match. n must not be negative.
std::string Pattern(int n) {
    std::string bytes(static_cast<size_t>(n), '\0');
    for (int i = 0; i < n; ++i) bytes[static_cast<size_t>(i)] = static_cast<char>((i * 131 + 7) & 0xFF);
    return bytes;
}

// The accepted lengths are those up to the buffer size, negative ones included, which count as no
// bytes. The refusal has to come before the copy, or a length from the wire would write past the
// buffer.
TEST(ArenaPacketsTest, BlobPacketsTakeLengthsUpToTheirBufferAndRefuseOneMoreBeforeReadingIt) {
    for (const BlobCase& c : BlobCases()) {
        SCOPED_TRACE(c.name);
        nettest::Codec codec;
        {  // length 0: no record bytes, the tail follows at once
            auto p = c.make();
            ASSERT_TRUE(codec.Read(*p, Le32(0) + c.tail));
            // Four bytes of length and the tail: 16 for the prize packet and 24 for the replay
            // packet.
            EXPECT_EQ(p->GetSize(), 4 + static_cast<int>(c.tail.size()));
            EXPECT_EQ(c.tailOf(*p), c.tail);
        }
        {  // a negative length moves no bytes either
            auto p = c.make();
            ASSERT_TRUE(codec.Read(*p, Le32(-5) + c.tail));
            // The length is kept as received, so code that uses it later has to expect a negative
            // number and not rely on the read having turned it into 0.
            EXPECT_EQ(c.length(*p), -5);
            EXPECT_EQ(c.tailOf(*p), c.tail);
        }
        // A full buffer of pattern bytes, used both for the largest accepted body and for the one
        // that is a byte too long.
        const std::string blob = Pattern(FIGHT_BLOB_BUFFER_SIZE);
        {  // exactly the buffer size
            auto p = c.make();
            const std::string body = Le32(FIGHT_BLOB_BUFFER_SIZE) + blob + c.tail;
            ASSERT_TRUE(codec.Read(*p, body));
            // The length is given explicitly because the pattern contains zero bytes, at which a
            // plain C string would stop.
            EXPECT_EQ(std::string(c.buffer(*p), FIGHT_BLOB_BUFFER_SIZE), blob);
            EXPECT_EQ(c.tailOf(*p), c.tail);
            bool ok = false;
            // Writing uses a codec of its own, so the one that reads keeps its buffers untouched
            // for the next case.
            nettest::Codec out;
            EXPECT_EQ(out.Body(*p, &ok), body);
            EXPECT_TRUE(ok);
        }
        {  // one byte more: refused after the length, nothing of the blob read
            auto p = c.make();
            // The body really holds the extra byte and the tail, so the read can't fail for want
            // of data; the length alone causes it.
            ASSERT_FALSE(codec.Read(*p, Le32(FIGHT_BLOB_BUFFER_SIZE + 1) + blob + "x" + c.tail));
            // The size stops at the four bytes of the length, and the buffer of the fresh packet
            // still holds only zeros.
            EXPECT_EQ(p->GetSize(), 4);
            EXPECT_EQ(std::string(c.buffer(*p), FIGHT_BLOB_BUFFER_SIZE), Zeros(FIGHT_BLOB_BUFFER_SIZE));
            // What follows in the stream must start at the next frame. Bytes left behind here
            // would be taken for the head of another packet.
            EXPECT_EQ(codec.Input().Length(), 0) << "the refused frame is consumed whole";
        }
    }
    // The write side has the same limit: a packet whose length exceeds its buffer yields no body,
    // not a shortened one. The flag starts as true so that the write has to clear it.
    auto over = std::make_unique<GCArenaChallengePrizePacket>();
    over->m_length = FIGHT_BLOB_BUFFER_SIZE + 1;
    bool ok = true;
    EXPECT_EQ(Encode(*over, &ok), "");
    EXPECT_FALSE(ok);
}

TEST(ArenaPacketsTest, AChallengeResultCarriesARecordThatReadsBackFromItsBlob) {
    // The reads that fail on purpose further down report themselves, so the console is silenced
    // for this test and switched on again at its end.
    sys::SetConsoleEcho(false);
    auto record = std::make_unique<cFightInfo>();
    // The counts decide what is saved: one attacker, one round and one attack, which are the
    // elements filled in here. An element beyond its count would be left out of the record.
    record->attackerCount = 1;
    record->attackers[0].guid = X_GUID(0xabc);
    record->attackers[0].level = 30;
    record->roundCount = 1;
    record->rounds[0].attackCount = 1;
    record->rounds[0].attacks[0].attacker = X_GUID(0xabc);
    record->rounds[0].attacks[0].target = X_GUID(0xdef);
    record->rounds[0].attacks[0].hitDamage = 1234;
    record->result = 1;

    auto sent = std::make_unique<GCArenaChallengePrizePacket>();
    int pos = 0;
    // The record is written straight into the packet's own buffer. The position starts at 0 and
    // comes back as the number of bytes written, which is the length the packet has to announce;
    // without setting it the record would not be sent.
    ASSERT_TRUE(record->Serialize(sent->m_buffer, FIGHT_BLOB_BUFFER_SIZE, pos, 1));
    sent->m_length = pos;
    sent->m_gain = 25;
    auto received = Decode<GCArenaChallengePrizePacket>(Encode(*sent));
    ASSERT_NE(received, nullptr);
    // Around the record are the four bytes of the length and the 12 bytes of the tail, hence 16.
    EXPECT_EQ(received->GetSize(), 16 + pos);

    auto replay = std::make_unique<cFightInfo>();
    // A stale value on purpose: reading the record must replace what the target held before.
    replay->result = 5;  // cleared before reading
    ASSERT_TRUE(received->ReadFightInfo(*replay));
    EXPECT_EQ(replay->attackers[0].level, 30);
    EXPECT_EQ(replay->rounds[0].attacks[0].target, X_GUID(0xdef));
    EXPECT_EQ(replay->rounds[0].attacks[0].hitDamage, 1234);
    EXPECT_EQ(replay->result, 1);
    EXPECT_EQ(received->m_gain, 25);

    // A length cut short of the record reports it, and the unread result stays a loss.
    received->m_length = pos - 1;
    EXPECT_FALSE(received->ReadFightInfo(*replay));
    // The target still had result 1 from the successful read above, so the 0 shows that it was
    // cleared first and the result not reached.
    EXPECT_EQ(replay->result, 0);
    // No bytes: an empty record, reported.
    received->m_length = 0;
    EXPECT_FALSE(received->ReadFightInfo(*replay));
    // The attacker count was 1 after the good read, so here too the target is emptied before the
    // read fails.
    EXPECT_EQ(replay->attackerCount, 0);
    sys::SetConsoleEcho(true);
}

// --- gold factory ---

std::string Land(int index, int state) {
    // A land on the wire is nine numbers, 36 bytes. Only the index and the state vary between the
    // tests; the other values are fixed and differ from each other, so the full-packet test can
    // tell the fields apart.
    return Le32(index) + Le32(1) + Le32(2) + Le32(30) + Le32(60) + Le32(15) + Le32(500) + Le32(state) +
           Le32(120000);
}
std::string Raid(int land) {
    // A raid record of 60 bytes with the same order as the single-raid packet in the layout tests;
    // only the land index varies.
    return Le32(9) + Le32(240101) + Le32(101112) + Le64(0x99) + Name("raider") + Le32(land) + Le32(1);
}

// The mask's bit 0x4 brings the land count and bit 0x8 the lands together with the factory value.
// The lands bit relies on a count read earlier in the same packet; without it the count is 0 and
// only the value follows.
TEST(GoldFactoryPacketsTest, PlantInfoCountsItsLandsUnderOneBitAndCarriesThemUnderTheNext) {
    const std::string owner = Le64(0x4242);
    const struct {
        const char* name;
        // The fixed head is the two-byte mask, the owner's guid and one byte, 11 bytes. With mask
        // 0xC and two lands come 4 + 2 * 36 + 4 more, 91 in all.
        std::string body;
        int landCount;
        int landsRead;  // lands holding carried values
        int factoryValue;
    } cases[] = {
        {"mask 0: the owner part only", Le16(0) + owner + Byte(0), 0, 0, 0},
        {"count without the lands", Le16(0x4) + owner + Byte(1) + Le32(3), 3, 0, 0},
        {"lands without a count in this packet: none, then the value", Le16(0x8) + owner + Byte(0) + Le32(77),
         0, 0, 77},
        {"count and lands", Le16(0xC) + owner + Byte(0) + Le32(2) + Land(0, 2) + Land(1, 3) + Le32(88), 2, 2,
         88},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = Decode<GCPlantInfoPacket>(c.body);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->m_owner, X_GUID(0x4242));
        EXPECT_EQ(p->m_landCount, c.landCount);
        EXPECT_EQ(p->m_factoryValue, c.factoryValue);
        for (int i = 0; i < GCPlantInfoPacket::kLandCapacity; ++i) {
            // Slots past the lands that were read keep -1, also in the case that counts three
            // lands without sending them. A count of 3 therefore doesn't mean that three lands
            // hold data.
            EXPECT_EQ(p->m_lands[i].m_landIndex, i < c.landsRead ? i : -1) << i;
            EXPECT_EQ(p->m_lands[i].m_landState, i < c.landsRead ? 2 + i : -1) << i;
        }
        EXPECT_EQ(Encode(*p), c.body);
    }
    // A fresh packet has no bit set, so only the 11-byte head goes out.
    EXPECT_EQ(Encode(*std::make_unique<GCPlantInfoPacket>()).size(), 11u);
}

TEST(GoldFactoryPacketsTest, PlantInfoWithEveryPartKeepsTheirOrder) {
    // All ten bits are set. Behind the head come the producer, the list position, the land count
    // and land, the factory value, the raid count and raid, then the recharge count, the name and
    // three closing numbers: 179 bytes. A part read in the wrong place would shift those after it.
    const std::string body = Le16(0x3FF) + Le64(0x4242) + Byte(1) + Le64(0x5151) + Le32(4) + Le32(1) +
                             Land(0, 2) + Le32(66) + Le32(1) + Raid(3) + Le32(8) + Name("factory") +
                             Le32(90) + Le32(2) + Le32(25);
    auto p = Decode<GCPlantInfoPacket>(body);
    ASSERT_NE(p, nullptr);
    // This byte belongs to the fixed head and has no mask bit, so it is there with mask 0 as well.
    EXPECT_EQ(p->m_otherPlayer, 1);
    EXPECT_EQ(p->m_producer, X_GUID(0x5151));
    EXPECT_EQ(p->m_listPos, 4);
    EXPECT_EQ(p->m_landCount, 1);
    EXPECT_EQ(p->m_lands[0].m_produceType, 1);
    EXPECT_EQ(p->m_lands[0].m_produceIndex, 2);
    EXPECT_EQ(p->m_lands[0].m_produceTime, 30);
    EXPECT_EQ(p->m_lands[0].m_produceTotal, 60);
    EXPECT_EQ(p->m_lands[0].m_bonusRate, 15);
    EXPECT_EQ(p->m_lands[0].m_yieldNum, 500);
    EXPECT_EQ(p->m_lands[0].m_coolDownStart, 120000);
    EXPECT_EQ(p->m_factoryValue, 66);
    ASSERT_EQ(p->m_raidCount, 1);
    EXPECT_EQ(p->m_raids[0].m_date, 240101);
    EXPECT_EQ(p->m_raids[0].m_raider, X_GUID(0x99));
    EXPECT_EQ(p->m_raids[0].m_name.View(), "raider");
    EXPECT_EQ(p->m_raids[0].m_landIndex, 3);
    EXPECT_EQ(p->m_rechargeCount, 8);
    EXPECT_EQ(p->m_name.View(), "factory");
    EXPECT_EQ(p->m_mergeSeconds, 90);
    EXPECT_EQ(p->m_mergeCount, 2);
    EXPECT_EQ(p->m_gainBonus, 25);
    // The mask is written back as read, so the same ten parts go out in the same order.
    EXPECT_EQ(Encode(*p), body);
}

TEST(GoldFactoryPacketsTest, APooledPlantInfoReusedWithFewerBitsKeepsNothingOfItsLastUse) {
    PacketClientFactoryManager registry;
    ASSERT_TRUE(registry.Init());
    nettest::Codec codec;
    // The packet belongs to the registry's pool and not to the test, so it goes back through
    // RemovePacket and is not deleted.
    auto* first = static_cast<GCPlantInfoPacket*>(registry.CreatePacket(474));
    ASSERT_NE(first, nullptr);
    // Mask 0x5C brings the land count, the lands with their value, the raids and the name, so the
    // lists and the name all hold something that could be left over.
    ASSERT_TRUE(codec.Read(*first, Le16(0x5C) + Le64(1) + Byte(0) + Le32(2) + Land(0, 2) + Land(1, 3) +
                                       Le32(5) + Le32(1) + Raid(0) + Name("old name")));
    ASSERT_EQ(first->m_lands[1].m_landState, 3);
    ASSERT_TRUE(registry.RemovePacket(first));

    auto* again = static_cast<GCPlantInfoPacket*>(registry.CreatePacket(474));
    // The pool must hand out the same object again; with a different one the checks below would
    // pass without testing anything.
    ASSERT_EQ(again, first);
    // Only the lands bit is set, without a count. If the old count of 2 survived, the read would
    // expect two lands of 36 bytes here where only the four-byte factory value is left.
    ASSERT_TRUE(codec.Read(*again, Le16(0x8) + Le64(1) + Byte(0) + Le32(0)));
    EXPECT_EQ(again->m_landCount, 0);
    EXPECT_EQ(again->m_lands[0].m_landIndex, -1);
    EXPECT_EQ(again->m_lands[1].m_landState, -1);
    EXPECT_EQ(again->m_raidCount, 0);
    EXPECT_EQ(again->m_raids[0].m_date, 0);
    EXPECT_TRUE(again->m_name.Empty());
    ASSERT_TRUE(registry.RemovePacket(again));
    registry.Release();
}

// The state, bit 0x20, is sent before the parts of bits 0x8 and 0x10. Reading in bit order would
// take the state byte for part of the bonus rate and shift the parts behind it.
TEST(GoldFactoryPacketsTest, LandDeltaSendsItsPartsOutOfBitOrder) {
    // The head behind the two-byte mask is the same for all cases: a guid and land index 2, so the
    // parts start at 14. With mask 0x7F they add 26 bytes, 40 in all.
    const std::string head = Le64(0x4242) + Le32(2);
    const struct {
        const char* name;
        int mask;
        std::string parts;
    } cases[] = {
        {"every part: 1, 2, 4, 0x20, 8, 0x10, 0x40", 0x7F,
         Byte(1) + Le32(3) + Le32(30) + Le32(60) + Byte(2) + Le32(15) + Le32(500) + Le32(120500)},
        {"state before the bonus rate", 0x28, Byte(2) + Le32(15)},
        {"state alone", 0x20, Byte(1)},
        {"the two times", 0x4, Le32(30) + Le32(60)},
        {"nothing", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string body = Le16(c.mask) + head + c.parts;
        auto p = Decode<GCLandInfoPacket>(body);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->m_landIndex, 2);
        // Tells whether the case's mask has a bit, so the expected values below follow from the
        // mask: the carried number if it is set, the member's default if not.
        auto has = [&](int bit) { return (c.mask & bit) != 0; };
        EXPECT_EQ(p->m_produceType, has(0x1) ? 1 : 255);
        EXPECT_EQ(p->m_produceIndex, has(0x2) ? 3 : -1);
        // Bit 0x4 covers two numbers, the time and the total; they are present or absent together.
        EXPECT_EQ(p->m_produceTime, has(0x4) ? 30 : 0);
        EXPECT_EQ(p->m_produceTotal, has(0x4) ? 60 : 0);
        // The state-alone case carries state 1 and the two others with this bit carry 2, hence the
        // inner choice. Absent, the one-byte state is 255, while the absent rate, yield and end
        // time are 0.
        EXPECT_EQ(p->m_landState, has(0x20) ? (c.mask == 0x20 ? 1 : 2) : 255);
        EXPECT_EQ(p->m_bonusRate, has(0x8) ? 15 : 0);
        EXPECT_EQ(p->m_yieldNum, has(0x10) ? 500 : 0);
        EXPECT_EQ(p->m_endTime, has(0x40) ? 120500 : 0);
        EXPECT_EQ(Encode(*p), body);
    }
}

// --- tower ---

TEST(TowerPacketsTest, PrizeKeepsTheSecondCopyOfItsDoubledValue) {
    // The second and third numbers are two copies of one value. They differ here, 1 and 2, to show
    // which one is kept: both are written to the same member, so the later one stays.
    const std::string body = Le32(12) + Le32(1) + Le32(2) + Le32(3) + Le32(4) + Le32(2) + Le32(501) +
                             Le32(502) + Byte(1) + Le32(7) + Le32(8) + Le32(91) + Le32(92) + Le32(93);
    auto p = Decode<GCStairPrizePacket>(body);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->m_prizeValue0, 12);
    EXPECT_EQ(p->m_prizeValue1, 2) << "the second copy wins";
    EXPECT_EQ(p->m_prizeValue2, 3);
    EXPECT_EQ(p->m_prizeValue3, 4);
    EXPECT_EQ(p->ItemCount(), 2);
    EXPECT_EQ(p->m_items[1], 502);
    EXPECT_EQ(p->m_items[2], -1);
    EXPECT_EQ(p->m_prizeFlag, 1);
    EXPECT_EQ(p->m_prizeValue4, 7);
    EXPECT_EQ(p->m_prizeValue5, 8);
    EXPECT_EQ(p->m_closingValues[2], 93);
    // A sender writes the kept value twice.
    std::string sent = body;
    // The first copy, at offset 4, becomes 2 as well, so this packet doesn't give back its input
    // byte for byte unless the two copies agreed.
    sent.replace(4, 4, Le32(2));
    EXPECT_EQ(Encode(*p), sent);
}

TEST(TowerPacketsTest, PrizeKeepsItsItemCountAsReceivedAndCarriesAtMostSixItems) {
    // The tail is 1 + 5 * 4 = 21 bytes and the head 5 * 4 = 20. The head repeats 2 for the doubled
    // value, so here the written body can equal the received one.
    const std::string tail = Byte(0) + Le32(-1) + Le32(-1) + Le32(-1) + Le32(-1) + Le32(-1);
    const std::string head = Le32(1) + Le32(2) + Le32(2) + Le32(0) + Le32(-1);
    std::string six;
    for (int i = 0; i < 6; ++i) six += Le32(600 + i);
    const struct {
        int count;
        int carried;
        int size;
    } cases[] = {{9, 6, 69}, {6, 6, 69}, {1, 1, 49}, {0, 0, 45}, {-4, 0, 45}};
    // The size is 20 + 4 + 21 = 45 plus four bytes per carried item: 49 with one and 69 with six.
    // Counts of 9 and 6 therefore give bodies of equal length, and -4 gives the same as 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        const std::string body =
            head + Le32(c.count) + six.substr(0, static_cast<size_t>(4 * c.carried)) + tail;
        ASSERT_EQ(static_cast<int>(body.size()), c.size);
        auto p = Decode<GCStairPrizePacket>(body);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->m_itemCount, c.count) << "kept as received";
        // The member holds the raw count, 9 or -4; ItemCount() limits it to 0 to 6. Loops over the
        // items have to use the method, since the raw count can lie outside the array.
        EXPECT_EQ(p->ItemCount(), c.carried);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(p->m_items[i], i < c.carried ? 600 + i : -1) << i;
        EXPECT_EQ(Encode(*p), body) << "the test server writes the same packet";
    }
}

// --- world boss ---

std::string Rank(int value, const std::string& name, unsigned long long damage) {
    // A rank entry takes 4 + 32 + 8 = 44 bytes.
    return Le32(value) + Name(name) + Le64(damage);
}

TEST(WorldBossPacketsTest, ReportCarriesItsRankingAndThenThePlayersOwnEntry) {
    // The count 2 covers the ranking only. The third entry, the player's own, follows uncounted,
    // so the body is 12 + 3 * 44 = 144 bytes.
    const std::string body = Le32(2) + Le32(1830) + Le32(2) + Rank(1, "best", 900000) +
                             Rank(2, "second", 500) + Rank(7, "me", 1234);
    auto p = Decode<GCWorldBossReport>(body);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->m_bossId, 2);
    EXPECT_EQ(p->m_killTime, 1830);
    ASSERT_EQ(p->m_rankCount, 2);
    EXPECT_EQ(p->m_ranks[0].m_name.View(), "best");
    EXPECT_EQ(p->m_ranks[0].m_damage, 900000u);
    EXPECT_EQ(p->m_ranks[1].m_value, 2);
    // The slot behind the ranking stays empty: the player's own entry goes into its own member and
    // not into the next free slot.
    EXPECT_TRUE(p->m_ranks[2].IsEmpty());
    EXPECT_EQ(p->m_own.m_value, 7);
    EXPECT_EQ(p->m_own.m_name.View(), "me");
    EXPECT_EQ(p->m_own.m_damage, 1234u);
    EXPECT_EQ(Encode(*p), body);

    // The own entry is sent even when there is nothing in it, so the smallest body is 12 + 44 = 56
    // bytes. Value -1 with no name and no damage counts as empty.
    auto none = Decode<GCWorldBossReport>(Le32(2) + Le32(0) + Le32(0) + Rank(-1, "", 0));
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->GetSize(), 56);
    EXPECT_TRUE(none->m_own.IsEmpty()) << "no kill reward";
}

// --- counts at and above capacity, read and write ---

// A counted field: a body at capacity, where its count sits, and a packet with a given count to write.
struct CapacityCase {
    const char* name;
    int capacity;
    // The offset holds for the body that this case's make function builds, not for the packet in
    // general: the second ladder list has its count at 24 only because the first list is empty.
    int countOffset;
    std::function<std::unique_ptr<Packet>(int count)> make;  // a packet with `count` elements, to write
    std::function<std::unique_ptr<Packet>()> empty;          // to read into
    int refusedAt = -1;  // bytes read when the count is refused; -1: right after the count
};

// Passed by name in the table below, where it becomes the function that creates a fresh packet of
// the case's type.
template <class T>
std::unique_ptr<Packet> Empty() {
    return std::make_unique<T>();
}

const std::vector<CapacityCase>& CapacityCases() {
    // The make functions set only the counts and the kind or mask that leads to them. The elements
    // keep their defaults, since the limit depends on the count and not on the contents.
    static const std::vector<CapacityCase> cases = {
        {"chapter levels", 10, 1604,
         [](int n) {
             auto p = std::make_unique<GCRetCopySceneListPacket>();
             p->m_levelCount = n;
             return p;
         },
         Empty<GCRetCopySceneListPacket>},
        {"stage items", 512, 23,
         [](int n) {
             // The count stands at 4 + 4 + 3 + 12 = 23. The refusal comes eight bytes later, at
             // 31, because the further amount is read in between.
             auto p = std::make_unique<GCUpdateCopyScenePacket>();
             p->m_itemCount = n;
             return p;
         },
         Empty<GCUpdateCopyScenePacket>, 31},  // the further amount still moves before the items
        {"sweep results", 10, 5,
         [](int n) {
             // Kind 1 has the short head, so the result count is at 1 + 4 = 5. With kind 0 it
             // would be at 13.
             auto p = std::make_unique<GCWipeOutResultPacket>();
             p->m_kind = 1;
             p->m_resultCount = n;
             return p;
         },
         Empty<GCWipeOutResultPacket>},
        {"sweep award items", 5, 17,
         [](int n) {
             auto p = std::make_unique<GCWipeOutResultPacket>();
             p->m_kind = 1;
             // One result is needed to reach an item count at all: 9 bytes of head, then the round
             // and the second number, give 17.
             p->m_resultCount = 1;
             p->m_results[0].m_itemCount = n;
             return p;
         },
         Empty<GCWipeOutResultPacket>},
        {"ladder opponents", 10, 20,
         [](int n) {
             auto p = std::make_unique<GCArenaAskEnterRetPacket>();
             p->m_opponentCount = n;
             return p;
         },
         Empty<GCArenaAskEnterRetPacket>},
        {"ladder second list", 10, 24,
         [](int n) {
             auto p = std::make_unique<GCArenaAskEnterRetPacket>();
             p->m_secondCount = n;
             return p;
         },
         Empty<GCArenaAskEnterRetPacket>},
        {"challenge blob", FIGHT_BLOB_BUFFER_SIZE, 0,
         [](int n) {
             auto p = std::make_unique<GCArenaChallengePrizePacket>();
             p->m_length = n;
             return p;
         },
         Empty<GCArenaChallengePrizePacket>},
        {"replay blob", FIGHT_BLOB_BUFFER_SIZE, 0,
         [](int n) {
             auto p = std::make_unique<GCChangeReportDataPacket>();
             p->m_length = n;
             return p;
         },
         Empty<GCChangeReportDataPacket>},
        {"factory lands (counted without the lands)", 6, 11,
         [](int n) {
             auto p = std::make_unique<GCPlantInfoPacket>();
             // The limit applies even when no land follows, because the count is kept and a later
             // loop over the lands would use it.
             p->m_mask = GCPlantInfoPacket::kLandCount;
             p->m_landCount = n;
             return p;
         },
         Empty<GCPlantInfoPacket>},
        {"factory lands (with the lands)", 6, 11,
         [](int n) {
             auto p = std::make_unique<GCPlantInfoPacket>();
             p->m_mask = GCPlantInfoPacket::kLandCount | GCPlantInfoPacket::kLands;
             p->m_landCount = n;
             return p;
         },
         Empty<GCPlantInfoPacket>},
        {"factory raids", 50, 11,
         [](int n) {
             auto p = std::make_unique<GCPlantInfoPacket>();
             // With only the raids bit set nothing comes between the 11-byte head and the raid
             // count, so it has the same offset as the land count in the cases above.
             p->m_mask = GCPlantInfoPacket::kRaids;
             p->m_raidCount = n;
             return p;
         },
         Empty<GCPlantInfoPacket>},
        {"boss ranking", 10, 8,
         [](int n) {
             auto p = std::make_unique<GCWorldBossReport>();
             p->m_rankCount = n;
             return p;
         },
         Empty<GCWorldBossReport>},
    };
    return cases;
}

TEST(FightCapacityTest, CountedFieldsTakeTheirCapacityAndRefuseOneMoreInBothDirections) {
    for (const CapacityCase& c : CapacityCases()) {
        SCOPED_TRACE(c.name);
        auto full = c.make(c.capacity);
        bool ok = false;
        const std::string body = Encode(*full, &ok);
        ASSERT_TRUE(ok);
        // Checks the table itself before using it: a wrong offset would overwrite some other field
        // below, and the refusal would not prove anything about the count.
        ASSERT_EQ(body.substr(static_cast<size_t>(c.countOffset), 4), Le32(c.capacity))
            << "where the count sits";
        nettest::Codec codec;
        auto read = c.empty();
        EXPECT_TRUE(codec.Read(*read, body));

        std::string over = body;
        // Only the four count bytes change; the elements behind them stay as they were at
        // capacity.
        over.replace(static_cast<size_t>(c.countOffset), 4, Le32(c.capacity + 1));
        over += Zeros(1 << 12);  // bytes enough for one more element: the count alone refuses
        // A new packet, so the size checked below counts the bytes of this read and not of the one
        // before.
        read = c.empty();
        EXPECT_FALSE(codec.Read(*read, over));
        // For the boss ranking this is 8 + 4 = 12 bytes; only the stage items have a point of
        // their own.
        EXPECT_EQ(read->GetSize(), c.refusedAt >= 0 ? c.refusedAt : c.countOffset + 4) << "no element moves";

        ok = true;
        // Writing refuses the same count and gives no body, so a packet that can't be read back
        // isn't sent either.
        EXPECT_EQ(Encode(*c.make(c.capacity + 1), &ok), "");
        EXPECT_FALSE(ok);
    }
    // The one count read from the wire that is never refused: a tower prize carries six items of any count.
    auto prize = std::make_unique<GCStairPrizePacket>();
    prize->m_itemCount = 1000;
    bool ok = false;
    // A count of 1000 still writes 20 + 4 + 6 * 4 + 21 = 69 bytes.
    EXPECT_EQ(Encode(*prize, &ok).size(), 69u);
    EXPECT_TRUE(ok);
}

// --- full bodies against the registry ---

std::unique_ptr<Packet> FullBody(int id) {
    // Builds the largest body of the packets whose size varies, by setting their counts to
    // capacity and their mask bits. A null result means that the caller should take the packet
    // from the registry.
    switch (id) {
        case 100: {
            auto p = std::make_unique<GCFightInfoPacket>();
            p->m_fightInfo = *fightkit::FullRecord();
            return p;
        }
        case 103: {
            auto p = std::make_unique<GCRetCopySceneListPacket>();
            p->m_levelCount = GCRetCopySceneListPacket::kLevelCapacity;
            return p;
        }
        case 104: {
            auto p = std::make_unique<GCUpdateCopyScenePacket>();
            p->m_itemCount = GCUpdateCopyScenePacket::kItemCapacity;
            return p;
        }
        case 110: {
            auto p = std::make_unique<GCWipeOutResultPacket>();
            // The level kind has the longer head, 17 bytes against 9, so it gives the largest
            // body.
            p->m_kind = GCWipeOutResultPacket::kKindLevel;
            p->m_resultCount = GCWipeOutResultPacket::kResultCapacity;
            // Each result needs its own item count at capacity as well; the result count alone
            // would leave ten awards without items.
            for (auto& r : p->m_results) r.m_itemCount = PASS_AWARD_SCT::kItemCapacity;
            return p;
        }
        case 156: {
            auto p = std::make_unique<GCArenaAskEnterRetPacket>();
            p->m_opponentCount = GCArenaAskEnterRetPacket::kListCapacity;
            p->m_secondCount = GCArenaAskEnterRetPacket::kListCapacity;
            return p;
        }
        case 158: {
            auto p = std::make_unique<GCArenaChallengePrizePacket>();
            p->m_length = FIGHT_BLOB_BUFFER_SIZE;
            return p;
        }
        case 159: {
            auto p = std::make_unique<GCChangeReportDataPacket>();
            p->m_length = FIGHT_BLOB_BUFFER_SIZE;
            return p;
        }
        case 362: {
            auto p = std::make_unique<GCStairPrizePacket>();
            // More than the six items the packet carries, so it stands for the largest body at 69
            // bytes; 6 would give the same.
            p->m_itemCount = 9;
            return p;
        }
        case 474: {
            auto p = std::make_unique<GCPlantInfoPacket>();
            // The counts alone aren't enough here: a list goes out only if its mask bit is set, so
            // all ten are.
            p->m_mask = 0x3FF;
            p->m_landCount = GCPlantInfoPacket::kLandCapacity;
            p->m_raidCount = GCPlantInfoPacket::kRaidCapacity;
            return p;
        }
        case 475: {
            auto p = std::make_unique<GCLandInfoPacket>();
            p->m_mask = 0x7F;
            return p;
        }
        case 531: {
            auto p = std::make_unique<GCWorldBossReport>();
            p->m_rankCount = GCWorldBossReport::kRankCapacity;
            return p;
        }
        default:
            return nullptr;  // the flat ones: their fresh body is their only size
    }
}

TEST(FightCapacityTest, EveryReceivedIdCarriesAFullBodyWithinItsRegisteredLargestBody) {
    PacketClientFactoryManager registry;
    ASSERT_TRUE(registry.Init());
    const int ids[] = {100, 103, 104, 110, 111, 153, 156, 157, 158, 159, 361, 362, 363, 364, 365,
                       367, 474, 475, 477, 482, 521, 524, 525, 526, 527, 528, 529, 530, 531};
    // Filled only for packets that FullBody builds; the flat ones skip it.
    std::map<int, size_t> sizes;
    for (int id : ids) {
        SCOPED_TRACE(id);
        std::unique_ptr<Packet> packet = FullBody(id);
        if (!packet) {
            // This packet comes from the registry and has to go back to it, while those from
            // FullBody belong to the unique_ptr and are destroyed with it.
            Packet* fresh = registry.CreatePacket(static_cast<short>(id));
            ASSERT_NE(fresh, nullptr);
            bool ok = false;
            EXPECT_LE(Encode(*fresh, &ok).size(), registry.GetPacketMaxSize(static_cast<short>(id)));
            EXPECT_TRUE(ok);
            registry.RemovePacket(fresh);
            continue;
        }
        // Guards against a wrong case in FullBody: its body would otherwise be measured against
        // another packet's limit.
        ASSERT_EQ(packet->GetPacketID(), id);
        bool ok = false;
        const std::string body = Encode(*packet, &ok);
        ASSERT_TRUE(ok);
        // The limit is checked in two ways: as a number, and through the function that judges a
        // received length.
        EXPECT_LE(body.size(), registry.GetPacketMaxSize(static_cast<short>(id)));
        EXPECT_TRUE(registry.AcceptsBodyLength(static_cast<short>(id), static_cast<int>(body.size())));
        sizes[id] = body.size();
    }
    // Exact sizes, since the checks above only set an upper limit and would let a body that is too
    // short pass.
    EXPECT_EQ(sizes[100], 2319057u);
    // The head of 17 bytes and ten awards of 12 + 5 * 8 = 52 bytes give 537.
    EXPECT_EQ(sizes[110], 537u);
    // The 11-byte head, 12 bytes for producer and position, 4 + 6 * 36 + 4 for the lands and the
    // value, 4 + 50 * 60 for the raids and 4 + 32 + 12 for the closing parts give 3299.
    EXPECT_EQ(sizes[474], 3299u);
    // Three numbers, ten rank entries of 44 bytes and the player's own give 12 + 11 * 44 = 496.
    EXPECT_EQ(sizes[531], 496u);
    registry.Release();
}

}  // namespace
