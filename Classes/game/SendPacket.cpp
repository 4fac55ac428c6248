// The convention every request function follows (send, tips, the own record) and the requests of the
// campaign's chapter list, the keep-alive and the tutorial.
#include "SendPacket.h"

#include "Copy/CGAskCopySceneListPacket.h"
#include "CopySceneManager.h"
#include "DataPool.h"
#include "EventSystem.h"
#include "GameEventDefine.h"
#include "Login/CGHeartBeatPacket.h"
#include "NetworkSystem.h"
#include "ObjectManager.h"
#include "ObjectSelf.h"
#include "OwnPlayer.h"
#include "Service/CGFreshGuidePacket.h"
#include "UtilTools.h"

bool SendLogicPacket::Send(Packet& packet) {
    NetworkSystem* network = NetworkSystem::GetSingletonPtr();
    // Without a network system the result is false, as for a packet that was not written. The
    // packet lives on the caller's stack, so the pointer is good only until the calling function
    // returns.
    return network && network->SendPacket(&packet);
}

void SendLogicPacket::Tip(int langId) {
    if (EventSystem* events = EventSystem::GetSingletonPtr())
        events->PushEvent(GAME_EVENT_TIP_UPDATA, {UtilTools::GET_TEXT_FROM_LANG(langId, 0)});
}

PlayerData* SendLogicPacket::SelfRecord() {
    return OwnPlayer();
}

std::uint8_t SendLogicPacket::BagKind(const Item& item) {
    const EM_ITEM_CONTAINER_TYPE container = item.GetItemVectorType();
    // A negative container means the item lies in none; it is caught before the cast to an
    // unsigned byte.
    return container < 0 ? std::uint8_t{255} : static_cast<std::uint8_t>(container);
}

void SendLogicPacket::HeartBeat() {
    CGHeartBeatPacket packet;
    Send(packet);
}

void SendLogicPacket::askSceneList(int groupId, bool makeCurrent) {
    DataPool* pool = DataPool::GetSingletonPtr();
    CopySceneManager* campaign = pool ? pool->getCopySceneManager() : nullptr;
    CopySceneGroup* group = campaign ? campaign->getCopySceneGroupById(groupId) : nullptr;
    if (campaign) campaign->selectOnList = makeCurrent;

    // A group the model does not know takes the same way as one not yet loaded: the server is
    // asked.
    if (group && group->loaded) {
        if (makeCurrent) {
            // The pool needs no check here, since a group can only have come through it.
            const int t = CopySceneManager::TypeSlot(pool->getsceneType());
            campaign->current[t].group = group;
            // Only the player's furthest chapter of this type also selects its highest enabled
            // stage; for other chapters the current scene stays as it was.
            if (group == campaign->playerMaxGroup[t]) campaign->current[t].scene = group->getMaxEnable();
        }
        if (EventSystem* events = EventSystem::GetSingletonPtr())
            events->PushEvent(GAME_EVENT_LEVELLIST_SHOW);
        return;
    }
    CGAskCopySceneListPacket packet;
    packet.m_groupId = groupId;
    Send(packet);
}

void SendLogicPacket::ClickGuideTip(int group) {
    CGFreshGuidePacket packet;
    packet.m_group = group;
    Send(packet);
}
