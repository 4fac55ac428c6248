// The request functions of the login flow and the player record.
#include <string>

#include "DataPool.h"
#include "GameLog.h"
#include "Login/CGAskClosePacket.h"
#include "Login/CGCheckSameNamePacket.h"
#include "Login/CGCreateRolePacket.h"
#include "LoginData.h"
#include "ObjectManager.h"
#include "ObjectSelf.h"
#include "OwnPlayer.h"
#include "Player/CGAskChargeName.h"
#include "Player/CGAskHumanDetailAttrPacket.h"
#include "Player/CGAskSetPhotoPacket.h"
#include "SdkHandler.h"
#include "SendPacket.h"
#include "Service/CGBuyActionPointPacket.h"
#include "UtilTools.h"
#include "system/Console.h"

namespace {

// Turns each login or player request into one packet, built on the stack, filled from the
// arguments or the client's own data, and handed to Send. CreateRole is the one function here that
// reports back; it takes the user id and role name from LoginData, so the id must be stored there
// before it runs. The others return nothing, so a caller can't tell from them whether a packet
// left.
constexpr int kNoUserIdText = 51;
constexpr int kActionPointsFullText = 10;
// Action points can be bought only below this.
constexpr int kActionPointBuyLimit = 100;

}  // namespace

void SendLogicPacket::ASKSameName(const std::string& userId, const std::string& roleName) {
    CGCheckSameNamePacket packet;
    packet.m_userId.Set(userId.c_str());
    packet.m_roleName.Set(roleName.c_str());
    Send(packet);
}

// False means there was no login data, no user id, or that Send itself failed; only the missing id
// shows the player a tip.
bool SendLogicPacket::CreateRole(int heroTableId, bool head2) {
    DataPool* pool = DataPool::GetSingletonPtr();
    LoginData* login = pool ? pool->getLoginData() : nullptr;
    if (!login) return false;
    const std::string userId = login->getUserId();
    if (userId.empty()) {
        const char* text = UtilTools::GET_TEXT_FROM_LANG(kNoUserIdText, 0);
        GAME_LOG(0, "%s", text);
        Tip(kNoUserIdText);
        return false;
    }

    CGCreateRolePacket packet;
    packet.m_userId.Set(userId.c_str());
    packet.m_zero = 0;
    packet.m_roleName.Set(login->getLoginName().c_str());
    packet.m_heroTableId = heroTableId;
    packet.m_channel = SdkHandler::kChannel;
    // The head is numbered from 1: false goes out as 1, true as 2.
    packet.m_head = head2 ? 2 : 1;
    const std::string device = getMacAddress();
    // An empty address leaves m_deviceId as the packet built it, and the role is still requested.
    if (!device.empty()) {
        sys::ConsoleLog("getMacAddress=%s", device.c_str());
        packet.m_deviceId.Set(device.c_str());
    }
    return Send(packet);
}

void SendLogicPacket::ASKCloseGame() {
    CGAskClosePacket packet;
    Send(packet);
}

void SendLogicPacket::askHumanDetail() {
    const ObjectSelf* self = OwnSelf();
    // Without an own object there is no GUID to ask about, so nothing is sent.
    if (!self) return;
    CGAskHumanDetailAttrPacket packet;
    packet.m_player = self->GetGUID();
    Send(packet);
}

void SendLogicPacket::ASKChangeName(const char* name, int value, X_GUID guid) {
    CGAskChargeName packet;
    // Null is tested before the first character is read; a null or empty name leaves m_name unset,
    // and the packet still goes out.
    if (name && *name) packet.m_name.Set(name);
    packet.m_value = value;
    packet.m_guid = guid;
    packet.m_flag = 0;
    Send(packet);
}

void SendLogicPacket::ASKConfirmHead(int headId) {
    CGAskSetPhotoPacket packet;
    packet.m_headIconId = headId;
    Send(packet);
}

void SendLogicPacket::BuyActionPoint() {
    DataPool* pool = DataPool::GetSingletonPtr();
    if (!pool || !pool->isInit) return;
    const PlayerData* record = SelfRecord();
    if (!record) return;
    if (record->GetActionPoint() >= kActionPointBuyLimit) {
        Tip(kActionPointsFullText);
        return;
    }
    CGBuyActionPointPacket packet;
    Send(packet);
}
