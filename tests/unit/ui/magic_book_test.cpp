// The magic books: the gate's book states, progress, entry and big chest; the book's slot table,
// panel, small chest and recycling; the hero choice and its round trip through the test server.
#include <gtest/gtest.h>

#include <cmath>

#include "MagicBook/CGMagicBookPacket.h"
#include "MagicBookKit.h"
#include "PushedEvents.h"
#include "hero/MagicBookLookups.h"
#include "stage/FillBar.h"
#include "system/Console.h"

using magicbooktest::ArtOf;
using magicbooktest::HeroOf;
using magicbooktest::KindOf;
using magicbooktest::SlotKey;
using magicbooktest::SlotState;
using nettest::Sends;

namespace {

// The three empty classes share one fixture and exist to group the tests into separate suites.
class MagicBookGateTest : public magicbooktest::MagicBookTest {};
class MagicBookMainTest : public magicbooktest::MagicBookTest {};
class MagicBookListTest : public magicbooktest::MagicBookTest {};

// Reads the picture the button shows in its present state, not its normal image. A null button or
// an image that is not a sprite gives an empty string, so a comparison fails without a crash.
std::string Shown(const stage::MenuButton* button) {
    const auto* picture = button ? dynamic_cast<const stage::Sprite*>(button->ShownImage()) : nullptr;
    return picture ? picture->FrameName() : "";
}

// --- Finding a slot's record ---------------------------------------------------------------------

TEST(MagicBookRecordFinding, LastKindMatchElseLastEmptyElseNone) {
    struct Case {
        const char* name;
        std::vector<int> kinds;  // the first records' kinds; the rest stay kind 0
        int expected;            // index of the record found, -1 for none
    };
    // The search is for kind 5. In the first row index 2 wins over the earlier match at 0, and the
    // empty record (-1) at 1 is ignored because a match exists. In the second nothing matches, so
    // the later of the empties at 0 and 2 is taken.
    const Case cases[] = {
        {"the last of two matches", {5, -1, 5, 9}, 2},
        {"only empty records: the last", {-1, 9, -1, 8}, 2},
        {"neither", {9, 8}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MagicBooks book;
        for (std::size_t i = 0; i < c.kinds.size(); ++i) book.m_pages[i].m_value1 = c.kinds[i];
        const MagicBook* found = magicbook::FindSlotRecord(book, 5);
        // The record is a pointer into m_pages, so subtracting the array's start gives its index.
        EXPECT_EQ(found ? static_cast<int>(found - book.m_pages) : -1, c.expected);
    }
}

// --- Gate ----------------------------------------------------------------------------------------

TEST_F(MagicBookGateTest, BooksShowOpenOrClosedAndTheChosenOneIsDisabled) {
    struct Case {
        int book;
        bool open;
    };
    // Book 1 open (level 10), 2 needs level 40, 3 not available, 4..6 without a row.
    const Case cases[] = {{1, true}, {2, false}, {3, false}, {4, false}, {5, false}, {6, false}};
    Show(GAME_EVENT_MAGIC_BOOK_GATE_SHOW);
    MagicBookGateUIView* gate = Gate();
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(m_driver.LabelText("mTitleLB"), "Magic books");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.book);
        // Books count from 1 and the button arrays from 0. The tag is 1000 plus the book number,
        // so book 4 sits at index 3 with tag 1004.
        stage::MenuButton* button = gate->mBookBTN[c.book - 1].Get();
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->Tag(), 1000 + c.book);
        // Being disabled marks the choice, not the lock: closed books stay enabled and can be
        // chosen.
        EXPECT_EQ(button->IsEnabled(), c.book != 1) << "only the chosen book is disabled";
        EXPECT_EQ(static_cast<const stage::Sprite*>(button->NormalImage())->FrameName(),
                  c.open ? "ZV_MagicBook_book_up.png" : "ZV_MagicBook_book_gray.png");
        EXPECT_EQ(gate->mGraySP[c.book - 1]->IsVisible(), !c.open);
        EXPECT_EQ(gate->mLockSP[c.book - 1]->IsVisible(), !c.open);
    }
    // The lock and limit beside the entry button follow the chosen book, here the open book 1.
    EXPECT_FALSE(gate->mLockSPEntry->IsVisible());
    EXPECT_FALSE(gate->mLimitLB->IsVisible());
    EXPECT_EQ(gate->mDescLB->Text(), "Bonus 30 and 20") << "column 6, then column 5";

    // A closed book still becomes the chosen one; its limit shows.
    ASSERT_TRUE(gate->mBookBTN[1]->Activate());
    // The choice lives in a static member, so it outlasts the view and decides which book is
    // selected when the gate is shown again.
    EXPECT_EQ(MagicBookGateUIView::CREATE_LAYER_BOOKID, 2);
    EXPECT_FALSE(gate->mBookBTN[1]->IsEnabled());
    EXPECT_TRUE(gate->mBookBTN[0]->IsEnabled());
    EXPECT_TRUE(gate->mLockSPEntry->IsVisible());
    EXPECT_TRUE(gate->mLimitLB->IsVisible());
    EXPECT_EQ(gate->mLimitLB->Text(), "Level 40 needed");
    // The entry and chest buttons also change to their second pictures for a closed book.
    EXPECT_EQ(Shown(gate->mBookBTNEntry.Get()), "ZV_MagicBook_max2.png");
    EXPECT_EQ(Shown(gate->mBookBTNChest.Get()), "ZV_MagicBook_chest2.png");

    // A book without a row keeps the last description and shows no limit.
    ASSERT_TRUE(gate->mBookBTN[4]->Activate());
    // This is still book 2's text, left from the choice before; book 5 has no row to replace it
    // with.
    EXPECT_EQ(gate->mDescLB->Text(), "Bonus 3 and 2");
    EXPECT_FALSE(gate->mLimitLB->IsVisible());
}

