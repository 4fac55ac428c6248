// The signed-in player: hero swaps and the searches over its container and line-ups.
#include "ObjectSelf.h"

#include "ItemEquip.h"
#include "ItemStone.h"
#include "ObjectHero.h"

// Searches two sets of borrowed hero pointers: the container slots inherited from ObjectPlayer,
// and the line-ups and friend troop held by the PlayerData record. A search without a match gives
// null or false, and those that need the record give the same once Release has dropped it. The
// swap is built from the base class's removal and insertion, so the slots and each hero's own
// position change together.
GameObjectFactory* ObjectSelf::__getFactory() {
    static Factory factory;
    return &factory;
}

bool ObjectSelf::SwapHero(unsigned posA, EM_HERO_CONTAINER_TYPE containerA, unsigned posB,
                          EM_HERO_CONTAINER_TYPE containerB) {
    if (containerA != EM_HERO_CONTAINER_NORMAL || containerB != EM_HERO_CONTAINER_NORMAL) return false;
    // Both heroes are looked up before anything is removed, so a failed swap leaves the container
    // as it was.
    ObjectHero* heroA = getHero(posA, EM_HERO_CONTAINER_NORMAL);
    ObjectHero* heroB = getHero(posB, EM_HERO_CONTAINER_NORMAL);
    if (!heroA || !heroB) return false;
    // The destroy flag is 0 throughout, so both heroes stay alive while out of their slots.
    // Swapping 3 and 7 empties both, then Add_Hero stores position 3 in the second hero and 7 in
    // the first. With equal positions the second removal finds an empty slot and the same hero is
    // put back.
    Del_Hero(static_cast<int>(posA), heroA->GetGUID(), EM_HERO_CONTAINER_NORMAL, 0);
    Del_Hero(static_cast<int>(posB), heroB->GetGUID(), EM_HERO_CONTAINER_NORMAL, 0);
    Add_Hero(static_cast<int>(posA), EM_HERO_CONTAINER_NORMAL, heroB, 0);
    Add_Hero(static_cast<int>(posB), EM_HERO_CONTAINER_NORMAL, heroA, 0);
    return true;
}

ObjectHero* ObjectSelf::getHeroWithTableid(int tableId) const {
    const int size = GetHeroVectorSize(EM_HERO_CONTAINER_NORMAL);
    for (int i = 0; i < size; ++i) {
        ObjectHero* hero = getHero(static_cast<unsigned>(i), EM_HERO_CONTAINER_NORMAL);
        // Several heroes can share a table id; the one in the lowest slot wins.
        if (hero && hero->GetTableID() == tableId) return hero;
    }
    return nullptr;
}

ObjectHero* ObjectSelf::getHeroWithEquip(X_GUID itemGuid) const {
    const PlayerData* player = GetPlayerData();
    if (!player) return nullptr;
    for (ObjectHero* hero : player->GetFightHero(EN_HUMAN_MATRIX_BATTLE)) {
        // A line-up may hold null places, so each entry is tested before its equipment is read.
        if (!hero) continue;
        for (int slot = 0; slot < ObjectHero::kEquipSlots; ++slot) {
            const ItemEquip* piece = hero->GetEquip(slot, false);
            if (piece && piece->GetGUID() == itemGuid) return hero;
        }
    }
    return nullptr;
}

ObjectHero* ObjectSelf::getHeroWithStrone(X_GUID itemGuid) const {
    const PlayerData* player = GetPlayerData();
    if (!player) return nullptr;
    for (ObjectHero* hero : player->GetFightHero(EN_HUMAN_MATRIX_BATTLE)) {
        if (!hero) continue;
        for (int slot = 0; slot < ObjectHero::kRuneSlots; ++slot) {
            const ItemStone* stone = hero->GetRuneStone(slot, false);
            if (stone && stone->GetGUID() == itemGuid) return hero;
        }
    }
    return nullptr;
}

bool ObjectSelf::HeroIsBattle(const ObjectHero* hero, EN_HUMAN_MATRIX_TYPE matrix) const {
    const PlayerData* player = GetPlayerData();
    if (!hero || !player) return false;
    const std::vector<ObjectHero*>& list =
        matrix == EN_HUMAN_MATRIX_FRIEND ? player->GetFriendTroopsList() : player->GetFightHero(matrix);
    for (const ObjectHero* member : list) {
        // Compares object addresses, not GUIDs or table ids, so another hero of the same kind does
        // not count.
        if (member == hero) return true;
    }
    return false;
}

ObjectHero* ObjectSelf::getHeroForDowerID(int dowerId, int searchAll) const {
    const PlayerData* player = GetPlayerData();
    if (!player || dowerId < 0) return nullptr;
    // Integer division drops the last digit: table ids 1230 to 1239 all match 123. The null test
    // lets the loops pass empty slots straight in.
    auto matches = [dowerId](const ObjectHero* hero) { return hero && hero->GetTableID() / 10 == dowerId; };
    if (searchAll) {
        ObjectHero* best = nullptr;
        const int size = GetHeroVectorSize(EM_HERO_CONTAINER_NORMAL);
        for (int i = 0; i < size; ++i) {
            ObjectHero* hero = getHero(static_cast<unsigned>(i), EM_HERO_CONTAINER_NORMAL);
            // The strict comparison keeps the earlier hero on a tie: of statuses 2, 5, 5 the
            // second is returned.
            if (matches(hero) && (!best || hero->GetFormStatus() > best->GetFormStatus())) best = hero;
        }
        return best;
    }
    for (ObjectHero* hero : player->GetFightHero(EN_HUMAN_MATRIX_BATTLE)) {
        if (matches(hero)) return hero;
    }
    for (ObjectHero* hero : player->GetFriendTroopsList()) {
        if (matches(hero)) return hero;
    }
    return nullptr;
}
