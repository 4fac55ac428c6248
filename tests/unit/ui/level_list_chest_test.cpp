// The level list's chapter chest and the chapter-cleared prompt: the button's three states, the reward
// slots from the chapter row, the claim sent to the test server and its result, and the two questions.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CommonPopView.h"
#include "GameHelper.h"
#include "LevelListKit.h"
#include "ModelFixtures.h"
#include "NewGoodsData.h"
#include "Packets/Item/GCItemListNotifyPacket.h"
#include "Packets/Service/CGGetAchievementAwardPacket.h"

namespace {

using levellist::ChapterRows;
using levellist::StageState;

// An item id for which the tests expect no template to exist. Chapter 5's row names it in its
// third slot, so that slot must stay empty although its count is 3.
constexpr int kMissingTemplate = 19999999;

// Rows and texts are added in the constructor, so they are in place before gtest calls SetUp. The
// helpers reach the open list through View() on each call instead of keeping a pointer, because
// tests close and reopen the list.
class LevelListChestTest : public levellist::LevelListTest {
protected:
    LevelListChestTest() {
        const std::string potion = std::to_string(testenv::kFixturePotion);
        // The fields read as chapter id, type, number of stages, reward ids and reward counts. Ids
        // and counts pair up by position: chapter 4 gives 10 of id 0 and 20 of id 1, shown as
        // "Medal*10" and "Gold*20".
        m_chapters.push_back({4, 0, 2, "0|1", "10|20"});
        m_chapters.push_back({5, 0, 1, "5|" + potion + "|" + std::to_string(kMissingTemplate), "1|2|3"});
        // Three ids against two counts: the third id has no partner, so only the first two slots
        // may be filled.
        m_chapters.push_back({6, 0, 1, "0|1|2", "1|2"});
        m_chapters.push_back({7, 0, 0, "0|1|2", "1|2|3"});  // a row without stages
        m_chapters.push_back({8, 0, 1, "|", "|"});
        // Only the middle cell is a whole number, so the slots give nothing, 6 of id 1 and
        // nothing. The fourth count, 8, has no id to belong to.
        m_chapters.push_back({9, 0, 1, "abc|1|2x", "5|6|7|8"});
        // Chapters 200 and 1000 stand on both sides of the end of the claimed flags: 200 uses
        // index 199, the last one, while 1000 would need index 999 and has no entry.
        m_chapters.push_back({200, 2, 1, "0", "1"});
        m_chapters.push_back({1000, 2, 1, "0", "1"});
        m_uiTexts[13010] = "Move on from %s?";
        m_uiTexts[13011] = "Go on";
        m_uiTexts[13012] = "Stay";
        m_uiTexts[13013] = "Claim the chest of %s?";
        m_uiTexts[13014] = "Claim it";
        m_uiTexts[13015] = "Later";
        m_uiTexts[13609] = "Medal";
        m_uiTexts[13604] = "Gold";
        m_uiTexts[13605] = "Gems";
    }

    // Every stage passed with the stars given, the chapter current and furthest of its type.
    void Cleared(int chapterId, int stages, int stars = 3) {
        // Chapters 200 and 1000 are of type 2 and the other rows added here of type 0, so the
        // pool's scene type has to move along with the chapter.
        Pool().setsceneType(Chapter(chapterId).getType());
        // StageState holds status, stars and challenges spent; status 2 is a passed stage. With
        // stages at 0 the vector is empty, which is how chapter 7 is set up.
        SetStages(chapterId, std::vector<StageState>(stages, StageState{2, stars, 0}));
    }
    // The event is handled before the call returns, so the next statement can already check the
    // redrawn list.
    void Refresh() { EventSystem::GetSingleton()->PushEventAndProcessNow(GAME_EVENT_LEVELLIST_UPDATA); }