// Out of range numbers are treated differently at the two ends: above 6 falls back to book 1,
// while 0 changes nothing.
TEST_F(MagicBookGateTest, BookNumbersOutsideTheSixAndBadTags) {
    Show(GAME_EVENT_MAGIC_BOOK_GATE_SHOW);
    MagicBookGateUIView* gate = Gate();
    ASSERT_NE(gate, nullptr);
    // Book 3 is chosen first so that both outcomes can be seen. From book 1 a reset to 1 would
    // look the same as no change.
    gate->setBookState(3);
    gate->setBookState(7);
    EXPECT_EQ(MagicBookGateUIView::CREATE_LAYER_BOOKID, 1) << "above 6 is book 1";
    gate->setBookState(3);
    gate->setBookState(0);
    EXPECT_EQ(MagicBookGateUIView::CREATE_LAYER_BOOKID, 3) << "0 keeps the book";

    // A layout whose book button is tagged below the first book's: the tap does nothing.
    gate->mBookBTN[0]->SetTag(999);
    const auto frames = FramesOf([&] { gate->mBookBTN[0]->Activate(); });
    EXPECT_TRUE(frames.empty());
    EXPECT_EQ(MagicBookGateUIView::CREATE_LAYER_BOOKID, 3);
    // Book 3's button is still the disabled one, so the bad tag did not move the selection either.
    EXPECT_FALSE(gate->mBookBTN[2]->IsEnabled());
}

// A slot's level is the index of its last filled level, so level n adds n + 1 and -1 adds nothing.
TEST_F(MagicBookGateTest, ProgressIsFilledLevelsOverThreePerSlot) {
    struct Case {
        const char* name;
        int book;
        bool record;
        float percent;
    };
    // Levels 2, 0 and -1 give 3 + 1 + 0 = 4 filled. Ten base rows with three levels each make 30,
    // so the bar stands at 400 / 30, about 13.33 percent.
    SetRecord(2, {{KindOf(1, 0), 2, 0}, {KindOf(2, 0), 0, 0}, {-1, -1, 0}});
    // The case without a record has to come last: it releases the data, and the record is set just
    // once before the loop. Book 3 covers a total of zero, which must give 0 percent and not a
    // division by zero.
    const Case cases[] = {
        {"10 base rows, levels 2, 0, -1", 2, true, 400.0f / 30.0f},
        {"no base rows", 3, true, 0.0f},
        {"no record", 2, false, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.record) Pool().getMagicBookData()->Release();
        MagicBookGateUIView::CREATE_LAYER_BOOKID = c.book;
        Show(GAME_EVENT_MAGIC_BOOK_GATE_SHOW);
        ASSERT_NE(Gate(), nullptr);
        stage::FillBar* bar = Gate()->progressBar();
        ASSERT_NE(bar, nullptr);
        EXPECT_NEAR(bar->Percent(), c.percent, 0.01f);
        EXPECT_EQ(bar->Type(), stage::FillType::Bar);
        // The midpoint at x = 0 with a rate of 1 across and 0 up makes the bar grow sideways from
        // its left edge at full height.
        EXPECT_EQ(bar->Midpoint().x, 0.0f);
        EXPECT_EQ(bar->Midpoint().y, 1.0f);
        EXPECT_EQ(bar->Rate().x, 1.0f);
        EXPECT_EQ(bar->Rate().y, 0.0f);
        EXPECT_EQ(bar->Position().x, Gate()->mProgressBgSP->Position().x);
        EXPECT_EQ(bar->Parent(), Gate());
        // Closing the gate makes the next case build a new view, and with it a new bar, from its
        // own book and record.
        Show(GAME_EVENT_MAGIC_BOOK_GATE_CLOSE);
    }
}

