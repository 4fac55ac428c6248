// The stand-in's drawing: trees rendered to pictures (transforms, z order, visibility, tint and
// opacity, clipping, texture files and their placeholders, labels, nine-slices, fill bars,
// shapes), the frame fitted to the design resolution, PNG files, and drawing only when asked.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "TestEnv.h"
#include "stage/ClipNode.h"
#include "stage/FillBar.h"
#include "stage/GlyphLabel.h"
#include "stage/Layer.h"
#include "stage/Menu.h"
#include "stage/NineSlice.h"
#include "stage/Renderer.h"
#include "stage/Scene.h"
#include "stage/ScrollPane.h"
#include "stage/ShapeNode.h"
#include "stage/Sprite.h"
#include "stage/Stage.h"
#include "stage/TextLabel.h"
#include "system/Console.h"
#include "system/FileUtils.h"

namespace {

using stage::Color3;
using stage::Color4;
using stage::Picture;
using stage::Point;
using stage::Rect;
using stage::Size;

constexpr Color4 kBlack{0, 0, 0, 255};
constexpr Color4 kRed{255, 0, 0, 255};
constexpr Color4 kGreen{0, 255, 0, 255};
constexpr Color4 kBlue{0, 0, 255, 255};
constexpr Color4 kWhite{255, 255, 255, 255};

::testing::AssertionResult Near(Color4 got, Color4 want, int tolerance = 3) {
    // The distance is the largest difference in a single channel, not a sum, so a colour off by 3
    // in all four channels still passes at the default tolerance.
    const int d = std::max({std::abs(got.r - want.r), std::abs(got.g - want.g), std::abs(got.b - want.b),
                            std::abs(got.a - want.a)});
    if (d <= tolerance) return ::testing::AssertionSuccess();
    // The casts make the channels print as numbers instead of characters.
    return ::testing::AssertionFailure() << "got (" << int(got.r) << "," << int(got.g) << "," << int(got.b)
                                         << "," << int(got.a) << ") want (" << int(want.r) << ","
                                         << int(want.g) << "," << int(want.b) << "," << int(want.a) << ")";
}

// Where ink lies: the pixel box (rows from the top) of every pixel that differs from the background.
struct Ink {
    int count = 0;
    // The limits start inverted so that the first inked pixel sets all four. With a count of 0
    // they stay inverted and describe no box, which is why callers check the count before they
    // trust them.
    int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
};

// The tolerance is 0 here, so even the faintest change from the background counts as ink. Rows run
// from the top, opposite to world y.
Ink FindInk(const Picture& picture, Color4 background = kBlack) {
    Ink ink;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (Near(picture.At(x, y), background, 0)) continue;
            ++ink.count;
            ink.minX = std::min(ink.minX, x), ink.maxX = std::max(ink.maxX, x);
            ink.minY = std::min(ink.minY, y), ink.maxY = std::max(ink.maxY, y);
        }
    }
    return ink;
}

class RenderTest : public testenv::CleanTest {
protected:
    // The frame is square and one unit is one pixel. At() flips rows with this height, so it suits
    // only pictures that are 200 high.
    static constexpr int kSide = 200;

    // The order matters: the folder joins the search path before anything is drawn from it, the
    // sheet is declared in the catalog before its frames are loaded, and the step at the end makes
    // the new scene the running one with the pool emptied.
    void SetUp() override {
        testenv::CleanTest::SetUp();
        Director().SetFrameSize(kSide, kSide);
        sys::FileUtils::Shared().AddSearchPath(m_dir.Path());
        // Left half red, right half green: rotation, flips and frame rectangles show in it.
        WritePng("halves.png", 20, 10, [](int x, int) { return x < 10 ? kRed : kGreen; });
        // The catalog entry supplies the size in units and the file the pixels. They agree here; a
        // later test lets them differ on purpose.
        Director().Assets().AddImage("halves.png", Size{20, 10});
        // The sheet names the right half of the picture as a frame of its own, so right.png is all
        // green and has no file of that name.
        Director().Assets().AddSheet("halves.plist", {{"right.png", Rect{{10, 0}, {10, 10}}}});
        ASSERT_TRUE(Director().SpriteFrames().AddSheet("halves.plist", "halves.png"));
        m_scene = stage::Scene::Create();
        Director().ReplaceScene(m_scene);
        Director().Step(0);
    }

    static stage::Stage& Director() { return stage::Stage::Shared(); }

    // Writes rows from the top, four bytes a pixel, which is the layout of the rgba buffer. The
    // folder in the name has to exist already.
    void WritePng(const std::string& name, int w, int h, const std::function<Color4(int, int)>& pixel) const {
        Picture picture;
        picture.width = w, picture.height = h;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const Color4 c = pixel(x, y);
                picture.rgba.insert(picture.rgba.end(), {c.r, c.g, c.b, c.a});
            }
        }
        // A failed assertion leaves this helper only; the calling test carries on.
        ASSERT_TRUE(picture.WritePng(m_dir.File(name)));
    }

    // The pixel under a world point (y up).
    static Color4 At(const Picture& picture, float x, float y) {
        // World y 0 falls in the bottom row, 199, and y 129.5 in row 200 - 1 - 129 = 70. Rounding
        // down gives the pixel that contains the point.
        return picture.At(static_cast<int>(std::floor(x)), kSide - 1 - static_cast<int>(std::floor(y)));
    }

    // The position is the rectangle's lower left corner, so a fill at (40,140) of 60 by 60 covers
    // 40..100 by 140..200. The probe points in the tests rely on this.
    static stage::ColorLayer* Fill(Color4 color, float x, float y, float w, float h) {
        stage::ColorLayer* layer = stage::ColorLayer::Create(color, w, h);
        layer->SetPosition(x, y);
        return layer;
    }

    // The stage owns the scene; the fixture only points at it. Once a test resets the shared stage
    // it must make a scene of its own and leave this pointer alone.
    stage::Scene* m_scene = nullptr;
};

