// LoginChain: role list, role creation, the player's data, entering the game and the first requests.
#include "LoginChain.h"

#include "Activity/CGAskHuoDongListPacket.h"
#include "Activity/GCHuoDongListPacket.h"
#include "Friend/CGAskFriendListPacket.h"
#include "Friend/GCFriendListPacket.h"
#include "Hero/CGAskHeroListPacket.h"
#include "Hero/GCNewHeroListPacket.h"
#include "Item/CGAskItemListPacket.h"
#include "Item/GCNewItemListPacket.h"
#include "Login/CGAskClosePacket.h"
#include "Login/CGAskEnterScenePacket.h"
#include "Login/CGAskRolelistPacket.h"
#include "Login/CGAskUserDataPacket.h"
#include "Login/CGCheckSameNamePacket.h"
#include "Login/CGCreateRolePacket.h"
#include "Login/CGHeartBeatPacket.h"
#include "Login/GCRetEnterScenePacket.h"
#include "Login/GCRetRolelistPacket.h"
#include "Login/GCRetUserDataReadyPacket.h"
#include "Mail/CGAskMissionListPacket.h"
#include "Mail/CGMailAskOpenPacket.h"
#include "Mail/GCMailOpenPacket.h"
#include "Mail/GCMissionListPacket.h"
#include "Player/CGAskHumanDetailAttrPacket.h"
#include "Player/GCRetHumanDetailAttrPacket.h"
#include "Result/GCGameResultPacket.h"
#include "Service/CGAskAchievementPacket.h"
#include "Service/CGAskHandbookPacket.h"
#include "Service/CGAskSendUINoticeDataPacket.h"
#include "Service/GCHandbookPacket.h"
#include "Service/GCRetAchievementPacket.h"
#include "Service/GCSendUINoticeDataPacket.h"
#include "SocketStream.h"
#include "Vip/CGAskVIPDataPacket.h"
#include "Vip/GCSendVIPDataPacket.h"

