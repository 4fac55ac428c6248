// A player's hero container and record.
#include "ObjectPlayer.h"

#include "DataPool.h"
#include "GameLog.h"
#include "ObjectHero.h"
#include "ObjectManager.h"
#include "PlayerData.h"

namespace {

// Keeps a player's heroes as borrowed pointers in a table of 256 slots, next to the record it
// owns. The object manager owns the heroes, so emptying a slot and destroying the hero in it are
// separate steps, chosen by a flag. Writes are bounded by the table; reads and counts also depend
// on the stored size m_heroVectorSize. Requests for a container other than the normal one change
// nothing and read as null or 0.
ObjectManager* Objects() {
    DataPool* pool = DataPool::GetSingletonPtr();
    return pool ? pool->getObjectManager() : nullptr;
}

unsigned long long GuidValue(const ObjectHero* hero) {
    return static_cast<unsigned long long>(hero->GetGUID().Value());
}

}  // namespace

GameObjectFactory* ObjectPlayer::__getFactory() {
    static Factory factory;
    return &factory;
}

// All 256 slots exist from the start as nulls, so a position indexes the vector directly and
// nothing has to grow it.
ObjectPlayer::ObjectPlayer(X_GUID guid)
    : Object(guid), m_playerData(std::make_unique<PlayerData>()), m_heroes(kHeroSlots, nullptr) {}

// Defined here because unique_ptr needs the complete PlayerData to delete it, and the header only
// declares that class.
ObjectPlayer::~ObjectPlayer() = default;

void ObjectPlayer::Release() {
    if (m_playerData) {
        m_playerData->Release();
        m_playerData.reset();
    }
    ObjectManager* objects = Objects();
    for (ObjectHero* hero : m_heroes) {
        if (hero && objects) objects->DestroyObject(hero);
    }
    // With the vector empty, later calls to Add_Hero, Del_Hero and getHero fail their size check,
    // so no destroyed hero is reached through a slot.
    m_heroes.clear();
}

void ObjectPlayer::Tick(unsigned elapsedMs) {
    if (m_playerData) m_playerData->Tick(static_cast<int>(elapsedMs));
}

void ObjectPlayer::Add_Hero(int pos, EM_HERO_CONTAINER_TYPE container, ObjectHero* hero, int destroyOld) {
    if (!hero) return;
    if (hero->GetGUID().IsNone()) GAME_LOG(0, "ObjectPlayer hero error,guid invled");
    GAME_LOG(3, "----------77777-----------pos[%d]--vector[%d]--------guid[%llu]--------", pos,
             static_cast<int>(container), GuidValue(hero));
    if (container != EM_HERO_CONTAINER_NORMAL) {
        GAME_LOG(3, "----------77777-----------pos[%d]--vector[%d]------guid[%llu]-------", pos,
                 static_cast<int>(container), GuidValue(hero));
        return;
    }
    // A negative position is refused as well as one past the last slot.
    if (pos < 0 || pos >= kHeroSlots || static_cast<std::size_t>(pos) >= m_heroes.size()) return;
    ObjectHero*& slot = m_heroes[static_cast<std::size_t>(pos)];
    if (destroyOld && slot) {
        if (ObjectManager* objects = Objects()) objects->DestroyObject(slot);
    }
    slot = hero;
    hero->SetContainerType(EM_HERO_CONTAINER_NORMAL);
    hero->SetPos(pos);
}

void ObjectPlayer::Del_Hero(int pos, X_GUID guid, EM_HERO_CONTAINER_TYPE container, int destroy) {
    if (container != EM_HERO_CONTAINER_NORMAL || pos < 0 || pos >= kHeroSlots ||
        static_cast<std::size_t>(pos) >= m_heroes.size())
        return;
    ObjectHero*& slot = m_heroes[static_cast<std::size_t>(pos)];
    // The GUID must match, so a late removal cannot take out a different hero who has since filled
    // the slot.
    if (!slot || slot->GetGUID() != guid) return;
    if (destroy) {
        if (ObjectManager* objects = Objects()) objects->DestroyObject(slot);
    }
    slot = nullptr;
}

void ObjectPlayer::SetHeroVectorSize(int size, EM_HERO_CONTAINER_TYPE container) {
    if (container != EM_HERO_CONTAINER_NORMAL || size < 0) return;
    // Only the stored number changes and the table keeps its slots: a size of 300 is held as 256.
    m_heroVectorSize = size < kHeroSlots ? size : kHeroSlots;
}

int ObjectPlayer::GetHeroVectorSize(EM_HERO_CONTAINER_TYPE container) const {
    return container == EM_HERO_CONTAINER_NORMAL ? m_heroVectorSize : 0;
}

bool ObjectPlayer::SwapHero(unsigned, EM_HERO_CONTAINER_TYPE, unsigned, EM_HERO_CONTAINER_TYPE) {
    return true;
}

ObjectHero* ObjectPlayer::getHero(unsigned pos, EM_HERO_CONTAINER_TYPE container) const {
    // A stored size of 256 lets position 256 past the first comparison; the slot limit then
    // refuses it.
    if (container != EM_HERO_CONTAINER_NORMAL || pos > static_cast<unsigned>(m_heroVectorSize) ||
        pos >= static_cast<unsigned>(kHeroSlots) || pos >= m_heroes.size())
        return nullptr;
    return m_heroes[pos];
}

int ObjectPlayer::getHeroNum(EM_HERO_CONTAINER_TYPE container) const {
    if (container != EM_HERO_CONTAINER_NORMAL) return 0;
    int count = 0;
    for (int i = 0; i < m_heroVectorSize; ++i) {
        if (getHero(static_cast<unsigned>(i), EM_HERO_CONTAINER_NORMAL)) ++count;
    }
    return count;
}