TEST_F(RenderTest, SmallTreeShowsTransformsVisibilityClipZOrderAndOpacity) {
    // Lower left: a blue layer with the red|green sprite on it, turned a quarter clockwise and
    // doubled, so its red half points up.
    m_scene->AddChild(Fill(kBlue, 0, 0, 100, 100));
    stage::Sprite* sprite = stage::Sprite::CreateFromFile("halves.png");
    ASSERT_NE(sprite, nullptr);
    // The 20 by 10 sprite is doubled to 40 by 20 and turned upright, so it spans 40..60 by 30..70
    // with red above y 50 and green below. That is why the probe at y 68 hits it and the one at y
    // 72 sees the blue layer.
    sprite->SetPosition(50, 50);
    sprite->SetRotation(90);
    sprite->SetScale(2);
    m_scene->AddChild(sprite, 1);
    // Lower right: a hidden red layer with a visible child.
    stage::ColorLayer* hidden = Fill(kRed, 100, 0, 100, 100);
    // The child is visible itself and would lie at 110..130 by 10..30. The probe at (120,20) shows
    // that hiding a node takes its whole subtree out of the picture.
    hidden->AddChild(Fill(kGreen, 10, 10, 20, 20));
    hidden->SetVisible(false);
    m_scene->AddChild(hidden);
    // Upper left: siblings red then green (green on top), then white behind both (z -1).
    m_scene->AddChild(Fill(kRed, 0, 100, 60, 60));
    // This one overlaps the red fill in 40..60 by 140..160. Both have z 0, so the later arrival
    // covers the earlier, as the probe at (50,150) expects.
    m_scene->AddChild(Fill(kGreen, 40, 140, 60, 60));
    m_scene->AddChild(Fill(kWhite, 0, 160, 40, 40), -1);
    // Upper right: a clip node keeps a 20 x 20 square of its 50 x 50 child; its inverted twin cuts
    // the square out; a half-opaque white layer; a half-opaque node over an opaque yellow layer.
    for (bool inverted : {false, true}) {
        stage::ShapeNode* square = stage::ShapeNode::Create();
        // The stencil lives in the clip node's own space. For the clip at (100,150) it keeps
        // 100..120 by 150..170; for the inverted one at (150,150) it removes 150..170 by 150..170
        // and leaves the rest of the child.
        square->DrawPolygon({{0, 0}, {20, 0}, {20, 20}, {0, 20}}, kWhite, 0, kWhite);
        stage::ClipNode* clip = stage::ClipNode::Create(square);
        clip->SetInverted(inverted);
        clip->SetPosition(inverted ? 150.0f : 100.0f, 150);
        clip->AddChild(Fill(Color4{0, 255, 255, 255}, 0, 0, 50, 50));
        m_scene->AddChild(clip);
    }
    stage::ColorLayer* half = Fill(kWhite, 100, 100, 50, 50);
    // White at 128 of 255 over the black background comes out as 128 in each colour channel, while
    // the picture itself stays opaque.
    half->SetOpacity(128);
    m_scene->AddChild(half);
    stage::Node* fading = stage::Node::Create();
    fading->SetPosition(150, 100);
    // The opacity sits on a node that draws nothing itself, so the yellow child can only darken to
    // (128,128,0) if the value is passed down the tree.
    fading->SetOpacity(128);
    fading->AddChild(Fill(Color4{255, 255, 0, 255}, 0, 0, 50, 50));
    m_scene->AddChild(fading);

    // Drawing works on the tree as it stands; the nodes added since SetUp need no step before they
    // show.
    const Picture picture = Director().RenderFrame();
    ASSERT_EQ(picture.width, kSide);
    ASSERT_EQ(picture.height, kSide);
    struct Probe {
        const char* what;
        Point at;
        Color4 want;
    };
    const Probe probes[] = {
        {"the sprite's red half turned up", {50, 65}, kRed},
        {"the sprite's green half turned down", {50, 35}, kGreen},
        {"the layer beside the turned sprite", {35, 50}, kBlue},
        {"the scaled sprite reaches 20 up", {50, 68}, kRed},
        {"but not 22", {50, 72}, kBlue},
        {"the hidden layer leaves no pixel", {150, 50}, kBlack},
        {"nor does its visible child", {120, 20}, kBlack},
        {"the first sibling alone", {10, 110}, kRed},
        {"the later sibling on top", {50, 150}, kGreen},
        {"z -1 under both", {20, 165}, kWhite},
        {"z -1 where the red one covers it", {20, 155}, kRed},
        {"the clip keeps its square", {110, 160}, Color4{0, 255, 255, 255}},
        {"the clip cuts the rest", {140, 190}, kBlack},
        {"the inverted clip cuts its square", {160, 160}, kBlack},
        {"and keeps the rest", {190, 190}, Color4{0, 255, 255, 255}},
        {"opacity 128 halves white", {125, 125}, Color4{128, 128, 128, 255}},
        {"a half-opaque parent halves its child", {175, 125}, Color4{128, 128, 0, 255}},
    };
    for (const Probe& p : probes) EXPECT_TRUE(Near(At(picture, p.at.x, p.at.y), p.want)) << p.what;
}

