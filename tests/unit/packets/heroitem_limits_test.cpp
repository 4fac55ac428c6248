// Limits of the hero, player, chat, manufacture and item packets: every counted field accepts its
// capacity and refuses one more in both directions; every received id's fullest body fits its
// registered largest body; and a pooled packet read again with less data keeps nothing of its last use.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Chat/GCChatPacket.h"
#include "Hero/CGDecomposeHeroPacket.h"
#include "Hero/CGTrainHeroPacket.h"
#include "Hero/CGUpGrowRateHeroPacket.h"
#include "HeroItem/HeroItemReceived.h"
#include "HeroItemBytes.h"
#include "Item/CGCompoundPacket.h"
#include "Item/CGUseItemPacket.h"
#include "LineUp/CGReplaceFightHeroPacket.h"
#include "LineUp/CGSetMatrixObjectPacket.h"
#include "Manufacture/CGEquipManufacturePacket.h"
#include "NetTestKit.h"
#include "PacketClientFactoryManager.h"

namespace {

using namespace heroitem;

// The table id decides how an item entry is laid out. The equip id gives the largest entry and
// serves the size checks, while the goods id gives the 17-byte entry that the capacity row counts
// on.
constexpr int kEquipTableId = 10000001;
constexpr int kGoodsTableId = 12000001;

// ---- capacities ----

struct CapacityRow {
    const char* name;
    // Written as a plain number in the rows instead of being taken from the packet's constant, so
    // a changed limit in a packet makes its row fail rather than follow along unnoticed.
    int capacity;
    int countOffset;     // where the 4-byte count sits
    int elementsOffset;  // where the first element starts (the count may travel apart from it)
    // Must hold for each element that setCount produces, because the expected size is capacity
    // times this value: 50 chat messages at 319 bytes add 15950 bytes to the empty body.
    int elementSize;
    // Equals elementsOffset in each row. Fields lying between the count and the elements are
    // therefore still read before the refusal: CGTrainHeroPacket has its count at 4 to 7 and its
    // first element at 16, and stops at 16.
    int refusedSize;  // bytes read when the count is refused: nothing of any element
    // Gives a new packet on each call, so no case inherits fields from the one before. The object
    // is destroyed through a Packet pointer, which needs Packet to have a virtual destructor.
    std::function<std::unique_ptr<Packet>()> make;
    std::function<void(Packet&, int)> setCount;  // sets the count and makes that many elements sendable
};

// Hides the packet type behind Packet so that rows of different classes fit in one vector. The
// static_cast in the setter holds only for packets from the same row's make, since both come from
// the same T; never mix the two members of different rows.
template <class T>
CapacityRow Row(const char* name, int capacity, int countOffset, int elementsOffset, int elementSize,
                int refusedSize, std::function<void(T&, int)> set) {
    return {name,
            capacity,
            countOffset,
            elementsOffset,
            elementSize,
            refusedSize,
            [] { return std::unique_ptr<Packet>(std::make_unique<T>()); },
            [set](Packet& packet, int n) { set(static_cast<T&>(packet), n); }};
}

// The rows are built on the first call and shared afterwards. Offsets and sizes are in bytes from
// the start of the body, so a change to a packet's wire layout has to be repeated here.
const std::vector<CapacityRow>& CapacityRows() {
    static const std::vector<CapacityRow> rows = {
        Row<GCNewItemListPacket>("GCNewItemListPacket", 512, 13, 17, 17, 17,
                                 [](GCNewItemListPacket& p, int n) {
                                     p.m_count = n;
                                     // The refusal case passes 513. The clamp keeps the loop
                                     // within the 512 entries, and only the count carries the
                                     // excess.
                                     for (int i = 0; i < std::min(n, 512); ++i) {
                                         // The element size of 17 holds for goods entries; an
                                         // equip id here would make each entry longer and break
                                         // the size sum.
                                         p.m_items[i].m_item.m_tableId = kGoodsTableId;
                                     }
                                 }),
        Row<GCItemDeletePacket>("GCItemDeletePacket", 512, 1, 5, 10, 5,
                                [](GCItemDeletePacket& p, int n) { p.m_count = n; }),
        Row<GCItemListNotifyPacket>("GCItemListNotifyPacket", 512, 0, 4, 13, 4,
                                    [](GCItemListNotifyPacket& p, int n) { p.m_count = n; }),
        Row<GCBoxItemOpenPacket>("GCBoxItemOpenPacket", 512, 0, 4, 8, 4,
                                 [](GCBoxItemOpenPacket& p, int n) { p.m_count = n; }),
        Row<GCChatPacket>("GCChatPacket", 50, 0, 4, 319, 4, [](GCChatPacket& p, int n) { p.m_count = n; }),
        Row<GCEquipManufactureListPacket>("GCEquipManufactureListPacket", 512, 0, 4, 4, 4,
                                          [](GCEquipManufactureListPacket& p, int n) { p.m_count = n; }),
        Row<GCNewHeroListPacket>("GCNewHeroListPacket", 256, 13, 22, 298, 22,
                                 [](GCNewHeroListPacket& p, int n) {
                                     // The count ends at 17 but the first hero starts at 22, so
                                     // five other bytes travel between them and are part of the
                                     // refused size.
                                     p.m_heroCount = n;
                                     // A hero entry's length depends on its own skill count.
                                     // Giving each entry two skills fixes it at 298 bytes, and
                                     // touching the entries beyond n is harmless because only the
                                     // first n are sent.
                                     for (HeroListEntry& entry : p.m_heroes) entry.m_attr.m_skillCount = 2;
                                 }),
        Row<GCHeroDetailAttrPacket>("GCHeroDetailAttrPacket skills", 2, 24, 28, 4, 28,
                                    [](GCHeroDetailAttrPacket& p, int n) {
                                        // The skill list travels only when this mask bit is set.
                                        // It is set for a count of zero too, so the empty body
                                        // already holds the four count bytes and each skill adds
                                        // exactly 4 more.
                                        p.m_mask.SetBit(19);
                                        p.m_skillCount = n;
                                    }),
        Row<GCHeroPosChangePacket>("GCHeroPosChangePacket", 3, 2, 6, 10, 6,
                                   [](GCHeroPosChangePacket& p, int n) { p.m_count = n; }),
        Row<GCRecruitReturnPacket>("GCRecruitReturnPacket", 10, 0, 4, 8, 4,
                                   [](GCRecruitReturnPacket& p, int n) { p.m_result.m_count = n; }),
        Row<GCDecomposeHeroPacket>("GCDecomposeHeroPacket", 512, 4, 8, 8, 8,
                                   [](GCDecomposeHeroPacket& p, int n) { p.m_count = n; }),
        Row<GCEquipStrenPacket>("GCEquipStrenPacket", 150, 8, 12, 12, 12,
                                [](GCEquipStrenPacket& p, int n) { p.m_stren.m_count = n; }),
        Row<GCCompoundPacket>("GCCompoundPacket", 256, 2, 6, 8, 6,
                              [](GCCompoundPacket& p, int n) { p.m_count = n; }),
        Row<CGTrainHeroPacket>("CGTrainHeroPacket", 6, 4, 16, 12, 16,
                               [](CGTrainHeroPacket& p, int n) { p.m_equipCount = n; }),
        Row<CGDecomposeHeroPacket>("CGDecomposeHeroPacket", 512, 0, 4, 12, 4,
                                   [](CGDecomposeHeroPacket& p, int n) { p.m_count = n; }),
        Row<CGUpGrowRateHeroPacket>("CGUpGrowRateHeroPacket", 512, 12, 20, 16, 20,
                                    [](CGUpGrowRateHeroPacket& p, int n) { p.m_materialCount = n; }),
        Row<CGSetMatrixObjectPacket>("CGSetMatrixObjectPacket", 6, 0, 4, 12, 4,
                                     [](CGSetMatrixObjectPacket& p, int n) { p.m_count = n; }),
        Row<CGReplaceFightHeroPacket>("CGReplaceFightHeroPacket", 6, 28, 32, 12, 32,
                                      [](CGReplaceFightHeroPacket& p, int n) { p.m_equipCount = n; }),
        Row<CGEquipManufacturePacket>("CGEquipManufacturePacket", 512, 4, 8, 8, 8,
                                      [](CGEquipManufacturePacket& p, int n) { p.m_count = n; }),
        Row<CGUseItemPacket>("CGUseItemPacket", 512, 1, 5, 16, 5,
                             [](CGUseItemPacket& p, int n) { p.m_count = n; }),
        Row<CGCompoundPacket>("CGCompoundPacket", 512, 12, 16, 12, 16,
                              [](CGCompoundPacket& p, int n) { p.m_count = n; }),
    };
    return rows;
}

// Each row goes through four steps: write at capacity, write one over, read at capacity, read one
// over. The body written at capacity is the input for both reads, which is why its size and count
// are asserted first: an ASSERT that fails ends the test before later steps can mislead.
TEST(HeroItemCapacityTest, EveryCountAcceptsItsCapacityAndRefusesOneMore) {
    for (const CapacityRow& row : CapacityRows()) {
        SCOPED_TRACE(row.name);
        nettest::Codec codec(64, 64);

        auto empty = row.make();
        // The body with no elements measures the fixed part of the packet, so the row need not
        // list the fields before or after the elements.
        row.setCount(*empty, 0);
        bool ok = false;
        const std::string emptyBody = codec.Body(*empty, &ok);
        ASSERT_TRUE(ok);

        // Write mode: capacity goes out whole.
        auto full = row.make();
        row.setCount(*full, row.capacity);
        const std::string body = codec.Body(*full, &ok);
        ASSERT_TRUE(ok);
        // For GCItemDeletePacket this means 512 * 10 = 5120 bytes more than the empty body. An
        // element that is dropped, or written with another length, shows up here.
        ASSERT_EQ(body.size(), emptyBody.size() + static_cast<size_t>(row.capacity * row.elementSize));
        // Confirms countOffset itself, since the read case below overwrites the four bytes at that
        // place.
        ASSERT_EQ(body.substr(static_cast<size_t>(row.countOffset), 4), Le32(row.capacity));

        // Write mode: one more is refused and nothing of it stays queued.
        auto over = row.make();
        row.setCount(*over, row.capacity + 1);
        // Starts as true so that the check below passes only if Frame really reports the failure.
        ok = true;
        EXPECT_EQ(codec.Frame(*over, &ok), "");
        EXPECT_FALSE(ok);
        // Bytes left behind by a half-written packet would go out ahead of the next one and shift
        // everything the receiver reads after them.
        EXPECT_EQ(codec.Output().Length(), 0);

        // Read mode: capacity reads whole.
        auto in = row.make();
        ASSERT_TRUE(codec.Read(*in, body));
        EXPECT_EQ(in->GetSize(), static_cast<int>(body.size()));

        // Read mode: one more element, and a count that says so, is refused before any element moves.
        std::string overBody = body;
        // Replaces four bytes with four, so the offsets of all later fields stay valid for the
        // insertion that follows.
        overBody.replace(static_cast<size_t>(row.countOffset), 4, Le32(row.capacity + 1));
        // For GCItemDeletePacket the last element starts at 5 + 511 * 10 = 5115, and its copy goes
        // in at 5125. Inserting there rather than at the end of the body keeps any fields that
        // follow the elements in their place.
        const size_t lastElement =
            static_cast<size_t>(row.elementsOffset + (row.capacity - 1) * row.elementSize);
        // The extra element's bytes are really supplied, so the read cannot fail merely by running
        // out of data; the refusal has to come from the count.
        overBody.insert(lastElement + static_cast<size_t>(row.elementSize),
                        body.substr(lastElement, static_cast<size_t>(row.elementSize)));
        // A separate codec with no earlier traffic, so the input length checked at the end
        // concerns the refused frame alone.
        nettest::Codec reader(64, 64);
        auto refused = row.make();
        EXPECT_FALSE(reader.Read(*refused, overBody));
        // The packet's size stops at the last byte before the elements. For GCHeroPosChangePacket
        // that is 6: two leading bytes and the four of the count.
        EXPECT_EQ(refused->GetSize(), row.refusedSize);
        // Leftover bytes of a refused frame would be taken for the start of the next one.
        EXPECT_EQ(reader.Input().Length(), 0) << "the refused frame is consumed whole";
    }
}

// ---- the fullest body of every received id against the registry ----

struct LargestRow {
    int id;
    std::function<std::unique_ptr<Packet>()> make;  // the id's fullest body
};

// Takes the id from T itself, so a row's id and packet class cannot disagree. The fill function is
// captured by value because the row outlives the call that builds it.
template <class T>
LargestRow Largest(std::function<void(T&)> fill) {
    return {T::kPacketID, [fill] {
                auto packet = std::make_unique<T>();
                fill(*packet);
                return std::unique_ptr<Packet>(std::move(packet));
            }};
}

// Both 32-bit words are filled, so no field that depends on a mask bit is left out of the body.
void SetAllBits(BitFlag64& mask) {
    mask.m_words[0] = mask.m_words[1] = 0xFFFFFFFFu;
}

// Counts come from the packets' own constants here, unlike the capacity rows. If a capacity grows,
// these bodies grow with it, and the test then shows whether the registered largest body still
// holds them. Each row must also switch on whatever else lengthens its packet, such as masks,
// flags, inner counts or the item class.
const std::vector<LargestRow>& LargestRows() {
    static const std::vector<LargestRow> rows = {
        Largest<GCNewItemListPacket>([](GCNewItemListPacket& p) {
            p.m_count = GCNewItemListPacket::kItemCapacity;
            // Fills all slots, as one entry of a smaller class would leave the body short of its
            // maximum.
            for (auto& entry : p.m_items) entry.m_item.m_tableId = kEquipTableId;  // the largest class
        }),
        Largest<GCItemPosChangePacket>([](GCItemPosChangePacket&) {}),
        Largest<GCSwapItemPacket>([](GCSwapItemPacket&) {}),
        Largest<GCItemInfoPacket>([](GCItemInfoPacket& p) {
            p.m_tableId = kEquipTableId;
            // All sixteen mask bits are set so that no optional item field is missing.
            p.m_mask = 0xFFFF;
        }),
        Largest<GCItemDeletePacket>(
            [](GCItemDeletePacket& p) { p.m_count = GCItemDeletePacket::kItemCapacity; }),
        Largest<GCItemListNotifyPacket>(
            [](GCItemListNotifyPacket& p) { p.m_count = GCItemListNotifyPacket::kAwardCapacity; }),
        Largest<GCBoxItemOpenPacket>(
            [](GCBoxItemOpenPacket& p) { p.m_count = GCBoxItemOpenPacket::kEntryCapacity; }),
        Largest<GCRetHumanDetailAttrPacket>([](GCRetHumanDetailAttrPacket& p) { SetAllBits(p.m_mask); }),
        Largest<GCChatPacket>([](GCChatPacket& p) { p.m_count = GCChatPacket::kMessageCapacity; }),
        Largest<GCEquipManufactureListPacket>([](GCEquipManufactureListPacket& p) {
            p.m_count = GCEquipManufactureListPacket::kEntryCapacity;
        }),
        Largest<GCNewHeroListPacket>([](GCNewHeroListPacket& p) {
            p.m_heroCount = GCNewHeroListPacket::kHeroCapacity;
            // The outer and inner lists both have to be full: each hero's skills add to the length
            // of its entry.
            for (HeroListEntry& entry : p.m_heroes) entry.m_attr.m_skillCount = HeroAttrData::kSkillCapacity;
        }),
        Largest<GCHeroDetailAttrPacket>([](GCHeroDetailAttrPacket& p) {
            SetAllBits(p.m_mask);
            p.m_skillCount = GCHeroDetailAttrPacket::kSkillCapacity;
        }),
        Largest<GCHeroDeletePacket>(
            [](GCHeroDeletePacket& p) { p.m_count = 255; }),  // the one-byte count's most
        Largest<GCHeroPosChangePacket>(
            [](GCHeroPosChangePacket& p) { p.m_count = GCHeroPosChangePacket::kHeroCapacity; }),
        Largest<GCRecruitReturnPacket>(
            [](GCRecruitReturnPacket& p) { p.m_result.m_count = RecruitReturnData::kCapacity; }),
        Largest<GCDecomposeHeroPacket>(
            [](GCDecomposeHeroPacket& p) { p.m_count = GCDecomposeHeroPacket::kItemCapacity; }),
        Largest<GCEquipStrenPacket>(
            [](GCEquipStrenPacket& p) { p.m_stren.m_count = EquipStrenData::kStepCapacity; }),
        Largest<GCCompoundPacket>([](GCCompoundPacket& p) {
            p.m_count = GCCompoundPacket::kEntryCapacity;
            // Sets all sixteen flag bits, so no part that hangs on a flag is missing from the
            // measured body.
            p.m_flags = 0xFFFF;
        }),
    };
    return rows;
}

// First proves that the rows cover exactly the received ids, then writes each fullest body, holds
// it against the registry's limits and reads it back through a packet the registry made.
TEST(HeroItemRegistryTest, EveryReceivedIdsFullestBodyFitsItsLargestBody) {
    std::set<int> listed;
// The packet list macro calls this once per registered packet. Only the id is used; the other
// three parameters are there to match the list's form.
#define GAME_COLLECT_ID(id, Class, Factory, maxBody) listed.insert(id);
    GAME_RECEIVED_HEROITEM_PACKETS(GAME_COLLECT_ID)
#undef GAME_COLLECT_ID
    std::set<int> covered;
    for (const LargestRow& row : LargestRows()) covered.insert(row.id);
    // Comparing whole sets catches both a newly registered packet without a row and a row whose id
    // is no longer in the list.
    EXPECT_EQ(covered, listed) << "one fullest body per received id of these packets";

    PacketClientFactoryManager registry;
    ASSERT_TRUE(registry.Init());
    for (const LargestRow& row : LargestRows()) {
        SCOPED_TRACE(row.id);
        nettest::Codec codec(64, 64);
        auto packet = row.make();
        bool ok = false;
        const std::string body = codec.Body(*packet, &ok);
        ASSERT_TRUE(ok);
        EXPECT_LE(body.size(), registry.GetPacketMaxSize(static_cast<short>(row.id)));
        // The largest size and the length check are asked separately, since a body exactly at the
        // limit must pass both.
        EXPECT_TRUE(registry.AcceptsBodyLength(static_cast<short>(row.id), static_cast<int>(body.size())));

        // The registry hands out a raw pointer that has to go back through RemovePacket. The
        // checks after the null test use EXPECT, so a failed read still reaches that call.
        Packet* received = registry.CreatePacket(static_cast<short>(row.id));
        ASSERT_NE(received, nullptr);
        EXPECT_TRUE(codec.Read(*received, body));
        EXPECT_EQ(received->GetSize(), static_cast<int>(body.size()));
        EXPECT_TRUE(registry.RemovePacket(received));
    }
    registry.Release();
}

// ---- pooled packets read again ----

struct ReuseRow {
    int id;
    std::function<std::unique_ptr<Packet>()> rich;  // a first use with much data
    std::function<std::unique_ptr<Packet>()> lean;  // the next use with less
    std::function<void(const Packet&)> check;       // what the rich use set and the lean must not show
};

// Builds both packets of a row from one type, with the id again taken from T. The cast in the
// check relies on the registry creating a T for that id.
template <class T>
ReuseRow Reuse(std::function<void(T&)> rich, std::function<void(T&)> lean,
               std::function<void(const T&)> check) {
    // Turns a fill function into a factory, so rich and lean each start from a newly made packet
    // and differ only in what their fill sets.
    auto maker = [](std::function<void(T&)> fill) {
        return [fill] {
            auto packet = std::make_unique<T>();
            fill(*packet);
            return std::unique_ptr<Packet>(std::move(packet));
        };
    };
    return {T::kPacketID, maker(rich), maker(lean),
            [check](const Packet& p) { check(static_cast<const T&>(p)); }};
}

// In each row the rich use sets fields that the lean body does not carry, and the check expects
// those back at their empty values. These differ by field: -1 for table ids, positions and colour,
// 0 for counts and plain values, none for guids.
const std::vector<ReuseRow>& ReuseRows() {
    static const std::vector<ReuseRow> rows = {
        Reuse<GCHeroDetailAttrPacket>(
            [](GCHeroDetailAttrPacket& p) {
                // Switches on the 36 mask bits from 0 to 35, so the fields set below all travel in
                // the first body.
                for (int bit = 0; bit <= 35; ++bit) p.m_mask.SetBit(bit);
                p.m_tableId = 10010;
                p.m_skillCount = 2;
                p.m_skills[0] = p.m_skills[1] = 30001;
                p.m_equips[0] = X_GUID(0x300);
                p.m_runeStones[3] = X_GUID(0x403);
                p.m_color = 5;
                p.m_awakeLevel = 9;
            },
            [](GCHeroDetailAttrPacket& p) {
                // Only the awake level is sent, so anything else the reused packet shows can only
                // come from a reset or from its earlier use.
                p.m_mask.SetBit(35);
                p.m_awakeLevel = 1;
            },
            [](const GCHeroDetailAttrPacket& p) {
                // Shows that the lean value did arrive; without it, a read that did nothing but
                // reset the packet would pass.
                EXPECT_EQ(p.m_awakeLevel, 1);
                EXPECT_EQ(p.m_tableId, -1);
                // The count and both skill slots are checked, since a reset of the count alone
                // would still leave 30001 in the slots.
                EXPECT_EQ(p.m_skillCount, 0);
                EXPECT_EQ(p.m_skills[0], -1);
                EXPECT_EQ(p.m_skills[1], -1);
                EXPECT_TRUE(p.m_equips[0].IsNone());
                EXPECT_TRUE(p.m_runeStones[3].IsNone());
                EXPECT_EQ(p.m_color, -1);
            }),
        Reuse<GCRetHumanDetailAttrPacket>(
            [](GCRetHumanDetailAttrPacket& p) {
                SetAllBits(p.m_mask);
                p.m_name.Set("Ilse");
                p.m_mainLineUp[2] = X_GUID(0x2702);
                p.m_block[8] = 1;
                p.m_value41 = 41;
                p.m_maxNormalGroup = 12;
            },
            [](GCRetHumanDetailAttrPacket& p) {
                // Bit 60 lies in the upper half of the mask, while the fields expected to be empty
                // were all sent in the first use under a full mask.
                p.m_mask.SetBit(60);
                p.m_value60 = 60;
            },
            [](const GCRetHumanDetailAttrPacket& p) {
                EXPECT_EQ(p.m_value60, 60u);
                EXPECT_TRUE(p.m_name.Empty());
                EXPECT_TRUE(p.m_mainLineUp[2].IsNone());
                EXPECT_EQ(p.RechargedFlag(0), 0);
                EXPECT_EQ(p.m_value41, 0u);
                EXPECT_EQ(p.m_maxNormalGroup, 0);
            }),
        Reuse<GCItemInfoPacket>(
            [](GCItemInfoPacket& p) {
                p.m_tableId = kEquipTableId;
                // Sets bits 1 to 6 and leaves bit 0 clear. The lean use keeps the same table id
                // with no mask bits, so the two bodies differ only through the mask.
                p.m_mask = 0x7E;
                p.m_owner = X_GUID(0x71);
                p.m_stars = 5;
                p.m_exp = 3000;
            },
            [](GCItemInfoPacket& p) { p.m_tableId = kEquipTableId; },
            [](const GCItemInfoPacket& p) {
                EXPECT_TRUE(p.m_owner.IsNone());
                EXPECT_EQ(p.m_stars, 0);
                EXPECT_EQ(p.m_exp, 0);
            }),
        Reuse<GCNewHeroListPacket>(
            [](GCNewHeroListPacket& p) {
                // Uses three slots where the lean body uses one, so slots 1 and 2 are the ones
                // that could keep old heroes.
                p.m_heroCount = 3;
                for (int i = 0; i < 3; ++i) {
                    p.m_heroes[i].m_attr.m_guid = X_GUID(0x1000 + i);
                    p.m_heroes[i].m_position = static_cast<std::int16_t>(i);
                }
                p.m_ownerName.Set("Brann");
            },
            [](GCNewHeroListPacket& p) {
                p.m_heroCount = 1;
                p.m_heroes[0].m_attr.m_guid = X_GUID(0x2000);
            },
            [](const GCNewHeroListPacket& p) {
                EXPECT_EQ(p.m_heroes[0].m_attr.m_guid.Value(), 0x2000u);
                EXPECT_TRUE(p.m_heroes[1].m_attr.m_guid.IsNone());
                EXPECT_TRUE(p.m_heroes[2].m_attr.m_guid.IsNone());
                // This position was 2 in the rich use. Slots beyond the count must be cleared too,
                // not just hidden by a smaller count.
                EXPECT_EQ(p.m_heroes[2].m_position, -1);
                EXPECT_TRUE(p.m_ownerName.Empty());
            }),
        Reuse<GCNewItemListPacket>(
            [](GCNewItemListPacket& p) {
                p.m_count = 2;
                p.m_items[0].m_item.m_tableId = kEquipTableId;
                p.m_items[1].m_item.m_tableId = kEquipTableId;
                p.m_items[1].m_item.m_number1 = 5;
            },
            [](GCNewItemListPacket& p) {
                p.m_count = 1;
                // Slot 0 changes from the equip layout to the shorter goods layout while slot 1
                // drops out, which covers both ways an entry can lose data.
                p.m_items[0].m_item.m_tableId = kGoodsTableId;
            },
            [](const GCNewItemListPacket& p) {
                EXPECT_EQ(p.m_items[1].m_item.m_tableId, -1);
                EXPECT_EQ(p.m_items[1].m_item.m_number1, 0);
                EXPECT_EQ(p.m_items[0].m_item.m_number1, 0) << "goods carry no stars";
            }),
        Reuse<GCCompoundPacket>(
            [](GCCompoundPacket& p) {
                p.m_flags = 3;
                p.m_count = 2;
                // The last of the two counted entries; the lean use sends a count of zero, so
                // nothing overwrites this slot.
                p.m_entries[1] = {12000002, 4};
                p.m_first = {10010, 1};
                p.m_last = {10020, 2};
            },
            [](GCCompoundPacket& p) { p.m_flags = 4; },
            [](const GCCompoundPacket& p) {
                EXPECT_EQ(p.m_entries[1].m_tableId, -1);
                EXPECT_EQ(p.m_first.m_tableId, -1);
                EXPECT_EQ(p.m_last.m_count, 0);
            }),
    };
    return rows;
}

// Both bodies are made from separate packets first. Then one registry packet reads the rich body,
// goes back, is handed out again and reads the lean one, with no reset by the test in between.
TEST(HeroItemPoolTest, APooledPacketReadWithLessDataShowsNothingOfItsLastUse) {
    PacketClientFactoryManager registry;
    ASSERT_TRUE(registry.Init());
    for (const ReuseRow& row : ReuseRows()) {
        SCOPED_TRACE(row.id);
        nettest::Codec codec(64, 64);
        bool ok = false;
        const std::string rich = codec.Body(*row.rich(), &ok);
        ASSERT_TRUE(ok);
        const std::string lean = codec.Body(*row.lean(), &ok);
        ASSERT_TRUE(ok);
        // Guards the rows themselves: if the second body were not shorter, the case would no
        // longer stand for a read with less data.
        ASSERT_LT(lean.size(), rich.size());

        Packet* first = registry.CreatePacket(static_cast<short>(row.id));
        ASSERT_NE(first, nullptr);
        ASSERT_TRUE(codec.Read(*first, rich));
        ASSERT_TRUE(registry.RemovePacket(first));

        Packet* again = registry.CreatePacket(static_cast<short>(row.id));
        // The whole case rests on this. A different object would show empty fields simply because
        // it had never been used. Only the address held in first is compared here; the packet is
        // used through again.
        ASSERT_EQ(again, first) << "the pool gives the same object back";
        ASSERT_TRUE(codec.Read(*again, lean));
        EXPECT_EQ(again->GetSize(), static_cast<int>(lean.size()));
        row.check(*again);
        // The check looks at chosen fields only. Writing the packet out again covers whatever
        // travels: a leftover mask bit or count would add bytes and break the match.
        EXPECT_EQ(codec.Body(*again), lean);
        EXPECT_TRUE(registry.RemovePacket(again));
    }
    // Comes after the loop, when each packet taken out has been given back.
    registry.Release();
}

}  // namespace
