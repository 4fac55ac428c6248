// Magic-book store: each answer replaces the one copy of its kind and leaves the others alone.
#include <gtest/gtest.h>

#include <memory>

#include "MagicBook/GCMagicBookPacket.h"
#include "MagicBook/GCPowerMallDataPacket.h"
#include "MagicBook/GCRanksByTypePacket.h"
#include "MagicBookData.h"

namespace {

// The two rank blocks get different counts, 2 and 3, so the count in the store tells which block
// was copied.
TEST(MagicBookData, RankingsGoToTheListOfTheirType) {
    MagicBookData store;
    auto packet = std::make_unique<GCRanksByTypePacket>();
    packet->m_playerRanks.m_count = 2;
    packet->m_factionRanks.m_count = 3;
    const struct {
        // Types 0 and 1 have a list each; 2 and 5 both lead to the guild list, which takes the
        // faction block of the packet.
        std::uint32_t type;
        const char* list;  // which list it fills
    } cases[] = {{0, "power"}, {1, "level"}, {2, "guild"}, {5, "guild"}};
    for (const auto& c : cases) {
        // Without the release, a list filled by an earlier case would still be there and the null
        // checks would fail.
        store.Release();
        packet->m_type = c.type;
        packet->m_ownPlace = 7;
        store.OnRanksByTypeData(packet.get());
        const std::string list = c.list;
        EXPECT_EQ(store.getPowerRanks() != nullptr, list == "power") << c.type;
        EXPECT_EQ(store.getLevelRanks() != nullptr, list == "level") << c.type;
        EXPECT_EQ(store.getGuildRanks() != nullptr, list == "guild") << c.type;
        // The sum is 7 only if one own place was stored and the release set the other two back to
        // 0; two stored places would give 14.
        EXPECT_EQ(store.getPowerRankOwn() + store.getLevelRankOwn() + store.getGuildRankOwn(), 7) << c.type;
    }
    // The loop ended with type 5, so the store still holds a guild list, and the packet keeps that
    // type for the calls below.
    EXPECT_EQ(store.getGuildRanks()->m_count, 3);
    EXPECT_EQ(store.getGuildRankOwn(), 7);

    // A copy: the pooled packet may change afterwards.
    packet->m_factionRanks.m_count = 9;
    EXPECT_EQ(store.getGuildRanks()->m_count, 3);
    store.OnRanksByTypeData(packet.get());
    EXPECT_EQ(store.getGuildRanks()->m_count, 9) << "a second answer replaces the first";
    // A null packet leaves the stored list as it was.
    store.OnRanksByTypeData(nullptr);
    EXPECT_EQ(store.getGuildRanks()->m_count, 9);
}

// The kind of the packet decides which part is copied, although all parts are filled every time. A
// part that appears for the wrong kind therefore shows up as a non-null pointer.
TEST(MagicBookData, PowerMallOperationsReplaceTheirOwnParts) {
    MagicBookData store;
    auto packet = std::make_unique<GCPowerMallDataPacket>();
    packet->m_mall.m_mallValue = 5;
    packet->m_ranks.m_count = 4;
    packet->m_summary[0] = 11;
    packet->m_value = 300;

    const struct {
        int kind;
        bool summary, mall, ranksA, ranksB;
        // Kinds 1 and 20 take the value. Kinds 8 and 9 replace the mall data as well but leave the
        // value at 0, and kind 3 changes nothing.
        int value;
    } cases[] = {
        {0, true, false, false, false, 0},     {1, false, true, false, false, 300},
        {8, false, true, false, false, 0},     {9, false, true, false, false, 0},
        {10, false, false, true, false, 0},    {11, false, false, false, true, 0},
        {20, false, false, false, false, 300}, {3, false, false, false, false, 0},
    };
    for (const auto& c : cases) {
        store.Release();
        packet->m_kind = c.kind;
        store.OnPowerMallData(packet.get());
        EXPECT_EQ(store.getMallSummary() != nullptr, c.summary) << c.kind;
        EXPECT_EQ(store.getMallData() != nullptr, c.mall) << c.kind;
        EXPECT_EQ(store.getMallRanksA() != nullptr, c.ranksA) << c.kind;
        EXPECT_EQ(store.getMallRanksB() != nullptr, c.ranksB) << c.kind;
        EXPECT_EQ(store.getMallValue(), c.value) << c.kind;
    }

    // Operation 20 after operation 1 changes the value only.
    packet->m_kind = 1;
    // The last case left the store empty, so this call provides the mall block whose address is
    // compared below.
    store.OnPowerMallData(packet.get());
    const _POWERMALL_LOAD* mall = store.getMallData();
    packet->m_kind = 20;
    packet->m_value = 301;
    store.OnPowerMallData(packet.get());
    // The same address shows that kind 20 did not replace the block; only the number beside it
    // went from 300 to 301.
    EXPECT_EQ(store.getMallData(), mall);
    EXPECT_EQ(store.getMallValue(), 301);
    packet->m_kind = 0;
    store.OnPowerMallData(packet.get());
    EXPECT_EQ((*store.getMallSummary())[0], 11);
}

TEST(MagicBookData, ASecondBookAnswerReplacesTheFirst) {
    MagicBookData store;
    EXPECT_EQ(store.getBookData(), nullptr);
    auto packet = std::make_unique<GCMagicBookPacket>();
    packet->m_books.m_values[0] = 1;
    store.OnMagicBookData(packet.get());
    packet->m_books.m_values[0] = 2;
    // The packet already says 2, but the store answers 1 because it holds its own copy until the
    // next answer arrives.
    EXPECT_EQ(store.getBookData()->m_values[0], 1);
    store.OnMagicBookData(packet.get());
    EXPECT_EQ(store.getBookData()->m_values[0], 2);
    // Initial drops the stored book as well, so it also serves to empty a store that has been in
    // use.
    store.Initial();
    EXPECT_EQ(store.getBookData(), nullptr);
}

}  // namespace