TEST_F(RenderTest, SpritesShowTheirFrameFlippedGreyedAndTinted) {
    struct Case {
        const char* what;
        const char* frame;
        bool flipX;
        bool grey;
        Color3 color;
        Color4 left;
        Color4 right;
    };
    // Grey uses the usual luma weights: 0.299 of 255 is 76 for red and 0.587 of 255 is 150 for
    // green. A tint multiplies channel by channel, so green 255 with tint 128 gives 128, while red
    // with tint 255 stays as it was. A default Color3 changes nothing.
    const Case cases[] = {
        {"as it is", "halves.png", false, false, Color3{}, kRed, kGreen},
        {"flipped", "halves.png", true, false, Color3{}, kGreen, kRed},
        {"grey", "halves.png", false, true, Color3{}, Color4{76, 76, 76, 255}, Color4{150, 150, 150, 255}},
        {"tinted", "halves.png", false, false, Color3{255, 128, 0}, kRed, Color4{0, 128, 0, 255}},
        {"the frame's rectangle only", "right.png", false, false, Color3{}, kGreen, kGreen},
    };
    for (const Case& c : cases) {
        stage::Sprite* sprite = stage::Sprite::Create();
        // The whole picture is loaded as a file, but the half exists only as a frame of the sheet
        // and has to be asked for by frame name.
        if (std::string(c.frame) == "halves.png") {
            ASSERT_TRUE(sprite->SetFile(c.frame));
        } else {
            ASSERT_TRUE(sprite->SetFrameByName(c.frame));
        }
        sprite->SetFlipX(c.flipX);
        sprite->SetGrey(c.grey);
        sprite->SetColor(c.color);
        sprite->SetAnchor(Point{0, 0});
        // At scale 4 the full picture covers 80 by 40 from the origin and the half 40 by 40, which
        // leaves the probe points well away from the edges and from the seam between the colours.
        sprite->SetScale(4);
        m_scene->AddChild(sprite);
        const Picture picture = Director().RenderFrame();
        // For the full picture w is 80: the probes fall at x 16 in the left half, at 64 in the
        // right half, and at 82 just past the sprite.
        const float w = sprite->ContentSize().width * 4;
        EXPECT_TRUE(Near(At(picture, w * 0.2f, 20), c.left, 4)) << c.what << ": left";
        EXPECT_TRUE(Near(At(picture, w * 0.8f, 20), c.right, 4)) << c.what << ": right";
        EXPECT_TRUE(Near(At(picture, w + 2, 20), kBlack)) << c.what << ": beside it";
        // Removed before the next case, or the sprites would pile up at the origin and each case
        // would also see the ones before it.
        sprite->RemoveFromParent();
    }
}

TEST_F(RenderTest, TextureFilesAreScaledToTheCatalogSizeOrDrawnAsBoxes) {
    // The catalog says 10 x 5, the file (found through a sub-folder of the search path) holds
    // 20 x 10: the frame's rectangle scales with the file.
    std::filesystem::create_directories(m_dir.File("small"));
    m_dir.Write("small/halves.png", m_dir.Read("halves.png"));
    Director().Assets().AddImage("small/halves.png", Size{10, 5});
    stage::Texture* small = Director().Textures().Load("small/halves.png");
    ASSERT_NE(small, nullptr);
    m_dir.Write("notpng.png", "GIF89a, not a PNG at all");
    Director().Assets().AddImage("notpng.png", Size{30, 30});
    // The rectangle is in catalog units. The file is twice as large as the catalog says, so (5,0)
    // with size 5 by 5 becomes pixels 10..20 by 0..10, the green half. Without that scaling the
    // cut would be pixels 5..10, which are red.
    stage::Sprite* right =
        stage::Sprite::CreateFromFrame(stage::SpriteFrame::Create(small, Rect{{5, 0}, {5, 5}}));
    right->SetAnchor(Point{0, 0});
    // Five units at scale 8 give a 40 by 40 square, so 38 is still inside and 42 is outside.
    right->SetScale(8);
    m_scene->AddChild(right);
    stage::Sprite* broken = stage::Sprite::CreateFromFile("notpng.png");
    broken->SetPosition(150, 150);
    m_scene->AddChild(broken);

    // Texture files are opened while drawing, not when a sprite is made, so a capture that starts
    // here still catches the complaint about the broken file.
    sys::ConsoleCapture console;
    const Picture picture = Director().RenderFrame();
    EXPECT_TRUE(Near(At(picture, 2, 2), kGreen)) << "the right half only";
    EXPECT_TRUE(Near(At(picture, 38, 38), kGreen));
    EXPECT_TRUE(Near(At(picture, 42, 20), kBlack)) << "5 units wide at scale 8";
    EXPECT_TRUE(console.Contains("\"notpng.png\" is drawn as a box: not a PNG file")) << "and no crash";
    // The box takes the catalog size, 30 by 30 around (150,150), so it begins at y 135 and this
    // probe lies on its lower border.
    EXPECT_FALSE(Near(At(picture, 150, 150 - 14), kBlack)) << "its box is drawn";

    // A file installed later in a folder in front of the others (as an update does) is drawn.
    const std::string update = m_dir.File("update/");
    std::filesystem::create_directories(update);
    WritePng("update/notpng.png", 30, 30, [](int, int) { return kBlue; });
    // The second argument puts the folder in front of the others, so its copy wins over the broken
    // file of the same name.
    sys::FileUtils::Shared().AddSearchPath(update, true);
    // The name was already resolved to the broken file by the first drawing; the remembered
    // look-ups have to go before the new folder can be noticed.
    sys::FileUtils::Shared().PurgeCache();
    EXPECT_TRUE(Near(At(Director().RenderFrame(), 150, 150), kBlue));
}

