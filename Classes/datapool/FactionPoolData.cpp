// The guild store: owned copies of the guild records the guild packets carry.
#include "FactionPoolData.h"

#include <algorithm>

#include "DataPool.h"
#include "Guild/FactionApply.h"
#include "Guild/FactionBaseData.h"
#include "Guild/FactionMember.h"
#include "Guild/GCApplyInfoChangedPacket.h"
#include "Guild/GCAskFactionAugurInfoPacket.h"
#include "Guild/GCEventApplyCountPacket.h"
#include "Guild/GCEventFactionPacket.h"
#include "Guild/GCFactionAcceptApplyPacket.h"
#include "Guild/GCFactionAugurPacket.h"
#include "Guild/GCFactionCreatePacket.h"
#include "Guild/GCFactionViewMemsPacket.h"
#include "Guild/GCListFactionAppliesPacket.h"
#include "Guild/GCListFactionPacket.h"
#include "Guild/GCModifyFactionKouHaoPacket.h"
#include "Guild/GCModifyFactionMsgPacket.h"
#include "Guild/GCModifyFactionNamePacket.h"
#include "Guild/GCTakeFactionAugurPacket.h"
#include "Guild/GCTransferFactionHeadPacket.h"
#include "ModelValues.h"
#include "ObjectManager.h"
#include "ObjectSelf.h"
#include "OwnPlayer.h"
#include "PlayerData.h"

namespace {

// A received count read within its array.

// Replaces a list with copies of the first `count` records of a packet.
template <class T>
void CopyList(std::vector<std::unique_ptr<T>>& list, const T* records, int count, int capacity) {
    // Deletes the old records, so pointers handed out earlier by Views for this list dangle from
    // here on.
    list.clear();
    // The loop runs to the bounded count, not the raw one, because the packet's array has only
    // capacity entries.
    const int n = HeldCount(count, capacity);
    list.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) list.push_back(std::make_unique<T>(records[i]));
}

// Builds a fresh vector of borrowed pointers in list order. A caller may reorder or shrink it
// without touching the store, but must not delete the records.
template <class T>
std::vector<T*> Views(const std::vector<std::unique_ptr<T>>& list) {
    std::vector<T*> views;
    views.reserve(list.size());
    for (const auto& record : list) views.push_back(record.get());
    return views;
}

}  // namespace

// Constructor and destructor are defined here, where the record headers are included: the class
// header only forward-declares those types, and unique_ptr needs the complete type to delete one.
FactionPoolData::FactionPoolData() = default;

FactionPoolData::~FactionPoolData() {
    Release();
}

// Drops the records only; Release resets the plain values as well.
void FactionPoolData::ClearRecords() {
    selectMember = nullptr;  // it points into the member list
    factions.clear();
    myFaction.reset();
    members.clear();
    applies.clear();
}

void FactionPoolData::Initial() {
    Release();
}

void FactionPoolData::Release() {
    ClearRecords();
    factionState = 0;
    applyCount = 0;
    // Augury 1 to 5 sit at indexes 0 to 4, hence the bound 5 instead of kAuguryValues. Index 5 is
    // written only by OnAskFactionAugurInfo.
    for (int i = 0; i < 5; ++i) augury[static_cast<size_t>(i)] = 0;  // augury 6 is kept
}

// Puts a new record in place of the old one, so a pointer taken from getMyFaction before this call
// dangles afterwards.
void FactionPoolData::ReplaceOwn(const FactionBaseData& record) {
    myFaction = std::make_unique<FactionBaseData>(record);
}

void FactionPoolData::OnFactionCreateData(const GCFactionCreatePacket* packet) {
    if (!packet) return;
    factionState = kStateHead;
    ReplaceOwn(packet->m_faction);
    // A zero count is enough to drop the applied guilds: getAppliedGuid checks against it, so the
    // old ids left in the array can't be read.
    appliedCount = 0;
}

void FactionPoolData::OnEventFactionData(const GCEventFactionPacket* packet) {
    if (!packet) return;
    factionState = packet->m_state;
    ReplaceOwn(packet->m_faction);
    appliedCount = 0;
}

void FactionPoolData::OnFactionAcceptApplyData(const GCFactionAcceptApplyPacket* packet) {
    if (!packet) return;
    factionState = kStateMember;
    ReplaceOwn(packet->m_faction);
}

// This and the next two handlers edit the own record in place, so pointers from getMyFaction stay
// valid, unlike after ReplaceOwn.
void FactionPoolData::OnModifyFactionMsgData(const GCModifyFactionMsgPacket* packet) {
    if (packet && myFaction) myFaction->m_message.Set(packet->m_message.c_str());
}

void FactionPoolData::OnModifyFactionNameData(const GCModifyFactionNamePacket* packet) {
    if (packet && myFaction) myFaction->m_name.Set(packet->m_name.c_str());
}

void FactionPoolData::OnModifyFactionKouHaoData(const GCModifyFactionKouHaoPacket* packet) {
    if (packet && myFaction) myFaction->m_slogan.Set(packet->m_slogan.c_str());
}

void FactionPoolData::OnTransferFactionHead(const GCTransferFactionHeadPacket* packet) {
    if (!packet) return;
    // The state is set before the test for an own record, so ownHasPermission follows the new role
    // even when no guild record is held.
    factionState = kStateMember;
    if (!myFaction) return;
    myFaction->m_headName.Set(packet->m_headName.c_str());
    myFaction->m_head = packet->m_head;
    myFaction->m_post = packet->m_post;
}

