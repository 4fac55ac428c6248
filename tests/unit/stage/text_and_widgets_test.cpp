// Label metrics (ASCII half the font size, other characters the full size, lines 1.2 high),
// bitmap-font labels, fill bars, and the recorded clip and shape nodes.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestEnv.h"
#include "stage/ClipNode.h"
#include "stage/FillBar.h"
#include "stage/GlyphLabel.h"
#include "stage/Layer.h"
#include "stage/ShapeNode.h"
#include "stage/Stage.h"
#include "stage/TextLabel.h"
#include "stage/TextMetrics.h"
#include "system/Console.h"

namespace {

using stage::Size;

// Adds nothing to CleanTest. A test that needs a font or an image registers it with the shared
// Stage before it creates the node that looks it up by name.
class TextAndWidgetsTest : public testenv::CleanTest {};

// One label and its expected measurements. A component of `dimensions` above zero replaces the
// measured value and a zero one keeps it, so {300, 0} on "Hello" at size 20 gives {300, 24}.
struct MetricCase {
    const char* name;
    std::string text;
    float fontSize;
    Size dimensions;
    Size expected;
    std::size_t lines;
};

// Widths add up per character: the two-byte case at size 10 is 10 + 5 + 10 = 25. A byte that
// belongs to no complete character is charged the full size, so the truncated sequence is 5 + 10 +
// 10 = 25. A trailing newline opens one more line, which makes that text three lines and 3 x 12 =
// 36 high, while an empty text has no line at all.
TEST_F(TextAndWidgetsTest, LabelMetricsAreDeterministic) {
    const std::vector<MetricCase> cases = {
        {"ASCII", "Hello", 20, {}, {50, 24}, 1},
        {"two-byte characters count once", "\xC3\xA9t\xC3\xA9", 10, {}, {25, 12}, 1},
        {"CJK counts full size", "\xE5\x85\xB3\xE9\x97\xAD", 24, {}, {48, 28.8f}, 1},
        {"four-byte character", "\xF0\x9F\x98\x80!", 10, {}, {15, 12}, 1},
        {"lines: widest wins", "ab\nabcd\n", 10, {}, {20, 36}, 3},
        {"empty text", "", 30, {}, {0, 0}, 0},
        {"malformed bytes count one each", "\xFF\xC3(", 10, {}, {25, 12}, 1},
        {"truncated sequence", "a\xE5\x85", 10, {}, {25, 12}, 1},
        {"dimensions override", "Hello", 20, {300, 100}, {300, 100}, 1},
        {"zero height keeps the measured one", "Hello", 20, {300, 0}, {300, 24}, 1},
    };
    for (const MetricCase& c : cases) {
        stage::TextLabel* label = stage::TextLabel::Create(c.text, "Microsoft YaHei", c.fontSize, c.dimensions);
        // Compared with a tolerance because a height such as 24 x 1.2 has no exact float value.
        EXPECT_NEAR(label->ContentSize().width, c.expected.width, 1e-4) << c.name;
        EXPECT_NEAR(label->ContentSize().height, c.expected.height, 1e-4) << c.name;
        EXPECT_EQ(label->LineCount(), c.lines) << c.name;
    }
}

TEST_F(TextAndWidgetsTest, LabelFollowsTextAndFontChanges) {
    sys::ConsoleCapture console;
    stage::TextLabel* label = stage::TextLabel::Create("0", "Arial-BoldMT", 26, Size{}, stage::HAlign::Center,
                                                       stage::VAlign::Center);
    EXPECT_EQ(label->GetHAlign(), stage::HAlign::Center);
    EXPECT_EQ(label->Anchor(), (stage::Point{0.5f, 0.5f}));
    label->SetText("12345");
    // Five digits at half of 26 are 5 x 13 = 65, so SetText alone is enough to measure the label
    // again.
    EXPECT_FLOAT_EQ(label->ContentSize().width, 65);
    label->SetFontSize(10);
    EXPECT_FLOAT_EQ(label->ContentSize().width, 25);
    EXPECT_FLOAT_EQ(label->ContentSize().height, 12);
    // Both calls must keep size 10 and log one line each. NaN is tried separately because a plain
    // "size <= 0" check does not catch it.
    label->SetFontSize(-3);
    label->SetFontSize(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(label->FontSize(), 10) << "bad sizes are refused";
    EXPECT_EQ(console.Count("font size"), 2);
    // The fixed width changes ContentSize only; TextSize still reports the measured 5 x 5 = 25 by
    // 12.
    label->SetDimensions(Size{200, 0});
    EXPECT_EQ(label->ContentSize(), (Size{200, 12}));
    EXPECT_EQ(label->TextSize(), (Size{25, 12}));
    EXPECT_EQ(label->Text(), "12345");
    EXPECT_EQ(label->FontName(), "Arial-BoldMT");
}

TEST_F(TextAndWidgetsTest, GlyphLabelsUseTheCellOfTheirFont) {
    sys::ConsoleCapture console;
    stage::Stage::Shared().Assets().AddFont("tip.fnt", Size{12, 20});
    stage::GlyphLabel* label = stage::GlyphLabel::Create("0", "tip.fnt");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->ContentSize(), (Size{12, 20}));
    // The literal is split because a hex escape swallows the hex digits after it, so "123" would
    // join the last byte. The second line has four characters, 4 x 12 = 48 wide, and two lines of
    // 20 make 40.
    label->SetText("99\n\xE5\x85\xB3" "123");
    EXPECT_EQ(label->ContentSize(), (Size{48, 40})) << "every character takes one cell";
    // A font name that was not registered gives a null label and a log line, so the result of
    // Create has to be checked.
    EXPECT_EQ(stage::GlyphLabel::Create("1", "n_combat.fnt"), nullptr);
    EXPECT_TRUE(console.Contains("no bitmap font \"n_combat.fnt\""));
}

TEST_F(TextAndWidgetsTest, FillBarKeepsItsProgressState) {
    sys::ConsoleCapture console;
    stage::Stage::Shared().Assets().AddImage("bar.png", Size{90, 10});
    EXPECT_EQ(stage::FillBar::Create(nullptr), nullptr);
    stage::FillBar* bar = stage::FillBar::Create(stage::Sprite::CreateFromFile("bar.png"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->ContentSize(), (Size{90, 10}));
    bar->SetType(stage::FillType::Bar);
    bar->SetMidpoint(stage::Point{0, 0});
    bar->SetRate(stage::Point{1, 0});
    struct Case {
        float set, read;
    };
    // The percentage is clamped to 0..100. The last case leaves 100 in place as the known value
    // that the NaN call below must not change.
    for (const Case& c : std::vector<Case>{{30, 30}, {104, 100}, {-5, 0}, {100, 100}}) {
        bar->SetPercent(c.set);
        EXPECT_FLOAT_EQ(bar->Percent(), c.read) << c.set;
    }
    bar->SetPercent(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(bar->Percent(), 100);
    EXPECT_TRUE(console.Contains("NaN refused"));
    EXPECT_EQ(bar->Dump(), "FillBar pos=(0,0) size=(90,10) bar percent=100\n");
    EXPECT_EQ(bar->Rate(), (stage::Point{1, 0}));
}

TEST_F(TextAndWidgetsTest, ClipAndShapeNodesRecordWhatTheyWouldDraw) {
    sys::ConsoleCapture console;
    stage::ShapeNode* hole = stage::ShapeNode::Create();
    EXPECT_TRUE(hole->DrawPolygon({{-5, -5}, {-5, 5}, {5, 5}, {5, -5}}, stage::Color4{}, 1, stage::Color4{}));
    // Two points are refused: the call returns false, logs, and stores nothing, so the list still
    // holds only the first polygon.
    EXPECT_FALSE(hole->DrawPolygon({{0, 0}, {1, 1}}, stage::Color4{}, 1, stage::Color4{}));
    ASSERT_EQ(hole->Polygons().size(), 1u);
    EXPECT_EQ(hole->Polygons()[0].points.size(), 4u);
    EXPECT_TRUE(console.Contains("polygon of 2 points"));

    stage::Node* stencil = stage::Node::Create();
    stencil->AddChild(hole);
    stage::ClipNode* mask = stage::ClipNode::Create(stencil);
    mask->SetInverted(true);
    mask->SetAlphaThreshold(1);
    mask->AddChild(stage::ColorLayer::Create(stage::Color4{0, 0, 0, 128}));
    EXPECT_EQ(mask->Stencil(), stencil);
    EXPECT_EQ(stencil->Parent(), nullptr) << "the stencil is not part of the tree";
    // The dump walks children only. The stencil appears by its type on the mask's own line, and
    // the shape inside it does not appear.
    EXPECT_EQ(mask->Dump(), "ClipNode pos=(0,0) size=(0,0) stencil=Node inverted\n"
                            "  ColorLayer pos=(0,0) size=(0,0)\n");
    hole->Clear();
    EXPECT_TRUE(hole->Polygons().empty());
}

}  // namespace