// The third argument of SetRecord is the big chest's state: 2 is taken and 1 is waiting to be
// taken.
TEST_F(MagicBookGateTest, TheBigChestIsDisabledOnceTaken) {
    SetRecord(1, {}, 2);
    Show(GAME_EVENT_MAGIC_BOOK_GATE_SHOW);
    ASSERT_NE(Gate(), nullptr);
    EXPECT_FALSE(Gate()->mBookBTNChest->IsEnabled());
    SetRecord(1, {}, 1);
    // The update event must refresh a gate that is already open, and enable the button again as
    // well as disable it.
    Show(GAME_EVENT_MAGIC_BOOK_GATE_UPDATE);
    EXPECT_TRUE(Gate()->mBookBTNChest->IsEnabled());
}

// An unavailable book and one without a row give the same tip; the level is the reason given only
// for a book that is available.
TEST_F(MagicBookGateTest, EntryChecksTheBookThenOpensItOnTheFirstSlot) {
    struct Case {
        int book;
        std::string tip;  // empty: the book opens
    };
    const Case cases[] = {
        {3, "This book is closed"}, {4, "This book is closed"}, {2, "Opens at level 40"}, {1, ""}};
    Show(GAME_EVENT_MAGIC_BOOK_GATE_SHOW);
    ASSERT_NE(Gate(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.book);
        MagicBookGateUIView::CREATE_LAYER_BOOKID = c.book;
        // Book 6 and index 4 are marks that no case would set. A refused entry must leave them
        // alone, and a successful one must overwrite them with book 1 and index 0.
        MagicBookMainUIView::CREATE_LAYER_BOOKID = 6;
        MagicBookMainUIView::CREATE_LAYER_INDEX = 4;
        Gate()->onButtonBookEntry(Gate()->mBookBTNEntry.Get());
        // The pushed events are read before Settle, which lets them take effect and open the
        // book's screen.
        const testenv::PushedEvents pushed;
        if (c.tip.empty()) {
            EXPECT_EQ(pushed.Ids(), std::vector<int>{GAME_EVENT_MAGIC_BOOK_MAIN_SHOW});
            EXPECT_EQ(MagicBookMainUIView::CREATE_LAYER_BOOKID, 1);
            EXPECT_EQ(MagicBookMainUIView::CREATE_LAYER_INDEX, 0);
        } else {
            EXPECT_EQ(pushed.Ids(), std::vector<int>{GAME_EVENT_TIP_UPDATA});
            EXPECT_EQ(pushed.ArgsOf(GAME_EVENT_TIP_UPDATA), std::vector<std::string>{c.tip});
            EXPECT_EQ(MagicBookMainUIView::CREATE_LAYER_BOOKID, 6) << "nothing changes";
        }
        Settle();
        EXPECT_EQ(Main() != nullptr, c.tip.empty());
    }
}

// Each case fails at a different check, so the tip shows which one came first.
TEST_F(MagicBookGateTest, BigChestChecksInOrder) {
    struct Case {
        const char* name;
        int book;
        int record;  // -1: no record; else the big chest state
        std::string tip;
        bool sends;
    };
    // The first two cases carry state 1, a chest ready to be taken, yet the book's own checks
    // refuse it. Without a record the state is unknown to the client, and the request is sent for
    // the server to decide.
    const Case cases[] = {
        {"not available", 3, 1, "This book is closed", false},
        {"level too low", 2, 1, "No chest yet", false},
        {"no record yet", 1, -1, "", true},
        {"taken", 1, 2, "Nothing to take", false},
        {"not earned", 1, 0, "No chest yet", false},
        {"to be taken", 1, 1, "", true},
    };
    Show(GAME_EVENT_MAGIC_BOOK_GATE_SHOW);
    ASSERT_NE(Gate(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.record < 0) {
            Pool().getMagicBookData()->Release();
        } else {
            SetRecord(c.book, {}, c.record);
        }
        MagicBookGateUIView::CREATE_LAYER_BOOKID = c.book;
        // The handler is called directly because a taken chest disables its button, and an
        // ordinary press would never reach the check.
        const auto frames = FramesOf([&] { Gate()->onButtonBookChest(Gate()->mBookBTNChest.Get()); });
        if (c.sends) {
            // Sends gives back a checker, which is then applied to the captured frames. Take kind
            // 1 is the big chest, named by its book; the small chest uses kind 2 and also fills
            // the small value.
            Sends<CGMagicBookPacket>([&](const CGMagicBookPacket& p) {
                EXPECT_EQ(p.m_kind, CGMagicBookPacket::kKindTake);
                EXPECT_EQ(p.m_takeValue, c.book);
                EXPECT_EQ(p.m_takeKind, 1);
                EXPECT_EQ(p.m_takeSmallValue, 0);
            })(frames);
            EXPECT_TRUE(Tips().empty());
        } else {
            EXPECT_TRUE(frames.empty());
            EXPECT_EQ(Tips(), std::vector<std::string>{c.tip});
        }
    }
}

