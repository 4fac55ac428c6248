// Hero and item cells and the item detail pop-up, driven by touches on stage.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommonItemIcon.h"
#include "DataPool.h"
#include "EquipBtn.h"
#include "GlobalData.h"
#include "HeroIcon.h"
#include "Item.h"
#include "ItemBtn.h"
#include "LoadPvrCczImage.h"
#include "LogicTouchItem.h"
#include "ModelFixtures.h"
#include "ObjectHero.h"
#include "ObjectManager.h"
#include "ScreenDriver.h"
#include "SettingData.h"
#include "SoundSystem.h"
#include "item/ItemInfo.h"
#include "stage/GlyphLabel.h"
#include "stage/Layer.h"
#include "stage/Menu.h"
#include "stage/Stage.h"
#include "stage/TextLabel.h"
#include "system/Audio.h"

namespace {

constexpr int kLangUiTable = 22;
constexpr int kNoPreviewGoods = 12019999;  // a goods id without a row, so without a preview
// AddRows writes 4 into column 5 of this hero's row, and the cell is expected to show
// ZV_Public_HeroIcon_3.png. The table value is one higher than the number in the image name.
constexpr int kFourthFrameHero = 60;       // column 5 is 4

// Records the taps a cell reports and what the pool held at that moment.
class TapRecorder : public stage::Layer {
public:
    // Takes its snapshot inside the callback, because afterwards it would be too late to tell
    // whether the cell ran its handler before or after setting the pool's current item. One entry
    // goes into senders, selectedAtTap and frontChildrenAtTap per call, so the same index in the
    // three lists belongs to the same tap.
    void onTap(stage::Node* sender) {
        senders.push_back(sender);
        const DataPool* pool = DataPool::GetSingletonPtr();
        // A null entry can mean that nothing was selected or that there was no pool at all.
        selectedAtTap.push_back(pool ? pool->selectItem : nullptr);
        stage::Node* front = stage::Stage::Shared().Touches().FrontNode();
        frontChildrenAtTap.push_back(front ? front->ChildCount() : 0);
    }
    void onMoved(stage::Node* sender) { moved.push_back(sender); }
    void onEnded(stage::Node* sender) { ended.push_back(sender); }

    // Plain pointers that own nothing. They serve for comparing identity and counting, and may
    // outlive the cells they name, so don't dereference an old entry.
    std::vector<stage::Node*> senders, moved, ended;
    std::vector<Item*> selectedAtTap;
    std::vector<std::size_t> frontChildrenAtTap;
};

class IconCellsTest : public testenv::ModelTest {
protected:
    void AddRows(testenv::ModelTables& tables) override {
        tables.Define(kLangUiTable, {"LangUI.tab", 3, {}, {1}, {}});
        // Supplies the word "none", which ItemCellCountRules expects on a cell whose count is zero
        // or negative.
        tables.Row(kLangUiTable, {{0, "11603"}, {1, "none"}, {2, "1"}});
        // Column 50 holds the bare portrait name. The icon is expected to report it as
        // zhfx_hero60.png, which is why SetUp registers the art under the prefixed name.
        tables.Row(testenv::kHeroAttrTable,
                   {{0, std::to_string(kFourthFrameHero)}, {5, "4"}, {50, "hero60.png"}});
    }

    void SetUp() override {
        ModelTest::SetUp();
        stage::Stage& stage = stage::Stage::Shared();
        // The positions in the tests are stage points within this 640 by 960 frame, so (320, 480)
        // is its middle.
        stage.SetFrameSize(640, 960);
        // A cell's scale depends on this global value, and ItemCellCountRules changes it to 0.5,
        // so it is set again before each test.
        GlobalData::GetSingleton()->m_scale = 1.0f;
        stage::AssetCatalog& art = stage.Assets();
        for (int q = 0; q <= 7; ++q)
            art.AddImage("ZV_Public_HeroIcon_" + std::to_string(q) + ".png", stage::Size{100, 100});
        for (const char* file :
             {"potion.png", "zhfx_hero5.jpg", "zhfx_hero60.png", "ZV_star.png", "ZV_Public_Common_Green.png",
              "ZV_equipInfo_BG.png", "ZV_equip_introduction_bg.png", "ZV_equip_introduction.png",
              "ZV_Public_tit_Close.png", "ZV_Public_tit_Close_1.png"})
            art.AddImage(file, stage::Size{80, 80});
        art.AddFont("n_qianghuadengji.fnt", stage::Size{10, 20});
        // The texture and its sheet have to be in the catalogue before loadPvrCcz is given their
        // common base name. This makes ZV_Team_HeadBg.png a cached frame, while the files added
        // above are plain images. TouchSpritesNeedACachedFrameAndFollowTheFinger relies on that
        // difference.
        art.AddImage("cells.pvr.ccz", stage::Size{256, 256});
        art.AddSheet("cells.plist", {{"ZV_Team_HeadBg.png", stage::Rect{{0, 0}, {60, 60}}}});
        LoadPvrCczImage::GetSingleton()->loadPvrCcz("cells", false);

        // Showing the layer is separate from making it the touch system's front node. The item
        // cell tap test does the latter itself, since having no front node is one of its cases.
        m_front = stage::Layer::Create();
        m_driver.Show(m_front.Get());
        // The cells get the recorder as their callback target. It is not put on the stage, so this
        // fixture's pointer is what holds on to it.
        m_recorder = stage::Create<TapRecorder>();
    }

