// The rune level-up screen over the test game server: its layout, the preview climb, the feeders'
// experience, the two pickers' candidates, auto-select, the level-up request with its confirmation and
// effect, the rune notice and the two-step close.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ItemBtn.h"
#include "ItemKit.h"
#include "ItemScreenReaders.h"
#include "ItemStone.h"
#include "LayoutBindingTest.h"
#include "ModalDialogView.h"
#include "ModelFixtures.h"
#include "PushedEvents.h"
#include "Rune/CGAskRuneStoneUpgradePacket.h"
#include "SelfBagData.h"
#include "battle/SkillAnimation.h"
#include "item/ItemInfo.h"
#include "item/RuneRules.h"
#include "item/RuneUpUIView.h"
#include "stage/Scene.h"
#include "stage/Stage.h"
#include "system/FileUtils.h"

namespace {

// Drives the rune level-up screen through show events, button presses and a test game server, then
// checks the panel's texts, its candidate lists and the packets that leave. A test puts runes in
// the bag with Rune, hands over the target with Open and fills feeder slots with Feed. The target
// travels in the shared Pool().selectItem, so it has to be set before the show event. Experience
// numbers are round, 100 a level for a quality 2 target, so expected levels can be worked out by
// hand. A second fixture reads the view from its layout file and checks its bindings.
constexpr int kAttack = 13010201;   // type 1, quality 2, fed 50
constexpr int kGuard = 13020201;    // type 2, quality 3, fed 50
constexpr int kLore = 13050201;     // type 5, quality 2, fed 30
constexpr int kBigLore = 13050301;  // type 5, quality 2, fed 100
// Worth 0 at level 1, so a bag of these gives auto-select candidates that cannot move the target.
constexpr int kDust = 13050401;     // type 5, quality 2, fed 0

// Helpers that return a pointer report a failure with EXPECT and may hand back null, because
// ASSERT compiles just in functions returning void. A test therefore has to check the pointer
// itself before using it.
class RuneUpTest : public itemtest::ItemScreenTest {
protected:
    void AddRows() override {
        m_tables.Define(testenv::kRuneTable, {"Rune.tab", 15, {}, {1, 2, 3, 14}, {}});
        m_tables.Define(runerules::kRuneExpTable, {"RuneExp.tab", 4, {}, {1, 3}, {}});
        const struct {
            int id, type, quality, fed;
        } runes[] = {{kAttack, 1, 2, 50}, {kGuard, 2, 3, 50}, {kLore, 5, 2, 30}, {kBigLore, 5, 2, 100},
                     {kDust, 5, 2, 0}};
        // The name comes from the middle digits of the id, so the five runes differ: 13010201 /
        // 100 = 130102, and % 1000 leaves 102, giving Rune102. Column 4 is the quality, column 6
        // the type and column 12 the experience a level 1 rune gives when fed.
        for (const auto& r : runes)
            m_tables.Row(testenv::kRuneTable, {{0, std::to_string(r.id)},
                                               {1, "Rune" + std::to_string(r.id / 100 % 1000)},
                                               {3, "rune.png"},
                                               {4, std::to_string(r.quality)},
                                               {5, "13"},
                                               {6, std::to_string(r.type)},
                                               {10, "12"},
                                               {12, std::to_string(r.fed)}});
        // Quality 2 needs 100 a level, quality 3 200; fed runes give 10 or 20 a level above 1.
        for (int level = 1; level <= 9; ++level)
            m_tables.Row(runerules::kRuneExpTable, {{0, std::to_string(level)},
                                                    {1, "100|200"},
                                                    {3, std::to_string(level * 10) + "|" + std::to_string(level * 20)}});
        // The tests compare tips and labels with these exact words, so a change here needs the
        // same change in the expectations. 10407 is the tip for a request without feeders, 11607
        // the refusal at the cap and 10700 the level label.
        UiText(10407, "No feeder");
        UiText(11607, "Top level");
        UiText(10700, "Lv.%d");
        UiText(11008, "Pick");
        UiText(11606, "Remove");
        UiText(10811, "Attack +%d");
    }
    void SetUp() override {
        ItemScreenTest::SetUp();
        // A fatal failure inside the base SetUp returns from that function alone. Without this
        // check the lines below would go on with a half-built fixture.
        if (HasFatalFailure()) return;
        // The frames levelup0.png to levelup2.png are added before a view opens, so the effect
        // that starts with a level-up request has pictures to play.
        std::vector<stage::SheetFrame> frames;
        for (int i = 0; i < 3; ++i) frames.push_back({"levelup" + std::to_string(i) + ".png", {{0, 0}, {10, 10}}});
        stage::Stage::Shared().Assets().AddSheet("levelup.plist", frames);
        itemtest::ResetBag(EM_ITEM_CONTAINER_RUNE, 12);
    }

