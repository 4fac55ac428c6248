// The equipment detail pop-up: panel size by suit, refine texts and stars by quality, the attribute
// text, and suit pieces lit by what the wearer has on.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ItemEquip.h"
#include "LoadPvrCczImage.h"
#include "ModelFixtures.h"
#include "ObjectHero.h"
#include "ObjectManager.h"
#include "ObjectSelf.h"
#include "PlayerData.h"
#include "ScreenDriver.h"
#include "item/EquipInfoView.h"
#include "stage/Layer.h"
#include "stage/Menu.h"
#include "stage/Sprite.h"
#include "stage/Stage.h"
#include "stage/TextLabel.h"

namespace {

// These ids key both Define and Row in AddRows, so a row reaches its table only through the id
// that the table was defined with.
constexpr int kLangUiTable = 22;
constexpr int kAttributeTable = 6;
constexpr int kSuitTable = 55;

// Equipment of the tests: (id, equip point, quality, suit).
enum : int {
    // The suits differ in how many ids their rows list, which is what the panel size test needs.
    // kOrphan names a suit without a row, so it must behave like a piece with no suit at all.
    kHelm = 10100001,     // point 1, quality 3, suit 1 (2 pieces)
    kMail = 10100002,     // point 2, quality 4, suit 1
    kSolo = 10100003,     // no suit; HP 0, attack 120, one extra attribute
    kOrphan = 10100004,   // suit 77 has no row
    kTriple = 10100005,   // suit 3 (3 pieces)
    kQuad = 10100006,     // suit 4 (4 pieces)
    kPenta = 10100007,    // suit 5 (5 pieces)
    kHexa = 10100008,     // suit 6 (6 pieces)
    kStray = 10100009,    // point 7, suit 9
    kHelm8 = 10100010,    // point 1, suit 8, whose list holds an id without a row
    kMail8 = 10100013,    // point 2, suit 8
    kHelm9 = 10100011,    // point 1, suit 9 (with the stray piece)
    kMail9 = 10100012,    // point 2, suit 9
    kMissing = 10199999,  // no row
};

class EquipInfoViewTest : public testenv::ModelTest {
protected:
    // Supplies the rows every test here reads. Each Row maps a column index to its text, and the
    // number after the file name leaves room for the highest column used: 44 for Equip.tab, whose
    // last filled column is 43.
    void AddRows(testenv::ModelTables& tables) override {
        tables.Define(testenv::kEquipTable, {"Equip.tab", 44, {6, 9}, {1, 2, 3}, {}});
        tables.Define(kSuitTable, {"Equipsuit.tab", 13, {}, {1, 2, 8, 9, 10, 11, 12}, {}});
        tables.Define(kAttributeTable, {"AttributeData.tab", 2, {}, {1}, {}});
        tables.Define(kLangUiTable, {"LangUI.tab", 3, {}, {1}, {}});
        // Shared row for plain pieces, named from the last two digits of the id: 10100010 becomes
        // "E10". The -1 in columns 12, 14, 16 and 18 means no extra attribute there, and the 0 in
        // column 6 gives the piece no attack.
        auto equip = [&tables](int id, int point, int quality, int suit) {
            tables.Row(testenv::kEquipTable, {{0, std::to_string(id)},
                                              {1, "E" + std::to_string(id % 100)},
                                              {3, "e.png"},
                                              {5, std::to_string(point)},
                                              {6, "0"},
                                              {12, "-1"},
                                              {14, "-1"},
                                              {16, "-1"},
                                              {18, "-1"},
                                              {37, std::to_string(quality)},
                                              {43, std::to_string(suit)}});
        };
        equip(kHelm, 1, 3, 1);
        equip(kMail, 2, 4, 1);
        equip(kOrphan, 1, 3, 77);
        equip(kTriple, 1, 3, 3);
        equip(kQuad, 1, 3, 4);
        equip(kPenta, 1, 3, 5);
        equip(kHexa, 1, 3, 6);
        equip(kStray, 7, 3, 9);
        equip(kHelm8, 1, 3, 8);
        equip(kMail8, 2, 3, 8);
        equip(kHelm9, 1, 3, 9);
        equip(kMail9, 2, 3, 9);
        // Written out by hand because it needs extra attributes, held as an id followed by its
        // value. Columns 12 and 13 give attribute 4 the value 9; columns 16 and 17 give attribute
        // 55 the value 3, and 55 has no row in the attribute table.
        tables.Row(testenv::kEquipTable, {{0, std::to_string(kSolo)},
                                          {1, "Solo"},
                                          {5, "3"},
                                          {6, "120"},
                                          {12, "4"},
                                          {13, "9"},
                                          {14, "-1"},
                                          {16, "55"},
                                          {17, "3"},
                                          {18, "-1"},
                                          {37, "3"},
                                          {43, "-1"}});
        // Column 2 holds the piece ids joined by "|", and columns 8, 9 and 10 hold the bonus lines
        // for two, three and four worn pieces. The two-piece text has two lines so that splitting
        // on "|" can be tested.
        auto suit = [&tables](int id, const std::string& pieces) {
            tables.Row(kSuitTable, {{0, std::to_string(id)},
                                    {1, "Suit" + std::to_string(id)},
                                    {2, pieces},
                                    {8, "two a|two b"},
                                    {9, "three a"},
                                    {10, "four a"}});
        };
        const std::string h = std::to_string(kHelm), m = std::to_string(kMail);
        suit(1, h + "|" + m);
        suit(3, h + "|" + m + "|" + std::to_string(kTriple));
        suit(4, h + "|" + m + "|" + std::to_string(kTriple) + "|" + std::to_string(kQuad));
        // The ids 1, 2 and 3 have no equipment row. They bring the list to five entries, and the
        // panel size depends on that length even where no piece can be drawn for an id.
        suit(5, h + "|" + m + "|1|2|3");
        suit(6, h + "|" + m + "|1|2|3|4");
        // The id without a row sits between two good ones, so the view has to skip it and go on to
        // draw the piece after it.
        suit(8, std::to_string(kHelm8) + "|" + std::to_string(kMissing) + "|" + std::to_string(kMail8));
        suit(9, std::to_string(kHelm9) + "|" + std::to_string(kMail9) + "|" + std::to_string(kStray));
        tables.Row(kAttributeTable, {{0, "4"}, {1, "Speed"}});
        // The %d%% formats print a number followed by a percent sign; the refine test looks for
        // their fixed beginnings.
        for (const auto& [id, text] : std::map<int, std::string>{{10600, "Atk "},
                                                                 {10601, "HP "},
                                                                 {10900, "Refine"},
                                                                 {10901, "by refining"},
                                                                 {10902, "Cannot refine"},
                                                                 {10903, "Atk +%d%%"},
                                                                 {10904, "HP +%d%%"}})
            tables.Row(kLangUiTable, {{0, std::to_string(id)}, {1, text}, {2, "1"}});
    }

