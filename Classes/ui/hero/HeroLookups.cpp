// Small lookups that the line-up detail and the hero detail share.
#include "hero/HeroLookups.h"

#include <cstdint>

#include "DataPool.h"
#include "GameLog.h"
#include "ObjectHero.h"
#include "ItemEquip.h"
#include "ObjectSelf.h"
#include "OwnPlayer.h"
#include "PlayerData.h"
#include "SelfBagData.h"
#include "SoundSystem.h"
#include "stage/TextLabel.h"

namespace heroui {

ObjectSelf* Self() {
    return OwnSelf();
}

int PlayerLevel() {
    const PlayerData* player = OwnPlayer();
    return player ? player->GetLevel() : 0;
}

void Click(int effect) {
    if (SoundSystem* sound = SoundSystem::GetSingletonPtr()) sound->playClickEffect(effect, false);
}

void MuteNextEnter() {
    if (SoundSystem* sound = SoundSystem::GetSingletonPtr()) sound->setEnterMusic(false);
}

ItemEquip* UnwornPieceAt(int point) {
    const DataPool* pool = Pool();
    const SelfBagData* bag = pool ? pool->getSelfBagData() : nullptr;
    if (!bag) return nullptr;
    const unsigned size = bag->GetBagSize(EM_ITEM_CONTAINER_EQUIP);
    for (unsigned i = 0; i < size; ++i) {
        auto* piece = dynamic_cast<ItemEquip*>(bag->getItem(i, EM_ITEM_CONTAINER_EQUIP));
        if (piece && !piece->isEquiped() && piece->getEquipPoint() == point) return piece;
    }
    return nullptr;
}

void SetNumber(stage::Node* node, int number) {
    if (node) node->SetUserData(reinterpret_cast<void*>(static_cast<std::intptr_t>(number)));
}

int NumberOf(const stage::Node* node) {
    return node ? static_cast<int>(reinterpret_cast<std::intptr_t>(node->UserData())) : 0;
}

bool LineupReady(EN_HUMAN_MATRIX_TYPE matrix, int replaced, const char* who) {
    const PlayerData* player = OwnPlayer();
    if (!player) return false;
    const std::vector<ObjectHero*>& list =
        matrix == EN_HUMAN_MATRIX_FRIEND ? player->GetFriendTroopsList() : player->GetFightHero(matrix);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const ObjectHero* hero = list[i];
        if (!hero || hero->IsDataReady() || static_cast<int>(i) == replaced) continue;
        GAME_LOG(0, "%s: position %d of line-up %d holds a hero whose data has not arrived; nothing is sent", who,
                 static_cast<int>(i), static_cast<int>(matrix));
        return false;
    }
    return true;
}

void SetFont(stage::TextLabel* label, float size) {
    if (!label) return;
    label->SetFontName(kFont);
    if (size > 0.0f) label->SetFontSize(size);
}

}  // namespace heroui
