// Tests for the reward list pop-up: its rows and sizes, what a row shows, its confirm with and
// without a tutorial step, a screen's own confirm handler and its touches.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DataPool.h"
#include "GetGoodsListUIView.h"
#include "GuideData.h"
#include "ItemEquip.h"
#include "ModelTables.h"
#include "ObjectManager.h"
#include "ObjectSelf.h"
#include "PlayerData.h"
#include "ScreenKit.h"
#include "stage/Menu.h"
#include "stage/Sprite.h"
#include "stage/Stage.h"
#include "stage/TextLabel.h"

namespace {

using stage::Point;

// The first line names the columns, the second gives their types and the rest are rows. The tests
// read 545 back as the title "Rewards" and 913 as the name in the gems row, so a changed text here
// has to change there too.
const char* const kLang =
    "id\ttext\tok\n"
    "INT\tSTRING\tINT\n"
    "545\tRewards\t1\n"
    "912\tGold\t1\n"
    "913\tGems\t1\n"
    "914\tExperience\t1\n";
// Steps 11 and 12 share group 1. TheConfirm needs 11 to be the current step after SetTipGroup(0)
// and asserts it before each case.
const char* const kGuide =
    "step\tgroup\treport\tc3\tc4\tc5\tlayout\n"
    "INT\tINT\tINT\tINT\tSTRING\tINT\tSTRING\n"
    "11\t1\t-1\t0\t-1\t-1\tHostA\n"
    "12\t1\t-1\t0\t-1\t-1\tHostB\n";

// These ids have to match column 0 of the rows that SetUp adds: the stone and the ore go to the
// common item table, the blade to the equipment table.
constexpr int kStone = 12010001;
constexpr int kOre = 12010002;
constexpr int kBlade = 10010001;

// The screen the pop-up lies over; its own confirm handler closes the pop-up when told to.
class GoodsOwner : public BaseView {
public:
    // The call is counted before the close, so the count holds whether or not the handler closes
    // anything.
    void onCustom(stage::Node*) {
        ++customCalls;
        if (closeOnCustom && popup) popup->closeGoodsListView();
    }
    // Open overwrites this plain pointer and nothing clears it after a close, so it may be used
    // only while the latest pop-up is alive.
    GetGoodsListUIView* popup = nullptr;
    int customCalls = 0;
    bool closeOnCustom = false;
};

class GoodsListPopupTest : public testenv::ScreenTest {
protected:
    // The order matters: texts and model rows are registered before the registry starts, and the
    // self object is created before getSelf() is used to set its level.
    void SetUp() override {
        ScreenTest::SetUp();
        stage::Stage::Shared().Assets().SetPermissive(true);
        m_tables.Register(21, kLang);
        m_tables.Register(29, kGuide);
        // Column 21 holds the quality behind a row's frame and name colour: the stone's 3 shows as
        // HeroIcon_2 with a blue name.
        m_model.Row(testenv::kCommonItemTable,
                    {{0, "12010001"}, {1, "Stone"}, {3, "icon_stone.png"}, {21, "3"}});
        m_model.Row(testenv::kCommonItemTable, {{0, "12010002"}, {1, "Ore"}, {3, "icon_ore.png"}, {21, "9"}});
        // Equipment keeps its quality in column 37 instead: the blade's 4 shows as HeroIcon_3 with
        // a purple name.
        m_model.Row(testenv::kEquipTable, {{0, "10010001"}, {1, "Blade"}, {3, "icon_blade.png"}, {37, "4"}});
        m_model.RegisterAll();
        StartRegistry();
        Enter(SceneManger::SCENE_STATUS_MAIN);
        DataPool::GetSingleton()->getObjectManager()->CreateObject(OBJECT_TYPE_SELF, X_GUID(0x5E1F));
        DataPool::GetSingleton()->getObjectManager()->getSelf()->GetPlayerData()->SetLevel(1);
        // front() needs a list that is not empty, so this comes after the main scene is entered.
        m_controller = UISystem::GetSingleton()->getAllUI().front().get();

        m_owner = BaseView::Make<GoodsOwner>();
        // The owner carries the controller as its user data; TheConfirm sets the tutorial step on
        // that same controller.
        m_owner->SetUserData(m_controller);
        // The button lies at the middle of the 640 x 960 area, under the pop-up, and its
        // activation count tells whether a touch got through.
        m_beneath = ShowWithButton(m_owner, stage::Size{640, 960}, Point{320, 480});
    }

