// Tests for the reward and draw-result pop-up: hero and item results, the reward lists with their
// places, sizes and colours, the bounds of what is read, and the close button.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "CommonPopView.h"
#include "MenuEx.h"
#include "ModelTables.h"
#include "ScreenKit.h"
#include "stage/Menu.h"
#include "stage/Sprite.h"
#include "stage/Stage.h"
#include "stage/TextLabel.h"

namespace {

using stage::Point;

// Builds reward pop-ups from hand-made table rows and reads the outcome back from the named nodes
// on their panel. The fixture registers the language and model rows, enters the main scene and
// adds a host view with a window-sized button, and the tests hang their pop-ups on that host.
// Show() and Close() bracket a pop-up, so a loop over cases has one on screen at a time, while
// Texts(), Nodes() and Xs() collect its children for comparison. The last test adds its pop-up
// without Show() to see it before it has grown.
const char* const kLang =
    "id\ttext\tok\n"
    "INT\tSTRING\tINT\n"
    "1100\t0k\t1\n";
// Rows are id, text and a flag below two heading lines. The %d patterns are filled by the pop-up:
// level 40 turns "Lv.%d" into "Lv.40".
const char* const kUiLang =
    "id\ttext\tok\n"
    "INT\tSTRING\tINT\n"
    "10700\tLv.%d\t1\n"
    "10727\tYou got\t1\n"
    "13102\tOK\t1\n"
    "13419\tCount %d\t1\n"
    "13604\tGold\t1\n"
    "13605\tGems\t1\n"
    "13609\tMedals\t1\n";

// 0.98 * 640 = 627.2. Horizontal places are compared as fractions of this width, so a node at x =
// 313.6 counts as 0.5.
constexpr float kW = 0.98f * 640;  // panel width
constexpr int kStone = 12010001;

// Keeps the button numbers in order of arrival, so a test can tell a missing or repeated answer
// from a single one.
class Answers final : public ModalDialogDelegate {
public:
    void dialogDidClick(int button, ModalDialogView*) override { clicks.push_back(button); }
    std::vector<int> clicks;
};

class RewardPopupTest : public testenv::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        stage::Stage::Shared().Assets().SetPermissive(true);
        m_tables.Register(21, kLang);
        m_tables.Register(22, kUiLang);
        // Column 0 is the id, 2 the name, 5 the quality and 6 the level shown when no result
        // brings its own. Column 50 is the picture, which the pop-up prefixes: archer.png is
        // expected as zhp_archer.png.
        m_model.Row(testenv::kHeroAttrTable,
                    {{0, "50010"}, {2, "Archer"}, {5, "4"}, {6, "30"}, {50, "archer.png"}});
        m_model.Row(testenv::kHeroAttrTable,
                    {{0, "50020"}, {2, "Mage"}, {5, "5"}, {6, "31"}, {50, "mage.png"}});
        m_model.Row(testenv::kHeroAttrTable,
                    {{0, "50030"}, {2, "Dragon"}, {5, "6"}, {6, "32"}, {50, "dragon.png"}});
        // Column 1 is the name, 3 the icon and 21 the quality; quality 3 decides the label colour
        // checked in the reward list test.
        m_model.Row(testenv::kCommonItemTable,
                    {{0, "12010001"}, {1, "Stone"}, {3, "icon_stone.png"}, {21, "3"}});
        // Comes after the last row and before the scene is entered, so a new row belongs above
        // this line.
        m_model.RegisterAll();
        Enter(SceneManger::SCENE_STATUS_MAIN);
        m_host = BaseView::Make<BaseView>();
        stage::Menu* menu = stage::Menu::Create();
        stage::Node* picture = stage::Node::Create();
        // The picture is as large as the 640 by 960 window, so a tap that got past a pop-up would
        // land on this button wherever it was aimed.
        picture->SetContentSize(stage::Size{640, 960});
        m_beneath = stage::MenuButton::Create(picture);
        m_beneath->SetPosition(320, 480);
        // The handler has nothing to do; the tests read the button's own activation count instead.
        m_beneath->SetHandler([](stage::Node*) {});
        menu->AddChild(m_beneath);
        m_host->AddChild(menu);
        SceneManger::GetSingleton()->AddChildToScene(m_host, true, false);
    }

    // Adds the pop-up to the host and lets the opening animation finish, so sizes and places are
    // read at full scale. A null pop-up is reported here and handed back, because a fatal ASSERT
    // cannot be used in a function that returns a value; callers that go on to use the result need
    // their own check.
    CommonPopView* Show(CommonPopView* popup) {
        EXPECT_NE(popup, nullptr);
        if (popup) m_host->AddChild(popup);
        m_driver.RunFor(CommonPopView::kPopIn);
        return popup;
    }
    // The extra frame lets the closing finish before the next case opens a pop-up. The pointer
    // should not be used after this call.
    void Close(CommonPopView* popup) {
        popup->closeDialogView();
        m_driver.Step();
    }
    // Texts of the named labels inside the pop-up, in tree order.
    static std::vector<std::string> Texts(const CommonPopView* popup, const std::string& name) {
        std::vector<std::string> texts;
        // Looks at the panel's direct children; a label nested deeper would not be found.
        for (const auto& child : popup->getPanel()->Children()) {
            if (child->Name() != name) continue;
            if (auto* label = dynamic_cast<stage::TextLabel*>(child.Get())) texts.push_back(label->Text());
        }
        return texts;
    }
    // Unlike Texts() this does not check the node type, so the callers' static_casts rely on the
    // name belonging to one kind of node.
    static std::vector<stage::Node*> Nodes(const CommonPopView* popup, const std::string& name) {
        std::vector<stage::Node*> nodes;
        for (const auto& child : popup->getPanel()->Children())
            if (child->Name() == name) nodes.push_back(child.Get());
        return nodes;
    }
    static std::vector<float> Xs(const std::vector<stage::Node*>& nodes) {
        std::vector<float> xs;
        for (const stage::Node* node : nodes) xs.push_back(node->Position().x / kW);
        return xs;
    }

    testenv::ModelTables m_model;
    BaseView* m_host = nullptr;
    stage::MenuButton* m_beneath = nullptr;
};

