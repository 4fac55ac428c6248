// The rune equip screen over the test game server: its layout, the open slot's candidates, wear and
// take-off as the hero's whole new rune set, the level-up hand-over and the close.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ItemBtn.h"
#include "ItemKit.h"
#include "ItemScreenReaders.h"
#include "ItemStone.h"
#include "LayoutBindingTest.h"
#include "ModelFixtures.h"
#include "ObjectHero.h"
#include "ObjectManager.h"
#include "ObjectSelf.h"
#include "PushedEvents.h"
#include "Rune/CGAskRuneStoneInLayPacket.h"
#include "SelfBagData.h"
#include "item/ItemInfo.h"
#include "item/RuneSelectUIView.h"
#include "stage/Scene.h"
#include "stage/Stage.h"
#include "system/FileUtils.h"

namespace {

// Table id by type: 1300T0201.
int RuneId(int type) { return 13000201 + type * 10000; }

// Fixture for the rune equip screen: a rune bag of 12 slots and one hero whose rune slots the
// tests fill by hand. Open puts the hero, slot and worn rune into the shared pool and pushes the
// show event; Button finds a control by rune and selector; Sent turns the request made by a press
// into comparable pairs.
class RuneEquipTest : public itemtest::ItemScreenTest {
protected:
    void AddRows() override {
        // Column 6 carries the type, which the candidate filter goes by. The five rows otherwise
        // differ in id and name alone, so quality cannot influence a result here.
        m_tables.Define(testenv::kRuneTable, {"Rune.tab", 15, {}, {1, 2, 3, 14}, {}});
        for (int type = 1; type <= 5; ++type)
            m_tables.Row(testenv::kRuneTable, {{0, std::to_string(RuneId(type))},
                                               {1, "Type" + std::to_string(type)},
                                               {3, "rune.png"},
                                               {4, "2"},
                                               {5, "13"},
                                               {6, std::to_string(type)},
                                               {10, "12"}});
    }
    void SetUp() override {
        ItemScreenTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so without this check
        // the bag and hero would be built on a half-made environment.
        if (HasFatalFailure()) return;
        itemtest::ResetBag(EM_ITEM_CONTAINER_RUNE, 12);
        m_hero = itemtest::AddHero(Self(), 0x9001, 0, testenv::kFixtureHero);
    }