    std::string ButtonText() { return View()->m_btnTxt->Text(); }
    bool ButtonEnabled() { return View()->m_btnGetAward->IsEnabled(); }
    std::vector<std::string> AwardTexts() {
        // One text per reward slot, whether filled or not. An empty slot yields "", so the
        // expected lists always have three entries and show which slot a reward landed in.
        std::vector<std::string> texts;
        for (const auto& award : View()->m_award) texts.push_back(award->Text());
        return texts;
    }
    // The frame names of the reward node's pictures in drawing order.
    std::vector<std::string> RewardPictures() {
        std::vector<std::string> names;
        // The cast skips children that are not sprites. A filled slot adds two names, the picture
        // and then the frame over it.
        for (const auto& child : View()->rewardNode()->Children())
            if (auto* sprite = dynamic_cast<stage::Sprite*>(child.Get()))
                names.push_back(sprite->FrameName());
        return names;
    }
    // Null when no child has the tag and also when the child is some other kind of node. The
    // result is a plain pointer: fetch it again after an answer has closed the dialog.
    ModalDialogView* Dialog(int tag) { return dynamic_cast<ModalDialogView*>(View()->ChildByTag(tag)); }
    // The prompt as the battle's end asks for it.
    void Prompt() {
        // The flag goes up before the event because it marks the prompt as pending. Tests read it
        // afterwards to see whether the prompt has been settled.
        Campaign().newGroupReached = true;
        EventSystem::GetSingleton()->PushEventAndProcessNow(GAME_EVENT_LEVELLIST_TIPS);
    }
    // The chest's reward as the server lists it.
    void DeliverRewards(const std::vector<Use_Item_Award>& awards) {
        auto packet = std::make_unique<GCItemListNotifyPacket>();
        // Nothing here checks the size, so a caller must not pass more awards than m_awards has
        // room for.
        packet->m_count = static_cast<int>(awards.size());
        for (std::size_t i = 0; i < awards.size(); ++i) packet->m_awards[i] = awards[i];
        Answer(*packet);
    }
    static Use_Item_Award Award(int kind, int count, int tableId) {
        Use_Item_Award award;
        // The kind is narrowed to one byte, so only 0 to 255 arrive unchanged.
        award.m_kind = static_cast<std::uint8_t>(kind);
        award.m_count = count;
        award.m_tableId = tableId;
        return award;
    }
    void ExpectClaimSent(const nettest::Frames& frames, int chapterId) {
        const auto claim = nettest::OnlyPacket<CGGetAchievementAwardPacket>(frames);
        // ASSERT_NE leaves only this helper, which protects the two reads below; the calling test
        // runs on. The frame count in the message tells a missing claim from surplus traffic.
        ASSERT_NE(claim, nullptr) << frames.size() << " frame(s)";
        EXPECT_EQ(claim->m_first, chapterId);
        EXPECT_EQ(claim->m_second, 0);
    }
};

// The list is opened once and refreshed for each case, so every case also checks that a refresh
// works out both the text and the enabled state anew.
TEST_F(LevelListChestTest, TheButtonFollowsStarsAndTheClaimedBit) {
    struct Case {
        const char* name;
        int chapter, stages, stars;
        int flag;  // the chapter's chapterAwardTaken entry
        const char* text;
        bool enabled;
    };
    // Claim needs three stars on every stage and bit 0 of the flag clear. Flag 2 is binary 10, so
    // its bit 0 is clear and the chest is still open; flag 1 closes it. Two stars give
    // "Unfinished" even without a flag.
    const Case cases[] = {
        {"complete, unclaimed", 3, 4, 3, 0, "Claim", true},
        {"complete, claimed", 3, 4, 3, 1, "Claimed", false},
        {"only bit 0 counts", 3, 4, 3, 2, "Claim", true},
        {"a stage at two stars", 3, 4, 2, 0, "Unfinished", false},
        {"chapter 200 has the last entry", 200, 1, 3, 1, "Claimed", false},
        {"a chapter without stages is not complete", 7, 0, 3, 0, "Unfinished", false},
    };
    Cleared(1, 10);
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Entries are indexed by chapter id minus one: chapter 3 uses entry 2 and chapter 200
        // entry 199. Chapter 1000 cannot be a row of this table, since the line would write
        // outside the array.
        Campaign().chapterAwardTaken[c.chapter - 1] = c.flag;
        Cleared(c.chapter, c.stages, c.stars);
        Refresh();
        EXPECT_EQ(ButtonText(), c.text);
        EXPECT_EQ(ButtonEnabled(), c.enabled);
        Campaign().chapterAwardTaken[c.chapter - 1] = 0;
    }
    // Chapter 1000 has no entry: every flag set, it still counts as unclaimed.
    for (auto& flag : Campaign().chapterAwardTaken) flag = 1;
    // With every entry at 1, a lookup that fell back to the last entry, or to any other, would
    // read "Claimed" here.
    Cleared(1000, 1);
    Refresh();
    EXPECT_EQ(ButtonText(), "Claim");
    EXPECT_TRUE(ButtonEnabled());
}

