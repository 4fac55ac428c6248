// The equipment list: what each mode lists and in which order, the wear mode's panel and captions,
// the picks and what they send, the attribute text, and the tutorial overlays on their buttons.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "EquipmentScreenFixture.h"
#include "Item/CGUseItemPacket.h"
#include "ObjectHero.h"
#include "stage/Stage.h"

namespace {

using namespace equiptest;

// Helpers for opening the list and reaching into its rows. The lookups report what they cannot
// find as null, so the tests assert on the result before using it.
class EquipmentListTest : public EquipScreenTest {
protected:
    // The mode is stored in the pool before the event is pushed, because the event itself carries
    // none. The step then lets the screen come up before its view is fetched.
    EquipmentListUIView* Open(int mode) {
        Pool().equipListType = mode;
        Push(GAME_EVENT_EQUIP_LIST_SHOW);
        m_driver.Step();
        auto* view = ViewOf<EquipmentListUIView, EquipmentListUI>();
        EXPECT_NE(view, nullptr);
        return view;
    }
    EquipmentListUI& Ui() { return *Controller<EquipmentListUI>(); }
    // Turns pieces into plain numbers so that a wrong order is printed readably. A piece in bag
    // slot n has GUID 0x7000 + n in these tests.
    static std::vector<std::uint64_t> Guids(const std::vector<ItemEquip*>& pieces) {
        std::vector<std::uint64_t> guids;
        for (const ItemEquip* piece : pieces) guids.push_back(piece->GetGUID().Value());
        return guids;
    }
    // Row i's button of that handler.
    stage::MenuButton* RowButton(EquipmentListUIView& view, std::size_t i, const std::string& selector) {
        // Gives null when the list has no table or the row has no cell, so a test can assert on
        // the button alone.
        stage::TablePane* table = view.table();
        stage::TableCell* cell = table ? table->CellAtIndex(i) : nullptr;
        return cell ? Button(*cell, selector) : nullptr;
    }
};

// Each case fills the bag in an order that differs from the expected one, so a list that merely
// keeps slot order fails. Every round starts from an empty bag and closes its screen at the end.
TEST_F(EquipmentListTest, EachModeListsItsPiecesInItsOrder) {
    struct Case {
        const char* name;
        std::function<void()> arrange;      // the bag, the hero and the selection
        std::vector<std::uint64_t> listed;  // GUIDs, in order; empty: no table
    };
    const std::vector<Case> cases = {
        {"browse: worn first, then grade, refine, strengthen",
         [this] {
             // The arguments after the id are slot, strengthen level and refine level. This piece
             // comes last in the result: it ties with slot 2 on grade 3 and refine 2 but has
             // strengthen 1 against 5.
             Piece(kHelm, 0, 1, 2);         // grade 3, refine 2, strengthen 1
             Piece(kHelmTop, 1);            // grade 4
             Piece(kMail, 2, 5, 2);         // grade 3, refine 2, strengthen 5
             Piece(kHelm, 3, 0, 5);         // grade 3, refine 5
             // The lowest grade of all, yet listed first, which shows that being worn outranks
             // every other criterion.
             Wearer({Piece(kMailLow, 4)});  // grade 1, worn
         },
         {0x7004, 0x7001, 0x7003, 0x7002, 0x7000}},
        {"wear: neither worn pieces, other points nor the worn piece",
         [this] {
             // Point 2 is the mail's. Slot 0 is the selected worn piece, slot 1 is worn by a
             // second hero and slot 2 is a helm, so slots 3 and 4 remain, and the higher grade in
             // slot 4 goes first.
             Pool().selectPos = 2;
             ItemEquip* worn = Piece(kMail, 0);
             Wearer({worn});
             Wearer({Piece(kMail, 1)}, 0x9002);
             Piece(kHelm, 2);
             Piece(kMailLow, 3);
             Piece(kMail, 4);
             Pool().selectEquip = worn;
         },
         {0x7004, 0x7003}},
        {"material: same grade and point, unworn, lowest refine first",
         [this] {
             // The piece to refine is itself excluded, as are the worn helm in slot 4, the lower
             // grade in slot 5 and the mail in slot 6. Slots 2 and 3 tie at refine 1, and the one
             // with strengthen 0 comes before the one with 3.
             ItemEquip* refined = Piece(kHelm, 0);
             Piece(kHelm, 1, 0, 4);
             Piece(kHelm, 2, 3, 1);
             Piece(kHelm, 3, 0, 1);
             Wearer({Piece(kHelm, 4)});
             Piece(kHelmLow, 5);
             Piece(kMail, 6);
             Pool().selectEquip = refined;
         },
         {0x7003, 0x7002, 0x7001}},
        {"material without a piece to refine: empty", [this] { Piece(kHelm, 0); }, {}},
        {"no mode: no table", [this] { Piece(kHelm, 0); }, {}},
    };
    // Runs parallel to the cases by index, so a case added above needs its mode added at the same
    // place. Mode 2 appears twice, with and without a piece to refine.
    const int modes[] = {0, 1, 2, 2, -1};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        // Bag, selection and line-up all have to be cleared. A piece left from the last round
        // would be listed as well, and the slots and their GUIDs are used again.
        itemtest::ResetBag(EM_ITEM_CONTAINER_EQUIP, 0);
        Pool().selectEquip = nullptr;
        m_lineup.clear();
        c.arrange();
        EquipmentListUIView* view = Open(modes[i]);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(Guids(view->shown()), c.listed);
        // An empty result means no table at all rather than a table without rows, so code that
        // uses table() must allow for null.
        ASSERT_EQ(view->table() != nullptr, !c.listed.empty());
        if (view->table()) {
            EXPECT_EQ(view->table()->CellCount(), c.listed.size());
        }
        // The handbook only browsing; the status bar hidden only for materials.
        EXPECT_EQ(view->m_equipBookBtn->IsVisible(), modes[i] == 0);
        EXPECT_EQ(view->m_equipBookBtnName->IsVisible(), modes[i] == 0);
        EXPECT_EQ(view->mMainStatus->IsVisible(), modes[i] != 2);
        // Closing and settling makes the next Open bring up the screen anew in its own mode.
        Push(GAME_EVENT_EQUIP_LIST_CLOSE);
        Settle();
    }
}

