// Model lifetimes: what the manager takes out stays readable until its release, which frees everything
// once; previews made at pool start and after a table reload.
#include <gtest/gtest.h>

#include <memory>

#include "DataPool.h"
#include "Game.h"
#include "ItemEquip.h"
#include "ModelFixtures.h"
#include "ObjectHero.h"
#include "ObjectManager.h"
#include "ObjectSelf.h"
#include "ObjectSkill.h"
#include "PlayerData.h"

namespace {

using testenv::ModelTest;

// The three pointers are plain observers: the manager owns the objects. They keep their values
// after a destroy, and the tests read through them on purpose, which holds only until the pool's
// release.
class ModelLifetimeTest : public ModelTest {
protected:
    // A signed-in player with two heroes in line-up 0 that both wear one sword.
    void BuildModel() {
        // The order matters: the container gets its size first, as positions 0 and 1 must lie
        // inside it, and the sword and heroes exist before the line-up and the equipment slots
        // name them by GUID.
        ObjectSelf& self = Self();
        self.SetHeroVectorSize(3, EM_HERO_CONTAINER_NORMAL);
        m_sword = static_cast<ItemEquip*>(Objects().CreateItem(testenv::kFixtureSword, X_GUID(0x51)));
        m_a = MakeHero(0xA, testenv::kFixtureHero);
        m_b = MakeHero(0xB, testenv::kFixtureHeroBadSkill);
        self.Add_Hero(0, EM_HERO_CONTAINER_NORMAL, m_a, 0);
        self.Add_Hero(1, EM_HERO_CONTAINER_NORMAL, m_b, 0);
        const X_GUID lineup[6] = {X_GUID(0xA), X_GUID(0xB), X_GUID(0), X_GUID(), X_GUID(0), X_GUID(0)};
        self.GetPlayerData()->SetFightHero(lineup, EN_HUMAN_MATRIX_BATTLE);
        // One GUID goes into slot 0 of one hero and slot 4 of the other, so both slots end up with
        // the same ItemEquip pointer.
        m_a->SetEquip(0, X_GUID(0x51), true);
        m_b->SetEquip(4, X_GUID(0x51), true);
    }