// Compares texts and pictures together, so a reward that is left out has to be missing from both.
// Slots are not closed up: in chapter 5 the potion stays in the middle with an empty slot on each
// side.
TEST_F(LevelListChestTest, RewardSlotsDrawWhatTheRowNames) {
    struct Case {
        const char* name;
        int chapter;
        std::vector<std::string> texts;
        std::vector<std::string> pictures;  // each picture, then its frame over it
    };
    // Medals and gold share this frame, while the potion's expected frame ends in 0.
    const std::string currencyFrame = "ZV_Public_HeroIcon_4.png";  // quality 5
    const Case cases[] = {
        {"two rewards draw two",
         4,
         {"Medal*10", "Gold*20", ""},
         {"AA_item_xunzhang.png", currencyFrame, "AA_item_jingbitubiao.png", currencyFrame}},
        {"id 5 and an id without a template draw nothing",
         5,
         {"", "Potion*2", ""},
         {"potion.png", "ZV_Public_HeroIcon_0.png"}},
        {"three ids with two counts draw two",
         6,
         {"Medal*1", "Gold*2", ""},
         {"AA_item_xunzhang.png", currencyFrame, "AA_item_jingbitubiao.png", currencyFrame}},
        {"separators only draw nothing", 8, {"", "", ""}, {}},
        // A cell that is not a number is no medal; more counts than ids change nothing.
        {"non-numbers leave their slots empty",
         9,
         {"", "Gold*6", ""},
         {"AA_item_jingbitubiao.png", currencyFrame}},
    };
    Cleared(1, 10);
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One passed stage is enough even for chapter 4, which has two: the loop looks at the
        // rewards only, not at the button.
        Cleared(c.chapter, 1);
        Refresh();
        EXPECT_EQ(AwardTexts(), c.texts);
        EXPECT_EQ(RewardPictures(), c.pictures);
    }
    // The first slot's picture and frame sit on its placeholder, at its scale.
    Cleared(4, 2);
    Refresh();
    const stage::Sprite& place = *View()->m_item[0];
    const auto& drawn = View()->rewardNode()->Children();
    // Indexes 0 and 1, the first slot's picture and its frame, are read below, so a shorter list
    // has to end the test here.
    ASSERT_GE(drawn.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(drawn[i]->Position().x, place.Position().x);
        EXPECT_EQ(drawn[i]->Position().y, place.Position().y);
        EXPECT_EQ(drawn[i]->ScaleX(), place.ScaleX());
    }
    // The count's text takes the colour of quality 5, the same quality as the frame around the
    // picture.
    EXPECT_EQ(View()->m_award[0]->Color(), GameHelper::qualityColor(5));

    // A chapter whose row is gone keeps its button state and draws no reward.
    Chapter(4).setRow(DBRecord());
    Refresh();
    // Both stages of chapter 4 were passed with three stars above, so the button says "Claim".
    // That state comes from the stages and the flag and survives the loss of the row.
    EXPECT_EQ(ButtonText(), "Claim");
    // Before this refresh the slots read "Medal*10" and "Gold*20", so the refresh must empty old
    // texts and remove old pictures, not merely skip drawing new ones.
    EXPECT_EQ(AwardTexts(), (std::vector<std::string>{"", "", ""}));
    EXPECT_TRUE(RewardPictures().empty());
}

TEST_F(LevelListChestTest, TheButtonClaimsAndTheResultMarksTheChest) {
    Cleared(2, 3);
    Open();
    // The press runs inside FramesOf, so the frames it returns are those the press caused. Exactly
    // one claim for chapter 2 is expected.
    ExpectClaimSent(FramesOf([&] { EXPECT_TRUE(m_driver.Activate("onButtonGetAward")); }), 2);
    EXPECT_EQ(ButtonText(), "Claim") << "nothing changes before the reply";

    DeliverRewards({Award(1, 500, 1), Award(5, 2, testenv::kFixturePotion)});
    auto* pop = dynamic_cast<CommonPopView*>(Dialog(LevelListUIView::kRewardListDialog));
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->getRewardIds(), (std::vector<int>{1, testenv::kFixturePotion}));
    EXPECT_EQ(pop->getRewardAmounts(), (std::vector<int>{500, 2}));
    EXPECT_EQ(pop->getRewardKinds(), (std::vector<int>{1, 5}));
    // The result has taken the records out of the store, so they cannot turn up again in a later
    // reward list.
    EXPECT_EQ(Pool().getNewGoodsData()->getCount(), 0);
    EXPECT_EQ(ButtonText(), "Claimed");
    EXPECT_FALSE(ButtonEnabled());
    // Chapter 2 is entry 1. The refresh below must find the claim there, as it works the button
    // out again.
    EXPECT_EQ(Campaign().chapterAwardTaken[1], 1);
    Refresh();
    EXPECT_EQ(ButtonText(), "Claimed") << "the flag outlives the refresh";
}

