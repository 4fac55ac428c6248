// The level-up pop-up: its texts, the confirm that closes it and opens the new-feature pop-up once
// per unlock, and the tutorial steps it hosts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataPool.h"
#include "EventSystem.h"
#include "PushedEvents.h"
#include "ScreenKit.h"
#include "guidelinesLayer.h"
#include "main/UserUpgradeUIView.h"
#include "stage/Stage.h"

namespace {

// The first row names the columns, the second gives their types, and data starts at the third. The
// first test compares four labels with rows 13104, 13108, 13109 and 14013, so a text changed here
// must change there too.
const char* const kUiLang =
    "id\ttext\tok\n"
    "INT\tSTRING\tINT\n"
    "10021\tSkip\t1\n"
    "13104\tAward\t1\n"
    "13108\tMore experience\t1\n"
    "13109\tMore gold\t1\n"
    "14013\tConfirm\t1\n";
// Steps 23, 40 and 71 (hosted) and 5 (not), each on the pop-up.
const char* const kGuide =
    "step\tgroup\treport\tc3\tportrait\tdir\tlayout\tkind\tx\ty\tb\ta\tshape\tskip\thint\n"
    "INT\tINT\tINT\tINT\tSTRING\tINT\tSTRING\tINT\tFLOAT\tFLOAT\tFLOAT\tFLOAT\tINT\tINT\tSTRING\n"
    "5\t1\t-1\t0\t-1\t4\tuserUpgrade\t2\t0.5\t0.3\t0.1\t0.2\t2\t0\tNot here\n"
    "23\t2\t-1\t0\t-1\t4\tuserUpgrade\t2\t0.5\t0.3\t0.1\t0.2\t2\t0\tConfirm\n"
    "40\t3\t-1\t0\t-1\t4\tuserUpgrade\t2\t0.5\t0.3\t0.1\t0.2\t2\t0\tConfirm\n"
    "71\t4\t-1\t0\t-1\t4\tuserUpgrade\t2\t0.5\t0.3\t0.1\t0.2\t2\t0\tConfirm\n";

class LevelUpPopupTest : public testenv::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        stage::Stage::Shared().Assets().SetPermissive(true);
        m_tables.Register(22, kUiLang);
        m_tables.Register(29, kGuide);
        StartRegistry();
        Enter(SceneManger::SCENE_STATUS_MAIN);
    }
    UserUpgradeUI& Ui() { return *Controller<UserUpgradeUI>(); }
    // Looked up again on every call, because a pop-up may close and reopen within one test. The
    // cast is unchecked, so the first two tests assert a non-null view after the push before they
    // use it.
    UserUpgradeUIView* View() { return static_cast<UserUpgradeUIView*>(Ui().getView()); }
    DataPool& Pool() { return *DataPool::GetSingleton(); }
    // Counts the events still waiting in the queue, not the whole history. The count must
    // therefore be taken after the confirm and before the Tick that handles the queue.
    int NewSystemShows() {
        int n = 0;
        for (int id : testenv::PushedEvents().Ids()) n += id == GAME_EVENT_NEW_SYSTEM_SHOW;
        return n;
    }
};