// The size check guards the indexing below. Being fatal, it ends this helper but not the test that
// called it. The tolerance of 1e-4 of the panel width is about 0.06 units.
void ExpectPlaces(const std::vector<float>& seen, const std::vector<float>& expected) {
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], expected[i], 1e-4) << i;
}

TEST_F(RewardPopupTest, HeroResults) {
    const struct {
        const char* what;
        // 0 selects the overload that takes the results list; another value is one hero id
        // repeated count times, with name and level taken from the table and no "+" part.
        int tableId;
        // For heroes the first number is the one after the plus and the second is the level. Of
        // the first just the last digit is expected: 12 gives "+2" and 10 gives "+0", while 5
        // stays "+5".
        std::vector<GoodsItem> results;
        int count;
        std::vector<std::string> portraits, names, levels;
        float height;  // of the window
    } cases[] = {
        {"own ids",
         0,
         {{12, 40, 50010}, {10, 55, 50020}},
         2,
         {"zhp_archer.png", "zhp_mage.png"},
         {"Archer+2", "Mage+0"},
         {"Lv.40", "Lv.55"},
         0.5f},
        {"one id for all",
         50010,
         {},
         2,
         {"zhp_archer.png", "zhp_archer.png"},
         {"Archer", "Archer"},
         {"Lv.30", "Lv.30"},
         0.5f},
        {"a quality-6 hero grows the panel",
         0,
         {{1, 2, 50030}},
         1,
         {"zhp_dragon.png"},
         {"Dragon+1"},
         {"Lv.2"},
         0.6f},
        {"a hero without row is skipped",
         0,
         {{3, 4, 99999}, {5, 6, 50020}},
         2,
         {"zhp_mage.png"},
         {"Mage+5"},
         {"Lv.6"},
         0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CommonPopView* popup = Show(c.tableId != 0 ? CommonPopView::createDialog(c.tableId, 1, c.count, 0)
                                                   : CommonPopView::createDialog(c.results, 1, c.count, 0));
        ASSERT_NE(popup, nullptr);
        std::vector<std::string> portraits;
        for (stage::Node* node : Nodes(popup, "heroPortrait"))
            portraits.push_back(static_cast<stage::Sprite*>(node)->FrameName());
        EXPECT_EQ(portraits, c.portraits);
        EXPECT_EQ(Texts(popup, "heroName"), c.names);
        EXPECT_EQ(Texts(popup, "heroLevel"), c.levels);
        // The window is 960 high, so 0.5 means a panel of 480 and 0.6 one of 576.
        EXPECT_FLOAT_EQ(popup->getPanel()->ContentSize().height, c.height * 960);
        Close(popup);
    }
}

// The number of places is the smallest of the count, the number of results and 3, and not below
// zero. The places depend on that number: one result sits in the middle, two at 0.35 and 0.65,
// three at 0.2, 0.5 and 0.8.
TEST_F(RewardPopupTest, ResultsReadNoFurtherThanTheirPlaces) {
    const GoodsItem stone{2, 0, kStone};
    const struct {
        const char* what;
        std::vector<GoodsItem> results;
        int count;
        std::vector<float> places;
    } cases[] = {
        {"five results, three places", {stone, stone, stone, stone, stone}, 5, {0.2f, 0.5f, 0.8f}},
        {"a count above the results", {stone, stone}, 5, {0.35f, 0.65f}},
        {"a count below the results", {stone, stone, stone}, 1, {0.5f}},
        {"a negative count", {stone}, -2, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The second argument is 0 for items, where the hero cases pass 1. A negative count must
        // still give a pop-up, just one without frames.
        CommonPopView* popup = Show(CommonPopView::createDialog(c.results, 0, c.count, 0));
        ASSERT_NE(popup, nullptr);
        ExpectPlaces(Xs(Nodes(popup, "rewardFrame")), c.places);
        // front() on an empty vector is undefined, so the case without places has to skip this
        // check.
        if (!c.places.empty()) {
            EXPECT_EQ(Texts(popup, "rewardLabel").front(), "Stone");
        }
        Close(popup);
    }
    // The item's strengthening and count.
    CommonPopView* popup = Show(CommonPopView::createDialog({GoodsItem{0, 3, kStone}}, 0, 1, 0));
    // For items the numbers swap their roles compared with heroes: {0, 3} is a count of 0 and a
    // strengthening of 3. The stones above have strengthening 0 and show no plus.
    EXPECT_EQ(Texts(popup, "rewardLabel"), (std::vector<std::string>{"Stone+3"}));
    EXPECT_EQ(Texts(popup, "itemCount"), (std::vector<std::string>{"Count 0"}));
    EXPECT_FLOAT_EQ(popup->getPanel()->ContentSize().height, 0.4f * 960);
}

TEST_F(RewardPopupTest, TheRewardListLeavesEmptyPlaces) {
    CommonPopView* popup = Show(CommonPopView::createDialog({1, -1, kStone, 2}, {100, 5, 3, 9}, nullptr));
    ASSERT_NE(popup, nullptr);
    // Id -1 keeps its place free, so the other two stay at 0.2 and 0.8 and do not move to the
    // two-item places 0.35 and 0.65. The fourth id, 2, gets no frame because there are three
    // places.
    ExpectPlaces(Xs(Nodes(popup, "rewardFrame")), {0.2f, 0.8f});
    EXPECT_EQ(Texts(popup, "rewardLabel"), (std::vector<std::string>{"Gold*100", "Stone*3"}));
    const std::vector<stage::Node*> labels = Nodes(popup, "rewardLabel");
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0]->Color(), (stage::Color3{255, 127, 0}));
    EXPECT_EQ(labels[1]->Color(), (stage::Color3{30, 144, 255})) << "quality 3";
    Close(popup);
    // Fewer amounts than ids: only the pairs are read.
    popup = Show(CommonPopView::createDialog({0, 1, 2}, {7}, nullptr));
    // Three ids and one amount make one pair, id 0 with 7; reading on would run past the end of
    // the amounts.
    EXPECT_EQ(Texts(popup, "rewardLabel"), (std::vector<std::string>{"Medals*7"}));
}

