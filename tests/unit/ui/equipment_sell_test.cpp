// The equipment selling screen over the test game server: which pieces are listed and in what order,
// ticks with their count and total, the sale request, and the refresh after a sale.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ItemEquip.h"
#include "ItemKit.h"
#include "ItemScreenReaders.h"
#include "ModelFixtures.h"
#include "ObjectHero.h"
#include "Service/CGSellItemPacket.h"
#include "item/EquipmentCellUIView.h"
#include "stage/TextLabel.h"

namespace {

// Ticks and sells pieces of one blade through the screen's own buttons. The tests fill the bag,
// open the view by its event, tap ticks by row, and compare the counters, the ticked list and the
// packet that the sale button sends. Rows are positions in the sorted list and not bag slots, so
// strengthen and grade decide which piece a tap reaches.
constexpr int kBlade = 10050001;  // sells for 150

class EquipmentSellTest : public itemtest::ItemScreenTest {
protected:
    void AddRows() override {
        // Column 26 holds the sale price; the two texts below are the patterns that Counters reads
        // back, joined by a slash.
        m_tables.Row(testenv::kEquipTable, {{0, std::to_string(kBlade)}, {1, "Blade"}, {5, "1"}, {26, "150"}});
        UiText(13201, "Ticked %d");
        UiText(13202, "Gold %d");
    }
    EquipmentCellUIView* Open() {
        Push(GAME_EVENT_EQUIPMENTCELL_SHOW);
        return ViewOf<EquipmentCellUIView, EquipmentCellUI>();
    }
    ItemEquip* Piece(unsigned slot, int strengthen, int grade) {
        ItemEquip* piece = Equip(kBlade, slot);
        piece->SetStar(strengthen);
        piece->SetQuality(grade);
        return piece;
    }
    // Taps the tick of the shown row.
    void Tick(EquipmentCellUIView& view, std::size_t row) {
        // A failed ASSERT leaves this helper only; the calling test runs on.
        stage::TableCell* cell = view.table()->CellAtIndex(row);
        ASSERT_NE(cell, nullptr);
        stage::MenuButton* tick = itemtest::ButtonUnder(cell, "rushCallBack");
        ASSERT_NE(tick, nullptr);
        tick->Activate();
    }
    static std::string Counters(const EquipmentCellUIView& view) {
        return view.m_selectNum->Text() + " / " + view.m_totalNum->Text();
    }
};

TEST_F(EquipmentSellTest, UnwornPiecesByStrengthenGradeAndPoint) {
    ItemEquip* three = Piece(0, 3, 1);
    ItemEquip* zeroTwo = Piece(1, 0, 2);
    // With strengthen and grade both 0 this piece would head the list if being worn did not keep
    // it out.
    ItemEquip* worn = Piece(2, 0, 0);
    ItemEquip* zeroOne = Piece(3, 0, 1);
    ObjectHero* hero = itemtest::AddHero(Self(), 0x9001, 0, testenv::kFixtureHero);
    itemtest::Wear(*hero, {worn});
    EquipmentCellUIView* view = Open();
    ASSERT_NE(view, nullptr);
    // Strengthen decides first, then grade, both rising: (0, 1), (0, 2), (3, 1). The bag order
    // differs, as its first slot holds the piece at 3.
    EXPECT_EQ(view->shownList(), (std::vector<ItemEquip*>{zeroOne, zeroTwo, three}));
    EXPECT_EQ(Counters(*view), "Ticked 0 / Gold 0");
}

TEST_F(EquipmentSellTest, TicksCountAndTheSaleSendsThem) {
    ItemEquip* a = Piece(0, 0, 1);
    ItemEquip* b = Piece(4, 1, 1);
    EquipmentCellUIView* view = Open();
    ASSERT_NE(view, nullptr);
    const int price = a->GetSalePrice();
    ASSERT_EQ(price, 150);

    // Activate is asserted inside, so an empty result means a press that sent nothing and not a
    // button that was not found.
    EXPECT_TRUE(FramesOf([&] { ASSERT_TRUE(m_driver.Activate("onbuttonCell")); }).empty()) << "nothing ticked";

    Tick(*view, 0);
    Tick(*view, 1);
    EXPECT_EQ(Counters(*view), "Ticked 2 / Gold " + std::to_string(2 * price));
    EXPECT_TRUE(itemtest::ButtonUnder(view->table()->CellAtIndex(0), "rushCallBack")->IsSelected());
    Tick(*view, 1);
    EXPECT_EQ(Counters(*view), "Ticked 1 / Gold " + std::to_string(price)) << "a second tick takes it back";
    EXPECT_FALSE(itemtest::ButtonUnder(view->table()->CellAtIndex(1), "rushCallBack")->IsSelected());
    Tick(*view, 1);

    // Out-of-range user data does nothing.
    stage::MenuButton* stray = itemtest::ButtonUnder(view->table()->CellAtIndex(0), "rushCallBack");
    // The list has two rows, so 7 lies past its end. The real user data goes back afterwards
    // because row 0 is tapped again later.
    void* kept = stray->UserData();
    stray->SetUserData(reinterpret_cast<void*>(std::uintptr_t{7}));
    stray->Activate();
    stray->SetUserData(kept);
    EXPECT_EQ(view->tickedCount(), 2);

    auto sold = nettest::OnlyPacket<CGSellItemPacket>(FramesOf([&] { ASSERT_TRUE(m_driver.Activate("onbuttonCell")); }));
    ASSERT_NE(sold, nullptr);
    ASSERT_EQ(sold->m_count, 2);
    // The entries follow the list order, a at strengthen 0 before b at 1, and each gives the
    // piece's GUID together with its place.
    EXPECT_EQ(sold->m_entries[0].m_item, a->GetGUID());
    EXPECT_EQ(sold->m_entries[0].m_place, a->GetItemVectorPos());
    EXPECT_EQ(sold->m_entries[1].m_item, b->GetGUID());
    EXPECT_EQ(sold->m_entries[1].m_place, b->GetItemVectorPos());
    for (int i = 0; i < 2; ++i) EXPECT_EQ(sold->m_entries[i].m_count, 1);

    // The item-delete notice refreshes the screen: the counters read 0 and the ticks are gone.
    Push(GAME_EVENT_EQUIPMENTCELL_UPDATA);
    EXPECT_EQ(Counters(*view), "Ticked 0 / Gold 0");
    EXPECT_TRUE(view->tickedList().empty());
    // The test pushes the notice alone and takes no piece from the bag, so row 0 is still there to
    // be ticked.
    Tick(*view, 0);
    EXPECT_EQ(view->tickedCount(), 1) << "a new tick counts from 1";
}

TEST_F(EquipmentSellTest, TheTableExistsWithNothingToSell) {
    EquipmentCellUIView* view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->table(), nullptr);
    EXPECT_EQ(view->table()->CellCount(), 0u);
}

}  // namespace