TEST_F(LevelUpPopupTest, ShowsItsTextsAndConfirmClosesIt) {
    Push(GAME_EVNET_LVL_UPGRADE_SHOW);
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(View()->m_btnTxt4->Text(), "Confirm");
    EXPECT_EQ(View()->m_AwardTxt->Text(), "Award");
    EXPECT_EQ(View()->m_ExpTxt->Text(), "More experience");
    EXPECT_EQ(View()->m_GoldTxt->Text(), "More gold");
    EXPECT_FLOAT_EQ(View()->m_win0->ScaleX(), 2.0f);
    m_driver.RunFor(1.0f);
    EXPECT_FLOAT_EQ(View()->m_nodeBg->ScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(View()->m_nodeAward->ScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(View()->m_win1->ScaleX(), 1.0f);

    // Set to 0 so that the 2 read below can only have been written by the confirm.
    Pool().navgPage = 0;
    ASSERT_TRUE(m_driver.Activate("onButtonSurewin"));
    EXPECT_EQ(Pool().navgPage, 2);
    EXPECT_EQ(NewSystemShows(), 0) << "nothing was unlocked";
    // The confirm merely queues the close event; the pop-up counts as hidden once this Tick has
    // handled it.
    EventSystem::GetSingleton()->Tick(0);
    EXPECT_EQ(Ui().isShow(), 0);
}

TEST_F(LevelUpPopupTest, TwoLevelUpsWithOneUnlockOpenTheNewFeatureOnce) {
    // Set once, outside the loop. Round 0 opens the feature and clears the flag, round 1 finds 0
    // and opens nothing, so the sum is 1 + 0 = 1.
    Pool().isNewSystem = 1;
    int opened = 0;
    for (int round = 0; round < 2; ++round) {
        Push(GAME_EVNET_LVL_UPGRADE_SHOW);
        ASSERT_NE(View(), nullptr);
        View()->onButtonSurewin(nullptr);
        opened += NewSystemShows();
        EventSystem::GetSingleton()->Tick(0);
        EXPECT_EQ(Ui().isShow(), 0);
    }
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(Pool().isNewSystem, 0);
}

TEST_F(LevelUpPopupTest, OnlyItsGuideStepsAddTheOverlay) {
    Push(GAME_EVNET_LVL_UPGRADE_SHOW);
    struct Case {
        int step;
        bool overlay;
    };
    // The order matters, since the cases share one open pop-up. Step 5 follows 23 to show that a
    // step not hosted here removes the overlay already there, and -1 follows 71 so that there is
    // one to keep.
    const Case cases[] = {{23, true}, {5, false}, {40, true}, {71, true}, {-1, true}};
    for (const Case& c : cases) {
        Ui().setGuideStep(c.step);
        Push(GAME_EVNET_LVL_UPGRADE_UPDATA);
        // Step -1 touches nothing: the overlay of step 71 stays.
        const stage::Node* hosted = View()->ChildByTag(guidelinesLayer::kHostTag);
        EXPECT_EQ(hosted != nullptr, c.overlay) << c.step;
        // Going from step 40 to 71 has to replace the overlay; a second child with the host tag
        // would make this 2.
        int overlays = 0;
        for (const auto& child : View()->Children()) overlays += child->Tag() == guidelinesLayer::kHostTag;
        EXPECT_LE(overlays, 1) << c.step;
    }
    // The hole confirms like the button.
    Ui().setGuideStep(23);
    Push(GAME_EVNET_LVL_UPGRADE_UPDATA);
    ASSERT_NE(View()->overlay(), nullptr);
    // Handles what is still queued, so that the close event found below comes from the overlay's
    // callback.
    EventSystem::GetSingleton()->Tick(0);
    View()->overlay()->guideMenuItemCallback(nullptr);
    EXPECT_TRUE(testenv::PushedEvents().Has(GAME_EVNET_LVL_UPGRADE_CLOSE));
    EXPECT_EQ(View()->overlay(), nullptr) << "the ended step took its overlay away";
}

TEST_F(LevelUpPopupTest, TheGuideEventShowsItOnlyForItsLayout) {
    // The event's argument is compared with the layout name: "MainPage" leaves the pop-up hidden,
    // "userUpgrade" shows it.
    Push(GAME_EVNET_GUIDE_SHOW, {"MainPage"});
    EXPECT_EQ(Ui().isShow(), 0);
    Push(GAME_EVNET_GUIDE_SHOW, {"userUpgrade"});
    EXPECT_EQ(Ui().isShow(), 1);
    EXPECT_EQ(Ui().getMutexGroup(), 6);
}

}  // namespace