// The worn mail is row 0 and the helm row 1. The count in the header includes the worn piece, and
// browse rows carry refine and strengthen but no select button.
TEST_F(EquipmentListTest, BrowsingCountsThePiecesAndRowsCarryTheirButtons) {
    Piece(kHelm, 0, 3, 2);
    Wearer({Piece(kMail, 1)});
    EquipmentListUIView* view = Open(0);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Text(view->m_haveEquipNum.Get()), "2 pieces");
    EXPECT_EQ(Text(view->m_equipListTitle.Get()), "Equipment");
    EXPECT_EQ(Text(view->m_equipBookBtnName.Get()), "Book");
    const std::vector<std::string> worn = Texts(*view->table()->CellAtIndex(0));
    EXPECT_TRUE(Contains(worn, "Worn by Archer")) << testing::PrintToString(worn);
    EXPECT_TRUE(Contains(worn, "HP 500    ")) << "the worn mail's main attribute";
    EXPECT_FALSE(Contains(Texts(*view->table()->CellAtIndex(1)), "Worn by Archer"));
    EXPECT_NE(RowButton(*view, 0, "onButtonRefine"), nullptr);
    EXPECT_EQ(RowButton(*view, 0, "onButtonSel"), nullptr);

    // Strengthen and refine open their screens on the row's piece; refine clears the material.
    ItemEquip* helm = view->shown()[1];
    // Set on purpose, so that the check below shows refine clearing an old material and does not
    // pass on a value that was null already.
    Pool().selectItem = helm;
    RowButton(*view, 1, "onButtonRefine")->Activate();
    EXPECT_EQ(Pool().selectEquip, helm);
    EXPECT_EQ(Pool().selectItem, nullptr);
    EXPECT_TRUE(testenv::PushedEvents().Has(GAME_EVENT_EQUIP_FEFINE_SHOW));
    // Cleared again, so the next check proves that strengthen sets the piece itself and does not
    // just find what refine left behind.
    Pool().selectEquip = nullptr;
    RowButton(*view, 1, "onButtonUpdate")->Activate();
    EXPECT_EQ(Pool().selectEquip, helm);
    EXPECT_TRUE(testenv::PushedEvents().Has(GAME_EVENT_EQUIP_STRENG_SHOW));
}

