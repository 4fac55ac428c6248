// The request functions of the guild, friends, mail, chat and the gold factory.
#include "Chat/CGChatPacket.h"
#include "Friend/CGAskAddFriendPacket.h"
#include "Friend/CGAskDeleteFriendPacket.h"
#include "Friend/CGAskFriendDetailPacket.h"
#include "Friend/CGAskFriendInteractPacket.h"
#include "Friend/CGAskFriendListPacket.h"
#include "Friend/CGAskSearchFriendPacket.h"
#include "GoldFactory/CGAskLandLockPacket.h"
#include "GoldFactory/CGAskPlantInfoPacket.h"
#include "GoldFactory/CGAskRechargePowerPacket.h"
#include "GoldFactory/CGAskSetGuardPacket.h"
#include "GoldFactory/CGAskStartPlantPacket.h"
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
#include "Guild/CGModifyFactionNamePacket.h"
#include "Guild/CGQuitFactionPacket.h"
#include "Guild/CGTakeFactionAugurPacket.h"
#include "Guild/CGTransferFactionHeadPacket.h"
#include "Mail/CGMailAskOpenPacket.h"
#include "Mail/CGMailDelAllPacket.h"
#include "Mail/CGMailReadAllPacket.h"
#include "SendPacket.h"
#include "UtilTools.h"

namespace {

// Turns social and factory requests into packets: a function builds one on the stack, copies its
// arguments in and calls Send. Chat and ASKGoldFactory are the two that can stop before sending,
// and Chat alone passes Send's result back. Ids and numbers go out as given, except that some
// friend requests normalise them first through ValidOrNone and FriendValue, and that int arguments
// are narrowed where the packet field is a byte.
constexpr int kEmptyChatText = 577;
// The one kind of ASKGoldFactory that names an owner.
constexpr int kVisitFactory = 1;

// The friend requests carry a list place 0..127, else -1.
std::int32_t FriendValue(int value) {
    return value >= 0 && value <= 127 ? value : -1;
}

// Replaces an id that fails IsValid with a default-built one, so whatever bits a bad id held never
// reach the packet.
X_GUID ValidOrNone(X_GUID guid) {
    return guid.IsValid() ? guid : X_GUID();
}

}  // namespace

void SendLogicPacket::ASKFactionList() {
    CGListFactionPacket packet;
    Send(packet);
}

// The name is passed on as it is; an empty one is still sent, without a tip.
void SendLogicPacket::ASKFactionCreate(const std::string& name) {
    CGFactionCreatePacket packet;
    packet.m_name.Set(name.c_str());
    Send(packet);
}

// Takes the guild's id, while accepting and refusing take the applicant's; both are X_GUID, so the
// compiler won't catch a mix-up.
void SendLogicPacket::ASKFactionApply(X_GUID faction) {
    CGFactionApplyPacket packet;
    packet.m_faction = faction;
    Send(packet);
}

void SendLogicPacket::ASKCancelApplyFaction(X_GUID faction) {
    CGCancelApplyFactionPacket packet;
    packet.m_faction = faction;
    Send(packet);
}

void SendLogicPacket::ASKFactionApplies() {
    CGListFactionAppliesPacket packet;
    Send(packet);
}

void SendLogicPacket::ASKFactionApplyAccept(X_GUID applicant) {
    CGFactionApplyAcceptPacket packet;
    packet.m_applicant = applicant;
    Send(packet);
}

void SendLogicPacket::ASKFactionApplyRefuse(X_GUID applicant) {
    CGFactionApplyRefusePacket packet;
    packet.m_applicant = applicant;
    Send(packet);
}

void SendLogicPacket::ASKFactionMems() {
    CGFactionViewMemsPacket packet;
    Send(packet);
}

void SendLogicPacket::ASKAppointFactionSec(X_GUID member) {
    CGAppointFactionSecPacket packet;
    packet.m_member = member;
    Send(packet);
}

void SendLogicPacket::ASKTransferFactionHead(X_GUID member) {
    CGTransferFactionHeadPacket packet;
    packet.m_newHead = member;
    Send(packet);
}

void SendLogicPacket::ASKKickFactionMember(X_GUID member) {
    CGKickFactionMemberPacket packet;
    packet.m_member = member;
    Send(packet);
}

void SendLogicPacket::ASKQuitFaction() {
    CGQuitFactionPacket packet;
    Send(packet);
}

void SendLogicPacket::ASKFactionDismiss() {
    CGFactionDismissPacket packet;
    Send(packet);
}

// The name, notice and slogan requests share one packet type. m_kind says which of the three is
// being changed, so it must match the text field that is filled; the other two fields stay as the
// packet built them.
void SendLogicPacket::ASKModifyFactionName(const std::string& name) {
    CGModifyFactionNamePacket packet;
    packet.m_kind = CGModifyFactionNamePacket::kName;
    packet.m_name.Set(name.c_str());
    Send(packet);
}

void SendLogicPacket::ASKModifyFactionMsg(const std::string& notice) {
    CGModifyFactionNamePacket packet;
    packet.m_kind = CGModifyFactionNamePacket::kMessage;
    packet.m_message.Set(notice.c_str());
    Send(packet);
}

void SendLogicPacket::ASKModifyFactionKouHao(const std::string& slogan) {
    CGModifyFactionNamePacket packet;
    packet.m_kind = CGModifyFactionNamePacket::kSlogan;
    packet.m_slogan.Set(slogan.c_str());
    Send(packet);
}

void SendLogicPacket::ASKFactionAugurInfo() {
    CGAskFactionAugurInfoPacket packet;
    Send(packet);
}

