// Floating combat tips (texts, fonts, pictures, motions, their clock) and the life and rage gauge.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "LoadPvrCczImage.h"
#include "ScreenKit.h"
#include "battle/FightTips.h"
#include "battle/StatusBar.h"
#include "stage/GlyphLabel.h"
#include "stage/NineSlice.h"
#include "stage/Sprite.h"
#include "stage/Stage.h"

namespace {

constexpr float kFrame = stage::testing::ScreenDriver::kFrameSeconds;

class FightTipsBarTest : public testenv::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        for (const char* font : {"n_green.fnt", "n_red.fnt", "n_largeYellow.fnt", "n_blue.fnt"})
            art().AddFont(font, stage::Size{10, 14});
        for (const char* picture : {"bigAttack.png", "dodgeText.png", "doubleAttack.png", "fightBack.png"})
            art().AddImage(picture, stage::Size{60, 20});
        art().AddImage("ZV_Fightt_Bar_Hp.png", stage::Size{100, 10});
        art().AddImage("bars.png", stage::Size{128, 128});
        art().AddSheet("bars.plist", {{"ZV_Fightt_Bar_Mp.png", stage::Rect{{0, 20}, {80, 12}}}});
        LoadPvrCczImage::GetSingleton()->loadPng("bars", false);
        m_driver.EnsureScene();
    }
    static stage::AssetCatalog& art() { return stage::Stage::Shared().Assets(); }
};

TEST_F(FightTipsBarTest, TipsShowTheirValueInTheFontOrPictureOfTheirKind) {
    struct Case {
        int kind;
        std::int64_t value;
        bool big;
        const char* text;  // null: a picture or nothing
        const char* art;   // the font or the picture; null: an empty tip
    };
    const Case cases[] = {
        {0, 1234, false, "-1234", "n_largeYellow.fnt"},
        {0, 1234, true, "-1234", "n_red.fnt"},
        {0, -500, false, "+500", "n_green.fnt"},
        {0, -500, true, "+500", "n_green.fnt"},
        {0, 0, false, "+0", "n_largeYellow.fnt"},
        {0, 99999, false, "-99999", "n_largeYellow.fnt"},
        {0, 250000, false, "-250K", "n_largeYellow.fnt"},
        {0, 250999, true, "-250K", "n_red.fnt"},  // towards zero
        {0, -99999, false, "+99999", "n_green.fnt"},
        {0, -100000, false, "+100K", "n_green.fnt"},
        {0, 3000000000LL, false, "-3000000K", "n_largeYellow.fnt"},  // beyond 32 bits: still damage
        {0, -3000000000LL, false, "+3000000K", "n_green.fnt"},
        {0, std::numeric_limits<std::int64_t>::min(), false, "+9223372036854775K", "n_green.fnt"},
        {1, -40, false, "+40", "n_blue.fnt"},
        {1, 40, true, "-40", "n_blue.fnt"},
        {1, 100000, false, "-100K", "n_blue.fnt"},
        {1, -100000, false, "+100000", "n_blue.fnt"},  // only large gains of rage go to thousands
        {6, 1, false, "+1", "n_red.fnt"},
        {6, 2, false, "+2", "n_largeYellow.fnt"},
        {6, -5, false, "-5", "n_red.fnt"},
        {6, 150000, false, "+150K", "n_largeYellow.fnt"},
        {2, 0, false, nullptr, "bigAttack.png"},
        {3, 0, false, nullptr, "dodgeText.png"},
        {4, 0, false, nullptr, "doubleAttack.png"},
        {5, 0, false, nullptr, "fightBack.png"},
        {9, 1234, false, nullptr, nullptr},
        {-1, 1234, false, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " value " + std::to_string(c.value) +
                     (c.big ? " big" : ""));
        FightTips* tip = FightTips::createWith(c.kind, c.value, 0.0f, c.big);
        ASSERT_NE(tip, nullptr);
        EXPECT_FALSE(tip->IsVisible());
        stage::Node* content = tip->getContent();
        if (!c.art) {
            EXPECT_EQ(content, nullptr);
            EXPECT_EQ(tip->ChildCount(), 0u);
            continue;
        }
        ASSERT_NE(content, nullptr);
        EXPECT_EQ(tip->ChildCount(), 1u);
        if (c.text) {
            auto* label = dynamic_cast<stage::GlyphLabel*>(content);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->Text(), c.text);
            EXPECT_EQ(label->FontFile(), c.art);
        } else {
            auto* picture = dynamic_cast<stage::Sprite*>(content);
            ASSERT_NE(picture, nullptr);
            EXPECT_EQ(picture->FrameName(), c.art);
        }
    }

    // Without its art a tip is empty, and still goes.
    m_driver.Step();  // the tips above go
    stage::Stage::Shared().Assets().Clear();
    LoadPvrCczImage::GetSingleton()->removeUnUsedTextureCache();
    FightTips* bare = FightTips::createWith(2, 0, 0.0f, false);
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->getContent(), nullptr);
    EXPECT_EQ(FightTips::createWith(0, 10, 0.0f, false)->getContent(), nullptr);
}

