// Requests of the guild, friends, chat, the gold factory, shops, gift codes, quests, badges and the
// power mall, read back at the test game server over loopback: texts as typed, guards and mappings.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Chat/CGChatPacket.h"
#include "DataPool.h"
#include "Friend/CGAskAddFriendPacket.h"
#include "Friend/CGAskFriendDetailPacket.h"
#include "Friend/CGAskFriendInteractPacket.h"
#include "GoldFactory/CGAskPlantInfoPacket.h"
#include "GoldFactory/CGAskStartPlantPacket.h"
#include "Guild/CGFactionCreatePacket.h"
#include "Guild/CGModifyFactionNamePacket.h"
#include "HandBookData.h"
#include "MagicBook/CGMagicBookPacket.h"
#include "MagicBook/CGPowerMallDataPacket.h"
#include "Mail/CGAskMissionListPacket.h"
#include "MessageTipData.h"
#include "QuestData.h"
#include "RequestKit.h"
#include "SendPacket.h"
#include "Service/CGAskClearUINoticeDataPacket.h"
#include "Service/CGAskHandbookPacket.h"
#include "Service/CGBuyShopItemPacket.h"
#include "Service/CGGetGiftpackCardPacket.h"
#include "Service/GCHandbookPacket.h"
#include "Service/GCSendUINoticeDataPacket.h"

