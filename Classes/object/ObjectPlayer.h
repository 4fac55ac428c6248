// A player seen in the game: its record and its hero container of 256 slots.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Object.h"

class ObjectHero;
class PlayerData;

// Hero containers; only the first holds heroes.
enum EM_HERO_CONTAINER_TYPE : std::uint8_t {
    EM_HERO_CONTAINER_NORMAL = 0,
    EM_HERO_CONTAINER_INVALID = 0xFF,
};

class ObjectPlayer : public Object {
public:
    using Factory = ObjectFactoryOf<ObjectPlayer, OBJECT_TYPE_PLAYER>;
    static GameObjectFactory* __getFactory();
    static constexpr int kHeroSlots = 256;

    explicit ObjectPlayer(X_GUID guid);
    ~ObjectPlayer() override;

    // Releases the record and hands every hero in the container to the manager's DestroyObject.
    void Release() override;
    // Ticks the record.
    void Tick(unsigned elapsedMs) override;

    // Puts the hero in a slot 0..255 of container 0; with destroyOld the slot's former hero is taken
    // out of the manager's look-ups.
    virtual void Add_Hero(int pos, EM_HERO_CONTAINER_TYPE container, ObjectHero* hero, int destroyOld);
    // Empties the slot when it holds the hero of that GUID; with destroy the hero is taken out of
    // the manager's look-ups.
    virtual void Del_Hero(int pos, X_GUID guid, EM_HERO_CONTAINER_TYPE container, int destroy);
    virtual void SetHeroVectorSize(int size, EM_HERO_CONTAINER_TYPE container);
    virtual int GetHeroVectorSize(EM_HERO_CONTAINER_TYPE container) const;
    virtual bool SwapHero(unsigned posA, EM_HERO_CONTAINER_TYPE containerA, unsigned posB,
                          EM_HERO_CONTAINER_TYPE containerB);
    // The slot (possibly null) for container 0 and a position not above the stored size.
    virtual ObjectHero* getHero(unsigned pos, EM_HERO_CONTAINER_TYPE container) const;
    virtual int getHeroNum(EM_HERO_CONTAINER_TYPE container) const;

    PlayerData* GetPlayerData() const { return m_playerData.get(); }
    bool GetResetHeroList() const { return m_resetHeroList; }
    void SetResetHeroList(bool reset) { m_resetHeroList = reset; }

private:
    std::unique_ptr<PlayerData> m_playerData;
    std::vector<ObjectHero*> m_heroes;  // owned by the ObjectManager
    int m_heroVectorSize = 0;
    bool m_resetHeroList = false;  // the next hero list empties the container first
};