// --- Main screen: slots --------------------------------------------------------------------------

TEST_F(MagicBookMainTest, SevenSlotsMakeTwoRowsTaggedByTheirIndex) {
    OpenMain(1);
    MagicBookMainUIView* view = Main();
    ASSERT_NE(view->table(), nullptr);
    EXPECT_EQ(view->slots().size(), 7u);
    EXPECT_EQ(view->table()->CellCount(), 2u);
    EXPECT_EQ(m_driver.LabelText("mTitleLB"), "Book of Ash");
    for (int i = 1; i <= 7; ++i) {
        SCOPED_TRACE(i);
        stage::MenuButton* button = SlotButton(i);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->SelectorName(), "onButtonSelect");
        // The user data pointer carries the slot key as a number and never points at anything, so
        // it may be cast back but not dereferenced.
        EXPECT_EQ(reinterpret_cast<std::intptr_t>(button->UserData()), SlotKey(1, i));
    }
    stage::TableCell* second = view->table()->CellAtIndex(1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(m_driver.ButtonsFor("onButtonSelect").size(), 7u);
    // Slot buttons are tagged 10000 plus the slot's index. The second row ends with slot 7, and
    // its unused places must not hold a button for a slot 8.
    EXPECT_EQ(ButtonTagged(*second, 10008), nullptr);
    EXPECT_NE(ButtonTagged(*second, 10007), nullptr);
    // No record: the totals are 0 and the first slot is selected in a neutral panel.
    EXPECT_EQ(view->mAttrLB[0]->Text(), "0");
    EXPECT_EQ(MagicBookMainUIView::CREATE_LAYER_INDEX, 1);
    // As with the gate's books, the selected button is the disabled one.
    EXPECT_FALSE(SlotButton(1)->IsEnabled());
    // With nothing filled, each of the three levels is dimmed to half opacity and offers neither
    // an add button nor a done mark.
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(view->mHeroSP[k]->Opacity(), 128);
        EXPECT_FALSE(view->mAddBTN[k]->IsVisible());
        EXPECT_FALSE(view->mDoneSP[k]->IsVisible());
    }
}

// Counts sprites with exactly this frame name at any depth below the node. The node itself is not
// counted, so a cell can be passed without its own picture adding to the result.
int Count(const stage::Node& node, const std::string& frame) {
    int n = 0;
    for (const auto& child : node.Children()) {
        if (auto* sprite = dynamic_cast<const stage::Sprite*>(child.Get());
            sprite && sprite->FrameName() == frame)
            ++n;
        n += Count(*child, frame);
    }
    return n;
}