    // The base class goes first, then the stage gets its frame and its art before any view is
    // created. The 640 wide frame is also the width expected of most panels below.
    void SetUp() override {
        ModelTest::SetUp();
        stage::Stage& stage = stage::Stage::Shared();
        stage.SetFrameSize(640, 960);
        stage::AssetCatalog& art = stage.Assets();
        // This size differs from that of the other images, so a panel of 300 by 200 can be traced
        // to this background. The five-piece suit is the case that expects it.
        art.AddImage("ZV_equip_introduction_bg.png", stage::Size{300, 200});
        for (const char* file :
             {"ZV_equipInfo_BG.png", "ZV_equip_introduction.png", "ZV_Public_tit_Close.png",
              "ZV_Public_tit_Close_1.png", "e.png", "ZV_Public_HeroIcon_2.png", "ZV_Public_HeroIcon_3.png",
              "ZV_taoZhuang_2_a.png", "ZV_taoZhuang_2_b.png", "ZV_taoZhuang_3_a.png", "ZV_taoZhuang_3_b.png"})
            art.AddImage(file, stage::Size{40, 40});
        art.AddImage("ZV_star.png", stage::Size{10, 10});
        stage.Skeletons().Define("zhuangbeiguangquan", {{"shine", 10, true}});
        m_front = stage::Layer::Create();
        m_driver.Show(m_front.Get());
    }