    void TearDown() override {
        // A test may have made m_front the front node of the shared stage. Clearing it first keeps
        // that reference from outlasting the fixture that owns the layer.
        stage::Stage::Shared().Touches().SetFrontNode(nullptr);
        ModelTest::TearDown();
    }

    // Labels and glyph labels directly on the cell: text and position.
    struct Shown {
        std::string text;
        stage::Point at;
    };
    // Looks at direct children only and keeps their order, so the expected lists depend on the
    // order in which a cell adds its labels. Visibility is not considered: a hidden label would be
    // listed too.
    static std::vector<Shown> Captions(const stage::Node& cell) {
        std::vector<Shown> shown;
        for (const stage::Ptr<stage::Node>& child : cell.Children()) {
            if (const auto* label = dynamic_cast<const stage::TextLabel*>(child.Get()))
                shown.push_back({label->Text(), label->Position()});
            if (const auto* glyphs = dynamic_cast<const stage::GlyphLabel*>(child.Get()))
                shown.push_back({glyphs->Text(), glyphs->Position()});
        }
        return shown;
    }

    stage::testing::ScreenDriver m_driver;
    stage::Ptr<stage::Layer> m_front;
    stage::Ptr<TapRecorder> m_recorder;
};

// Compares the full list of captions per cell, so a surplus label fails the test just as a missing
// one does.
TEST_F(IconCellsTest, ItemCellCountRules) {
    struct Case {
        int count;
        int second;
        bool showCount;
        std::vector<std::string> texts;
    };
    // A count of 1 gets no caption, and zero or less reads "none". A second number appears only in
    // the rows where it is above 1, and then even if the count itself is silent: {1, 4} gives just
    // "4", while {12, 3} gives "12" and then "3". With showCount false, the 12 stays hidden.
    const std::vector<Case> cases{
        {1, 1, true, {}},   {0, 1, true, {"none"}}, {-3, 1, true, {"none"}},    {12, 1, true, {"12"}},
        {12, 1, false, {}}, {1, 4, true, {"4"}},    {12, 3, true, {"12", "3"}},
    };
    for (const Case& c : cases) {
        ItemBtn* cell = ItemBtn::createInst(3, "potion.png", c.count, testenv::kFixturePotion, c.second, -1,
                                            false, c.showCount);
        ASSERT_NE(cell, nullptr);
        std::vector<std::string> texts;
        for (const Shown& s : Captions(*cell)) texts.push_back(s.text);
        EXPECT_EQ(texts, c.texts) << "count " << c.count << ", second " << c.second;
    }
    // The count stands at the bottom right of the 100-point face, centred at (50, 50).
    ItemBtn* cell = ItemBtn::createInst(3, "potion.png", 12, testenv::kFixturePotion, 1, -1, false, true);
    const std::vector<Shown> shown = Captions(*cell);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].at, (stage::Point{97, 0}));
    EXPECT_EQ(cell->getFace()->ContentSize(), (stage::Size{100, 100}));
    EXPECT_EQ(cell->getIcon()->Color(), (stage::Color3{255, 255, 255}));

    ItemBtn* grey = ItemBtn::createInst(3, "potion.png", 1, testenv::kFixturePotion, 1, -1, true, true);
    EXPECT_EQ(grey->getIcon()->Color(), (stage::Color3{166, 166, 166}));
    EXPECT_EQ(grey->getFace()->Color(), grey->getIcon()->Color());
    // setSize multiplies its argument by the global scale: 1.5 * 0.5 = 0.75. The scale is changed
    // after the cell was made, so this also shows that setSize reads the current value.
    GlobalData::GetSingleton()->m_scale = 0.5f;
    grey->setSize(1.5f);
    EXPECT_FLOAT_EQ(grey->ScaleX(), 0.75f);
}

