// The request functions of the campaign, the keep-alive and the tutorial, and their common convention.
#include "SendPacket.h"

#include "Copy/CGAskCopySceneListPacket.h"
#include "CopySceneManager.h"
#include "DataPool.h"
#include "EventSystem.h"
#include "GameEventDefine.h"
#include "Login/CGHeartBeatPacket.h"
#include "NetworkSystem.h"
#include "Service/CGFreshGuidePacket.h"
#include "system/Console.h"

bool SendLogicPacket::Send(Packet& packet) {
    NetworkSystem* network = NetworkSystem::GetSingletonPtr();
    return network && network->SendPacket(&packet);
}

void SendLogicPacket::ASKCloseGame() {
    sys::ConsoleLog("SendLogicPacket::ASKCloseGame (placeholder: nothing sent)");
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

    if (group && group->loaded) {
        if (makeCurrent) {
            const int t = CopySceneManager::TypeSlot(pool->getsceneType());
            campaign->current[t].group = group;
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