    // The bag slot also makes the GUID unique (slot 3 gives 0x8003), so two runes of one type can
    // lie side by side as long as their slots differ.
    ItemStone* Rune(int type, unsigned slot) {
        auto* rune =
            dynamic_cast<ItemStone*>(itemtest::PutInBag(RuneId(type), 0x8000 + slot, EM_ITEM_CONTAINER_RUNE, slot));
        EXPECT_NE(rune, nullptr) << type;
        return rune;
    }
    // Wearing is recorded on both sides: the hero's slot names the rune by GUID and the rune
    // carries a used flag. Setting just one would leave the two disagreeing.
    void WearOn(int heroSlot, ItemStone* rune) {
        m_hero->SetRuneStone(heroSlot, rune->GetGUID(), 1, 0, true);
        rune->setIsUsed(1);
    }
    // The pool is filled before the event goes out, since the event itself carries neither hero
    // nor slot. A null hero also clears the selected item, so nothing stays from an earlier call.
    RuneSelectUIView* Open(ObjectHero* hero, int slot) {
        Pool().selectHero = hero;
        Pool().selectSlot = slot;
        Pool().selectItem = hero ? hero->GetRuneStone(slot, false) : nullptr;
        Push(GAME_EVENT_RUNE_SELECT_SHOW);
        auto* view = ViewOf<RuneSelectUIView, RuneSelectUI>();
        EXPECT_NE(view, nullptr);
        return view;
    }
    // Undoes RuneId: 13030201 / 10000 is 1303, and 1303 % 100 gives type 3.
    static std::vector<int> Types(const std::vector<ItemStone*>& list) {
        std::vector<int> types;
        for (const ItemStone* rune : list) types.push_back(rune->GetTableId() / 10000 % 100);
        return types;
    }
    // The rune alone does not identify a button, because the worn rune has both a take-off and a
    // level-up one; the selector decides. Returns null when no button matches both.
    static stage::MenuButton* Button(const RuneSelectUIView& view, const ItemStone* rune, const std::string& selector) {
        for (stage::MenuButton* button : itemtest::NodesUnder<stage::MenuButton>(view.holder()))
            if (button->UserData() == rune && button->SelectorName() == selector) return button;
        return nullptr;
    }
    // The (table id, slot) pairs of the one wear request the call sent; empty when it sent none.
    std::vector<std::pair<int, int>> Sent(const std::function<void()>& call, bool& sent) {
        const auto frames = FramesOf(call);
        auto packet = nettest::OnlyPacket<CGAskRuneStoneInLayPacket>(frames);
        // Reported apart from the pairs, because a request with zero stones and no request at all
        // both give an empty vector.
        sent = packet != nullptr;
        std::vector<std::pair<int, int>> pairs;
        if (!packet) return pairs;
        EXPECT_EQ(packet->m_hero, m_hero->GetGUID());
        for (int i = 0; i < packet->m_count; ++i) {
            // Stones travel as GUIDs; the table id makes a failed comparison readable. A GUID that
            // resolves to no item becomes id 0, which matches no expected pair.
            Item* item = Pool().getObjectManager()->FindItem(packet->m_stones[i].m_stone);
            pairs.push_back({item ? item->GetTableId() : 0, packet->m_stones[i].m_slot});
        }
        // No server answers here, so the load-close event takes away the waiting overlay before
        // the next step. It is pushed only when a request went out.
        Push(GAME_EVENT_DYNAMIC_LOAD_CLOSE);
        return pairs;
    }

