// Object manager and players: filing and finding, the hero container's bounds, swaps and talent searches.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "DataPool.h"
#include "Item.h"
#include "ItemStone.h"
#include "ModelFixtures.h"
#include "ObjectHero.h"
#include "ObjectManager.h"
#include "ObjectSelf.h"
#include "ObjectSkill.h"
#include "PlayerData.h"

namespace {

using testenv::ModelTest;

class ObjectManagerTest : public ModelTest {};

TEST_F(ObjectManagerTest, CreateFindAndDestroyByType) {
    ObjectManager& objects = Objects();
    // CreateObject finds before it makes: a hero GUID already filed gives back the filed object,
    // so a second call cannot be used to get a fresh hero.
    Object* hero = objects.CreateObject(OBJECT_TYPE_HERO, X_GUID(7));
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->GetObjectType(), OBJECT_TYPE_HERO);
    EXPECT_EQ(objects.CreateObject(OBJECT_TYPE_HERO, X_GUID(7)), hero) << "twice gives the same object";
    EXPECT_EQ(objects.FindInstance(OBJECT_TYPE_HERO, X_GUID(7)), hero);
    // The type is part of the look-up, so a hero's GUID finds nothing among the players.
    EXPECT_EQ(objects.FindInstance(OBJECT_TYPE_PLAYER, X_GUID(7)), nullptr);

    // The self has a single place that ignores the GUID: creating with 2 gives the object made
    // with 1, and finding with 99 gives it too.
    Object* self = objects.CreateObject(OBJECT_TYPE_SELF, X_GUID(1));
    EXPECT_EQ(objects.CreateObject(OBJECT_TYPE_SELF, X_GUID(2)), self) << "one self whatever the GUID";
    EXPECT_EQ(objects.FindInstance(OBJECT_TYPE_SELF, X_GUID(99)), self);
    EXPECT_EQ(objects.getSelf(), self);

    // Both skills are made with the same default GUID and still differ. To find one, its running
    // index is passed in the GUID argument.
    auto* skillA = static_cast<ObjectSkill*>(objects.CreateObject(OBJECT_TYPE_SKILL, X_GUID()));
    auto* skillB = static_cast<ObjectSkill*>(objects.CreateObject(OBJECT_TYPE_SKILL, X_GUID()));
    ASSERT_NE(skillA, skillB) << "skills are filed by running index, not by GUID";
    EXPECT_EQ(skillB->GetSkillIndex(), skillA->GetSkillIndex() + 1);
    EXPECT_EQ(objects.FindInstance(OBJECT_TYPE_SKILL, X_GUID(skillA->GetSkillIndex())), skillA);
    EXPECT_EQ(objects.CreateObject(static_cast<OBJECT_TYPE>(9), X_GUID(3)), nullptr);

    objects.DestroyObject(hero);
    objects.DestroyObject(self);
    objects.DestroyObject(nullptr);
    EXPECT_EQ(objects.FindInstance(OBJECT_TYPE_HERO, X_GUID(7)), nullptr);
    EXPECT_EQ(objects.getSelf(), nullptr);
    // Reads through the pointer after DestroyObject, which works because the manager keeps the
    // object's memory until its release.
    EXPECT_EQ(hero->GetGUID(), X_GUID(7)) << "taken out, not freed";
}

