// Art without pixels: the asset catalog, textures with use counts, sprite frames and sheets,
// sprites, batches, nine-slices and frame animations.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestEnv.h"
#include "stage/Actions.h"
#include "stage/Animation.h"
#include "stage/NineSlice.h"
#include "stage/Scene.h"
#include "stage/Sprite.h"
#include "stage/Stage.h"
#include "system/Console.h"

namespace {

using stage::Rect;
using stage::Size;
using stage::Sprite;

// Builds sprites, batches, nine-slices and animations from images and sheets that are only
// declared by name and size, so no picture is ever decoded. A declaration in the asset catalog
// loads nothing: a test first puts a sheet into the frame cache with its texture, and sprites then
// find frames there by name. Catalog, frame cache and texture registry belong to the one shared
// stage, so what a test loads or drops in one of them shows in the others. The fixture declares
// its files after the base set-up has run, and tests that need actions to advance put a scene on
// the stage first.
class ArtTest : public testenv::CleanTest {
protected:
    void SetUp() override {
        testenv::CleanTest::SetUp();
        stage::AssetCatalog& assets = Director().Assets();
        assets.AddImage("ui.png", Size{64, 64});
        assets.AddImage("other.png", Size{8, 8});
        // The default insets are checked against this size: 10 and 20 are a third of 30 and 60.
        assets.AddImage("ZV_Dialog_Bg.png", Size{30, 60});
        assets.AddSheet("ui.plist", {{"a.png", Rect{{0, 0}, {10, 10}}}, {"b.png", Rect{{10, 0}, {20, 12}}}});
        // It names b.png as ui.plist does, with another rectangle, so a test can tell which sheet
        // owns the name. c.png covers a 64x64 texture to its very edge, which still counts as
        // inside.
        assets.AddSheet("more.plist", {{"b.png", Rect{{0, 20}, {5, 5}}}, {"c.png", Rect{{0, 0}, {64, 64}}}});
        std::vector<stage::SheetFrame> spinner;
        // The frames lie side by side: frame 3 starts at x = 48 and ends at 64, exactly the width
        // declared for LoadIng.png below.
        for (int i = 0; i < 4; ++i) {
            spinner.push_back({"LoadIng_" + std::to_string(i) + ".png", Rect{{i * 16.0f, 0}, {16, 16}}});
        }
        assets.AddImage("LoadIng.png", Size{64, 16});
        assets.AddSheet("LoadIng.plist", spinner);
    }

    static stage::Stage& Director() { return stage::Stage::Shared(); }
    static stage::FrameCache& Frames() { return Director().SpriteFrames(); }
    static stage::TextureRegistry& Textures() { return Director().Textures(); }

