// Flat layouts of the campaign, fight, arena, gold factory, tower and world boss packets checked
// against hand-written oracle tables: requests encode their defaults at their offsets, received
// packets decode every field into its own member.
#include <gtest/gtest.h>

#include <string>

#include "Arena/CGArenaAskBuyPacket.h"
#include "Arena/CGArenaAskChangeReportDataPacket.h"
#include "Arena/CGArenaAskDetailPacket.h"
#include "Arena/CGArenaAskEnterPacket.h"
#include "Arena/CGArenaAskPrizePacket.h"
#include "Arena/CGArenaChallengePacket.h"
#include "Arena/GCArenaPrizePacket.h"
#include "Arena/GCFightReportPacket.h"
#include "Copy/CGAskCopySceneListPacket.h"
#include "Copy/CGAskWipeOutPacket.h"
#include "Fight/CGAskFightPacket.h"
#include "Fight/GCBothFightName.h"
#include "GoldFactory/CGAskLandLockPacket.h"
#include "GoldFactory/CGAskPlantInfoPacket.h"
#include "GoldFactory/CGAskRechargePowerPacket.h"
#include "GoldFactory/CGAskSetGuardPacket.h"
#include "GoldFactory/CGAskStartPlantPacket.h"
#include "GoldFactory/GCPlantPIPInfoPacket.h"
#include "GoldFactory/GCRechargePowerPacket.h"
#include "LayoutOracle.h"
#include "Tower/CGStairAskPacket.h"
#include "Tower/GCStairAskRandPrizePacket.h"
#include "Tower/GCStairBuyResultPacket.h"
#include "Tower/GCStairChartsDataPacket.h"
#include "Tower/GCStairRandItemPacket.h"
#include "Tower/GCStairRetEnterPacket.h"
#include "WorldBoss/CGWorldBossAskPacket.h"
#include "WorldBoss/GCWorldBossAskEnterRetEnter.h"
#include "WorldBoss/GCWorldBossAttactPrize.h"
#include "WorldBoss/GCWorldBossBegin.h"
#include "WorldBoss/GCWorldBossEnd.h"
#include "WorldBoss/GCWorldBossFightBroadcast.h"
#include "WorldBoss/GCWorldBossGuwuBoradcast.h"
#include "WorldBoss/GCWorldBossGuwuResult.h"
#include "WorldBoss/GCWorldBossRankBoradcast.h"