    Item* MakeItem(int id) { return DataPool::GetSingleton()->getObjectManager()->CreateItem(id, X_GUID()); }
    // The record is moved into the pop-up, so a test fills it first. Creating the pop-up does not
    // attach it; AddChild does, and the owner's pointer is set before any tap can reach onCustom.
    GetGoodsListUIView* Open(std::unique_ptr<GetGoods> goods) {
        GetGoodsListUIView* popup = GetGoodsListUIView::createGoodsList(std::move(goods), m_owner);
        m_owner->AddChild(popup);
        m_owner->popup = popup;
        return popup;
    }
    // The texts of the labels of the row's cell (the table's cell 2 x row).
    std::vector<std::string> RowTexts(GetGoodsListUIView* popup, std::size_t row) {
        std::vector<std::string> texts;
        stage::TableCell* cell = popup->getTable()->CellAtIndex(2 * row);
        if (!cell) return {"<no cell>"};
        for (const char* name : {"goodsName", "goodsCount"})
            if (auto* label = dynamic_cast<stage::TextLabel*>(cell->FindByName(name)))
                texts.push_back(label->Text());
        return texts;
    }

    testenv::ModelTables m_model;
    // SetUp takes this with get(), so the pointer does not keep the controller alive.
    UI* m_controller = nullptr;
    GoodsOwner* m_owner = nullptr;
    stage::MenuButton* m_beneath = nullptr;
};

// One amount that is not zero and two items make three rows; gold and experience stay unset and
// add none.
TEST_F(GoodsListPopupTest, AmountsComeFirstAndThreeRowsScroll) {
    auto goods = std::make_unique<GetGoods>();
    goods->gems = 50;
    goods->addResolveItem(MakeItem(kStone), 2, EM_ITEM_CONTAINER_GOODS);
    goods->addResolveItem(MakeItem(kBlade), 1, EM_ITEM_CONTAINER_EQUIP);
    GetGoodsListUIView* popup = Open(std::move(goods));

    EXPECT_EQ(popup->getRows(), 3);
    EXPECT_EQ(popup->getAmountRows(), 1);
    EXPECT_TRUE(popup->isScrolling());
    // 0.48 x 960 is 460.8 for the pop-up, and the table below gets 0.294 x 960 = 282.24.
    EXPECT_FLOAT_EQ(popup->getPopupSize().height, 0.48f * 960);
    stage::TablePane* table = popup->getTable();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->LocalZ(), GetGoodsListUIView::kTableZ);
    EXPECT_FLOAT_EQ(table->ContentSize().height, 0.294f * 960);
    // Three rows take two cells each, a content cell and a spacer, which makes 6.
    EXPECT_EQ(table->CellCount(), 6u);
    EXPECT_EQ(RowTexts(popup, 0), (std::vector<std::string>{"Gems", "x50"}));
    EXPECT_EQ(RowTexts(popup, 1), (std::vector<std::string>{"Stone", "x2"}));
    EXPECT_EQ(RowTexts(popup, 2), (std::vector<std::string>{"Blade", "x1"}));
    ASSERT_NE(table->CellAtIndex(1), nullptr);
    EXPECT_EQ(table->CellAtIndex(1)->ChildCount(), 0u) << "odd cells are spacers";
    EXPECT_EQ(m_driver.LabelText("goodsTitle"), "Rewards");

    // A drag on the list scrolls it; nothing beneath the pop-up is touched.
    const float before = table->Offset().y;
    // The drag starts at the table's centre, so the list itself has to take it. Only a change of
    // offset is checked, not its direction or size.
    const Point middle = stage::testing::ScreenDriver::CentreOf(*table);
    m_driver.Drag(middle, middle + Point{0, 120});
    EXPECT_NE(table->Offset().y, before);
    m_driver.Tap(Point{20, 20});
    EXPECT_EQ(m_beneath->Activations(), 0u);
    // The tap near the corner must not close the pop-up either.
    EXPECT_EQ(popup->Parent(), m_owner);
}

