// Flat layouts of the friend, guild, mail, mission and player service packets checked against the
// hand-written oracle tables: every field's offset, width and default, and the member it lands in.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>

#include "Friend/CGAskAddFriendPacket.h"
#include "Friend/CGAskDeleteFriendPacket.h"
#include "Friend/CGAskFriendDetailPacket.h"
#include "Friend/CGAskFriendInteractPacket.h"
#include "Friend/CGAskFriendListPacket.h"
#include "Friend/CGAskSearchFriendPacket.h"
#include "Friend/GCDeleteFriendPacket.h"
#include "Guild/CGAppointFactionSecPacket.h"
#include "Guild/CGAskFactionAugurInfoPacket.h"
#include "Guild/CGCancelApplyFactionPacket.h"
#include "Guild/CGFactionApplyAcceptPacket.h"
#include "Guild/CGFactionApplyPacket.h"
#include "Guild/CGFactionApplyRefusePacket.h"
#include "Guild/CGFactionAugurPacket.h"
#include "Guild/CGFactionCreatePacket.h"
#include "Guild/CGFactionDismissPacket.h"
#include "Guild/CGFactionViewMemsPacket.h"
#include "Guild/CGKickFactionMemberPacket.h"
#include "Guild/CGListFactionAppliesPacket.h"
#include "Guild/CGListFactionPacket.h"
#include "Guild/CGQuitFactionPacket.h"
#include "Guild/CGTakeFactionAugurPacket.h"
#include "Guild/CGTransferFactionHeadPacket.h"
#include "Guild/GCAppointFactionSecPacket.h"
#include "Guild/GCAskFactionAugurInfoPacket.h"
#include "Guild/GCBeKickedFactionMemberPacket.h"
#include "Guild/GCEventApplyCountPacket.h"
#include "Guild/GCEventFactionPacket.h"
#include "Guild/GCFactionAcceptApplyPacket.h"
#include "Guild/GCFactionApplyPacket.h"
#include "Guild/GCFactionApplyRefusePacket.h"
#include "Guild/GCFactionAugurPacket.h"
#include "Guild/GCFactionCreatePacket.h"
#include "Guild/GCKickFactionMemberPacket.h"
#include "Guild/GCModifyFactionKouHaoPacket.h"
#include "Guild/GCModifyFactionMsgPacket.h"
#include "Guild/GCModifyFactionNamePacket.h"
#include "Guild/GCTakeFactionAugurPacket.h"
#include "Guild/GCTransferFactionHeadPacket.h"
#include "LayoutOracle.h"
#include "Mail/CGAskMissionListPacket.h"
#include "Mail/CGMailAskOpenPacket.h"
#include "Mail/CGMailDelAllPacket.h"
#include "Mail/CGMailDelPacket.h"
#include "Mail/CGMailReadAllPacket.h"
#include "Mail/CGMailReadPacket.h"
#include "Mail/CGMailWritePacket.h"
#include "Mail/CGSubmitMissionPacket.h"
#include "Mail/GCAcceptMissionPacket.h"
#include "Mail/GCMailNotifyPacket.h"
#include "Mail/GCUpdateMissionPacket.h"
#include "Service/CGAskAchievementPacket.h"
#include "Service/CGAskClearUINoticeDataPacket.h"
#include "Service/CGAskHandbookPacket.h"
#include "Service/CGAskLuckyDrawPacket.h"
#include "Service/CGAskLuckyLotteryPacket.h"
#include "Service/CGAskSendUINoticeDataPacket.h"
#include "Service/CGAskShopItemDataPacket.h"
#include "Service/CGBuyActionPointPacket.h"
#include "Service/CGBuyBearPointPacket.h"
#include "Service/CGBuyShopItemPacket.h"
#include "Service/CGEatCheesePacket.h"
#include "Service/CGExchangeStonePacket.h"
#include "Service/CGFreshGuidePacket.h"
#include "Service/CGGetAchievementAwardPacket.h"
#include "Service/CGGetGiftpackCardPacket.h"
#include "Service/CGRefreshCopyScenePacket.h"
#include "Service/CGRockHeroPacket.h"
#include "Service/CGSacrificePacket.h"
#include "Service/CGUserMeiridengluPacket.h"
#include "Service/CGUserQiandaoPacket.h"
#include "Service/GCRetLuckyDrawPacket.h"
#include "Service/GCRetLuckyLotteryPacket.h"
#include "Service/GCSendAchieveIDPacket.h"
#include "Service/GCSendQiandaoToClientPacket.h"
#include "Service/GCSendShopItemDataPacket.h"
#include "Service/GCSendUINoticeDataPacket.h"
#include "Service/GCUserMeiridengluPacket.h"
#include "Service/GCUserQiandaoPacket.h"