// A missing picture, whatever asked for it, draws a light frame of its node's size with its name small
// in the top-left corner; the caption over it keeps its pixels to itself, and each missing picture is
// told about once.
TEST_F(RenderTest, MissingPicturesDrawAFrameWithTheirNameInACornerClearOfTheCaption) {
    Director().Assets().AddImage("hero_007.png", Size{120, 60});  // declared, but no file
    struct Case {
        const char* what;
        std::function<stage::Node*()> make;  // the missing picture's node, its box 40..160 x 70..130
        const char* name;
    };
    const Case cases[] = {
        {"a sprite of a missing file", [] { return stage::Sprite::CreateFromFile("hero_007.png"); },
         "hero_007.png"},
        {"a missing sheet frame at its node's size",
         [] {
             // A frame nobody declared has no size of its own to go by, so the case sets the
             // content size to match the 120 by 60 box of the others. The null check lets a failed
             // creation reach the assertion in the loop.
             stage::Sprite* sprite = stage::Sprite::CreateFromFrameName("ZV_frame_nobody_cut.png");
             if (sprite) sprite->SetContentSize(Size{120, 60});
             return sprite;
         },
         "ZV_frame_nobody_cut.png"},
        {"a button of a missing picture",
         [] {
             stage::MenuButton* button = stage::MenuButton::CreateFromFiles("ZV_Btn_nowhere.png");
             if (button) button->SetScaleX(120.0f / 64.0f), button->SetScaleY(60.0f / 64.0f);
             return button ? stage::Menu::Create({button}) : nullptr;
         },
         "ZV_Btn_nowhere.png"},
    };
    // What play runs with: every picture and every sheet frame stands as a box.
    Director().Assets().SetPermissive(true);
    Director().SpriteFrames().SetStandIns(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sys::ConsoleCapture console;
        stage::Node* node = c.make();
        ASSERT_NE(node, nullptr);
        if (auto* menu = dynamic_cast<stage::Menu*>(node)) {
            menu->SetPosition(100, 100);
        } else {
            node->SetPosition(100, 100);
        }
        m_scene->AddChild(node);
        // Three pictures are compared: the box alone, the box with the caption, and the caption
        // alone. The node must leave the scene before the third is drawn, and both are gone before
        // the next case begins.
        const Picture box = Director().RenderFrame();
        stage::TextLabel* caption = stage::TextLabel::Create("Fight", "", 18.0f);
        caption->SetColor(Color3{255, 255, 255});
        caption->SetPosition(100, 100);
        m_scene->AddChild(caption, 1);
        const Picture both = Director().RenderFrame();
        node->RemoveFromParent();
        const Picture alone = Director().RenderFrame();
        caption->RemoveFromParent();

        // The frame: its edges lit in a light grey, a faint fill inside.
        const Ink ink = FindInk(box);
        // The box 40..160 by 70..130 in world units is columns 40 to 159 and, counted from the
        // top, rows 70 to 129. Exact limits also prove that the name does not stick out of the
        // frame.
        EXPECT_EQ(ink.minX, 40);
        EXPECT_EQ(ink.maxX, 159);
        EXPECT_EQ(ink.minY, kSide - 130);
        EXPECT_EQ(ink.maxY, kSide - 71);
        EXPECT_GT(At(box, 40.5f, 100).r, 150) << "the left edge";
        EXPECT_GT(At(box, 100, 129.5f).r, 150) << "the top edge";
        // The sample lies near the lower right corner, away from the border, the name and the
        // caption, so it is pure fill. The later checks measure against it.
        const Color4 fill = At(box, 150, 75);
        EXPECT_GT(fill.r, 0);
        EXPECT_LT(fill.r, 60) << "a faint fill";
        // The name: small, in the top-left corner only.
        int nameInk = 0;
        // The window is rows 72..83 and columns 43..99, just inside the top left corner. A pixel
        // counts as part of the name when its red is more than 40 above the fill.
        for (int y = kSide - 128; y < kSide - 116; ++y)
            for (int x = 43; x < 100; ++x) nameInk += box.At(x, y).r > fill.r + 40;
        EXPECT_GT(nameInk, 15) << "the name in the corner";
        // The caption: where it inks on its own, the box alone is plain fill, and with both the caption
        // reads as it does alone.
        const Ink words = FindInk(alone);
        ASSERT_GT(words.count, 0);
        int covered = 0, changed = 0;
        for (int y = words.minY; y <= words.maxY; ++y) {
            for (int x = words.minX; x <= words.maxX; ++x) {
                // Counts the box's own pixels in the caption's area that are not plain fill; a
                // single stroke of the name there would show up.
                covered += !Near(box.At(x, y), fill, 2);
                // Only strong strokes are compared, since the soft edges of letters mix with
                // whatever lies under them and may rightly differ.
                if (alone.At(x, y).r > 200) changed += both.At(x, y).r < 200;
            }
        }
        EXPECT_EQ(covered, 0) << "nothing of the box's name lies under the caption";
        EXPECT_EQ(changed, 0) << "the caption's strokes stay bright";
        // Each case has a new capture and draws its missing picture twice, so a count of 1 means
        // that the second drawing stayed silent.
        EXPECT_EQ(console.Count(std::string("no picture \"") + c.name + "\""),
                  std::string(c.name) == "hero_007.png" ? 0 : 1)
            << "a stand-in is told about once (a declared picture is no stand-in)";
    }
    // Only the two undeclared names count; the declared picture without a file does not.
    EXPECT_EQ(Director().Assets().StandInCount(), 2u);
}

