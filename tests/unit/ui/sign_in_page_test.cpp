// The daily sign-in page over the test game server: stamps and buttons from the sign-in state, the
// sign and box requests, the two kinds of answer, the load sound and close.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AudioCalls.h"
#include "CommonPopView.h"
#include "ItemKit.h"
#include "ItemScreenReaders.h"
#include "LoginDayData.h"
#include "ModalDialogView.h"
#include "ObjectManager.h"
#include "PushedEvents.h"
#include "SettingData.h"
#include "Service/CGUserQiandaoPacket.h"
#include "Service/GCSendQiandaoToClientPacket.h"
#include "Service/GCUserQiandaoPacket.h"
#include "SoundSystem.h"
#include "arena/ActivityQiYuZeiUIView.h"
#include "campaign/CampaignLookups.h"
#include "stage/Skeleton.h"
#include "system/Audio.h"
#include "system/FileUtils.h"

namespace {

using View = ActivityQiYuZeiUIView;

constexpr int kPreviewItem = 12000005;  // a common-item preview exists
constexpr int kNewItem = 12000006;      // no preview: made on the answer
constexpr int kUnknownItem = 99;        // of no item class

// Fixture that writes sign-in values straight into LoginDayData, drives the page through pushed
// game events and reads its widgets back. Writing the data shows nothing by itself: the page
// reacts to an event, so each test stores its values first and pushes the event after.
class SignInPageTest : public itemtest::ItemScreenTest {
protected:
    void AddRows() override {
        // The rows fill just cells 0 (days) and 3 (amount). There is a row for 1 day and one for 3
        // but none for 2, and the box answer test uses that hole for its case without a dialog.
        m_tables.Define(View::kSignTable, {"Qiandao.tab", 4, {}, {}, {}});
        for (const auto& [days, amount] : std::vector<std::pair<int, int>>{{1, 50}, {3, 120}})
            m_tables.Row(View::kSignTable, {{0, std::to_string(days)}, {3, std::to_string(amount)}});
        // The captions sit on consecutive text ids from kDayText, so index 4 reads "Day 5".
        for (int i = 0; i < View::kDays; ++i) UiText(View::kDayText + i, "Day " + std::to_string(i + 1));
        UiText(View::kTitleText, "Sign in");
        UiText(View::kBoxNotReadyText, "The box is not ready");
        // The box dialog joins this text, the amount, a line break and the tail, as in "Gems:
        // 50\nCome back tomorrow". The trailing space is part of the expected string.
        UiText(View::kAmountText, "Gems: ");
        UiText(View::kAmountTailText, "Come back tomorrow");
        UiText(View::kDialogTitleText, "Box");
    }

    void SetUp() override {
        itemtest::ItemScreenTest::SetUp();
        // A failed ASSERT in the base SetUp leaves only that function, so without this check the
        // lines below would run on a half-built environment.
        if (HasFatalFailure()) return;
        sys::FileUtils::Shared().AddSearchPath(std::string(GAME_SOURCE_DIR) + "/Resources/phone/");
        // Set for every test, because the load sound test ends its loop with audio switched off.
        SettingData::Set(SettingData::AUDIO, true);
        // Only this item gets a preview in advance. kNewItem is left without one so that its
        // answer has to take the creating path.
        campaignui::Objects()->CreateFakeItem(kPreviewItem, ObjectManager::common);
    }

