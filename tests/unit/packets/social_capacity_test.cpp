// Counts of the friend, guild, mail, mission and player service packets against their capacities,
// read and written; and every received id of these areas at full capacity against its registered
// largest body.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "Friend/FriendReceived.h"
#include "Guild/GuildReceived.h"
#include "Mail/MailReceived.h"
#include "NetTestKit.h"
#include "PacketClientFactoryManager.h"
#include "Service/CGAskSkillLevelUpPacket.h"
#include "Service/CGSellItemPacket.h"
#include "Service/ServiceReceived.h"

namespace {

using nettest::Le32;
using nettest::Le64;

// The negative-count case asks for bodies with -1 elements, which would mean a negative number of
// zero bytes. Clamping to 0 leaves just the fixed part of the body.
std::string Zeros(int n) {
    return nettest::Zeros(n > 0 ? n : 0);
}

// One counted packet as the two capacity tests see it. The capacity is written as a plain number
// in the table and not taken from the packet class, so changing a class's limit makes these tests
// fail until the table is changed too. The hand-written body is likewise independent of the
// packet's own writer.
struct CapacityCase {
    const char* name;
    int capacity;
    // A packet whose count is `n`, for writing.
    std::function<std::unique_ptr<Packet>(int n)> make;
    // A fresh packet to read into.
    std::function<std::unique_ptr<Packet>()> fresh;
    // A body carrying `n` elements, written by hand.
    std::function<std::string(int n)> body;
};

template <class T>
std::function<std::unique_ptr<Packet>()> Fresh() {
    // The std::function's return type turns the unique_ptr<T> into a unique_ptr<Packet>, so rows
    // of different classes fit one table.
    return [] { return std::make_unique<T>(); };
}

// Sets a packet's count member and hands it back as a Packet.
template <class T>
std::function<std::unique_ptr<Packet>(int)> WithCount(std::function<void(T&, int)> set) {
    // The setter is captured by copy because the returned function is called long after this one
    // has ended. Each call makes a new packet and changes its count alone; the elements keep their
    // defaults.
    return [set](int n) -> std::unique_ptr<Packet> {
        auto packet = std::make_unique<T>();
        set(*packet, n);
        return packet;
    };
}

// Each body is the packet's fixed part followed by n zeroed elements. For friends that is 12 + 88
// * n bytes, or 11276 at the capacity of 128; for guilds it is 4 + 291 * n, or 873004 at 3000.
const CapacityCase kCases[] = {
    {"friends", 128, WithCount<GCFriendListPacket>([](auto& p, int n) { p.m_count = n; }),
     Fresh<GCFriendListPacket>(), [](int n) { return Le32(n) + Le32(0) + Le32(0) + Zeros(88 * n); }},
    {"friend heroes", 6, WithCount<GCFriendDetailPacket>([](auto& p, int n) { p.m_heroCount = n; }),
     Fresh<GCFriendDetailPacket>(), [](int n) { return Le32(n) + Le64(1) + Zeros(8 * n); }},
    {"guild members", 200, WithCount<GCFactionViewMemsPacket>([](auto& p, int n) { p.m_count = n; }),
     Fresh<GCFactionViewMemsPacket>(), [](int n) { return Le32(n) + Zeros(104 * n); }},
    {"guilds", 3000, WithCount<GCListFactionPacket>([](auto& p, int n) { p.m_count = n; }),
     Fresh<GCListFactionPacket>(), [](int n) { return Le32(n) + Zeros(291 * n); }},
    {"applications", 200, WithCount<GCListFactionAppliesPacket>([](auto& p, int n) { p.m_count = n; }),
     Fresh<GCListFactionAppliesPacket>(), [](int n) { return Le32(n) + Zeros(80 * n); }},
    {"changed applications", 5, WithCount<GCApplyInfoChangedPacket>([](auto& p, int n) { p.m_count = n; }),
     Fresh<GCApplyInfoChangedPacket>(), [](int n) { return Le32(n) + Zeros(8 * n); }},
    {"mails", 100, WithCount<GCMailOpenPacket>([](auto& p, int n) { p.m_box.m_count = n; }),
     Fresh<GCMailOpenPacket>(), [](int n) { return Le64(1) + Le32(n) + Zeros(416 * n); }},
    {"missions", 256, WithCount<GCMissionListPacket>([](auto& p, int n) { p.m_count = n; }),
     Fresh<GCMissionListPacket>(), [](int n) { return Le32(n) + Zeros(28 * n); }},
    {"achievements", 512, WithCount<GCRetAchievementPacket>([](auto& p, int n) { p.m_count = n; }),
     Fresh<GCRetAchievementPacket>(), [](int n) { return Le32(n) + Zeros(24 * n); }},
    {"hand books", 3, WithCount<GCHandbookPacket>([](auto& p, int n) { p.m_count = n; }),
     Fresh<GCHandbookPacket>(),
     [](int n) {
         std::string body = Le32(n);
         // Each book is a kind and an entry count of 0, so this row tests the outer count alone: 4
         // + 3 * 8 = 28 bytes at capacity. With n = -1 the loop does not run.
         for (int i = 0; i < n; ++i) body += Le32(i) + Le32(0);
         return body;
     }},
    {"hand book entries", 256, WithCount<GCHandbookPacket>([](auto& p, int n) {
         // One book has to be present for its inner count to be written at all. The outer count
         // therefore stays within its limit while the inner one is tested.
         p.m_count = 1;
         p.m_books[0].m_count = n;
     }),
     Fresh<GCHandbookPacket>(), [](int n) { return Le32(1) + Le32(0) + Le32(n) + Zeros(8 * n); }},
    {"skill items", 5, WithCount<CGAskSkillLevelUpPacket>([](auto& p, int n) { p.m_itemCount = n; }),
     Fresh<CGAskSkillLevelUpPacket>(), [](int n) { return Le64(1) + Le32(0) + Le32(n) + Zeros(8 * n); }},
    {"items sold", 512, WithCount<CGSellItemPacket>([](auto& p, int n) { p.m_count = n; }),
     Fresh<CGSellItemPacket>(), [](int n) { return std::string("\x01", 1) + Le32(n) + Zeros(16 * n); }},
};

TEST(SocialCapacityTest, ACountAtCapacityIsWrittenAndOneMoreIsRefused) {
    for (const CapacityCase& c : kCases) {
        nettest::Codec codec;
        auto full = c.make(c.capacity);
        // The flag starts with the opposite of the expected result, here and before the oversized
        // write, so a call that never sets it is caught.
        bool ok = false;
        const std::string body = codec.Body(*full, &ok);
        EXPECT_TRUE(ok) << c.name;
        // Just the lengths are compared: the packet writes its elements' defaults, while the
        // hand-written body holds zeros.
        EXPECT_EQ(body.size(), c.body(c.capacity).size()) << c.name;

        auto over = c.make(c.capacity + 1);
        ok = true;
        EXPECT_EQ(codec.Frame(*over, &ok), "") << c.name;
        EXPECT_FALSE(ok) << c.name;
        // The refusal must also take back what the frame had already put into the output, or those
        // bytes would go out ahead of the next packet.
        EXPECT_EQ(codec.Output().Length(), 0) << c.name << ": nothing of it stays queued";
    }
}

TEST(SocialCapacityTest, ACountAtCapacityIsReadAndOneMoreIsRefused) {
    for (const CapacityCase& c : kCases) {
        nettest::Codec codec;
        auto full = c.fresh();
        const std::string fullBody = c.body(c.capacity);
        EXPECT_TRUE(codec.Read(*full, fullBody)) << c.name;
        EXPECT_EQ(full->GetSize(), static_cast<int>(fullBody.size())) << c.name;

        auto over = c.fresh();
        // The body really carries all capacity + 1 elements, so the read is refused for its count
        // and not because it ran out of bytes.
        const std::string overBody = c.body(c.capacity + 1);
        EXPECT_FALSE(codec.Read(*over, overBody)) << c.name;
        // A body with one element is the yardstick: 100 bytes for friends, of which 12 are the
        // fixed part. A size below it shows that the reader stopped before finishing a first
        // element.
        EXPECT_LT(over->GetSize(), static_cast<int>(c.body(1).size())) << c.name << ": no element is read";
        // Leftover bytes would be taken for the start of the next frame.
        EXPECT_EQ(codec.Input().Length(), 0) << c.name << ": the refused frame is consumed whole";

        // A negative count moves no element.
        auto negative = c.fresh();
        // With a count of -1 the body is the fixed part alone, for friends 12 bytes. The read
        // succeeds and must report exactly that size, so a negative count behaves like an empty
        // list.
        const std::string none = c.body(-1);
        EXPECT_TRUE(codec.Read(*negative, none)) << c.name;
        EXPECT_EQ(negative->GetSize(), static_cast<int>(none.size())) << c.name;
    }
}

// Every received id of these areas, with what makes its body as large as it can be.
struct LargestCase {
    // The id is the key for creating the packet in the registry and for looking up its largest
    // body, so it must belong to the class that the row's fill function expects.
    int id;
    std::function<void(Packet&)> fill;
};

template <class T>
std::function<void(Packet&)> Fill(std::function<void(T&)> fill) {
    // The cast is not checked at run time. A row whose id makes another class than T would write
    // through the wrong type.
    return [fill](Packet& packet) { fill(static_cast<T&>(packet)); };
}
// For packets that have no count or mask to raise. It must stay above kLargest: both are set up at
// run time in the order they are defined, and the table copies this function.
const std::function<void(Packet&)> kAsItIs = [](Packet&) {};

// Unlike kCases, these rows use the classes' own capacity constants, since the question here is
// whether the registered size keeps up with them. A received packet added to one of the four areas
// needs a row here too.
const LargestCase kLargest[] = {
    {463, Fill<GCFriendListPacket>([](auto& p) { p.m_count = GCFriendListPacket::kCapacity; })},
    {465, kAsItIs},
    {467, Fill<GCFriendInteractPacket>([](auto& p) { p.m_mask = 0xF; })},
    {472, Fill<GCFriendDetailPacket>([](auto& p) { p.m_heroCount = GCFriendDetailPacket::kHeroCapacity; })},
    {687, kAsItIs},
    {693, Fill<GCFactionViewMemsPacket>([](auto& p) { p.m_count = GCFactionViewMemsPacket::kCapacity; })},
    {694, kAsItIs},
    {695, kAsItIs},
    {696, kAsItIs},
    {700, kAsItIs},
    {701, kAsItIs},
    {702, kAsItIs},
    {706, kAsItIs},
    {707, kAsItIs},
    {708, kAsItIs},
    {709, kAsItIs},
    {711, Fill<GCListFactionPacket>([](auto& p) { p.m_count = GCListFactionPacket::kCapacity; })},
    {713, kAsItIs},
    {715, kAsItIs},
    {717, kAsItIs},
    {718, kAsItIs},
    {721,
     Fill<GCListFactionAppliesPacket>([](auto& p) { p.m_count = GCListFactionAppliesPacket::kCapacity; })},
    {722, kAsItIs},
    {724, Fill<GCApplyInfoChangedPacket>([](auto& p) { p.m_count = GCApplyInfoChangedPacket::kCapacity; })},
    {120, kAsItIs},
    {122, Fill<GCMailOpenPacket>([](auto& p) { p.m_box.m_count = MailBoxData::kCapacity; })},
    {251, Fill<GCMissionListPacket>([](auto& p) { p.m_count = GCMissionListPacket::kCapacity; })},
    {252, kAsItIs},
    {253, kAsItIs},
    {68, kAsItIs},
    {182, kAsItIs},
    {234, Fill<GCRetAchievementPacket>([](auto& p) { p.m_count = GCRetAchievementPacket::kCapacity; })},
    {452, kAsItIs},
    {454, kAsItIs},
    {484, Fill<GCHandbookPacket>([](auto& p) {
         p.m_count = GCHandbookPacket::kCapacity;
         // Each book in the array is filled, as a full outer count alone would leave the inner
         // lists empty. With the capacities 3 and 256 from kCases the body is 4 + 3 * (8 + 256 *
         // 8) = 6172 bytes.
         for (HandbookNum& book : p.m_books) book.m_count = HandbookNum::kCapacity;
     })},
    {485, kAsItIs},
    {487, kAsItIs},
    {488, kAsItIs},
    {490, kAsItIs},
};

// Keeps the id of each registration row and drops the rest; the comma after it makes the four
// lists expand into one array initializer. Ids added to the lists therefore arrive here by
// themselves.
#define GAME_SOCIAL_ROW_ID(id, Class, Factory, maxBody) id,
const int kSocialIds[] = {
    GAME_RECEIVED_FRIEND_PACKETS(GAME_SOCIAL_ROW_ID) GAME_RECEIVED_GUILD_PACKETS(GAME_SOCIAL_ROW_ID)
        GAME_RECEIVED_MAIL_PACKETS(GAME_SOCIAL_ROW_ID) GAME_RECEIVED_SERVICE_PACKETS(GAME_SOCIAL_ROW_ID)};
#undef GAME_SOCIAL_ROW_ID

TEST(SocialCapacityTest, EveryReceivedIdAtFullCapacityFitsItsLargestBody) {
    std::set<int> covered;
    for (const LargestCase& c : kLargest) covered.insert(c.id);
    // Equality works both ways: it fails for a registered id without a row and for a row whose id
    // is not registered.
    EXPECT_EQ(covered, std::set<int>(std::begin(kSocialIds), std::end(kSocialIds)))
        << "one case for each received id of these areas";
    // The set swallows repeated ids, so a duplicate row shows up as a smaller set than table.
    EXPECT_EQ(covered.size(), std::size(kLargest));

    PacketClientFactoryManager registry;
    ASSERT_TRUE(registry.Init());
    for (const LargestCase& c : kLargest) {
        const short id = static_cast<short>(c.id);
        // The packet comes from the registry and has to go back through RemovePacket, so it is
        // held as a plain pointer and not deleted here.
        Packet* packet = registry.CreatePacket(id);
        ASSERT_NE(packet, nullptr) << c.id;
        c.fill(*packet);
        nettest::Codec codec;
        bool ok = false;
        const std::string body = codec.Body(*packet, &ok);
        ASSERT_TRUE(ok) << c.id;
        // The registered maximum may be larger than the real body but not smaller, or a full
        // packet would be turned away by its length.
        EXPECT_LE(body.size(), registry.GetPacketMaxSize(id)) << c.id;
        EXPECT_TRUE(registry.AcceptsBodyLength(id, static_cast<int>(body.size()))) << c.id;

        // And it reads back whole into a packet from the registry.
        packet->CleanUp();
        // The same object is read into after its cleanup, so the values come from the body and not
        // from the earlier fill.
        EXPECT_TRUE(codec.Read(*packet, body)) << c.id;
        EXPECT_EQ(packet->GetSize(), static_cast<int>(body.size())) << c.id;
        EXPECT_TRUE(registry.RemovePacket(packet));
    }
    registry.Release();
}

TEST(SocialCapacityTest, TheTwoApplicationSignalsAcceptOnlyAnEmptyBody) {
    PacketClientFactoryManager registry;
    ASSERT_TRUE(registry.Init());
    // Both sides of the only allowed length are tried: one byte too many, and a negative length,
    // which must not pass as merely being small enough.
    for (short id : {694, 695}) {
        EXPECT_TRUE(registry.AcceptsBodyLength(id, 0)) << id;
        EXPECT_FALSE(registry.AcceptsBodyLength(id, 1)) << id;
        EXPECT_FALSE(registry.AcceptsBodyLength(id, -1)) << id;
    }
    registry.Release();
}

}  // namespace