TEST_F(RenderTest, LabelInkStaysInItsBoxWithItsAlignment) {
    using stage::HAlign;
    using stage::VAlign;
    struct Case {
        const char* what;
        const char* text;
        Size dimensions;
        HAlign h;
        VAlign v;
    };
    // An empty size lets the label measure its own box, so those rows only test that the ink stays
    // inside. The 160 by 80 rows leave room around the text and test the alignment as well. In the
    // malformed row a lead byte lacks its continuation and 0xFF is never valid in UTF-8; the rest
    // of the text must still be drawn.
    const Case cases[] = {
        {"measured box", "Hello, World", Size{}, HAlign::Left, VAlign::Top},
        {"wider than the fixed metrics", "WWWWWWMMMM", Size{}, HAlign::Left, VAlign::Top},
        {"two lines", "Lv.12\nGold 3400", Size{}, HAlign::Center, VAlign::Top},
        {"left top", "Left", Size{160, 80}, HAlign::Left, VAlign::Top},
        {"centre centre", "Mid", Size{160, 80}, HAlign::Center, VAlign::Center},
        {"right bottom", "Right", Size{160, 80}, HAlign::Right, VAlign::Bottom},
        {"malformed bytes", "bad \xC3\x28 \xFF end", Size{}, HAlign::Left, VAlign::Top},
    };
    for (const Case& c : cases) {
        stage::TextLabel* label =
            stage::TextLabel::Create(c.text, "Microsoft YaHei", 20, c.dimensions, c.h, c.v);
        label->SetPosition(100, 100);
        label->SetColor(Color3{255, 200, 0});
        m_scene->AddChild(label);
        const Picture picture = Director().RenderFrame();
        const Rect box = label->BoundingBox();
        // Rows from the top of the picture.
        const int left = static_cast<int>(box.MinX()), right = static_cast<int>(std::ceil(box.MaxX())) - 1;
        // World limits become inclusive pixel limits, with y turned over. A box of 160 by 80
        // centred on (100,100) gives columns 20 to 179 and rows 60 to 139; rounding outwards keeps
        // partly covered pixels inside.
        const int top = kSide - static_cast<int>(std::ceil(box.MaxY())),
                  bottom = kSide - 1 - static_cast<int>(box.MinY());
        const Ink ink = FindInk(picture);
        ASSERT_GT(ink.count, 20) << c.what << ": the text leaves ink";
        EXPECT_GE(ink.minX, left) << c.what;
        EXPECT_LE(ink.maxX, right) << c.what;
        EXPECT_GE(ink.minY, top) << c.what;
        EXPECT_LE(ink.maxY, bottom) << c.what;
        // A measured box fits its text closely and says nothing about alignment, so only fixed
        // boxes go further.
        if (c.dimensions.width > 0) {
            // Dividing by 2.0 keeps half pixels; whole-number division would shift a centre by up
            // to half a pixel.
            const double inkMid = (ink.minX + ink.maxX) / 2.0, boxMid = (left + right) / 2.0;
            const double inkRow = (ink.minY + ink.maxY) / 2.0, boxRow = (top + bottom) / 2.0;
            // How far the ink sits from where its alignment puts it (the font leaves a few pixels
            // above capitals and below the baseline).
            const double across = c.h == HAlign::Left    ? ink.minX - left
                                  : c.h == HAlign::Right ? right - ink.maxX
                                                         : std::fabs(inkMid - boxMid);
            const double down = c.v == VAlign::Top      ? ink.minY - top
                                : c.v == VAlign::Bottom ? bottom - ink.maxY
                                                        : std::fabs(inkRow - boxRow);
            EXPECT_LT(across, 4) << c.what;
            EXPECT_LT(down, 8) << c.what;
        }
        // Letter edges blend with the black background, so most ink may be darker than the label's
        // colour. One pixel of nearly the full colour is enough.
        bool inLabelColour = false;
        for (int y = ink.minY; y <= ink.maxY && !inLabelColour; ++y) {
            for (int x = ink.minX; x <= ink.maxX; ++x)
                inLabelColour |= Near(picture.At(x, y), {255, 200, 0, 255}, 2);
        }
        EXPECT_TRUE(inLabelColour) << c.what << ": ink in the label's colour";
        label->RemoveFromParent();
    }
}