// Runs three rounds: goods with a row, goods without one, and known goods while no front node
// exists. The last has nowhere to put a pop-up, so the selection must not stay behind.
TEST_F(IconCellsTest, ItemCellTapRunsTheHandlerThenSelectsThePreviewThenOpensTheDetail) {
    Item* preview = Objects().FindFakeItem(testenv::kFixturePotion, ObjectManager::common);
    ASSERT_NE(preview, nullptr);
    struct Case {
        int itemId;
        bool front;
    };
    for (const Case& c : {Case{testenv::kFixturePotion, true}, Case{kNoPreviewGoods, true},
                          Case{testenv::kFixturePotion, false}}) {
        // Drops the cell and the pop-up of the previous round. Otherwise the search for an
        // ItemInfo further down could find the old one, and the count of one child would be wrong.
        m_front->RemoveAllChildren();
        // Without this reset, the item selected in the previous round would still be there when
        // the handler runs, and the check that the handler comes first would fail.
        Pool().selectItem = nullptr;
        m_recorder->senders.clear();
        m_recorder->selectedAtTap.clear();
        stage::Stage::Shared().Touches().SetFrontNode(c.front ? m_front.Get() : nullptr);
        ItemBtn* cell = ItemBtn::createInst(3, "potion.png", 7, c.itemId, 1, -1, false, true);
        cell->setSelector(m_recorder.Get(), &TapRecorder::onTap);
        cell->SetPosition(320, 300);
        m_front->AddChild(cell);

        ASSERT_TRUE(m_driver.TapNode(cell));
        ASSERT_EQ(m_recorder->senders, (std::vector<stage::Node*>{cell}));
        EXPECT_EQ(m_recorder->selectedAtTap.front(), nullptr) << "the handler runs first";
        Item* selected = Pool().selectItem;
        if (!c.front) {
            EXPECT_EQ(selected, nullptr) << "no pop-up opens: the current item is put back at once";
            // The one child is the tapped cell itself.
            EXPECT_TRUE(m_front->Children().size() == 1u) << "no front node: nothing is added";
            continue;
        }
        ASSERT_NE(selected, nullptr);
        // Holds for the goods id without a row as well: the tap still yields an item carrying that
        // id, and the count of 7 comes from the cell.
        EXPECT_EQ(selected->GetTableId(), c.itemId);
        EXPECT_EQ(selected->GetCount(), 7);
        if (c.itemId == testenv::kFixturePotion) {
            // Pointer equality matters here. The selected item is the same object that
            // FindFakeItem returns, so the count of 7 checked above is now visible to other users
            // of that preview.
            EXPECT_EQ(selected, preview) << "the shared preview";
        }

        ItemInfo* info = nullptr;
        for (const stage::Ptr<stage::Node>& child : m_front->Children())
            if (auto* found = dynamic_cast<ItemInfo*>(child.Get())) info = found;
        if (c.front) {
            ASSERT_NE(info, nullptr);
            // The pop-up is expected at the shared kPopupZ, the same order that the detail test
            // uses when it adds an ItemInfo by hand.
            EXPECT_EQ(info->LocalZ(), ItemBtn::kPopupZ);
        } else {
            EXPECT_EQ(info, nullptr) << "no front node: nothing is added";
        }
    }
}

