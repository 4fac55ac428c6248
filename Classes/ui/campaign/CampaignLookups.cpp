// Small lookups and picture helpers that the chapter map, the level list and its chest panel share.
#include "campaign/CampaignLookups.h"

#include "CopySceneManager.h"
#include "DataPool.h"
#include "EventSystem.h"
#include "GameEventDefine.h"
#include "GameHelper.h"
#include "Item.h"
#include "ObjectManager.h"
#include "ObjectSelf.h"
#include "PlayerData.h"
#include "SoundSystem.h"
#include "UtilTools.h"
#include "stage/Menu.h"
#include "stage/Sprite.h"
#include "stage/Stage.h"

namespace campaignui {

// Gives the campaign screens null-tolerant access to the game's managers, and loads pictures and
// item templates with a second source to fall back on. Campaign, Objects and ShownType start from
// Pool, and OwnPlayer goes on from Objects to the player's own object and its data, so a gap in
// that chain comes out as null, or as 0 for the type. Events and click sounds are dropped when
// their system is absent.
DataPool* Pool() {
    return DataPool::GetSingletonPtr();
}

CopySceneManager* Campaign() {
    DataPool* pool = Pool();
    return pool ? pool->getCopySceneManager() : nullptr;
}

ObjectManager* Objects() {
    DataPool* pool = Pool();
    return pool ? pool->getObjectManager() : nullptr;
}

PlayerData* OwnPlayer() {
    ObjectManager* objects = Objects();
    ObjectSelf* self = objects ? objects->getSelf() : nullptr;
    return self ? self->GetPlayerData() : nullptr;
}

int ShownType() {
    const DataPool* pool = Pool();
    return pool ? pool->getsceneType() : 0;
}

void Push(int eventId) {
    if (EventSystem* events = EventSystem::GetSingletonPtr()) events->PushEvent(eventId);
}

void Tip(const std::string& text) {
    if (EventSystem* events = EventSystem::GetSingletonPtr())
        events->PushEvent(GAME_EVENT_TIP_UPDATA, {text});
}

std::string UiText(int id) {
    return UtilTools::GET_TEXT_FROM_LANG(id, 1);
}

void Click() {
    if (SoundSystem* sound = SoundSystem::GetSingletonPtr()) sound->playClickEffect(0, false);
}

stage::Size Window() {
    return stage::Stage::Shared().WindowSize();
}

// Both states come from the same kind of source: when the frames give no button, both names are
// tried as files.
stage::MenuButton* ButtonFrom(const std::string& normal, const std::string& selected) {
    stage::MenuButton* button = stage::MenuButton::CreateFromFrames(normal, selected);
    return button ? button : stage::MenuButton::CreateFromFiles(normal, selected);
}

stage::Sprite* SpriteFrom(const std::string& name) {
    stage::Sprite* sprite = stage::Sprite::CreateFromFrameName(name);
    return sprite ? sprite : stage::Sprite::CreateFromFile(name);
}

Item* Template(int id, bool equipmentFirst, int& quality) {
    ObjectManager* objects = Objects();
    // The id is tested before the cast, since a negative one would turn into a huge unsigned table
    // id.
    if (!objects || id <= 0) return nullptr;
    const auto tableId = static_cast<unsigned>(id);
    const ObjectManager::commonOrEquip first =
        equipmentFirst ? ObjectManager::equipment : ObjectManager::common;
    const ObjectManager::commonOrEquip second =
        equipmentFirst ? ObjectManager::common : ObjectManager::equipment;
    // An id that both kinds hold yields the kind asked for first. When neither has it, quality
    // keeps the caller's value.
    Item* item = objects->FindFakeItem(tableId, first);
    if (!item) item = objects->FindFakeItem(tableId, second);
    if (item) quality = GameHelper::getItemQuality(*item);
    return item;
}

}  // namespace campaignui