namespace devserver {
namespace {

// The result code that tells the client its role was made.
constexpr int kRoleCreated = 50;
// The item containers the user data carries: goods, equipment, runes.
constexpr int kItemContainers = 3;
// One size is announced for all three item containers, whatever they hold.
constexpr int kItemContainerSize = 100;
constexpr int kGoodsContainer = 0;
constexpr int kEquipContainer = 1;
constexpr int kHeroContainerSize = 100;

}  // namespace

// Dispatches on the packet id. Each known case decodes the body through TakeRequest, which notes a
// bad one, and most cases then send nothing. Answers are built from the account at the moment of
// the request, so they show what earlier requests changed.
void LoginChain::Handle(const Request& request, Connection& connection) {
    switch (request.id) {
        case CGHeartBeatPacket::kPacketID:
            TakeRequest<CGHeartBeatPacket>(request, connection);  // read, never answered
            return;
        case CGAskRolelistPacket::kPacketID:
            if (TakeRequest<CGAskRolelistPacket>(request, connection)) AnswerRoleList(connection);
            return;
        case CGCheckSameNamePacket::kPacketID:
            // Every name is free here; a taken one would be a result 51 to 55.
            TakeRequest<CGCheckSameNamePacket>(request, connection);
            return;
        case CGCreateRolePacket::kPacketID: {
            auto create = TakeRequest<CGCreateRolePacket>(request, connection);
            if (!create) return;
            // MakeRole returns false when the account already has a role. The name and hero in the
            // request are then ignored.
            if (!m_account.MakeRole(std::string(create->m_roleName.View()), create->m_heroTableId)) {
                connection.Note("the account has a role already; it is kept");
            } else {
                GCGameResultPacket made;
                made.m_code = kRoleCreated;
                made.m_guid = m_account.Role();
                connection.Send(made);
            }
            // Sent after a refusal too, so the client gets the guid of the role that exists. After
            // a creation it follows the result code.
            AnswerRoleList(connection);
            return;
        }
        case CGAskUserDataPacket::kPacketID: {
            auto ask = TakeRequest<CGAskUserDataPacket>(request, connection);
            if (!ask) return;
            // HasRole is tested as well as the guid: before creation the account's role is the
            // empty guid, and a request carrying an empty guid would match it.
            if (!m_account.HasRole() || ask->m_role != m_account.Role()) {
                connection.Note("no such role on this account; no answer");
                return;
            }
            // One request is answered with a series: the player with level, the VIP data, item
            // containers 0 to 2, the main hero container and last the ready packet. The ready
            // packet must stay at the end, since it announces that the data is complete. Equipment
            // goes before the heroes, whose entries refer to the set pieces by guid.
            AnswerPlayer(true, connection);
            AnswerVip(connection);
            for (int container = 0; container < kItemContainers; ++container)
                AnswerItems(container, connection);
            AnswerHeroes(0, connection);
            GCRetUserDataReadyPacket ready;
            connection.Send(ready);
            return;
        }
        case CGAskEnterScenePacket::kPacketID: {
            // The body is decoded only to check that it fits; the guid in the answer is the
            // account's own role, not a value from the request.
            if (!TakeRequest<CGAskEnterScenePacket>(request, connection)) return;
            GCRetEnterScenePacket entered;
            entered.m_result = 0;
            entered.m_guid = m_account.Role();
            connection.Send(entered);
            return;
        }
        case CGAskClosePacket::kPacketID:
            // The result is not looked at, so the connection is closed even when the body does not
            // decode.
            TakeRequest<CGAskClosePacket>(request, connection);
            connection.Close();
            return;
        case CGAskHumanDetailAttrPacket::kPacketID:
            // The user data gave the level already; another would read as a level-up.
            if (TakeRequest<CGAskHumanDetailAttrPacket>(request, connection)) AnswerPlayer(false, connection);
            return;
        case CGAskVIPDataPacket::kPacketID:
            if (TakeRequest<CGAskVIPDataPacket>(request, connection)) AnswerVip(connection);
            return;
        case CGAskItemListPacket::kPacketID: {
            auto ask = TakeRequest<CGAskItemListPacket>(request, connection);
            if (!ask) return;
            // AnswerItems narrows the container to 8 bits, so the range is checked here first: -1
            // would otherwise go out as 255. With three containers, 3 is the first number refused
            // at the upper end.
            if (ask->m_containerType < 0 || ask->m_containerType >= kItemContainers) {
                connection.Note("no item container " + std::to_string(ask->m_containerType) + "; no answer");
                return;
            }
            AnswerItems(ask->m_containerType, connection);
            return;
        }
        case CGAskHeroListPacket::kPacketID:
            // The hero container is not refused by number as item containers are: one other than 0
            // is answered with a list that has no heroes filled in.
            if (auto ask = TakeRequest<CGAskHeroListPacket>(request, connection))
                AnswerHeroes(ask->m_containerType, connection);
            return;
        case CGAskAchievementPacket::kPacketID:
            if (TakeRequest<CGAskAchievementPacket>(request, connection)) {
                // Sent as constructed, with no achievement filled in. It is allocated on the heap,
                // like the other list answers below, to keep large packets off the stack.
                auto none = std::make_unique<GCRetAchievementPacket>();
                connection.Send(*none);
            }
            return;
        case CGMailAskOpenPacket::kPacketID:
            if (TakeRequest<CGMailAskOpenPacket>(request, connection)) {
                auto box = std::make_unique<GCMailOpenPacket>();
                // Only the owner is filled in; the box carries no mail.
                box->m_box.m_owner = m_account.Role();
                connection.Send(*box);
            }
            return;
        case CGAskHuoDongListPacket::kPacketID:
            if (TakeRequest<CGAskHuoDongListPacket>(request, connection)) {
                auto none = std::make_unique<GCHuoDongListPacket>();  // no part: no activity running
                connection.Send(*none);
            }
            return;
        case CGAskMissionListPacket::kPacketID:
            if (TakeRequest<CGAskMissionListPacket>(request, connection)) {
                auto none = std::make_unique<GCMissionListPacket>();
                connection.Send(*none);
            }
            return;
        case CGAskHandbookPacket::kPacketID:
            if (TakeRequest<CGAskHandbookPacket>(request, connection)) {
                auto none = std::make_unique<GCHandbookPacket>();
                connection.Send(*none);
            }
            return;
        case CGAskFriendListPacket::kPacketID:
            if (TakeRequest<CGAskFriendListPacket>(request, connection)) {
                auto none = std::make_unique<GCFriendListPacket>();
                // The answer names the list it is for and sets the reset flag, but no friend is
                // added.
                none->m_kind = GCFriendListPacket::kFriendList;
                none->m_reset = 1;
                connection.Send(*none);
            }
            return;
        case CGAskSendUINoticeDataPacket::kPacketID:
            if (TakeRequest<CGAskSendUINoticeDataPacket>(request, connection)) {
                GCSendUINoticeDataPacket counts;  // ten kinds, nothing new in any of them
                connection.Send(counts);
            }
            return;
        default:
            // The body stays unread here; the caller drops what is left of the frame.
            connection.Note("not a request this server answers");
            return;
    }
}

// The account has at most one role, so the answer is a single guid. It serves both the role list
// request and the end of role creation.
void LoginChain::AnswerRoleList(Connection& connection) {
    GCRetRolelistPacket roles;
    roles.m_role = m_account.Role();  // none until the role is made
    connection.Send(roles);
}

// Starts from the account's progress record and adds the name, which is not taken from that
// record. The series after login passes true for the level; the later detail request passes false.
void LoginChain::AnswerPlayer(bool withLevel, Connection& connection) {
    std::unique_ptr<GCRetHumanDetailAttrPacket> player = m_account.ProgressRecord(withLevel);
    // Bit 0 goes with the name set on the next line; the other bits come from the progress record.
    player->m_mask.SetBit(0);
    player->m_name.Set(m_account.Name().c_str());
    connection.Send(*player);
}

void LoginChain::AnswerVip(Connection& connection) {
    GCSendVIPDataPacket vip;
    // Both bits are set although neither value is assigned, so the packet's initial values are
    // sent as the level and the experience.
    vip.m_mask = GCSendVIPDataPacket::kMaskLevel | GCSendVIPDataPacket::kMaskExp;  // level 0, no experience
    connection.Send(vip);
}

// Sends exactly one list for the container, also when it is empty. Callers must pass 0 to 2, which
// the loop over containers and the range check in Handle ensure.
void LoginChain::AnswerItems(int container, Connection& connection) {
    auto items = std::make_unique<GCNewItemListPacket>();
    items->m_owner = m_account.Role();
    items->m_containerType = static_cast<std::uint8_t>(container);
    items->m_containerSize = kItemContainerSize;
    // The goods bag holds the experience units left, the equipment bag the two set pieces the starting
    // hero wears; the rune bag is empty.
    if (container == kGoodsContainer && m_account.ExpUnits() > 0) {
        GCNewItemListPacket::Entry& entry = items->m_items[0];
        // Place, table id and guid are the same constants GrowthAnswers uses when it updates or
        // deletes the stack, so those later packets refer to this entry.
        entry.m_place = DevAccount::kExpItemPlace;
        entry.m_item.m_tableId = DevAccount::kExpItem;
        entry.m_item.m_guid = DevAccount::kExpItemGuid;
        // The count travels in 16 bits, the same width as in the stack update sent after units are
        // used.
        entry.m_item.SetCountBits(static_cast<std::uint16_t>(m_account.ExpUnits()));
        items->m_count = 1;
    }
    if (container == kEquipContainer && m_account.HasRole()) {
        // The index serves as entry, place and position in both constant arrays, so the two arrays
        // must stay in the same order.
        for (int i = 0; i < 2; ++i) {
            GCNewItemListPacket::Entry& entry = items->m_items[i];
            entry.m_place = static_cast<std::int16_t>(i);
            entry.m_item.m_tableId = DevAccount::kSetPieces[i];
            entry.m_item.m_guid = DevAccount::kSetPieceGuids[i];
            // Ties the piece to the hero that wears it. The hero list states the same link from
            // the other side through the hero's equipment guids, so the two must agree.
            entry.m_item.m_value64 = DevAccount::kStartingHeroGuid.Value();
            entry.m_item.m_flagA = 1;  // worn
        }
        items->m_count = 2;
    }
    connection.Send(*items);
}

// Builds the list in two passes: first an entry for each hero held, then the growth values laid
// over the entries that have a growth record. Without a role, or for a container other than 0, the
// list goes out with no heroes filled in.
void LoginChain::AnswerHeroes(int container, Connection& connection) {
    auto heroes = std::make_unique<GCNewHeroListPacket>();
    heroes->m_owner = m_account.Role();
    heroes->m_containerType = static_cast<std::uint8_t>(container);
    heroes->m_containerSize = kHeroContainerSize;
    heroes->m_clear = 1;
    heroes->m_purpose = 0;  // the player's own heroes
    heroes->m_ownerName.Set(m_account.Name().c_str());
    // The main container holds the starting hero, wearing the set pieces, the second and third heroes, the
    // copies of the book hero the role has not given up yet and those of the starting hero at their own
    // positions; the others are empty.
    if (container == 0 && m_account.HasRole()) {
        // The starting hero must stay first, because the set pieces are written into entry 0
        // further down.
        const std::pair<X_GUID, std::int32_t> held[] = {{DevAccount::kStartingHeroGuid, m_account.StartingHero()},
                                                        {DevAccount::kSecondHeroGuid, DevAccount::kSecondHero},
                                                        {DevAccount::kThirdHeroGuid, DevAccount::kThirdHero}};
        // The count doubles as the index of the next free entry, so it has to start at 0 and grow
        // by one after each hero is filled in.
        heroes->m_heroCount = 0;
        for (const auto& [guid, tableId] : held) {
            HeroListEntry& hero = heroes->m_heroes[heroes->m_heroCount];
            hero.m_attr.m_guid = guid;
            hero.m_attr.m_ownerGuid = m_account.Role();
            hero.m_attr.m_tableId = tableId;
            hero.m_attr.m_level = 1;
            // For these three heroes the position equals the entry index, 0 to 2. It is read
            // before the count moves on.
            hero.m_position = static_cast<std::int16_t>(heroes->m_heroCount);
            ++heroes->m_heroCount;
        }
        for (int i = 0; i < 2; ++i) heroes->m_heroes[0].m_attr.m_equipGuid[i] = DevAccount::kSetPieceGuids[i];
        for (int copy = 0; copy < DevAccount::kBookHeroCopies; ++copy) {
            // A copy given up takes no entry, so the entries stay contiguous, but positions follow
            // the copy number and keep the gap. If copy 1 of three is gone, entries 3 and 4 hold
            // copies 0 and 2, still at the positions of copies 0 and 2.
            if (!m_account.HoldsBookHero(DevAccount::BookHeroGuid(copy))) continue;
            HeroListEntry& copyEntry = heroes->m_heroes[heroes->m_heroCount];
            copyEntry.m_attr.m_guid = DevAccount::BookHeroGuid(copy);
            copyEntry.m_attr.m_ownerGuid = m_account.Role();
            copyEntry.m_attr.m_tableId = DevAccount::kBookHero;
            copyEntry.m_attr.m_level = 1;
            copyEntry.m_position = static_cast<std::int16_t>(DevAccount::BookCopyPosition(copy));
            ++heroes->m_heroCount;
        }
        for (int copy = 0; copy < DevAccount::kStartingCopies; ++copy) {
            const X_GUID guid = DevAccount::StartingCopyGuid(copy);
            if (!m_account.HoldsStartingCopy(guid)) continue;
            HeroListEntry& copyEntry = heroes->m_heroes[heroes->m_heroCount];
            copyEntry.m_attr.m_guid = guid;
            copyEntry.m_attr.m_ownerGuid = m_account.Role();
            // No level is set here, unlike for the book copies; it comes from the copy's growth
            // record in the last loop.
            copyEntry.m_attr.m_tableId = m_account.StartingHero();
            // GrowthAnswers takes the position from the same function when it removes a spent
            // copy, so the removal names the position given here.
            copyEntry.m_position = static_cast<std::int16_t>(DevAccount::CopyPosition(guid));
            ++heroes->m_heroCount;
        }
        // What growth gave the starting hero and the copies.
        for (int i = 0; i < heroes->m_heroCount; ++i) {
            HeroAttrData& attr = heroes->m_heroes[i].m_attr;
            // Heroes without a growth record keep the level 1 given above. For the starting hero
            // that level is overwritten, so a list asked for after a level-up shows the new
            // values.
            if (const DevAccount::HeroGrowth* growth = m_account.Growth(attr.m_guid)) {
                attr.m_level = growth->level;
                attr.m_exp = growth->exp;
                attr.m_growRate = growth->growRate;
                attr.m_awakeLevel = growth->awakeLevel;
            }
        }
    }
    // Reached on every path, so a container without heroes is still answered rather than left
    // silent.
    connection.Send(*heroes);
}

}  // namespace devserver