    // The GUID is derived from the bag place, so place 5 holds 0x8005, and a second call for the
    // same slot uses the same GUID again. Level and experience are set after the rune is in the
    // bag, so a test that needs them in a list must call this before that list is built.
    ItemStone* Rune(int tableId, unsigned slot, int level = 1, int exp = 0) {
        auto* rune = dynamic_cast<ItemStone*>(
            itemtest::PutInBag(tableId, 0x8000 + slot, EM_ITEM_CONTAINER_RUNE, slot));
        EXPECT_NE(rune, nullptr) << tableId;
        if (!rune) return nullptr;
        rune->SetLevel(level);
        rune->SetExp(exp);
        return rune;
    }
    // The show event carries no target; the panel takes it from the selected item, so the
    // assignment must come first. Null is a valid argument and opens a panel without a target.
    RuneUpUIView* Open(Item* targetRune) {
        Pool().selectItem = targetRune;
        Push(GAME_EVENT_RUNEUP_SHOW);
        auto* view = ViewOf<RuneUpUIView, RuneUpUI>();
        EXPECT_NE(view, nullptr);
        return view;
    }
    // The picker row button that carries the rune.
    static stage::MenuButton* RowButton(const RuneUpUIView& view, const ItemStone* rune) {
        // Rows are found by the rune they carry as user data and not by position, since each
        // picker sorts its rows in its own way.
        for (stage::MenuButton* button : itemtest::NodesUnder<stage::MenuButton>(view.m_seceltNode.Get()))
            if (button->UserData() == rune) return button;
        return nullptr;
    }
    // Opens slot `slot`'s picker and picks the rune there.
    void Feed(RuneUpUIView& view, int slot, const ItemStone* rune) {
        // Takes the player's path: open the slot's picker, then press the rune's row. The selector
        // check tells the pickers apart, as a row says onButtonGoOut for the rune already in the
        // slot and onButtonSureChange when the target is being chosen.
        ASSERT_TRUE(m_driver.Activate("onButtonAdd" + std::to_string(slot)));
        stage::MenuButton* pick = RowButton(view, rune);
        ASSERT_NE(pick, nullptr);
        ASSERT_EQ(pick->SelectorName(), "onButtonSelectSingleItem");
        ASSERT_TRUE(pick->Activate());
    }
    // Null when the panel has no info node or no icon of that name, which is how a test sees that
    // there is no target.
    static ItemBtn* Icon(const RuneUpUIView& view, const std::string& name) {
        return view.infoNode() ? dynamic_cast<ItemBtn*>(view.infoNode()->ChildByName(name)) : nullptr;
    }
    // An empty slot is a null entry, so feeders need not be adjacent: slots 0 and 2 filled with 1
    // empty count as two.
    static int Filled(const RuneUpUIView& view) {
        int n = 0;
        for (const ItemStone* f : view.feeders()) n += f ? 1 : 0;
        return n;
    }
};

TEST_F(RuneUpTest, ThePreviewClimbEndsInEveryCase) {
    // The need is 100 a level. From level 7, 250 pass levels 7 and 8 and leave 50 at level 9. At
    // level 9 with 50, adding 50 stays at 100 of 100 and one more reaches the cap; yet 300 from
    // level 7 do reach it, as the needs of levels 7 to 9 add up to exactly 300. Arriving at the
    // cap gives 100 as experience, while a target that starts there keeps its 0.
    const struct {
        const char* what;
        int level, exp, add;
        int newLevel, newExp;
    } cases[] = {
        {"nothing added", 3, 20, 0, 3, 20},
        {"within the level", 5, 30, 69, 5, 99},
        {"exactly the missing experience keeps the level", 9, 50, 50, 9, 100},
        {"one more reaches the cap", 9, 50, 51, 10, 100},
        {"into the next level", 5, 30, 71, 6, 1},
        {"over two levels", 7, 0, 250, 9, 50},
        {"the sums meet the cap exactly", 7, 0, 300, 10, 100},
        {"far beyond the cap", 2, 0, 5000, 10, 100},
        {"a target at the cap", 10, 0, 40, 10, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ItemStone* goal = Rune(kAttack, 0, c.level, c.exp);
        RuneUpUIView* view = Open(goal);
        ASSERT_NE(view, nullptr);
        // No case expects -1, so a call that left its outputs untouched would fail.
        int level = -1, exp = -1;
        view->getTotalExp(c.add, level, exp);
        EXPECT_EQ(level, c.newLevel);
        EXPECT_EQ(exp, c.newExp);
    }
}

TEST_F(RuneUpTest, FeederExperienceAndTheNeedByLevel) {
    ItemStone* fresh = Rune(kAttack, 0, 1, 5);
    ItemStone* grown = Rune(kGuard, 1, 3, 7);
    // At level 1 column 12 of the rune table counts, 50 for both runes here. Above level 1 the
    // experience table takes over: row 3 holds 30|60 and quality 3 picks the second number. The
    // rune's own experience is added either way, giving 50 + 5 and 60 + 7.
    EXPECT_EQ(RuneUpUIView::getSingleItemExp(fresh), 55) << "column 12 plus its experience";
    EXPECT_EQ(RuneUpUIView::getSingleItemExp(grown), 7 + 60) << "row 3 column 3 at quality 3";
    EXPECT_EQ(RuneUpUIView::getSingleItemExp(nullptr), 0);
    // The level is the argument, not the level 3 of the rune, while the quality is the rune's and
    // picks 200 from 100|200. The table ends with row 9, so level 10 has no need and gives 0, as a
    // null rune does.
    EXPECT_EQ(RuneUpUIView::GetItemExpByLevel(4, grown), 200);
    EXPECT_EQ(RuneUpUIView::GetItemExpByLevel(10, grown), 0);
    EXPECT_EQ(RuneUpUIView::GetItemExpByLevel(4, nullptr), 0);
}

TEST_F(RuneUpTest, PanelShowsThePreviewAndMaxAtTheCap) {
    // The numbers lead to one level-up: 30 in hand, 100 needed, and a feeder worth exactly 100.
    // The second rune starts at the cap, to be chosen as the target later on.
    ItemStone* goal = Rune(kAttack, 0, 4, 30);
    ItemStone* top = Rune(kGuard, 1, 10, 0);
    ItemStone* feeder = Rune(kBigLore, 2);
    RuneUpUIView* view = Open(goal);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->m_HeroExpNum->Text(), "30/100");
    EXPECT_EQ(view->m_mLv->Text(), "Lv.4");
    ASSERT_NE(view->bar(), nullptr);
    EXPECT_FLOAT_EQ(view->bar()->getBar()->Percent(), 30.0f);
    const stage::Point marker = view->m_mProgressPos->Position();
    const stage::Size markerSize = view->m_mProgressPos->ContentSize();
    EXPECT_FLOAT_EQ(view->bar()->Position().x, marker.x);
    EXPECT_FLOAT_EQ(view->bar()->Position().y, marker.y + markerSize.height / 2);
    EXPECT_FLOAT_EQ(view->bar()->BoundingBox().origin.y, marker.y + markerSize.height / 2)
        << "the window-sized layer is not shifted by an anchor";
    // The bar is fitted to the marker by scaling, so its drawn width is the scale times the
    // unscaled content width. The tolerance allows for rounding.
    EXPECT_NEAR(view->bar()->ScaleX() * view->bar()->getBar()->ContentSize().width, markerSize.width, 0.5f);
    ItemBtn* targetIcon = Icon(*view, "target");
    ASSERT_NE(targetIcon, nullptr);
    // A tap on the target must lead to the target picker, as it does below, and not to the item's
    // detail popup.
    EXPECT_FALSE(targetIcon->isOpenDetail());

    Feed(*view, 0, feeder);
    EXPECT_FALSE(view->pickerShown());
    EXPECT_EQ(view->m_HeroExpNum->Text(), "30/100") << "130 of the 100 needed: level 5 with 30";
    EXPECT_EQ(view->m_mLv->Text(), "Lv.5");
    EXPECT_EQ(view->m_name[0]->Text(), feeder->getname());
    EXPECT_NE(Icon(*view, "feeder0"), nullptr);

    // Through the target picker to a rune at the cap, the feeder kept.
    targetIcon = Icon(*view, "target");
    // The icon is looked up again instead of kept from before the feed, so the test holds whether
    // or not feeding rebuilt the panel's icons.
    ASSERT_NE(targetIcon, nullptr);
    targetIcon->ItemBtnCallBack(targetIcon);
    ASSERT_TRUE(view->pickerShown());
    EXPECT_EQ(view->mode(), RuneUpUIView::kTargetPicker);
    stage::MenuButton* change = RowButton(*view, top);
    ASSERT_NE(change, nullptr);
    EXPECT_EQ(change->SelectorName(), "onButtonSureChange");
    ASSERT_TRUE(change->Activate());
    EXPECT_EQ(Pool().selectItem, top);
    // The kept feeder's 100 adds nothing to a target at the cap. Its experience is 0, so Max and
    // the full bar follow from the level and not from a ratio of the two numbers.
    EXPECT_EQ(view->previewLevel(), 10);
    EXPECT_EQ(view->m_HeroExpNum->Text(), "Max");
    EXPECT_FLOAT_EQ(view->bar()->getBar()->Percent(), 100.0f);

    // A feeder more is refused at the cap, the picker stays.
    ItemStone* more = Rune(kLore, 3);
    // The rune came into the bag after the panel was opened, and its row is still expected:
    // opening a picker has to read the bag anew.
    ASSERT_TRUE(m_driver.Activate("onButtonAdd1"));
    stage::MenuButton* pick = RowButton(*view, more);
    ASSERT_NE(pick, nullptr);
    FramesOf([&] { ASSERT_TRUE(pick->Activate()); });
    EXPECT_EQ(Tips(), std::vector<std::string>{"Top level"});
    EXPECT_TRUE(view->pickerShown());
    EXPECT_EQ(view->feeders()[1], nullptr);
}

TEST_F(RuneUpTest, CandidatesOfBothPickers) {
    ItemStone* goal = Rune(kAttack, 0, 2);
    ItemStone* worn = Rune(kGuard, 1);
    // Marked as worn before Open, because the first candidate list is checked straight after
    // opening.
    worn->setIsUsed(1);
    ItemStone* lore = Rune(kLore, 2);
    ItemStone* highQuality = Rune(kGuard, 3);
    ItemStone* lowLevel2 = Rune(kAttack, 4, 2);
    ItemStone* lowLevel1 = Rune(kAttack, 5, 1);
    RuneUpUIView* view = Open(goal);
    ASSERT_NE(view, nullptr);
    // The feeder list is filled on opening, before a slot is pressed. The type 5 rune leads
    // although its quality equals that of the two kAttack runes; those follow with level 1 before
    // level 2, and quality 3 comes last.
    EXPECT_EQ(view->list(), (std::vector<ItemStone*>{lore, lowLevel1, lowLevel2, highQuality}))
        << "no worn rune, no target; experience runes, then lower quality, lower level";

    Feed(*view, 1, lowLevel1);
    ASSERT_TRUE(m_driver.Activate("onButtonAdd1"));
    EXPECT_EQ(view->list(), (std::vector<ItemStone*>{lore, lowLevel2, highQuality})) << "a slotted rune leaves";
    ASSERT_NE(view->m_seceltNode->ChildByTag(RuneUpUIView::kCurrentRowTag), nullptr) << "the slot's rune on top";
    stage::MenuButton* remove = RowButton(*view, lowLevel1);
    ASSERT_NE(remove, nullptr);
    EXPECT_EQ(remove->SelectorName(), "onButtonGoOut");
    ASSERT_TRUE(remove->Activate());
    EXPECT_EQ(view->feeders()[1], nullptr);
    EXPECT_FALSE(view->pickerShown());

    Icon(*view, "target")->ItemBtnCallBack(Icon(*view, "target"));
    // The rune just taken out of slot 1 is a candidate again. The two kAttack runes share quality
    // and table id, so the level decides, 2 before 1, the reverse of the feeder order.
    EXPECT_EQ(view->list(), (std::vector<ItemStone*>{worn, highQuality, lowLevel2, lowLevel1}))
        << "no experience rune, no target; worn first, then higher quality, table id, level";
    stage::MenuButton* self = RowButton(*view, goal);
    ASSERT_NE(self, nullptr) << "the target's own row";
    EXPECT_FALSE(self->IsEnabled());

    // Closing the target picker returns to the feeders: auto-select never feeds a worn rune.
    ASSERT_TRUE(m_driver.Activate("onbuttonClose"));
    EXPECT_FALSE(view->pickerShown());
    EXPECT_FALSE(testenv::PushedEvents().Has(GAME_EVENT_RUNEUP_COLSE)) << "only the picker closes";
    // Auto-select must work from the feeder candidates again. If the target picker's list were
    // still in use, its first entry would be the worn rune.
    ASSERT_TRUE(m_driver.Activate("onButtonEquip"));
    for (const ItemStone* f : view->feeders()) EXPECT_NE(f, worn);
    ASSERT_TRUE(m_driver.Activate("onbuttonClose"));
    EXPECT_TRUE(testenv::PushedEvents().Has(GAME_EVENT_RUNEUP_COLSE));
}

TEST_F(RuneUpTest, AutoSelectStopsAtTheCapAndAtFive) {
    // From level 8 with 0 the cap is 200 away. A kLore gives 30, so seven would be needed, but the
    // five slots hold 150 and end at level 9. Two kBigLore make exactly 200 and reach level 10, so
    // the remaining slots stay empty.
    const struct {
        const char* what;
        int tableId;
        int filled, level;
    } cases[] = {
        {"seven would be needed: five", kLore, 5, 9},
        {"two reach the cap exactly", kBigLore, 2, 10},
        {"worth nothing: nothing changes", kDust, 0, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        itemtest::ResetBag(EM_ITEM_CONTAINER_RUNE, 12);
        ItemStone* goal = Rune(kAttack, 0, 8, 0);
        for (unsigned i = 1; i <= 7; ++i) Rune(c.tableId, i);
        RuneUpUIView* view = Open(goal);
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(m_driver.Activate("onButtonEquip"));
        EXPECT_EQ(Filled(*view), c.filled);
        EXPECT_EQ(view->previewLevel(), c.level);
        if (c.level < runerules::kMaxLevel) continue;
        FramesOf([&] { ASSERT_TRUE(m_driver.Activate("onButtonEquip")); });
        EXPECT_EQ(Tips(), std::vector<std::string>{"Top level"}) << "at the cap already";
        EXPECT_EQ(Filled(*view), c.filled);
    }
}

TEST_F(RuneUpTest, LevelUpAsksForValuableFeedersSendsAndWaitsForTheNotice) {
    // Bag places 3, 5 and 6 differ from the panel slots 0 and 2 used below, so the packet checks
    // can tell a bag place from a slot number.
    ItemStone* goal = Rune(kAttack, 3, 2);
    ItemStone* cheap = Rune(kLore, 5);
    ItemStone* valuable = Rune(kGuard, 6);
    RuneUpUIView* view = Open(goal);
    ASSERT_NE(view, nullptr);
    // With empty slots the press ends in the tip, before any request is built or sent.
    auto frames = FramesOf([&] { ASSERT_TRUE(m_driver.Activate("onButtonHero")); });
    EXPECT_EQ(Tips(), std::vector<std::string>{"No feeder"});
    EXPECT_TRUE(frames.empty());

    // A cheap feeder in slot 2 goes at once, paired with its position; the effect plays.
    Feed(*view, 2, cheap);
    frames = FramesOf([&] { ASSERT_TRUE(m_driver.Activate("onButtonHero")); });
    auto sent = nettest::OnlyPacket<CGAskRuneStoneUpgradePacket>(frames);
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->m_rune, goal->GetGUID());
    EXPECT_EQ(sent->m_kind, 3);
    ASSERT_EQ(sent->m_count, 1);
    EXPECT_EQ(sent->m_materials[0].m_stone, cheap->GetGUID());
    // The count field holds the feeder's bag place, 5, and neither an amount nor its panel slot 2.
    EXPECT_EQ(sent->m_materials[0].m_count, 5);
    EXPECT_NE(dynamic_cast<EffectAnimation*>(view->ChildByTag(RuneUpUIView::kEffectTag)), nullptr);
    Push(GAME_EVENT_DYNAMIC_LOAD_CLOSE);
    EXPECT_EQ(Filled(*view), 1) << "the feeders stay until the notice";

    // A quality-3 feeder asks first.
    Feed(*view, 0, valuable);
    // The cheap rune still lies in slot 2, so two feeders are up for the request. The one of
    // quality 3 is enough to hold the whole request back until the dialog is answered.
    frames = FramesOf([&] { ASSERT_TRUE(m_driver.Activate("onButtonHero")); });
    EXPECT_TRUE(frames.empty());
    const auto dialogs = itemtest::NodesUnder<ModalDialogView>(view);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs.front()->Tag(), RuneUpUIView::kConfirmDialogTag);
    // Button 0 is the yes. Feeders go out in slot order with empty slots skipped, so slot 0 comes
    // first with bag place 6 and slot 2 follows, although it was filled earlier.
    frames = FramesOf([&] { view->dialogDidClick(0, dialogs.front()); });
    sent = nettest::OnlyPacket<CGAskRuneStoneUpgradePacket>(frames);
    ASSERT_NE(sent, nullptr);
    ASSERT_EQ(sent->m_count, 2);
    EXPECT_EQ(sent->m_materials[0].m_stone, valuable->GetGUID());
    EXPECT_EQ(sent->m_materials[0].m_count, 6);
    EXPECT_EQ(sent->m_materials[1].m_stone, cheap->GetGUID());
    Push(GAME_EVENT_DYNAMIC_LOAD_CLOSE);
    Settle();
    EXPECT_EQ(itemtest::NodesUnder<ModalDialogView>(view).size(), 0u);

