// The request functions of the player's purchases.
#include "DataPool.h"
#include "EventSystem.h"
#include "GameEventDefine.h"
#include "ObjectManager.h"
#include "ObjectSelf.h"
#include "PlayerData.h"
#include "SendPacket.h"
#include "Service/CGBuyActionPointPacket.h"
#include "UtilTools.h"

namespace {

constexpr int kActionPointCap = 99;  // the most a player may hold and still buy
constexpr int kFullTip = 10;         // language text: the action points are full

}  // namespace

void SendLogicPacket::BuyActionPoint() {
    const DataPool* pool = DataPool::GetSingletonPtr();
    if (!pool || !pool->isInit) return;
    const ObjectManager* objects = pool->getObjectManager();
    const ObjectSelf* self = objects ? objects->getSelf() : nullptr;
    const PlayerData* record = self ? self->GetPlayerData() : nullptr;
    if (!record) return;
    if (record->GetActionPoint() > kActionPointCap) {
        if (EventSystem* events = EventSystem::GetSingletonPtr())
            events->PushEvent(GAME_EVENT_TIP_UPDATA, {UtilTools::GET_TEXT_FROM_LANG(kFullTip, 0)});
        return;
    }
    CGBuyActionPointPacket packet;
    Send(packet);
}