TEST_F(RenderTest, GlyphLabelsDrawOneCharacterPerCell) {
    Director().Assets().AddFont("num.fnt", Size{20, 30});
    stage::GlyphLabel* label = stage::GlyphLabel::Create("1 3\n88", "num.fnt");
    ASSERT_NE(label, nullptr);
    label->SetAnchor(Point{0, 0});
    label->SetPosition(10, 10);  // cells of 20 x 30: row "1 3" at y 40..70, row "88" at 10..40
    m_scene->AddChild(label);
    const Picture picture = Director().RenderFrame();
    const Ink all = FindInk(picture);
    EXPECT_GE(all.minX, 10);
    EXPECT_LE(all.maxX, 69);
    EXPECT_GE(all.minY, kSide - 70);
    EXPECT_LE(all.maxY, kSide - 11);
    // Columns count from the left and rows from the top. Row 0 is pixel rows 130 to 159, world y
    // 40 to 70. Any red at all counts, which works because the background is black.
    auto cellInk = [&](int col, int row) {
        int count = 0;
        for (int y = kSide - 70 + row * 30; y < kSide - 40 + row * 30; ++y) {
            for (int x = 10 + col * 20; x < 30 + col * 20; ++x) count += picture.At(x, y).r > 0;
        }
        return count;
    };
    EXPECT_GT(cellInk(0, 0), 10) << "'1'";
    EXPECT_EQ(cellInk(1, 0), 0) << "' '";
    EXPECT_GT(cellInk(2, 0), 10) << "'3'";
    EXPECT_GT(cellInk(1, 1), 10) << "the second '8'";
    // The second line starts at the left like the first and fills only two of the three columns.
    EXPECT_EQ(cellInk(2, 1), 0) << "the second line is shorter";
}

TEST_F(RenderTest, NineSliceKeepsItsBordersWhenStretched) {
    // 30 x 30: a red border of 10 around a green centre.
    WritePng("panel.png", 30, 30,
             [](int x, int y) { return (x < 10 || x >= 20 || y < 10 || y >= 20) ? kRed : kGreen; });
    Director().Assets().AddImage("panel.png", Size{30, 30});
    stage::NineSlice* nine = stage::NineSlice::CreateFromFile("panel.png");
    ASSERT_NE(nine, nullptr);
    nine->SetInsets({10, 10, 10, 10});
    // With fixed borders of 10 the centre grows from 10 by 10 to 140 by 80, at 30..170 by 60..140.
    // The probes at y 58 and 62 sit on either side of the lower seam. If the picture were merely
    // stretched, its lower border would be a third of 100 high and y 62 would still be red.
    nine->SetPreferredSize(Size{160, 100});
    nine->SetAnchor(Point{0, 0});
    nine->SetPosition(20, 50);  // 20..180 x 50..150
    m_scene->AddChild(nine);
    const Picture picture = Director().RenderFrame();
    EXPECT_TRUE(Near(At(picture, 25, 55), kRed)) << "corner";
    EXPECT_TRUE(Near(At(picture, 100, 58), kRed)) << "bottom edge, 10 high";
    EXPECT_TRUE(Near(At(picture, 100, 62), kGreen)) << "centre starts after 10";
    EXPECT_TRUE(Near(At(picture, 172, 100), kRed)) << "right edge, 10 wide";
    EXPECT_TRUE(Near(At(picture, 100, 100), kGreen)) << "centre stretched";
    EXPECT_TRUE(Near(At(picture, 100, 152), kBlack)) << "nothing beyond the preferred size";
}

TEST_F(RenderTest, FillBarsShowTheirPercentage) {
    WritePng("bar.png", 100, 40, [](int, int) { return kWhite; });
    Director().Assets().AddImage("bar.png", Size{100, 40});
    stage::FillBar* bar = stage::FillBar::Create(stage::Sprite::CreateFromFile("bar.png"));
    ASSERT_NE(bar, nullptr);
    bar->SetPosition(100, 100);  // 50..150 x 80..120
    m_scene->AddChild(bar);
    struct Case {
        const char* what;
        stage::FillType type;
        Point midpoint, rate;
        float percent;
        std::vector<std::pair<Point, bool>> shown;
    };
    // The midpoint is the side a bar grows from and the rate says along which axes; (1,0) changes
    // the width alone. A quarter of 100 from the left ends at x 75, so 73 shows and 77 does not;
    // from the right it begins at 125. The radial quarter is the upper right part around
    // (100,100), so (130,115) shows and (130,85) does not.
    const Case cases[] = {
        {"bar from the left, a quarter",
         stage::FillType::Bar,
         {0, 0.5f},
         {1, 0},
         25,
         {{{60, 100}, true}, {{73, 100}, true}, {{77, 100}, false}, {{140, 100}, false}}},
        {"bar from the right",
         stage::FillType::Bar,
         {1, 0.5f},
         {1, 0},
         25,
         {{{60, 100}, false}, {{140, 100}, true}}},
        {"empty", stage::FillType::Bar, {0, 0.5f}, {1, 0}, 0, {{{60, 100}, false}}},
        {"radial, a quarter clockwise from twelve",
         stage::FillType::Radial,
         {0.5f, 0.5f},
         {1, 1},
         25,
         {{{130, 115}, true}, {{70, 115}, false}, {{130, 85}, false}}},
        {"radial, full",
         stage::FillType::Radial,
         {0.5f, 0.5f},
         {1, 1},
         100,
         {{{70, 85}, true}, {{130, 115}, true}}},
    };
    for (const Case& c : cases) {
        // One bar serves all the cases, so each sets all four values and nothing carries over from
        // the case before.
        bar->SetType(c.type);
        bar->SetMidpoint(c.midpoint);
        bar->SetRate(c.rate);
        bar->SetPercent(c.percent);
        const Picture picture = Director().RenderFrame();
        for (const auto& [at, shown] : c.shown) {
            EXPECT_TRUE(Near(At(picture, at.x, at.y), shown ? kWhite : kBlack))
                << c.what << " at " << at.x << "," << at.y;
        }
    }
}