    stage::Scene* RunScene() {
        stage::Scene* scene = stage::Scene::Create();
        Director().ReplaceScene(scene);
        // A step of zero lets the stage take up the new scene without using any action time, so
        // the timings in a test start from 0.
        Director().Step(0);
        return scene;
    }
};

TEST_F(ArtTest, SpritesFromKnownAndUnknownFramesAndFiles) {
    sys::ConsoleCapture console;
    ASSERT_TRUE(Frames().AddSheet("ui.plist", "ui.png"));

    struct Case {
        const char* name;
        Sprite* sprite;
        const char* frame;
        Size size;
    };
    // The sprites are made while this table is filled, so the console lines checked after the loop
    // are already written. The name zz.png fails once as a frame and once as a file, and each way
    // has its own message.
    const std::vector<Case> cases = {
        {"cached frame", Sprite::CreateFromFrameName("b.png"), "b.png", {20, 12}},
        {"file", Sprite::CreateFromFile("other.png"), "other.png", {8, 8}},
        {"unknown frame", Sprite::CreateFromFrameName("zz.png"), nullptr, {}},
        {"unknown file", Sprite::CreateFromFile("zz.png"), nullptr, {}},
        {"empty name", Sprite::CreateFromFile(""), nullptr, {}},
        {"null frame", Sprite::CreateFromFrame(nullptr), nullptr, {}},
    };
    for (const Case& c : cases) {
        // A null frame name marks a case where creation must give null; the loop moves on before
        // the checks that would dereference the sprite.
        if (!c.frame) {
            EXPECT_EQ(c.sprite, nullptr) << c.name;
            continue;
        }
        ASSERT_NE(c.sprite, nullptr) << c.name;
        // A sprite made from a whole file reports the file name as its frame name and the declared
        // image size as its own.
        EXPECT_EQ(c.sprite->FrameName(), c.frame) << c.name;
        EXPECT_EQ(c.sprite->ContentSize(), c.size) << c.name;
        EXPECT_EQ(c.sprite->Anchor(), (stage::Point{0.5f, 0.5f})) << c.name;
    }
    EXPECT_TRUE(console.Contains("no sprite frame \"zz.png\""));
    EXPECT_TRUE(console.Contains("no image \"zz.png\""));

    Sprite* sprite = Sprite::CreateFromFrameName("a.png");
    // Frames of one sheet share the texture object held by the registry, so the pointers are
    // compared, not just the names.
    EXPECT_EQ(sprite->GetTexture(), Textures().Find("ui.png"));
    EXPECT_TRUE(sprite->SetFrameByName("b.png"));
    EXPECT_EQ(sprite->ContentSize(), (Size{20, 12})) << "replacing the frame resizes the sprite";
    EXPECT_FALSE(sprite->SetFrameByName("zz.png"));
    EXPECT_EQ(sprite->FrameName(), "b.png") << "a failed replacement keeps the picture";
    sprite->SetFlipX(true);
    sprite->SetGrey(true);
    // The dump writes its marks in a fixed order: grey comes before flipX although the flip was
    // set first.
    EXPECT_EQ(sprite->Dump(), "Sprite pos=(0,0) size=(20,12) frame=\"b.png\" grey flipX\n");
}

TEST_F(ArtTest, SheetsAddAndRemoveTheirOwnFrames) {
    sys::ConsoleCapture console;
    ASSERT_TRUE(Frames().AddSheet("ui.plist", "ui.png"));
    ASSERT_TRUE(Frames().AddSheet("more.plist", "ui.png"));
    // The sheets list four frames between them, but b.png is in both, so three names remain.
    EXPECT_EQ(Frames().Count(), 3u);
    EXPECT_EQ(Frames().Find("b.png")->TextureRect().size, (Size{5, 5})) << "the newer sheet takes the name over";

    // The sprite holds a reference to its frame, so the frame outlives its entry in the cache.
    stage::Ptr<Sprite> shown(Sprite::CreateFromFrameName("a.png"));
    // Removal goes by the sheet that owns an entry now, not by the names the sheet lists. ui.plist
    // lists b.png too, but more.plist has taken it over, so only a.png goes.
    Frames().RemoveSheet("ui.plist");
    EXPECT_EQ(Frames().Find("a.png"), nullptr);
    EXPECT_NE(Frames().Find("b.png"), nullptr) << "b.png belongs to the other sheet now";
    EXPECT_FALSE(Frames().HasSheet("ui.plist"));
    EXPECT_EQ(shown->FrameName(), "a.png") << "a sprite keeps the frame it shows";
    Frames().RemoveSheet("ui.plist");  // twice: nothing

    // The first call fails because the sheet is not declared, the second because the image is not;
    // neither may leave the cache half filled.
    EXPECT_FALSE(Frames().AddSheet("none.plist", "ui.png"));
    EXPECT_FALSE(Frames().AddSheet("ui.plist", "none.png"));
    EXPECT_EQ(Frames().Find("a.png"), nullptr) << "a failed sheet adds nothing";

    // other.png is 8x8, so in.png just fits, while out.png runs from 4 to 12 and leaves the
    // texture. The sheet as a whole is still accepted.
    Director().Assets().AddSheet("bad.plist", {{"in.png", Rect{{0, 0}, {8, 8}}}, {"out.png", Rect{{4, 4}, {8, 8}}}});
    ASSERT_TRUE(Frames().AddSheet("bad.plist", "other.png"));
    EXPECT_NE(Frames().Find("in.png"), nullptr);
    EXPECT_EQ(Frames().Find("out.png"), nullptr) << "a frame that leaves its texture is skipped";
    EXPECT_TRUE(console.Contains("frame \"out.png\" leaves its texture"));
}

TEST_F(ArtTest, UnusedTexturesAreDroppedAndCounted) {
    // Three textures in three states: ui.png is kept by cached frames, the dialog picture is
    // loaded but unused, and other.png is kept by one sprite.
    Frames().AddSheet("ui.plist", "ui.png");
    Textures().Load("ZV_Dialog_Bg.png");
    stage::Ptr<Sprite> sprite(Sprite::CreateFromFile("other.png"));
    EXPECT_EQ(Textures().UseCount("other.png"), 1);
    EXPECT_EQ(Textures().UseCount("ZV_Dialog_Bg.png"), 0);
    // -1 tells a texture that was never loaded from one that is loaded but unused, which gives 0.
    EXPECT_EQ(Textures().UseCount("never.png"), -1);

    EXPECT_EQ(Textures().RemoveUnused(), 1u) << "only the texture that nothing shows goes";
    EXPECT_EQ(Textures().Find("ZV_Dialog_Bg.png"), nullptr);
    EXPECT_NE(Textures().Find("ui.png"), nullptr) << "cached frames keep their sheet's texture";

    // All three steps are needed. The handle lets go of the sprite, the cache lets go of the
    // frames, and the stage step empties the release pool, which still holds the sprite and
    // through it other.png.
    sprite.Reset();
    Frames().RemoveSheet("ui.plist");
    Director().Step(0);  // the sprite made in the factory leaves the release pool
    EXPECT_EQ(Textures().RemoveUnused(), 2u);
    EXPECT_EQ(Textures().Count(), 0u);
    EXPECT_EQ(Textures().RemoveUnused(), 0u);
    // Calls are counted even when they drop nothing: three calls dropped 1 + 2 + 0 = 3 textures,
    // so the two totals agree here by chance.
    EXPECT_EQ(Textures().RemoveUnusedCalls(), 3u);
    EXPECT_EQ(Textures().DroppedTotal(), 3u);
    // The live count shows that the textures were really destroyed and not merely taken out of the
    // registry.
    EXPECT_EQ(stage::Object::LiveCount("Texture"), 0);
}

TEST_F(ArtTest, CatalogRefusesBadDeclarationsAndPermissiveModeKnowsEverything) {
    sys::ConsoleCapture console;
    stage::AssetCatalog& assets = Director().Assets();
    // Five declarations, each wrong in one way: an empty name, a negative size, an unnamed frame,
    // a negative frame origin and an infinite size.
    EXPECT_FALSE(assets.AddImage("", Size{1, 1}));
    EXPECT_FALSE(assets.AddImage("neg.png", Size{-1, 4}));
    EXPECT_FALSE(assets.AddSheet("s.plist", {{"", Rect{{0, 0}, {1, 1}}}}));
    EXPECT_FALSE(assets.AddSheet("s.plist", {{"f.png", Rect{{-1, 0}, {1, 1}}}}));
    EXPECT_FALSE(assets.AddFont("tip.fnt", Size{std::numeric_limits<float>::infinity(), 2}));
    EXPECT_FALSE(assets.ImageSize("neg.png"));
    EXPECT_FALSE(assets.SheetFrames("s.plist"));
    // Exactly one line for each refused declaration; the lookups above, which find nothing, add
    // none.
    EXPECT_EQ(console.Count("refused"), 5);

    // Permissive mode changes the answer for undeclared names only, and an empty name stays
    // refused even then.
    assets.SetPermissive(true);
    EXPECT_EQ(assets.ImageSize("anything.png"), stage::AssetCatalog::kPermissiveImageSize);
    EXPECT_EQ(assets.ImageSize("ui.png"), (Size{64, 64})) << "declared files keep their size";
    EXPECT_FALSE(assets.ImageSize("")) << "an empty name is never a file";
    ASSERT_TRUE(Frames().AddSheet("unknown.plist", "unknown.png"));
    EXPECT_EQ(Frames().Count(), 0u) << "an undeclared sheet has no frames";
    // A file can be given the permissive size, but a frame needs a real entry in the cache, and an
    // undeclared sheet adds none.
    EXPECT_NE(Sprite::CreateFromFile("ZV_any.png"), nullptr);
    EXPECT_EQ(Sprite::CreateFromFrameName("ZV_any.png"), nullptr) << "frames stay strict";
}

TEST_F(ArtTest, BatchTakesOnlySpritesOfItsTexture) {
    sys::ConsoleCapture console;
    Frames().AddSheet("ui.plist", "ui.png");
    Frames().AddSheet("LoadIng.plist", "LoadIng.png");
    stage::Ptr<stage::SpriteBatch> batch(stage::SpriteBatch::CreateFromFile("ui.png"));
    ASSERT_TRUE(batch);
    // a.png is cut from ui.png, the batch's own texture. The next two children are refused: one
    // shows another texture, the other is a plain node.
    Sprite* member = Sprite::CreateFromFrameName("a.png");
    EXPECT_TRUE(batch->AddChild(member));
    EXPECT_FALSE(batch->AddChild(Sprite::CreateFromFile("other.png")));
    EXPECT_FALSE(batch->AddChild(stage::Node::Create()));
    // The rule also holds after a child was taken. LoadIng_0.png lies on another texture and is
    // refused, while b.png shares ui.png and is allowed.
    EXPECT_FALSE(member->SetFrameByName("LoadIng_0.png")) << "a member cannot switch to another texture";
    EXPECT_TRUE(member->SetFrameByName("b.png"));
    EXPECT_EQ(batch->ChildCount(), 1u);
    EXPECT_EQ(stage::SpriteBatch::CreateFromFile("none.png"), nullptr);
}

TEST_F(ArtTest, NineSliceKeepsInsetsAndPreferredSize) {
    Frames().AddSheet("ui.plist", "ui.png");
    stage::NineSlice* panel = stage::NineSlice::CreateFromFile("ZV_Dialog_Bg.png");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->OriginalSize(), (Size{30, 60}));
    EXPECT_EQ(panel->ContentSize(), (Size{30, 60}));
    EXPECT_FLOAT_EQ(panel->GetInsets().left, 10);
    EXPECT_FLOAT_EQ(panel->GetInsets().top, 20);
    panel->SetInsets(stage::NineSlice::Insets{0, 0, 8, 8});
    // The preferred size becomes the content size, while the original size goes on telling how
    // large the picture itself is.
    panel->SetPreferredSize(Size{576, 336});
    EXPECT_EQ(panel->ContentSize(), (Size{576, 336}));
    EXPECT_EQ(panel->GetInsets().bottom, 8);
    EXPECT_EQ(panel->OriginalSize(), (Size{30, 60}));