// Raises the result event by hand with chosen records in the store. The steps build on each other:
// the chest is open after the first and stays claimed from the second on.
TEST_F(LevelListChestTest, TheResultTakesOnlyUnflaggedRecordsAndNeedsSome) {
    Cleared(2, 3);
    Open();
    NewGoodsData& goods = *Pool().getNewGoodsData();

    // No records: nothing happens, the chest stays unclaimed.
    goods.Release();
    // An empty store is no claim result, so the flag and the button must both stay as they were.
    EventSystem::GetSingleton()->PushEventAndProcessNow(GAME_EVENT_ITEM_BOX_TIP);
    EXPECT_EQ(Dialog(LevelListUIView::kRewardListDialog), nullptr);
    EXPECT_EQ(Campaign().chapterAwardTaken[1], 0);
    EXPECT_TRUE(ButtonEnabled());

    // Records that all carry a flag: no pop-up, but the chest is claimed.
    goods.addUseItem(1, 100, 1, 7);
    // In addUseItem the second argument is the amount and the fourth the flag. The only record has
    // flag 7, so there is nothing to list, yet it counts as a result and is removed from the
    // store.
    EventSystem::GetSingleton()->PushEventAndProcessNow(GAME_EVENT_ITEM_BOX_TIP);
    EXPECT_EQ(Dialog(LevelListUIView::kRewardListDialog), nullptr);
    EXPECT_EQ(Campaign().chapterAwardTaken[1], 1);
    EXPECT_EQ(goods.getCount(), 0);

    // Mixed: only the records of flag 0, in order.
    goods.addUseItem(2, 30, 2, 0);
    // The flagged record sits between two unflagged ones, so a list that ended at the first
    // flagged record would lose the amount 4.
    goods.addUseItem(1, 100, 1, 3);
    goods.addUseItem(0, 4, 0, 0);
    EventSystem::GetSingleton()->PushEventAndProcessNow(GAME_EVENT_ITEM_BOX_TIP);
    auto* pop = dynamic_cast<CommonPopView*>(Dialog(LevelListUIView::kRewardListDialog));
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->getRewardIds(), (std::vector<int>{2, 0}));
    EXPECT_EQ(pop->getRewardAmounts(), (std::vector<int>{30, 4}));
}

TEST_F(LevelListChestTest, AClaimResultWritesOnlyTheChaptersOwnEntry) {
    struct Case {
        int chapter;
        int entry;  // -1: none
    };
    Cleared(1, 10);
    Open();
    for (const Case c : {Case{1, 0}, Case{200, 199}, Case{1000, -1}}) {
        SCOPED_TRACE(c.chapter);
        // Each case starts from flags of 0; otherwise chapter 1's claim would still be set when
        // chapter 200 is checked.
        for (auto& flag : Campaign().chapterAwardTaken) flag = 0;
        CopySceneGroup* newest[CopySceneManager::kTypes];
        // The copy is taken before Cleared, so neither the setup nor the claim may change
        // newestGroup.
        std::copy(std::begin(Campaign().newestGroup), std::end(Campaign().newestGroup), newest);
        Cleared(c.chapter, 1);
        Refresh();
        // One unflagged record is needed, because the result event does nothing on an empty store.
        Pool().getNewGoodsData()->addUseItem(1, 10, 1, 0);
        EventSystem::GetSingleton()->PushEventAndProcessNow(GAME_EVENT_ITEM_BOX_TIP);
        for (int i = 0; i < CopySceneManager::kChapterSlots; ++i)
            EXPECT_EQ(Campaign().chapterAwardTaken[i], i == c.entry ? 1 : 0) << "entry " << i;
        EXPECT_TRUE(std::equal(std::begin(newest), std::end(newest), std::begin(Campaign().newestGroup)));
        // Chapter 1000 reads "Claimed" too, although no entry records it: right after the result
        // the text follows the result, not the flag.
        EXPECT_EQ(ButtonText(), "Claimed");
        // The pop-up is closed so that the next case does not find this one under the same tag.
        if (ModalDialogView* pop = Dialog(LevelListUIView::kRewardListDialog)) pop->closeDialogView();
    }
}

