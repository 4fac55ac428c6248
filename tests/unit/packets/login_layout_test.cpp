// Flat layouts of the login packets checked against the hand-written oracle tables.
#include <gtest/gtest.h>

#include "LayoutOracle.h"
#include "Login/CGAskRolelistPacket.h"
#include "Login/GCRetEnterScenePacket.h"

namespace {

using oracle::Kind;

TEST(LoginLayoutTest, RoleListRequestDefaults) {
    // Each row gives name, offset, width, kind and default. The rows leave no gap, each offset
    // being the previous offset plus its width, and the last one ends at 128 + 4 = 132, the total
    // size.
    const oracle::Layout layout = {"CGAskRolelistPacket", 132,
                                   {{"user id", 0, 40, Kind::Text, 0},
                                    {"zero", 40, 4, Kind::Int, -1},
                                    {"server", 44, 4, Kind::Int, -1},
                                    {"unused", 48, 16, Kind::Text, 0},
                                    {"version", 64, 64, Kind::Text, 0},
                                    {"channel", 128, 4, Kind::Int, -1}}};
    oracle::ExpectClientDefaults<CGAskRolelistPacket>(layout);
}

TEST(LoginLayoutTest, EnterSceneAnswerDecodesEveryField) {
    // A guid defaults to all bits set, written here as -1 in an unsigned row of eight bytes.
    const oracle::Layout layout = {"GCRetEnterScenePacket", 12,
                                   {{"result", 0, 4, Kind::Int, -1}, {"guid", 4, 8, Kind::UInt, -1}}};
    // The member names must match the names in the rows above, because they tie each decoded value
    // to its row.
    oracle::ExpectServerDecodes<GCRetEnterScenePacket>(layout, [](const GCRetEnterScenePacket& p) {
        return oracle::Members{{"result", oracle::Str(p.m_result)}, {"guid", oracle::Str(p.m_guid)}};
    });
    oracle::ExpectClientDefaults<GCRetEnterScenePacket>(layout);
}

}  // namespace