TEST_F(IconCellsTest, HeroIconTapsUnderFivePointsInside) {
    ObjectHero* hero = MakeHero(1, testenv::kFixtureHero);
    struct Case {
        stage::Point moveBy;
        bool fires;
    };
    // The limit is strict: a move of exactly 5 points cancels the tap, while 4.9 still counts. A
    // move of (3, 3) is about 4.24 points long and passes. The 200-point move breaks the limit by
    // far.
    for (const Case& c : {Case{{0, 0}, true}, Case{{3, 3}, true}, Case{{5, 0}, false}, Case{{0, -4.9f}, true},
                          Case{{200, 0}, false}}) {
        m_recorder->senders.clear();
        HeroIcon* icon = HeroIcon::CreateHeroIcon(m_recorder.Get(), hero, 1);
        ASSERT_NE(icon, nullptr);
        icon->setTouchAnswer(&TapRecorder::onTap);
        icon->SetPosition(320, 480);
        m_front->AddChild(icon);
        const stage::Point at{320, 480};
        m_driver.Press(at);
        m_driver.Move(stage::Point{at.x + c.moveBy.x, at.y + c.moveBy.y});
        m_driver.Release(stage::Point{at.x + c.moveBy.x, at.y + c.moveBy.y});
        EXPECT_EQ(m_recorder->senders.size(), c.fires ? 1u : 0u) << c.moveBy.x << "," << c.moveBy.y;
        // The next round puts a new icon on the same spot, so the old one has to go or it could
        // take part in that touch.
        icon->RemoveFromParent();
    }
    // The last argument is 0 here instead of 1. A handler is set all the same, which shows that
    // the flag decides and not the presence of a handler.
    HeroIcon* still = HeroIcon::CreateHeroIcon(m_recorder.Get(), hero, 0);
    still->setTouchAnswer(&TapRecorder::onTap);
    still->SetPosition(320, 480);
    m_front->AddChild(still);
    m_recorder->senders.clear();
    m_driver.Tap(stage::Point{320, 480});
    EXPECT_TRUE(m_recorder->senders.empty()) << "not touchable";
}

TEST_F(IconCellsTest, HeroIconKindsAndWhatGivesNull) {
    // Built from a hero id alone, so frame and portrait must come from the table row. The 12 is
    // the level, looked for among the captions below.
    HeroIcon* fourth = HeroIcon::CreateHeroIcon(kFourthFrameHero, m_recorder.Get(), 1, 12);
    ASSERT_NE(fourth, nullptr);
    EXPECT_EQ(fourth->getFrameImageName(), "ZV_Public_HeroIcon_3.png");
    EXPECT_EQ(fourth->getImageName(), "zhfx_hero60.png");
    EXPECT_FLOAT_EQ(fourth->ScaleX(), 0.7f);
    bool levelShown = false;
    for (const Shown& s : Captions(*fourth)) levelShown = levelShown || s.text == "12";
    EXPECT_TRUE(levelShown);

    // With only an image name there is no hero to take a quality from, and frame 0 is used.
    HeroIcon* named = HeroIcon::CreateHeroIcon(std::string("potion.png"), m_recorder.Get(), 1);
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->getFrameImageName(), "ZV_Public_HeroIcon_0.png");

    ObjectHero* hero = MakeHero(2, testenv::kFixtureHero);
    hero->SetLevel(33);
    // The explicit frame argument 5 becomes image number 4, the same shift by one as for the table
    // column.
    HeroIcon* framed = HeroIcon::CreateHeroIcon(m_recorder.Get(), hero, 1, 5);
    ASSERT_NE(framed, nullptr);
    EXPECT_EQ(framed->getFrameImageName(), "ZV_Public_HeroIcon_4.png") << "frame number = given frame - 1";

    // Bad input gives null instead of an empty icon: a negative id, an id without a row, a missing
    // hero in both overloads, an empty name and an image that isn't registered. Callers have to
    // check the result before adding it to a parent.
    EXPECT_EQ(HeroIcon::CreateHeroIcon(-1, m_recorder.Get(), 1, 1), nullptr);
    EXPECT_EQ(HeroIcon::CreateHeroIcon(4242, m_recorder.Get(), 1, 1), nullptr) << "no row";
    EXPECT_EQ(HeroIcon::CreateHeroIcon(m_recorder.Get(), nullptr, 1), nullptr);
    EXPECT_EQ(HeroIcon::CreateHeroIcon(m_recorder.Get(), nullptr, 1, 2), nullptr);
    EXPECT_EQ(HeroIcon::CreateHeroIcon(std::string(), m_recorder.Get(), 1), nullptr);
    EXPECT_EQ(HeroIcon::CreateHeroIcon(std::string("nowhere.png"), m_recorder.Get(), 1), nullptr);
    for (const char* file : HeroIcon::kGlowFiles)
        EXPECT_TRUE(stage::Stage::Shared().Skeletons().IsRegistered(file)) << file;
}