// Levels count from 0, so level 2 is the highest and means that three are filled.
TEST_F(MagicBookMainTest, ALevelTwoSlotShowsThreeSegmentsItsLastHeroAndNoRedPoint) {
    SetRecord(1, {{KindOf(1, 0), 2, 1}});
    // This hero fits the slot's last level and is free, so a missing red point can be put down to
    // the slot being full.
    FreeHero(0x21, HeroOf(1, 2));
    OpenMain(1);
    stage::TableCell* row = Main()->table()->CellAtIndex(0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(Count(*row, "ZV_MagicBook_bar_fg1.png"), 3);
    EXPECT_EQ(Count(*row, "ZV_MagicBook_bar_bg1.png"), 5);
    // The slot's picture is that of the hero of its highest filled level.
    EXPECT_EQ(Count(*row, "zhfx_" + ArtOf(1, 2)), 1);
    EXPECT_EQ(Count(*row, "ZV_MagicBook_redpoint.png"), 0);
    EXPECT_EQ(Main()->mAttrLB[13]->Text(), "113");
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(Main()->mDoneSP[k]->IsVisible()) << k;
}

// The red point tells the player that a slot could be filled now, so it looks for a free hero of
// the level after the filled one.
TEST_F(MagicBookMainTest, RedPointNeedsARecordALevelBelowTwoAndAFreeHero) {
    struct Case {
        const char* name;
        bool record;
        int level;
        std::uint32_t status;  // of the next level's hero
        bool point;
    };
    // Bit 2 of the status makes the hero unavailable here. Bit 5 does not, although the selection
    // list leaves out heroes with either bit, so a slot can show a point while its list is empty.
    const Case cases[] = {
        {"level 0 with a free hero", true, 0, 0, true},
        {"level 1 with a free hero", true, 1, 0, true},
        {"the hero is in use", true, 0, 1u << 2, false},
        {"in use only for the list's second flag", true, 0, 1u << 5, true},
        {"no record", false, 0, 0, false},
    };
    std::uint64_t guid = 0x100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.record) {
            SetRecord(1, {{KindOf(1, 0), c.level, 0}});
        } else {
            Pool().getMagicBookData()->Release();
        }
        // The hero is made for the next level: a slot at level 0 needs the one for level 1.
        FreeHero(++guid, HeroOf(1, c.level + 1), 0, c.status);
        OpenMain(1);
        stage::TableCell* row = Main()->table()->CellAtIndex(0);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(Count(*row, "ZV_MagicBook_redpoint.png"), c.point ? 1 : 0);
        Show(GAME_EVENT_MAGIC_BOOK_MAIN_CLOSE);
        // The hero just added is the last one, at m_heroes - 1. Left in place it would still be a
        // free candidate for later cases.
        Self().Del_Hero(m_heroes - 1, X_GUID(guid), EM_HERO_CONTAINER_NORMAL, 0);
    }
}

// --- Main screen: the panel ----------------------------------------------------------------------

TEST_F(MagicBookMainTest, PanelFollowsTheFilledLevelCandidatesAndTheChosenHero) {
    // For an unfilled level the panel shows an add button, a give-up button or neither, and a
    // filled level shows its done mark.
    struct Case {
        const char* name;
        int level;       // the slot's filled level
        bool candidate;  // a free hero for the next level
        bool chooseIt;   // CREATE_LAYER_HEROGUID names that hero
        int add;         // level whose add button shows, -1 none
        int decompose;   // level whose give-up button shows, -1 none
        bool keepsGuid;
    };
    // The add button needs a candidate and no choice, and the give-up button needs a chosen hero
    // that is a candidate. A chosen hero that does not fit is forgotten and brings up neither.
    const Case cases[] = {
        {"empty, a candidate", -1, true, false, 0, -1, false},
        {"level 0, a candidate", 0, true, false, 1, -1, false},
        {"level 0, the chosen candidate", 0, true, true, -1, 1, true},
        {"level 1, a chosen hero that is no candidate", 1, false, true, -1, -1, false},
        {"level 1, no candidate", 1, false, false, -1, -1, false},
        {"level 2: full", 2, false, false, -1, -1, false},
    };
    std::uint64_t guid = 0x200;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetRecord(1, {{KindOf(1, 0), c.level, 1}});
        // A full slot has no next level, so the index is held at 2 to stay within the three
        // levels.
        const int next = std::min(c.level + 1, 2);
        // When no candidate is wanted, the player still owns a hero, but one that belongs to slot
        // 5.
        ObjectHero* hero = FreeHero(++guid, c.candidate ? HeroOf(1, next) : HeroOf(5, 0));
        // The choice is a static that is read while the screen is being built, so it must be set
        // before OpenMain.
        MagicBookMainUIView::CREATE_LAYER_HEROGUID = c.chooseIt ? hero->GetGUID() : X_GUID(0);
        OpenMain(1);
        MagicBookMainUIView* view = Main();
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(k);
            // With level -1 no k passes, and with level 0 just the first does, so one comparison
            // covers empty and full slots.
            const bool filled = k <= c.level;
            EXPECT_EQ(view->mDoneSP[k]->IsVisible(), filled);
            EXPECT_EQ(view->mAddBTN[k]->IsVisible(), k == c.add);
            EXPECT_EQ(view->mDecomposeBTN[k]->IsVisible(), k == c.decompose);
            // The give-up button takes the place of the name, so exactly one of the two is visible
            // at each level.
            EXPECT_EQ(view->mNameLB[k]->IsVisible(), k != c.decompose);
            // For the chosen candidate at level 0 this gives 255 for k = 0 because it is filled,
            // 255 for k = 1 because its hero is chosen, and 128 for k = 2.
            EXPECT_EQ(view->mHeroSP[k]->Opacity(), filled || k == c.decompose ? 255 : 128);
            EXPECT_EQ(view->mNameLB[k]->Text(), "Hero " + std::to_string(HeroOf(1, k)));
            EXPECT_EQ(view->mAttrType1LB[k]->Text(), "Attack +" + std::to_string(10 + k));
            EXPECT_EQ(view->mAttrType2LB[k]->Text(), "HP +" + std::to_string(100 + k));
            const stage::Color3 colour = view->mNameLB[k]->Color();
            // The name turns grey (166, 166, 166) by the filled level alone, so a chosen hero
            // brightens the picture but not the name.
            EXPECT_EQ(colour.r == 166 && colour.g == 166 && colour.b == 166, !filled);
        }
        EXPECT_EQ(view->mNameChestLB->Text(), "Chest of 500");
        if (c.level < 2) {
            // A rejected choice is cleared from the static, which keeps it from turning up in
            // another slot or after reopening. The full slot is left out of this check.
            EXPECT_EQ(MagicBookMainUIView::CREATE_LAYER_HEROGUID == hero->GetGUID(), c.keepsGuid);
        }
        Show(GAME_EVENT_MAGIC_BOOK_MAIN_CLOSE);
        Self().Del_Hero(m_heroes - 1, hero->GetGUID(), EM_HERO_CONTAINER_NORMAL, 0);
    }
}