namespace {

using nettest::Nothing;
using nettest::Sends;
using nettest::SendsBody;

// Builds guids from plain numbers. G(0) is the invalid guid in these tests and reads back as
// IsNone.
constexpr X_GUID G(std::uint64_t value) {
    return X_GUID(value);
}

// Longer than the 32-byte name field on purpose, so 31 letters and a closing zero are what can
// arrive.
const std::string kForty(40, 'n');
// 29 bytes, then a 3-byte character over bytes 29..31, so the 31st byte lies inside it: a 32-byte
// field keeps the 29.
const std::string kCutInsideCharacter = std::string(29, 'a') + "\xE6\x97\xA5" + "b";

// Gives the tests direct access to the data stores, which some requests consult before sending.
class SocialShopRequestTest : public nettest::RequestTest {
protected:
    // Looks the singleton up on each call instead of keeping a reference, so no old pool can be
    // held across a release.
    DataPool& Pool() { return *DataPool::GetSingleton(); }
};

// The kind and its text, and no other text field on the wire.
nettest::Expect FactionChange(std::int32_t kind, std::size_t fieldBytes, const std::string& text) {
    // The body size is part of the check: 4 bytes of kind plus one field. A packet that also wrote
    // the other two texts would be longer and fail. Kind and text are captured by value because
    // the returned lambda outlives this function's arguments.
    return SendsBody<CGModifyFactionNamePacket>(4 + fieldBytes, [kind, text](const auto& p) {
        EXPECT_EQ(p.m_kind, kind);
        // Reads the field that belongs to the kind; whatever is neither name nor message is read
        // as the slogan.
        const auto& field = kind == CGModifyFactionNamePacket::kName      ? p.m_name.View()
                            : kind == CGModifyFactionNamePacket::kMessage ? p.m_message.View()
                                                                          : p.m_slogan.View();
        EXPECT_EQ(std::string(field), text);
    });
}

// The rows are independent of each other and need no store. Where a call takes several numbers,
// they differ, so that a mapping error shows as a wrong value.
TEST_F(SocialShopRequestTest, TextsGuardsAndMappings) {
    Run({
        {"ASKFactionCreate with 40 bytes",
         [] { SendLogicPacket::ASKFactionCreate(kForty); },
         Sends<CGFactionCreatePacket>([](const auto& p) {
             EXPECT_EQ(std::string(p.m_name.View()), kForty.substr(0, 31));
             // The last byte of the field stays zero, so the receiver finds an end even when the
             // name was cut.
             EXPECT_EQ(p.m_name.c_str()[31], '\0');
             EXPECT_TRUE(p.m_unused.IsNone());
         }),
         {}},
        {"ASKFactionCreate cut before a character",
         [] { SendLogicPacket::ASKFactionCreate(kCutInsideCharacter); },
         Sends<CGFactionCreatePacket>([](const auto& p) {
             // The three-byte character would end at byte 31 and leave no room for the closing
             // zero. A plain cut at 31 bytes would keep two of its three bytes, so the text ends
             // before it, at 29.
             EXPECT_EQ(std::string(p.m_name.View()), std::string(29, 'a')) << "never half a character";
         }),
         {}},
        {"ASKFactionCreate with 5 bytes",
         [] { SendLogicPacket::ASKFactionCreate("Wolfs"); },
         Sends<CGFactionCreatePacket>([](const auto& p) {
             EXPECT_EQ(std::string(p.m_name.View()), "Wolfs");
             // The rest of the field must be zero as well, so no old memory goes out behind a
             // short name.
             for (int i = 5; i < 32; ++i) EXPECT_EQ(p.m_name.c_str()[i], '\0') << i;
         }),
         {}},
        {"ASKModifyFactionMsg as typed",
         [] { SendLogicPacket::ASKModifyFactionMsg("50%s off %d%n"); },
         FactionChange(CGModifyFactionNamePacket::kMessage, FACTION_MESSAGE_SIZE, "50%s off %d%n"),
         {}},
        {"ASKModifyFactionName",
         [] { SendLogicPacket::ASKModifyFactionName(kForty); },
         FactionChange(CGModifyFactionNamePacket::kName, FACTION_NAME_SIZE, kForty.substr(0, 31)),
         {}},
        {"ASKModifyFactionKouHao",
         [] { SendLogicPacket::ASKModifyFactionKouHao("Onward"); },
         FactionChange(CGModifyFactionNamePacket::kSlogan, FACTION_SLOGAN_SIZE, "Onward"),
         {}},
        {"ASKFriendInfo(200, g)",
         [] { SendLogicPacket::ASKFriendInfo(200, G(5)); },
         Sends<CGAskFriendDetailPacket>([](const auto& p) {
             // The guid arrives while the 200 turns into -1. In the next row 127, the largest
             // value of a signed byte, arrives unchanged.
             EXPECT_EQ(p.m_friend, G(5));
             EXPECT_EQ(p.m_value, -1);
         }),
         {}},
        {"ASKFriendInfo(127, invalid)",
         [] { SendLogicPacket::ASKFriendInfo(127, G(0)); },
         Sends<CGAskFriendDetailPacket>([](const auto& p) {
             // An invalid guid does not stop this request; the value goes out without it.
             // ASKInviteFriend below sends an invalid guid too, whereas ASKGoldFactory with kind 1
             // refuses one.
             EXPECT_TRUE(p.m_friend.IsNone());
             EXPECT_EQ(p.m_value, 127);
         }),
         {}},
        {"ASKInviteFriend with an invalid guid",
         [] { SendLogicPacket::ASKInviteFriend(G(0)); },
         Sends<CGAskAddFriendPacket>([](const auto& p) { EXPECT_TRUE(p.m_target.IsNone()); }),
         {}},
        {"ASKFriendInteract keeps kind and value apart",
         [] { SendLogicPacket::ASKFriendInteract(3, 17, G(6)); },
         Sends<CGAskFriendInteractPacket>([](const auto& p) {
             // The call takes kind, value and guid in that order. Swapping the two numbers would
             // still compile, and 3 against 17 makes it visible.
             EXPECT_EQ(p.m_zero, 0);
             EXPECT_EQ(p.m_friend, G(6));
             EXPECT_EQ(p.m_value, 17);
             EXPECT_EQ(p.m_kind, 3);
         }),
         {}},
        {"ASKGoldFactory(1, invalid)", [] { SendLogicPacket::ASKGoldFactory(1, G(0)); }, Nothing, {}},
        {"ASKGoldFactory(1, g)",
         [] { SendLogicPacket::ASKGoldFactory(1, G(8)); },
         Sends<CGAskPlantInfoPacket>([](const auto& p) {
             // Kind 1 needs an owner: the row above passes an invalid guid and nothing is sent.
             EXPECT_EQ(p.m_owner, G(8));
             EXPECT_EQ(p.m_kind, 1);
         }),
         {}},
        {"ASKGoldFactory(2, g)",
         [] { SendLogicPacket::ASKGoldFactory(2, G(8)); },
         Sends<CGAskPlantInfoPacket>([](const auto& p) {
             // The same guid is passed as for kind 1 but is dropped here, so the owner arrives
             // empty.
             EXPECT_TRUE(p.m_owner.IsNone());
             EXPECT_EQ(p.m_kind, 2);
         }),
         {}},
        {"ASKStarProduce keeps its order",
         [] { SendLogicPacket::ASKStarProduce(1, 2, 3, 4, 5); },
         Sends<CGAskStartPlantPacket>([](const auto& p) {
             // Five neighbouring integers with nothing but their order to tell them apart, hence 1
             // to 5.
             EXPECT_EQ(p.m_first, 1);
             EXPECT_EQ(p.m_second, 2);
             EXPECT_EQ(p.m_third, 3);
             EXPECT_EQ(p.m_fourth, 4);
             EXPECT_EQ(p.m_fifth, 5);
         }),
         {}},
        {"BuyItem with a count of 0",
         [] { SendLogicPacket::BuyItem(static_cast<EN_SHOP_TYPE>(1), 40, 0, 2); },
         Nothing,
         {}},
        {"BuyItem",
         [] { SendLogicPacket::BuyItem(static_cast<EN_SHOP_TYPE>(2), 40, 3, 5); },
         Sends<CGBuyShopItemPacket>([](const auto& p) {
             // The shop type travels as its plain number. A count of 0 in the row above stops the
             // purchase before anything is sent.
             EXPECT_EQ(p.m_shop, 2);
             EXPECT_EQ(p.m_goodsId, 40);
             EXPECT_EQ(p.m_count, 3);
             EXPECT_EQ(p.m_slot, 5);
         }),
         {}},
        {"GetGiftPackCard with an empty code", [] { SendLogicPacket::GetGiftPackCard(1, ""); }, Nothing, {}},
        {"GetGiftPackCard",
         [] { SendLogicPacket::GetGiftPackCard(4, "GIFT-2027"); },
         Sends<CGGetGiftpackCardPacket>([](const auto& p) {
             EXPECT_EQ(p.m_kind, 4);
             EXPECT_EQ(std::string(p.m_code.View()), "GIFT-2027");
             // The caller cannot set this field; the server sees -1 in it.
             EXPECT_EQ(p.m_unused, -1);
         }),
         {}},
        {"ASKPowerMallRankRegion sends the low 32 bits",
         [] { SendLogicPacket::ASKPowerMallRankRegion(0x123456789LL); },
         SendsBody<CGPowerMallDataPacket>(8,
                                          [](const auto& p) {
                                              EXPECT_EQ(p.m_kind, 10);
                                              // 0x123456789 needs 33 bits, and the leading 1 is
                                              // lost in the 4-byte field. The body is 8 bytes: the
                                              // kind and the region. The next row sends only the
                                              // kind, in 4 bytes.
                                              EXPECT_EQ(p.m_region, 0x23456789);
                                          }),
         {}},
        {"ASKPowerMallRankTotal carries the operation only",
         [] { SendLogicPacket::ASKPowerMallRankTotal(); },
         SendsBody<CGPowerMallDataPacket>(4, [](const auto& p) { EXPECT_EQ(p.m_kind, 11); }),
         {}},
        {"ASKMagicBookTakeSmall",
         [] { SendLogicPacket::ASKMagicBookTakeSmall(3, 50070); },
         SendsBody<CGMagicBookPacket>(16,
                                      [](const auto& p) {
                                          // The caller gives just 3 and 50070; both kinds are
                                          // filled in by the request. The 16 bytes fit four values
                                          // of 4 bytes.
                                          EXPECT_EQ(p.m_kind, 2);
                                          EXPECT_EQ(p.m_takeValue, 3);
                                          EXPECT_EQ(p.m_takeKind, 2);
                                          EXPECT_EQ(p.m_takeSmallValue, 50070);
                                      }),
         {}},
    });
}

// These requests look at a store first. The rows build on each other: each first row needs the
// store still untouched, and the rows after it work on what was loaded.
TEST_F(SocialShopRequestTest, StoreGuards) {
    // Lives outside the table because a row loads it later through a captured reference.
    auto badges = std::make_unique<GCSendUINoticeDataPacket>();
    // Only index 1 gets a count, so index 0 can stand for a badge with nothing to clear.
    badges->m_counts[1] = 3;
    Run({
        {"AskQuest before the list",
         [] { SendLogicPacket::AskQuest(); },
         Sends<CGAskMissionListPacket>([](const auto&) {}),
         {}},
        {"AskQuest after the list",
         [&] {
             // Once the list is marked as received, asking again sends nothing.
             Pool().getQuestData()->setListReceived(true);
             SendLogicPacket::AskQuest();
         },
         Nothing,
         {}},
        {"ASKHandBook before it was asked",
         [] { SendLogicPacket::ASKHandBook(); },
         Sends<CGAskHandbookPacket>([](const auto&) {}),
         {}},
        {"ASKHandBook after it was requested",
         [&] {
             auto answer = std::make_unique<GCHandbookPacket>();
             // The list was requested in the row above and an answer is now loaded, even if an
             // empty one, so no second request may go out.
             Pool().getHandBookData()->load(answer.get());
             SendLogicPacket::ASKHandBook();
         },
         Nothing,
         {}},
        {"ASKClearUINoticeData before any badge packet",
         [] { SendLogicPacket::ASKClearUINoticeData(1); },
         Nothing,
         {}},
        {"ASKClearUINoticeData on a count of 0",
         [&] {
             // Loaded only now, because the row above needs the store without any badge packet.
             // The rows below rely on it: kCount is one past the last index and -1 lies before the
             // first, so both are refused, while index 1 with its count of 3 is sent.
             Pool().getMessageTipData()->load(badges.get());
             SendLogicPacket::ASKClearUINoticeData(0);
         },
         Nothing,
         {}},
        {"ASKClearUINoticeData past the end",
         [] { SendLogicPacket::ASKClearUINoticeData(GCSendUINoticeDataPacket::kCount); },
         Nothing,
         {}},
        {"ASKClearUINoticeData below 0", [] { SendLogicPacket::ASKClearUINoticeData(-1); }, Nothing, {}},
        {"ASKClearUINoticeData",
         [] { SendLogicPacket::ASKClearUINoticeData(1); },
         Sends<CGAskClearUINoticeDataPacket>([](const auto& p) { EXPECT_EQ(p.m_flag, 1); }),
         {}},
    });
}

// The return value says whether a message was sent, and it is checked inside each row's call. An
// empty text shows a tip, while a text that the filter empties is dropped without one.
TEST_F(SocialShopRequestTest, ChatTextsGoThroughTheFilter) {
    // The rows capture this by reference, and it comes back as the number 2 in the packet.
    const auto channel = static_cast<ENUM_CHAT_TYPE>(2);
    Run({
        {"an empty text", [&] { EXPECT_FALSE(SendLogicPacket::Chat(channel, "", 0)); }, Nothing, {nettest::kTipEmptyChat}},
        {"a text the filter empties",
         [&] { EXPECT_FALSE(SendLogicPacket::Chat(channel, "no badword here", 0)); },
         Nothing,
         {}},
        {"a filtered word arrives masked",
         [&] { EXPECT_TRUE(SendLogicPacket::Chat(channel, "you curse", 0x77ull)); },
         SendsBody<CGChatPacket>(4 + 1 + 9 + 8,
                                 [](const auto& p) {
                                     EXPECT_EQ(p.m_channel, 2);
                                     // The five letters of the filtered word become five stars, so
                                     // the length stays 9. The expected body of 4 + 1 + 9 + 8
                                     // bytes counts just those 9, so the text is not padded to a
                                     // fixed field.
                                     EXPECT_EQ(std::string(p.Text()), "you *****");
                                     // The addressee is passed as a plain number and arrives as a
                                     // guid.
                                     EXPECT_EQ(p.m_addressee, G(0x77));
                                 }),
         {}},
    });
}

}  // namespace