// No hero wears anything here: the panel and the caption depend on selectEquip alone. With a piece
// selected the panel takes room and the table shrinks.
TEST_F(EquipmentListTest, TheWearPanelAndCaptionsFollowTheSelectedPiece) {
    const stage::Size window = stage::Stage::Shared().WindowSize();
    for (const bool selected : {true, false}) {
        SCOPED_TRACE(selected ? "replacing a worn piece" : "filling an empty point");
        itemtest::ResetBag(EM_ITEM_CONTAINER_EQUIP, 0);
        ItemEquip* worn = Piece(kMail, 0);
        Piece(kMailLow, 1);
        Pool().selectPos = 2;
        Pool().selectEquip = selected ? worn : nullptr;
        EquipmentListUIView* view = Open(1);
        ASSERT_NE(view, nullptr);
        ASSERT_NE(view->table(), nullptr);
        EXPECT_EQ(view->panel() != nullptr, selected);
        // The table's height is a share of the window: 0.48 beside the panel and 0.62 without it.
        // In a window 960 high that would be 460.8 against 595.2.
        EXPECT_FLOAT_EQ(view->table()->ViewSize().height, (selected ? 0.48f : 0.62f) * window.height);
        EXPECT_TRUE(Contains(Texts(*view->table()->CellAtIndex(0)), selected ? "Replace" : "Put on"));
        if (selected) {
            EXPECT_NE(Button(*view->panel(), "onButtonUpdate"), nullptr) << "the panel is a browse row";
            EXPECT_NE(Button(*view->panel(), "onButtonRefine"), nullptr);
        }
        EXPECT_EQ(Text(view->m_equipListTitle.Get()), "Wear");
        Push(GAME_EVENT_EQUIP_LIST_CLOSE);
        Settle();
    }
}

// The packet lists everything the hero will wear, not just the change: helm, mail and ring with
// the spare picked become helm, ring, spare. The replaced mail is left out and the new piece goes
// last.
TEST_F(EquipmentListTest, AWearPickSendsTheHerosWholeNewEquipment) {
    ItemEquip* helm = Piece(kHelm, 0);
    ItemEquip* mail = Piece(kMail, 1);
    ItemEquip* ring = Piece(kRing, 2);
    // The one unworn piece of point 2, so it is sure to be row 0 in both rounds.
    ItemEquip* spare = Piece(kMailLow, 3);
    ObjectHero* hero = Wearer({helm, mail, ring});
    Pool().selectPos = 2;
    Pool().selectEquip = mail;
    for (const bool withHero : {true, false}) {
        SCOPED_TRACE(withHero ? "for the selected hero" : "with no hero selected");
        Pool().selectHero = withHero ? hero : nullptr;
        EquipmentListUIView* view = Open(1);
        ASSERT_NE(view, nullptr);
        stage::MenuButton* pick = RowButton(*view, 0, "onButtonSel");
        ASSERT_NE(pick, nullptr);
        std::vector<int> pushed;
        // Runs the pick and keeps the frames it sent. The pushed events are read inside the same
        // action, right after the button, so they are those of the pick.
        const nettest::Frames frames = FramesOf([&] {
            pick->Activate();
            pushed = Pushed();
        });
        // The order matters: the list closes first, then the update goes out. Both events are
        // pushed even with no hero selected, when nothing is sent.
        EXPECT_EQ(pushed, (std::vector<int>{GAME_EVENT_EQUIP_LIST_CLOSE, GAME_EVENT_EQUIP_FEFINE_UPDATA}));
        if (!withHero) {
            nettest::Nothing(frames);
            continue;
        }
        nettest::Sends<CGUseItemPacket>([&](const CGUseItemPacket& sent) {
            // This ASSERT leaves just the lambda, but that is enough to keep the loop from reading
            // items beyond the count.
            ASSERT_EQ(sent.m_count, 3);
            const X_GUID expected[] = {helm->GetGUID(), ring->GetGUID(), spare->GetGUID()};
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(sent.m_items[i].m_item, expected[i]) << i;
                EXPECT_EQ(sent.m_items[i].m_useCount, 1) << i;
            }
            EXPECT_EQ(sent.m_hero, hero->GetGUID());
        })(frames);
        Settle();
        EXPECT_EQ(Ui().isShow(), 0) << "the list closes before the answer";
    }
}

