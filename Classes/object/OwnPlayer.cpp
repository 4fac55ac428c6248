// The own player object and its record, reached through the data pool.
#include "OwnPlayer.h"

#include "DataPool.h"
#include "ObjectManager.h"
#include "ObjectSelf.h"

ObjectSelf* OwnSelf() {
    const DataPool* pool = DataPool::GetSingletonPtr();
    const ObjectManager* objects = pool ? pool->getObjectManager() : nullptr;
    return objects ? objects->getSelf() : nullptr;
}

PlayerData* OwnPlayer() {
    ObjectSelf* self = OwnSelf();
    return self ? self->GetPlayerData() : nullptr;
}
