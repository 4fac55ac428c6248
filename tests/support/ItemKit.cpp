// Test helper: the item screens' fixture over the test game server, and the bag and hero builders.
#include "ItemKit.h"

#include <map>

#include "ItemEquip.h"
#include "ModelTables.h"
#include "ObjectHero.h"
#include "ObjectManager.h"
#include "ObjectSelf.h"
#include "PlayerData.h"
#include "SceneManger.h"
#include "ScreenKit.h"
#include "SelfBagData.h"
#include "XGuid.h"
#include "stage/Stage.h"

namespace itemtest {

namespace {

SelfBagData& Bag() {
    return *DataPool::GetSingleton()->getSelfBagData();
}

ObjectManager& Objects() {
    return *DataPool::GetSingleton()->getObjectManager();
}

}  // namespace

void ResetBag(EM_ITEM_CONTAINER_TYPE container, unsigned size) {
    // Clearing comes before resizing, so no item is still in a slot when the size changes. A size
    // of 0 is fine, as PutInBag adds slots when it needs them.
    Bag().ClearBag(container, true);
    Bag().SetBagSize(container, size);
}

Item* PutInBag(int tableId, std::uint64_t guid, EM_ITEM_CONTAINER_TYPE container, unsigned slot) {
    Item* item = Objects().CreateItem(tableId, X_GUID(guid));
    // Returns before the bag is touched, so a failed creation leaves the container's size and
    // contents as they were.
    if (!item) return nullptr;
    // Grows just far enough and never shrinks: slot 3 in an empty container gives four slots, of
    // which 0 to 2 stay empty.
    if (Bag().GetBagSize(container) <= slot) Bag().SetBagSize(container, slot + 1);
    Bag().AddItemToBag(slot, container, item, false);
    return item;
}

ObjectHero* AddHero(ObjectSelf& self, std::uint64_t guid, int pos, int tableId) {
    auto* hero = static_cast<ObjectHero*>(Objects().CreateObject(OBJECT_TYPE_HERO, X_GUID(guid)));
    hero->SetTableID(tableId);
    hero->SetDataReady(true);
    if (self.GetHeroVectorSize(EM_HERO_CONTAINER_NORMAL) <= pos)
        self.SetHeroVectorSize(pos + 1, EM_HERO_CONTAINER_NORMAL);
    self.Add_Hero(pos, EM_HERO_CONTAINER_NORMAL, hero, 0);
    return hero;
}

void Wear(ObjectHero& hero, const std::vector<ItemEquip*>& pieces) {
    // The slot comes from the order of the list and not from the piece's own point. Each call
    // starts again at slot 0, so pass all of a hero's pieces in one call.
    int slot = 0;
    for (ItemEquip* piece : pieces) {
        piece->SetEquiped(1);
        hero.SetEquip(slot++, piece->GetGUID(), true);
    }
}

void SetLineup(ObjectSelf& self, const std::vector<ObjectHero*>& heroes) {
    X_GUID places[6];
    for (X_GUID& place : places) place.Reset();
    // Every entry among the first six is dereferenced, so the list must hold no null. Places past
    // its end keep the reset GUID, and heroes after the sixth are ignored.
    for (std::size_t i = 0; i < heroes.size() && i < 6; ++i) places[i] = heroes[i]->GetGUID();
    self.GetPlayerData()->SetFightHero(places, EN_HUMAN_MATRIX_BATTLE);
}

void ItemScreenTest::SetUp() {
    m_tables.Define(kLangUITable, {"LangUI.tab", 3, {}, {1}, {}});
    m_tables.Define(kMutexTable, {"UIMutexTable.tab", 11, {}, {}, {}});
    // Each group from 0 to 9 gets its id in cell 0 and -1 in cells 1 to 10, which names no group
    // to exclude.
    for (int group = 0; group <= 9; ++group) {
        std::map<int, std::string> row{{0, std::to_string(group)}};
        for (int cell = 1; cell <= 10; ++cell) row[cell] = "-1";
        m_tables.Row(kMutexTable, row);
    }
    // All rows, the derived fixture's included, must be in before the base SetUp below, which
    // writes the tables.
    AddRows();
    nettest::RequestTest::SetUp();
    if (HasFatalFailure()) return;
    stage::Stage::Shared().Assets().SetPermissive(true);
    // The screens' frame, as the phone's: without one the stage renders no picture.
    stage::Stage::Shared().SetFrameSize(640, 960);
    testenv::AddLayoutPaths();
    SceneManger::GetSingleton()->EnterScene(SceneManger::SCENE_STATUS_MAIN);
    m_driver.Step();
    // Tests start with no slots in these three containers, whatever size they had before.
    for (auto container : {EM_ITEM_CONTAINER_GOODS, EM_ITEM_CONTAINER_EQUIP, EM_ITEM_CONTAINER_RUNE})
        ResetBag(container, 0);
}

void ItemScreenTest::UiText(int id, const std::string& text) {
    m_tables.Row(kLangUITable, {{0, std::to_string(id)}, {1, text}, {2, "1"}});
}

void ItemScreenTest::LangText(int id, const std::string& text) {
    m_tables.Row(testenv::kLangTable, {{0, std::to_string(id)}, {1, text}, {2, "1"}});
}

void ItemScreenTest::Settle() {
    EventSystem::GetSingleton()->Tick(0);
    m_driver.Step();
}

ItemEquip* ItemScreenTest::Equip(int tableId, unsigned slot, std::uint64_t guid) {
    // A GUID of 0 means "not given": slot 2 then gets 0x7002. Passing the same GUID for two
    // pieces, or mixing given ones into the 0x7000 range, would make them clash.
    Item* item = PutInBag(tableId, guid ? guid : 0x7000 + slot, EM_ITEM_CONTAINER_EQUIP, slot);
    auto* piece = dynamic_cast<ItemEquip*>(item);
    // Only records the failure, so the caller still gets the null pointer back.
    EXPECT_NE(piece, nullptr) << "table id " << tableId << " made no piece of equipment";
    return piece;
}

}  // namespace itemtest