    // The rune notice empties the slots.
    Push(GAME_EVENT_RUNE_TIP);
    EXPECT_EQ(Filled(*view), 0);
    EXPECT_EQ(view->m_name[0]->Text(), "");
}

TEST_F(RuneUpTest, AFeederPopupLeavesTheTargetAndNoTargetSendsNothing) {
    ItemStone* goal = Rune(kAttack, 0, 2);
    ItemStone* feeder = Rune(kLore, 1);
    RuneUpUIView* view = Open(goal);
    ASSERT_NE(view, nullptr);
    Feed(*view, 0, feeder);
    Settle();
    ItemBtn* icon = Icon(*view, "feeder0");
    ASSERT_NE(icon, nullptr);
    // Unlike the target's icon, a feeder's icon opens the detail popup. The request sent
    // afterwards must still name the target, so opening and closing the popup may not leave the
    // feeder behind as the selected item.
    icon->ItemBtnCallBack(icon);
    const auto popups = itemtest::NodesUnder<ItemInfo>(stage::Stage::Shared().RunningScene());
    ASSERT_EQ(popups.size(), 1u);
    popups.front()->closeView();
    Settle();
    auto frames = FramesOf([&] { ASSERT_TRUE(m_driver.Activate("onButtonHero")); });
    auto sent = nettest::OnlyPacket<CGAskRuneStoneUpgradePacket>(frames);
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->m_rune, goal->GetGUID());
    Push(GAME_EVENT_DYNAMIC_LOAD_CLOSE);

    // A selected item that is no rune of the bag: an empty panel and nothing sent.
    view = Open(nullptr);
    // Opening again starts with empty slots. The feeder was sent before, but no server answer took
    // it from the bag, so Feed finds it among the candidates once more.
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Icon(*view, "target"), nullptr);
    Feed(*view, 0, feeder);
    frames = FramesOf([&] { ASSERT_TRUE(m_driver.Activate("onButtonHero")); });
    EXPECT_TRUE(frames.empty());
}