TEST_F(IconCellsTest, CommonIconCaptionsAndColours) {
    struct Case {
        int count;
        int maximum;
        bool lit;
        std::string caption;
        bool visible;
        stage::Color3 captionColour;
    };
    // Without a maximum the caption is name*count and is hidden at zero, though its text is still
    // set. With a maximum it becomes name, line break, count/maximum and stays visible even at
    // 0/5. An unlit icon turns the caption grey along with the images.
    const std::vector<Case> cases{
        {0, 0, true, "Potion*0", false, {30, 144, 255}},
        {3, 0, true, "Potion*3", true, {30, 144, 255}},
        {0, 5, true, "Potion\n0/5", true, {30, 144, 255}},
        {2, 5, false, "Potion\n2/5", true, {166, 166, 166}},
    };
    for (const Case& c : cases) {
        CommonItemIcon* icon =
            CommonItemIcon::creatItem(3, "potion.png", "Potion", c.count, 0, c.lit, false, c.maximum);
        ASSERT_NE(icon, nullptr);
        ASSERT_NE(icon->getCaption(), nullptr);
        EXPECT_EQ(icon->getCaption()->Text(), c.caption);
        EXPECT_EQ(icon->getCaption()->IsVisible(), c.visible) << c.caption;
        EXPECT_EQ(icon->getCaption()->Color(), c.captionColour) << c.caption;
        const stage::Color3 face = c.lit ? stage::Color3{} : stage::Color3{166, 166, 166};
        EXPECT_EQ(icon->getFace()->Color(), face);
        EXPECT_EQ(icon->getIcon()->Color(), face);
        EXPECT_FLOAT_EQ(icon->getIcon()->ScaleX(), 0.7f);
    }
}

TEST_F(IconCellsTest, TouchSpritesNeedACachedFrameAndFollowTheFinger) {
    // potion.png is in the catalogue as an image, yet creation fails, because this factory looks
    // only among the frames loaded from a sheet.
    EXPECT_EQ(LogicTouchItem::createWithFile("potion.png", m_recorder.Get(), &TapRecorder::onTap, nullptr,
                                             nullptr, true, -5),
              nullptr)
        << "an image file is not a cached frame";
    LogicTouchItem* item =
        LogicTouchItem::createWithFile("ZV_Team_HeadBg.png", m_recorder.Get(), &TapRecorder::onTap,
                                       &TapRecorder::onMoved, &TapRecorder::onEnded, true, -5);
    ASSERT_NE(item, nullptr);
    item->SetPosition(100, 100);
    m_front->AddChild(item);
    m_driver.Press(stage::Point{110, 90});
    m_driver.Move(stage::Point{150, 140});
    m_driver.Move(stage::Point{160, 150});
    m_driver.Release(stage::Point{160, 150});
    // The sprite keeps its distance from the finger instead of jumping under it. It was pressed at
    // (110, 90) while standing at (100, 100), an offset of (-10, 10), so a finger at (160, 150)
    // leaves it at (150, 160).
    EXPECT_EQ(item->Position(), (stage::Point{150, 160}));
    EXPECT_EQ(m_recorder->senders.size(), 1u);
    // One call per Move step above, so two in total.
    EXPECT_EQ(m_recorder->moved.size(), 2u);
    EXPECT_EQ(m_recorder->ended.size(), 1u) << "it ends under the finger, which it followed";

    LogicTouchItem* fixed =
        LogicTouchItem::createWithFile("ZV_Team_HeadBg.png", m_recorder.Get(), &TapRecorder::onTap, nullptr,
                                       &TapRecorder::onEnded, false, -5);
    fixed->SetPosition(400, 400);
    m_front->AddChild(fixed);
    // This sprite was made with the follow flag off. The finger ends 100 points to the right,
    // beyond the 60-point frame, so the end callback stays out and the count remains at the 1 left
    // by the first sprite.
    m_driver.Drag(stage::Point{400, 400}, stage::Point{500, 400});
    EXPECT_EQ(fixed->Position(), (stage::Point{400, 400}));
    EXPECT_EQ(m_recorder->ended.size(), 1u) << "released outside";

    ObjectHero* hero = MakeHero(3, testenv::kFixtureHero);
    LogicTouchItem* head =
        HeroHeadIcon::createWithFile("potion.png", m_recorder.Get(), &TapRecorder::onTap, nullptr, nullptr, 3,
                                     false, 0, 0, "", hero, false, 0, false);
    // The factory returns the base type, so only the cast shows which kind was built. Quality 3
    // gives a real head icon, whose own sprite has opacity 0.
    ASSERT_NE(dynamic_cast<HeroHeadIcon*>(head), nullptr);
    EXPECT_EQ(head->Opacity(), 0);
    EXPECT_EQ(HeroHeadIcon::createWithFile("potion.png", m_recorder.Get(), &TapRecorder::onTap, nullptr,
                                           nullptr, 7, false, 0, 0, "", hero, false, 0, false),
              nullptr)
        << "quality 7: a plain touch sprite of the portrait, which is no cached frame";
}