TEST_F(RenderTest, ShapesScrollPanesAndTheDesignFit) {
    stage::ShapeNode* shape = stage::ShapeNode::Create();
    // The long side runs along x + y = 100: (20,20) is inside and (60,60) is well beyond it. The
    // border reaches outside the outline, so (50,9) is red although the lower edge is at y 10.
    shape->DrawPolygon({{10, 10}, {90, 10}, {10, 90}}, kGreen, 4, kRed);
    m_scene->AddChild(shape);
    stage::ScrollPane* pane = stage::ScrollPane::Create(Size{50, 50});
    pane->SetPosition(120, 120);
    // Content goes into the container, not into the pane itself. The fill is 200 by 200, far
    // larger than the view at 120..170, so the black probe at 180 can only come from clipping.
    pane->Container()->AddChild(Fill(kBlue, 0, 0, 200, 200));
    m_scene->AddChild(pane);
    const Picture picture = Director().RenderFrame();
    EXPECT_TRUE(Near(At(picture, 20, 20), kGreen)) << "inside the triangle";
    EXPECT_TRUE(Near(At(picture, 60, 60), kBlack)) << "beyond its long side";
    EXPECT_TRUE(Near(At(picture, 50, 9), kRed)) << "its border";
    EXPECT_TRUE(Near(At(picture, 140, 140), kBlue)) << "the pane's view shows its container";
    EXPECT_TRUE(Near(At(picture, 180, 180), kBlack)) << "and nothing beyond the view";

    // A 100 x 100 design shown all in a 200 x 100 frame sits in the middle, bars on each side.
    stage::Stage::ResetShared();
    Director().SetFrameSize(200, 100);
    // ShowAll takes the smaller of the factors 200/100 and 100/100, which is 1, and centres the
    // rest: (200 - 100) / 2 = 50 columns of bar on each side. The design area fills columns 50 to
    // 149.
    Director().SetDesignResolution(100, 100, stage::ResolutionPolicy::ShowAll);
    stage::Scene* scene = stage::Scene::Create();
    scene->AddChild(Fill(kWhite, 0, 0, 100, 100));
    scene->AddChild(Fill(kRed, 0, 0, 10, 10));
    stage::ColorLayer* banner = Fill(kBlue, 90, 90, 10, 10);
    Director().ReplaceScene(scene);
    // The banner is not part of the scene. World 90..100 both ways becomes columns 140 to 149 and
    // rows 0 to 9, where the white scene would otherwise show.
    Director().SetNotificationNode(banner);
    Director().Step(0);
    // These probes read pixels directly, because At() flips rows for a height of 200 and this
    // picture is 100 high.
    const Picture fitted = Director().RenderFrame();
    ASSERT_EQ(fitted.width, 200);
    ASSERT_EQ(fitted.height, 100);
    EXPECT_TRUE(Near(fitted.At(25, 50), kBlack)) << "left bar";
    EXPECT_TRUE(Near(fitted.At(175, 50), kBlack)) << "right bar";
    EXPECT_TRUE(Near(fitted.At(100, 50), kWhite));
    EXPECT_TRUE(Near(fitted.At(55, 95), kRed)) << "the world's origin at the lower left of the design area";
    EXPECT_TRUE(Near(fitted.At(145, 4), kBlue)) << "the notification node on top";
}

