// Test helper: the item screens' fixture: a signed-in client at the test game server, the bag's slots
// and the heroes who wear its pieces, the item screens' layouts on the search path, the main scene.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "DataPool.h"
#include "EventSystem.h"
#include "GameEventDefine.h"
#include "Item.h"
#include "ObjectPlayer.h"
#include "RequestKit.h"
#include "ScreenDriver.h"
#include "UISystem.h"

class ItemEquip;
class ObjectHero;
class ObjectSelf;

namespace itemtest {

constexpr int kLangUITable = 22;
constexpr int kMutexTable = 13;
constexpr int kAttributeTable = 6;

// Empties the container and gives it `size` slots; its items leave the manager's look-ups (parked
// until log-off), so a later item may take one of their GUIDs.
void ResetBag(EM_ITEM_CONTAINER_TYPE container, unsigned size);
// An item of the table id made by the manager under the GUID and laid into the bag slot, the container
// grown to hold it; null when the manager made none (no row of any item table).
Item* PutInBag(int tableId, std::uint64_t guid, EM_ITEM_CONTAINER_TYPE container, unsigned slot);
// A ready hero of the hero table id, filed under the GUID and put in slot `pos` of the player's hero
// container (grown to hold it).
ObjectHero* AddHero(ObjectSelf& self, std::uint64_t guid, int pos, int tableId);
// The pieces go on the hero (server-order slots 0, 1, ... in the order given) and count as worn.
void Wear(ObjectHero& hero, const std::vector<ItemEquip*>& pieces);
// The battle line-up becomes these heroes, first slot first: a worn piece finds its wearer there.
void SetLineup(ObjectSelf& self, const std::vector<ObjectHero*>& heroes);

// How to use:
//
//   class BagScreenTest : public itemtest::ItemScreenTest {};
//   TEST_F(BagScreenTest, ...) {
//       ItemEquip* sword = Equip(kFixtureSword, 0);    // equipment slot 0
//       ObjectHero* hero = AddHero(Self(), 0x9001, 0, testenv::kFixtureHero);
//       Wear(*hero, {sword});
//       SetLineup(Self(), {hero});
//       Push(GAME_EVENT_EQUIP_LIST_SHOW);
//   }
//
// A derived fixture adds its table rows in AddRows (before the tables are written); UiText and LangText
// add rows of the two language tables there. Mutual-exclusion groups 0 to 9 have rows and exclude
// nothing.
class ItemScreenTest : public nettest::RequestTest {
protected:
    void SetUp() override;

    // Rows a test adds before the tables are written.
    virtual void AddRows() {}
    void UiText(int id, const std::string& text);
    void LangText(int id, const std::string& text);

    DataPool& Pool() const { return *DataPool::GetSingleton(); }
    // Handles the event at once.
    static void Push(GAME_EVENT_ID id) { EventSystem::GetSingleton()->PushEventAndProcessNow(id); }
    // Runs the queued events and one frame.
    void Settle();

    // A piece of equipment laid into equipment slot `slot`, GUID 0x7000 + slot unless given.
    ItemEquip* Equip(int tableId, unsigned slot, std::uint64_t guid = 0);

    template <class T>
    T* Controller() const {
        for (const auto& ui : UISystem::GetSingleton()->getAllUI())
            if (auto* typed = dynamic_cast<T*>(ui.get())) return typed;
        ADD_FAILURE() << "no controller of the asked type";
        return nullptr;
    }
    // The shown view of the controller's type, or null.
    template <class View, class Ctrl>
    View* ViewOf() const {
        Ctrl* controller = Controller<Ctrl>();
        return controller ? dynamic_cast<View*>(controller->getView()) : nullptr;
    }

    stage::testing::ScreenDriver m_driver;
};

}  // namespace itemtest
