// The store of the guilds, the own guild and its members; filled by its packet handlers, read by the screens.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "XGuid.h"

struct FactionApply;
struct FactionBaseData;
struct FactionMember;
class GCApplyInfoChangedPacket;
class GCAskFactionAugurInfoPacket;
class GCEventApplyCountPacket;
class GCEventFactionPacket;
class GCFactionAcceptApplyPacket;
class GCFactionAugurPacket;
class GCFactionCreatePacket;
class GCFactionViewMemsPacket;
class GCListFactionAppliesPacket;
class GCListFactionPacket;
class GCModifyFactionKouHaoPacket;
class GCModifyFactionMsgPacket;
class GCModifyFactionNamePacket;
class GCTakeFactionAugurPacket;
class GCTransferFactionHeadPacket;

class FactionPoolData {
public:
    static constexpr int kAppliedCapacity = 5;
    static constexpr int kAuguryValues = 6;
    static constexpr int kStateHead = 2;
    static constexpr int kStateMember = 0;
    static constexpr int kStateSecretary = 1;
    // Permission codes the guild screens test; each role's list holds the codes it has.
    static constexpr int kPermissionCount = 8;
    enum Permission : int {
        kEditNotice = 1,
        kEditSlogan = 2,
        kRename = 3,
        kAppointSecretary = 4,
        kTransferHead = 5,
        kExpelMember = 6,
        kAnswerApplications = 7,
        kUntested = 8,  // in the lists; no screen asks for it
    };
    using PermissionList = std::array<int, kPermissionCount>;

    FactionPoolData();
    ~FactionPoolData();
    FactionPoolData(const FactionPoolData&) = delete;
    FactionPoolData& operator=(const FactionPoolData&) = delete;

    // Deletes every record; state, application count and augury 1 to 5 go to 0.
    void Initial();
    void Release();

    void OnFactionCreateData(const GCFactionCreatePacket* packet);
    void OnEventFactionData(const GCEventFactionPacket* packet);
    void OnFactionAcceptApplyData(const GCFactionAcceptApplyPacket* packet);
    // Without an own guild these change nothing.
    void OnModifyFactionMsgData(const GCModifyFactionMsgPacket* packet);
    void OnModifyFactionNameData(const GCModifyFactionNamePacket* packet);
    void OnModifyFactionKouHaoData(const GCModifyFactionKouHaoPacket* packet);
    // Another member became head.
    void OnTransferFactionHead(const GCTransferFactionHeadPacket* packet);
    // The signed-in player became head.
    void OnTransferFactionHead();
    void OnAskFactionAugurInfo(const GCAskFactionAugurInfoPacket* packet);
    void OnFactionAugur(const GCFactionAugurPacket* packet);
    void OnTakeFactionAugur(const GCTakeFactionAugurPacket* packet);
    void OnEventApplyCount(const GCEventApplyCountPacket* packet);
    void OnApplyInfoChanged(const GCApplyInfoChangedPacket* packet);
    void OnListFactionData(const GCListFactionPacket* packet);
    void OnFactionMemsData(const GCFactionViewMemsPacket* packet);
    void OnFactionAppliesData(const GCListFactionAppliesPacket* packet);

    // Views of the store's records: valid until the next list of their kind or Release.
    std::vector<FactionBaseData*> getFactionList() const;
    FactionBaseData* getMyFaction() const { return myFaction.get(); }
    std::vector<FactionMember*> getMemberList() const;
    std::vector<FactionApply*> getApplyList() const;

    // augury 1 .. 6 at index 0 .. 5; any other index reads 0.
    int getAugury(int index) const;
    int getFactionState() const { return factionState; }
    int getApplyCount() const { return applyCount; }
    // The result codes of a guild application (2229 none open, 2237 one arrived) set the count.
    void setApplyCount(int count) { applyCount = count; }
    int getAppliedCount() const { return appliedCount; }
    // 0 .. applied count - 1; none for any other index.
    X_GUID getAppliedGuid(int index) const;

    // The permission list of a role: member 0, secretary 1; any other value reads the head's.
    const PermissionList& getPermissionList(int role) const;
    bool hasPermission(int role, int code) const;
    // The own role's permission.
    bool ownHasPermission(int code) const { return hasPermission(factionState, code); }

    // The member picked on the member list; one of this store's member records (or null).
    FactionMember* selectMember = nullptr;

private:
    void ReplaceOwn(const FactionBaseData& record);
    void ClearRecords();

    std::vector<std::unique_ptr<FactionBaseData>> factions;
    std::unique_ptr<FactionBaseData> myFaction;
    std::vector<std::unique_ptr<FactionMember>> members;
    std::vector<std::unique_ptr<FactionApply>> applies;
    std::array<int, kAuguryValues> augury = {};
    int factionState = 0;  // 2 head, 0 accepted member, else the last guild event's state
    int applyCount = 0;    // open applications to the own guild
    std::array<X_GUID, kAppliedCapacity> appliedGuids;
    int appliedCount = 0;
    // Member, secretary, head; fixed for the life of the store.
    const std::array<PermissionList, 3> permissions = {{
        {0, 0, 0, 0, 0, 0, 0, 0},
        {kEditNotice, kEditSlogan, kRename, kAppointSecretary, 0, 0, kAnswerApplications, kUntested},
        {kEditNotice, kEditSlogan, kRename, kAppointSecretary, kTransferHead, kExpelMember,
         kAnswerApplications, kUntested},
    }};
};
