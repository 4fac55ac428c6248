// The sprite-sheet loader and frame animations cut from its sheets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LoadPvrCczImage.h"
#include "TestEnv.h"
#include "battle/AnimationeEffects.h"
#include "stage/Animation.h"
#include "stage/NineSlice.h"
#include "stage/Sprite.h"
#include "stage/Stage.h"
#include "system/Console.h"

namespace {

// Fixture with a small made-up catalogue of sheets and loose images. Nothing is loaded into the
// frame cache here, so each test decides when a sheet arrives and can compare the lookups before
// and after.
class SpriteSheetTest : public testenv::CleanTest {
protected:
    void SetUp() override {
        testenv::CleanTest::SetUp();
        // The missing frame test reads this size back through winSizeOf.
        stage::Stage::Shared().SetFrameSize(640, 960);
        // "run" has frames 0, 1, 2, 4 and 60 (gaps at 3 and from 5); "walk" 0 to 59.
        std::vector<stage::SheetFrame> run;
        for (int i : {0, 1, 2, 4, 60}) run.push_back({Name("run", i), stage::Rect{{0, 0}, {4, 4}}});
        std::vector<stage::SheetFrame> walk;
        for (int i = 0; i < 60; ++i) walk.push_back({Name("walk", i), stage::Rect{{0, 0}, {4, 4}}});
        art().AddSheet("run.plist", run);
        art().AddSheet("walk.plist", walk);
        // a.png exists twice, as a 2 by 2 frame here and as a 30 by 30 file below, so the width of
        // a sprite tells which one was used.
        art().AddSheet("ui.plist",
                       {{"a.png", stage::Rect{{0, 0}, {2, 2}}}, {"panel.png", stage::Rect{{0, 0}, {2, 2}}}});
        // The ui sheet has a texture in both formats because one test loads it with loadPvrCcz and
        // another with loadPng.
        for (const char* texture : {"run.pvr.ccz", "walk.pvr.ccz", "ui.pvr.ccz", "ui.png"})
            art().AddImage(texture, stage::Size{64, 64});
        art().AddImage("a.png", stage::Size{30, 30});
        // The image does exist, so a null sprite for this name comes from its length and not from
        // a missing file.
        art().AddImage("x.pn", stage::Size{30, 30});
        art().AddImage("loose.png", stage::Size{30, 30});
    }
    static std::string Name(const std::string& sheet, int i) {
        return sheet + "_" + std::to_string(i) + ".png";
    }
    stage::AssetCatalog& art() { return stage::Stage::Shared().Assets(); }
    stage::FrameCache& frames() { return stage::Stage::Shared().SpriteFrames(); }
    LoadPvrCczImage& loader() { return *LoadPvrCczImage::GetSingleton(); }
    // The frame numbers of an animation of sheet "<sheet>_<n>.png" frames.
    static std::vector<int> Numbers(const stage::Animation* animation, const std::string& sheet) {
        std::vector<int> numbers;
        if (!animation) return numbers;
        for (const stage::Ptr<stage::SpriteFrame>& frame : animation->Frames()) {
            const std::string& name = frame->Name();
            // Skips the sheet name and the underscore; stoi then stops at the dot. For
            // "run_60.png" that leaves "60.png", which gives 60.
            numbers.push_back(std::stoi(name.substr(sheet.size() + 1)));
        }
        return numbers;
    }
};

TEST_F(SpriteSheetTest, SpritesNeedFiveCharactersAndPreferAFrame) {
    EXPECT_EQ(loader().CreateSprite("x.pn"), nullptr);  // four characters: not looked up
    EXPECT_EQ(loader().CreateSprite(""), nullptr);
    EXPECT_EQ(loader().CreateSprite("-1"), nullptr);
    EXPECT_EQ(loader().CreatScale9Sprite("0"), nullptr);
    EXPECT_EQ(loader().CreateSprite(nullptr), nullptr);

    stage::Sprite* file = loader().CreateSprite("a.png");  // no frame yet: the file
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->ContentSize().width, 30.0f);
    EXPECT_EQ(loader().CreateSprite("gone.png"), nullptr);

    // The same name now resolves to the cached frame: the width drops from 30 to 2 although the
    // file is still there.
    loader().loadPvrCcz("ui", false);
    stage::Sprite* frame = loader().CreateSprite("a.png");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->Frame(), frames().Find("a.png"));
    EXPECT_EQ(frame->ContentSize().width, 2.0f);
    stage::NineSlice* panel = loader().CreatScale9Sprite("panel.png");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Frame(), frames().Find("panel.png"));
    // No sheet holds this name, so the nine-slice also falls back to the file.
    EXPECT_NE(loader().CreatScale9Sprite("loose.png"), nullptr);
}

