// Flat layouts of the hero, player, chat, line-up, manufacture and item packets and of their fixed
// records, checked against the hand-written oracle tables: every request's defaults at their offsets
// (lists at their empty form), and a distinct pattern per field decoded into the right member.
#include <gtest/gtest.h>

#include "Chat/CGChatPacket.h"
#include "Chat/ChatDataStruct.h"
#include "Hero/CGAskHeroListPacket.h"
#include "Hero/CGDecomposeHeroPacket.h"
#include "Hero/CGHeroAwakePacket.h"
#include "Hero/CGInheritanceHeroPacket.h"
#include "Hero/CGRecruitHeroNewPacket.h"
#include "Hero/CGRecruitHeroPacket.h"
#include "Hero/CGTrainHeroPacket.h"
#include "Hero/CGUpGrowRateHeroPacket.h"
#include "Hero/CGUpgrateHeroPacket.h"
#include "Item/CGAskItemListPacket.h"
#include "Item/CGBoxItemOpenPacket.h"
#include "Item/CGCompoundPacket.h"
#include "Item/CGDropItemPacket.h"
#include "Item/CGEquipRefinePacket.h"
#include "Item/CGEquipStrenPacket.h"
#include "Item/CGMoveItemPacket.h"
#include "Item/CGUseItemPacket.h"
#include "Item/GCItemPosChangePacket.h"
#include "Item/GCSwapItemPacket.h"
#include "Item/UseItemAward.h"
#include "LayoutOracle.h"
#include "LineUp/CGReplaceFightHeroPacket.h"
#include "LineUp/CGSetMatrixObjectPacket.h"
#include "Manufacture/CGEquipManufactureBuyPacket.h"
#include "Manufacture/CGEquipManufacturePacket.h"
#include "Player/CGAskChargeName.h"
#include "Player/CGAskHumanDetailAttrPacket.h"
#include "Player/CGAskSetPhotoPacket.h"

