// The championship store and the parts of the championship answers it takes.
#include "MasterClientData.h"

#include "Master/MCMasterTestPacket.h"
#include "ModelValues.h"

namespace {

// Both ends of the range are included: 5000 and 6998 pass, 4999 and 6999 do not.
bool Admitted(int code) {
    return code == 0 || (code >= 5000 && code <= 6998);
}

// Replaces the whole list with copies, so nothing points into the packet afterwards. A count of -1
// empties the list, and one above the capacity copies just the capacity.
template <class Record>
void Refill(std::vector<Record>& list, const Record* records, int count, int capacity) {
    list.assign(records, records + HeldCount(count, capacity));
}

}  // namespace

void MasterClientData::Release() {
    globalState.reset();
    isSigned = 0;
    signCount = 0;
    myGroup = 0;
    leftSeconds = 0;
    groupBattles.clear();
    selfBattles.clear();
    groupPlayers.clear();
}

void MasterClientData::OnMasterClientData(const MCMasterTestPacket* packet) {
    if (!packet || !Admitted(packet->m_result)) return;
    // The first check only admits the message; most kinds compare the code again below. The
    // sign-up and global state kinds take their values under any admitted code.
    const int result = packet->m_result;
    // Kinds 1, 2, 3 and 9 carry their part only under their own result code; taking the reset fields
    // of a part that did not travel would empty the store.
    switch (packet->m_subCode) {
        case MCMasterTestPacket::kSubSign:
            isSigned = 1;
            // The count travels in m_value1 here, but in m_value2 for the global info kind, where
            // m_value1 is the signed flag.
            signCount = packet->m_value1;
            break;
        case MCMasterTestPacket::kSubGlobalInfo:
            if (result != MCMasterTestPacket::kResultGlobalInfo) break;
            isSigned = packet->m_value1;
            signCount = packet->m_value2;
            myGroup = packet->m_value3;
            leftSeconds = packet->m_value4;
            // The former state object is destroyed here, so a pointer taken earlier from
            // getGlobalState must not be used after an answer of this kind.
            globalState = std::make_unique<ActivityGlogalState>(packet->m_globalState);
            break;
        case MCMasterTestPacket::kSubGroupBattles:
            if (result != MCMasterTestPacket::kResultGroupBattles) break;
            Refill(groupBattles, packet->m_groupBattles, packet->m_groupBattleCount,
                   MCMasterTestPacket::kGroupBattleCapacity);
            break;
        case MCMasterTestPacket::kSubOwnBattles:
            if (result != MCMasterTestPacket::kResultOwnBattles) break;
            Refill(selfBattles, packet->m_ownBattles, packet->m_ownBattleCount,
                   MCMasterTestPacket::kOwnBattleCapacity);
            break;
        case MCMasterTestPacket::kSubGlobalState:
            globalState = std::make_unique<ActivityGlogalState>(packet->m_globalState);
            // A first state value of 0 clears the sign-up values and the group. The three lists
            // keep their content, and the remaining seconds are taken whatever the state is.
            if (packet->m_globalState.m_state1 == 0) {
                isSigned = 0;
                signCount = 0;
                myGroup = 0;
            }
            leftSeconds = packet->m_value4;
            break;
        case MCMasterTestPacket::kSubGroupPlayers:
            if (result != MCMasterTestPacket::kResultGroupPlayers) break;
            Refill(groupPlayers, packet->m_groupPlayers, packet->m_groupPlayerCount,
                   MCMasterTestPacket::kGroupPlayerCapacity);
            break;
        default:
            break;
    }
}
