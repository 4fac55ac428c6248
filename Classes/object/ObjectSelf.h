// The signed-in player: its hero container, line-up searches and hero swaps.
#pragma once

#include "ObjectPlayer.h"
#include "PlayerData.h"

class ObjectSelf : public ObjectPlayer {
public:
    using Factory = ObjectFactoryOf<ObjectSelf, OBJECT_TYPE_SELF>;
    static GameObjectFactory* __getFactory();

    explicit ObjectSelf(X_GUID guid) : ObjectPlayer(guid) {}

    void Release() override { ObjectPlayer::Release(); }
    void Tick(unsigned elapsedMs) override { ObjectPlayer::Tick(elapsedMs); }
    void Add_Hero(int pos, EM_HERO_CONTAINER_TYPE container, ObjectHero* hero, int destroyOld) override {
        ObjectPlayer::Add_Hero(pos, container, hero, destroyOld);
    }
    void Del_Hero(int pos, X_GUID guid, EM_HERO_CONTAINER_TYPE container, int destroy) override {
        ObjectPlayer::Del_Hero(pos, guid, container, destroy);
    }
    int GetHeroVectorSize(EM_HERO_CONTAINER_TYPE container) const override {
        return ObjectPlayer::GetHeroVectorSize(container);
    }
    using ObjectPlayer::SetHeroVectorSize;
    void SetHeroVectorSize(unsigned size, EM_HERO_CONTAINER_TYPE container) {
        ObjectPlayer::SetHeroVectorSize(
            size > static_cast<unsigned>(kHeroSlots) ? kHeroSlots : static_cast<int>(size), container);
    }
    // Both slots of container 0 must hold heroes; false otherwise, and nothing moves.
    bool SwapHero(unsigned posA, EM_HERO_CONTAINER_TYPE containerA, unsigned posB,
                  EM_HERO_CONTAINER_TYPE containerB) override;
    ObjectHero* getHero(unsigned pos, EM_HERO_CONTAINER_TYPE container) const override {
        return ObjectPlayer::getHero(pos, container);
    }
    int getHeroNum(EM_HERO_CONTAINER_TYPE container) const override {
        return ObjectPlayer::getHeroNum(container);
    }

    ObjectHero* getHeroWithTableid(int tableId) const;
    // The first hero of line-up 0 wearing the piece (server-order slots 0..5).
    ObjectHero* getHeroWithEquip(X_GUID itemGuid) const;
    // The first hero of line-up 0 with the stone in a rune slot 0..2.
    ObjectHero* getHeroWithStrone(X_GUID itemGuid) const;
    // Matrix 1: in the friend troop; others: in that line-up.
    bool HeroIsBattle(const ObjectHero* hero, EN_HUMAN_MATRIX_TYPE matrix) const;
    // A hero whose table id / 10 is the talent id: with searchAll the one of the highest form status
    // in the container (the first on ties), else the first in line-up 0, then in the friend troop.
    ObjectHero* getHeroForDowerID(int dowerId, int searchAll) const;
};