namespace {

using oracle::Field;
using oracle::Kind;
using oracle::Layout;
using oracle::Members;
using oracle::Str;

// A flat class: its defaults encode at their offsets, and a patterned body decodes into the members.
template <class T>
void ExpectFlat(const Layout& layout, const std::function<Members(const T&)>& members) {
    // Both directions use the same layout table, whichever side normally sends the packet. An
    // offset that is wrong in the writer shows up in the first check, and a value landing in the
    // wrong member shows up in the second.
    oracle::ExpectClientDefaults<T>(layout);
    oracle::ExpectServerDecodes<T>(layout, members);
}

template <class T>
void ExpectEmpty(const char* name) {
    // A length of 0 with no fields and no members: the packet consists of its id alone, and the
    // same two checks confirm that nothing is written or needed.
    ExpectFlat<T>({name, 0, {}}, [](const T&) { return Members{}; });
}

Field Guid(const char* name, int offset) {
    // Eight unsigned bytes with a default of -1, which means all bits set; a guid nobody has
    // assigned therefore goes out as eight FF bytes.
    return {name, offset, 8, Kind::UInt, -1};
}
Field Int32(const char* name, int offset, long long def) {
    // The default is a parameter because the packets differ: many int32 values start at -1, others
    // at 0.
    return {name, offset, 4, Kind::Int, def};
}
Field Text(const char* name, int offset, int width) {
    // The width is the whole fixed field, not the length of the text, so the next field begins at
    // offset + width even when the text is empty.
    return {name, offset, width, Kind::Text, 0};
}

// Names that outlive the tables built from them.
const char* Name(const std::string& text) {
    // A deque does not move its strings when it grows at the end, so pointers handed out earlier
    // stay valid. In a vector, short strings would move along with their buffer. The list is
    // static and never shrinks, so the names last until the program ends.
    static std::deque<std::string> names;
    names.push_back(text);
    return names.back().c_str();
}

// One guid, or one int32, as a whole body.
template <class T, X_GUID T::*Member>
void ExpectGuidBody(const char* name) {
    // The member is a template argument, so the lambda needs no capture, and a member that is not
    // an X_GUID does not compile. The key "guid" must be the same in the field and in the member
    // map, since the two are matched by name.
    ExpectFlat<T>({name, 8, {Guid("guid", 0)}}, [](const T& p) { return Members{{"guid", Str(p.*Member)}}; });
}
template <class T, std::int32_t T::*Member>
void ExpectIntBody(const char* name, long long def) {
    // Works like the guid version for a 4-byte body, but takes the default from the caller.
    ExpectFlat<T>({name, 4, {Int32("value", 0, def)}}, [](const T& p) {
        return Members{{"value", Str(p.*Member)}};
    });
}

TEST(SocialLayoutTest, FriendRequestsAndTheDeleteNotice) {
    ExpectGuidBody<CGAskAddFriendPacket, &CGAskAddFriendPacket::m_target>("CGAskAddFriendPacket");
    ExpectEmpty<CGAskFriendListPacket>("CGAskFriendListPacket");
    // The second guid starts at offset 12, directly after the int32, although 12 is not a multiple
    // of 8. The wire format has no alignment padding, so the length is 8 + 4 + 8 + 4 = 24.
    ExpectFlat<GCDeleteFriendPacket>(
        {"GCDeleteFriendPacket",
         24,
         {Guid("first", 0), Int32("value", 8, -1), Guid("second", 12), Int32("unused", 20, -1)}},
        [](const GCDeleteFriendPacket& p) {
            return Members{{"first", Str(p.m_first)},
                           {"value", Str(p.m_value)},
                           {"second", Str(p.m_second)},
                           {"unused", Str(p.m_unused)}};
        });
    // Two requests have the same body, a guid and an int32, so they share one table; each still
    // gets its own member reader, because the classes are unrelated types.
    const Layout friendAndValue = {"friend and value", 12, {Guid("friend", 0), Int32("value", 8, -1)}};
    ExpectFlat<CGAskDeleteFriendPacket>(friendAndValue, [](const CGAskDeleteFriendPacket& p) {
        return Members{{"friend", Str(p.m_friend)}, {"value", Str(p.m_value)}};
    });
    ExpectFlat<CGAskFriendDetailPacket>(friendAndValue, [](const CGAskFriendDetailPacket& p) {
        return Members{{"friend", Str(p.m_friend)}, {"value", Str(p.m_value)}};
    });
    // The lengths 2 + 8 + 4 + 1 add up to 15. The leading 16-bit value shifts each later field by
    // two bytes, so leaving it out would break the whole body. The last byte is unsigned, and its
    // unset value is 255.
    ExpectFlat<CGAskFriendInteractPacket>({"CGAskFriendInteractPacket",
                                           15,
                                           {{"zero", 0, 2, Kind::Int, 0},
                                            Guid("friend", 2),
                                            Int32("value", 10, -1),
                                            {"kind", 14, 1, Kind::UInt, 255}}},
                                          [](const CGAskFriendInteractPacket& p) {
                                              return Members{{"zero", Str(p.m_zero)},
                                                             {"friend", Str(p.m_friend)},
                                                             {"value", Str(p.m_value)},
                                                             {"kind", Str(p.m_kind)}};
                                          });
    // The name fills its 32 bytes whatever its length, which keeps the one-byte kind at offset 32.
    ExpectFlat<CGAskSearchFriendPacket>(
        {"CGAskSearchFriendPacket", 33, {Text("name", 0, 32), {"kind", 32, 1, Kind::UInt, 255}}},
        [](const CGAskSearchFriendPacket& p) {
            return Members{{"name", Str(p.m_name)}, {"kind", Str(p.m_kind)}};
        });
}

TEST(SocialLayoutTest, GuildRequests) {
    // The name is followed by a guid that still has to be sent: without it the body would be 32
    // bytes long instead of 40.
    ExpectFlat<CGFactionCreatePacket>(
        {"CGFactionCreatePacket", 40, {Text("name", 0, 32), Guid("unused", 32)}},
        [](const CGFactionCreatePacket& p) {
            return Members{{"name", Str(p.m_name)}, {"unused", Str(p.m_unused)}};
        });
    // The guid-only requests differ just in the member that holds the value, so each line checks
    // that the right member is bound to offset 0.
    ExpectGuidBody<CGFactionApplyPacket, &CGFactionApplyPacket::m_faction>("CGFactionApplyPacket");
    ExpectGuidBody<CGFactionApplyAcceptPacket, &CGFactionApplyAcceptPacket::m_applicant>(
        "CGFactionApplyAcceptPacket");
    ExpectGuidBody<CGFactionApplyRefusePacket, &CGFactionApplyRefusePacket::m_applicant>(
        "CGFactionApplyRefusePacket");
    ExpectGuidBody<CGAppointFactionSecPacket, &CGAppointFactionSecPacket::m_member>(
        "CGAppointFactionSecPacket");
    ExpectGuidBody<CGTransferFactionHeadPacket, &CGTransferFactionHeadPacket::m_newHead>(
        "CGTransferFactionHeadPacket");
    ExpectGuidBody<CGKickFactionMemberPacket, &CGKickFactionMemberPacket::m_member>(
        "CGKickFactionMemberPacket");
    ExpectGuidBody<CGAskFactionAugurInfoPacket, &CGAskFactionAugurInfoPacket::m_unused>(
        "CGAskFactionAugurInfoPacket");
    ExpectGuidBody<CGCancelApplyFactionPacket, &CGCancelApplyFactionPacket::m_faction>(
        "CGCancelApplyFactionPacket");
    ExpectIntBody<CGFactionAugurPacket, &CGFactionAugurPacket::m_kind>("CGFactionAugurPacket", -1);
    // This value starts at 0, while the augury kind above starts at -1. The defaults are part of
    // what is checked, so they cannot be made uniform without changing the bytes sent.
    ExpectIntBody<CGTakeFactionAugurPacket, &CGTakeFactionAugurPacket::m_reward>("CGTakeFactionAugurPacket",
                                                                                 0);
    // These requests have no body at all.
    ExpectEmpty<CGFactionViewMemsPacket>("CGFactionViewMemsPacket");
    ExpectEmpty<CGFactionDismissPacket>("CGFactionDismissPacket");
    ExpectEmpty<CGListFactionPacket>("CGListFactionPacket");
    ExpectEmpty<CGQuitFactionPacket>("CGQuitFactionPacket");
    ExpectEmpty<CGListFactionAppliesPacket>("CGListFactionAppliesPacket");
}

// The guild record at the start of a body: the wire order, not the order of the members.
std::vector<Field> FactionFields() {
    // Each offset is the sum of the widths before it: the message starts at 8 and is 151 bytes
    // wide, so the rank is at 159, and the slogan at 259 ends the record at 291. The odd width of
    // the message leaves the fields after it unaligned. The value called "shown" is the one 8-byte
    // signed number here.
    return {Guid("guild", 0),       Text("message", 8, 151),         Int32("rank", 159, 0),
            Int32("level", 163, 0), Int32("value3", 167, 0),         Int32("members", 171, 0),
            Guid("head", 175),      Text("head name", 183, 32),      Int32("value4", 215, 0),
            Text("name", 219, 32),  {"shown", 251, 8, Kind::Int, 0}, Text("slogan", 259, 32)};
}

Members FactionMembers(const FactionBaseData& f) {
    // The entries are looked up by name, so their order here is free; the wire order comes from
    // FactionFields alone. A field renamed in one of the two has to be renamed in the other.
    return {{"guild", Str(f.m_guid)},  {"message", Str(f.m_message)},    {"rank", Str(f.m_rank)},
            {"level", Str(f.m_level)}, {"value3", Str(f.m_value3)},      {"members", Str(f.m_memberCount)},
            {"head", Str(f.m_head)},   {"head name", Str(f.m_headName)}, {"value4", Str(f.m_value4)},
            {"name", Str(f.m_name)},   {"shown", Str(f.m_shownValue)},   {"slogan", Str(f.m_slogan)}};
}

TEST(SocialLayoutTest, GuildRecordsAndAnswers) {
    // The body is the bare guild record, 291 bytes, the same size that the capacity test counts
    // for each guild in the list.
    ExpectFlat<GCFactionCreatePacket>(
        {"GCFactionCreatePacket", 291, FactionFields()},
        [](const GCFactionCreatePacket& p) { return FactionMembers(p.m_faction); });
    ExpectFlat<GCFactionAcceptApplyPacket>(
        {"GCFactionAcceptApplyPacket", 291, FactionFields()},
        [](const GCFactionAcceptApplyPacket& p) { return FactionMembers(p.m_faction); });
    std::vector<Field> event = FactionFields();
    // The event is the same record with one int32 behind it, at offset 291, for a total of 295. If
    // the record grows, this offset and the lengths of all three answers have to move with it.
    event.push_back(Int32("state", 291, -1));
    ExpectFlat<GCEventFactionPacket>({"GCEventFactionPacket", 295, event}, [](const GCEventFactionPacket& p) {
        // Starts from the shared map and adds the one extra value, so the record's members are
        // listed in one place.
        Members members = FactionMembers(p.m_faction);
        members["state"] = Str(p.m_state);
        return members;
    });

    // Both answers carry no data; their arrival is the whole message.
    ExpectEmpty<GCFactionApplyPacket>("GCFactionApplyPacket");
    ExpectEmpty<GCFactionApplyRefusePacket>("GCFactionApplyRefusePacket");
    // The single-text answers have the widths of the matching fields in the guild record: 32 for
    // the name and the slogan, 151 for the message.
    ExpectFlat<GCModifyFactionNamePacket>({"GCModifyFactionNamePacket", 32, {Text("text", 0, 32)}},
                                          [](const GCModifyFactionNamePacket& p) {
                                              return Members{{"text", Str(p.m_name)}};
                                          });
    ExpectFlat<GCModifyFactionMsgPacket>({"GCModifyFactionMsgPacket", 151, {Text("text", 0, 151)}},
                                         [](const GCModifyFactionMsgPacket& p) {
                                             return Members{{"text", Str(p.m_message)}};
                                         });
    ExpectFlat<GCModifyFactionKouHaoPacket>({"GCModifyFactionKouHaoPacket", 32, {Text("text", 0, 32)}},
                                            [](const GCModifyFactionKouHaoPacket& p) {
                                                return Members{{"text", Str(p.m_slogan)}};
                                            });
    // This text lands in the member for the guild's name, again 32 bytes wide.
    ExpectFlat<GCBeKickedFactionMemberPacket>({"GCBeKickedFactionMemberPacket", 32, {Text("text", 0, 32)}},
                                              [](const GCBeKickedFactionMemberPacket& p) {
                                                  return Members{{"text", Str(p.m_factionName)}};
                                              });
    ExpectIntBody<GCAppointFactionSecPacket, &GCAppointFactionSecPacket::m_value>("GCAppointFactionSecPacket",
                                                                                  -1);
    // Here the guid comes last, at 4 + 32 = 36, unlike in the guild record, where the head's guid
    // stands before the head's name.
    ExpectFlat<GCTransferFactionHeadPacket>(
        {"GCTransferFactionHeadPacket",
         44,
         {Int32("post", 0, -1), Text("head name", 4, 32), Guid("head", 36)}},
        [](const GCTransferFactionHeadPacket& p) {
            return Members{
                {"post", Str(p.m_post)}, {"head name", Str(p.m_headName)}, {"head", Str(p.m_head)}};
        });
    ExpectGuidBody<GCKickFactionMemberPacket, &GCKickFactionMemberPacket::m_member>(
        "GCKickFactionMemberPacket");
    // The two defaults differ: an unset kind is -1, while an unset value is 0.
    ExpectFlat<GCEventApplyCountPacket>(
        {"GCEventApplyCountPacket", 8, {Int32("kind", 0, -1), Int32("value", 4, 0)}},
        [](const GCEventApplyCountPacket& p) {
            return Members{{"kind", Str(p.m_kind)}, {"value", Str(p.m_value)}};
        });
}

// `count` int32 values named "v0", "v1", ... from `offset` on, all defaulting to `def`.
std::vector<Field> Ints(int offset, int count, long long def, const std::string& prefix = "v") {
    // The generated names go through Name because they would otherwise die at the end of the loop
    // step. For example, Ints(32, 7, 0) gives v0 at 32 up to v6 at 56, ending at 60.
    std::vector<Field> fields;
    for (int i = 0; i < count; ++i)
        fields.push_back(Int32(Name(prefix + std::to_string(i)), offset + 4 * i, def));
    return fields;
}
template <size_t N>
Members IntMembers(const std::int32_t (&values)[N], const std::string& prefix = "v") {
    // The array's length is deduced from the member, so each of its elements gets an entry. The
    // prefix must be the one given to Ints, or the names of the fields and the members do not
    // meet.
    Members members;
    for (size_t i = 0; i < N; ++i) members[prefix + std::to_string(i)] = Str(values[i]);
    return members;
}

TEST(SocialLayoutTest, GuildAugury) {
    // The text takes the first 32 bytes and the seven numbers follow, 32 + 7 * 4 = 60.
    std::vector<Field> info = {Text("text", 0, 32)};
    for (const Field& f : Ints(32, 7, 0)) info.push_back(f);
    ExpectFlat<GCAskFactionAugurInfoPacket>({"GCAskFactionAugurInfoPacket", 60, info},
                                            [](const GCAskFactionAugurInfoPacket& p) {
                                                Members members = IntMembers(p.m_values);
                                                // The text is added by hand, since IntMembers covers
                                                // just the array.
                                                members["text"] = Str(p.m_text);
                                                return members;
                                            });
    ExpectFlat<GCFactionAugurPacket>({"GCFactionAugurPacket", 16, Ints(0, 4, 0)},
                                     [](const GCFactionAugurPacket& p) { return IntMembers(p.m_values); });
    // Seven values without the leading text, so they start at offset 0 and end at 28.
    ExpectFlat<GCTakeFactionAugurPacket>(
        {"GCTakeFactionAugurPacket", 28, Ints(0, 7, 0)},
        [](const GCTakeFactionAugurPacket& p) { return IntMembers(p.m_values); });
}

std::vector<Field> MissionFields() {
    // The id defaults to -1 and the state to 0. The five progress values start at 8, with the last
    // at 24, which makes 28 bytes, the element size the capacity test uses for the mission list.
    std::vector<Field> fields = {Int32("id", 0, -1), Int32("state", 4, 0)};
    for (const Field& f : Ints(8, 5, 0, "progress")) fields.push_back(f);
    return fields;
}
Members MissionMembers(const MissionData& m) {
    // The same "progress" prefix as in MissionFields gives progress0 to progress4.
    Members members = IntMembers(m.m_progress, "progress");
    members["id"] = Str(m.m_id);
    members["state"] = Str(m.m_state);
    return members;
}

TEST(SocialLayoutTest, MailAndMissionPackets) {
    ExpectEmpty<GCMailNotifyPacket>("GCMailNotifyPacket");
    ExpectEmpty<CGMailAskOpenPacket>("CGMailAskOpenPacket");
    ExpectEmpty<CGAskMissionListPacket>("CGAskMissionListPacket");
    // The choice is a single unsigned byte behind the index, so the body is 5 bytes and not 8. An
    // unset choice goes out as 255.
    ExpectFlat<CGMailReadPacket>(
        {"CGMailReadPacket", 5, {Int32("index", 0, -1), {"choice", 4, 1, Kind::UInt, 255}}},
        [](const CGMailReadPacket& p) {
            return Members{{"index", Str(p.m_index)}, {"choice", Str(p.m_choice)}};
        });
    // Both texts have fixed widths, so the body is 8 + 64 + 256 = 328 bytes even for an empty
    // mail, and the text starts at 72 however short the title is.
    ExpectFlat<CGMailWritePacket>(
        {"CGMailWritePacket", 328, {Guid("receiver", 0), Text("title", 8, 64), Text("text", 72, 256)}},
        [](const CGMailWritePacket& p) {
            return Members{
                {"receiver", Str(p.m_receiver)}, {"title", Str(p.m_title)}, {"text", Str(p.m_text)}};
        });
    // The four requests from here on each send one int32 that is -1 until it is set, so 0 remains
    // usable as a real index or id.
    ExpectIntBody<CGMailDelPacket, &CGMailDelPacket::m_index>("CGMailDelPacket", -1);
    ExpectIntBody<CGMailReadAllPacket, &CGMailReadAllPacket::m_which>("CGMailReadAllPacket", -1);
    ExpectIntBody<CGMailDelAllPacket, &CGMailDelAllPacket::m_which>("CGMailDelAllPacket", -1);
    ExpectIntBody<CGSubmitMissionPacket, &CGSubmitMissionPacket::m_missionId>("CGSubmitMissionPacket", -1);
    // Accepting and updating a mission carry the same record, so they share the field table and
    // the member reader; a change to the record has to hold for both.
    ExpectFlat<GCAcceptMissionPacket>(
        {"GCAcceptMissionPacket", 28, MissionFields()},
        [](const GCAcceptMissionPacket& p) { return MissionMembers(p.m_mission); });
    ExpectFlat<GCUpdateMissionPacket>(
        {"GCUpdateMissionPacket", 28, MissionFields()},
        [](const GCUpdateMissionPacket& p) { return MissionMembers(p.m_mission); });
}

TEST(SocialLayoutTest, ServiceRequests) {
    // All four values start at -1, including the count, so a request sent without filling it in
    // does not look like a purchase of 0 or 1.
    ExpectFlat<CGBuyShopItemPacket>(
        {"CGBuyShopItemPacket",
         16,
         {Int32("shop", 0, -1), Int32("goods", 4, -1), Int32("count", 8, -1), Int32("slot", 12, -1)}},
        [](const CGBuyShopItemPacket& p) {
            return Members{{"shop", Str(p.m_shop)},
                           {"goods", Str(p.m_goodsId)},
                           {"count", Str(p.m_count)},
                           {"slot", Str(p.m_slot)}};
        });
    ExpectIntBody<CGAskShopItemDataPacket, &CGAskShopItemDataPacket::m_kind>("CGAskShopItemDataPacket", -1);
    ExpectFlat<CGSacrificePacket>({"CGSacrificePacket", 8, {Int32("first", 0, -1), Int32("second", 4, -1)}},
                                  [](const CGSacrificePacket& p) {
                                      return Members{{"first", Str(p.m_first)}, {"second", Str(p.m_second)}};
                                  });
    // The default is 0 here, while most of the single-value requests in this test use -1.
    ExpectIntBody<CGRockHeroPacket, &CGRockHeroPacket::m_value>("CGRockHeroPacket", 0);
    // The code's full 32 bytes are part of the body, which puts the last value at 4 + 32 = 36 and
    // the length at 40.
    ExpectFlat<CGGetGiftpackCardPacket>(
        {"CGGetGiftpackCardPacket", 40, {Int32("kind", 0, 0), Text("code", 4, 32), Int32("unused", 36, -1)}},
        [](const CGGetGiftpackCardPacket& p) {
            return Members{{"kind", Str(p.m_kind)}, {"code", Str(p.m_code)}, {"unused", Str(p.m_unused)}};
        });
    ExpectEmpty<CGBuyActionPointPacket>("CGBuyActionPointPacket");
    ExpectIntBody<CGExchangeStonePacket, &CGExchangeStonePacket::m_value>("CGExchangeStonePacket", -1);
    ExpectEmpty<CGAskSendUINoticeDataPacket>("CGAskSendUINoticeDataPacket");
    ExpectIntBody<CGAskClearUINoticeDataPacket, &CGAskClearUINoticeDataPacket::m_flag>(
        "CGAskClearUINoticeDataPacket", -1);
    ExpectIntBody<CGEatCheesePacket, &CGEatCheesePacket::m_value>("CGEatCheesePacket", -1);
    ExpectIntBody<CGRefreshCopyScenePacket, &CGRefreshCopyScenePacket::m_value>("CGRefreshCopyScenePacket",
                                                                                -1);
    ExpectIntBody<CGBuyBearPointPacket, &CGBuyBearPointPacket::m_value>("CGBuyBearPointPacket", -1);
    ExpectEmpty<CGAskAchievementPacket>("CGAskAchievementPacket");
    // Two int32 values with equal defaults look alike when written, so only the decoding half can
    // tell whether they are swapped.
    ExpectFlat<CGGetAchievementAwardPacket>(
        {"CGGetAchievementAwardPacket", 8, {Int32("first", 0, -1), Int32("second", 4, -1)}},
        [](const CGGetAchievementAwardPacket& p) {
            return Members{{"first", Str(p.m_first)}, {"second", Str(p.m_second)}};
        });
    ExpectIntBody<CGFreshGuidePacket, &CGFreshGuidePacket::m_group>("CGFreshGuidePacket", -1);
    ExpectEmpty<CGAskLuckyDrawPacket>("CGAskLuckyDrawPacket");
    ExpectEmpty<CGAskLuckyLotteryPacket>("CGAskLuckyLotteryPacket");
    ExpectEmpty<CGAskHandbookPacket>("CGAskHandbookPacket");
    // The sign-in request carries a value, while the daily-login request after it is empty.
    ExpectIntBody<CGUserQiandaoPacket, &CGUserQiandaoPacket::m_request>("CGUserQiandaoPacket", -1);
    ExpectEmpty<CGUserMeiridengluPacket>("CGUserMeiridengluPacket");
}

TEST(SocialLayoutTest, ShopGoodsInterleaveEachRecordWithItsBoughtCount) {
    std::vector<Field> fields;
    for (int slot = 0; slot < 8; ++slot) {
        const std::string s = "slot" + std::to_string(slot) + " ";
        // A step of 20 covers the 16-byte goods record and the 4-byte count. Slot 7 starts at 140,
        // its count is at 156, and the three closing values follow at 160.
        const int at = slot * 20;
        // The name is built at run time, so it goes through Name to stay valid until the table is
        // used.
        fields.push_back(Int32(Name(s + "id"), at, -1));
        fields.push_back(Int32(Name(s + "kind"), at + 4, -1));
        fields.push_back(Int32(Name(s + "price kind"), at + 8, -1));
        // Price and bought count start at 0, while the id and the two kinds start at -1. An empty
        // slot is thus told by its id and not by its price.
        fields.push_back(Int32(Name(s + "price"), at + 12, 0));
        fields.push_back(Int32(Name(s + "bought"), at + 16, 0));
    }
    fields.push_back(Int32("seconds", 160, 0));
    fields.push_back(Int32("currency", 164, -1));
    fields.push_back(Int32("shop kind", 168, -1));
    ExpectFlat<GCSendShopItemDataPacket>({"GCSendShopItemDataPacket", 172, fields},
                                         [](const GCSendShopItemDataPacket& p) {
                                             Members members;
                                             for (int slot = 0; slot < 8; ++slot) {
                                                 // Must build the same text as the field loop above.
                                                 // A plain string is enough here, as the map keeps
                                                 // its own copy of the key.
                                                 const std::string s = "slot" + std::to_string(slot) + " ";
                                                 members[s + "id"] = Str(p.m_goods[slot].m_tableId);
                                                 members[s + "kind"] = Str(p.m_goods[slot].m_kind);
                                                 members[s + "price kind"] = Str(p.m_goods[slot].m_priceKind);
                                                 members[s + "price"] = Str(p.m_goods[slot].m_price);
                                                 // The counts live in an array of their own in
                                                 // memory, next to the records and not inside them,
                                                 // although the wire mixes the two. This line is what
                                                 // ties count number `slot` to the bytes at slot * 20
                                                 // + 16.
                                                 members[s + "bought"] = Str(p.m_bought[slot]);
                                             }
                                             members["seconds"] = Str(p.m_secondsLeft);
                                             members["currency"] = Str(p.m_currency);
                                             members["shop kind"] = Str(p.m_shopKind);
                                             return members;
                                         });
}

TEST(SocialLayoutTest, ServiceAnswers) {
    std::vector<Field> badges;
    // Ten signed 16-bit values, two bytes apart: badge 4 is at offset 8 and badge 9 at 18, so the
    // body ends at 20.
    for (int i = 0; i < 10; ++i)
        badges.push_back({Name("badge" + std::to_string(i)), 2 * i, 2, Kind::Int, 0});
    ExpectFlat<GCSendUINoticeDataPacket>({"GCSendUINoticeDataPacket", 20, badges},
                                         [](const GCSendUINoticeDataPacket& p) {
                                             Members members;
                                             for (int i = 0; i < 10; ++i)
                                                 members["badge" + std::to_string(i)] = Str(p.m_counts[i]);
                                             return members;
                                         });
    // Both lottery answers are two int32 values starting at 0, so one table serves them, with a
    // member reader for each class.
    const Layout twoValues = {"two values", 8, {Int32("first", 0, 0), Int32("second", 4, 0)}};
    ExpectFlat<GCRetLuckyDrawPacket>(twoValues, [](const GCRetLuckyDrawPacket& p) {
        return Members{{"first", Str(p.m_first)}, {"second", Str(p.m_second)}};
    });
    ExpectFlat<GCRetLuckyLotteryPacket>(twoValues, [](const GCRetLuckyLotteryPacket& p) {
        return Members{{"first", Str(p.m_first)}, {"second", Str(p.m_second)}};
    });
    ExpectIntBody<GCSendAchieveIDPacket, &GCSendAchieveIDPacket::m_achievementId>("GCSendAchieveIDPacket", 0);
    // The four values start at -1, so an answer without a reward can be told from a reward id or
    // count of 0.
    ExpectFlat<GCUserQiandaoPacket>({"GCUserQiandaoPacket",
                                     16,
                                     {Int32("kind", 0, -1), Int32("value", 4, -1), Int32("reward", 8, -1),
                                      Int32("reward count", 12, -1)}},
                                    [](const GCUserQiandaoPacket& p) {
                                        return Members{{"kind", Str(p.m_kind)},
                                                       {"value", Str(p.m_value)},
                                                       {"reward", Str(p.m_rewardId)},
                                                       {"reward count", Str(p.m_rewardCount)}};
                                    });
    // In contrast to the answer above, these five values start at 0, so an unfilled packet reads
    // as no days signed and nothing to take.
    ExpectFlat<GCSendQiandaoToClientPacket>({"GCSendQiandaoToClientPacket",
                                             20,
                                             {Int32("days", 0, 0), Int32("today", 4, 0), Int32("box", 8, 0),
                                              Int32("day", 12, 0), Int32("can take", 16, 0)}},
                                            [](const GCSendQiandaoToClientPacket& p) {
                                                return Members{{"days", Str(p.m_daysSigned)},
                                                               {"today", Str(p.m_signedToday)},
                                                               {"box", Str(p.m_boxState)},
                                                               {"day", Str(p.m_currentDay)},
                                                               {"can take", Str(p.m_canTake)}};
                                            });
    // The daily login values by their places in memory: the wire carries places 1, 4, 5, 2, 3.
    ExpectFlat<GCUserMeiridengluPacket>(
        {"GCUserMeiridengluPacket",
         20,
         {Int32("place 1", 0, -1), Int32("place 4", 4, -1), Int32("place 5", 8, -1), Int32("place 2", 12, -1),
          Int32("place 3", 16, -1)}},
        [](const GCUserMeiridengluPacket& p) {
            Members members;
            // The keys count places from 1 and the array from 0. The field table puts "place 4" at
            // offset 4, so the second value on the wire has to be found in m_values[3]; a packet
            // read straight through in memory order would fail here.
            for (int i = 0; i < 5; ++i) members["place " + std::to_string(i + 1)] = Str(p.m_values[i]);
            return members;
        });
}

}  // namespace