// Kind 1 gives the main totals and kind 0 the extra attributes. Each number is padded on the right
// to the width: 500 at width 7 gets four spaces, and 12 at width 5 gets three. A number longer
// than the width, such as the ten digits of kBig, is printed whole.
TEST_F(EquipmentListTest, AttributeTextTwoEntriesALine) {
    struct Case {
        int piece;
        int kind;
        int width;
        std::string text;
    };
    const std::vector<Case> cases = {
        {kHelm, 1, 7, "HP 500    Atk 100    \nDef 40     "},  // a third entry starts a line
        {kOddExtras, 1, 7, "Def 40     MP 10     "},
        {kRing, 1, 7, ""},                                // no positive total
        {kOddExtras, 0, 7, "Speed:9      Crit:12     "},  // the negative id and the id without a row go
        {kBoots, 0, 5, "Block:12   Speed:9    "},         // an id of 0 counts; the compose screen's width
        {kBig, 1, 7, "HP " + std::to_string(3000000000LL)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.piece);
        itemtest::ResetBag(EM_ITEM_CONTAINER_EQUIP, 0);
        ItemEquip* piece = Piece(c.piece, 0);
        ASSERT_NE(piece, nullptr);
        std::string expected = c.text;
        // The expected text is rebuilt from the total the piece reports, so this case checks the
        // printing; the size of the total is checked after the loop.
        if (c.piece == kBig) expected = "HP " + std::to_string(piece->getTHpP());
        EXPECT_EQ(EquipmentListUIView::getNature(piece, c.kind, c.width), expected);
    }
    EXPECT_GT(Piece(kBig, 1)->getTHpP(), std::int64_t{1} << 31) << "the HP total is not cut to 32 bits";
    // A null piece gives an empty text, so callers need no check of their own.
    EXPECT_EQ(EquipmentListUIView::getNature(nullptr, 1), "");
}

// The two candidates are chosen so that the screens disagree: the refine screen starts with the
// lower slot, which has refine 3, while the list puts refine 1 on top. Picking row 0 therefore has
// to change the material.
TEST_F(EquipmentListTest, AMaterialPickFeedsTheWaitingRefineScreen) {
    ItemEquip* refined = Piece(kHelm, 0);
    ItemEquip* first = Piece(kHelm, 1, 0, 3);
    ItemEquip* second = Piece(kHelm, 2, 0, 1);
    SetPlayer(100000);
    Pool().selectEquip = refined;
    Pool().selectItem = nullptr;
    Push(GAME_EVENT_EQUIP_FEFINE_SHOW);
    m_driver.Step();
    auto* refine = ViewOf<EquipmentRefineUIView, EquipmentRefineUI>();
    ASSERT_NE(refine, nullptr);
    EXPECT_EQ(Pool().selectItem, first) << "the first candidate by slot";
    EXPECT_EQ(Text(refine->Label("NeedTxt")), first->GetEName(-1));

    // Called directly with a null sender. It puts the list into material mode, and after settling
    // the list is open.
    refine->onButtonGoods(nullptr);
    EXPECT_EQ(Pool().equipListType, 2);
    Settle();
    EquipmentListUIView* list = ViewOf<EquipmentListUIView, EquipmentListUI>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->shown().front(), second) << "lowest refine first";
    stage::MenuButton* pick = RowButton(*list, 0, "onButtonSel");
    ASSERT_NE(pick, nullptr);
    // Choosing a material is a local step: it sets selectItem and sends nothing.
    nettest::Nothing(FramesOf([&] { pick->Activate(); }));
    EXPECT_EQ(Pool().selectItem, second);
    Settle();
    EXPECT_EQ(Ui().isShow(), 0);
    // The view is looked up again rather than reused, since the pointer from before the pick may
    // no longer be the current view.
    refine = ViewOf<EquipmentRefineUIView, EquipmentRefineUI>();
    ASSERT_NE(refine, nullptr);
    EXPECT_EQ(Text(refine->Label("NeedTxt")), second->GetEName(-1));
    // The new material has refine 1, and the level shown changes with it, so the refine screen has
    // taken over more than the name.
    EXPECT_EQ(Text(refine->Label("heroLvNew")), "Refine 2");
}