TEST_F(LevelListChestTest, APromptThatDoesNotApplyIsClearedWithoutADialog) {
    struct Case {
        const char* name;
        bool withStage;
    };
    for (const Case c : {Case{"a stage id not ending in 1", true}, Case{"no current stage", false}}) {
        SCOPED_TRACE(c.name);
        Cleared(2, 3);  // the current stage is 203
        // This has to follow Cleared, which sets the current stage.
        if (!c.withStage) Campaign().current[0].scene = nullptr;
        Open();
        Prompt();
        // The flag drops although no question was shown or answered, so the same prompt does not
        // stay pending.
        EXPECT_FALSE(Campaign().newGroupReached);
        EXPECT_EQ(Dialog(LevelListUIView::kChestDialog), nullptr);
        EXPECT_EQ(Dialog(LevelListUIView::kNextChapterDialog), nullptr);
        EventSystem::GetSingleton()->PushEventAndProcessNow(GAME_EVENT_LEVELLIST_CLOSE);
    }
}

TEST_F(LevelListChestTest, ThePromptAsksForTheChestThenTheNextChapter) {
    Cleared(2, 3);
    // The prompt applies only to a current stage whose id ends in 1. Cleared leaves 203 there, so
    // 201 is put in afterwards.
    Campaign().current[0].scene = &Stage(201);
    Open();

    // Cancel the chest question: the next-chapter question follows.
    Prompt();
    ModalDialogView* chest = Dialog(LevelListUIView::kChestDialog);
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->getContent(), "Claim the chest of Chapter 2?");
    EXPECT_EQ(chest->getTitle(), "Campaign");
    EXPECT_EQ(chest->getModel(), DIALOG_MODEL_CONFIRM_CANCEL);
    // Declining sends nothing and leaves the chest unclaimed, which is why the second prompt below
    // asks for it again.
    EXPECT_TRUE(FramesOf([&] { chest->cancelMenuItemCallback(nullptr); }).empty());
    EXPECT_EQ(Dialog(LevelListUIView::kChestDialog), nullptr);
    ModalDialogView* next = Dialog(LevelListUIView::kNextChapterDialog);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->getContent(), "Move on from Chapter 2?");
    EXPECT_TRUE(Campaign().newGroupReached) << "only the next-chapter answer clears it";
    next->cancelMenuItemCallback(nullptr);
    EXPECT_FALSE(Campaign().newGroupReached);
    EXPECT_EQ(Dialog(LevelListUIView::kNextChapterDialog), nullptr);

    // Confirm it: the claim goes out; the reward list's close leads to the next-chapter question.
    Prompt();
    chest = Dialog(LevelListUIView::kChestDialog);
    ASSERT_NE(chest, nullptr);
    ExpectClaimSent(FramesOf([&] { chest->comfireMenuItemCallback(nullptr); }), 2);
    EXPECT_EQ(Dialog(LevelListUIView::kChestDialog), nullptr);
    // After confirming, the next-chapter question holds back until the reward list has been shown
    // and closed.
    EXPECT_EQ(Dialog(LevelListUIView::kNextChapterDialog), nullptr);
    DeliverRewards({Award(2, 50, 2)});
    ModalDialogView* pop = Dialog(LevelListUIView::kRewardListDialog);
    ASSERT_NE(pop, nullptr);
    pop->comfireMenuItemCallback(nullptr);
    EXPECT_EQ(Dialog(LevelListUIView::kRewardListDialog), nullptr);
    EXPECT_NE(Dialog(LevelListUIView::kNextChapterDialog), nullptr);
}

