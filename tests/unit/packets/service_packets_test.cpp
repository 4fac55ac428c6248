// The player service packets byte by byte: the shop's goods interleaved with their bought counts,
// the achievement records, the daily-login order, the hand books' nested counts, badge counts and
// the item requests.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "NetTestKit.h"
#include "Service/CGAskSkillLevelUpPacket.h"
#include "Service/CGGetGiftpackCardPacket.h"
#include "Service/CGSellItemPacket.h"
#include "Service/GCHandbookPacket.h"
#include "Service/GCRetAchievementPacket.h"
#include "Service/GCSendShopItemDataPacket.h"
#include "Service/GCSendUINoticeDataPacket.h"
#include "Service/GCUserMeiridengluPacket.h"

namespace {

using nettest::Le16;
using nettest::Le32;
using nettest::Le64;
using nettest::Zeros;

// Each slot takes 20 bytes, a 16-byte goods record and then its bought count, so 8 slots and the
// 12-byte tail give 172. Slot 3, for example, carries id 4003, kind 0, price kind 1, price 35 and
// bought 2. It is the one slot with a nonzero count, so a reader that expected all records first
// and all counts after them would put values in the wrong members and fail.
TEST(ServicePacketsTest, EachGoodsSlotIsFollowedByItsBoughtCount) {
    std::string body;
    for (int slot = 0; slot < 8; ++slot) {
        body += Le32(4000 + slot) + Le32(slot % 3) + Le32(1) + Le32(10 * slot + 5);  // the goods record
        body += Le32(slot == 3 ? 2 : 0);                                             // bought
    }
    // The tail uses the shop constant here, while the check after reading uses the literal 1, so
    // the test also pins the number that goes on the wire.
    body += Le32(3600) + Le32(2) + Le32(GCSendShopItemDataPacket::kMysteryShop);
    ASSERT_EQ(body.size(), 172u);

    nettest::Codec codec;
    auto packet = std::make_unique<GCSendShopItemDataPacket>();
    ASSERT_TRUE(codec.Read(*packet, body));
    EXPECT_EQ(packet->GetSize(), 172);
    for (int slot = 0; slot < 8; ++slot) {
        EXPECT_EQ(packet->m_goods[slot].m_tableId, 4000 + slot) << slot;
        EXPECT_EQ(packet->m_goods[slot].m_kind, slot % 3) << slot;
        EXPECT_EQ(packet->m_goods[slot].m_priceKind, 1) << slot;
        EXPECT_EQ(packet->m_goods[slot].m_price, 10 * slot + 5) << slot;
        EXPECT_EQ(packet->m_bought[slot], slot == 3 ? 2 : 0) << slot;
    }
    EXPECT_EQ(packet->m_secondsLeft, 3600);
    EXPECT_EQ(packet->m_currency, 2);
    EXPECT_EQ(packet->m_shopKind, 1);
    // Writing the packet back must give the same bytes, which ties the writer's field order to the
    // reader's.
    EXPECT_EQ(codec.Body(*packet), body);
}

TEST(ServicePacketsTest, EachAchievementIsItsStateThenItsTimeWindow) {
    // After the count come six int32 values per achievement: id, state, progress, then the time
    // record's unused value, start and end. Two of them give 4 + 2 * 24 = 52 bytes. The 9 in the
    // second record shows that the unused value is kept rather than skipped.
    const std::string body = Le32(2) + Le32(501) + Le32(1) + Le32(30) + Le32(0) + Le32(1700000000) +
                             Le32(1700600000) + Le32(502) + Le32(0) + Le32(7) + Le32(9) + Le32(0) + Le32(0);
    nettest::Codec codec;
    auto packet = std::make_unique<GCRetAchievementPacket>();
    ASSERT_TRUE(codec.Read(*packet, body));
    EXPECT_EQ(packet->GetSize(), 52);
    EXPECT_EQ(packet->m_count, 2);
    EXPECT_EQ(packet->m_states[0].m_id, 501);
    EXPECT_EQ(packet->m_states[0].m_state, 1);
    EXPECT_EQ(packet->m_states[0].m_progress, 30);
    EXPECT_EQ(packet->m_times[0].m_start, 1700000000);
    EXPECT_EQ(packet->m_times[0].m_end, 1700600000);
    EXPECT_EQ(packet->m_states[1].m_id, 502);
    EXPECT_EQ(packet->m_states[1].m_progress, 7);
    EXPECT_EQ(packet->m_times[1].m_unused, 9);
    EXPECT_EQ(packet->m_times[1].m_start, 0) << "0: the table's own time";
    // The count is 2, so the third place is not touched by the read and still shows its default
    // id.
    EXPECT_EQ(packet->m_states[2].m_id, -1);
    EXPECT_EQ(codec.Body(*packet), body);
}

TEST(ServicePacketsTest, DailyLoginValuesTravelInTheOrderOneFourFiveTwoThree) {
    nettest::Codec codec;
    auto packet = std::make_unique<GCUserMeiridengluPacket>();
    // Each wire value is the number of the place it belongs to, so after the read place i must
    // hold i + 1. The second wire value, 4, has to land in m_values[3].
    ASSERT_TRUE(codec.Read(*packet, Le32(1) + Le32(4) + Le32(5) + Le32(2) + Le32(3)));
    EXPECT_EQ(packet->GetSize(), 20);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(packet->m_values[i], i + 1) << "place " << i + 1;

    auto sent = std::make_unique<GCUserMeiridengluPacket>();
    for (int i = 0; i < 5; ++i) sent->m_values[i] = 10 * (i + 1);
    // The same reordering on the way out: places 10, 20, 30, 40, 50 leave as 10, 40, 50, 20, 30.
    // Checking both directions catches a reader and a writer that disagree.
    EXPECT_EQ(codec.Body(*sent), Le32(10) + Le32(40) + Le32(50) + Le32(20) + Le32(30));
}

TEST(ServicePacketsTest, HandBooksNestTheirEntryCounts) {
    // Two books: kind 0 with the two entries (1001, 3) and (1002, 1), then kind 1 with a count of
    // 0 and so no entry bytes. Nine int32 values make 36 bytes; the second book starts right after
    // the last entry of the first.
    const std::string body = Le32(2) + Le32(0) + Le32(2) + Le32(1001) + Le32(3) + Le32(1002) + Le32(1) +  //
                             Le32(1) + Le32(0);
    nettest::Codec codec;
    auto packet = std::make_unique<GCHandbookPacket>();
    ASSERT_TRUE(codec.Read(*packet, body));
    EXPECT_EQ(packet->GetSize(), 36);
    EXPECT_EQ(packet->m_count, 2);
    EXPECT_EQ(packet->m_books[0].m_kind, 0);
    EXPECT_EQ(packet->m_books[0].m_count, 2);
    EXPECT_EQ(packet->m_books[0].m_entries[0].m_tableId, 1001);
    EXPECT_EQ(packet->m_books[0].m_entries[0].m_count, 3);
    EXPECT_EQ(packet->m_books[0].m_entries[1].m_tableId, 1002);
    EXPECT_EQ(packet->m_books[1].m_kind, 1);
    EXPECT_EQ(packet->m_books[1].m_count, 0);
    // A book beyond the outer count keeps its default kind.
    EXPECT_EQ(packet->m_books[2].m_kind, -1);
    EXPECT_EQ(codec.Body(*packet), body);
}

TEST(ServicePacketsTest, BadgeCountsAreTenSigned16BitValues) {
    std::string body;
    // The value -3 at index 4 proves that the 16 bits are read with their sign; read as unsigned
    // it would come out as 65533.
    for (int i = 0; i < 10; ++i) body += Le16(i == 4 ? -3 : i * 100);
    nettest::Codec codec;
    auto packet = std::make_unique<GCSendUINoticeDataPacket>();
    ASSERT_TRUE(codec.Read(*packet, body));
    EXPECT_EQ(packet->GetSize(), 20);
    EXPECT_EQ(packet->m_counts[4], -3) << "kept as sent; the store takes it as 0";
    EXPECT_EQ(packet->m_counts[9], 900);
    EXPECT_EQ(codec.Body(*packet), body);
}

TEST(ServicePacketsTest, ItemRequestsAsTheScreensFillThem) {
    nettest::Codec codec;
    CGSellItemPacket sell;
    sell.m_container = 1;
    sell.m_count = 2;
    sell.m_entries[0] = {3, X_GUID(0x501), 1};
    sell.m_entries[1] = {8, X_GUID(0x502), 20};
    // The container is a single byte, so the count starts at offset 1 with no padding. Each entry
    // is 4 + 8 + 4 bytes, giving 5 + 2 * 16 = 37, and just the two counted entries are written.
    EXPECT_EQ(codec.Body(sell), std::string("\x01", 1) + Le32(2) + Le32(3) + Le64(0x501) + Le32(1) + Le32(8) +
                                    Le64(0x502) + Le32(20));

    CGAskSkillLevelUpPacket skill;
    skill.m_hero = X_GUID(0x900);
    skill.m_skill = 2;
    skill.m_itemCount = 2;
    skill.m_items[0] = X_GUID(0x901);
    skill.m_items[1] = X_GUID(0x902);
    // The guids follow their count directly, with nothing for item places beyond it: 8 + 4 + 4 + 2
    // * 8 = 32 bytes.
    EXPECT_EQ(codec.Body(skill), Le64(0x900) + Le32(2) + Le32(2) + Le64(0x901) + Le64(0x902));

    CGGetGiftpackCardPacket gift;
    gift.m_kind = 1;
    // The 38-character code is longer than its 32-byte field. It is cut to 31 characters so that
    // the last byte stays a terminating zero.
    gift.m_code.Set("WELCOME-2024-THIS-CODE-IS-FAR-TOO-LONG");
    const std::string body = codec.Body(gift);
    ASSERT_EQ(body.size(), 40u);
    // The closing -1 is the packet's third value, which the test leaves at its default. The
    // fixed-width code puts it at offset 36 however long the text is.
    EXPECT_EQ(body, Le32(1) + "WELCOME-2024-THIS-CODE-IS-FAR-T" + Zeros(1) + Le32(-1));
}

}  // namespace