    // Each call gives the piece a new GUID, starting at 0x7001, so two pieces with the same id
    // remain distinct objects. The check is an EXPECT because ASSERT cannot be used in a function
    // that returns a value; callers still receive the pointer when it fails.
    ItemEquip* Piece(int id) {
        auto* piece = static_cast<ItemEquip*>(Objects().CreateItem(id, X_GUID(0x7000 + ++m_pieces)));
        EXPECT_NE(piece, nullptr) << id;
        return piece;
    }

    // A line-up hero wearing the pieces, each in the slot of its point.
    ObjectHero* Wear(const std::vector<ItemEquip*>& pieces) {
        // The hero has the same GUID on every call. Marking its data ready and wearing the pieces
        // comes before it joins the line-up.
        ObjectHero* hero = MakeHero(0xBEE, testenv::kFixtureHero);
        hero->SetDataReady(true);
        for (ItemEquip* piece : pieces) {
            piece->SetEquiped(1);
            // Equip points count from 1 and slots from 0, so the helm of point 1 goes to slot 0
            // and the mail of point 2 to slot 1.
            hero->SetEquip(piece->getEquipPoint() - 1, piece->GetGUID(), true);
        }
        // All six places are reset first, so the hero in place 0 is the only one in the line-up.
        X_GUID lineup[6];
        for (X_GUID& place : lineup) place.Reset();
        lineup[0] = hero->GetGUID();
        Self().GetPlayerData()->SetFightHero(lineup, 0);
        return hero;
    }

    // Walks the tree depth first and lists a match before the matches beneath it. The root itself
    // is not tested. The pointers are not owned, so they hold only as long as the tree does.
    static std::vector<const stage::Node*> Named(const stage::Node& root, const std::string& name) {
        std::vector<const stage::Node*> found;
        for (const stage::Ptr<stage::Node>& child : root.Children()) {
            if (child->Name() == name) found.push_back(child.Get());
            for (const stage::Node* deeper : Named(*child, name)) found.push_back(deeper);
        }
        return found;
    }

    // Stars sit two levels below the row: each child of a "stars" node is a batch, and the batch's
    // children are counted. Counting the row's own children would give the number of batches
    // instead.
    static std::size_t StarCount(const EquipInfoView& view) {
        std::size_t stars = 0;
        for (const stage::Node* row : Named(*view.getPanel(), "stars"))
            for (const stage::Ptr<stage::Node>& batch : row->Children()) stars += batch->ChildCount();
        return stars;
    }

    // A null node and a node that is no label both give "(none)", because dynamic_cast turns
    // either into null. A comparison then fails with readable text instead of crashing.
    static std::string Text(const stage::Node* node) {
        const auto* label = dynamic_cast<const stage::TextLabel*>(node);
        return label ? label->Text() : "(none)";
    }