// Takes the new head's name and id from the own player object instead of a packet. Without that
// object the name becomes empty and the id a default X_GUID, while state and post still change to
// head.
void FactionPoolData::OnTransferFactionHead() {
    factionState = kStateHead;
    if (!myFaction) return;
    const ObjectSelf* self = OwnSelf();
    const PlayerData* player = self ? self->GetPlayerData() : nullptr;
    myFaction->m_headName.Set(player ? player->getName().c_str() : "");
    myFaction->m_head = self ? self->GetGUID() : X_GUID();
    myFaction->m_post = kStateHead;
}

void FactionPoolData::OnAskFactionAugurInfo(const GCAskFactionAugurInfoPacket* packet) {
    if (!packet) return;
    // The packet's values are read from index 1: m_values[1] goes to augury[0] and m_values[6] to
    // augury[5]. m_values[0] is not stored.
    for (int i = 0; i < kAuguryValues; ++i) augury[static_cast<size_t>(i)] = packet->m_values[i + 1];
}

void FactionPoolData::OnFactionAugur(const GCFactionAugurPacket* packet) {
    if (!packet) return;
    augury[1] = packet->m_values[0];
    augury[2] = packet->m_values[1];
    // The last two values cross over: value 2 goes to index 4 and value 3 to index 3. Indexes 0
    // and 5 keep what they had.
    augury[4] = packet->m_values[2];
    augury[3] = packet->m_values[3];
}

void FactionPoolData::OnTakeFactionAugur(const GCTakeFactionAugurPacket* packet) {
    if (!packet) return;
    const std::int32_t* v = packet->m_values;
    augury[0] = v[5];
    // augury[0] is updated in either case; a zero in v[6] leaves the other values as they were.
    // Otherwise v[4], v[1], v[2] and v[3] fill indexes 1 to 4 in that order.
    if (v[6] == 0) return;
    augury[1] = v[4];
    augury[2] = v[1];
    augury[3] = v[2];
    augury[4] = v[3];
}

// One packet type serves two counters. Every kind other than kApplications is taken as the own
// guild's member count, and is dropped when there is no own guild.
void FactionPoolData::OnEventApplyCount(const GCEventApplyCountPacket* packet) {
    if (!packet) return;
    if (packet->m_kind == GCEventApplyCountPacket::kApplications)
        applyCount = packet->m_value;
    else if (myFaction)
        myFaction->m_memberCount = packet->m_value;
}

void FactionPoolData::OnApplyInfoChanged(const GCApplyInfoChangedPacket* packet) {
    if (!packet) return;
    // The bounded count is what gets stored, so it also serves as the limit for getAppliedGuid.
    // With a count of 3, indexes 0 to 2 are readable and index 3 gives a default X_GUID.
    appliedCount = HeldCount(packet->m_count, kAppliedCapacity);
    for (int i = 0; i < appliedCount; ++i) appliedGuids[static_cast<size_t>(i)] = packet->m_factions[i];
}

void FactionPoolData::OnListFactionData(const GCListFactionPacket* packet) {
    if (packet) CopyList(factions, packet->m_factions, packet->m_count, GCListFactionPacket::kCapacity);
}

void FactionPoolData::OnFactionMemsData(const GCFactionViewMemsPacket* packet) {
    if (!packet) return;
    // Must be reset along with the list, since CopyList deletes the record it points to; the
    // screen has to pick a member again.
    selectMember = nullptr;  // the old member records go
    CopyList(members, packet->m_members, packet->m_count, GCFactionViewMemsPacket::kCapacity);
}

void FactionPoolData::OnFactionAppliesData(const GCListFactionAppliesPacket* packet) {
    if (packet) CopyList(applies, packet->m_applies, packet->m_count, GCListFactionAppliesPacket::kCapacity);
}

std::vector<FactionBaseData*> FactionPoolData::getFactionList() const {
    return Views(factions);
}

std::vector<FactionMember*> FactionPoolData::getMemberList() const {
    return Views(members);
}

std::vector<FactionApply*> FactionPoolData::getApplyList() const {
    return Views(applies);
}

int FactionPoolData::getAugury(int index) const {
    // The sign is tested before the cast, as -1 would turn into a huge size_t.
    return index >= 0 && index < kAuguryValues ? augury[static_cast<size_t>(index)] : 0;
}

X_GUID FactionPoolData::getAppliedGuid(int index) const {
    return index >= 0 && index < appliedCount ? appliedGuids[static_cast<size_t>(index)] : X_GUID();
}

// The role doubles as the index into permissions. The reference points into the store itself and
// is valid as long as the store lives.
const FactionPoolData::PermissionList& FactionPoolData::getPermissionList(int role) const {
    if (role == kStateMember || role == kStateSecretary) return permissions[static_cast<size_t>(role)];
    return permissions[kStateHead];
}

bool FactionPoolData::hasPermission(int role, int code) const {
    // Code 0 pads the lists: it is no permission.
    if (code == 0) return false;
    // Position in the list does not matter, only presence. For code 5 the secretary's list has a 0
    // in that slot, so the search fails, while the head's list contains 5 and it succeeds.
    const PermissionList& list = getPermissionList(role);
    return std::find(list.begin(), list.end(), code) != list.end();
}