// Rows are the amounts that are not zero plus the items. Each of the first two adds 0.1 to the
// 0.18 of an empty pop-up: 7 experience and one item make two rows, so 0.38 x 960 = 364.8. The
// third brings the pop-up to 0.48 but the table only to 0.294, less than three full rows.
TEST_F(GoodsListPopupTest, HeightsByRows) {
    const struct {
        int gold, gems, experience, items;
        float height;       // of the window
        float tableHeight;  // of the window; 0 for no table
    } cases[] = {
        {0, 0, 0, 0, 0.18f, 0.0f},
        {100, 0, 0, 0, 0.28f, 0.1f},
        {0, 0, 7, 1, 0.38f, 0.2f},
        {1, 1, 1, 0, 0.48f, 0.294f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        auto goods = std::make_unique<GetGoods>();
        goods->gold = c.gold;
        goods->gems = c.gems;
        goods->experience = c.experience;
        for (int i = 0; i < c.items; ++i) goods->addResolveItem(MakeItem(kOre), 1, EM_ITEM_CONTAINER_GOODS);
        GetGoodsListUIView* popup = Open(std::move(goods));
        EXPECT_FLOAT_EQ(popup->getPopupSize().height, c.height * 960);
        EXPECT_FLOAT_EQ(popup->getPopupSize().width, 0.8f * 640);
        // An empty record builds no table at all, while the title and the confirm button checked
        // below are still there.
        if (c.tableHeight == 0.0f) {
            EXPECT_EQ(popup->getTable(), nullptr);
        } else {
            ASSERT_NE(popup->getTable(), nullptr);
            EXPECT_FLOAT_EQ(popup->getTable()->ContentSize().height, c.tableHeight * 960);
        }
        EXPECT_EQ(m_driver.LabelText("goodsTitle"), "Rewards");
        EXPECT_NE(popup->getEnsureButton(), nullptr);
        // Each round closes its pop-up and steps once, so the next case starts without it and the
        // live count after the loop can be 0.
        popup->closeGoodsListView();
        m_driver.Step();
    }
    EXPECT_EQ(stage::Object::LiveCount("GetGoodsListUIView"), 0);
}

TEST_F(GoodsListPopupTest, WhatARowShows) {
    auto goods = std::make_unique<GetGoods>();
    // The completion level is set through ItemEquip, so the cast is checked before it is used.
    ItemEquip* blade = dynamic_cast<ItemEquip*>(MakeItem(kBlade));
    ASSERT_NE(blade, nullptr);
    blade->SetCompletionLvl(3);
    goods->addResolveItem(MakeItem(kStone), 1, EM_ITEM_CONTAINER_GOODS);
    goods->addResolveItem(blade, 1, EM_ITEM_CONTAINER_EQUIP);
    goods->addResolveItem(MakeItem(kOre), 4, EM_ITEM_CONTAINER_RUNE);
    GetGoodsListUIView* popup = Open(std::move(goods));
    stage::TablePane* table = popup->getTable();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->CellCount(), 6u);

    // The completion level 3 set on the blade picks HR_EquipJie_3.png; the stone has no such mark.
    const struct {
        std::size_t row;
        const char* frame;
        stage::Color3 name;
        const char* completion;
    } cases[] = {
        {0, "ZV_Public_HeroIcon_2.png", {30, 144, 255}, ""},
        {1, "ZV_Public_HeroIcon_3.png", {225, 0, 225}, "HR_EquipJie_3.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        stage::TableCell* cell = table->CellAtIndex(2 * c.row);
        ASSERT_NE(cell, nullptr);
        auto* frame = dynamic_cast<stage::Sprite*>(cell->FindByName("goodsFrame"));
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->FrameName(), c.frame);
        const stage::Node* name = cell->FindByName("goodsName");
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->Color(), c.name);
        auto* mark = dynamic_cast<stage::Sprite*>(cell->FindByName("goodsCompletion"));
        // A missing mark reads as an empty string, which lets both cases share one comparison.
        EXPECT_EQ(mark ? mark->FrameName() : std::string(), c.completion);
    }
    // The rune (container 2) leaves its row empty.
    stage::TableCell* rune = table->CellAtIndex(4);
    ASSERT_NE(rune, nullptr);
    EXPECT_EQ(rune->ChildCount(), 0u);

    // A quality without a colour of the pop-up's own keeps the name's gold.
    stage::TextLabel* label = stage::TextLabel::Create("x", "Microsoft YaHei", 24);
    label->SetColor(stage::Color3{247, 206, 0});
    // Quality 9 must leave the colour set just before; the call with 6 then shows that the same
    // label does change for a known quality.
    GetGoodsListUIView::setFontColor(label, 9);
    EXPECT_EQ(label->Color(), (stage::Color3{247, 206, 0}));
    GetGoodsListUIView::setFontColor(label, 6);
    EXPECT_EQ(label->Color(), (stage::Color3{225, 0, 0}));
}