TEST_F(RenderTest, HostileValuesDrawNothingOfTheirOwnAndSpoilNothingElse) {
    stage::Node* flat = stage::Node::Create();
    flat->SetScale(0);
    flat->AddChild(Fill(kRed, 0, 0, 50, 50));
    m_scene->AddChild(flat);
    stage::ColorLayer* nowhere = Fill(kRed, std::nanf(""), 0, 50, 50);
    m_scene->AddChild(nowhere);
    // 3e9 is beyond the range of a 32-bit int, so the position cannot be turned into a pixel
    // column without limiting it first.
    stage::ColorLayer* far = Fill(kRed, 3e9f, 0, 50, 50);
    m_scene->AddChild(far);
    // This one covers the whole picture on paper but has opacity 0, so any trace of it would spoil
    // the other probes.
    stage::ColorLayer* huge = Fill(kRed, -1e8f, -1e8f, 1e30f, 1e30f);
    huge->SetOpacity(0);
    m_scene->AddChild(huge);
    stage::TextLabel* giant = stage::TextLabel::Create("big", "", 1e6f);
    m_scene->AddChild(giant);
    // The explicit length keeps the zero byte inside the string; built from the literal alone it
    // would end after the a.
    stage::TextLabel* nul = stage::TextLabel::Create(std::string("a\0b", 3), "", 20);
    nul->SetPosition(20, 180);
    m_scene->AddChild(nul);
    stage::ShapeNode* odd = stage::ShapeNode::Create();
    // The two polygons differ on purpose: a NaN corner leaves the outline undefined, while a NaN
    // border width spoils only the border. The second must still fill, and the red at (2,4) lies
    // inside it.
    odd->DrawPolygon({{0, 0}, {std::nanf(""), 5}, {5, 5}}, kRed, 1, kRed);
    odd->DrawPolygon({{0, 0}, {10, 0}, {0, 10}}, kRed, std::nanf(""), kRed);
    m_scene->AddChild(odd);
    // A plain node draws nothing, so as a stencil it lets nothing through, and the red child at
    // 100..150 by 0..50 must stay out of the picture.
    stage::ClipNode* clip = stage::ClipNode::Create(stage::Node::Create());
    clip->SetAlphaThreshold(std::nanf(""));
    clip->AddChild(Fill(kRed, 100, 0, 50, 50));
    m_scene->AddChild(clip);
    // Drawn last: whatever came before, this still shows.
    m_scene->AddChild(Fill(kGreen, 150, 150, 40, 40));

    sys::ConsoleCapture console;
    const Picture picture = Director().RenderFrame();
    EXPECT_TRUE(Near(At(picture, 170, 170), kGreen)) << "drawing went on to the end";
    // The green square shows that drawing reached the last node; this shows that it did so without
    // giving up on anything halfway.
    EXPECT_FALSE(console.Contains("drawing stopped early"));
    EXPECT_TRUE(Near(At(picture, 120, 20), kBlack))
        << "an empty stencil shows nothing of the clip's children";
    // Without the zero scale and the NaN position, each of the two red fills would cover this
    // point.
    EXPECT_TRUE(Near(At(picture, 40, 40), kBlack)) << "scale 0 and NaN positions show nothing";
    EXPECT_TRUE(Near(At(picture, 2, 4), kRed)) << "the polygon with a NaN border width still fills";
}

TEST_F(RenderTest, FilesAreRealPngAndANormalStepDrawsNothing) {
    // The catalog knows the picture, so the sprite can be made, but there is no file. Whoever
    // looks for the texture must complain, which makes drawing visible in the console.
    Director().Assets().AddImage("absent.png", Size{40, 40});
    m_scene->AddChild(Fill(kBlue, 0, 0, 100, 100));
    m_scene->AddChild(stage::Sprite::CreateFromFile("absent.png"));

    sys::ConsoleCapture console;
    // Five ordinary frames with the sprite in the scene stay silent, so a step neither draws nor
    // opens textures. The same message does appear once RenderToFile is called.
    for (int i = 0; i < 5; ++i) Director().Step(0.016f);
    EXPECT_FALSE(console.Contains("drawn as a box")) << "a step looks at no texture file";

    const std::string file = m_dir.File("frame.png");
    ASSERT_TRUE(Director().RenderToFile(file));
    EXPECT_EQ(Director().RenderedFiles(), std::vector<std::string>{file});
    EXPECT_TRUE(console.Contains("drawn as a box"));
    const Picture back = Picture::ReadPng(file);
    // Nothing changes between the two drawings and PNG is lossless, so the bytes have to match
    // exactly, with no tolerance.
    const Picture now = Director().RenderFrame();
    ASSERT_FALSE(back.Empty());
    EXPECT_EQ(back.width, kSide);
    EXPECT_EQ(back.rgba, now.rgba) << "the file holds the frame";
    EXPECT_FALSE(back.IsBlank());

    // Missing folders are not created on the way; the call reports false, logs the reason and
    // leaves the list of files as it was.
    EXPECT_FALSE(Director().RenderToFile(m_dir.File("no/such/folder/frame.png")));
    EXPECT_TRUE(console.Contains("could not write the picture"));
    EXPECT_EQ(Director().RenderedFiles().size(), 1u) << "a failed write is not noted";
    // Reading a file that is not there gives an empty picture, so callers test Empty() instead of
    // catching an error.
    EXPECT_TRUE(Picture::ReadPng(m_dir.File("missing.png")).Empty());

    stage::Stage::ResetShared();
    EXPECT_FALSE(Director().RenderToFile(file)) << "no scene";
    // A scene is put in place and stepped first, so the lack of a frame size is the only reason
    // left for the empty picture.
    Director().ReplaceScene(stage::Scene::Create());
    Director().Step(0);
    EXPECT_TRUE(Director().RenderFrame().Empty()) << "no frame size";
    EXPECT_TRUE(console.Contains("no picture without a frame size"));
}

}  // namespace