    // The original size is that of the frame, 20x12, not of the 64x64 texture it is cut from.
    EXPECT_EQ(stage::NineSlice::CreateFromFrameName("b.png")->OriginalSize(), (Size{20, 12}));
    EXPECT_EQ(stage::NineSlice::CreateFromFile("none.png"), nullptr);
    EXPECT_EQ(stage::NineSlice::CreateFromFrameName("none.png"), nullptr);
}

TEST_F(ArtTest, FrameAnimationWalksItsFramesAndRestoresTheFirst) {
    sys::ConsoleCapture console;
    Frames().AddSheet("LoadIng.plist", "LoadIng.png");
    stage::Scene* scene = RunScene();
    // Five names of which one has no frame: the animation has four frames and lasts 0.4 s at 0.1 s
    // each.
    const std::vector<std::string> names = {"LoadIng_0.png", "LoadIng_1.png", "missing.png", "LoadIng_2.png",
                                            "LoadIng_3.png"};
    for (bool restore : {true, false}) {
        Sprite* spinner = Sprite::CreateFromFrameName("LoadIng_0.png");
        scene->AddChild(spinner);
        stage::Animation* animation = stage::Animation::CreateFromFrameNames(names, 0.1f);
        ASSERT_NE(animation, nullptr);
        EXPECT_EQ(animation->Frames().size(), 4u) << "the missing frame is skipped";
        animation->SetRestoreOriginalFrame(restore);
        // The call below writes to this variable by reference, so it must live until the four
        // steps have run.
        std::string afterwards;
        // The call stands after the animation in the sequence, so it sees the frame left once any
        // restoring is done.
        spinner->RunAction(stage::act::Sequence(
            {stage::act::Animate(animation), stage::act::Call([&](stage::Node*) { afterwards = spinner->FrameName(); })}));
        std::vector<std::string> seen;
        for (int i = 0; i < 4; ++i) {
            Director().Step(0.1f);
            seen.push_back(spinner->FrameName());
        }
        // Each step moves one frame on, and the skipped frame costs no time. The fourth step ends
        // the animation: it brings back the frame shown before the start, or stays on the last
        // one.
        EXPECT_EQ(seen, (std::vector<std::string>{"LoadIng_1.png", "LoadIng_2.png", "LoadIng_3.png",
                                                  restore ? "LoadIng_0.png" : "LoadIng_3.png"}))
            << (restore ? "restoring" : "keeping");
        EXPECT_EQ(afterwards, restore ? "LoadIng_0.png" : "LoadIng_3.png");
        spinner->RemoveFromParent();
    }
    EXPECT_TRUE(console.Contains("missing frame \"missing.png\""));

    // Looping forever with the first frame back after every cycle, as the loading spinner does.
    Sprite* spinner = Sprite::CreateFromFrameName("LoadIng_3.png");
    scene->AddChild(spinner);
    // The sprite starts on LoadIng_3.png, which is not part of this cycle, so a restored frame
    // cannot be mistaken for one of the animation's own.
    stage::Animation* cycle = stage::Animation::CreateFromFrameNames({"LoadIng_0.png", "LoadIng_1.png"}, 0.1f);
    cycle->SetRestoreOriginalFrame(true);
    spinner->RunAction(stage::act::Forever(stage::act::Animate(cycle)));
    // 0.05 s falls in the first frame; the next step brings the total to 0.15 s, inside the second
    // one.
    Director().Step(0.05f);
    EXPECT_EQ(spinner->FrameName(), "LoadIng_0.png");
    Director().Step(0.1f);
    EXPECT_EQ(spinner->FrameName(), "LoadIng_1.png");
    spinner->StopAllActions();
    EXPECT_EQ(spinner->FrameName(), "LoadIng_3.png") << "stopping restores the frame from before";

    // No animation is made without at least one usable frame, nor with a frame time of zero.
    EXPECT_EQ(stage::Animation::CreateFromFrameNames({"missing.png"}, 0.1f), nullptr);
    EXPECT_EQ(stage::Animation::CreateFromFrameNames({"LoadIng_0.png"}, 0.0f), nullptr);
}

}  // namespace
