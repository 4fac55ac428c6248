// The handbook over the test game server: rows of five and the entry that ends a row, the tab that
// the pool keeps across openings, the hero preview, and goods rows that show runes through their
// template without making a new object per rebuild.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "AudioCalls.h"
#include "HeroIcon.h"
#include "ItemBtn.h"
#include "ItemKit.h"
#include "ItemScreenReaders.h"
#include "ModelFixtures.h"
#include "ItemStone.h"
#include "ObjectHero.h"
#include "ObjectManager.h"
#include "PushedEvents.h"
#include "SettingData.h"
#include "item/EquipmentTujianUIView.h"

namespace {

using Book = std::vector<std::pair<int, int>>;

// Twelve heroes at five a row fill two rows and leave two over, so one book covers both full and
// partial rows.
constexpr int kFirstHero = 301;  // heroes 301..312 of quality 2
// This rune has a row in the rune table, unlike the 1309000x ids in the goods case below, so its
// name can be looked for on screen.
constexpr int kFrostRune = 13020002;

// The tests share one order of calls: set the book of a tab, open the screen on that tab, then
// read the view that the event produced.
class HandbookScreenTest : public itemtest::ItemScreenTest {
protected:
    void AddRows() override {
        for (int id = kFirstHero; id < kFirstHero + 12; ++id)
            m_tables.Row(testenv::kHeroAttrTable,
                         {{0, std::to_string(id)}, {2, "Hero " + std::to_string(id)}, {5, "2"}, {50, "hero.png"}});
        m_tables.Row(testenv::kRuneTable, {{0, std::to_string(kFrostRune)}, {1, "Frost"}, {3, "rune_frost.png"}});
    }
    // The tab goes into the pool before the event is pushed, because the event carries no tab of
    // its own. The result can be null when no view came up, so callers assert on it first.
    EquipmentTujianUIView* Open(int tab) {
        Pool().handBookType = tab;
        Push(GAME_EVENT_EQUIPMENTTUJIAN_SHOW);
        return ViewOf<EquipmentTujianUIView, EquipmentTujianUI>();
    }
    // Audio is switched on so that a click count of 0 says something about the tab buttons and not
    // about a muted setting.
    void SetUp() override {
        ItemScreenTest::SetUp();
        SettingData::Set(SettingData::AUDIO, true);
    }
    // Hero and goods icons of each row.
    static std::vector<std::size_t> IconsPerRow(const EquipmentTujianUIView& view) {
        // The result has one number per table cell. A view without a table gives an empty vector,
        // and a null cell gives 0, so a missing row stays visible in the comparison.
        std::vector<std::size_t> icons;
        stage::TablePane* table = view.table();
        for (std::size_t i = 0; table && i < table->CellCount(); ++i) {
            const stage::TableCell* cell = table->CellAtIndex(i);
            icons.push_back(cell ? itemtest::NodesUnder<HeroIcon>(cell).size() + itemtest::NodesUnder<ItemBtn>(cell).size()
                                 : 0u);
        }
        return icons;
    }
    // Builds {301, 1}, {302, 1} and so on. Up to 12 entries have a hero row from AddRows.
    static Book Heroes(int count) {
        Book book;
        for (int i = 0; i < count; ++i) book.push_back({kFirstHero + i, 1});
        return book;
    }
};

TEST_F(HandbookScreenTest, RowsOfFiveEndAtAnEmptyEntry) {
    const struct {
        const char* name;
        GOODS_ILLUS_HANDBOOK tab;
        Book book;
        // Expected icons per row. The goods book is ordered potion, frost rune, 0, then the four
        // runes. Row 0 covers entries 0 to 4 and stops at the 0 in place 2, so it shows 2 icons
        // and the runes in places 3 and 4 are not shown. Row 1 starts at entry 5 regardless and
        // shows the last 2.
        std::vector<std::size_t> icons;
    } cases[] = {
        {"12 entries", GOODS_ILLUS_HANDBOOK_HERO, Heroes(12), {5, 5, 2}},
        // The book puts entries without a row last, id 0 first among them: the potion, the frost
        // rune, 0, then four rune ids without a row, which still get a template each.
        {"an id of 0 ends its row",
         GOODS_ILLUS_HANDBOOK_GOODS,
         {{13090001, 1}, {13090002, 1}, {0, 1}, {13090003, 1}, {13090004, 1}, {kFrostRune, 1},
          {testenv::kFixturePotion, 1}},
         {2, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        itemtest::SetBook(c.tab, c.book);
        EquipmentTujianUIView* view = Open(c.tab);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(IconsPerRow(*view), c.icons);
        // Closing here makes the next case start from a new opening with its own book.
        Push(GAME_EVENTT_EQUIPMENTTUJIAN_CLOSE);
    }
}

// An empty book still opens the screen; just the table is absent. The button of the current tab is
// the disabled one, which is how these tests read the tab from the view.
TEST_F(HandbookScreenTest, NoBookNoTable) {
    itemtest::SetBook(GOODS_ILLUS_HANDBOOK_EQUIP, {});
    EquipmentTujianUIView* view = Open(GOODS_ILLUS_HANDBOOK_EQUIP);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->table(), nullptr);
    EXPECT_FALSE(view->m_equipBtn->IsEnabled());
    EXPECT_TRUE(view->m_goodsBtn->IsEnabled());
}

TEST_F(HandbookScreenTest, TheTabLivesInThePool) {
    itemtest::SetBook(GOODS_ILLUS_HANDBOOK_HERO, Heroes(2));
    EquipmentTujianUIView* view = Open(GOODS_ILLUS_HANDBOOK_GOODS);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->m_goodsBtn->IsEnabled());
    // Drops the calls recorded while opening, so the count below belongs to the tab press alone.
    sys::AudioEngine::Shared().ClearCalls();
    ASSERT_TRUE(m_driver.Activate("onButtonSprite"));
    EXPECT_EQ(Pool().handBookType, GOODS_ILLUS_HANDBOOK_HERO);
    EXPECT_FALSE(view->m_spriteBtn->IsEnabled());
    EXPECT_EQ(IconsPerRow(*view), std::vector<std::size_t>{2});
    EXPECT_EQ(testenv::ButtonClicks(), 0) << "tabs play no sound";

    // The next opening keeps the tab unless its opener sets one.
    Push(GAME_EVENTT_EQUIPMENTTUJIAN_CLOSE);
    // Pushed directly and not through Open(), which would write handBookType and hide whether the
    // pool kept the tab.
    Push(GAME_EVENT_EQUIPMENTTUJIAN_SHOW);
    // The view is fetched again, since the earlier pointer belongs to the opening that was just
    // closed.
    view = ViewOf<EquipmentTujianUIView, EquipmentTujianUI>();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->m_spriteBtn->IsEnabled());
    EXPECT_TRUE(view->m_goodsBtn->IsEnabled());
}

