// Floating combat tips (texts, fonts, pictures, motions, their clock) and the life and rage gauge.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "LoadPvrCczImage.h"
#include "ScreenKit.h"
#include "battle/FightTips.h"
#include "battle/StatusBar.h"
#include "stage/Actions.h"
#include "stage/ComposedActions.h"
#include "stage/GlyphLabel.h"
#include "stage/NineSlice.h"
#include "stage/Sprite.h"
#include "stage/Stage.h"

namespace {

// The timed tests add this once per Step to a clock of their own, so their times hold only while
// Step is the one thing that moves the stage forward.
constexpr float kFrame = stage::testing::ScreenDriver::kFrameSeconds;

class FightTipsBarTest : public testenv::ScreenTest {
protected:
    // The base set-up comes first because the catalog is reached through the shared stage. The
    // sheet and its picture must both be registered before loadPng reads them.
    void SetUp() override {
        ScreenTest::SetUp();
        for (const char* font : {"n_green.fnt", "n_red.fnt", "n_largeYellow.fnt", "n_blue.fnt"})
            art().AddFont(font, stage::Size{10, 14});
        for (const char* picture : {"bigAttack.png", "dodgeText.png", "doubleAttack.png", "fightBack.png"})
            art().AddImage(picture, stage::Size{60, 20});
        art().AddImage("ZV_Fightt_Bar_Hp.png", stage::Size{100, 10});
        art().AddImage("bars.png", stage::Size{128, 128});
        // This bar lies inside a sheet while the life bar is a picture of its own, so the gauge
        // test covers both sources. Its size, 80 by 12, differs from 100 by 10, which lets a kept
        // length be told from the new picture's own size.
        art().AddSheet("bars.plist", {{"ZV_Fightt_Bar_Mp.png", stage::Rect{{0, 20}, {80, 12}}}});
        LoadPvrCczImage::GetSingleton()->loadPng("bars", false);
        m_driver.EnsureScene();
    }
    // Returns the catalog of the shared stage by reference, so what one test registers or clears
    // there is what the code under test sees.
    static stage::AssetCatalog& art() { return stage::Stage::Shared().Assets(); }
};

// Checks the tips straight after creation, without putting them on the scene. A number must arrive
// as a glyph label with its text and font, a word as a sprite with its frame name, and an unknown
// kind as a tip with no child.
TEST_F(FightTipsBarTest, TipsShowTheirValueInTheFontOrPictureOfTheirKind) {
    struct Case {
        int kind;
        std::int64_t value;
        bool big;
        const char* text;  // null: a picture or nothing
        const char* art;   // the font or the picture; null: an empty tip
    };
    // Kinds 0 and 1 show the value with its sign turned round: 1234 is a loss and reads "-1234",
    // -500 reads "+500". Kind 6 keeps the sign. For kind 0, 99999 is still written in full and
    // 100000 becomes thousands, cut and not rounded, so 250999 gives 250K. The smallest 64-bit
    // value has no positive counterpart, so it cannot simply be negated before the division by
    // 1000.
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
        // A tip starts hidden even with a delay of 0; it takes the running clock to show it.
        EXPECT_FALSE(tip->IsVisible());
        stage::Node* content = tip->getContent();
        // An unknown kind still yields a tip, so callers get a non-null pointer and must expect
        // null from getContent.
        if (!c.art) {
            EXPECT_EQ(content, nullptr);
            EXPECT_EQ(tip->ChildCount(), 0u);
            continue;
        }
        ASSERT_NE(content, nullptr);
        EXPECT_EQ(tip->ChildCount(), 1u);
        if (c.text) {
            // The cast tells a label from a sprite; comparing text alone would not show which node
            // type carries it.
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
    // Both the registered art and the loader's unused textures are dropped, so that a picture
    // loaded earlier cannot stand in for the missing one.
    stage::Stage::Shared().Assets().Clear();
    LoadPvrCczImage::GetSingleton()->removeUnUsedTextureCache();
    // One word and one number are tried, since they depend on different art: a picture and a font.
    FightTips* bare = FightTips::createWith(2, 0, 0.0f, false);
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->getContent(), nullptr);
    EXPECT_EQ(FightTips::createWith(0, 10, 0.0f, false)->getContent(), nullptr);
}

TEST_F(FightTipsBarTest, ATipShowsAfterItsDelayAndGoesPointEightSecondsLater) {
    // The tip takes itself off the scene when its time is up. This pointer keeps it alive so that
    // the loop can still read its parent and the last check its content.
    stage::Ptr<FightTips> tip(FightTips::createWith(0, 1234, 0.5f, false));
    m_driver.Show(tip.Get());
    float t = 0.0f;
    while (tip->Parent()) {
        const bool hidden = !tip->IsVisible();
        const bool attached = tip->Parent() != nullptr;
        // The margin of 1e-4 on each side leaves out the frame that falls on the limit itself,
        // where the summed float time may land just before or just after it.
        if (t < 0.5f - 1e-4f) {
            EXPECT_TRUE(hidden) << "at " << t;
        }
        // The visible span runs from the delay, 0.5, to 0.5 + 0.8 = 1.3 seconds.
        if (t > 0.5f + 1e-4f && t < 1.3f - 1e-4f) {
            EXPECT_FALSE(hidden) << "at " << t;
            EXPECT_TRUE(attached) << "at " << t;
        }
        // This also ends the loop: a tip that never left would otherwise keep the test running
        // forever.
        ASSERT_LT(t, 1.3f + kFrame) << "still there";
        m_driver.Step();
        t += kFrame;
    }
    // Together with the limit inside the loop this brackets the moment of leaving, neither early
    // nor more than a frame or so late.
    EXPECT_GT(t, 1.3f - 1e-4f);
    // No action may be left on the content of a tip that has gone, or it would go on when the
    // content is used again.
    EXPECT_EQ(tip->getContent()->RunningActionCount(), 0u);
}

// Follows the content's scale and height over a tip's whole life. Numbers change scale and stay in
// place; the word picture keeps its scale and moves up.
TEST_F(FightTipsBarTest, NumbersPopAndWordsDriftOnceShown) {
    struct Case {
        int kind;
        bool big;
        float peak, end;  // the content's largest and last scale
        float rise;       // how far the content moved up by the last frame
    };
    const float h = stage::Stage::Shared().WindowSize().height;
    // Kind 1 starts at scale 2, so its pops of 4 and 6 times peak at 8 and 12. Kind 6 starts at 1
    // and peaks at 3. The word of kind 3 stays at 1 and rises by a tenth of the window height.
    const Case cases[] = {
        {0, false, 2.0f, 0.8f, 0.0f}, {0, true, 2.0f, 0.8f, 0.0f},  {1, false, 8.0f, 1.6f, 0.0f},
        {1, true, 12.0f, 3.2f, 0.0f}, {6, false, 3.0f, 1.2f, 0.0f}, {3, false, 1.0f, 1.0f, 0.1f * h},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + (c.big ? " big" : ""));
        stage::Ptr<FightTips> tip(FightTips::createWith(c.kind, 7, 0.2f, c.big));
        // Held apart from the tip so that its final scale and position can be read after the tip
        // has left the scene.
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
            // Sampled before the step, so the first sample is the starting scale and the frames
            // spent hidden count too.
            peak = std::max(peak, content->ScaleX());
            m_driver.Step();
            t += kFrame;
        }
        EXPECT_LE(peak, c.peak + 1e-4f);
        // Frames sample the curve at fixed moments and may miss its exact top, so nine tenths of
        // the peak is enough here, while the upper limit above stays tight.
        EXPECT_GT(peak, c.peak * 0.9f);
        EXPECT_NEAR(content->ScaleX(), c.end, 1e-4);
        // The rise may fall short by 5 percent, as the tip can leave between two frames. The added
        // 1e-4 keeps the tolerance above zero for numbers, whose expected rise is 0.
        EXPECT_NEAR(content->Position().y, c.rise, c.rise * 0.05f + 1e-4f);
    }
}

