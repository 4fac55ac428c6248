// The chapter level list: the stage rows, the fight with its story and its refusals, the scroll to
// the newest stage, the sweep question, the close, the tutorial steps and the list filled by the
// server's stage list, with the requests read at the test game server.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Copy/CGAskWipeOutPacket.h"
#include "Copy/GCRetCopySceneListPacket.h"
#include "DialogData.h"
#include "DialogLayer.h"
#include "Fight/CGAskFightPacket.h"
#include "GameHelper.h"
#include "Item.h"
#include "LevelListKit.h"
#include "MainStatusView.h"
#include "ModalDialogView.h"
#include "ModelFixtures.h"
#include "ObjectManager.h"
#include "PushedEvents.h"
#include "guidelinesLayer.h"
#include "stage/AssetCatalog.h"
#include "stage/FrameCache.h"
#include "stage/Skeleton.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"

namespace {

using levellist::StageState;
using nettest::Frames;

// Conversation 1 (the second chapter of the tables) tells two lines before its last stage.
class LevelListScreenTest : public levellist::LevelListTest {
protected:
    // Rows are written as pairs of column and value. The story's text is in column 6 of the dialog
    // table; the two rows are the two lines that the story test taps through.
    void AddTables() override {
        m_tables.Define(kDialogTable, {"Dialog.tab", 10, {}, {2, 6}, {}});
        m_tables.Row(kDialogTable,
                     {{0, "1"}, {2, "zhp_a.png"}, {3, "1"}, {6, "Ahead lies the gate"}, {7, "1"}, {9, "2"}});
        m_tables.Row(kDialogTable,
                     {{0, "2"}, {2, "zhp_b.png"}, {3, "2"}, {6, "Then we go"}, {7, "1"}, {9, "2"}});
        // Stage 301 drops a sword and a potion, then an id without a template and a rune that the
        // item lookup does not know.
        m_tables.Row(testenv::kMonsterTable, {{0, "301"}, {10, "77"}});
        // Cell 10 of stage 301's monster row leads to drop box 77, whose cell 4 lists six ids
        // separated by bars. Sword, potion, elixir and scroll are to be drawn; the unknown id and
        // the rune are not.
        m_tables.Row(
            testenv::kDropBoxTable,
            {{0, "77"},
             {4, std::to_string(testenv::kFixtureSword) + "|12999999|" +
                     std::to_string(testenv::kFixturePotion) + "|" + std::to_string(testenv::kFixtureRune) +
                     "|" + std::to_string(kElixir) + "|" + std::to_string(kScroll)}});
        // Two common items with quality 6 in cell 21, the quality cell of every common class; cell 4
        // of the class-14 one holds another value.
        m_tables.Row(testenv::kCommonItemTable, {{0, std::to_string(kElixir)}, {1, "Elixir"}, {21, "6"}});
        // Cell 4 says 2 and cell 21 says 6, so reading the quality from the wrong cell shows up as
        // a wrong colour.
        m_tables.Row(testenv::kCommonItemTable, {{0, std::to_string(kScroll)}, {1, "Scroll"}, {4, "2"}, {21, "6"}});
        m_tables.Define(kGuideTable, {"Guide.tab", 15, {}, {4, 6, 14}, {8, 9, 10, 11}});
        // Only these three steps get a row for this screen. Step 19 has none, and the tutorial
        // test uses it as the case without an overlay.
        for (int step : {18, 20, 61}) m_tables.GuideStep(step, 1, "copyscene");
    }
    void SetUp() override {
        LevelListTest::SetUp();
        if (HasFatalFailure()) return;
        // The conversations come from the tables, so they are loaded only after the base SetUp has
        // finished.
        Pool().getDialogData()->Initial();
    }

    static constexpr int kElixir = 12020001;  // class 12
    static constexpr int kScroll = 14020001;  // class 14