TEST_F(LevelListChestTest, AnIncompleteOrClaimedChapterAsksOnlyTheNextChapter) {
    for (const bool claimed : {false, true}) {
        SCOPED_TRACE(claimed ? "claimed" : "incomplete");
        // Each pass fails just one condition for the chest question: three stars but already
        // claimed, or unclaimed with two stars.
        Cleared(2, 3, claimed ? 3 : 2);
        Campaign().chapterAwardTaken[1] = claimed ? 1 : 0;
        Campaign().current[0].scene = &Stage(201);
        Open();
        Prompt();
        EXPECT_EQ(Dialog(LevelListUIView::kChestDialog), nullptr);
        ASSERT_NE(Dialog(LevelListUIView::kNextChapterDialog), nullptr);
        Dialog(LevelListUIView::kNextChapterDialog)->cancelMenuItemCallback(nullptr);
        EventSystem::GetSingleton()->PushEventAndProcessNow(GAME_EVENT_LEVELLIST_CLOSE);
    }
}

TEST_F(LevelListChestTest, GoingOnShowsTheNewestChapter) {
    // Type 0 through the manager; type 1 with the furthest stage of its furthest chapter.
    struct Case {
        int from, to;
        bool confirm;
        int shown;
    };
    // From chapter 2 with 3 as the newest, going on shows 3 and staying shows 2. Chapter 11 is its
    // own newest chapter, so going on stays there but still moves to its furthest stage.
    const Case cases[] = {{2, 3, true, 3}, {2, 3, false, 2}, {11, 11, true, 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + (c.confirm ? " go on" : " stay"));
        const int type = Chapter(c.to).getType();
        const int slot = CopySceneManager::TypeSlot(type);
        // The target comes first, because the Cleared call below must leave the starting chapter
        // current. For chapter 11 both are the same chapter and Cleared's states win.
        SetStages(c.to, {{2, 3, 0}, {1, 0, 0}});
        // Two stars keep the chest incomplete, so the prompt goes straight to the next-chapter
        // question.
        Cleared(c.from, static_cast<int>(Chapter(c.from).getScenes().size()), 2);
        Campaign().current[slot].scene = Chapter(c.from).getScenes().front().get();
        // Set after Cleared, which makes the starting chapter the furthest of its type.
        Campaign().playerMaxGroup[slot] = &Chapter(c.to);
        Campaign().newestGroup[slot] = &Chapter(c.to);
        Open();
        Prompt();
        ModalDialogView* next = Dialog(LevelListUIView::kNextChapterDialog);
        ASSERT_NE(next, nullptr);
        if (c.confirm)
            next->comfireMenuItemCallback(nullptr);
        else
            next->cancelMenuItemCallback(nullptr);
        EXPECT_FALSE(Campaign().newGroupReached);
        EXPECT_EQ(Dialog(LevelListUIView::kNextChapterDialog), nullptr);
        EXPECT_EQ(Campaign().current[slot].group->getId(), c.shown);
        EXPECT_EQ(View()->chapter()->getId(), c.shown);
        EXPECT_EQ(View()->m_titleTxt->Text(), "Chapter " + std::to_string(c.shown));
        if (c.confirm) {
            EXPECT_EQ(Campaign().current[slot].scene, Chapter(c.to).getMaxEnable());
        }
        EventSystem::GetSingleton()->PushEventAndProcessNow(GAME_EVENT_LEVELLIST_CLOSE);
    }
}

TEST_F(LevelListChestTest, TheRewardPanelButtons) {
    SetStages(3, {{1, 0, 0}});
    Cleared(2, 3);
    Campaign().newestGroup[0] = &Chapter(3);
    Open();
    // The panel is shown by hand and its handlers are called directly. Both must lower the flag
    // and hide the panel; they differ only in the chapter shown afterwards.
    View()->m_awardNode->SetVisible(true);
    Campaign().newGroupReached = true;
    View()->StayHere(nullptr);
    EXPECT_FALSE(Campaign().newGroupReached);
    EXPECT_FALSE(View()->m_awardNode->IsVisible());
    EXPECT_EQ(View()->chapter()->getId(), 2);

    // StayHere has hidden the panel and lowered the flag, so both are raised again; otherwise the
    // checks on GotoNext would pass without it doing anything.
    View()->m_awardNode->SetVisible(true);
    Campaign().newGroupReached = true;
    View()->GotoNext(nullptr);
    EXPECT_FALSE(Campaign().newGroupReached);
    EXPECT_FALSE(View()->m_awardNode->IsVisible());
    EXPECT_EQ(View()->chapter()->getId(), 3);
}

}  // namespace