TEST_F(ObjectManagerTest, ItemsTakeRunningIndicesByClass) {
    ObjectManager& objects = Objects();
    // Fixes the starting index. The test counts from it, so it does not matter which number the
    // manager begins with.
    Item* first = objects.CreateItem(testenv::kFixtureSword, X_GUID(100));
    ASSERT_NE(first, nullptr);
    // All seven share GUID 200 and four are made. If the first sword had index 1, the potion,
    // 14000001, the rune and the shield would get 2, 3, 4 and 5, with no gaps for the refused ids
    // between them.
    const struct {
        int tableId;
        bool made;
    } cases[] = {{11000001, false},
                 {testenv::kFixturePotion, true},
                 {14000001, true},
                 {testenv::kFixtureRune, true},
                 {9000001, false},
                 {-1, false},
                 {testenv::kFixtureShield, true}};
    int expectedIndex = first->GetItemIndex() + 1;
    for (const auto& c : cases) {
        Item* item = objects.CreateItem(c.tableId, X_GUID(200));
        EXPECT_EQ(item != nullptr, c.made) << c.tableId;
        if (!item) continue;
        EXPECT_EQ(item->GetItemIndex(), expectedIndex) << c.tableId << ": a refused class takes no index";
        // The cast to unsigned picks the look-up by index; an X_GUID argument picks the one by
        // GUID.
        EXPECT_EQ(objects.FindItem(static_cast<unsigned>(expectedIndex)), item);
        ++expectedIndex;
    }
    EXPECT_EQ(objects.FindItem(X_GUID(100)), first);
    // Four items now carry GUID 200. The potion was made first, so it has the lowest index and
    // wins.
    EXPECT_EQ(objects.FindItem(X_GUID(200))->GetTableId(), testenv::kFixturePotion) << "first in index order";
    EXPECT_EQ(objects.FindItem(X_GUID(300)), nullptr);

    std::string name, icon, desc;
    int extra = -1;
    EXPECT_TRUE(objects.getItemInfoById(testenv::kFixtureSword, name, icon, desc, extra));
    EXPECT_EQ(name, "Sword");
    EXPECT_EQ(extra, 12) << "the equipment level";
    // extra still holds the sword's 12 here, so the 0 below shows that the call writes it for a
    // potion too.
    EXPECT_TRUE(objects.getItemInfoById(testenv::kFixturePotion, name, icon, desc, extra));
    EXPECT_EQ(name, "Potion");
    EXPECT_EQ(extra, 0);
    // A rune can be created as an item, yet this query refuses it, just as it refuses an id it
    // does not know.
    EXPECT_FALSE(objects.getItemInfoById(testenv::kFixtureRune, name, icon, desc, extra));
    EXPECT_FALSE(objects.getItemInfoById(12999999, name, icon, desc, extra));
}