    stage::testing::ScreenDriver m_driver;
    stage::Ptr<stage::Layer> m_front;
    // Counts the pieces made in one test; Piece raises it before use, and GUIDs stay distinct
    // because nothing lowers it.
    int m_pieces = 0;
};

// No suit and a suit without a row share the smallest panel, 288 high. Two, three, four and six
// pieces have heights of their own, while five takes the size of the background image.
TEST_F(EquipInfoViewTest, PanelSizeFollowsTheSuitsPieceCount) {
    struct Case {
        int equipId;
        stage::Size size;
    };
    for (const Case& c : {Case{kSolo, {640, 288}}, Case{kOrphan, {640, 288}}, Case{kHelm, {640, 480}},
                          Case{kTriple, {640, 528}}, Case{kQuad, {640, 720}}, Case{kPenta, {300, 200}},
                          Case{kHexa, {640, 800}}}) {
        EquipInfoView* view = EquipInfoView::createWithItemEquip(Piece(c.equipId));
        ASSERT_NE(view, nullptr) << c.equipId;
        EXPECT_EQ(view->getPanel()->ContentSize(), c.size) << c.equipId;
    }
    // Without a piece there is no view, so callers have to check the result for null.
    EXPECT_EQ(EquipInfoView::createWithItemEquip(nullptr), nullptr);
}

// Quality decides both things: the helm of quality 3 shows three stars and the refusal, the mail
// of quality 4 shows four stars and the refine bonuses. The two refine nodes exclude each other.
TEST_F(EquipInfoViewTest, RefineTextsAndStarsByQuality) {
    EquipInfoView* plain = EquipInfoView::createWithItemEquip(Piece(kHelm));
    ASSERT_NE(plain, nullptr);
    // An ASSERT, because the next line indexes the list and an empty one must end the test first.
    ASSERT_EQ(Named(*plain->getPanel(), "refineNone").size(), 1u);
    EXPECT_EQ(Text(Named(*plain->getPanel(), "refineNone")[0]), "Cannot refine");
    EXPECT_TRUE(Named(*plain->getPanel(), "refine").empty());
    EXPECT_EQ(StarCount(*plain), 3u);

    EquipInfoView* refined = EquipInfoView::createWithItemEquip(Piece(kMail));
    ASSERT_NE(refined, nullptr);
    EXPECT_TRUE(Named(*refined->getPanel(), "refineNone").empty());
    ASSERT_EQ(Named(*refined->getPanel(), "refine").size(), 1u);
    const std::string text = Text(Named(*refined->getPanel(), "refine")[0]);
    // rfind from position 0 can match only at the start, so this is a prefix test. The percentages
    // themselves are left open.
    EXPECT_EQ(text.rfind("Atk +", 0), 0u) << text;
    EXPECT_NE(text.find("\nHP +"), std::string::npos) << text;
    EXPECT_EQ(StarCount(*refined), 4u);
}

TEST_F(EquipInfoViewTest, AttributeTextSkipsZeroTotalsAndUnknownAttributes) {
    ItemEquip* solo = Piece(kSolo);
    ASSERT_EQ(solo->getTHpP(), 0);
    ASSERT_EQ(solo->getTAttackP(), 120);
    std::string text;
    EquipInfoView::getStrengthenQuality(solo, text);
    // The HP total of 0 adds no entry, so the text starts with attack. The trailing spaces are
    // part of the result and must match exactly.
    EXPECT_EQ(text, "Atk 120  \nSpeed:9    ") << "attribute 55 has no row";
    EquipInfoView* view = EquipInfoView::createWithItemEquip(solo);
    ASSERT_NE(view, nullptr);
    // The panel shows the same string the static function builds. If the node is absent, at()
    // throws and the test fails there.
    EXPECT_EQ(Text(Named(*view->getPanel(), "attributes").at(0)), text);

    std::vector<std::string> bonus;
    const DBRecord suit = EquipInfoView::getDataFromEquipSuitTable(1);
    ASSERT_TRUE(suit);
    // The number is the count of worn pieces, not a column: 2 reads the two-piece lines from
    // column 8.
    EquipInfoView::getVectorFromEquipSuitTable(suit, 2, bonus);
    EXPECT_EQ(bonus, (std::vector<std::string>{"two a", "two b"}));
    // Old content shows that the function empties the vector even when the count, here 7, has no
    // bonus lines.
    bonus = {"stale"};
    EquipInfoView::getVectorFromEquipSuitTable(suit, 7, bonus);
    EXPECT_TRUE(bonus.empty());
    EXPECT_FALSE(EquipInfoView::getDataFromEquipSuitTable(77));
}

// Traces worn pieces into three results that must agree: glows in the panel, the worn count and
// the colour of the bonus lines. With one piece on, the count reported is 0 rather than 1, since a
// suit starts to matter at two.
TEST_F(EquipInfoViewTest, WornSuitPiecesLightUpFromTwoOn) {
    struct Case {
        int shown;              // the equipment the view shows
        std::vector<int> worn;  // what the wearer has on
        int suitPieces;         // pieces drawn
        int lit;
        const char* why;
    };
    const std::vector<Case> cases{
        {kHelm, {}, 2, 0, "no wearer"},
        {kHelm, {kHelm}, 2, 0, "one suit piece on lights nothing, not even that piece"},
        {kHelm, {kHelm, kMail}, 2, 2, "both pieces on"},
        {kHelm9, {kHelm9, kMail9}, 3, 2, "a piece of point 7 matches nothing the wearer has on"},
        {kHelm8, {kHelm8, kMail8}, 2, 2, "a piece id without a row is left out"},
    };
    for (const Case& c : cases) {
        ItemEquip* shown = Piece(c.shown);
        std::vector<ItemEquip*> worn;
        // The shown piece itself goes on the hero when its id is in the list. A second Piece call
        // would make another object with its own GUID, and the view would then show a piece nobody
        // wears.
        for (int id : c.worn) worn.push_back(id == c.shown ? shown : Piece(id));
        if (!worn.empty()) Wear(worn);
        EquipInfoView* view = EquipInfoView::createWithItemEquip(shown);
        ASSERT_NE(view, nullptr) << c.why;
        EXPECT_EQ(Named(*view->getPanel(), "suitPiece").size(), static_cast<std::size_t>(c.suitPieces))
            << c.why;
        EXPECT_EQ(Named(*view->getPanel(), "wornGlow").size(), static_cast<std::size_t>(c.lit)) << c.why;
        EXPECT_EQ(view->getWornCount(), c.lit) << c.why;
        for (const stage::Node* line : Named(*view->getPanel(), "bonus2")) {
            // The two-piece lines turn gold once two pieces are lit; below that they keep the
            // default colour.
            const stage::Color3 expected = c.lit >= 2 ? stage::Color3{247, 206, 0} : stage::Color3{};
            EXPECT_EQ(line->Color(), expected) << c.why;
        }
        for (const stage::Node* line : Named(*view->getPanel(), "bonus3"))
            EXPECT_EQ(line->Color(), (stage::Color3{}))
                << c.why << ": two worn do not light the three-piece line";
        // Empties the line-up so that the next case does not inherit this wearer. The temporary
        // vector lives until the end of the statement, so its data stays valid during the call.
        Self().GetPlayerData()->SetFightHero(std::vector<X_GUID>(6, X_GUID(X_GUID::kNone)).data(), 0);
    }
}

// A button lies under the pop-up at the middle of the 640 by 960 frame. The tap must not reach it,
// and the pop-up must then leave its parent when its own button is used.
TEST_F(EquipInfoViewTest, SwallowsTouchesAndClosesByItsButton) {
    int taps = 0;
    stage::Menu* menu = stage::Menu::Create();
    stage::MenuButton* under = stage::MenuButton::CreateFromFiles("e.png");
    under->SetHandler([&taps](stage::Node*) { ++taps; });
    under->SetPosition(320, 480);
    menu->AddChild(under);
    // With the menu at the origin, the button's position is also its place on the layer, which is
    // where the tap lands.
    menu->SetPosition(0, 0);
    m_front->AddChild(menu);
    EquipInfoView* view = EquipInfoView::createWithItemEquip(Piece(kHelm));
    ASSERT_NE(view, nullptr);
    // Holds a reference across the close. Leaving the parent could otherwise destroy the view
    // before its Parent is read below.
    stage::Ptr<EquipInfoView> keep(view);
    m_front->AddChild(view, 5);
    m_driver.Tap(stage::Point{320, 480});
    EXPECT_EQ(taps, 0);
    ASSERT_TRUE(m_driver.TapNode("close"));
    EXPECT_EQ(view->Parent(), nullptr);
}

}  // namespace