TEST_F(RewardPopupTest, GoldInTheMixedList) {
    // The cases sit on both sides of the limits: from 500000 the colour changes while the number
    // stays whole, and 1000000 is written in thousands as 1000k.
    const struct {
        int amount;
        const char* label;
        stage::Color3 colour;
    } cases[] = {
        {499999, "Gold*499999", {255, 215, 0}},
        {500000, "Gold*500000", {225, 0, 0}},
        {1000000, "Gold*1000k", {225, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        CommonPopView* popup =
            Show(CommonPopView::createDialog({1}, {c.amount}, {CommonPopView::REWARD_GOLD}, nullptr, 0));
        ASSERT_NE(popup, nullptr);
        const std::vector<stage::Node*> labels = Nodes(popup, "rewardLabel");
        ASSERT_EQ(labels.size(), 1u);
        EXPECT_EQ(static_cast<stage::TextLabel*>(labels[0])->Text(), c.label);
        EXPECT_EQ(labels[0]->Color(), c.colour);
        Close(popup);
    }
}

TEST_F(RewardPopupTest, TheMixedListGrowsIntoAGrid) {
    // A row takes four frames and there are at most three rows, so 14 entries show 12. More than
    // three entries shrink the frames to 0.75. Mode 1 lets the panel grow with the rows, 0.4, 0.5
    // and 0.6 of the window, while mode 0 keeps 0.4 even for nine entries.
    const struct {
        std::size_t entries;
        int mode;
        float height;                   // of the window
        std::vector<std::size_t> rows;  // entries per row, top down
        float scale;
    } cases[] = {
        {9, 1, 0.6f, {4, 4, 1}, 0.75f}, {9, 0, 0.4f, {4, 4, 1}, 0.75f}, {6, 1, 0.5f, {4, 2}, 0.75f},
        {4, 1, 0.4f, {4}, 0.75f},       {3, 1, 0.4f, {3}, 1.0f},        {14, 1, 0.6f, {4, 4, 4}, 0.75f},
    };
    const int kinds[] = {CommonPopView::REWARD_MEDAL, CommonPopView::REWARD_GOLD, CommonPopView::REWARD_GEM,
                         CommonPopView::REWARD_ITEM, CommonPopView::REWARD_HERO};
    const int ids[] = {0, 1, 2, kStone, 50010};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entries);
        std::vector<int> idList, amounts, kindList;
        // Ids and kinds step through their arrays with the same index, so an id stays with its
        // kind: entry 7 is 7 % 5 = 2, a gem. The two arrays must keep the same length and order.
        for (std::size_t i = 0; i < c.entries; ++i) {
            idList.push_back(ids[i % 5]);
            kindList.push_back(kinds[i % 5]);
            amounts.push_back(static_cast<int>(i) + 1);
        }
        CommonPopView* popup = Show(CommonPopView::createDialog(idList, amounts, kindList, nullptr, c.mode));
        ASSERT_NE(popup, nullptr);
        EXPECT_FLOAT_EQ(popup->getPanel()->ContentSize().height, c.height * 960);
        // Groups the frames by height, highest first, which is top down as y grows upwards. The
        // float keys match exactly, so frames of one row must have identical y values.
        std::map<float, std::size_t, std::greater<float>> rows;
        for (const stage::Node* frame : Nodes(popup, "rewardFrame")) {
            ++rows[frame->Position().y];
            EXPECT_FLOAT_EQ(frame->ScaleX(), c.scale);
        }
        std::vector<std::size_t> counts;
        for (const auto& [y, n] : rows) counts.push_back(n);
        EXPECT_EQ(counts, c.rows);
        Close(popup);
    }
    // What each kind shows.
    CommonPopView* popup = Show(
        CommonPopView::createDialog({0, 2, kStone, 50020, 7}, {1, 2, 3, 4, 5}, {0, 2, 5, 6, 3}, nullptr, 0));
    // Five entries go in and four labels come out: the last one, kind 3 with id 7, shows neither a
    // label nor an icon.
    EXPECT_EQ(Texts(popup, "rewardLabel"),
              (std::vector<std::string>{"Medals*1", "Gems*2", "Stone*3", "Mage*4"}));
    std::vector<std::string> icons;
    for (stage::Node* icon : Nodes(popup, "rewardIcon"))
        icons.push_back(static_cast<stage::Sprite*>(icon)->FrameName());
    // A hero in this list uses the zhfx_ picture, not the zhp_ portrait of the hero results.
    EXPECT_EQ(icons, (std::vector<std::string>{"AA_item_xunzhang.png", "AA_item_zhuanshitubiao.png",
                                               "icon_stone.png", "zhfx_mage.png"}));
}