// Item look-up by GUID against the walk it replaces: the first filed item in index order with that
// GUID, after each step of a script.
TEST_F(ObjectManagerTest, ItemByGuidMatchesTheWalkInIndexOrder) {
    // Destroy and ReKey reach the item through the letter map, not through a look-up, so a script
    // can also act on an item already destroyed. Its pointer stays valid until ReleaseAll.
    enum Op { Create, Destroy, ReKey, ReleaseAll };
    struct Step {
        Op op;
        char item;  // names the item the step makes, destroys or re-keys
        std::uint64_t guid;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::uint64_t guid;
        char expected;  // the item FindItem(guid) gives at the end, 0 for none
    };
    constexpr std::uint64_t kNone = X_GUID::kNone;
    // In the case that keeps its age, a, b and c get rising indices and b takes GUID 1 last. Once
    // a is destroyed, b and c both carry 1, and b wins by its lower index. An index by GUID that
    // simply appended re-keyed items would give c. Items without a GUID follow the same rule under
    // kNone.
    const std::vector<Case> cases = {
        {"create", {{Create, 'a', 1}, {Create, 'b', 2}}, 2, 'b'},
        {"of two sharing a GUID the older wins", {{Create, 'a', 1}, {Create, 'b', 1}}, 1, 'a'},
        {"the younger once the older is destroyed",
         {{Create, 'a', 1}, {Create, 'b', 1}, {Destroy, 'a', 0}},
         1,
         'b'},
        {"destroyed", {{Create, 'a', 1}, {Destroy, 'a', 0}, {Destroy, 'a', 0}}, 1, 0},
        {"re-created with the same GUID", {{Create, 'a', 1}, {Destroy, 'a', 0}, {Create, 'b', 1}}, 1, 'b'},
        {"re-keyed onto a taken GUID keeps its age",
         {{Create, 'a', 1}, {Create, 'b', 2}, {Create, 'c', 1}, {ReKey, 'b', 1}, {Destroy, 'a', 0}},
         1,
         'b'},
        {"re-keyed away", {{Create, 'a', 1}, {Create, 'b', 2}, {ReKey, 'a', 3}}, 1, 0},
        {"a destroyed item re-keyed stays out", {{Create, 'a', 1}, {Destroy, 'a', 0}, {ReKey, 'a', 2}}, 2, 0},
        {"pieces without a GUID",
         {{Create, 'a', kNone}, {Create, 'b', kNone}, {Destroy, 'a', 0}},
         kNone,
         'b'},
        {"release empties the index", {{Create, 'a', 1}, {ReleaseAll, 0, 0}, {Create, 'b', 2}}, 1, 0},
        {"filed again after release", {{Create, 'a', 1}, {ReleaseAll, 0, 0}, {Create, 'b', 1}}, 1, 'b'},
    };
    // All four are checked after each step, so a step that disturbs a GUID it did not name is
    // noticed as well.
    const std::uint64_t probes[] = {1, 2, 3, kNone};
    for (const Case& c : cases) {
        // Starts each case with an empty manager, since the cases reuse the same few GUIDs and an
        // older item would win.
        Objects().Initial();
        ObjectManager& objects = Objects();
        std::map<char, Item*> items;
        // A marker item whose index starts the walk. Its GUID 9 is not among the probes, so it
        // cannot be taken for a result.
        const auto firstIndex =
            static_cast<unsigned>(objects.CreateItem(testenv::kFixtureSword, X_GUID(9))->GetItemIndex());
        for (const Step& step : c.steps) {
            switch (step.op) {
                case Create:
                    items[step.item] = objects.CreateItem(testenv::kFixtureSword, X_GUID(step.guid));
                    break;
                case Destroy:
                    objects.DestroyItem(items[step.item]);
                    break;
                case ReKey:
                    // Re-keying goes through the manager so that the item's GUID and the look-up
                    // by GUID change together.
                    objects.SetItemGUID(*items[step.item], X_GUID(step.guid));
                    break;
                case ReleaseAll:
                    objects.Initial();
                    // The release has freed the items, so the letters must not lead to them any
                    // more.
                    items.clear();
                    break;
            }
            for (std::uint64_t probe : probes) {
                Item* walked = nullptr;
                // The walk stops at the first match, which is the lowest index, and skips indices
                // that find nothing. Sixteen is ample: the marker and at most three items per
                // case.
                for (unsigned i = firstIndex; i < firstIndex + 16 && !walked; ++i) {
                    Item* item = objects.FindItem(i);
                    if (item && item->GetGUID() == X_GUID(probe)) walked = item;
                }
                EXPECT_EQ(objects.FindItem(X_GUID(probe)), walked) << c.name << ", GUID " << probe;
            }
        }
        // Resolved only after the script has run, because the map is filled by the steps. Zero is
        // tested first, as indexing the map with it would add an entry.
        Item* expected = c.expected ? items[c.expected] : nullptr;
        EXPECT_EQ(objects.FindItem(X_GUID(c.guid)), expected) << c.name;
        if (expected) {
            EXPECT_EQ(expected->GetGUID(), X_GUID(c.guid)) << c.name;
        }
    }
}

TEST_F(ObjectManagerTest, HeroContainerBounds) {
    ObjectSelf& self = Self();
    ObjectHero* hero = MakeHero(11, testenv::kFixtureHero);
    // With 256 places, 255 is the last valid position and 256 the first refused. The row {3, 1}
    // has a valid position but a container type that stores nothing.
    const struct {
        int pos;
        int container;
        bool stored;
    } adds[] = {{255, 0, true}, {256, 0, false}, {-1, 0, false}, {3, 1, false}, {0, 0, true}};
    for (const auto& c : adds) {
        ObjectSelf& fresh = Self();
        fresh.SetHeroVectorSize(256, EM_HERO_CONTAINER_NORMAL);
        // Comparing counts before and after also catches a refused add that stored the hero at
        // some other position.
        const int before = fresh.getHeroNum(EM_HERO_CONTAINER_NORMAL);
        fresh.Add_Hero(c.pos, static_cast<EM_HERO_CONTAINER_TYPE>(c.container), hero, 0);
        EXPECT_EQ(fresh.getHeroNum(EM_HERO_CONTAINER_NORMAL) - before, c.stored ? 1 : 0) << c.pos;
        if (c.stored) {
            EXPECT_EQ(fresh.getHero(static_cast<unsigned>(c.pos), EM_HERO_CONTAINER_NORMAL), hero);
            EXPECT_EQ(hero->GetPos(), c.pos);
            // The last argument 0 takes the hero out of the container but leaves it filed in the
            // manager, as the next row adds the same hero again.
            fresh.Del_Hero(c.pos, hero->GetGUID(), EM_HERO_CONTAINER_NORMAL, 0);
        }
    }
    // A null hero is accepted without a crash; there is no result to check.
    self.Add_Hero(1, EM_HERO_CONTAINER_NORMAL, nullptr, 0);
    self.Del_Hero(-1, hero->GetGUID(), EM_HERO_CONTAINER_NORMAL, 1);  // refused, not an out-of-range write

    // The rows build on each other: 300 is cut to 256, 10 shrinks the container, -1 is refused and
    // so leaves the 10 from the row before, and 0 empties it.
    const struct {
        int size;
        int stored;
    } sizes[] = {{300, 256}, {10, 10}, {-1, 10}, {0, 0}};
    for (const auto& c : sizes) {
        self.SetHeroVectorSize(c.size, EM_HERO_CONTAINER_NORMAL);
        EXPECT_EQ(self.GetHeroVectorSize(EM_HERO_CONTAINER_NORMAL), c.stored) << c.size;
    }
    // Container type 1 cannot be sized: the request for 5 is ignored and its size reads 0.
    self.SetHeroVectorSize(5, static_cast<EM_HERO_CONTAINER_TYPE>(1));
    EXPECT_EQ(self.GetHeroVectorSize(static_cast<EM_HERO_CONTAINER_TYPE>(1)), 0);
}