    ItemEquip* m_sword = nullptr;
    ObjectHero* m_a = nullptr;
    ObjectHero* m_b = nullptr;
};

TEST_F(ModelLifetimeTest, ADestroyedHeroIsGoneFromLookUpsButReadable) {
    BuildModel();
    // The last argument 1 takes the hero out of the manager as well as the container. With 0, as
    // in HeroContainerBounds, the hero can be added again.
    Self().Del_Hero(0, m_a->GetGUID(), EM_HERO_CONTAINER_NORMAL, 1);
    EXPECT_EQ(Objects().FindInstance(OBJECT_TYPE_HERO, X_GUID(0xA)), nullptr);
    EXPECT_EQ(Self().getHero(0, EM_HERO_CONTAINER_NORMAL), nullptr);
    EXPECT_EQ(m_a->GetName(-1), "Archer") << "the line-up still points at it";
    EXPECT_EQ(Self().GetPlayerData()->GetFightHero(EN_HUMAN_MATRIX_BATTLE)[0], m_a);
    // A skill without a row leaves its slot null and does not shift the others: slot 1 still holds
    // the strike skill.
    EXPECT_EQ(m_b->GetSkill(0), nullptr) << "skill 990 has no row";
    EXPECT_EQ(m_b->GetSkill(1)->GetTableId(), testenv::kFixtureSkillStrike);
}

TEST_F(ModelLifetimeTest, ADestroyedItemLeavesTheSelectionsAndStaysReadableForItsHolders) {
    BuildModel();
    // Both heroes wear the sword, and the one at position 0 is given.
    EXPECT_EQ(Self().getHeroWithEquip(X_GUID(0x51)), m_a);
    Pool().selectItem = m_sword;
    Pool().selectEquip = m_sword;
    const ItemEquip* bagSlot = m_sword;  // as the bag store and a gained-goods list would hold it

    // Destroying clears the pool's two selections, but the heroes' slots keep their pointers, so
    // the item's memory has to outlive this call.
    Objects().DestroyItem(m_sword);
    EXPECT_EQ(Pool().selectItem, nullptr);
    EXPECT_EQ(Pool().selectEquip, nullptr);
    EXPECT_EQ(Objects().FindItem(X_GUID(0x51)), nullptr);
    EXPECT_EQ(m_a->GetEquip(0, false), m_sword);
    EXPECT_EQ(m_b->GetEquip(4, false), m_sword);
    EXPECT_EQ(m_a->getEquipAddAttack(), 100) << "worn by two heroes, still readable";
    EXPECT_EQ(bagSlot->GetName(), "Sword");
    Objects().DestroyItem(nullptr);
}

TEST_F(ModelLifetimeTest, ThreePoolCyclesOverAFullModelFreeEverythingOnce) {
    // Each cycle uses the same GUIDs again, so an object left over from the cycle before would be
    // met by the next BuildModel.
    for (int cycle = 0; cycle < 3; ++cycle) {
        BuildModel();
        // The sword goes while two heroes wear it and the second hero goes while the line-up names
        // it, so the release meets pieces reachable by several paths.
        Objects().DestroyItem(m_sword);
        Self().Del_Hero(1, m_b->GetGUID(), EM_HERO_CONTAINER_NORMAL, 1);
        m_a->SetSkill(0, testenv::kFixtureSkillOther);  // the old skill is parked
        Objects().CreateObject(OBJECT_TYPE_PLAYER, X_GUID(0xF00))->Tick(10);
        Pool().Tick(20);
        Pool().Release();  // LeakSanitizer and ASan: every object and item freed exactly once
        // The next BuildModel needs a started pool. Until it runs, m_sword, m_a and m_b point at
        // freed memory.
        Pool().Initial();
    }
}

TEST_F(ModelLifetimeTest, PreviewsAreMadeAtPoolStart) {
    ObjectManager& objects = Objects();
    EXPECT_NE(objects.FindFakeHero(testenv::kFixtureHero), nullptr);
    EXPECT_NE(objects.FindFakeHero(testenv::kFixtureHeroLastId), nullptr);
    EXPECT_EQ(objects.FindFakeHero(testenv::kFixtureNotAHero), nullptr) << "ids from 1000 get no preview";
    ObjectHero* preview = objects.FindFakeHero(testenv::kFixtureHero);
    EXPECT_TRUE(preview->GetGUID().IsNone());
    EXPECT_EQ(preview->GetName(-1), "Archer");
    // Creating a preview that exists gives back the same one.
    EXPECT_EQ(objects.CreateFakeHero(testenv::kFixtureHero), preview);

    Item* sword = objects.FindFakeItem(testenv::kFixtureSword, ObjectManager::equipment);
    ASSERT_NE(sword, nullptr);
    EXPECT_TRUE(sword->IsFake());
    EXPECT_EQ(sword->GetName(), "Sword");
    EXPECT_NE(objects.FindFakeItem(testenv::kFixturePotion, ObjectManager::common), nullptr);
    EXPECT_EQ(objects.FindFakeItem(testenv::kFixturePotion, ObjectManager::equipment), nullptr)
        << "found by kind";
    EXPECT_EQ(objects.FindFakeItem(testenv::kFixtureSword, ObjectManager::common), nullptr);
    EXPECT_EQ(objects.CreateFakeItem(testenv::kFixtureSword, static_cast<ObjectManager::commonOrEquip>(2)),
              nullptr);
    EXPECT_EQ(objects.FindItem(X_GUID()), nullptr) << "previews are not in the item map";
}

// Not a ModelTest, because the test writes its own tables and drives Game's start, reload and
// release itself.
class PreviewReloadTest : public testenv::CleanTest {};

TEST_F(PreviewReloadTest, AHeroRowAddedToTheFileHasAPreviewAfterTheReload) {
    // Game::Initial's scene set-up searches the package folders under the storage path.
    testenv::TempDir storage;
    Game::sm_sdardPath = storage.Path();
    testenv::ModelTables tables;
    testenv::AddModelFixtures(tables);
    tables.WriteAll(storage, "phone/config/");
    Game* game = Game::GetSingleton();
    game->Initial();
    ObjectManager* objects = DataPool::GetSingletonPtr()->getObjectManager();
    ASSERT_NE(objects->FindFakeHero(testenv::kFixtureHero), nullptr);
    // Shows that 321 is absent at first, so the later find can only come from the reload.
    EXPECT_EQ(objects->FindFakeHero(321), nullptr);

    tables.Row(testenv::kHeroAttrTable, {{0, "321"}, {2, "Newcomer"}, {6, "1"}});
    tables.WriteAll(storage, "phone/config/");
    game->ReInitialWithNewRes();
    // The manager is fetched again, so the test does not depend on the old pointer outliving the
    // reload.
    objects = DataPool::GetSingletonPtr()->getObjectManager();
    ASSERT_NE(objects->FindFakeHero(321), nullptr);
    EXPECT_EQ(objects->FindFakeHero(321)->GetName(-1), "Newcomer");
    game->Release();
}

}  // namespace