TEST_F(HandbookScreenTest, AHeroTapOpensItsPreview) {
    itemtest::SetBook(GOODS_ILLUS_HANDBOOK_HERO, Heroes(1));
    EquipmentTujianUIView* view = Open(GOODS_ILLUS_HANDBOOK_HERO);
    ASSERT_NE(view, nullptr);
    const std::vector<HeroIcon*> icons = itemtest::NodesUnder<HeroIcon>(view->table());
    ASSERT_EQ(icons.size(), 1u);
    // Cleared first, so a hero found here afterwards was put there by the tap.
    Pool().selectHero = nullptr;
    testenv::PushedEvents pushed;
    ASSERT_TRUE(m_driver.TapNode(icons[0]));
    EXPECT_TRUE(pushed.Has(GAME_EVENT_HEROINFO_SHOW));
    ASSERT_NE(Pool().selectHero, nullptr);
    // The preview is the object manager's hero for table id 301, not one the player owns.
    EXPECT_EQ(Pool().selectHero, Pool().getObjectManager()->FindFakeHero(kFirstHero)) << "the preview hero";
    EXPECT_EQ(testenv::AudioCalls("ge_btn_sel"), 1);
}

TEST_F(HandbookScreenTest, GoodsRowsShowRunesThroughTheirTemplate) {
    itemtest::SetBook(GOODS_ILLUS_HANDBOOK_GOODS, {{testenv::kFixturePotion, 2}, {kFrostRune, 1}});
    EquipmentTujianUIView* view = Open(GOODS_ILLUS_HANDBOOK_GOODS);
    ASSERT_NE(view, nullptr);
    ItemStone* frost = Pool().getObjectManager()->FindRuneTemplate(kFrostRune);
    ASSERT_NE(frost, nullptr);
    bool shown = false;
    // Matching both the template pointer and the item id shows that the icon holds the shared
    // template itself and not a copy with the same id.
    for (ItemBtn* icon : itemtest::NodesUnder<ItemBtn>(view->table()))
        shown = shown || (icon->UserData() == frost && icon->getItemId() == kFrostRune);
    EXPECT_TRUE(shown);
    EXPECT_EQ(itemtest::ShownTextsUnder(view->table(), "Frost"), std::vector<std::string>{"Frost"});

    // A new item takes the next index, so two probe items measure what happened between them. If
    // the first gets 40, the second must get 41; a rebuild that made one item each time would push
    // it to 51.
    const int before = Pool().getObjectManager()->CreateItem(testenv::kFixturePotion, X_GUID(1))->GetItemIndex();
    for (int i = 0; i < 10; ++i) Push(GAME_EVENT_EQUIPMENTTUJIAN_UPDATA);
    EXPECT_EQ(Pool().getObjectManager()->CreateItem(testenv::kFixturePotion, X_GUID(1))->GetItemIndex(), before + 1)
        << "ten rebuilds made no item";
    // The same pointer after ten rebuilds means the template was reused, so icons that keep it as
    // user data still point at the live one.
    EXPECT_EQ(Pool().getObjectManager()->FindRuneTemplate(kFrostRune), frost);
}

}  // namespace