TEST_F(RewardPopupTest, PopsInAndClosesWithAnswerOne) {
    Answers answers;
    CommonPopView* popup = CommonPopView::createDialog({1}, {10}, {1}, &answers, 0);
    ASSERT_NE(popup, nullptr);
    // Held to the end of the test because popup is still read after the close button has taken it
    // off its parent.
    stage::Ptr<CommonPopView> watch(popup);
    // Added directly, since Show() would run the animation and the starting scale of 0 could not
    // be seen.
    m_host->AddChild(popup);
    EXPECT_EQ(popup->getPanel()->ScaleX(), 0.0f);
    EXPECT_EQ(stage::Stage::Shared().Touches().PriorityOf(*popup->getCloseMenu()),
              CommonPopView::kCloseMenuPriority);
    m_driver.RunFor(CommonPopView::kPopIn);
    EXPECT_EQ(popup->getPanel()->ScaleX(), 1.0f);
    EXPECT_EQ(m_driver.LabelText("popTitle"), "You got");
    EXPECT_EQ(m_driver.LabelText("popCloseLabel"), "OK");
    m_driver.Tap(Point{20, 20});
    EXPECT_EQ(m_beneath->Activations(), 0u) << "nothing beneath the pop-up is touched";
    ASSERT_TRUE(m_driver.TapNode("popClose"));
    // Comparing the whole list also proves that the tap answered exactly once.
    EXPECT_EQ(answers.clicks, (std::vector<int>{1}));
    EXPECT_EQ(popup->Parent(), nullptr);
}

}  // namespace
