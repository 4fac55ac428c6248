// The login, time, result, announcement and charge packets: default bodies, golden bytes of the
// requests, framing, round trips, resets, and the announcement's type-dependent tail.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "Announcement/CGRequestAnnounSystemPacket.h"
#include "Announcement/GCGameAnnouncementPacket.h"
#include "Charge/CGAskChargePacket.h"
#include "Charge/CGStoneBuyExpPacket.h"
#include "Charge/GCRetChargePacket.h"
#include "Login/CGAskClosePacket.h"
#include "Login/CGAskEnterScenePacket.h"
#include "Login/CGAskRolelistPacket.h"
#include "Login/CGAskUserDataPacket.h"
#include "Login/CGCheckSameNamePacket.h"
#include "Login/CGCreateRolePacket.h"
#include "Login/CGHeartBeatPacket.h"
#include "Login/CGPerformanceTestPacket.h"
#include "Login/GCRetEnterScenePacket.h"
#include "Login/GCRetRolelistPacket.h"
#include "Login/GCRetUserDataReadyPacket.h"
#include "Login/GCTimePacket.h"
#include "NetTestKit.h"
#include "Result/GCGameResultPacket.h"

namespace {

using nettest::Le16;
using nettest::Le32;
using nettest::Le64;
using nettest::Zeros;

// Four bytes of FF, the default of many integer fields.
const std::string kMinus1 = Le32(-1);
// Eight bytes of FF, the guid that stands for none.
const std::string kNone = Le64(~0ull);

// One row per packet class. The row holds a factory and not a packet, so each test starts from a
// fresh object and cannot see values left behind by another test.
struct PacketCase {
    const char* name;
    int id;
    std::function<std::unique_ptr<Packet>()> make;
    std::string defaults;  // the body of a fresh packet
};

// Hides the concrete class behind the base pointer so that all rows fit in one table; T has to be
// default constructible and derived from Packet.
template <class T>
std::function<std::unique_ptr<Packet>()> Maker() {
    return [] { return std::make_unique<T>(); };
}

// The rows use the two constants above while the table itself is being built. Objects at namespace
// scope in one file are initialised in the order of their definition, so the table must stay below
// them. A new packet needs its fields here in wire order, since three tests run over this table.
const PacketCase kCases[] = {
    {"CGHeartBeatPacket", 1, Maker<CGHeartBeatPacket>(), ""},
    {"GCTimePacket", 2, Maker<GCTimePacket>(), Le64(0)},
    {"GCGameResultPacket", 5, Maker<GCGameResultPacket>(), kMinus1 + kMinus1 + Le32(0) + Zeros(40) + kNone},
    {"CGPerformanceTestPacket", 10, Maker<CGPerformanceTestPacket>(), Zeros(12) + kNone},
    {"CGAskRolelistPacket", 40, Maker<CGAskRolelistPacket>(),
     Zeros(40) + kMinus1 + kMinus1 + Zeros(16) + Zeros(64) + kMinus1},
    {"GCRetRolelistPacket", 41, Maker<GCRetRolelistPacket>(), kNone},
    {"CGCreateRolePacket", 42, Maker<CGCreateRolePacket>(),
     Zeros(40) + kMinus1 + Zeros(32) + kMinus1 + kMinus1 + kMinus1 + Zeros(40)},
    {"CGAskUserDataPacket", 43, Maker<CGAskUserDataPacket>(), kNone + kMinus1},
    {"GCRetUserDataReadyPacket", 44, Maker<GCRetUserDataReadyPacket>(), ""},
    {"CGAskEnterScenePacket", 45, Maker<CGAskEnterScenePacket>(), kMinus1},
    {"GCRetEnterScenePacket", 46, Maker<GCRetEnterScenePacket>(), kMinus1 + kNone},
    {"CGAskClosePacket", 47, Maker<CGAskClosePacket>(), ""},
    {"CGCheckSameNamePacket", 48, Maker<CGCheckSameNamePacket>(), Zeros(40) + Zeros(32) + kMinus1},
    {"CGAskChargePacket", 340, Maker<CGAskChargePacket>(), kMinus1},
    {"GCRetChargePacket", 341, Maker<GCRetChargePacket>(), Le32(0) + kMinus1 + kMinus1 + Zeros(40)},
    {"GCGameAnnouncementPacket", 448, Maker<GCGameAnnouncementPacket>(),
     kMinus1 + kMinus1 + Le32(0) + Zeros(32) + Le32(0) + Le32(0)},
    {"CGRequestAnnounSystemPacket", 449, Maker<CGRequestAnnounSystemPacket>(), kMinus1},
    {"CGStoneBuyExpPacket", 459, Maker<CGStoneBuyExpPacket>(), Le32(0) + Le32(0) + kMinus1 + kNone},
};

TEST(LoginPacketsTest, EachClassHasItsIdAndDefaultBody) {
    nettest::Codec codec;
    for (const PacketCase& c : kCases) {
        auto packet = c.make();
        EXPECT_EQ(packet->GetPacketID(), c.id) << c.name;
        EXPECT_EQ(packet->GetEncryptFlag(), 0) << c.name;
        bool ok = false;
        EXPECT_EQ(codec.Body(*packet, &ok), c.defaults) << c.name;
        EXPECT_TRUE(ok) << c.name;
        // The size is compared after the body has been written. A packet that was just cleaned up
        // reports 0, so asking earlier would not give the body length.
        EXPECT_EQ(packet->GetSize(), static_cast<int>(c.defaults.size())) << c.name;
    }
}

// A body the same size as the defaults with every byte `fill`: every field non-default.
std::string Patterned(const PacketCase& c, char fill) {
    // The length comes from the defaults, so this only suits packets whose fixed part is complete
    // without a tail. A fill byte other than 00 and FF makes sure that no integer field equals its
    // default of 0 or -1.
    return std::string(c.defaults.size(), fill);
}

TEST(LoginPacketsTest, EveryBodyReadsBackToTheSameBytes) {
    for (const PacketCase& c : kCases) {
        nettest::Codec codec;
        auto packet = c.make();
        const std::string body = Patterned(c, '\x05');  // announcement type 0x05050505: fixed part only
        // A new codec for each case keeps input left by a failing packet away from the next one.
        ASSERT_TRUE(codec.Read(*packet, body)) << c.name;
        EXPECT_EQ(packet->GetSize(), static_cast<int>(body.size())) << c.name;
        EXPECT_EQ(codec.Body(*packet), body) << c.name;
    }
}

TEST(LoginPacketsTest, AResetPacketWritesTheSameBytesAsAFreshOne) {
    for (const PacketCase& c : kCases) {
        nettest::Codec codec;
        auto packet = c.make();
        ASSERT_TRUE(codec.Read(*packet, Patterned(c, '\x07'))) << c.name;
        // A packet without fields has the same empty body whether filled or fresh, so the check
        // that the read changed something would fail for it.
        if (!c.defaults.empty()) {
            ASSERT_NE(codec.Body(*packet), c.defaults) << c.name << " was filled";
        }
        packet->CleanUp();
        // The size must be checked before the body is written again, because writing sets it to
        // the body length.
        EXPECT_EQ(packet->GetSize(), 0) << c.name;
        EXPECT_EQ(codec.Body(*packet), c.defaults) << c.name;
        EXPECT_EQ(codec.Body(*packet), codec.Body(*c.make())) << c.name;
    }
}

// The frame head is a two-byte id, a one-byte flag and a four-byte body length. For an empty body
// the last two are zero, which leaves the id and five zero bytes.
TEST(LoginPacketsTest, AnEmptyBodyIsFramedAsSevenBytes) {
    nettest::Codec codec;
    CGHeartBeatPacket heartBeat;
    heartBeat.m_value = 99;  // held, never sent
    EXPECT_EQ(codec.Frame(heartBeat), Le16(1) + Zeros(5));
    CGAskClosePacket close;
    EXPECT_EQ(codec.Frame(close), Le16(47) + Zeros(5));
}

TEST(LoginPacketsTest, AFrameCarriesIdFlagAndBodyLength) {
    nettest::Codec codec;
    CGAskRolelistPacket packet;
    const std::string frame = codec.Frame(packet);
    ASSERT_EQ(frame.size(), 7u + 132u);
    // 0x28 is id 40, then flag 0, then 0x84 = 132 as a little-endian length, which counts the body
    // without the seven head bytes. The explicit 7 is needed because the literal contains zero
    // bytes and would otherwise end at the first of them.
    EXPECT_EQ(frame.substr(0, 7), std::string("\x28\x00\x00\x84\x00\x00\x00", 7));
}

TEST(LoginPacketsTest, RoleListRequestAsTheLoginBuildsIt) {
    CGAskRolelistPacket packet;
    packet.m_userId.Set("u-10086");
    packet.m_zero = 0;
    packet.m_serverId = 7;
    packet.m_version.Set("1.11.0");
    packet.m_channel = 97;
    nettest::Codec codec;
    // Texts are padded with zeros to their field width: 7 + 33 = 40 for the user id and 6 + 58 =
    // 64 for the version. The 16 zeros between the server and the version are a field that is sent
    // although nothing sets it.
    const std::string expected = std::string("u-10086") + Zeros(33) + Le32(0) + Le32(7) + Zeros(16) +
                                 std::string("1.11.0") + Zeros(58) + Le32(97);
    EXPECT_EQ(codec.Body(packet), expected);
}

TEST(LoginPacketsTest, CreateRoleAndSameNameRequests) {
    CGCreateRolePacket create;
    create.m_userId.Set("u-1");
    create.m_zero = 0;
    create.m_roleName.Set("Ilse");
    create.m_heroTableId = 1001;
    create.m_channel = 97;
    create.m_head = 2;
    nettest::Codec codec;
    // The user id takes 3 + 37 = 40 bytes and the role name 4 + 28 = 32, so the table id begins at
    // offset 40 + 4 + 32 = 76.
    EXPECT_EQ(codec.Body(create), std::string("u-1") + Zeros(37) + Le32(0) + std::string("Ilse") + Zeros(28) +
                                      Le32(1001) + Le32(97) + Le32(2) + Zeros(40))
        << "no device address: 40 zero bytes";

    CGCheckSameNamePacket same;
    same.m_userId.Set("u-1");
    // Longer than the field on purpose. The text is cut to 31 characters so that the last of the
    // 32 bytes stays zero and the field still ends as a C string.
    same.m_roleName.Set("a name far too long for its thirty-two byte field");
    const std::string body = codec.Body(same);
    ASSERT_EQ(body.size(), 76u);
    // The name begins at 40, directly behind the user id, and the last four bytes begin at 72. An
    // overlong name must not spill into them, so they still hold the default -1.
    EXPECT_EQ(body.substr(40, 32), std::string("a name far too long for its thi") + Zeros(1));
    EXPECT_EQ(body.substr(72), kMinus1);
}

// Both the all-ones guid and 0 count as no role. The value 1 is the nearest neighbour of 0, and
// the last case has bits in both halves of the guid.
TEST(LoginPacketsTest, ARoleGuidOfNoneOrZeroMeansNoRole) {
    const struct {
        unsigned long long guid;
        bool role;
    } cases[] = {{~0ull, false}, {0, false}, {1, true}, {0x0000000100000002ull, true}};
    for (const auto& c : cases) {
        nettest::Codec codec;
        auto packet = std::make_unique<GCRetRolelistPacket>();
        ASSERT_TRUE(codec.Read(*packet, Le64(c.guid)));
        EXPECT_EQ(packet->HasRole(), c.role) << std::hex << c.guid;
    }
}

// The fixed part is 48 bytes and the list count 4, so an announcement without a tail is 52 bytes
// long. Types 6 and 7 read as many ids as the count says, at most five and three. The other types
// in the table have a tail of fixed length or none, and an unknown type such as 40 is accepted
// with none.
TEST(AnnouncementTest, TheTypeDecidesWhatFollowsTheFixedPart) {
    const std::string fixed = Le32(77) + Le32(0) /* type, replaced below */ + Le32(3) + Zeros(32) + Le32(4);
    const struct {
        int type;
        int count;
        std::string tail;  // as the wire carries it
        bool ok;
        int size;
    } cases[] = {
        {1, 0, Le32(1001) + Le32(5), true, 60},
        {2, 0, Le32(2001) + Le32(5), true, 60},
        {3, 0, Le32(1001) + Le32(6) + Le32(5), true, 64},
        {4, 0, Le32(2001) + Le32(6), true, 60},
        {5, 0, Le32(2001), true, 56},
        {6, 0, "", true, 52},
        {6, 5, Le32(1) + Le32(2) + Le32(3) + Le32(4) + Le32(5), true, 72},
        {6, 6, Le32(1) + Le32(2) + Le32(3) + Le32(4) + Le32(5) + Le32(6), false, 52},
        {6, -2, "", true, 52},
        {7, 3, Le32(1) + Le32(2) + Le32(3), true, 64},
        {7, 4, Le32(1) + Le32(2) + Le32(3) + Le32(4), false, 52},
        {8, 0, Le32(17001) + Le32(2001), true, 60},
        {9, 0, Le32(17001), true, 56},
        {10, 0, Le32(17001), true, 56},
        {11, 0, Le32(17001), true, 56},
        {12, 0, "", true, 52},
        {13, 0, Le32(17001), true, 56},
        {40, 0, "", true, 52},
    };
    for (const auto& c : cases) {
        std::string body = fixed;
        // The type is the second integer, at offset 4. Replacing four bytes by four leaves all
        // later offsets as they are.
        body.replace(4, 4, Le32(c.type));
        // The count is sent for every type, also for those without a list.
        body += Le32(c.count) + c.tail;
        nettest::Codec codec;
        auto in = std::make_unique<GCGameAnnouncementPacket>();
        EXPECT_EQ(codec.Read(*in, body), c.ok) << "type " << c.type << " count " << c.count;
        EXPECT_EQ(in->GetSize(), c.size) << "type " << c.type << " count " << c.count;
        if (!c.ok) {
            // The size of 52 and the untouched first elements show together that the count is
            // checked before any element is read. A check inside the loop would already have
            // filled the arrays.
            EXPECT_EQ(in->m_heroIds[0], -1) << "no element of a refused list";
            EXPECT_EQ(in->m_equipIds[0], -1) << "no element of a refused list";
            continue;
        }
        EXPECT_EQ(codec.Input().Length(), 0);
        // Written back from the fields it gives the same bytes.
        EXPECT_EQ(codec.Body(*in), body) << "type " << c.type;
    }
}

TEST(AnnouncementTest, FieldsLandWhereTheirMeaningSays) {
    // The name starts at offset 12 and is padded to 32 bytes, which puts the list count at offset
    // 48.
    const std::string fixed =
        Le32(77) + Le32(3) + Le32(3) + std::string("Ayla") + Zeros(28) + Le32(4) + Le32(0);
    nettest::Codec codec;
    auto packet = std::make_unique<GCGameAnnouncementPacket>();
    // For type 3 the tail is hero id, second number, number. The second number comes first on the
    // wire, so 6 and 5 are chosen to differ and would reveal a swap.
    ASSERT_TRUE(codec.Read(*packet, fixed + Le32(1001) + Le32(6) + Le32(5)));
    EXPECT_EQ(packet->m_templateId, 77);
    EXPECT_STREQ(packet->m_playerName.c_str(), "Ayla");
    EXPECT_EQ(packet->m_heroIds[0], 1001);
    EXPECT_EQ(packet->m_secondNumber, 6);
    EXPECT_EQ(packet->m_number, 5);

    auto list = std::make_unique<GCGameAnnouncementPacket>();
    std::string seven = fixed;
    seven.replace(4, 4, Le32(7));
    // Offset 48 is the list count. Type 7 puts its ids into the equipment array, where type 6 uses
    // the hero array.
    seven.replace(48, 4, Le32(2));
    ASSERT_TRUE(codec.Read(*list, seven + Le32(2001) + Le32(2002)));
    EXPECT_EQ(list->m_equipIds[0], 2001);
    EXPECT_EQ(list->m_equipIds[1], 2002);
    // Slots behind the count keep their default of -1.
    EXPECT_EQ(list->m_equipIds[2], -1);
}

// The writer has to apply the same limit as the reader. A frame abandoned halfway must also be
// taken out of the output, since its bytes would otherwise stand in front of the next frame and be
// read as its head.
TEST(AnnouncementTest, ARefusedListIsRefusedWhenWrittenToo) {
    GCGameAnnouncementPacket packet;
    packet.m_type = 6;
    packet.m_listCount = 6;
    nettest::Codec codec;
    // Starts as true so that the false below can only come from the call.
    bool ok = true;
    EXPECT_EQ(codec.Frame(packet, &ok), "");
    EXPECT_FALSE(ok);
    EXPECT_EQ(codec.Output().Length(), 0) << "nothing of it stays queued";
}

}  // namespace