namespace {

using oracle::Kind;
using oracle::Members;
using oracle::Str;

// A record carried alone as a body, so that the oracle can check a record's own layout.
template <class Record>
class RecordProbe final : public PacketOf<RecordProbe<Record>, 4998> {
public:
    int Execute(Player*) override { return 0; }
    template <class IO>
    void Transfer(IO& io) {
        // The record is the whole body, with nothing before or after it, so an offset in a layout
        // table is an offset inside the record itself. The same Transfer serves reading and
        // writing.
        io.Field(m_record);
    }
    // Left at what the record's own initialisers give it, which is what the default checks below
    // compare with the table.
    Record m_record;
};

// ---- heroes ----

const oracle::Layout kAskHeroList = {"CGAskHeroListPacket", 1, {{"container", 0, 1, Kind::UInt, 255}}};
// Each row gives a field's name, offset, width, kind and default, after the packet's name and
// total size. The rows must join up: 0 + 4 = 4 starts the second field, and 4 + 4 = 8 is the size.
const oracle::Layout kRecruitHeroNew = {
    "CGRecruitHeroNewPacket", 8, {{"kind", 0, 4, Kind::Int, -1}, {"method", 4, 4, Kind::Int, -1}}};
// An 8-byte guid starts at offset 4, since the wire has no alignment gaps. Its default of -1 under
// an unsigned kind stands for eight FF bytes, the guid that names nothing.
const oracle::Layout kUpgrateHero = {
    "CGUpgrateHeroPacket", 12, {{"value", 0, 4, Kind::Int, -1}, {"hero", 4, 8, Kind::UInt, -1}}};
// Two pairs of position and guid, 12 bytes each, with the giver first and the value last: 12 + 12
// + 4 = 28. Both pairs have the same shape, so swapping them would keep the size and show only in
// the decoded members.
const oracle::Layout kInheritance = {"CGInheritanceHeroPacket",
                                     28,
                                     {{"giver position", 0, 4, Kind::Int, -1},
                                      {"giver", 4, 8, Kind::UInt, -1},
                                      {"receiver position", 12, 4, Kind::Int, -1},
                                      {"receiver", 16, 8, Kind::UInt, -1},
                                      {"value", 24, 4, Kind::Int, -1}}};
// The guid comes first here, the reverse of the upgrade request above, though both bodies are 12
// bytes. The value defaults to 0 and not -1.
const oracle::Layout kHeroAwake = {
    "CGHeroAwakePacket", 12, {{"hero", 0, 8, Kind::UInt, -1}, {"value", 8, 4, Kind::Int, 0}}};

// Each packet is checked twice against one table: a fresh one must encode to the defaults, and a
// body of patterns must decode into the members that the lambda lists. The lambda ties a layout
// name to a member, so its keys have to be spelled as in the table, and a new field needs both a
// row and an entry.
TEST(HeroLayoutTest, FlatRequestsEncodeTheirDefaultsAndDecodeEveryField) {
    oracle::ExpectClientDefaults<CGAskHeroListPacket>(kAskHeroList);
    oracle::ExpectServerDecodes<CGAskHeroListPacket>(kAskHeroList, [](const CGAskHeroListPacket& p) {
        return Members{{"container", Str(p.m_containerType)}};
    });

    oracle::ExpectClientDefaults<CGRecruitHeroNewPacket>(kRecruitHeroNew);
    oracle::ExpectServerDecodes<CGRecruitHeroNewPacket>(kRecruitHeroNew, [](const CGRecruitHeroNewPacket& p) {
        return Members{{"kind", Str(p.m_kind)}, {"method", Str(p.m_method)}};
    });

    oracle::ExpectClientDefaults<CGUpgrateHeroPacket>(kUpgrateHero);
    oracle::ExpectServerDecodes<CGUpgrateHeroPacket>(kUpgrateHero, [](const CGUpgrateHeroPacket& p) {
        return Members{{"value", Str(p.m_value)}, {"hero", Str(p.m_hero)}};
    });

    oracle::ExpectClientDefaults<CGInheritanceHeroPacket>(kInheritance);
    oracle::ExpectServerDecodes<CGInheritanceHeroPacket>(kInheritance, [](const CGInheritanceHeroPacket& p) {
        return Members{{"giver position", Str(p.m_giverPosition)},
                       {"giver", Str(p.m_giver)},
                       {"receiver position", Str(p.m_receiverPosition)},
                       {"receiver", Str(p.m_receiver)},
                       {"value", Str(p.m_value)}};
    });

    oracle::ExpectClientDefaults<CGHeroAwakePacket>(kHeroAwake);
    oracle::ExpectServerDecodes<CGHeroAwakePacket>(kHeroAwake, [](const CGHeroAwakePacket& p) {
        return Members{{"hero", Str(p.m_hero)}, {"value", Str(p.m_value)}};
    });
}

// These bodies grow with their lists, so a flat table describes them only while the lists are
// empty. Just the defaults are checked here; filled lists are written out byte by byte in the hero
// packet tests.
TEST(HeroLayoutTest, CountedRequestsEncodeTheirEmptyFormWithTheCountInPlace) {
    // The default type -1 names no hero, so the position and guid that type 2 would add are absent
    // and 4 bytes remain.
    oracle::ExpectClientDefaults<CGRecruitHeroPacket>(
        {"CGRecruitHeroPacket", 4, {{"type", 0, 4, Kind::Int, -1}}});
    // The offset of the flag holds for an empty list only. Entries of 12 bytes go between hero and
    // flag, so with n of them the flag moves to 16 + 12 * n.
    oracle::ExpectClientDefaults<CGTrainHeroPacket>({"CGTrainHeroPacket",
                                                     20,
                                                     {{"position", 0, 4, Kind::Int, -1},
                                                      {"equipment count", 4, 4, Kind::Int, 0},
                                                      {"hero", 8, 8, Kind::UInt, -1},
                                                      {"flag", 16, 4, Kind::Int, 0}}});
    oracle::ExpectClientDefaults<CGDecomposeHeroPacket>(
        {"CGDecomposeHeroPacket", 4, {{"count", 0, 4, Kind::Int, 0}}});
    // The materials go between the kind and the operation. Offset 20 for the operation is thus the
    // empty case; one 16-byte material moves it to 36 and the size to 40.
    oracle::ExpectClientDefaults<CGUpGrowRateHeroPacket>({"CGUpGrowRateHeroPacket",
                                                          24,
                                                          {{"value", 0, 4, Kind::Int, -1},
                                                           {"hero", 4, 8, Kind::UInt, -1},
                                                           {"material count", 12, 4, Kind::Int, 0},
                                                           {"material kind", 16, 4, Kind::Int, 0},
                                                           {"operation", 20, 4, Kind::Int, 0}}});
}

// ---- player, line-ups, chat and manufacture ----

const oracle::Layout kChangeName = {"CGAskChargeName",
                                    53,
                                    {{"name", 0, 32, Kind::Text, 0},
                                     {"value", 32, 4, Kind::Int, 0},
                                     {"guid", 36, 8, Kind::UInt, -1},
                                     {"flag", 44, 1, Kind::UInt, 0},
                                     {"unused guid", 45, 8, Kind::UInt, -1}}};
// The player guid defaults to none, so a request sent without setting it carries eight FF bytes.
const oracle::Layout kAskHumanDetail = {"CGAskHumanDetailAttrPacket", 8, {{"player", 0, 8, Kind::UInt, -1}}};
const oracle::Layout kManufactureBuy = {"CGEquipManufactureBuyPacket", 4, {{"entry", 0, 4, Kind::Int, -1}}};
const oracle::Layout kSetPhoto = {"CGAskSetPhotoPacket", 4, {{"head", 0, 4, Kind::Int, -1}}};

TEST(PlayerLayoutTest, FlatRequestsEncodeTheirDefaultsAndDecodeEveryField) {
    // The one-byte flag at 44 puts the last guid at the odd offset 45: 32 + 4 + 8 + 1 + 8 = 53.
    // That guid is unused by name but still takes its 8 bytes on the wire.
    oracle::ExpectClientDefaults<CGAskChargeName>(kChangeName);
    oracle::ExpectServerDecodes<CGAskChargeName>(kChangeName, [](const CGAskChargeName& p) {
        // The two guids have the same width and default, so the default check cannot tell them
        // apart; the distinct patterns decoded here do.
        return Members{{"name", Str(p.m_name)},
                       {"value", Str(p.m_value)},
                       {"guid", Str(p.m_guid)},
                       {"flag", Str(p.m_flag)},
                       {"unused guid", Str(p.m_unusedGuid)}};
    });

    oracle::ExpectClientDefaults<CGAskHumanDetailAttrPacket>(kAskHumanDetail);
    oracle::ExpectServerDecodes<CGAskHumanDetailAttrPacket>(kAskHumanDetail,
                                                            [](const CGAskHumanDetailAttrPacket& p) {
                                                                return Members{{"player", Str(p.m_player)}};
                                                            });

    oracle::ExpectClientDefaults<CGEquipManufactureBuyPacket>(kManufactureBuy);
    oracle::ExpectServerDecodes<CGEquipManufactureBuyPacket>(kManufactureBuy,
                                                             [](const CGEquipManufactureBuyPacket& p) {
                                                                 return Members{{"entry", Str(p.m_entry)}};
                                                             });

    oracle::ExpectClientDefaults<CGAskSetPhotoPacket>(kSetPhoto);
    oracle::ExpectServerDecodes<CGAskSetPhotoPacket>(kSetPhoto, [](const CGAskSetPhotoPacket& p) {
        return Members{{"head", Str(p.m_headIconId)}};
    });
}

// As with the hero requests, the tables describe the bodies with empty lists, where a count of 0
// still takes its place.
TEST(PlayerLayoutTest, CountedRequestsEncodeTheirEmptyFormWithTheCountInPlace) {
    // The count precedes the line-up type, and both default to 0, so this check fixes the widths
    // and the size of 8 but could not notice the two being swapped.
    oracle::ExpectClientDefaults<CGSetMatrixObjectPacket>(
        {"CGSetMatrixObjectPacket",
         8,
         {{"count", 0, 4, Kind::Int, 0}, {"line-up type", 4, 4, Kind::Int, 0}}});
    // The second hero travels ahead of the first, each as a 4-byte position and an 8-byte guid.
    // With the line-up type and the count that makes 12 + 12 + 4 + 4 = 32. The type defaults to -1
    // here, against 0 in the matrix request above.
    oracle::ExpectClientDefaults<CGReplaceFightHeroPacket>({"CGReplaceFightHeroPacket",
                                                            32,
                                                            {{"second position", 0, 4, Kind::Int, -1},
                                                             {"second", 4, 8, Kind::UInt, -1},
                                                             {"first position", 12, 4, Kind::Int, -1},
                                                             {"first", 16, 8, Kind::UInt, -1},
                                                             {"line-up type", 24, 4, Kind::Int, -1},
                                                             {"equipment count", 28, 4, Kind::Int, 0}}});
    // The text is not a fixed array in this request: its length is a single byte, and with a
    // length of 0 no text bytes travel. That leaves 4 + 1 + 8 = 13 bytes, with the addressee right
    // behind the length at offset 5.
    oracle::ExpectClientDefaults<CGChatPacket>({"CGChatPacket",
                                                13,
                                                {{"channel", 0, 4, Kind::Int, -1},
                                                 {"length", 4, 1, Kind::UInt, 0},
                                                 {"addressee", 5, 8, Kind::UInt, -1}}});
    // The value defaults to -1 but the count to 0, because the count states how many entries
    // follow and an empty request has none.
    oracle::ExpectClientDefaults<CGEquipManufacturePacket>(
        {"CGEquipManufacturePacket", 8, {{"value", 0, 4, Kind::Int, -1}, {"count", 4, 4, Kind::Int, 0}}});
}

// The record is wrapped in RecordProbe because it is no packet by itself. Unlike the chat request,
// it carries its text at a fixed width of 256 bytes, so its size does not depend on the message.
TEST(PlayerLayoutTest, AChatMessageIsItsFieldsWithTheVipLevelLast) {
    // After the text ends at 5 + 256 = 261, a 2-byte field puts the portrait at 263, and the
    // offsets stay odd to the end: sender 267, name 283, vip 315. The sum is 319, and dropping the
    // unused field would shift everything behind it.
    const oracle::Layout layout = {"CHAT_DATA_STRUCT",
                                   319,
                                   {{"channel", 0, 4, Kind::Int, -1},
                                    {"flag", 4, 1, Kind::UInt, 0},
                                    {"text", 5, 256, Kind::Text, 0},
                                    {"unused", 261, 2, Kind::Int, 0},
                                    {"portrait", 263, 4, Kind::Int, 0},
                                    {"sender", 267, 8, Kind::UInt, -1},
                                    {"label", 275, 4, Kind::Int, 0},
                                    {"time", 279, 4, Kind::Int, 0},
                                    {"name", 283, 32, Kind::Text, 0},
                                    {"vip", 315, 4, Kind::Int, 0}}};
    using Probe = RecordProbe<CHAT_DATA_STRUCT>;
    // The table's defaults differ from field to field: the channel starts at -1 and the sender at
    // none, while the rest start at zero or empty.
    oracle::ExpectClientDefaults<Probe>(layout);
    oracle::ExpectServerDecodes<Probe>(layout, [](const Probe& p) {
        // Steps past the probe to the record, whose members carry the names used in the table
        // below.
        const CHAT_DATA_STRUCT& m = p.m_record;
        return Members{{"channel", Str(m.m_channel)},     {"flag", Str(m.m_flag)},
                       {"text", Str(m.m_text)},           {"unused", Str(m.m_unused16)},
                       {"portrait", Str(m.m_headHeroId)}, {"sender", Str(m.m_sender)},
                       {"label", Str(m.m_labelValue)},    {"time", Str(m.m_sendTime)},
                       {"name", Str(m.m_senderName)},     {"vip", Str(m.m_vipLevel)}};
    });
}

// ---- items ----

const oracle::Layout kAskItemList = {"CGAskItemListPacket", 4, {{"container", 0, 4, Kind::Int, -1}}};
// A place is a 1-byte container and a 2-byte signed slot, with defaults 255 and -1, so the item
// guid starts at 3. The unused guid at 14 has to keep its 8 bytes, or the target would not start
// at 22. In all 3 + 8 + 3 + 8 + 8 = 30.
const oracle::Layout kMoveItem = {"CGMoveItemPacket",
                                  30,
                                  {{"container", 0, 1, Kind::UInt, 255},
                                   {"place", 1, 2, Kind::Int, -1},
                                   {"item", 3, 8, Kind::UInt, -1},
                                   {"target container", 11, 1, Kind::UInt, 255},
                                   {"target place", 12, 2, Kind::Int, -1},
                                   {"unused guid", 14, 8, Kind::UInt, -1},
                                   {"target", 22, 8, Kind::UInt, -1}}};
// The same 11 bytes that open the move request: place, then item.
const oracle::Layout kDropItem = {
    "CGDropItemPacket",
    11,
    {{"container", 0, 1, Kind::UInt, 255}, {"place", 1, 2, Kind::Int, -1}, {"item", 3, 8, Kind::UInt, -1}}};
// The two defaults differ, 0 for the flag and -1 for the open type, so exchanging the fields would
// already fail the default check.
const oracle::Layout kBoxOpen = {
    "CGBoxItemOpenPacket", 8, {{"flag", 0, 4, Kind::Int, 0}, {"open type", 4, 4, Kind::Int, -1}}};
// The value is the one 2-byte number here and is unsigned; it puts the type at 8 + 2 = 10 and the
// size at 14.
const oracle::Layout kEquipStren = {
    "CGEquipStrenPacket",
    14,
    {{"equipment", 0, 8, Kind::UInt, -1}, {"value", 8, 2, Kind::UInt, 0}, {"type", 10, 4, Kind::Int, 0}}};
// Two guids with equal width and default, so their order is shown by the decoding check alone.
const oracle::Layout kEquipRefine = {
    "CGEquipRefinePacket", 16, {{"equipment", 0, 8, Kind::UInt, -1}, {"second", 8, 8, Kind::UInt, -1}}};
// Old place, item, new place: 3 + 8 + 3 = 14 bytes. The guid stands between the two places and not
// ahead of them.
const oracle::Layout kItemPosChange = {"GCItemPosChangePacket",
                                       14,
                                       {{"container", 0, 1, Kind::UInt, 255},
                                        {"place", 1, 2, Kind::Int, -1},
                                        {"item", 3, 8, Kind::UInt, -1},
                                        {"new container", 11, 1, Kind::UInt, 255},
                                        {"new place", 12, 2, Kind::Int, -1}}};
// The first 14 bytes match the position change above row for row; the second item is added behind
// them, so 14 + 8 = 22.
const oracle::Layout kSwapItem = {"GCSwapItemPacket",
                                  22,
                                  {{"container", 0, 1, Kind::UInt, 255},
                                   {"place", 1, 2, Kind::Int, -1},
                                   {"item", 3, 8, Kind::UInt, -1},
                                   {"new container", 11, 1, Kind::UInt, 255},
                                   {"new place", 12, 2, Kind::Int, -1},
                                   {"second item", 14, 8, Kind::UInt, -1}}};

// The same pair of checks as for the heroes. Several of these packets hold their place as a nested
// pair, so the lambdas reach through it, while the tables list container and slot as separate
// rows.
TEST(ItemLayoutTest, FlatRequestsEncodeTheirDefaultsAndDecodeEveryField) {
    oracle::ExpectClientDefaults<CGAskItemListPacket>(kAskItemList);
    oracle::ExpectServerDecodes<CGAskItemListPacket>(kAskItemList, [](const CGAskItemListPacket& p) {
        return Members{{"container", Str(p.m_containerType)}};
    });

    oracle::ExpectClientDefaults<CGMoveItemPacket>(kMoveItem);
    oracle::ExpectServerDecodes<CGMoveItemPacket>(kMoveItem, [](const CGMoveItemPacket& p) {
        // The source and target places have the same type and defaults. Exchanging them would
        // leave the default bytes unchanged, and only the patterns decoded here would reveal it.
        return Members{{"container", Str(p.m_from.m_container)},
                       {"place", Str(p.m_from.m_place)},
                       {"item", Str(p.m_item)},
                       {"target container", Str(p.m_to.m_container)},
                       {"target place", Str(p.m_to.m_place)},
                       {"unused guid", Str(p.m_unusedGuid)},
                       {"target", Str(p.m_target)}};
    });

    oracle::ExpectClientDefaults<CGDropItemPacket>(kDropItem);
    oracle::ExpectServerDecodes<CGDropItemPacket>(kDropItem, [](const CGDropItemPacket& p) {
        // The packet has a single place, so the item follows it directly and no second place comes
        // after.
        return Members{
            {"container", Str(p.m_at.m_container)}, {"place", Str(p.m_at.m_place)}, {"item", Str(p.m_item)}};
    });

    oracle::ExpectClientDefaults<CGBoxItemOpenPacket>(kBoxOpen);
    oracle::ExpectServerDecodes<CGBoxItemOpenPacket>(kBoxOpen, [](const CGBoxItemOpenPacket& p) {
        return Members{{"flag", Str(p.m_flag)}, {"open type", Str(p.m_openType)}};
    });

    oracle::ExpectClientDefaults<CGEquipStrenPacket>(kEquipStren);
    oracle::ExpectServerDecodes<CGEquipStrenPacket>(kEquipStren, [](const CGEquipStrenPacket& p) {
        return Members{{"equipment", Str(p.m_equip)}, {"value", Str(p.m_value)}, {"type", Str(p.m_type)}};
    });

    oracle::ExpectClientDefaults<CGEquipRefinePacket>(kEquipRefine);
    oracle::ExpectServerDecodes<CGEquipRefinePacket>(kEquipRefine, [](const CGEquipRefinePacket& p) {
        return Members{{"equipment", Str(p.m_equip)}, {"second", Str(p.m_second)}};
    });
}

// Both requests are checked with a count of 0 and defaults only, since their size depends on how
// many entries they hold.
TEST(ItemLayoutTest, CountedRequestsEncodeTheirEmptyFormWithTheCountInPlace) {
    // The count stands between container and hero, so the hero guid starts at 1 + 4 = 5 and the
    // empty body is 13 bytes.
    oracle::ExpectClientDefaults<CGUseItemPacket>({"CGUseItemPacket",
                                                   13,
                                                   {{"container", 0, 1, Kind::UInt, 255},
                                                    {"count", 1, 4, Kind::Int, 0},
                                                    {"hero", 5, 8, Kind::UInt, -1}}});
    // The unused value keeps its 4 bytes, which is why the count is found at 12 and not at 8.
    oracle::ExpectClientDefaults<CGCompoundPacket>({"CGCompoundPacket",
                                                    16,
                                                    {{"kind", 0, 4, Kind::Int, -1},
                                                     {"value", 4, 4, Kind::Int, 0},
                                                     {"unused", 8, 4, Kind::Int, 0},
                                                     {"count", 12, 4, Kind::Int, 0}}});
}

// These two travel from server to client, yet they go through the same helpers as the requests,
// since both directions share one layout table.
TEST(ItemLayoutTest, FlatAnswersDecodeEveryFieldAndResetToTheirDefaults) {
    // A generic lambda, because the two answers are unrelated types that name their place and item
    // members alike. A renamed member in either one would stop this from compiling.
    const auto itemMembers = [](const auto& p) {
        return Members{{"container", Str(p.m_from.m_container)},
                       {"place", Str(p.m_from.m_place)},
                       {"item", Str(p.m_item)},
                       {"new container", Str(p.m_to.m_container)},
                       {"new place", Str(p.m_to.m_place)}};
    };
    oracle::ExpectServerDecodes<GCItemPosChangePacket>(kItemPosChange, itemMembers);
    // Writing a fresh answer must give the table's defaults: 255 and -1 for each place and none
    // for the item.
    oracle::ExpectClientDefaults<GCItemPosChangePacket>(kItemPosChange);
    oracle::ExpectServerDecodes<GCSwapItemPacket>(kSwapItem, [&](const GCSwapItemPacket& p) {
        // Takes the five shared members first and adds the sixth, as the swap's table continues
        // the position change's table with one more row.
        Members members = itemMembers(p);
        members["second item"] = Str(p.m_secondItem);
        return members;
    });
    oracle::ExpectClientDefaults<GCSwapItemPacket>(kSwapItem);
}

TEST(ItemLayoutTest, AnAwardIsThirteenPackedBytes) {
    // The three 4-byte values start at 1, 5 and 9. The same struct with ordinary alignment would
    // take 16 bytes, three of them padding after the kind, so copying it whole in that form would
    // not give these 13 bytes.
    const oracle::Layout layout = {"Use_Item_Award",
                                   13,
                                   {{"kind", 0, 1, Kind::UInt, 255},
                                    {"count", 1, 4, Kind::Int, 0},
                                    {"table id", 5, 4, Kind::Int, 0},
                                    {"value", 9, 4, Kind::Int, 0}}};
    using Probe = RecordProbe<Use_Item_Award>;
    // The kind starts at 255 and the other three at 0, so an award that was never filled in can be
    // told from one of kind 0.
    oracle::ExpectClientDefaults<Probe>(layout);
    oracle::ExpectServerDecodes<Probe>(layout, [](const Probe& p) {
        return Members{{"kind", Str(p.m_record.m_kind)},
                       {"count", Str(p.m_record.m_count)},
                       {"table id", Str(p.m_record.m_tableId)},
                       {"value", Str(p.m_record.m_value)}};
    });
}

}  // namespace
