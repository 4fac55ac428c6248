// Flat layouts of the activity, adventure, ranking, VIP, tournament, rune-loot and typed-ranking
// requests checked against the hand-written oracle tables.
#include <gtest/gtest.h>

#include "Activity/CGAskExplorePacket.h"
#include "Activity/CGAskGainRechargePacket.h"
#include "Activity/CGAskHuoDongListPacket.h"
#include "Activity/CGHuoDongRewardPacket.h"
#include "LayoutOracle.h"
#include "MagicBook/CGRanksByTypePacket.h"
#include "Rank/CGAskRankingListPacket.h"
#include "Rune/CGAskBuyRuneLootTimesPacket.h"
#include "Rune/CGAskRuneLootListPacket.h"
#include "Tournament/CGMagnificentMatchPacket.h"
#include "Vip/CGAskVIPDataPacket.h"
#include "Vip/CGVIPBuySkyLadderPacket.h"

namespace {

using oracle::Kind;
using oracle::Str;

// Runs both halves of the oracle check for one packet type against the same table. T has to be
// spelled out at each call, because a lambda argument is not a std::function and the compiler
// could not deduce T from it; once T is given, the lambda converts.
template <class T>
void ExpectLayout(const oracle::Layout& layout, const std::function<oracle::Members(const T&)>& members) {
    // Gets no member callback, so the table is all it has to compare with. The decode check below
    // also needs the callback, to name the fields it looks at.
    oracle::ExpectClientDefaults<T>(layout);
    oracle::ExpectServerDecodes<T>(layout, members);
}

// Each table gives the packet's name, its body size and its rows: name, offset, width, kind and
// default. The rows leave no gaps, so an offset is the previous offset plus the previous width,
// and the last row ends at the body size.
TEST(ActivityLayoutTest, ActivityAndAdventureRequests) {
    // The default is written as 255 and not -1 because the row is one unsigned byte: all eight
    // bits set reads back as 255.
    ExpectLayout<CGAskGainRechargePacket>({"CGAskGainRechargePacket", 1, {{"kind", 0, 1, Kind::UInt, 255}}},
                                          [](const CGAskGainRechargePacket& p) {
                                              // The label repeats the row's name in the table, so
                                              // a renamed row must be renamed here too.
                                              return oracle::Members{{"kind", Str(p.m_kind)}};
                                          });
    ExpectLayout<CGAskHuoDongListPacket>({"CGAskHuoDongListPacket", 1, {{"kind", 0, 1, Kind::UInt, 255}}},
                                         [](const CGAskHuoDongListPacket& p) {
                                             return oracle::Members{{"kind", Str(p.m_kind)}};
                                         });
    // Two 4-byte values and one 8-byte value: 0 + 4 = 4, 4 + 4 = 8, 8 + 8 = 16. The unsigned
    // player row with default -1 stands for eight bytes of all ones, the value an unset guid has.
    ExpectLayout<CGHuoDongRewardPacket>({"CGHuoDongRewardPacket",
                                         16,
                                         {{"table id", 0, 4, Kind::Int, -1},
                                          {"step", 4, 4, Kind::Int, -1},
                                          {"player", 8, 8, Kind::UInt, -1}}},
                                        [](const CGHuoDongRewardPacket& p) {
                                            return oracle::Members{{"table id", Str(p.m_tableId)},
                                                                   {"step", Str(p.m_step)},
                                                                   {"player", Str(p.m_player)}};
                                        });
    // Also a single kind, but four bytes wide and signed, so its default is -1 where the one-byte
    // kinds above have 255.
    ExpectLayout<CGAskExplorePacket>({"CGAskExplorePacket", 4, {{"kind", 0, 4, Kind::Int, -1}}},
                                     [](const CGAskExplorePacket& p) {
                                         return oracle::Members{{"kind", Str(p.m_kind)}};
                                     });
}

TEST(ActivityLayoutTest, EmptyRequests) {
    // The generic parameter lets one lambda convert to the callback type of all four packets
    // below. With no rows in the tables there is no member to report, so it returns an empty list.
    const auto none = [](const auto&) { return oracle::Members{}; };
    // A size of 0 with no rows pins the request to an empty body; a field added to the class would
    // need a row here.
    ExpectLayout<CGAskRankingListPacket>({"CGAskRankingListPacket", 0, {}}, none);
    ExpectLayout<CGAskVIPDataPacket>({"CGAskVIPDataPacket", 0, {}}, none);
    ExpectLayout<CGVIPBuySkyLadderPacket>({"CGVIPBuySkyLadderPacket", 0, {}}, none);
    ExpectLayout<CGAskBuyRuneLootTimesPacket>({"CGAskBuyRuneLootTimesPacket", 0, {}}, none);
}

TEST(ActivityLayoutTest, TournamentRuneLootAndTypedRankingRequests) {
    // The defaults are mixed: the type starts at -1 while the three arguments start at 0. The rows
    // first, second and third stand for m_arg1, m_arg2 and m_arg3, at offsets 4, 8 and 12.
    ExpectLayout<CGMagnificentMatchPacket>({"CGMagnificentMatchPacket",
                                            16,
                                            {{"type", 0, 4, Kind::Int, -1},
                                             {"first", 4, 4, Kind::Int, 0},
                                             {"second", 8, 4, Kind::Int, 0},
                                             {"third", 12, 4, Kind::Int, 0}}},
                                           [](const CGMagnificentMatchPacket& p) {
                                               return oracle::Members{{"type", Str(p.m_type)},
                                                                      {"first", Str(p.m_arg1)},
                                                                      {"second", Str(p.m_arg2)},
                                                                      {"third", Str(p.m_arg3)}};
                                           });
    ExpectLayout<CGAskRuneLootListPacket>({"CGAskRuneLootListPacket", 4, {{"list", 0, 4, Kind::Int, -1}}},
                                          [](const CGAskRuneLootListPacket& p) {
                                              return oracle::Members{{"list", Str(p.m_list)}};
                                          });
    // Same width and kind as the rune-loot list request above, but the default is 0 and not -1, so
    // the two tables are not interchangeable.
    ExpectLayout<CGRanksByTypePacket>({"CGRanksByTypePacket", 4, {{"type", 0, 4, Kind::Int, 0}}},
                                      [](const CGRanksByTypePacket& p) {
                                          return oracle::Members{{"type", Str(p.m_type)}};
                                      });
}

}  // namespace