TEST_F(IconCellsTest, EquipCellRefusesTouchesOutsideItsViewRect) {
    EquipBtn* cell = EquipBtn::createInst(4, "potion.png", 3);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getFrame()->FrameName(), "ZV_Public_HeroIcon_3.png");
    cell->setSelector(m_recorder.Get(), &TapRecorder::onTap);
    cell->SetPosition(320, 480);
    m_front->AddChild(cell);
    cell->setViewRect(stage::Rect{{0, 0}, {640, 300}});
    m_driver.Tap(stage::testing::ScreenDriver::CentreOf(*cell));  // above the list's visible area
    EXPECT_TRUE(m_recorder->senders.empty());
    // A Rect is an origin and a size, so this one spans y from 300 to 700 and contains the cell
    // near y 480. The earlier one ended at y 300. Only the view rect changes between the two taps,
    // so it alone accounts for the different result.
    cell->setViewRect(stage::Rect{{0, 300}, {640, 400}});
    m_driver.Tap(stage::testing::ScreenDriver::CentreOf(*cell));
    EXPECT_EQ(m_recorder->senders, (std::vector<stage::Node*>{cell}));
    // Level 0 creates no label. Adding a level twice must leave the later one showing, here 6 and
    // not 5.
    cell->addStrengLevel(0);
    EXPECT_EQ(cell->getStrengLabel(), nullptr);
    cell->addStrengLevel(5);
    cell->addStrengLevel(6);
    ASSERT_NE(cell->getStrengLabel(), nullptr);
    EXPECT_EQ(cell->getStrengLabel()->Text(), "6");
}

TEST_F(IconCellsTest, ItemDetailSwallowsEveryTouchAndItsCloseButtonCloses) {
    // The pop-up takes its item from the pool's selectItem, so that must be set before creation.
    // This call has to stay ahead of the assignment below.
    EXPECT_EQ(ItemInfo::createItemInfo(), nullptr) << "no current item";

    // A button of the screen below, right where the pop-up's own item cell sits.
    stage::Menu* below = stage::Menu::Create();
    stage::MenuButton* under = stage::MenuButton::CreateFromFiles("potion.png");
    int underTaps = 0;
    under->SetHandler([&underTaps](stage::Node*) { ++underTaps; });
    under->SetPosition(320, 480);
    below->AddChild(under);
    // With the menu at the origin, the button's position is also its place on the layer, which
    // puts it under the tap at (320, 480).
    below->SetPosition(0, 0);
    m_front->AddChild(below);

    Pool().selectItem = Objects().FindFakeItem(testenv::kFixturePotion, ObjectManager::common);
    ItemInfo* info = ItemInfo::createItemInfo();
    ASSERT_NE(info, nullptr);
    m_front->AddChild(info, ItemBtn::kPopupZ);
    m_driver.RunFor(0.3f);
    ItemBtn* own = nullptr;
    for (const stage::Ptr<stage::Node>& child : info->getPanel()->Children())
        if (auto* cell = dynamic_cast<ItemBtn*>(child.Get())) own = cell;
    ASSERT_NE(own, nullptr);
    // Points the inner cell at the recorder, so that a touch slipping through to it would leave a
    // trace.
    own->setSelector(m_recorder.Get(), &TapRecorder::onTap);

    m_driver.Tap(stage::testing::ScreenDriver::CentreOf(*own));
    m_driver.Tap(stage::Point{320, 480});
    m_driver.Tap(stage::Point{5, 5});
    EXPECT_EQ(underTaps, 0);
    EXPECT_TRUE(m_recorder->senders.empty()) << "its own item cell gets nothing either";
    // The tap at (5, 5), near the screen's corner, doesn't dismiss the pop-up either.
    EXPECT_EQ(info->Parent(), m_front.Get());

    SoundSystem::GetSingleton()->Initial();
    SettingData::Init();
    // Clears the log after the sound set-up, so that what is read below was caused by closing.
    sys::AudioEngine::Shared().ClearCalls();
    // Closing takes the pop-up off its parent, which may drop the last reference. This one keeps
    // info valid for the check that follows.
    stage::Ptr<ItemInfo> keep(info);
    ASSERT_TRUE(m_driver.TapNode("close"));
    EXPECT_EQ(info->Parent(), nullptr);
    const std::vector<std::string>& calls = sys::AudioEngine::Shared().Calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_NE(calls.back().find("playEffect"), std::string::npos) << calls.back();
}

}  // namespace