namespace {

using oracle::Kind;
using oracle::Members;
using oracle::Str;

// A table row gives a field's name, its byte offset, its width, its kind and its default; the
// number ahead of the rows is the size of the whole body. The rows leave no gaps: a field begins
// where the one before it ends, so adding or widening a field moves the offsets behind it and the
// total.
TEST(FightLayoutTest, CampaignAndFightRequestsEncodeTheirDefaults) {
    // The fight type takes one byte, so the eight-byte opponent starts at 5 and the body ends at 5
    // + 8 = 13. The wire has no alignment padding, which a struct copied whole from memory would
    // usually bring in by moving the opponent to 8.
    oracle::ExpectClientDefaults<CGAskFightPacket>({"CGAskFightPacket",
                                                    13,
                                                    {{"target", 0, 4, Kind::Int, -1},
                                                     {"fight type", 4, 1, Kind::UInt, 0},
                                                     {"opponent", 5, 8, Kind::UInt, -1}}});
    // A single signed field: the fresh request asks with group -1, so a caller that forgets to set
    // it sends -1 and not group 0.
    oracle::ExpectClientDefaults<CGAskCopySceneListPacket>(
        {"CGAskCopySceneListPacket", 4, {{"group", 0, 4, Kind::Int, -1}}});
    // Two fields of the same width with different defaults, so their order shows in a fresh body:
    // -1 in bytes 0 to 3, then 0 in bytes 4 to 7.
    oracle::ExpectClientDefaults<CGAskWipeOutPacket>(
        {"CGAskWipeOutPacket", 8, {{"level", 0, 4, Kind::Int, -1}, {"sweeps", 4, 4, Kind::Int, 0}}});
}

TEST(FightLayoutTest, ArenaRequestsEncodeTheirDefaults) {
    // These three requests have an empty body: size 0 and no rows. A field added to one of them
    // needs a row here and a new size.
    oracle::ExpectClientDefaults<CGArenaAskEnterPacket>({"CGArenaAskEnterPacket", 0, {}});
    oracle::ExpectClientDefaults<CGArenaAskPrizePacket>({"CGArenaAskPrizePacket", 0, {}});
    oracle::ExpectClientDefaults<CGArenaAskBuyPacket>({"CGArenaAskBuyPacket", 0, {}});
    // The guid fills bytes 0 to 7 and the save id bytes 8 to 11, 12 in total. A default of -1 in
    // an eight-byte unsigned field means all 64 bits set, the value the arena tests also use for a
    // report without a guid.
    oracle::ExpectClientDefaults<CGArenaAskChangeReportDataPacket>(
        {"CGArenaAskChangeReportDataPacket",
         12,
         {{"guid", 0, 8, Kind::UInt, -1}, {"save id", 8, 4, Kind::Int, -1}}});
    // The one-byte info type comes last, so the size is odd: 8 + 4 + 1 = 13. The value starts at 0
    // here, not at -1 like the save id of the table above.
    oracle::ExpectClientDefaults<CGArenaAskDetailPacket>({"CGArenaAskDetailPacket",
                                                          13,
                                                          {{"guid", 0, 8, Kind::UInt, -1},
                                                           {"value", 8, 4, Kind::Int, 0},
                                                           {"info type", 12, 1, Kind::UInt, 0}}});
    // The rank defaults to 0 while the opponent beside it defaults to all bits set, so "not filled
    // in" has no single value across a body.
    oracle::ExpectClientDefaults<CGArenaChallengePacket>(
        {"CGArenaChallengePacket", 12, {{"opponent", 0, 8, Kind::UInt, -1}, {"rank", 8, 4, Kind::Int, 0}}});
}

TEST(FightLayoutTest, GoldFactoryRequestsEncodeTheirDefaults) {
    // 255 is an unsigned byte with all bits set, the one-byte counterpart of the -1 in the wider
    // fields. A fresh request therefore holds 0xFF in all nine bytes.
    oracle::ExpectClientDefaults<CGAskPlantInfoPacket>(
        {"CGAskPlantInfoPacket", 9, {{"owner", 0, 8, Kind::UInt, -1}, {"kind", 8, 1, Kind::UInt, 255}}});
    // The two signed fields follow the guid directly, at 8 and 12, and end the body at 16.
    oracle::ExpectClientDefaults<CGAskSetGuardPacket>(
        {"CGAskSetGuardPacket",
         16,
         {{"guid", 0, 8, Kind::UInt, -1}, {"first", 8, 4, Kind::Int, -1}, {"second", 12, 4, Kind::Int, -1}}});
    // The two one-byte fields stand at 0 and 9, so the four-byte ones fall on the odd offsets 1
    // and 5 and on 10. The widths 1 + 4 + 4 + 1 + 4 give the 14 bytes; reordering fields to group
    // the small ones would break the format.
    oracle::ExpectClientDefaults<CGAskStartPlantPacket>({"CGAskStartPlantPacket",
                                                         14,
                                                         {{"first", 0, 1, Kind::UInt, 255},
                                                          {"second", 1, 4, Kind::Int, -1},
                                                          {"third", 5, 4, Kind::Int, -1},
                                                          {"fourth", 9, 1, Kind::UInt, 255},
                                                          {"fifth", 10, 4, Kind::Int, -1}}});
    oracle::ExpectClientDefaults<CGAskLandLockPacket>(
        {"CGAskLandLockPacket", 4, {{"land", 0, 4, Kind::Int, -1}}});
    // Here the guid is the middle field and not the first: four bytes before it and one behind, 4
    // + 8 + 1 = 13.
    oracle::ExpectClientDefaults<CGAskRechargePowerPacket>({"CGAskRechargePowerPacket",
                                                            13,
                                                            {{"first", 0, 4, Kind::Int, -1},
                                                             {"guid", 4, 8, Kind::UInt, -1},
                                                             {"third", 12, 1, Kind::UInt, 255}}});
}

TEST(FightLayoutTest, TowerAndWorldBossRequestsEncodeTheirDefaults) {
    // The kind starts at 0 and the value at -1, so a fresh body is four zero bytes followed by
    // four bytes of 0xFF.
    oracle::ExpectClientDefaults<CGStairAskPacket>(
        {"CGStairAskPacket", 8, {{"kind", 0, 4, Kind::Int, 0}, {"value", 4, 4, Kind::Int, -1}}});
    // Only the type defaults to -1; the two numbers behind it start at 0. The three together make
    // 12 bytes.
    oracle::ExpectClientDefaults<CGWorldBossAskPacket>(
        {"CGWorldBossAskPacket",
         12,
         {{"type", 0, 4, Kind::Int, -1}, {"first", 4, 4, Kind::Int, 0}, {"second", 8, 4, Kind::Int, 0}}});
}

TEST(FightLayoutTest, FightNamesAndArenaAnswersDecodeEveryField) {
    // A text field takes its fixed 32 bytes however short the name is, so the second name starts
    // at 32 even when the first is empty.
    const oracle::Layout names = {
        "GCBothFightName", 64, {{"first", 0, 32, Kind::Text, 0}, {"second", 32, 32, Kind::Text, 0}}};
    // The lambda names the member that should have received each row. The strings tie the two
    // sides together, so a key has to be spelled exactly as in the layout; pairing "first" with
    // the second member would turn a correct decode into a failure.
    oracle::ExpectServerDecodes<GCBothFightName>(names, [](const GCBothFightName& p) {
        return Members{{"first", Str(p.m_firstName)}, {"second", Str(p.m_secondName)}};
    });

    // This layout is a named constant because two checks below share it: one for reading and one
    // for the body of a fresh packet.
    const oracle::Layout prize = {
        "GCArenaPrizePacket",
        8,
        {{"prize", 0, 4, Kind::Int, -1}, {"next prize seconds", 4, 4, Kind::Int, -1}}};
    oracle::ExpectServerDecodes<GCArenaPrizePacket>(prize, [](const GCArenaPrizePacket& p) {
        return Members{{"prize", Str(p.m_prize)}, {"next prize seconds", Str(p.m_nextPrizeSeconds)}};
    });
    // The client-side check also takes a received packet, so the defaults in its table count as
    // well: a fresh prize packet has to write -1 twice, eight bytes in all.
    oracle::ExpectClientDefaults<GCArenaPrizePacket>(prize);

    // Nine numbers fill bytes 0 to 43: the eight-byte ones are "other" at 4 and "time" at 20, the
    // remaining seven take four bytes. The two names follow at 44 and 76, and three more numbers
    // close the body at 108 + 12 = 120. The duel test in the packet tests rewrites "other" at this
    // same offset 4.
    const oracle::Layout report = {"GCFightReportPacket",
                                   120,
                                   {{"type", 0, 4, Kind::Int, -1},
                                    {"other", 4, 8, Kind::UInt, -1},
                                    {"save id", 12, 4, Kind::Int, -1},
                                    {"robot", 16, 4, Kind::Int, 0},
                                    {"time", 20, 8, Kind::Int, 0},
                                    {"rank before", 28, 4, Kind::Int, -1},
                                    {"rank after", 32, 4, Kind::Int, -1},
                                    {"badge", 36, 4, Kind::Int, 0},
                                    {"challenger", 40, 4, Kind::Int, 0},
                                    {"challenger name", 44, 32, Kind::Text, 0},
                                    {"other name", 76, 32, Kind::Text, 0},
                                    {"won", 108, 4, Kind::Int, 0},
                                    {"unused 1", 112, 4, Kind::Int, 0},
                                    {"unused 2", 116, 4, Kind::Int, 0}}};
    // The two fields named unused are still read into members of their own, so the body's last
    // eight bytes are accounted for and the size stays 120.
    oracle::ExpectServerDecodes<GCFightReportPacket>(report, [](const GCFightReportPacket& p) {
        return Members{{"type", Str(p.m_reportType)},
                       {"other", Str(p.m_other)},
                       {"save id", Str(p.m_saveId)},
                       {"robot", Str(p.m_robot)},
                       {"time", Str(p.m_time)},
                       {"rank before", Str(p.m_rankBefore)},
                       {"rank after", Str(p.m_rankAfter)},
                       {"badge", Str(p.m_badge)},
                       {"challenger", Str(p.m_challenger)},
                       {"challenger name", Str(p.m_challengerName)},
                       {"other name", Str(p.m_otherName)},
                       {"won", Str(p.m_won)},
                       {"unused 1", Str(p.m_unused1)},
                       {"unused 2", Str(p.m_unused2)}};
    });
}

TEST(FightLayoutTest, GoldFactoryAnswersDecodeEveryField) {
    // One raid record of 60 bytes: three numbers up to 12, the raider's guid up to 20, the name up
    // to 52 and two more numbers. The plant info packet carries records of the same shape in its
    // raid list, so a change to the record touches both packets.
    const oracle::Layout raid = {"GCPlantPIPInfoPacket",
                                 60,
                                 {{"value", 0, 4, Kind::Int, 0},
                                  {"date", 4, 4, Kind::Int, 0},
                                  {"time", 8, 4, Kind::Int, 0},
                                  {"raider", 12, 8, Kind::UInt, -1},
                                  {"name", 20, 32, Kind::Text, 0},
                                  {"land", 52, 4, Kind::Int, -1},
                                  {"result", 56, 4, Kind::Int, 0}}};
    oracle::ExpectServerDecodes<GCPlantPIPInfoPacket>(raid, [](const GCPlantPIPInfoPacket& p) {
        // The packet holds its fields in a nested record and has none of its own in the table; the
        // reference only shortens the lines below.
        const LandPIPInfo& r = p.m_raid;
        return Members{{"value", Str(r.m_value)},   {"date", Str(r.m_date)}, {"time", Str(r.m_time)},
                       {"raider", Str(r.m_raider)}, {"name", Str(r.m_name)}, {"land", Str(r.m_landIndex)},
                       {"result", Str(r.m_result)}};
    });

    // A byte, a four-byte number from the odd offset 1, and a closing byte at 5 make 6 bytes. Both
    // byte fields default to 255.
    const oracle::Layout recharge = {
        "GCRechargePowerPacket",
        6,
        {{"kind", 0, 1, Kind::UInt, 255}, {"value", 1, 4, Kind::Int, -1}, {"unused", 5, 1, Kind::UInt, 255}}};
    oracle::ExpectServerDecodes<GCRechargePowerPacket>(recharge, [](const GCRechargePowerPacket& p) {
        return Members{{"kind", Str(p.m_kind)}, {"value", Str(p.m_value)}, {"unused", Str(p.m_unused)}};
    });
    oracle::ExpectClientDefaults<GCRechargePowerPacket>(recharge);
}

TEST(FightLayoutTest, TowerAnswersDecodeEveryField) {
    // The rows are added by the loop below, so the list starts empty; the size is 9 * 4 = 36.
    oracle::Layout enter = {"GCStairRetEnterPacket", 36, {}};
    // Static storage lets the lambda below use the names without capturing them. The same array
    // feeds the table and the result map, so their keys can't drift apart.
    static const char* const kValueNames[] = {"v0", "v1", "v2", "v3", "v4", "v5", "v6", "v7", "v8"};
    // Row i sits at 4 * i: the last one, i = 8, covers bytes 32 to 35 and ends the 36-byte body.
    for (int i = 0; i < 9; ++i) enter.fields.push_back({kValueNames[i], 4 * i, 4, Kind::Int, -1});
    oracle::ExpectServerDecodes<GCStairRetEnterPacket>(enter, [](const GCStairRetEnterPacket& p) {
        Members m;
        for (int i = 0; i < 9; ++i) m[kValueNames[i]] = Str(p.m_values[i]);
        return m;
    });
    oracle::ExpectClientDefaults<GCStairRetEnterPacket>(enter);

    // A received packet without a body: the layout has no rows, so the lambda ignores the packet
    // and returns an empty map.
    const oracle::Layout randPrize = {"GCStairAskRandPrizePacket", 0, {}};
    oracle::ExpectServerDecodes<GCStairAskRandPrizePacket>(
        randPrize, [](const GCStairAskRandPrizePacket&) { return Members{}; });

    // The three items stand next to each other on the wire, at 4, 8 and 12, as if they were one
    // array.
    const oracle::Layout randItem = {"GCStairRandItemPacket",
                                     16,
                                     {{"prize", 0, 4, Kind::Int, -1},
                                      {"item 0", 4, 4, Kind::Int, -1},
                                      {"item 1", 8, 4, Kind::Int, -1},
                                      {"item 2", 12, 4, Kind::Int, -1}}};
    // In the packet only the first two items share an array; the third, read from offset 12, has
    // its own member. Indexing the array with 2 to reach it would run past those two.
    oracle::ExpectServerDecodes<GCStairRandItemPacket>(randItem, [](const GCStairRandItemPacket& p) {
        return Members{{"prize", Str(p.m_randPrize)},
                       {"item 0", Str(p.m_itemValues[0])},
                       {"item 1", Str(p.m_itemValues[1])},
                       {"item 2", Str(p.m_thirdItemValue)}};
    });
    oracle::ExpectClientDefaults<GCStairRandItemPacket>(randItem);

    // The wire order is not the numeric order of the members: value 4 at 4, value 5 at 8, then
    // value 3 at 12. Sorting the reads by number would keep the size of 16 and put three values
    // into the wrong members.
    const oracle::Layout buy = {"GCStairBuyResultPacket",
                                16,
                                {{"result", 0, 4, Kind::Int, 0},
                                 {"value 4", 4, 4, Kind::Int, -1},
                                 {"value 5", 8, 4, Kind::Int, -1},
                                 {"value 3", 12, 4, Kind::Int, -1}}};
    oracle::ExpectServerDecodes<GCStairBuyResultPacket>(buy, [](const GCStairBuyResultPacket& p) {
        return Members{{"result", Str(p.m_result)},
                       {"value 4", Str(p.m_value4)},
                       {"value 5", Str(p.m_value5)},
                       {"value 3", Str(p.m_value3)}};
    });
    // The result defaults to 0 and the three values to -1, so the fresh body is four zero bytes
    // and twelve bytes of 0xFF.
    oracle::ExpectClientDefaults<GCStairBuyResultPacket>(buy);
}

TEST(FightLayoutTest, TowerChartsDecodeEveryEntryChartByChart) {
    // One 60-byte entry, laid out once and repeated for four charts of ten entries.
    struct EntryField {
        // The fields mirror the leading columns of a layout row, but the offset counts from the
        // start of the entry. The default is left out because the rows built from it all use 0.
        const char* name;
        int offset;
        int width;
        Kind kind;
    };
    // The seven fields fill the entry: the player's id up to 8, the name up to 40, four values up
    // to 56 and the last number up to 60.
    const EntryField entry[] = {{"player", 0, 8, Kind::UInt},  {"name", 8, 32, Kind::Text},
                                {"value 0", 40, 4, Kind::Int}, {"value 1", 44, 4, Kind::Int},
                                {"value 2", 48, 4, Kind::Int}, {"value 3", 52, 4, Kind::Int},
                                {"last", 56, 4, Kind::Int}};
    // The total is 4 charts * 10 entries * 60 bytes = 2400, plus five closing numbers of four
    // bytes: 2420.
    oracle::Layout charts = {"GCStairChartsDataPacket", 2420, {}};
    std::vector<std::string> names;  // the layout keeps pointers into these
    // Reserving up front keeps the strings in place. If the vector grew, it would move them, and
    // the pointers already stored in the layout could dangle, above all for short strings held
    // inside the string object. The loops add 280 + 4 names, within the 285 reserved; more fields
    // per entry need a larger number here.
    names.reserve(4 * 10 * 7 + 5);
    for (int c = 0; c < 4; ++c) {
        for (int e = 0; e < 10; ++e) {
            for (const EntryField& f : entry) {
                names.push_back(std::to_string(c) + "/" + std::to_string(e) + " " + f.name);
                // Entries run chart by chart. The name of chart 2, entry 3 lies at (2 * 10 + 3) *
                // 60 + 8 = 1388 and is called "2/3 name".
                charts.fields.push_back(
                    {names.back().c_str(), (c * 10 + e) * 60 + f.offset, f.width, f.kind, 0});
            }
        }
    }
    // The four values, one per index, come after the last entry: they start at 2400 and end before
    // 2416.
    for (int i = 0; i < 4; ++i) {
        names.push_back("chart value " + std::to_string(i));
        charts.fields.push_back({names.back().c_str(), 2400 + 4 * i, 4, Kind::Int, 0});
    }
    // The last name is a string literal, which lives as long as the program and so needs no place
    // in the vector.
    charts.fields.push_back({"chart value", 2416, 4, Kind::Int, 0});
    // The lambda builds its keys again from the indexes, with the same slash and blank as the
    // table, for example "2/3 value 1". It captures nothing, so the two spellings have to be kept
    // equal by hand.
    oracle::ExpectServerDecodes<GCStairChartsDataPacket>(charts, [](const GCStairChartsDataPacket& p) {
        Members m;
        for (int c = 0; c < 4; ++c) {
            for (int e = 0; e < 10; ++e) {
                const StairChartEntry& x = p.m_charts[c][e];
                const std::string at = std::to_string(c) + "/" + std::to_string(e) + " ";
                m[at + "player"] = Str(x.m_player);
                m[at + "name"] = Str(x.m_name);
                for (int v = 0; v < 4; ++v) m[at + "value " + std::to_string(v)] = Str(x.m_values[v]);
                m[at + "last"] = Str(x.m_lastValue);
            }
        }
        // "chart value 0" to "chart value 3" come from the array; the plain "chart value" below is
        // a different key for the separate closing member.
        for (int i = 0; i < 4; ++i) m["chart value " + std::to_string(i)] = Str(p.m_chartValues[i]);
        m["chart value"] = Str(p.m_chartValue);
        return m;
    });
}

TEST(FightLayoutTest, WorldBossAnswersDecodeEveryField) {
    // The end time comes before the begin time, at 20 and 24. The three eight-byte numbers are the
    // total hp at 8, the current hp at 28 and the damage at 40; the seven others take four bytes,
    // so 3 * 8 + 7 * 4 = 52.
    const oracle::Layout enter = {"GCWorldBossAskEnterRetEnter",
                                  52,
                                  {{"total encourage", 0, 4, Kind::Int, 0},
                                   {"encourage id", 4, 4, Kind::Int, -1},
                                   {"total hp", 8, 8, Kind::Int, 0},
                                   {"level", 16, 4, Kind::Int, 0},
                                   {"end", 20, 4, Kind::Int, 0},
                                   {"begin", 24, 4, Kind::Int, 0},
                                   {"current hp", 28, 8, Kind::Int, 0},
                                   {"rank", 36, 4, Kind::Int, -1},
                                   {"damage", 40, 8, Kind::Int, 0},
                                   {"revive", 48, 4, Kind::Int, 0}}};
    oracle::ExpectServerDecodes<GCWorldBossAskEnterRetEnter>(enter, [](const GCWorldBossAskEnterRetEnter& p) {
        return Members{{"total encourage", Str(p.m_totalEncourage)},
                       {"encourage id", Str(p.m_encourageId)},
                       {"total hp", Str(p.m_totalHp)},
                       {"level", Str(p.m_bossLevel)},
                       {"end", Str(p.m_endTime)},
                       {"begin", Str(p.m_beginTime)},
                       {"current hp", Str(p.m_currentHp)},
                       {"rank", Str(p.m_rank)},
                       {"damage", Str(p.m_damage)},
                       {"revive", Str(p.m_reviveCooldown)}};
    });

    // Both numbers behind the 32-byte name are eight bytes wide, at 32 and 40, which gives 48.
    const oracle::Layout broadcast = {
        "GCWorldBossFightBroadcast",
        48,
        {{"name", 0, 32, Kind::Text, 0}, {"damage", 32, 8, Kind::Int, 0}, {"hp after", 40, 8, Kind::Int, 0}}};
    oracle::ExpectServerDecodes<GCWorldBossFightBroadcast>(broadcast, [](const GCWorldBossFightBroadcast& p) {
        return Members{
            {"name", Str(p.m_attackerName)}, {"damage", Str(p.m_damage)}, {"hp after", Str(p.m_hpAfter)}};
    });

    // Only the id defaults to -1; the prize and the total start at 0.
    const oracle::Layout guwu = {
        "GCWorldBossGuwuResult",
        12,
        {{"id", 0, 4, Kind::Int, -1}, {"prize", 4, 4, Kind::Int, 0}, {"total", 8, 4, Kind::Int, 0}}};
    oracle::ExpectServerDecodes<GCWorldBossGuwuResult>(guwu, [](const GCWorldBossGuwuResult& p) {
        return Members{
            {"id", Str(p.m_encourageId)}, {"prize", Str(p.m_prizeValue)}, {"total", Str(p.m_totalEncourage)}};
    });

    // The field at 8 keeps the damage at 12. Leaving it out because of its name would make the
    // damage read four bytes too early.
    const oracle::Layout prize = {"GCWorldBossAttactPrize",
                                  20,
                                  {{"badge", 0, 4, Kind::Int, 0},
                                   {"gold", 4, 4, Kind::Int, 0},
                                   {"unused", 8, 4, Kind::Int, 0},
                                   {"damage", 12, 8, Kind::Int, 0}}};
    oracle::ExpectServerDecodes<GCWorldBossAttactPrize>(prize, [](const GCWorldBossAttactPrize& p) {
        return Members{{"badge", Str(p.m_badge)},
                       {"gold", Str(p.m_gold)},
                       {"unused", Str(p.m_unused)},
                       {"damage", Str(p.m_damage)}};
    });

    // The second field is eight bytes wide, not four, so the body is 12 bytes although only the
    // rank has a telling name.
    const oracle::Layout rank = {
        "GCWorldBossRankBoradcast", 12, {{"rank", 0, 4, Kind::Int, -1}, {"unused", 4, 8, Kind::Int, 0}}};
    oracle::ExpectServerDecodes<GCWorldBossRankBoradcast>(rank, [](const GCWorldBossRankBoradcast& p) {
        return Members{{"rank", Str(p.m_rank)}, {"unused", Str(p.m_unused)}};
    });

    const oracle::Layout total = {"GCWorldBossGuwuBoradcast", 4, {{"total", 0, 4, Kind::Int, 0}}};
    oracle::ExpectServerDecodes<GCWorldBossGuwuBoradcast>(total, [](const GCWorldBossGuwuBoradcast& p) {
        return Members{{"total", Str(p.m_totalEncourage)}};
    });

    // The one field still takes four bytes, so the packet that announces the beginning is not an
    // empty one.
    const oracle::Layout begin = {"GCWorldBossBegin", 4, {{"unused", 0, 4, Kind::Int, 0}}};
    oracle::ExpectServerDecodes<GCWorldBossBegin>(begin, [](const GCWorldBossBegin& p) {
        return Members{{"unused", Str(p.m_unused)}};
    });

    // Two separate four-byte fields, unlike the single eight-byte one of the rank packet, though
    // both make eight bytes.
    const oracle::Layout end = {
        "GCWorldBossEnd", 8, {{"unused 1", 0, 4, Kind::Int, 0}, {"unused 2", 4, 4, Kind::Int, 0}}};
    oracle::ExpectServerDecodes<GCWorldBossEnd>(end, [](const GCWorldBossEnd& p) {
        return Members{{"unused 1", Str(p.m_unused1)}, {"unused 2", Str(p.m_unused2)}};
    });
}

}  // namespace