TEST_F(FightTipsBarTest, ATipShowsAfterItsDelayAndGoesPointEightSecondsLater) {
    stage::Ptr<FightTips> tip(FightTips::createWith(0, 1234, 0.5f, false));
    m_driver.Show(tip.Get());
    float t = 0.0f;
    while (tip->Parent()) {
        const bool hidden = !tip->IsVisible();
        const bool attached = tip->Parent() != nullptr;
        if (t < 0.5f - 1e-4f) {
            EXPECT_TRUE(hidden) << "at " << t;
        }
        if (t > 0.5f + 1e-4f && t < 1.3f - 1e-4f) {
            EXPECT_FALSE(hidden) << "at " << t;
            EXPECT_TRUE(attached) << "at " << t;
        }
        ASSERT_LT(t, 1.3f + kFrame) << "still there";
        m_driver.Step();
        t += kFrame;
    }
    EXPECT_GT(t, 1.3f - 1e-4f);
    EXPECT_EQ(tip->getContent()->RunningActionCount(), 0u);
}

TEST_F(FightTipsBarTest, NumbersPopAndWordsDriftOnceShown) {
    struct Case {
        int kind;
        bool big;
        float peak, end;  // the content's largest and last scale
        float rise;       // how far the content moved up by the last frame
    };
    const float h = stage::Stage::Shared().WindowSize().height;
    const Case cases[] = {
        {0, false, 2.0f, 0.8f, 0.0f}, {0, true, 2.0f, 0.8f, 0.0f},  {1, false, 8.0f, 1.6f, 0.0f},
        {1, true, 12.0f, 3.2f, 0.0f}, {6, false, 3.0f, 1.2f, 0.0f}, {3, false, 1.0f, 1.0f, 0.1f * h},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + (c.big ? " big" : ""));
        stage::Ptr<FightTips> tip(FightTips::createWith(c.kind, 7, 0.2f, c.big));
        stage::Ptr<stage::Node> content(tip->getContent());
        ASSERT_TRUE(content);
        m_driver.Show(tip.Get());
        const float startScale = content->ScaleX();
        float peak = startScale;
        float t = 0.0f;
        while (tip->Parent()) {
            if (t < 0.2f - 1e-4f) {
                EXPECT_EQ(content->ScaleX(), startScale) << "nothing moves while hidden";
            }
            peak = std::max(peak, content->ScaleX());
            m_driver.Step();
            t += kFrame;
        }
        EXPECT_LE(peak, c.peak + 1e-4f);
        EXPECT_GT(peak, c.peak * 0.9f);
        EXPECT_NEAR(content->ScaleX(), c.end, 1e-4);
        EXPECT_NEAR(content->Position().y, c.rise, c.rise * 0.05f + 1e-4f);
    }
}

TEST_F(FightTipsBarTest, TheGaugeHoldsItsLengthToItsFullWidthAndKeepsItOnAPictureSwap) {
    StatusBar* made = StatusBar::createWith("ZV_Fightt_Bar_Hp.png");
    ASSERT_NE(made, nullptr);
    stage::Ptr<StatusBar> bar(made);
    stage::NineSlice* slice = bar->getBar();
    ASSERT_NE(slice, nullptr);
    EXPECT_EQ(bar->getFullSize(), (stage::Size{100, 10}));
    EXPECT_EQ(slice->PreferredSize(), (stage::Size{100, 10}));
    EXPECT_EQ(slice->Anchor(), (stage::Point{0.0f, 0.5f}));
    const stage::NineSlice::Insets insets = slice->GetInsets();
    EXPECT_EQ(insets.left, 1.0f);
    EXPECT_EQ(insets.right, 1.0f);
    EXPECT_EQ(insets.top, 1.0f);
    EXPECT_EQ(insets.bottom, 1.0f);
    EXPECT_EQ(bar->getRatio(), 1.0f);

    struct Case {
        float ratio, kept, width;
    };
    const Case cases[] = {
        {1.5f, 1.0f, 100.0f},  {-0.2f, 0.0f, 0.0f},         {0.5f, 0.5f, 50.0f},
        {0.25f, 0.25f, 25.0f}, {std::nanf(""), 0.0f, 0.0f}, {1.0f, 1.0f, 100.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("ratio " + std::to_string(c.ratio));
        bar->setLen(c.ratio);
        EXPECT_EQ(bar->getRatio(), c.kept);
        EXPECT_FLOAT_EQ(slice->PreferredSize().width, c.width);
        EXPECT_EQ(slice->PreferredSize().height, 10.0f);
        EXPECT_EQ(slice->BoundingBox().MinX(), 0.0f) << "the left end stays";
    }

    bar->setLen(0.5f);
    bar->setFrame("ZV_Fightt_Bar_Mp.png");  // a frame of a sheet
    EXPECT_EQ(slice->Frame(), stage::Stage::Shared().SpriteFrames().Find("ZV_Fightt_Bar_Mp.png"));
    EXPECT_EQ(slice->PreferredSize(), (stage::Size{50, 10}));
    EXPECT_EQ(bar->getRatio(), 0.5f);
    bar->setFrame("ZV_Missing_Bar.png");
    EXPECT_EQ(slice->Frame()->Name(), "ZV_Fightt_Bar_Mp.png");
    bar->setFrame("ZV_Fightt_Bar_Hp.png");  // back to the file
    EXPECT_EQ(slice->Frame()->Name(), "ZV_Fightt_Bar_Hp.png");
    EXPECT_EQ(slice->PreferredSize(), (stage::Size{50, 10}));

    StatusBar* fromSheet = StatusBar::createWith("ZV_Fightt_Bar_Mp.png");
    ASSERT_NE(fromSheet, nullptr);
    EXPECT_EQ(fromSheet->getFullSize(), (stage::Size{80, 12}));
    EXPECT_EQ(StatusBar::createWith("ZV_Missing_Bar.png"), nullptr);
    EXPECT_EQ(StatusBar::createWith(nullptr), nullptr);
}

}  // namespace