// Works on the real layout file without tables or a bag. The search path and the loader,
// registered under the view's class name, must be in place before the layout is read.
class RuneUpLayoutTest : public testenv::LayoutBindingTest {
protected:
    void SetUp() override {
        LayoutBindingTest::SetUp();
        sys::FileUtils::Shared().AddSearchPath(std::string(GAME_SOURCE_DIR) + "/Resources/layouts/item/");
        m_reader.Register("RuneUpUIView", RuneUpLoader::loader());
    }
};

TEST_F(RuneUpLayoutTest, BindsItsWholeView) {
    auto* view = Read<RuneUpUIView>("RuneUp.ccbi");
    ASSERT_NE(view, nullptr);
    // Bindings are gathered as plain addresses so that one loop can check them and report a
    // missing one by index. These take 0 to 14; from 15 on come four for each slot, so index 20 is
    // the second slot's m_labelbg.
    std::vector<const void*> members = {
        view->mMainNavg.Get(),     view->mMainStatus.Get(),    view->m_newitem.Get(),   view->m_newbg.Get(),
        view->m_newlabel.Get(),    view->m_titleTxt.Get(),     view->m_heroBtnlabel.Get(),
        view->m_equipBtnlabel.Get(), view->m_mLv.Get(),        view->m_mDec.Get(),      view->m_HeroExpNum.Get(),
        view->m_mProgressPos.Get(), view->m_heroUpgradeNode.Get(), view->m_seceltNode.Get(), view->m_expNode.Get()};
    // The casts give the braced list one element type, without which the range for would not
    // compile.
    for (int i = 0; i < RuneUpUIView::kSlots; ++i)
        for (const void* m : {static_cast<const void*>(view->m_itembg[i].Get()),
                              static_cast<const void*>(view->m_labelbg[i].Get()),
                              static_cast<const void*>(view->m_name[i].Get()),
                              static_cast<const void*>(view->m_addHeroBtn[i].Get())})
            members.push_back(m);
    for (std::size_t i = 0; i < members.size(); ++i) EXPECT_NE(members[i], nullptr) << i;
    EXPECT_EQ(testenv::UnhandledSelectors(*view), std::vector<std::string>{});
    // Binding order and layout tags must agree: the button bound at index i carries tag i.
    for (int i = 0; i < RuneUpUIView::kSlots; ++i) EXPECT_EQ(view->m_addHeroBtn[i]->Tag(), i);
    // No target has been given here, so this is the text the view has after loading, with the
    // picker still hidden.
    EXPECT_EQ(view->m_HeroExpNum->Text(), "0/2");
    EXPECT_FALSE(view->m_seceltNode->IsVisible());
}

}  // namespace