// Plays a tip on the scene until it goes; the content's scale and y at every frame.
std::vector<float> PlayOut(stage::testing::ScreenDriver& driver, FightTips* tip) {
    // Each frame adds three entries: scale, height and visibility. Two traces are equal only if
    // the tips also lasted the same number of frames.
    std::vector<float> trace;
    // Keeps the tip alive through the loop and lets go on return, which matters to a shelf that
    // hands out only tips nobody else holds.
    const stage::Ptr<FightTips> keep(tip);
    stage::Ptr<stage::Node> content(tip->getContent());
    driver.Show(tip);
    // The cap of 200 frames stops the loop if a tip never leaves; the caller then still finds a
    // parent on it.
    for (int frame = 0; tip->Parent() && frame < 200; ++frame) {
        // The step comes before the samples, so the last entries describe the frame in which the
        // tip left.
        driver.Step();
        trace.push_back(content->ScaleX());
        trace.push_back(content->Position().y);
        trace.push_back(tip->IsVisible() ? 1.0f : 0.0f);
    }
    return trace;
}

// A number's pop, made anew and refilled from the shelf, scales its label at every frame exactly as
// the stage's delay, scale-to and scale-by actions chained in a sequence scale a node.
TEST_F(FightTipsBarTest, ANumberPopsFrameByFrameAsTheStagesScaleActionsInSequence) {
    namespace act = stage::act;
    struct Case {
        int kind;
        bool big;
        float delay;
    };
    // The seconds of the small and the big pause, and of each scale change. They must match the
    // timing inside the tips, because the comparison below is exact.
    const float b = 0.03f, bigB = 0.05f, pop = 0.09f;
    // The chain each kind promises, behind its delay.
    auto chain = [&](const Case& c) -> stage::Action* {
        const float pause = c.big ? bigB : b;
        // A negative delay counts as none for the pop, hence the limit at 0.
        stage::Action* delay = act::Delay(std::max(c.delay, 0.0f));
        // ScaleTo aims at a fixed scale whatever came before; ScaleBy multiplies the scale the
        // node has when it starts. Kind 1 starts at 2, so it goes to 2 x 4 = 8 and then 1.6, or
        // when big to 2 x 6 = 12 and then 3.2.
        switch (c.kind) {
            case 0:
                return act::Sequence({delay, act::ScaleTo(pop, 2.0f), act::Delay(pause), act::ScaleTo(pop, 0.5f),
                                      act::Delay(pause), act::ScaleTo(pop, 0.8f)});
            case 1:
                return act::Sequence({delay, act::ScaleBy(pop, c.big ? 6.0f : 4.0f), act::Delay(pause),
                                      act::ScaleTo(pop, c.big ? 3.2f : 1.6f)});
            default:
                return act::Sequence({delay, act::ScaleBy(pop, 3.0f), act::Delay(b), act::ScaleTo(pop, 1.2f)});
        }
    };
    // Delays such as 0.05, 0.13 and 0.301 are mixed with 0 and exactly one frame, so that parts of
    // the chain end at different points within a frame and the time left over must pass to the
    // next part in the same way.
    const Case cases[] = {
        {0, false, 0.0f}, {0, true, 0.2f},  {0, false, 0.05f},  {1, false, kFrame}, {1, true, 0.0f},
        {6, false, 0.13f}, {0, true, -1.0f}, {1, false, 0.301f}, {6, false, 0.0f},
    };
    // One shelf serves both rounds, so the second take can receive the tip that the first round
    // left there.
    auto shelf = std::make_shared<FightTipsShelf>();
    for (const Case& c : cases) {
        for (int round = 0; round < 2; ++round) {  // made anew, then refilled
            SCOPED_TRACE("kind " + std::to_string(c.kind) + (c.big ? " big" : "") + " delay " +
                         std::to_string(c.delay) + (round ? " refilled" : " new"));
            stage::Ptr<FightTips> tip(shelf->take(c.kind, 9, c.delay, c.big));
            ASSERT_TRUE(tip);
            stage::Ptr<stage::Node> label(tip->getContent());
            stage::Ptr<stage::Node> model(stage::Node::Create());
            // The model must start from the label's own scale, because ScaleBy multiplies it: for
            // kind 1 that is 2, not the default of a new node.
            model->SetScale(label->ScaleX(), label->ScaleY());
            // The tip and the model go on the scene with no step between them, so both see the
            // same frames from the first one on.
            m_driver.Show(tip.Get());
            m_driver.Show(model.Get());
            model->RunAction(chain(c));
            // Runs while either of the two still moves, so one that ends early is caught by the
            // count below instead of ending the loop.
            for (int frame = 0; frame < 120 && (label->RunningActionCount() || model->RunningActionCount()); ++frame) {
                m_driver.Step();
                // Equality is exact on purpose: the tip has to do the same float arithmetic as the
                // actions, not just come close.
                ASSERT_EQ(label->ScaleX(), model->ScaleX()) << "frame " << frame;
                ASSERT_EQ(label->ScaleY(), model->ScaleY()) << "frame " << frame;
                if (!tip->Parent()) break;  // a negative delay leaves the tip less than its pop lasts
                ASSERT_EQ(label->RunningActionCount(), model->RunningActionCount()) << "frame " << frame;
            }
            while (tip->Parent()) m_driver.Step();
            // Tips leave the scene by themselves; the model does not and has to be taken off.
            model->RemoveFromParent();
            // The reference must go before the next take, since a tip that is still held is not
            // handed out again.
            tip.Reset();
            m_driver.Step();  // drained: only the shelf holds the tip
        }
    }
}