    LoginDayData& Days() { return *Pool().getLoginDayData(); }
    // Stores the three values without pushing an event. An open page keeps its old look until an
    // update or an item answer arrives.
    void State(int days, int sign, int box) {
        Days().setQianDay(days);
        Days().setIsQian(sign);
        Days().setQianBox(box);
    }
    View* Page() const { return ViewOf<View, ActivityQiYuZeiUI>(); }
    // Returns null when the page did not come up, which is why callers wrap it in ASSERT_NE before
    // they touch a widget.
    View* Open() {
        Push(GAME_EVENT_ACTIVITY_QIYU_DAOZEI_SHOW);
        Settle();
        return Page();
    }
    // Counts the points that exist and are visible. The page must be open, since Page() is
    // dereferenced without a check.
    int Stamps() const {
        int shown = 0;
        for (const auto& point : Page()->m_point) shown += point && point->IsVisible() ? 1 : 0;
        return shown;
    }
    std::vector<ModalDialogView*> Dialogs() const {
        std::vector<ModalDialogView*> found;
        // Filtering by tag keeps other modal dialogs under the page out of the count.
        for (ModalDialogView* dialog : itemtest::NodesUnder<ModalDialogView>(Page()))
            if (dialog->Tag() == View::kDialogTag) found.push_back(dialog);
        return found;
    }
    std::vector<CommonPopView*> Pops() const { return itemtest::NodesUnder<CommonPopView>(Page()); }
    // A sign answer as the packet handler stores it.
    void Answer(int kind, int id = 0, int count = 0) {
        // The fields go in before the push because the page reads them while it handles the event.
        // Kind 0 is the box answer and needs no id or count; kReward is the item answer and uses
        // both.
        Days().setMtype(kind);
        Days().setTableid(id);
        Days().setCount(count);
        Push(GAME_EVENT_ITEM_BOX_TIP);
    }
};

TEST_F(SignInPageTest, TheStateShowsStampsTheSignButtonAndTheBobbingBox) {
    const struct {
        int days, sign, box;
        // The stamps stop at five: 3 signed days show 3, but 7 show 5.
        int stamps;
    } cases[] = {{0, 1, 0, 0}, {3, 0, 1, 3}, {7, 1, 1, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.days);
        State(c.days, c.sign, c.box);
        ASSERT_NE(Open(), nullptr);
        EXPECT_EQ(Stamps(), c.stamps);
        EXPECT_EQ(Page()->m_btnQiandao->IsEnabled(), c.sign != 0);
        // The bobbing is the one action that runs on the box button, so a count of 1 means ready
        // and 0 means standing still.
        EXPECT_EQ(Page()->m_btnGetAward->RunningActionCount(), c.box != 0 ? 1u : 0u);
        // Closing here makes the next case build its look from a new show event instead of from
        // what this case left behind.
        Push(GAME_EVENT_ACTIVITY_QIYU_DAOZEI_CLOSE);
        Settle();
    }
    // The box that stops being ready stands still at the next refresh.
    State(2, 1, 1);
    ASSERT_NE(Open(), nullptr);
    // The box was ready when the page opened. Only the update event below tells the page that this
    // changed.
    State(2, 1, 0);
    Push(GAME_EVENT_ACTIVITY_QIYU_DAOZEI_UPDATA);
    EXPECT_EQ(Page()->m_btnGetAward->RunningActionCount(), 0u);

    EXPECT_EQ(Page()->m_titTxt->Text(), "Sign in");
    EXPECT_EQ(Page()->m_dayEvery[4]->Text(), "Day 5");
    EXPECT_FLOAT_EQ(Page()->m_decTxt->FontSize(), 18.0f);
    // Exactly one skeleton may hang under the effect node; the size check also guards the index
    // used below.
    const auto figures = itemtest::NodesUnder<stage::Skeleton>(Page()->m_effNode.Get());
    ASSERT_EQ(figures.size(), 1u);
    EXPECT_EQ(figures[0]->ArmatureName(), View::kArmature);
    EXPECT_FLOAT_EQ(figures[0]->ScaleX(), 0.5f);
    EXPECT_TRUE(figures[0]->IsPlaying());
}

TEST_F(SignInPageTest, SignAndBoxRequests) {
    const struct {
        const char* name;
        int box;
        bool sign;  // the sign button, else the box
        // The value expected in m_request: 0 asks to sign and 1 asks for the box.
        int op;     // -1: nothing is sent
        bool tip;
    } cases[] = {
        {"sign", 0, true, 0, false},
        {"box ready", 1, false, 1, false},
        {"box not ready", 0, false, -1, true},
    };
    // Opened with signing allowed, so that the sign button is enabled, and with the box not ready.
    State(1, 1, 0);
    ASSERT_NE(Open(), nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Changed without an event, so the box press has to read the readiness at the moment of
        // the press. In the second case the page was opened with 0, yet the press sends request 1.
        Days().setQianBox(c.box);
        // Cleared before each press, so that the click count below covers this press alone.
        sys::AudioEngine::Shared().ClearCalls();
        const auto frames = FramesOf([&] {
            if (c.sign)
                Page()->m_btnQiandao->Activate();
            else
                Page()->m_btnGetAward->Activate();
        });
        if (c.op < 0) {
            EXPECT_TRUE(frames.empty());
        } else {
            auto sent = nettest::OnlyPacket<CGUserQiandaoPacket>(frames);
            ASSERT_NE(sent, nullptr);
            EXPECT_EQ(sent->m_request, c.op);
        }
        const std::vector<std::string> tips =
            c.tip ? std::vector<std::string>{"The box is not ready"} : std::vector<std::string>{};
        EXPECT_EQ(Tips(), tips);
        // The sign button makes the click sound; the box makes none, whether it is ready or not.
        EXPECT_EQ(testenv::ButtonClicks(), c.sign ? 1 : 0);
    }
}

TEST_F(SignInPageTest, ABoxAnswerShowsTheAmountOfTheSignedDaysRow) {
    const struct {
        int days;
        // Zero signed days use the row of day 1 and show 50, 3 days show 120, and 2 days have no
        // row and therefore no dialog.
        std::string content;  // empty: no dialog
    } cases[] = {{0, "Gems: 50\nCome back tomorrow"}, {3, "Gems: 120\nCome back tomorrow"}, {2, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.days);
        State(c.days, 1, 1);
        ASSERT_NE(Open(), nullptr);
        Answer(0);
        const auto dialogs = Dialogs();
        if (c.content.empty()) {
            EXPECT_TRUE(dialogs.empty());
        } else {
            ASSERT_EQ(dialogs.size(), 1u);
            EXPECT_EQ(dialogs[0]->getContent(), c.content);
            EXPECT_EQ(dialogs[0]->getTitle(), "Box");
            EXPECT_EQ(dialogs[0]->LocalZ(), View::kDialogZ);
            // The dialog reports its click to the page, which takes it down. The check comes after
            // Settle so that the removal has been carried out.
            Page()->dialogDidClick(1, dialogs[0]);
            Settle();
            EXPECT_TRUE(Dialogs().empty());
        }
        EXPECT_TRUE(Pops().empty());
        Push(GAME_EVENT_ACTIVITY_QIYU_DAOZEI_CLOSE);
        Settle();
    }
    // A box answer does not refresh: the stamps wait for the next state.
    State(1, 1, 1);
    ASSERT_NE(Open(), nullptr);
    // The stored days move from 1 to 3 while the page is open; the count staying at 1 shows that
    // no refresh happened.
    Days().setQianDay(3);
    Answer(0);
    EXPECT_EQ(Stamps(), 1);
}

TEST_F(SignInPageTest, AnItemAnswerShowsItsPopUpAndRefreshes) {
    const struct {
        int id;
        bool pop;
    } cases[] = {{kPreviewItem, true}, {kNewItem, true}, {kUnknownItem, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        State(1, 1, 0);
        ASSERT_NE(Open(), nullptr);
        // Changed behind the open page, so the new look can come only from the answer: stamps go
        // from 1 to 3 and the sign button from enabled to disabled.
        Days().setQianDay(3);
        Days().setIsQian(0);
        Answer(GCUserQiandaoPacket::kReward, c.id, 4);
        const auto pops = Pops();
        if (c.pop) {
            ASSERT_EQ(pops.size(), 1u);
            EXPECT_EQ(pops[0]->getRewardIds(), std::vector<int>{c.id});
            EXPECT_EQ(pops[0]->getRewardAmounts(), std::vector<int>{4});
            EXPECT_EQ(pops[0]->LocalZ(), View::kRewardZ);
        } else {
            EXPECT_TRUE(pops.empty());
        }
        // Checked for the unknown item too: the refresh does not depend on a pop-up being shown.
        EXPECT_EQ(Stamps(), 3) << "refreshed";
        EXPECT_FALSE(Page()->m_btnQiandao->IsEnabled());
        Push(GAME_EVENT_ACTIVITY_QIYU_DAOZEI_CLOSE);
        Settle();
    }
    // Hidden, the page takes no answer.
    Answer(GCUserQiandaoPacket::kReward, kPreviewItem, 1);
    EXPECT_EQ(Page(), nullptr);
}

TEST_F(SignInPageTest, SigningThroughTheServerShowsTheItem) {
    // The server may send the new sign state right behind the reward, in one burst.
    for (bool withState : {false, true}) {
        SCOPED_TRACE(withState ? "reward and state" : "reward alone");
        // withState is captured by value because the handler runs later, when the server gets the
        // request.
        Server().OnRequest(CGUserQiandaoPacket::kPacketID,
                           [withState](const nettest::ClientFrame&, nettest::TestGameServer& s) {
                               auto reward = std::make_unique<GCUserQiandaoPacket>();
                               reward->m_kind = GCUserQiandaoPacket::kReward;
                               reward->m_rewardId = kPreviewItem;
                               reward->m_rewardCount = 3;
                               // Both frames are joined into one string and sent with a single
                               // call, so the state can reach the client together with the reward.
                               std::string burst = nettest::TestGameServer::FrameOf(*reward);
                               if (withState) {
                                   // This state differs from the opened one (1 day, signing
                                   // allowed), so handling it must leave the reward pop-up in
                                   // place.
                                   GCSendQiandaoToClientPacket state;
                                   state.m_daysSigned = 3;
                                   state.m_signedToday = 0;
                                   burst += nettest::TestGameServer::FrameOf(state);
                               }
                               s.SendRaw(burst);
                           });
        State(1, 1, 0);
        ASSERT_NE(Open(), nullptr);
        FramesOf([&] { Page()->m_btnQiandao->Activate(); });
        // Waits for the round trip in at most 200 turns and stops at the first pop-up. If none
        // comes, the size check below fails instead of the test hanging.
        for (int i = 0; i < 200 && Pops().empty(); ++i) {
            Tick(16);
            Server().Pump();
            Settle();
        }
        const auto pops = Pops();
        ASSERT_EQ(pops.size(), 1u);
        EXPECT_EQ(pops[0]->getRewardIds(), std::vector<int>{kPreviewItem});
        EXPECT_EQ(pops[0]->getRewardAmounts(), std::vector<int>{3});
        Push(GAME_EVENT_ACTIVITY_QIYU_DAOZEI_CLOSE);
        Settle();
    }
}

TEST_F(SignInPageTest, TheLoadStopsEffectsAndPlaysThePanelSoundWhileAudioIsOn) {
    for (bool audio : {true, false}) {
        SCOPED_TRACE(audio);
        SettingData::Set(SettingData::AUDIO, audio);
        sys::AudioEngine::Shared().ClearCalls();
        ASSERT_NE(Open(), nullptr);
        // Whatever played before is stopped first.
        std::vector<std::string> calls;
        // Keeps the two calls of interest in their order and cuts each at its first space, so a
        // playEffect entry with its arguments becomes plain "playEffect".
        for (const std::string& call : sys::AudioEngine::Shared().Calls())
            if (call.find("stopAllEffects") != std::string::npos || call.find(View::kPanelSound) != std::string::npos)
                calls.push_back(call.substr(0, call.find(' ')));
        // The stop is expected even with audio off; only the panel sound depends on the setting.
        const std::vector<std::string> expected =
            audio ? std::vector<std::string>{"stopAllEffects", "playEffect"} : std::vector<std::string>{"stopAllEffects"};
        EXPECT_EQ(calls, expected);
        Push(GAME_EVENT_ACTIVITY_QIYU_DAOZEI_CLOSE);
        Settle();
    }
}

TEST_F(SignInPageTest, CloseReturnsToTheMainPage) {
    ASSERT_NE(Open(), nullptr);
    // Created after Open, so the show event is not among the recorded ids.
    testenv::PushedEvents pushed;
    Page()->onButtonClose(nullptr);
    // The order counts: the page closes before the main page is asked to show.
    EXPECT_EQ(pushed.Ids(), (std::vector<int>{GAME_EVENT_ACTIVITY_QIYU_DAOZEI_CLOSE, GAME_EVENT_MAINPAGE_SHOW}));
    Settle();
    EXPECT_EQ(Controller<ActivityQiYuZeiUI>()->isShow(), 0);
}

}  // namespace
