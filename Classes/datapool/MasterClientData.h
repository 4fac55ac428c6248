// The championship state: the sign-up values, the global state, the two battle lists and the group
// players, each an owned copy of what the championship answers carried.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Master/MasterRecords.h"

class MCMasterTestPacket;

class MasterClientData {
public:
    MasterClientData() = default;
    ~MasterClientData() { Release(); }
    MasterClientData(const MasterClientData&) = delete;
    MasterClientData& operator=(const MasterClientData&) = delete;

    void Initial() { Release(); }
    // No global state, the four values 0 and the three lists empty.
    void Release();

    // Takes the part of a championship answer that its kind names. Ignored for a null packet and for
    // a message code other than 0 and 5000..6998.
    void OnMasterClientData(const MCMasterTestPacket* packet);

    int getIsSigned() const { return isSigned; }
    int getSignCount() const { return signCount; }
    int getMyGroup() const { return myGroup; }
    int getLeftSeconds() const { return leftSeconds; }
    // Null until an answer carried one.
    const ActivityGlogalState* getGlobalState() const { return globalState.get(); }
    const std::vector<MasterDesireBaseBattle>& getGroupBattles() const { return groupBattles; }
    const std::vector<MasterDesireBaseBattle>& getSelfBattles() const { return selfBattles; }
    const std::vector<MasterBaseGroupPlayer>& getGroupPlayers() const { return groupPlayers; }

private:
    std::int32_t isSigned = 0;
    std::int32_t signCount = 0;
    std::int32_t myGroup = 0;
    std::int32_t leftSeconds = 0;
    std::unique_ptr<ActivityGlogalState> globalState;
    std::vector<MasterDesireBaseBattle> groupBattles;
    std::vector<MasterDesireBaseBattle> selfBattles;
    std::vector<MasterBaseGroupPlayer> groupPlayers;
};