// Plays a tip, spoils the state of the finished one, takes it again with another value, and then
// compares it with a tip made without a shelf.
TEST_F(FightTipsBarTest, AShelvedTipComesBackLookingAndMovingAsANewOne) {
    struct Case {
        int kind;
        bool big;
        std::int64_t first, second;  // the two values shown, the second in another font
        const char* text;
        const char* font;
        float scale;  // the label's first scale
    };
    // The second value differs from the first in sign or size, so stale text would show: kind 0
    // goes from "-1234" to "+250K". In the row of kind 1 both values use the blue font and only
    // the text changes.
    const Case cases[] = {
        {0, false, 1234, -250000, "+250K", "n_green.fnt", 1.0f},
        {0, true, -5, 77, "-77", "n_red.fnt", 1.0f},
        {1, false, 40, 100000, "-100K", "n_blue.fnt", 2.0f},
        {6, false, 1, 150000, "+150K", "n_largeYellow.fnt", 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + (c.big ? " big" : ""));
        auto shelf = std::make_shared<FightTipsShelf>();
        // Nothing holds this raw pointer yet. PlayOut takes a reference before its first step; a
        // step made in between could drop the tip.
        FightTips* tip = shelf->take(c.kind, c.first, 0.1f, c.big);
        ASSERT_NE(tip, nullptr);
        auto* label = dynamic_cast<stage::GlyphLabel*>(tip->getContent());
        ASSERT_NE(label, nullptr);
        PlayOut(m_driver, tip);
        EXPECT_EQ(tip->Parent(), nullptr);
        // The tip went onto the shelf by itself when it left, which is also why the raw pointer is
        // still good here.
        ASSERT_EQ(shelf->size(), 1u);
        m_driver.Step();  // the frame it went in is drained: only the shelf holds it
        ASSERT_EQ(tip->RefCount(), 1);
        // Whatever was changed on the finished tip does not come back with it.
        for (stage::Node* node : {static_cast<stage::Node*>(tip), static_cast<stage::Node*>(label)}) {
            // Each value set here differs from the one checked after the second take, so a
            // property that was not reset shows up.
            node->SetColor(stage::Color3{1, 2, 3});
            node->SetOpacity(9);
            node->SetPosition(40.0f, 50.0f);
            node->SetScale(3.0f, 4.0f);
            node->SetRotation(30.0f);
            node->SetTag(5);
            node->SetName("old");
            node->SetVisible(false);
        }

        FightTips* again = shelf->take(c.kind, c.second, 0.2f, c.big);
        ASSERT_EQ(again, tip);
        EXPECT_EQ(shelf->size(), 0u);
        // The label is reused along with its tip, so its text, font and size all have to be
        // renewed in place.
        ASSERT_EQ(again->getContent(), label);
        EXPECT_EQ(label->Text(), c.text);
        EXPECT_EQ(label->FontFile(), c.font);
        // The width proves that the label was laid out again: 10 per glyph gives 50 for "+250K"
        // and 30 for "-77".
        EXPECT_EQ(label->ContentSize().width, 10.0f * static_cast<float>(std::string(c.text).size()));
        EXPECT_FALSE(again->IsVisible());
        EXPECT_TRUE(label->IsVisible());
        EXPECT_FLOAT_EQ(again->getDelayLeft(), 0.2f);
        // Life includes the delay: 0.2 + 0.8 leaves one second in all.
        EXPECT_FLOAT_EQ(again->getLifeLeft(), 0.2f + FightTips::kLifeAfterDelay);
        for (stage::Node* node : {static_cast<stage::Node*>(again), static_cast<stage::Node*>(label)}) {
            EXPECT_EQ(node->Color(), stage::Color3{});
            EXPECT_EQ(node->Opacity(), 255);
            EXPECT_EQ(node->Position().x, 0.0f);
            EXPECT_EQ(node->Position().y, 0.0f);
            EXPECT_EQ(node->Rotation(), 0.0f);
            EXPECT_EQ(node->Tag(), stage::Node::kNoTag);
            EXPECT_EQ(node->Name(), "");
            // The pop is already waiting on the label after take. The tip itself runs no action,
            // so its clock must be kept in another way.
            EXPECT_EQ(node->RunningActionCount(), node == label ? 1u : 0u);
        }
        EXPECT_EQ(again->ScaleX(), 1.0f);
        EXPECT_EQ(again->ScaleY(), 1.0f);
        // The pop multiplies or replaces the label's scale, so the label must return to its first
        // scale, 2 for kind 1, while the tip stays at 1.
        EXPECT_EQ(label->ScaleX(), c.scale);
        EXPECT_EQ(label->ScaleY(), c.scale);
        EXPECT_EQ(label->Anchor().x, 0.5f);
        EXPECT_EQ(label->Anchor().y, 0.5f);

        // It pops, shows and goes frame by frame as a new tip of that value does.
        const std::vector<float> reused = PlayOut(m_driver, again);
        m_driver.Step();
        // The reference trace comes from a tip made outside the shelf, with the same kind, value,
        // delay and size.
        const std::vector<float> fresh = PlayOut(m_driver, FightTips::createWith(c.kind, c.second, 0.2f, c.big));
        EXPECT_EQ(reused, fresh);
        EXPECT_EQ(shelf->size(), 1u);  // back for the next one; the one made without the shelf is not
    }
}

