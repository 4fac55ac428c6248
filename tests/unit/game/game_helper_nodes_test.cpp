// Game helpers that build nodes: quality colours, level badges, star rows and the hero pedestal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameHelper.h"
#include "ItemCommon.h"
#include "ItemEquip.h"
#include "LoadPvrCczImage.h"
#include "ModelFixtures.h"
#include "ObjectManager.h"
#include "stage/Sprite.h"
#include "stage/Stage.h"
#include "stage/TextLabel.h"

namespace {

constexpr int kLevelThreeEquip = 10040001;  // level 3 (cell 31), no pins (cell 37)

// Gives each test a small art catalog, a loaded sprite sheet and an empty root node. Pictures left
// out of the catalog are as deliberate as those in it, since several checks expect a missing
// sprite.
class GameHelperNodeTest : public testenv::ModelTest {
protected:
    void AddRows(testenv::ModelTables& tables) override {
        tables.Row(testenv::kEquipTable,
                   {{0, std::to_string(kLevelThreeEquip)}, {1, "Axe"}, {31, "3"}, {37, "0"}});
    }

    void SetUp() override {
        ModelTest::SetUp();
        stage::AssetCatalog& art = stage::Stage::Shared().Assets();
        // Badges that come from image files of their own; the others are frames of the sheet
        // below.
        for (const char* file : {"zb_level2.png", "zb_level5.png", "zb_juanzhou.png", "zb_suipian.png"})
            art.AddImage(file, stage::Size{40, 40});
        // The width of 20 sets the spacing in the star tests: neighbouring centres lie 20 apart.
        art.AddImage("ZV_star.png", stage::Size{20, 18});
        art.AddImage("icons.pvr.ccz", stage::Size{256, 256});
        std::vector<stage::SheetFrame> frames;
        for (const char* name : {"HR_EquipJie_3.png", "HR_EquipJie_9.png", "ZV_Down_Di.png",
                                 "ZV_Herobadydown_2.png", "ZV_Down_3.png"})
            frames.push_back({name, stage::Rect{{0, 0}, {50, 30}}});
        // The height of 16 matters: half of it is the 8 by which the pedestal's level disc is
        // raised.
        frames.push_back({"ZV_Team_RoundLVBg.png", stage::Rect{{0, 0}, {24, 16}}});
        art.AddSheet("icons.plist", frames);
        // The texture and its frame list have to be in the catalog before the sheet is loaded by
        // name.
        LoadPvrCczImage::GetSingleton()->loadPvrCcz("icons", false);
        m_root = stage::Node::Create();
    }

    // The star sprites the helper put into its batch, in order.
    std::vector<stage::Node*> Stars() const {
        std::vector<stage::Node*> stars;
        for (const stage::Ptr<stage::Node>& child : m_root->Children()) {
            // Only children of a sprite batch count as stars. The raw pointers remain valid as
            // long as m_root keeps its children, so they must not be held across
            // RemoveAllChildren.
            if (!dynamic_cast<stage::SpriteBatch*>(child.Get())) continue;
            for (const stage::Ptr<stage::Node>& star : child->Children()) stars.push_back(star.Get());
        }
        return stars;
    }

    // Turns a missing sprite into "(null)", so the tables can list it as an expected result and a
    // failed check prints something readable.
    static std::string Picture(const stage::Sprite* sprite) {
        return sprite ? sprite->FrameName() : "(null)";
    }