TEST_F(ObjectManagerTest, SwapMovesTwoHeroesOrNothing) {
    ObjectSelf& self = Self();
    self.SetHeroVectorSize(4, EM_HERO_CONTAINER_NORMAL);
    ObjectHero* a = MakeHero(21, testenv::kFixtureHero);
    ObjectHero* b = MakeHero(22, testenv::kFixtureHero);
    self.Add_Hero(0, EM_HERO_CONTAINER_NORMAL, a, 0);
    self.Add_Hero(2, EM_HERO_CONTAINER_NORMAL, b, 0);

    // Position 1 is empty, so the swap is refused as a whole. It does not turn into a move of a to
    // position 1.
    EXPECT_FALSE(self.SwapHero(0, EM_HERO_CONTAINER_NORMAL, 1, EM_HERO_CONTAINER_NORMAL));
    EXPECT_EQ(self.getHero(0, EM_HERO_CONTAINER_NORMAL), a) << "nothing moved";
    EXPECT_EQ(self.getHero(1, EM_HERO_CONTAINER_NORMAL), nullptr);
    EXPECT_FALSE(self.SwapHero(0, EM_HERO_CONTAINER_NORMAL, 2, static_cast<EM_HERO_CONTAINER_TYPE>(1)));

    EXPECT_TRUE(self.SwapHero(0, EM_HERO_CONTAINER_NORMAL, 2, EM_HERO_CONTAINER_NORMAL));
    EXPECT_EQ(self.getHero(0, EM_HERO_CONTAINER_NORMAL), b);
    EXPECT_EQ(self.getHero(2, EM_HERO_CONTAINER_NORMAL), a);
    // A swap must also update the position each hero stores, or GetPos would disagree with the
    // container: a goes from 0 to 2.
    EXPECT_EQ(a->GetPos(), 2);
}