    ObjectHero* m_hero = nullptr;
};

TEST_F(RuneEquipTest, CandidatesOfTheOpenSlot) {
    ItemStone* worn1 = Rune(1, 0);
    ItemStone* worn2 = Rune(2, 1);
    // Spare copies of all five types go to bag slots 2 to 6, behind the two worn runes in slots 0
    // and 1. Types 1 and 2 therefore exist twice, once worn and once free.
    for (int type = 1; type <= 5; ++type) Rune(type, static_cast<unsigned>(type + 1));
    WearOn(0, worn1);
    WearOn(1, worn2);

    // With a hero, worn types drop out even as spare copies, and type 5 is left out in every case.
    // Without a hero, types 1 and 2 come back, once each, so it is the spare copy that is listed
    // and not the worn one.
    const struct {
        const char* what;
        bool withHero;
        int slot;
        std::vector<int> types;
        bool topRow;
        float tableHeight;  // of the window
    } cases[] = {
        {"types 1 and 2 worn, slot 2 open", true, 2, {3, 4}, false, 0.65f},
        {"slot 0 holds type 1: still no type 1", true, 0, {3, 4}, true, 0.5f},
        {"no hero: every unworn rune but type 5", false, 0, {1, 2, 3, 4}, false, 0.65f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RuneSelectUIView* view = Open(c.withHero ? m_hero : nullptr, c.slot);
        ASSERT_NE(view, nullptr);
        std::vector<int> types = Types(view->list());
        // Only the set of types matters here, so the list's own order is levelled out before
        // comparing.
        std::sort(types.begin(), types.end());
        EXPECT_EQ(types, c.types);
        // The row for the current rune exists only when the open slot holds one. It takes its room
        // from the table, whose height falls from 0.65 to 0.5 of the window.
        EXPECT_EQ(view->holder()->ChildByTag(RuneSelectUIView::kCurrentRowTag) != nullptr, c.topRow);
        ASSERT_NE(view->table(), nullptr);
        EXPECT_FLOAT_EQ(view->table()->ContentSize().height, c.tableHeight * stage::Stage::Shared().WindowSize().height);
    }
}

TEST_F(RuneEquipTest, WearAndTakeOffSendTheWholeNewSet) {
    ItemStone* attack = Rune(1, 0);
    ItemStone* guard = Rune(2, 1);
    ItemStone* speed = Rune(3, 2);
    WearOn(0, attack);
    WearOn(1, guard);

    // Pairs are compared in order: the kept runes by slot, then the picked one. Replacing slot 0
    // drops type 1, keeps type 2 in slot 1 and appends type 3 for slot 0. The presses do not
    // change the hero's slots, so each case starts again from types 1 and 2 worn.
    const struct {
        const char* what;
        int slot;
        int pickType;
        const char* selector;
        std::vector<std::pair<int, int>> sent;
    } cases[] = {
        {"a candidate replaces the slot's rune", 0, 3, "onButtonChangeRune", {{RuneId(2), 1}, {RuneId(3), 0}}},
        {"a candidate fills the open slot", 2, 3, "onButtonChangeRune",
         {{RuneId(1), 0}, {RuneId(2), 1}, {RuneId(3), 2}}},
        {"take-off sends the other slots' runes", 1, 2, "onButtonTakeOff", {{RuneId(1), 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RuneSelectUIView* view = Open(m_hero, c.slot);
        ASSERT_NE(view, nullptr);
        ItemStone* picked = c.pickType == 3 ? speed : guard;
        stage::MenuButton* button = Button(*view, picked, c.selector);
        ASSERT_NE(button, nullptr);
        // Set to the other value first, so that finding the second type afterwards proves the
        // press changed it.
        Pool().setteamType(TEAM_TYPE_FIRST);
        bool sent = false;
        bool shown = false;
        const auto pairs = Sent([&] {
            ASSERT_TRUE(button->Activate());
            // Read straight after the press, before Sent pushes an event of its own. If the ASSERT
            // above fails it leaves only the lambda, and shown stays false, so the later check
            // fails as well.
            shown = testenv::PushedEvents().Has(GAME_EVENT_HEROTEAMLIST_SHOW);
        }, sent);
        EXPECT_TRUE(sent);
        EXPECT_EQ(pairs, c.sent);
        EXPECT_TRUE(shown);
        EXPECT_EQ(Pool().getteamType(), TEAM_TYPE_SECOND);
        Settle();
    }

    // The only rune taken off: an empty set.
    m_hero->SetRuneStone(1, X_GUID(), 0, 0, true);
    // Slot 1 was just emptied with a blank GUID, so the rune in slot 0 is the last one the hero
    // wears.
    RuneSelectUIView* view = Open(m_hero, 0);
    ASSERT_NE(view, nullptr);
    stage::MenuButton* takeOff = Button(*view, attack, "onButtonTakeOff");
    ASSERT_NE(takeOff, nullptr);
    EXPECT_TRUE(takeOff->IsVisible());
    bool sent = false;
    EXPECT_EQ(Sent([&] { ASSERT_TRUE(takeOff->Activate()); }, sent), (std::vector<std::pair<int, int>>{}));
    // The empty vector above would also come back if nothing had been sent; this flag proves that
    // a request with no stones really left.
    EXPECT_TRUE(sent);
}

TEST_F(RuneEquipTest, NoHeroTheLayoutButtonAndLevelUp) {
    ItemStone* attack = Rune(1, 0);
    ItemStone* guard = Rune(2, 1);
    WearOn(0, attack);

    RuneSelectUIView* view = Open(nullptr, 0);
    ASSERT_NE(view, nullptr);
    // Without a hero the candidates still show their wear button. Pressing it leads back to the
    // hero list, but there is nobody to name in a request.
    stage::MenuButton* wear = Button(*view, guard, "onButtonChangeRune");
    ASSERT_NE(wear, nullptr);
    bool shown = false;
    auto frames = FramesOf([&] {
        ASSERT_TRUE(wear->Activate());
        shown = testenv::PushedEvents().Has(GAME_EVENT_HEROTEAMLIST_SHOW);
    });
    EXPECT_TRUE(frames.empty()) << "without a hero nothing is sent";
    EXPECT_TRUE(shown);
    Settle();

    view = Open(m_hero, 0);
    ASSERT_NE(view, nullptr);
    stage::MenuButton* friendButton = itemtest::ButtonUnder(view, "onbuttonFriend");
    ASSERT_NE(friendButton, nullptr);
    frames = FramesOf([&] {
        friendButton->Activate();
        // Overwrites the true left by the previous press; the check below needs this fresh
        // reading.
        shown = testenv::PushedEvents().Has(GAME_EVENT_HEROTEAMLIST_SHOW);
    });
    EXPECT_TRUE(frames.empty());
    EXPECT_FALSE(shown);

    // A candidate's item pop-up gives back the slot's rune; then its level-up button hands it over.
    ItemBtn* icon = nullptr;
    // The icon's user data is the rune it shows, which tells this candidate's icon from the others
    // in the table.
    for (ItemBtn* found : itemtest::NodesUnder<ItemBtn>(view->table()))
        if (found->UserData() == guard) icon = found;
    ASSERT_NE(icon, nullptr);
    icon->ItemBtnCallBack(icon);
    const auto popups = itemtest::NodesUnder<ItemInfo>(stage::Stage::Shared().RunningScene());
    ASSERT_EQ(popups.size(), 1u);
    popups.front()->closeView();
    Settle();
    EXPECT_EQ(Pool().selectItem, attack);
    // The refresh runs after the selection has been given back, and the level-up button is looked
    // up only then, so it belongs to the rows as they stand after the refresh.
    Push(GAME_EVENT_RUNE_SELECT_UPDATA);
    stage::MenuButton* levelUp = Button(*view, attack, "onButtonUpLv");
    ASSERT_NE(levelUp, nullptr) << "the current rune's row";
    // Cleared because the pool already holds this rune; otherwise the check after the press would
    // pass even if the button set nothing.
    Pool().selectItem = nullptr;
    ASSERT_TRUE(levelUp->Activate());
    EXPECT_EQ(Pool().selectItem, attack);
    EXPECT_TRUE(testenv::PushedEvents().Has(GAME_EVENT_RUNEUP_SHOW));

    ASSERT_TRUE(m_driver.Activate("onbuttonClose"));
    EXPECT_TRUE(testenv::PushedEvents().Has(GAME_EVENT_HEROTEAMLIST_SHOW));
}

// Reads the real layout file from the source tree instead of opening the screen through an event,
// so a member or selector renamed on one side only shows up here.
class RuneSelectLayoutTest : public testenv::LayoutBindingTest {
protected:
    void SetUp() override {
        LayoutBindingTest::SetUp();
        sys::FileUtils::Shared().AddSearchPath(std::string(GAME_SOURCE_DIR) + "/Resources/layouts/item/");
        // The loader must be known under the class name before Read meets that name in the layout.
        m_reader.Register("RuneSelectUIView", RuneSelectLoader::loader());
    }
};

TEST_F(RuneSelectLayoutTest, BindsItsWholeView) {
    auto* view = Read<RuneSelectUIView>("RuneSelect.ccbi");
    ASSERT_NE(view, nullptr);
    EXPECT_NE(view->mMainNavg.Get(), nullptr);
    EXPECT_NE(view->mMainStatus.Get(), nullptr);
    EXPECT_NE(view->m_titleTxt.Get(), nullptr);
    // An empty list means that no selector named in the layout is left without a handler in the
    // view.
    EXPECT_EQ(testenv::UnhandledSelectors(*view), std::vector<std::string>{});
}

}  // namespace