// Both slots have a free hero for level 1, so each could be filled and only the choice itself
// differs.
TEST_F(MagicBookMainTest, AnotherSlotForgetsTheChosenHero) {
    SetRecord(1, {{KindOf(1, 0), 0, 1}, {KindOf(2, 0), 0, 1}});
    ObjectHero* first = FreeHero(0x31, HeroOf(1, 1));
    FreeHero(0x32, HeroOf(2, 1));
    MagicBookMainUIView::CREATE_LAYER_HEROGUID = first->GetGUID();
    OpenMain(1);
    EXPECT_TRUE(Main()->mDecomposeBTN[1]->IsVisible());
    ASSERT_TRUE(SlotButton(2)->Activate());
    EXPECT_EQ(MagicBookMainUIView::CREATE_LAYER_INDEX, 2);
    EXPECT_EQ(MagicBookMainUIView::CREATE_LAYER_HEROGUID, X_GUID(0)) << "slot 2's level 1 needs another hero";
    EXPECT_TRUE(SlotButton(1)->IsEnabled());
    EXPECT_FALSE(SlotButton(2)->IsEnabled());
    // Going back does not restore the choice: slot 1 offers its add button again.
    ASSERT_TRUE(SlotButton(1)->Activate());
    EXPECT_TRUE(Main()->mAddBTN[1]->IsVisible());
    EXPECT_FALSE(Main()->mDecomposeBTN[1]->IsVisible());
}

// The button's state and the handler's answer are checked separately, because they do not follow
// the same rule.
TEST_F(MagicBookMainTest, SmallChestByTheSlotsRecord) {
    struct Case {
        const char* name;
        bool record;
        std::vector<SlotState> slots;
        std::string tip;  // empty: sends
        bool enabled;
    };
    // State 0 is not earned, 1 can be taken, and any other value counts as opened. Only 2 disables
    // the button, so state 7 leaves it enabled but still answers with the opened tip.
    const Case cases[] = {
        {"no record", false, {}, "Nothing to take", true},
        {"no record for the slot", true, {{KindOf(3, 0), 0, 1}}, "Nothing to take", true},
        {"not earned", true, {{KindOf(1, 0), 0, 0}}, "Chest not earned", true},
        {"to be taken", true, {{KindOf(1, 0), 0, 1}}, "", true},
        {"taken", true, {{KindOf(1, 0), 0, 2}}, "Chest already opened", false},
        {"another state", true, {{KindOf(1, 0), 0, 7}}, "Chest already opened", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.record) {
            SetRecord(1, c.slots);
        } else {
            Pool().getMagicBookData()->Release();
        }
        OpenMain(1);
        MagicBookMainUIView* view = Main();
        EXPECT_EQ(view->mChestBTN->IsEnabled(), c.enabled);
        // A direct call, so that the tip is also checked while the button is disabled.
        const auto frames = FramesOf([&] { view->onButtonChest(view->mChestBTN.Get()); });
        if (c.tip.empty()) {
            Sends<CGMagicBookPacket>([](const CGMagicBookPacket& p) {
                EXPECT_EQ(p.m_kind, CGMagicBookPacket::kKindTake);
                EXPECT_EQ(p.m_takeValue, 1);
                EXPECT_EQ(p.m_takeKind, 2);
                // The small chest is identified by the hero of the slot's first level, not by the
                // slot's index.
                EXPECT_EQ(p.m_takeSmallValue, HeroOf(1, 0));
            })(frames);
        } else {
            EXPECT_TRUE(frames.empty());
            EXPECT_EQ(Tips(), std::vector<std::string>{c.tip});
        }
        Show(GAME_EVENT_MAGIC_BOOK_MAIN_CLOSE);
    }
}