TEST_F(ObjectManagerTest, TalentSearch) {
    ObjectSelf& self = Self();
    self.SetHeroVectorSize(5, EM_HERO_CONTAINER_NORMAL);
    // low and twin come from the same row, so they tie on form status and only their positions, 1
    // and 3, can decide between them.
    ObjectHero* low = MakeHero(31, testenv::kFixtureDowerA);
    ObjectHero* high = MakeHero(32, testenv::kFixtureDowerB);
    ObjectHero* twin = MakeHero(33, testenv::kFixtureDowerA);
    self.Add_Hero(1, EM_HERO_CONTAINER_NORMAL, low, 0);
    self.Add_Hero(3, EM_HERO_CONTAINER_NORMAL, twin, 0);

    EXPECT_EQ(self.getHeroForDowerID(-1, 1), nullptr);
    EXPECT_EQ(self.getHeroForDowerID(5, 1), low) << "equal form status: the lower position";
    // Form status ranks before position: high sits last, at 4, and still beats low at 1.
    high->SetGrowRate(1);  // form status 1
    self.Add_Hero(4, EM_HERO_CONTAINER_NORMAL, high, 0);
    EXPECT_EQ(self.getHeroForDowerID(5, 1), high);
    // With 1 as second argument the search covers the whole container; with 0 it takes only heroes
    // that stand in a line-up, and none is set yet.
    EXPECT_EQ(self.getHeroForDowerID(5, 0), nullptr) << "not in a line-up";

    const X_GUID troop[6] = {X_GUID(0), X_GUID(33), X_GUID(), X_GUID(0), X_GUID(0), X_GUID(0)};
    self.GetPlayerData()->SetFriendTroops(troop);
    // twin is the only one of the three in a line-up, so it wins although high has the better form
    // status.
    EXPECT_EQ(self.getHeroForDowerID(5, 0), twin);
    EXPECT_TRUE(self.HeroIsBattle(twin, EN_HUMAN_MATRIX_FRIEND));
    // Each line-up is asked separately: standing in the friend troops does not count as standing
    // in the battle line-up.
    EXPECT_FALSE(self.HeroIsBattle(twin, EN_HUMAN_MATRIX_BATTLE));
    EXPECT_FALSE(self.HeroIsBattle(nullptr, EN_HUMAN_MATRIX_FRIEND));
}


// Rune pictures for screens that only show what a rune looks like.
class RuneTemplateTest : public ModelTest {
protected:
    // A second rune beside the fixture's own, so the test can tell one template per table id from
    // one shared template.
    static constexpr int kFrost = 13020002;
    void AddRows(testenv::ModelTables& tables) override {
        // Column 0 is the id, 1 the name and 3 the icon, which the test reads back through the
        // template's getters.
        tables.Row(testenv::kRuneTable, {{0, std::to_string(kFrost)}, {1, "Frost"}, {3, "rune_frost.png"}});
    }
};

TEST_F(RuneTemplateTest, OneRunePerTableIdOutsideThePlayersItems) {
    ObjectManager& objects = Objects();
    // FindRuneTemplate only looks and does not create, so it gives null until CreateRuneTemplate
    // has run for that id.
    EXPECT_EQ(objects.FindRuneTemplate(kFrost), nullptr) << "made on first use";
    ItemStone* frost = objects.CreateRuneTemplate(kFrost);
    ASSERT_NE(frost, nullptr);
    EXPECT_EQ(frost->GetName(), "Frost");
    EXPECT_EQ(frost->GetIcon(), "rune_frost.png");
    EXPECT_EQ(frost->GetTableId(), kFrost);
    EXPECT_EQ(objects.FindRuneTemplate(kFrost), frost);

    // The items made before and after the ten calls must have neighbouring indices. Both use GUID
    // 1, which is no obstacle: unlike CreateObject for heroes, CreateItem makes a new item each
    // time.
    const int before = objects.CreateItem(testenv::kFixturePotion, X_GUID(1))->GetItemIndex();
    for (int i = 0; i < 10; ++i) EXPECT_EQ(objects.CreateRuneTemplate(kFrost), frost);
    EXPECT_EQ(objects.CreateItem(testenv::kFixturePotion, X_GUID(1))->GetItemIndex(), before + 1)
        << "the templates take no item index";
    EXPECT_EQ(objects.FindItem(frost->GetGUID()), nullptr) << "not among the player's items";

    ItemStone* ember = objects.CreateRuneTemplate(testenv::kFixtureRune);
    ASSERT_NE(ember, nullptr);
    EXPECT_NE(ember, frost);
    EXPECT_EQ(ember->GetName(), "Ember");
    // Ids of other item classes, zero and a negative number are refused with null, so callers must
    // check the result.
    for (int notRune : {int{testenv::kFixturePotion}, int{testenv::kFixtureSword}, 0, -13010001})
        EXPECT_EQ(objects.CreateRuneTemplate(notRune), nullptr) << notRune;

    // frost and ember dangle from here on, so the last check uses only the table id.
    objects.Release();  // ASan and LeakSanitizer: each template freed once
    EXPECT_EQ(objects.FindRuneTemplate(kFrost), nullptr);
}

}  // namespace