// Steps 14 and 81 sit on the select button and step 64 on the panel's strengthen button. Each
// round opens the list with one step set, fires the overlay's callback and checks that it does
// what the button under it would do.
TEST_F(EquipmentListTest, TutorialOverlaysSitOnTheirButtons) {
    ItemEquip* worn = Piece(kMail, 0);
    Piece(kMailLow, 1);
    ObjectHero* hero = Wearer({worn});
    Pool().selectPos = 2;
    Pool().selectHero = hero;
    struct Case {
        int step;
        const char* button;  // the hole's button: row 0's select or the panel's strengthen
    };
    for (const Case& c : {Case{14, "onButtonSel"}, Case{81, "onButtonSel"}, Case{64, "onButtonUpdate"}}) {
        SCOPED_TRACE(c.step);
        Pool().selectEquip = worn;
        // Set before Open, since the overlay has to be there once the list is up.
        Ui().setGuideStep(c.step);
        EquipmentListUIView* view = Open(1);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(Overlays(*view), 1) << "one overlay at a time";
        guidelinesLayer* overlay = view->guideLayer();
        ASSERT_NE(overlay, nullptr);
        EXPECT_EQ(overlay->getStepId(), c.step);
        EXPECT_EQ(overlay->LocalZ(), guidelinesLayer::kHostZ);
        const bool select = std::string(c.button) == "onButtonSel";
        std::vector<int> pushed;
        const nettest::Frames frames = FramesOf([&] {
            overlay->guideMenuItemCallback(nullptr);
            pushed = Pushed();
        });
        if (select) {
            // The hole picks row 0's piece for the hero.
            nettest::Sends<CGUseItemPacket>([&](const CGUseItemPacket& sent) {
                // The hero wears just the mail, and the pick replaces it, so one piece is all that
                // is left to send.
                ASSERT_EQ(sent.m_count, 1);
                EXPECT_EQ(sent.m_items[0].m_item, view->shown()[0]->GetGUID());
            })(frames);
        } else {
            // The hole strengthens the worn piece of the panel.
            nettest::Nothing(frames);
            EXPECT_EQ(Pool().selectEquip, worn);
            EXPECT_EQ(pushed, std::vector<int>{GAME_EVENT_EQUIP_STRENG_SHOW});
        }
        // Using the overlay clears the step, so opening the list again would not put it up a
        // second time.
        EXPECT_EQ(Ui().getGuideStep(), -1);
        Push(GAME_EVENT_EQUIP_LIST_CLOSE);
        // Step 64 also opened the strengthen screen, so both closes are pushed before the next
        // round, whichever step it was.
        Push(GAME_EVENT_EQUIP_STRENG_CLOSE);
        Settle();
    }
    // A step of another screen puts nothing up.
    Ui().setGuideStep(65);
    EquipmentListUIView* view = Open(1);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Overlays(*view), 0);
}

}  // namespace