TEST_F(FightTipsBarTest, TheShelfHandsOutOnlyFinishedNumbersOfTheSameKindAndSizeThatNothingElseHolds) {
    struct Case {
        const char* what;
        int kind;
        bool big;
        int nextKind;
        bool nextBig;
        bool held;            // someone keeps the finished tip
        std::size_t shelved;  // tips waiting once the first has gone
        bool reused;
    };
    // Only finished number tips are shelved; words and empty tips leave the count at 0. A shelved
    // tip of another kind or size, or one still held, stays where it is and a different tip is
    // returned.
    const Case cases[] = {
        {"same kind and size", 0, false, 0, false, false, 1, true},
        {"held by someone", 0, false, 0, false, true, 1, false},
        {"another size", 0, false, 0, true, false, 1, false},
        {"another kind", 0, false, 6, false, false, 1, false},
        {"a word picture", FightTips::kDodge, false, FightTips::kDodge, false, false, 0, false},
        {"an empty tip", 9, false, 9, false, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto shelf = std::make_shared<FightTipsShelf>();
        FightTips* tip = shelf->take(c.kind, 7, 0.0f, c.big);
        ASSERT_NE(tip, nullptr);
        stage::Ptr<FightTips> holder(c.held ? tip : nullptr);
        {
            // The inner block ends this reference before the next take; otherwise every tip would
            // count as held.
            const stage::Ptr<FightTips> playing(tip);
            m_driver.Show(tip);
            for (int frame = 0; tip->Parent() && frame < 200; ++frame) m_driver.Step();
        }
        EXPECT_EQ(shelf->size(), c.shelved);
        m_driver.Step();
        // Saved before take, because a wrongly reused tip would have its clock set anew while the
        // holder still looks at it.
        const float delay = holder ? holder->getDelayLeft() : 0.0f;
        const float life = holder ? holder->getLifeLeft() : 0.0f;
        FightTips* next = shelf->take(c.nextKind, 8, 0.0f, c.nextBig);
        ASSERT_NE(next, nullptr);
        // Reuse is read from the shelf's count and not from the pointers, since a new tip may get
        // the address of one already freed.
        EXPECT_EQ(shelf->size() < c.shelved, c.reused);
        if (holder) {
            EXPECT_NE(next, holder.Get());
            EXPECT_EQ(holder->getDelayLeft(), delay);  // what the holder sees stays as it was
            EXPECT_EQ(holder->getLifeLeft(), life);
            EXPECT_EQ(holder->Parent(), nullptr);
        }
        // Lets the tip just taken, which was never shown, go before the next case.
        m_driver.Step();
    }
}

// The gauge keeps a full size from its first picture and a ratio from 0 to 1; the width drawn is
// their product.
TEST_F(FightTipsBarTest, TheGaugeHoldsItsLengthToItsFullWidthAndKeepsItOnAPictureSwap) {
    StatusBar* made = StatusBar::createWith("ZV_Fightt_Bar_Hp.png");
    ASSERT_NE(made, nullptr);
    stage::Ptr<StatusBar> bar(made);
    stage::NineSlice* slice = bar->getBar();
    ASSERT_NE(slice, nullptr);
    EXPECT_EQ(bar->getFullSize(), (stage::Size{100, 10}));
    EXPECT_EQ(slice->PreferredSize(), (stage::Size{100, 10}));
    // The anchor is the middle of the left edge, so a shorter bar gives way at its right end.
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
    // Ratios outside 0 to 1 are held to the nearer end, so 1.5 draws 100 and -0.2 draws 0. NaN
    // compares false with everything and could slip through a plain limit; it has to count as 0.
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
    // The new picture is 80 by 12, but the bar keeps half of the first full width and its height:
    // 50 by 10, not 40 by 12.
    EXPECT_EQ(slice->PreferredSize(), (stage::Size{50, 10}));
    EXPECT_EQ(bar->getRatio(), 0.5f);
    bar->setFrame("ZV_Missing_Bar.png");
    // An unknown name leaves the present picture in place.
    EXPECT_EQ(slice->Frame()->Name(), "ZV_Fightt_Bar_Mp.png");
    bar->setFrame("ZV_Fightt_Bar_Hp.png");  // back to the file
    EXPECT_EQ(slice->Frame()->Name(), "ZV_Fightt_Bar_Hp.png");
    EXPECT_EQ(slice->PreferredSize(), (stage::Size{50, 10}));

    // At creation the full size does come from the picture, even from one inside a sheet, whereas
    // a later swap leaves it alone.
    StatusBar* fromSheet = StatusBar::createWith("ZV_Fightt_Bar_Mp.png");
    ASSERT_NE(fromSheet, nullptr);
    EXPECT_EQ(fromSheet->getFullSize(), (stage::Size{80, 12}));
    EXPECT_EQ(StatusBar::createWith("ZV_Missing_Bar.png"), nullptr);
    EXPECT_EQ(StatusBar::createWith(nullptr), nullptr);
}

}  // namespace