// The view keeps a pointer to the selected button, which lives inside a table cell. It must be
// dropped when the cell is recycled, or the next selection would enable a button that no longer
// exists.
TEST_F(MagicBookMainTest, RecycledRowsForgetTheirSelectedButton) {
    // Book 2's ten slots make two rows.
    OpenMain(2);
    stage::TablePane* table = Main()->table();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->CellCount(), 2u);
    ASSERT_EQ(MagicBookMainUIView::CREATE_LAYER_INDEX, 1);
    // Make the view one row tall, so scrolling to the second row recycles the first.
    table->SetViewSize({table->ViewSize().width, table->CellRect(0).size.height});
    table->Reload();
    // Moving the content by minus the row's origin brings that row into the view. The first row
    // has to be the single live one, with its button selected, before the scroll that matters.
    table->SetOffset({0.0f, -table->CellRect(0).origin.y});
    ASSERT_EQ(table->LiveIndices(), std::vector<std::size_t>{0});
    ASSERT_NE(Main()->selectedButton(), nullptr);
    // The capture has to be in place before the scroll, since that is when the recycling message
    // is printed.
    sys::ConsoleCapture console;
    table->SetOffset({0.0f, -table->CellRect(1).origin.y});
    m_driver.Step();
    ASSERT_EQ(table->CellAtIndex(0), nullptr);
    EXPECT_TRUE(console.Contains("Recycle Cell 0"));
    EXPECT_EQ(Main()->selectedButton(), nullptr);
    // The recycled cell is reused for another row, freeing the old buttons; a new selection must
    // touch none of them.
    m_driver.Step();
    stage::MenuButton* seventh = SlotButton(7);
    ASSERT_NE(seventh, nullptr);
    // Selecting slot 7 would normally enable the previous button again; here there is none left,
    // and the new button simply becomes the selected one.
    ASSERT_TRUE(seventh->Activate());
    EXPECT_EQ(MagicBookMainUIView::CREATE_LAYER_INDEX, 7);
    EXPECT_EQ(Main()->selectedButton(), seventh);
}

// --- Selection list and the round trip ------------------------------------------------------------

TEST_F(MagicBookListTest, CandidatesAreFreeHeroesOfTheLevelStrongestFirst) {
    // The id of a level's row is the slot's key plus the level, so this asks for heroes of slot
    // 1's level 1.
    MagicBookSelListUIView::CREATE_LAYER_BOOKHEROID = SlotKey(1, 1) + 1;
    // The heroes are added out of order of strength, so the expected order cannot come from the
    // order of insertion.
    FreeHero(0x41, HeroOf(1, 1), 500);
    // 0x90000000 is 2415919104. Cut to a signed 32-bit number it would turn negative and sort last
    // instead of first.
    FreeHero(0x42, HeroOf(1, 1), 0x90000000LL);  // above 2^31
    FreeHero(0x43, HeroOf(1, 1), 900, 1u << 5);  // in use for the second flag
    FreeHero(0x44, HeroOf(1, 1), 800, 1u << 2);  // in use
    FreeHero(0x45, HeroOf(1, 2), 700);           // another level's hero
    FreeHero(0x46, HeroOf(1, 1), 600);
    Show(GAME_EVENT_MAGIC_BOOK_SELLIST_SHOW);
    MagicBookSelListUIView* list = List();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(m_driver.LabelText("mTitleLB"), "Choose a hero");
    std::vector<std::uint64_t> guids;
    for (const ObjectHero* hero : list->candidates()) guids.push_back(hero->GetGUID().Value());
    // Three remain, by strength: 0x42, then 0x46 with 600, then 0x41 with 500. The heroes with
    // 900, 800 and 700 would have come before 600 had they not been left out.
    EXPECT_EQ(guids, (std::vector<std::uint64_t>{0x42, 0x46, 0x41}));
    ASSERT_NE(list->table(), nullptr);
    EXPECT_EQ(list->table()->CellCount(), 3u);
    stage::TableCell* cell = list->table()->CellAtIndex(0);
    ASSERT_NE(cell, nullptr);
    // List buttons are tagged with the candidate's position, so tag 0 is the strongest hero.
    stage::MenuButton* button = ButtonTagged(*cell, 0);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->SelectorName(), "onButtonSelect");

    // Nothing without the level's row.
    MagicBookSelListUIView::CREATE_LAYER_BOOKHEROID = 99;
    // Refreshing with an unknown row takes the table away altogether instead of leaving an empty
    // one.
    list->onDataUpdate(true);
    EXPECT_TRUE(list->candidates().empty());
    EXPECT_EQ(list->table(), nullptr);
}