TEST_F(SpriteSheetTest, MarkedSheetsAreListedOnceAndGoAtTheNextRelease) {
    loader().loadPvrCcz("run", true);
    // The second load of a marked sheet must not add a second entry, and the unmarked ui sheet
    // must not add one at all.
    loader().loadPvrCcz("run", true);
    loader().loadPng("ui", false);
    EXPECT_EQ(loader().sheetsToRelease(), std::vector<std::string>{"run"});
    EXPECT_NE(frames().Find("run_0.png"), nullptr);

    loader().releaseSpreiteFrame();
    EXPECT_EQ(frames().Find("run_0.png"), nullptr);
    EXPECT_TRUE(loader().sheetsToRelease().empty());
    // With the list already empty, another release must leave the ui frames alone.
    loader().releaseSpreiteFrame();
    EXPECT_NE(frames().Find("a.png"), nullptr);  // loaded without the mark: it stays
}

TEST_F(SpriteSheetTest, TexturesFallBackToTheirFile) {
    EXPECT_EQ(stage::Stage::Shared().Textures().Find("loose.png"), nullptr);
    stage::Texture* texture = loader().getTexture2D("loose.png");
    ASSERT_NE(texture, nullptr);
    // The first call put the texture in the cache, so the second returns the same object.
    EXPECT_EQ(loader().getTexture2D("loose.png"), texture);
    EXPECT_EQ(loader().getTexture2D("missing.png"), nullptr);
    EXPECT_EQ(loader().getSpriteFrameByName("missing.png"), nullptr);
    // The raw pointer above keeps no reference, so the texture counts as unused and leaves the
    // cache. Do not use the pointer after this call.
    loader().removeUnUsedTextureCache();
    EXPECT_EQ(stage::Stage::Shared().Textures().Find("loose.png"), nullptr);
}

TEST_F(SpriteSheetTest, CommonSheetsAndArmatures) {
    // The fixture adds none of the common sheets, so the catalogue has to be permissive before
    // Initial loads them.
    art().SetPermissive(true);
    loader().Initial();
    EXPECT_TRUE(loader().m_pvrPremultipliedAlpha);
    for (const char* sheet : LoadPvrCczImage::kCommonSheets)
        EXPECT_TRUE(frames().HasSheet(std::string(sheet) + ".plist"));
    // The common sheets are loaded without the release mark, so the next release does not take
    // them away.
    EXPECT_TRUE(loader().sheetsToRelease().empty());
    loader().LoadArmature("anim/Hero.ExportJson");
    EXPECT_TRUE(stage::Stage::Shared().Skeletons().IsRegistered("anim/Hero.ExportJson"));
}

TEST_F(SpriteSheetTest, AnimationsTakeTheFramesTheyAskFor) {
    struct Case {
        const char* sheet;
        // Passed on in this order. A first of -1 asks for the open-ended run from frame 0.
        int load, first, last;
        std::vector<int> expected;
    };
    // Frames 0 to 49. The walk sheet has 60 without a gap, so only the limit of 50 can end its
    // run.
    std::vector<int> fifty;
    for (int i = 0; i < 50; ++i) fifty.push_back(i);
    // In a range, last itself is left out: 3 to 4 on run gives nothing although frame 4 exists,
    // and 2 to 61 still reaches frame 60.
    const Case cases[] = {
        {"run", 1, -1, 0, {0, 1, 2}},                          // open end: stops at the first gap
        {"walk", 1, -1, 0, fifty},                             // ... and after 50
        {"run", 1, 0, 6, {0, 1, 2, 4}},                        // a range skips gaps
        {"run", 1, 2, 61, {2, 4, 60}},  {"run", 1, 5, 3, {}},  // last below first: none
        {"run", 1, 3, 4, {}},                                  // only a gap: none
    };
    for (const Case& c : cases) {
        stage::Animation* animation =
            AnimationeEffects::GainAnimationPvrCcz(c.sheet, 0.1f, c.load, c.first, c.last);
        EXPECT_EQ(Numbers(animation, c.sheet), c.expected) << c.sheet << " " << c.first << ".." << c.last;
        // A request that matches no frame yields null, not an animation without frames. Numbers()
        // returns an empty list for both, so this is checked separately.
        EXPECT_EQ(animation == nullptr, c.expected.empty());
        if (animation) {
            EXPECT_FLOAT_EQ(animation->DelayPerFrame(), 0.1f);
        }
    }
}

TEST_F(SpriteSheetTest, AMissingFrameZeroLoadsTheSheet) {
    // Makes sure the sheet is not loaded yet; otherwise the call below would prove nothing.
    EXPECT_EQ(frames().Find("run_0.png"), nullptr);
    // The load argument is 0, yet the sheet gets loaded because its frame 0 is not in the cache.
    stage::Animation* animation = AnimationeEffects::GainAnimationPvrCcz("run", 0.05f, 0, -1, 0);
    EXPECT_EQ(Numbers(animation, "run"), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(AnimationeEffects::GainAnimationPvrCcz("nothing", 0.05f, 0, -1, 0), nullptr);

    stage::Size size;
    // winSizeOf fills the size it is given and returns a reference to that same object.
    EXPECT_EQ(&winSizeOf(size), &size);
    EXPECT_EQ(size.width, 640.0f);
    EXPECT_EQ(size.height, 960.0f);
}

}  // namespace