    const nettest::Expect kNothing = nettest::Nothing;
    // Builds a check for the frames of one press: a fight request naming both the stage and that
    // stage's monster. The stage id is captured by value, since the check is stored in case tables
    // and run later.
    static nettest::Expect Fights(int stageId) {
        return nettest::Sends<CGAskFightPacket>([stageId](const CGAskFightPacket& p) {
            EXPECT_EQ(p.m_fightType, 3);
            EXPECT_EQ(p.m_opponent.Value(), static_cast<std::uint64_t>(MonsterOf(stageId)));
            EXPECT_EQ(p.m_target, stageId);
        });
    }
    // A sweep request always asks for ten rounds; the server's answer may hold fewer.
    static nettest::Expect Sweeps(int stageId) {
        return nettest::Sends<CGAskWipeOutPacket>([stageId](const CGAskWipeOutPacket& p) {
            EXPECT_EQ(p.m_levelId, stageId);
            EXPECT_EQ(p.m_sweeps, 10);
        });
    }
    // The status bar's purchase question is up.
    bool PurchaseAsked() {
        // Either of the status bar's two questions counts, the one for buying or the one for
        // recharging. Without a status bar the answer is false.
        return View()->mMainStatus && (View()->mMainStatus->ChildByTag(MainStatusView::kBuyDialogTag) ||
                                       View()->mMainStatus->ChildByTag(MainStatusView::kRechargeDialogTag));
    }
    ModalDialogView* SweepQuestion() {
        return dynamic_cast<ModalDialogView*>(View()->ChildByTag(LevelListUIView::kSweepDialog));
    }
    float OffsetY() { return View()->table()->Offset().y; }
    float WindowHeight() { return stage::Stage::Shared().WindowSize().height; }
};

TEST_F(LevelListScreenTest, RowsShowWhatEachStageAllows) {
    // Chapter 3: passed with three stars, passed with two, the newest, one not open.
    SetStages(3, {{2, 3, 1}, {2, 2}, {1, 0}, {0, 0}});
    // The third StageState value is the challenges spent, so 1 in the first row leaves "4/5",
    // while the rows that omit it show "5/5".
    Open();
    EXPECT_EQ(m_driver.LabelText("titleTxt"), "Chapter 3");
    ASSERT_EQ(View()->table()->CellCount(), 4u);
    struct Case {
        std::size_t row;
        bool fightEnabled, sweepShown, newestMarks;
        std::string challenges;
    };
    // Status 1 and 2 allow a fight and status 0 does not. The sweep needs three stars, which row 1
    // misses with two. The marks belong to the stage of status 1 alone.
    const Case cases[] = {
        {0, true, true, false, "4/5"},
        {1, true, false, false, "5/5"},
        {2, true, false, true, "5/5"},
        {3, false, false, false, "5/5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        stage::MenuButton* fight = FightButton(c.row);
        stage::MenuButton* sweep = SweepButton(c.row);
        ASSERT_NE(fight, nullptr);
        ASSERT_NE(sweep, nullptr);
        EXPECT_EQ(fight->IsEnabled(), c.fightEnabled);
        EXPECT_EQ(sweep->IsVisible(), c.sweepShown);
        stage::TableCell* cell = Row(c.row);
        EXPECT_EQ(
            dynamic_cast<stage::Skeleton*>(cell->ChildByTag(LevelListUIView::kFightArmatureTag)) != nullptr,
            c.newestMarks);
        bool found = false;
        // The label has no tag to ask for, so the row's labels are searched for the exact text.
        for (const auto& child : cell->Children())
            if (auto* label = dynamic_cast<stage::TextLabel*>(child.Get());
                label && label->Text() == c.challenges)
                found = true;
        EXPECT_TRUE(found) << "challenges left " << c.challenges;
    }
    EXPECT_EQ(View()->chapter(), &Chapter(3));
    // The current stage is the newest open one, 303, and not the last of the chapter.
    EXPECT_EQ(View()->currentStage(), &Stage(303));
}

TEST_F(LevelListScreenTest, ARowListsTheDropsThatHaveATemplate) {
    SetStages(3, {{2, 3}, {1, 0}});
    Open();
    // Only sword and potion are collected. The elixir and the scroll are also drops of stage 301
    // but are left to the quality test.
    auto drops = [&](std::size_t row) {
        std::vector<std::string> names;
        for (const auto& child : Row(row)->Children())
            if (auto* label = dynamic_cast<stage::TextLabel*>(child.Get());
                label && (label->Text() == "Sword" || label->Text() == "Potion"))
                names.push_back(label->Text());
        return names;
    };
    EXPECT_EQ(drops(0), (std::vector<std::string>{"Sword", "Potion"}));
    EXPECT_TRUE(drops(1).empty()) << "stage 302 has no monster row";
    // Each further drop follows the one before it on the rewards line.
    std::vector<stage::TextLabel*> labels;
    for (const auto& child : Row(0)->Children())
        if (auto* label = dynamic_cast<stage::TextLabel*>(child.Get());
            label && (label->Text() == "Sword" || label->Text() == "Potion"))
            labels.push_back(label);
    ASSERT_EQ(labels.size(), 2u);
    // The comparison is strict, so the second name must start beyond the end of the first and not
    // directly at it.
    EXPECT_LT(labels[0]->Position().x + labels[0]->ContentSize().width, labels[1]->Position().x);
    EXPECT_EQ(labels[0]->Position().y, labels[1]->Position().y);
}

TEST_F(LevelListScreenTest, ADropTakesItsQualityLikeTheOtherScreens) {
    SetStages(3, {{2, 3}, {1, 0}});
    Open();
    // An empty optional stands for a missing label, which keeps "not drawn" apart from "drawn in
    // the wrong colour".
    auto colourOf = [&](const std::string& name) -> std::optional<stage::Color3> {
        for (const auto& child : Row(0)->Children())
            if (auto* label = dynamic_cast<stage::TextLabel*>(child.Get()); label && label->Text() == name)
                return label->Color();
        return std::nullopt;
    };
    // The expected colour comes from a throwaway label coloured by the shared helper, so the test
    // follows the palette and repeats no colour values.
    auto qualityColour = [](int quality) {
        stage::Ptr<stage::TextLabel> label(stage::TextLabel::Create("", LevelListUIView::kFont, 18));
        GameHelper::setFontColor(label.Get(), quality);
        return label->Color();
    };
    // If qualities 6 and 0 had the same colour, the comparisons below could not tell a found
    // quality from a missing one.
    ASSERT_FALSE(qualityColour(6) == qualityColour(0));
    const struct {
        const char* name;
        int quality;
    } cases[] = {{"Elixir", 6}, {"Scroll", 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<stage::Color3> colour = colourOf(c.name);
        ASSERT_TRUE(colour.has_value());
        EXPECT_EQ(*colour, qualityColour(c.quality));
        // The names differ in their first letter, which picks the id: E for the elixir, anything
        // else for the scroll.
        Item* item = Pool().getObjectManager()->FindFakeItem(c.name[0] == 'E' ? kElixir : kScroll,
                                                             ObjectManager::common);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(GameHelper::getItemQuality(*item), c.quality);
    }
}

TEST_F(LevelListScreenTest, FightButtonRefusesOrAsksForTheStage) {
    struct Case {
        const char* name;
        int chapter;
        std::vector<StageState> stages;
        std::size_t row;
        int points;
        nettest::Expect expect;
        std::vector<std::string> tips;
        bool purchase;
    };
    // The limits are tested from both sides. Five spent challenges refuse with a tip and four let
    // the fight through; one point below the cost brings up the purchase question and the exact
    // cost is enough.
    const Case cases[] = {
        {"daily limit reached", 3, {{2, 3, 5}, {1, 0}}, 0, kPlayerPoints, kNothing, {Text(1512)}, false},
        {"below the limit", 3, {{2, 3, 4}, {1, 0}}, 0, kPlayerPoints, Fights(301), {}, false},
        {"too few action points", 3, {{2, 3}, {1, 0}}, 1, kActionCost - 1, kNothing, {}, true},
        {"exactly the cost", 3, {{2, 3}, {1, 0}}, 1, kActionCost, Fights(302), {}, false},
        // The chapter's last stage, once passed, fights without its story.
        {"last stage passed", 2, {{2, 3}, {2, 3}, {2, 1}}, 2, kPlayerPoints, Fights(203), {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetStages(c.chapter, c.stages);
        Self().GetPlayerData()->SetActionPoint(c.points);
        // A fight on the newest stage raises this flag, so it is lowered before each case and the
        // check after the loop sees only the last fight.
        Campaign().trackFrontier = false;
        Open();
        stage::MenuButton* fight = FightButton(c.row);
        ASSERT_NE(fight, nullptr);
        // The press is recorded first and its frames are then handed to the case's own check,
        // which is either a fight for one stage or silence.
        c.expect(FramesOf([&] { EXPECT_TRUE(fight->Activate()); }));
        EXPECT_EQ(Tips(), c.tips);
        EXPECT_EQ(PurchaseAsked(), c.purchase);
        EXPECT_EQ(View()->storyLayer(), nullptr);
        // Stage ids are the chapter times 100 plus the row counted from 1, so row 1 of chapter 3
        // is 302. The stage is remembered even when the fight was refused.
        EXPECT_EQ(View()->fightStage(), &Stage(c.chapter * 100 + 1 + static_cast<int>(c.row)));
        PassASecond();
    }
    // The last fight was on a passed stage: not the frontier, and it became the current stage.
    EXPECT_FALSE(Campaign().trackFrontier);
    EXPECT_EQ(Campaign().current[0].scene, &Stage(203));
    EXPECT_EQ(Campaign().battleSceneId, 203);

    SetStages(3, {{2, 3}, {1, 0}});
    Open();
    // Stage 302 has status 1 and is the newest, in contrast to the passed stage 203 fought just
    // before.
    Fights(302)(FramesOf([&] { FightButton(1)->Activate(); }));
    EXPECT_TRUE(Campaign().trackFrontier) << "a fight on the newest stage follows the frontier";
}

TEST_F(LevelListScreenTest, TheChaptersLastStageTellsItsStoryFirst) {
    // The third stage is open but not yet passed. Once it has been passed, it fights at once, as
    // the refusal test shows.
    SetStages(2, {{2, 3}, {2, 3}, {1, 0}});
    Open();
    // One tap for each of the conversation's two lines.
    auto tapThroughTheStory = [&] {
        m_driver.Tap({320, 480});
        m_driver.Tap({320, 480});
    };

    // The story runs before the action points are counted.
    Self().GetPlayerData()->SetActionPoint(1);
    EXPECT_TRUE(FramesOf([&] { FightButton(2)->Activate(); }).empty());
    ASSERT_NE(View()->storyLayer(), nullptr);
    // The fight is only attempted when the story ends, and one action point does not pay for it:
    // nothing is sent and the purchase question appears instead.
    nettest::Nothing(FramesOf(tapThroughTheStory));
    EXPECT_TRUE(PurchaseAsked());

    Self().GetPlayerData()->SetActionPoint(kPlayerPoints);
    PassASecond();
    EXPECT_TRUE(FramesOf([&] { FightButton(2)->Activate(); }).empty());
    // The smart pointer keeps the layer alive after the view has let go of it, so its missing
    // parent can be checked at the end.
    stage::Ptr<DialogLayer> story(View()->storyLayer());
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(story->Parent(), View());
    EXPECT_EQ(story->LocalZ(), 999999);
    EXPECT_EQ(story->getConversation(), 1);
    EXPECT_EQ(m_driver.LabelText("line"), "Ahead lies the gate");

    // The first line's tap sends nothing; the fight goes out after the last one.
    EXPECT_TRUE(FramesOf([&] { m_driver.Tap({320, 480}); }).empty());
    EXPECT_EQ(m_driver.LabelText("line"), "Then we go");
    Fights(203)(FramesOf([&] { m_driver.Tap({320, 480}); }));
    EXPECT_EQ(View()->storyLayer(), nullptr);
    EXPECT_EQ(story->Parent(), nullptr);
    EXPECT_TRUE(Campaign().trackFrontier);
}

TEST_F(LevelListScreenTest, ALastStageWithoutAStoryFightsAtOnce) {
    // Chapter 3 is the third chapter of the tables: conversation 2 has no lines.
    SetStages(3, {{2, 3}, {2, 3}, {2, 3}, {1, 0}});
    Open();
    Fights(304)(FramesOf([&] { FightButton(3)->Activate(); }));
    EXPECT_EQ(View()->storyLayer(), nullptr);
    // Counting live objects also catches a story layer that was created but never attached to the
    // view.
    EXPECT_EQ(stage::Object::LiveCount("DialogLayer"), 0);
}

TEST_F(LevelListScreenTest, TheListScrollsToTheNewestStage) {
    const float h = WindowHeight();
    // The distance scrolled per row is a fixed share of the window's height, so the expected
    // offsets are given in multiples of it.
    const float row = LevelListUIView::kRowScroll * h;
    struct Case {
        const char* name;
        int chapter;
        int newest;  // stage number 1.. that has status 1; the ones before are passed
        int furthest;
        int index;
        float offset;
    };
    // The index counts from the end: the ninth of ten gives 1, the tenth 0. It stops at the number
    // of stages minus four, so the second of ten gives 6 instead of 8, and a chapter of three
    // stages gives 0. The offset is minus the index times the row distance.
    const Case cases[] = {
        {"ninth of ten", 1, 9, 1, 1, -row},
        {"tenth of ten", 1, 10, 1, 0, 0.0f},
        {"second of ten: no further than the fourth from the end", 1, 2, 1, 6, -6 * row},
        {"fourth of ten: index 6", 1, 4, 1, 6, -6 * row},
        {"three stages", 2, 1, 2, 0, 0.0f},
        {"earlier chapter", 1, 9, 3, 1, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<StageState> stages(static_cast<std::size_t>(c.newest), StageState{2, 3, 0});
        // Only the last stage listed is open but not passed, which makes it the newest. The list
        // must hold at least one stage for this line.
        stages.back().status = 1;
        SetStages(c.chapter, stages, false);
        // SetStages is told to leave the furthest chapter alone, so it is set here. In the last
        // case it is chapter 3 while chapter 1 is shown: the index is still 1, but the list does
        // not scroll.
        Campaign().playerMaxGroup[0] = &Chapter(c.furthest);
        Open();
        EXPECT_EQ(View()->newestIndex(), c.index);
        EXPECT_NEAR(OffsetY(), c.offset, 0.01f);
    }
}

TEST_F(LevelListScreenTest, SweepAsksAndSendsTheTappedStage) {
    struct Case {
        const char* name;
        StageState stage;
        int vip;
        int points;
        std::vector<std::string> tips;
        bool purchase, asked;
    };
    // Each refusal breaks one condition only: five spent challenges, a VIP level below 3, or one
    // action point too few. The allowed case sits on the edge, with four challenges spent and
    // exactly the cost in points.
    const Case cases[] = {
        {"daily limit", {2, 3, 5}, kVipLevel, kPlayerPoints, {Text(1512)}, false, false},
        {"VIP 2", {2, 3, 0}, 2, kPlayerPoints, {"Sweeping needs VIP 3"}, false, false},
        {"too few action points", {2, 3, 0}, kVipLevel, kActionCost - 1, {}, true, false},
        {"allowed", {2, 3, 4}, kVipLevel, kActionCost, {}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetStages(3, {c.stage, {1, 0}});
        Self().GetPlayerData()->getVIPData()->setVipLvl(static_cast<short>(c.vip));
        Self().GetPlayerData()->SetActionPoint(c.points);
        Open();
        stage::MenuButton* sweep = SweepButton(0);
        ASSERT_NE(sweep, nullptr);
        ASSERT_TRUE(sweep->IsVisible());
        // The press alone sends nothing in any case, not even in the allowed one, where it only
        // brings up the question.
        nettest::Nothing(FramesOf([&] { sweep->Activate(); }));
        EXPECT_EQ(Tips(), c.tips);
        EXPECT_EQ(PurchaseAsked(), c.purchase);
        ModalDialogView* question = SweepQuestion();
        // This has to be an ASSERT: if a question were missing where one is expected, the checks
        // below would have nothing to work on.
        ASSERT_EQ(question != nullptr, c.asked);
        if (!question) continue;
        EXPECT_EQ(question->getContent(), "Sweep this stage ten times?");
        EXPECT_EQ(question->getTitle(), "Campaign");
        EXPECT_EQ(question->getModel(), DIALOG_MODEL_CONFIRM_CANCEL);
        EXPECT_EQ(question->LocalZ(), LevelListUIView::kDialogZ);
        // Cancelling takes the dialog off the view; the extra reference keeps it alive so that its
        // missing parent can be read.
        stage::Ptr<ModalDialogView> keep(question);
        nettest::Nothing(FramesOf([&] { question->cancelMenuItemCallback(nullptr); }));
        EXPECT_EQ(question->Parent(), nullptr);
    }

    // Confirmed after a refresh rebuilt every row: the tapped stage goes out all the same.
    SetStages(3, {{2, 3}, {2, 3}, {1, 0}});
    Open();
    SweepButton(1)->Activate();
    // The refresh replaces the row whose button was pressed, so the open question must hold on to
    // the stage itself and not to the button or its cell.
    EventSystem::GetSingleton()->PushEventAndProcessNow(GAME_EVENT_LEVELLIST_UPDATA);
    ModalDialogView* question = SweepQuestion();
    ASSERT_NE(question, nullptr);
    stage::Ptr<ModalDialogView> keep(question);
    Sweeps(302)(FramesOf([&] { question->comfireMenuItemCallback(nullptr); }));
    EXPECT_EQ(question->Parent(), nullptr) << "the answered question closes";
}

TEST_F(LevelListScreenTest, EventsAndTheClose) {
    SetStages(3, {{2, 3}, {1, 0}});
    // The value 9 serves as a marker: it must survive the event while the list is hidden and
    // become 0 once the list opens.
    Pool().battleSource = 9;
    Campaign().newGroupReached = true;

    // Hidden, the chapter-cleared prompt waits.
    EventSystem::GetSingleton()->PushEventAndProcessNow(GAME_EVENT_LEVELLIST_TIPS);
    EXPECT_EQ(Ui().isShow(), 0);
    EXPECT_EQ(Ui().getView(), nullptr);
    EXPECT_TRUE(Campaign().newGroupReached);
    EXPECT_EQ(Pool().battleSource, 9);

    Open();
    EXPECT_EQ(Pool().battleSource, 0) << "every refresh is the campaign's";
    // This event must leave an open list on screen.
    EventSystem::GetSingleton()->PushEventAndProcessNow(GAME_EVENT_ITEM_BABY_TIPS);
    EXPECT_EQ(Ui().isShow(), 1);

    // The close goes back to the chapter map.
    ASSERT_TRUE(m_driver.Activate("onbuttonClose"));
    // The order matters: the list closes before the chapter map is asked for.
    EXPECT_EQ(testenv::PushedEvents().Ids(),
              (std::vector<int>{GAME_EVENT_LEVELLIST_CLOSE, GAME_EVENT_LEVESCENE_SHOW}));
    // The pushed events still have to be worked off before the list is gone and the map exists.
    Settle();
    EXPECT_EQ(Ui().isShow(), 0);
    EXPECT_EQ(stage::Object::LiveCount("leveSceneUIView"), 1);
}

TEST_F(LevelListScreenTest, TheStageListAnswerFillsAnOpenList) {
    // Shown before the answer: the chapter has no reported stages yet.
    Campaign().current[0].group = &Chapter(2);
    Campaign().playerMaxGroup[0] = &Chapter(2);
    Open();
    // The three rows come from the chapter's table data, even though no stage has been reported
    // and none can be fought.
    ASSERT_EQ(View()->table()->CellCount(), 3u);
    EXPECT_FALSE(FightButton(0)->IsEnabled());

    auto answer = std::make_unique<GCRetCopySceneListPacket>();
    answer->m_groupId = 2;
    // Only two of the chapter's three stages are reported, so the third row must stay closed after
    // the answer.
    answer->m_levelCount = 2;
    answer->m_levels[0].m_levelId = 201;
    answer->m_levels[0].m_state.m_status = 2;
    answer->m_levels[0].m_state.m_stars = 3;
    answer->m_levels[1].m_levelId = 202;
    answer->m_levels[1].m_state.m_status = 1;
    ASSERT_NO_FATAL_FAILURE(Answer(*answer));
    // The view is fetched again after the answer, and so are the rows, because the buttons read
    // earlier belong to the state before it.
    ASSERT_NE(View(), nullptr);
    EXPECT_TRUE(FightButton(0)->IsEnabled());
    EXPECT_TRUE(SweepButton(0)->IsVisible());
    EXPECT_TRUE(FightButton(1)->IsEnabled());
    EXPECT_NE(Row(1)->ChildByTag(LevelListUIView::kFightArmatureTag), nullptr);
    EXPECT_FALSE(FightButton(2)->IsEnabled());
}

TEST_F(LevelListScreenTest, AStageListAnswerWithOddValuesIsReadSafely) {
    Campaign().current[0].group = &Chapter(2);
    Campaign().playerMaxGroup[0] = &Chapter(2);
    Open();
    auto answer = std::make_unique<GCRetCopySceneListPacket>();
    answer->m_groupId = 2;
    answer->m_levelCount = 4;
    struct Level {
        int id, status, stars, challenges;
    };
    // Three of the four entries carry values out of range or an unknown id, with an ordinary open
    // stage among them to show that the rest of the answer is still used.
    const Level levels[] = {
        {201, 7, 9, 200},  // a status byte outside 0..2, stars above 3, challenges above the limit
        {202, 1, 0, 0},
        {99999, 2, 3, 0},  // no such stage in the chapter
        {203, 255, 255, 255},
    };
    for (int i = 0; i < 4; ++i) {
        answer->m_levels[i].m_levelId = levels[i].id;
        answer->m_levels[i].m_state.m_status = static_cast<std::uint8_t>(levels[i].status);
        answer->m_levels[i].m_state.m_stars = static_cast<std::uint8_t>(levels[i].stars);
        answer->m_levels[i].m_state.m_challenges = static_cast<std::uint8_t>(levels[i].challenges);
    }
    ASSERT_NO_FATAL_FAILURE(Answer(*answer));
    ASSERT_NE(View(), nullptr);
    // The unknown id 99999 must not add a row: the chapter keeps its three stages.
    ASSERT_EQ(View()->table()->CellCount(), 3u);
    struct Case {
        std::size_t row;
        int status, stars;
        bool fightEnabled, newest;
    };
    // Status 7 and status 255 both become 0, a stage not open, while the stars are kept as sent, 9
    // and 255. Stage 202 stays the newest one.
    for (const Case c :
         {Case{0, 0, 9, false, false}, Case{1, 1, 0, true, true}, Case{2, 0, 255, false, false}}) {
        SCOPED_TRACE(c.row);
        const CopyScene& stage = Stage(201 + static_cast<int>(c.row));
        EXPECT_EQ(stage.getStatus(), c.status) << "an unknown status is a stage not open";
        EXPECT_EQ(stage.getStar(), c.stars);
        EXPECT_EQ(FightButton(c.row)->IsEnabled(), c.fightEnabled);
        EXPECT_EQ(Row(c.row)->ChildByTag(LevelListUIView::kFightArmatureTag) != nullptr, c.newest);
    }
    EXPECT_EQ(Chapter(2).getMaxEnable(), &Stage(202));
}

TEST_F(LevelListScreenTest, TutorialStepsOnTheNewestStage) {
    struct Case {
        int step;
        bool overlay;
        nettest::Expect hole;  // what ending the step by its hole sends
        bool teamList;         // and whether it opens the hero team list
    };
    const Case cases[] = {
        {18, true, Fights(302), false},  // points at the fight button
        {20, true, kNothing, false},     // no handler
        {61, true, kNothing, true},
        {19, false, kNothing, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        SetStages(3, {{2, 3}, {1, 0}});
        // The step is set before the list opens, because opening is what puts the overlay up.
        Ui().setGuideStep(c.step);
        Open();
        auto* overlay = dynamic_cast<guidelinesLayer*>(View()->ChildByTag(guidelinesLayer::kHostTag));
        ASSERT_EQ(overlay != nullptr, c.overlay);
        EXPECT_EQ(View()->guideLayer(), overlay);
        // Step 19 has no overlay, so there is nothing to end and the remaining checks are skipped.
        if (!overlay) continue;
        EXPECT_EQ(overlay->LocalZ(), guidelinesLayer::kHostZ);
        EXPECT_EQ(overlay->getStepId(), c.step);
        bool teamList = false;
        PassASecond();
        c.hole(FramesOf([&] {
            // Ending a step through its hole acts like pressing what it points at: step 18 sends
            // the fight for 302, step 61 asks for the team list and step 20 only ends.
            overlay->guideMenuItemCallback(nullptr);
            teamList = testenv::PushedEvents().Has(GAME_EVENT_HEROTEAMLIST_SHOW);
        }));
        EXPECT_EQ(teamList, c.teamList);
        EXPECT_EQ(Ui().getGuideStep(), -1) << "the step is over";
        EXPECT_EQ(View()->guideLayer(), nullptr) << "the ended step took its overlay away";
        // Events pushed by this step are worked off here, so they do not reach the next case.
        Settle();
    }

    // Step -1 leaves an overlay that is already up alone.
    Ui().setGuideStep(20);
    Open();
    ASSERT_NE(View()->guideLayer(), nullptr);
    Ui().setGuideStep(-1);
    // The handler is called by hand while no step is active; the overlay of step 20 has to stay
    // where it is.
    View()->guidFUNC(0);
    EXPECT_NE(View()->ChildByTag(guidelinesLayer::kHostTag), nullptr);
}

TEST_F(LevelListScreenTest, TheRoundSheetLivesWithTheView) {
    stage::AssetCatalog& art = stage::Stage::Shared().Assets();
    // The sheet and its image are registered before the list opens, because the view loads the
    // frames as it is created.
    art.AddSheet("Round.plist", {{"Round_0.png", stage::Rect{{0, 0}, {8, 8}}},
                                 {"Round_1.png", stage::Rect{{0, 0}, {8, 8}}},
                                 {"Round_2.png", stage::Rect{{0, 0}, {8, 8}}}});
    art.AddImage("Round.pvr.ccz", stage::Size{32, 32});
    stage::FrameCache& frames = stage::Stage::Shared().SpriteFrames();
    SetStages(3, {{2, 3}, {1, 0}});
    Open();
    ASSERT_NE(frames.Find("Round_0.png"), nullptr);

    // The newest stage's ring turns through the sheet's frames.
    int turning = 0;
    // The ring is recognised by its first frame together with one running action. Exactly one such
    // sprite may exist in the newest stage's row.
    for (const auto& child : Row(1)->Children())
        if (auto* ring = dynamic_cast<stage::Sprite*>(child.Get()); ring && ring->Frame() &&
                                                                    ring->Frame()->Name() == "Round_0.png" &&
                                                                    ring->RunningActionCount() == 1)
            ++turning;
    EXPECT_EQ(turning, 1);

    EventSystem::GetSingleton()->PushEventAndProcessNow(GAME_EVENT_LEVELLIST_CLOSE);
    // One more frame runs after the close before the check that the view has taken its frames out
    // of the shared cache.
    m_driver.Step();
    EXPECT_EQ(frames.Find("Round_0.png"), nullptr);
}

}  // namespace