    stage::Ptr<stage::Node> m_root;
};

TEST_F(GameHelperNodeTest, QualityColours) {
    struct Case {
        int quality;
        stage::Color3 colour;
    };
    for (const Case& c : {Case{1, {255, 255, 255}}, Case{3, {30, 144, 255}}, Case{7, {225, 0, 0}},
                          Case{8, {255, 255, 0}}, Case{9, {255, 255, 255}}, Case{0, {255, 255, 255}}}) {
        stage::Ptr<stage::TextLabel> label(stage::TextLabel::Create("x", "Arial", 10));
        // A colour that no case expects, so the white for qualities 0 and 9 is seen to be set and
        // not merely left alone.
        label->SetColor({1, 2, 3});
        GameHelper::setFontColor(label.Get(), c.quality);
        EXPECT_EQ(label->Color(), c.colour) << c.quality;
    }
    // Has no expectation: it passes if the call returns without touching the null label.
    GameHelper::setFontColor(nullptr, 3);
}

TEST_F(GameHelperNodeTest, LevelBadgesByKindByLevelAndPinsAndByItem) {
    struct Case {
        int level;
        int pins;
        const char* picture;
    };
    // Positive levels need 1 to 9 with 1 to 6 pins: 0 or 7 pins, or level 0 or 10, give no sprite.
    // The negative levels -3 and -2 choose a fixed picture and ignore the pins, as 0 and 9 show.
    for (const Case& c :
         {Case{9, 6, "HR_EquipJie_9.png"}, Case{3, 1, "HR_EquipJie_3.png"}, Case{3, 0, "(null)"},
          Case{3, 7, "(null)"}, Case{0, 3, "(null)"}, Case{10, 3, "(null)"}, Case{-3, 0, "zb_juanzhou.png"},
          Case{-2, 9, "zb_suipian.png"}}) {
        EXPECT_EQ(Picture(GameHelper::getSpriteLevel(c.level, c.pins)), c.picture)
            << c.level << "/" << c.pins;
    }
    // The overload with one argument has pictures of its own: 2 and 5 are the ends of its range,
    // and 1 and 6 lie just outside.
    for (const Case& c :
         {Case{2, 0, "zb_level2.png"}, Case{5, 0, "zb_level5.png"}, Case{-3, 0, "zb_juanzhou.png"},
          Case{-2, 0, "zb_suipian.png"}, Case{1, 0, "(null)"}, Case{6, 0, "(null)"}}) {
        EXPECT_EQ(Picture(GameHelper::getSpriteLevel(c.level)), c.picture) << "kind " << c.level;
    }

    auto* axe = static_cast<ItemEquip*>(Objects().CreateItem(kLevelThreeEquip, X_GUID(0x51)));
    ASSERT_NE(axe, nullptr);
    EXPECT_EQ(GameHelper::getSpriteLevel(axe), nullptr) << "no pins yet";
    // The pins follow from the quality here, as the equipment's row has 0 in its pin cell. Level 3
    // comes from the same row.
    axe->SetQuality(2);
    EXPECT_EQ(Picture(GameHelper::getSpriteLevel(axe)), "HR_EquipJie_3.png");
    Item* fragment = Objects().CreateItem(testenv::kFixturePotion, X_GUID(0x52));
    fragment->SetLevel(-2);
    EXPECT_EQ(Picture(GameHelper::getSpriteLevel(fragment)), "zb_suipian.png") << "goods have no pins";
    // The cast selects the item overload; a bare nullptr would not say which pointer type is
    // meant.
    EXPECT_EQ(GameHelper::getSpriteLevel(static_cast<const Item*>(nullptr)), nullptr);
}

TEST_F(GameHelperNodeTest, StarRowsByKind) {
    struct Case {
        int count;
        int kind;
        std::vector<float> xs;  // star centres; the point is (100, 50) and a star is 20 wide
    };
    // Kind 1 centres the row on x = 100 and works outwards, so four stars start half a width off
    // at 90 and 110, then 70 and 130. Kind 2 runs left from the point, while 0 and 5 run right.
    // The order of the values is the order in which the stars were added.
    const std::vector<Case> cases{
        {1, 1, {100}},         {2, 1, {90, 110}},       {3, 1, {100, 80, 120}}, {4, 1, {90, 110, 70, 130}},
        {3, 2, {100, 80, 60}}, {3, 0, {100, 120, 140}}, {2, 5, {100, 120}},     {0, 1, {}},
    };
    for (const Case& c : cases) {
        // Stars() collects from all batches under the root, so the previous case's row has to go
        // first.
        m_root->RemoveAllChildren();
        GameHelper::addStarToHeroOrItem(m_root.Get(), {100, 50}, c.count, c.kind);
        std::vector<float> xs;
        for (const stage::Node* star : Stars()) {
            EXPECT_FLOAT_EQ(star->Position().y, 50);
            EXPECT_EQ(Picture(dynamic_cast<const stage::Sprite*>(star)), "ZV_star.png");
            xs.push_back(star->Position().x);
        }
        EXPECT_EQ(xs, c.xs) << c.count << " stars of kind " << c.kind;
    }
}

TEST_F(GameHelperNodeTest, HeroPedestalTagsOrderAndLevelDisc) {
    const stage::Point at{30, 40};
    const stage::Point anchor{0, 0};
    GameHelper::addHeroSubbase(m_root.Get(), at, 4, 2, 17, anchor, 0.5f);
    struct Part {
        int tag;
        int z;
        const char* picture;
    };
    // The z values stack the ground at 10, the form ring at 11 and the body at 12, below the disc
    // at 13 and the label at 15. The argument 4 leads to the ring picture numbered 3, while the
    // body picture uses its argument 2 unchanged.
    for (const Part& p : {Part{GameHelper::kSubbaseGroundTag, 10, "ZV_Down_Di.png"},
                          Part{GameHelper::kSubbaseBodyTag, 12, "ZV_Herobadydown_2.png"},
                          Part{GameHelper::kSubbaseFormTag, 11, "ZV_Down_3.png"}}) {
        // The cast gives null both for a missing tag and for a node that is not a sprite, so one
        // assertion covers both.
        auto* sprite = dynamic_cast<stage::Sprite*>(m_root->ChildByTag(p.tag));
        ASSERT_NE(sprite, nullptr) << p.picture;
        EXPECT_EQ(sprite->FrameName(), p.picture);
        EXPECT_EQ(sprite->LocalZ(), p.z) << p.picture;
        EXPECT_EQ(sprite->Position(), at);
        EXPECT_EQ(sprite->Anchor(), anchor);
        EXPECT_FLOAT_EQ(sprite->ScaleX(), 0.5f);
    }
    stage::Node* disc = m_root->ChildByTag(GameHelper::kSubbaseLevelBgTag);
    auto* level = dynamic_cast<stage::TextLabel*>(m_root->ChildByTag(GameHelper::kSubbaseLevelLabelTag));
    ASSERT_NE(disc, nullptr);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(disc->LocalZ(), 13);
    // 40 + 16 / 2 = 48. The scale of 0.5 does not enter into it; with it the result would be 44.
    EXPECT_EQ(disc->Position(), (stage::Point{30, 48})) << "raised by half its height";
    EXPECT_EQ(level->LocalZ(), 15);
    EXPECT_EQ(level->Text(), "17");
    EXPECT_EQ(level->FontName(), "Microsoft YaHei");
    EXPECT_FLOAT_EQ(level->FontSize(), 22);

    struct Bare {
        int a;
        int level;
        std::size_t children;
        const char* why;
    };
    // Without a level only ground, body and ring remain, which makes 3. With 9 the sheet has no
    // matching ring, so ground, body, disc and label make 4.
    for (const Bare& b :
         {Bare{4, 0, 3, "no disc without a level"}, Bare{9, 5, 4, "a missing form ring is skipped"}}) {
        stage::Ptr<stage::Node> node(stage::Node::Create());
        GameHelper::addHeroSubbase(node.Get(), at, b.a, 2, b.level, anchor, 1);
        EXPECT_EQ(node->ChildCount(), b.children) << b.why;
    }
    // Takes the sheet's frames away, so it has to stay behind the checks above that need them.
    LoadPvrCczImage::GetSingleton()->removePvrCcz("icons");
    stage::Ptr<stage::Node> bare(stage::Node::Create());
    GameHelper::addHeroSubbase(bare.Get(), at, 4, 2, 17, anchor, 1);
    EXPECT_EQ(bare->ChildCount(), 0u) << "without the ground no level disc either";
}

}  // namespace