TEST_F(MagicBookListTest, AttributeLinesUseTheirTypesText) {
    ObjectHero* hero = FreeHero(0x51, HeroOf(1, 1));
    // Both large values exceed 32 bits or the signed half of them, so the digits come out right
    // only if the text is formatted from 64-bit numbers.
    hero->SetHP(5000000000LL);
    hero->SetPhysicAttack(3000000000LL);
    hero->SetArmor(42);
    struct Case {
        int type;
        std::string text;
    };
    // Type 99 is unknown and falls back to the attack line, the same as type 1.
    const Case cases[] = {
        {2, "HP 5000000000"}, {3, "Armor 42"}, {1, "Attack 3000000000"}, {99, "Attack 3000000000"}};
    for (const Case& c : cases) {
        std::string text;
        MagicBookSelListUIView::setAttrStr(text, c.type, *hero);
        EXPECT_EQ(text, c.text) << c.type;
    }
}

// The hero's guid and the slot's index are carried between the two screens in static members,
// which is what lets the book reopen on slot 2 with the hero chosen.
TEST_F(MagicBookListTest, ChoosingAHeroThenGivingItUpFillsTheSameSlot) {
    // The answer travels through the test server, so the record's wire order is read for real.
    auto answer = RecordPacket(1, {{KindOf(1, 0), 0, 1}, {KindOf(2, 0), 0, 1}});
    ASSERT_TRUE(Deliver(nettest::TestGameServer::FrameOf(*answer)));
    Tick();
    Settle();
    // The hero fits level 1 of slot 2 but not slot 1, so a return to the wrong slot would lose the
    // choice.
    ObjectHero* hero = FreeHero(0x61, HeroOf(2, 1), 10);
    OpenMain(1);
    ASSERT_TRUE(SlotButton(2)->Activate());
    ASSERT_TRUE(Main()->mAddBTN[1]->IsVisible());
    ASSERT_TRUE(m_driver.Activate("onButtonAdd"));
    // The add button hands the list the row of the level to fill: slot 2's key plus level 1.
    EXPECT_EQ(MagicBookSelListUIView::CREATE_LAYER_BOOKHEROID, SlotKey(1, 2) + 1);
    Settle();
    ASSERT_NE(List(), nullptr);
    ASSERT_EQ(List()->candidates().size(), 1u);

    stage::MenuButton* select = ButtonTagged(*List()->table()->CellAtIndex(0), 0);
    ASSERT_TRUE(select->Activate());
    // The choice is stored at the press itself, before Settle lets the list close and the book
    // come back.
    EXPECT_EQ(MagicBookMainUIView::CREATE_LAYER_HEROGUID, hero->GetGUID());
    Settle();
    EXPECT_EQ(List(), nullptr);
    ASSERT_NE(Main(), nullptr) << "the registry shows the book again";
    EXPECT_EQ(MagicBookMainUIView::CREATE_LAYER_INDEX, 2);
    EXPECT_TRUE(Main()->mDecomposeBTN[1]->IsVisible());

    // An ASSERT inside the lambda leaves just the lambda, but a failed press is also caught below,
    // where the captured frames would lack the packet.
    const auto frames = FramesOf([&] { ASSERT_TRUE(m_driver.Activate("onButtonDecompose")); });
    Sends<CGMagicBookPacket>([&](const CGMagicBookPacket& p) {
        EXPECT_EQ(p.m_kind, CGMagicBookPacket::kKindDecompose);
        EXPECT_EQ(p.m_decomposeValue, 1);
        EXPECT_EQ(p.m_item, hero->GetGUID());
    })(frames);

    // The level becomes filled through the server's new record, with slot 2 now at level 1, and
    // not through the press itself.
    auto next = RecordPacket(1, {{KindOf(1, 0), 0, 1}, {KindOf(2, 0), 1, 1}});
    ASSERT_TRUE(Deliver(nettest::TestGameServer::FrameOf(*next)));
    Tick();
    Settle();
    ASSERT_NE(Main(), nullptr);
    EXPECT_EQ(MagicBookMainUIView::CREATE_LAYER_INDEX, 2);
    EXPECT_FALSE(SlotButton(2)->IsEnabled()) << "the same slot is selected again";
    EXPECT_TRUE(Main()->mDoneSP[1]->IsVisible());
    // With level 1 filled the done mark replaces the give-up button, so the same hero cannot be
    // offered up again.
    EXPECT_FALSE(Main()->mDecomposeBTN[1]->IsVisible());
}

}  // namespace