// Each case opens an empty record, since the confirm button is there without any rows.
TEST_F(GoodsListPopupTest, TheConfirm) {
    const struct {
        const char* what;
        int guideStep;  // of the owner's controller
        bool custom;    // a screen's own handler, which closes the pop-up itself
        bool tutorialMoves;
    } cases[] = {
        {"own confirm", -1, false, false},
        {"own confirm in a tutorial step", 11, false, true},
        {"a screen's handler", 11, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GuideData& guide = *DataPool::GetSingleton()->getGuideData();
        // The second case moves the tutorial on, so the progress is set back to step 11 in each
        // round.
        guide.Initial();
        guide.SetTipGroup(0);
        ASSERT_EQ(guide.getCurStep(), 11);
        m_controller->setGuideStep(c.guideStep);
        m_owner->customCalls = 0;
        m_owner->closeOnCustom = c.custom;
        GetGoodsListUIView* popup = Open(std::make_unique<GetGoods>());
        // This reference keeps the closed pop-up alive, so that its parent and owner can still be
        // read after the tap.
        stage::Ptr<GetGoodsListUIView> watch(popup);
        // The handler replaces the pop-up's own confirm: the controller is at step 11 here too,
        // yet the tutorial stays put, and the pop-up closes only because onCustom closes it.
        if (c.custom) popup->setSelector(m_owner, &GoodsOwner::onCustom);
        ASSERT_TRUE(m_driver.TapNode("goodsEnsure"));
        EXPECT_EQ(m_owner->customCalls, c.custom ? 1 : 0);
        // A last step of 11 means the confirm finished that step; -1 means that no step was
        // finished since the reset.
        EXPECT_EQ(guide.getLastStep(), c.tutorialMoves ? 11 : -1);
        EXPECT_EQ(popup->Parent(), nullptr);
        EXPECT_EQ(popup->getOwner(), nullptr);
        EXPECT_EQ(m_beneath->Activations(), 0u);
        // The reference is dropped before the step; held any longer, it would keep the pop-up in
        // the live count.
        watch.Reset();
        m_driver.Step();
    }
    EXPECT_EQ(stage::Object::LiveCount("GetGoodsListUIView"), 0);
}

TEST_F(GoodsListPopupTest, AGreyConfirmStillReacts) {
    GetGoodsListUIView* popup = Open(std::make_unique<GetGoods>());
    // Passing false changes the button's frame to grey but does not disable it: the tap below
    // still closes the pop-up.
    popup->setEnsureBtn("HR_TXT_Later.png", false);
    EXPECT_EQ(m_driver.FrameName("goodsEnsure"), "HR_ComTwoBtn_Gray.png");
    EXPECT_EQ(m_driver.FrameName("goodsEnsureLabel"), "HR_TXT_Later.png");
    stage::Ptr<GetGoodsListUIView> watch(popup);
    ASSERT_TRUE(m_driver.TapNode("goodsEnsure"));
    EXPECT_EQ(popup->Parent(), nullptr);
}

// A record that tells when it is destroyed.
class CountedGoods : public GetGoods {
public:
    // The counter is held by reference and must outlive the record, so the test closes the pop-up
    // before its local counter goes out of scope.
    explicit CountedGoods(int& destroyed) : m_destroyed(destroyed) {}
    // The pop-up receives the record as a GetGoods pointer, so this runs only because the base
    // destructor is virtual. Counting, rather than setting a flag, would show a second destruction
    // as 2.
    ~CountedGoods() override { ++m_destroyed; }

private:
    int& m_destroyed;
};

TEST_F(GoodsListPopupTest, TheRecordGoesWithThePopupOnce) {
    int destroyed = 0;
    GetGoodsListUIView* popup = Open(std::make_unique<CountedGoods>(destroyed));
    m_driver.Step();
    // The record must survive a step while the pop-up is open.
    EXPECT_EQ(destroyed, 0);
    popup->closeGoodsListView();
    m_driver.Step();
    EXPECT_EQ(destroyed, 1);
}

}  // namespace