void SendLogicPacket::ASKFactionAugur(int kind) {
    CGFactionAugurPacket packet;
    packet.m_kind = kind;
    Send(packet);
}

void SendLogicPacket::ASKTakeFactionAugur(int reward) {
    CGTakeFactionAugurPacket packet;
    packet.m_reward = reward;
    Send(packet);
}

void SendLogicPacket::ASKFriendList() {
    CGAskFriendListPacket packet;
    Send(packet);
}

// A null name skips Set, which leaves m_name as built, while an empty string is still passed to
// Set. The search is sent in both cases.
void SendLogicPacket::ASKSearchFriend(int kind, const char* name) {
    CGAskSearchFriendPacket packet;
    if (name) packet.m_name.Set(name);
    // The field is one byte, so a kind outside 0..255 wraps: 256 would go out as 0.
    packet.m_kind = static_cast<std::uint8_t>(kind);
    Send(packet);
}

// An invalid target doesn't stop the request; it goes out with the default id instead.
void SendLogicPacket::ASKInviteFriend(X_GUID target) {
    CGAskAddFriendPacket packet;
    packet.m_target = ValidOrNone(target);
    Send(packet);
}

// Unlike ASKFriendInfo and ASKDelFriend, this sends the id and value unfiltered: a value of 200
// stays 200 here, where those two would send -1.
void SendLogicPacket::ASKFriendInteract(int kind, int value, X_GUID friendGuid) {
    CGAskFriendInteractPacket packet;
    packet.m_zero = 0;
    packet.m_friend = friendGuid;
    packet.m_value = value;
    packet.m_kind = static_cast<std::uint8_t>(kind);
    Send(packet);
}

// The friend can be named by id, by list place or by both. Each is normalised on its own, so an
// invalid id with value 5 sends the default id and 5, and a valid id with value 128 sends the id
// and -1.
void SendLogicPacket::ASKFriendInfo(int value, X_GUID friendGuid) {
    CGAskFriendDetailPacket packet;
    packet.m_friend = ValidOrNone(friendGuid);
    packet.m_value = FriendValue(value);
    Send(packet);
}

void SendLogicPacket::ASKDelFriend(int value, X_GUID friendGuid) {
    CGAskDeleteFriendPacket packet;
    packet.m_friend = ValidOrNone(friendGuid);
    packet.m_value = FriendValue(value);
    Send(packet);
}

void SendLogicPacket::OpenMailBox() {
    CGMailAskOpenPacket packet;
    Send(packet);
}

// The whole group of mails is chosen by the enum value alone; no mail index is sent, and
// DelMailAll works the same way.
void SendLogicPacket::OpenMailAll(EM_TYPE_MAIL_CONTENT which) {
    CGMailReadAllPacket packet;
    packet.m_which = which;
    Send(packet);
}

void SendLogicPacket::DelMailAll(EM_TYPE_MAIL_CONTENT which) {
    CGMailDelAllPacket packet;
    packet.m_which = which;
    Send(packet);
}

// True needs text that is present, survives the filter and is accepted by Send. False doesn't say
// which step failed, and only empty input shows a tip.
bool SendLogicPacket::Chat(ENUM_CHAT_TYPE channel, const std::string& text, unsigned long long addressee) {
    // Tested before filtering, so the tip appears only when the player typed nothing, not when the
    // filter removed the text.
    if (text.empty()) {
        Tip(kEmptyChatText);
        return false;
    }
    const std::string filtered = filterContent(text);
    // A refused word empties the whole text: it is dropped without a word.
    if (filtered.empty()) return false;
    CGChatPacket packet;
    packet.m_channel = channel;
    packet.SetText(filtered.c_str());
    // The addressee is filled in for every channel; this function doesn't check whether the
    // channel needs one.
    packet.m_addressee = X_GUID(addressee);
    return Send(packet);
}

void SendLogicPacket::ASKGoldFactory(int kind, X_GUID owner) {
    CGAskPlantInfoPacket packet;
    // Other kinds skip this block: their owner argument is ignored and m_owner stays as the packet
    // built it.
    if (kind == kVisitFactory) {
        // A visit without a valid owner has no target, so it ends here silently.
        if (!owner.IsValid()) return;
        packet.m_owner = owner;
    }
    packet.m_kind = static_cast<std::uint8_t>(kind);
    Send(packet);
}

// The arguments fill the fields in order. The first and fourth are narrowed to a byte, so they
// must lie in 0..255 to arrive unchanged; the other three keep their full int.
void SendLogicPacket::ASKStarProduce(int first, int second, int third, int fourth, int fifth) {
    CGAskStartPlantPacket packet;
    packet.m_first = static_cast<std::uint8_t>(first);
    packet.m_second = second;
    packet.m_third = third;
    packet.m_fourth = static_cast<std::uint8_t>(fourth);
    packet.m_fifth = fifth;
    Send(packet);
}

void SendLogicPacket::ASKChangeProducer(X_GUID guid, int first, int second) {
    CGAskSetGuardPacket packet;
    packet.m_guid = guid;
    packet.m_first = first;
    packet.m_second = second;
    Send(packet);
}

void SendLogicPacket::ASKCleanLock(int land) {
    CGAskLandLockPacket packet;
    packet.m_land = land;
    Send(packet);
}

// Only the third argument is narrowed to a byte; the first is sent as a full int.
void SendLogicPacket::ASKREchargePower(int first, X_GUID guid, int third) {
    CGAskRechargePowerPacket packet;
    packet.m_first = first;
    packet.m_guid = guid;
    packet.m_third = static_cast<std::uint8_t>(third);
    Send(packet);
}
