// The settings panel over the test game server: the five switches and what each reaches, the two
// code inputs and which one a send button answers, and the reward pop-up of the gained goods.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommonPopView.h"
#include "NewGoodsData.h"
#include "PlayerScreenFixture.h"
#include "Service/CGGetGiftpackCardPacket.h"
#include "SettingData.h"
#include "main/SettingUI.h"
#include "stage/Sprite.h"
#include "stage/TextInput.h"
#include "stage/TextLabel.h"

namespace {

using playertest::Ids;

// Kept as a constant because the tests only see the tip's wording: UiTexts maps this id to "Enter
// a code", and Tips() is compared with that string.
constexpr int kEmptyCodeTip = 11215;

class SettingsPanelTest : public playertest::PlayerScreenTest {
protected:
    playertest::Texts UiTexts() const override {
        return {{11100, "On"},          {11101, "Off"},       {11200, "Settings"},
                {11213, "Invite code"}, {11214, "Gift code"}, {kEmptyCodeTip, "Enter a code"},
                {14013, "Send"},        {11138, "Music"},     {11137, "Effects"}};
    }
    // A missing view is reported with EXPECT because an ASSERT can't be used in a function that
    // returns a value. The null is still returned, so callers assert on the result before using
    // it.
    SettingUIView* Open() {
        Push(GAME_EVENT_SETTING_SHOW);
        auto* view = ViewOf<SettingUIView, SettingUI>();
        EXPECT_NE(view, nullptr);
        return view;
    }
    // The gift-code requests (kind, code) a tap of the button sent, and the tips it showed.
    std::vector<std::pair<int, std::string>> Send(const std::string& selector) {
        // The ASSERT is inside a void lambda, so a failed activation leaves only the lambda. The
        // helper goes on and returns whatever frames were collected.
        const auto frames = FramesOf([this, &selector] { ASSERT_TRUE(m_driver.Activate(selector)); });
        EndWaiting();
        std::vector<std::pair<int, std::string>> sent;
        for (const auto& frame : frames) {
            CGGetGiftpackCardPacket packet;
            // Every frame is checked against the one packet id. An empty result without a failure
            // therefore means that the tap sent nothing at all, not merely no gift-code request.
            EXPECT_EQ(frame.id, CGGetGiftpackCardPacket::kPacketID);
            if (nettest::TestGameServer::Decode(frame, packet))
                sent.emplace_back(packet.m_kind, packet.m_code.c_str());
        }
        return sent;
    }
    using Sent = std::vector<std::pair<int, std::string>>;
};

TEST_F(SettingsPanelTest, TheRefreshFillsCaptionsAndMakesBothInputs) {
    // The two settings get opposite values so that crossed captions would show. SOUND drives the
    // music caption and AUDIO the effects caption, hence "On" for the first and "Off" for the
    // second below.
    SettingData::Set(SettingData::SOUND, true);
    SettingData::Set(SettingData::AUDIO, false);
    SettingUIView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->m_setTitle->Text(), "Settings");
    EXPECT_EQ(view->m_setTitle->FontName(), "Microsoft YaHei");
    EXPECT_EQ(view->m_musicOpenBtnTxt->Text(), "On");
    EXPECT_EQ(view->m_effectOpenBtnTxt->Text(), "Off");
    EXPECT_EQ(view->m_musicSetTxt->Text(), "Music");
    EXPECT_EQ(view->m_inviteInputBtnTxt->Text(), "Send");
    EXPECT_FALSE(view->m_btnInvite->IsEnabled()) << "disabled when the layout loads";
    // -1 stands for no input used yet. Typing or pressing return in one of the two inputs changes
    // it, as the tests below show.
    EXPECT_EQ(view->getActiveInput(), -1);

    stage::TextInput* invite = view->getInviteInput();
    stage::TextInput* gift = view->getGiftInput();
    ASSERT_NE(invite, nullptr);
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(invite->Parent(), view);
    EXPECT_EQ(invite->Placeholder(), "Invite code");
    EXPECT_EQ(invite->MaxLength(), 8);
    EXPECT_EQ(invite->PlaceholderColor(), (stage::Color3{255, 215, 0}));
    EXPECT_EQ(invite->FontColor(), (stage::Color3{255, 215, 0}));
    EXPECT_EQ(gift->Placeholder(), "Gift code");
    EXPECT_EQ(gift->MaxLength(), 32);
    for (stage::TextInput* input : {invite, gift}) {
        EXPECT_EQ(input->GetInputFlag(), stage::InputFlag::Sensitive);
        EXPECT_EQ(input->GetReturnKey(), stage::ReturnKey::Done);
    }
    // Scaled by the background's scale (1.5 x 1 in the layout).
    EXPECT_FLOAT_EQ(gift->ContentSize().width, view->m_giftCodeBg->ContentSize().width * 1.5f);
    EXPECT_EQ(gift->Position().y, view->m_giftCodeBg->Position().y);
}

TEST_F(SettingsPanelTest, AConfirmedGiftCodeIsSentEachTap) {
    SettingUIView* view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(m_driver.Type(view->getGiftInput(), "GIFT-2024"));
    // The return key is what makes the typed text the entered code. Typing alone moves the active
    // input but leaves the entered code as it was.
    ASSERT_TRUE(view->getGiftInput()->PressReturn());
    EXPECT_EQ(view->getActiveInput(), SettingUIView::kGiftInput);
    EXPECT_EQ(Send("onButtonGiftCode"), (Sent{{1, "GIFT-2024"}}));
    EXPECT_EQ(Send("onButtonGiftCode"), (Sent{{1, "GIFT-2024"}})) << "the entered code stays";
    EXPECT_TRUE(Tips().empty());
}

TEST_F(SettingsPanelTest, TheButtonsAnswerTheActiveInput) {
    SettingUIView* view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(m_driver.Type(view->getGiftInput(), "GIFTCODE"));
    ASSERT_TRUE(view->getGiftInput()->PressReturn());
    // Starting on the invite input without its return key: the gift code stays entered.
    ASSERT_TRUE(m_driver.Type(view->getInviteInput(), "AB"));
    // Editing ends without a return, so "AB" never becomes the entered code. The invite input is
    // nevertheless the active one from here on, which decides which button answers.
    view->getInviteInput()->EndEditing();
    EXPECT_EQ(view->getActiveInput(), SettingUIView::kInviteInput);
    // The typing and the return above may have left entries in the audio log. Clearing it makes
    // the count below cover the gift button's tap alone.
    ClearAudio();
    // A code is entered, but the active input belongs to the other button, so this tap neither
    // sends nor tips. The tip is kept for an empty code.
    EXPECT_EQ(Send("onButtonGiftCode"), Sent{});
    EXPECT_TRUE(Tips().empty());
    EXPECT_EQ(Clicks(), 1) << "only the click";
    // The invite button sends it as a gift code of kind 1.
    EXPECT_EQ(Send("onButtonInvite"), (Sent{{1, "GIFTCODE"}}));
}

TEST_F(SettingsPanelTest, AnEmptyCodeTipsOnEitherButton) {
    struct Case {
        const char* name;
        const char* selector;
    };
    // Neither input is touched in these rounds, so there is no code and both buttons show the tip.
    // Compare the test above, where a button stays silent because a code exists and the other
    // input is active.
    for (const Case& c : {Case{"gift", "onButtonGiftCode"}, Case{"invite", "onButtonInvite"}}) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(Open(), nullptr);
        EXPECT_EQ(Send(c.selector), Sent{});
        EXPECT_EQ(Tips(), std::vector<std::string>{"Enter a code"});
    }
    // A return on the other input empties the code again.
    SettingUIView* view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(m_driver.Type(view->getGiftInput(), "CODE"));
    ASSERT_TRUE(m_driver.Type(view->getInviteInput(), "INV"));
    view->getInviteInput()->EndEditing();
    // The gift input kept its "CODE" while the invite input was edited, so typing "2" appends to
    // it and the return stores "CODE2".
    ASSERT_TRUE(m_driver.Type(view->getGiftInput(), "2"));
    ASSERT_TRUE(view->getGiftInput()->PressReturn());
    EXPECT_EQ(view->getEnteredCode(), "CODE2");
    // The handler is called directly with the invite input, which still holds "INV". The entered
    // code becomes empty rather than "INV", so the invite text is not taken over as a code.
    view->InputReturned(*view->getInviteInput());
    EXPECT_EQ(view->getEnteredCode(), "");
    EXPECT_EQ(Send("onButtonGiftCode"), Sent{});
    EXPECT_EQ(Tips(), std::vector<std::string>{"Enter a code"});
}

TEST_F(SettingsPanelTest, ALongCodeIsCutToThirtyOneBytes) {
    SettingUIView* view = Open();
    ASSERT_NE(view, nullptr);
    const std::string code(32, 'K');
    // Two limits apply in turn. The 36 typed characters become 32 in the input, and the request
    // then carries 31, so the input's text and the sent code differ by one character.
    ASSERT_TRUE(m_driver.Type(view->getGiftInput(), code + "MORE"));
    EXPECT_EQ(view->getGiftInput()->Text(), code) << "the input holds 32 characters";
    ASSERT_TRUE(view->getGiftInput()->PressReturn());
    EXPECT_EQ(Send("onButtonGiftCode"), (Sent{{1, std::string(31, 'K')}}));
}

TEST_F(SettingsPanelTest, EachSwitchStoresTheOppositeAndOnlySoundReachesTheAudio) {
    struct Case {
        const char* key;
        const char* selector;
        // A pointer to the member, not to a label, because each round opens the panel anew and the
        // row has to name the caption before any view exists.
        stage::Ptr<stage::TextLabel> SettingUIView::*caption;
        const char* before;  // stored text, "" for never stored
        const char* stored;
        const char* shown;
        const char* audio;  // the audio call the switch makes, "" for none
        int clicks;
    };
    // Only the stored text "true" counts as on. "yes" and the empty text both show as off, so a
    // tap on them stores "true", while a tap on "true" stores "false".
    const std::vector<Case> cases = {
        {"Sound", "onButtonSettingMusic", &SettingUIView::m_musicOpenBtnTxt, "true", "false", "Off",
         "pauseMusic", 1},
        {"Sound", "onButtonSettingMusic", &SettingUIView::m_musicOpenBtnTxt, "yes", "true", "On",
         "resumeMusic", 1},
        {"Audio", "onButtonSettingAudio", &SettingUIView::m_effectOpenBtnTxt, "false", "true", "On",
         "resumeAllEffects", 1},
        {"BlankScreen", "onButtonBlankScreen", &SettingUIView::m_blankScreenBtnTxt, "", "true", "On", "", 0},
        {"Night", "onButtonNight", &SettingUIView::m_nitghtBtnTxt, "true", "false", "Off", "", 0},
        {"BackGround", "onButtonSettingAppReConn", &SettingUIView::m_behindBtnTxt, "false", "true", "On", "",
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " from \"" + c.before + "\"");
        // This must come before the row's own value is stored. In the "Audio" row both writes go
        // to the same setting, and the row's "false" has to be the one that remains.
        SettingData::SetStr(SettingData::AUDIO, "true");  // so clicks are heard
        SettingData::SetStr(c.key, c.before);
        SettingUIView* view = Open();
        ASSERT_NE(view, nullptr);
        // The caption before the tap is worked out from the result: a switch that will store
        // "true" must now read "Off". That spares the table a column.
        EXPECT_EQ((view->*c.caption)->Text(), std::string(c.stored) == "true" ? "Off" : "On");
        ClearAudio();
        ASSERT_TRUE(m_driver.Activate(c.selector));
        EXPECT_EQ(SettingData::GetStr(c.key), c.stored);
        EXPECT_EQ((view->*c.caption)->Text(), c.shown);
        // The names are matched by part, so "Music" counts both pauseMusic and resumeMusic. A row
        // without an audio call thus fails on any of them, and a row with one fails on an
        // additional call.
        EXPECT_EQ(AudioCalls("Music") + AudioCalls("AllEffects"), *c.audio ? 1 : 0);
        // Tests the first character: an empty string starts with its terminator, which is zero, so
        // the rows without an audio call skip the check by name.
        if (*c.audio) {
            EXPECT_EQ(AudioCalls(c.audio), 1);
        }
        EXPECT_EQ(Clicks(), c.clicks);
    }
}

TEST_F(SettingsPanelTest, GainedGoodsOpenThePopUpInRecordOrder) {
    NewGoodsData& goods = *Pool().getNewGoodsData();
    // Empties the record list first, since the pop-up is expected to show exactly the three
    // records added below.
    goods.Release();
    // The type travels with the goods and comes back as the pop-up's mode, checked further down.
    goods.setType(2);
    // (table id, count, kind, extra): four different values in every record.
    goods.addUseItem(10001, 3, 1, 7);
    // The ids 10001, 20005 and 1 are in neither rising nor falling order, so a pop-up that sorted
    // them by id would fail the comparison.
    goods.addUseItem(20005, 12, 4, 9);
    goods.addUseItem(1, 500, 0, 8);
    // Not shown while the panel is closed.
    Push(GAME_EVENT_ITEM_BOX_TIP);
    SettingUIView* view = Open();
    ASSERT_NE(view, nullptr);
    // Looks through the view's direct children on every call, so no pointer to a closed pop-up is
    // carried over from an earlier search.
    auto popUps = [view] {
        std::vector<CommonPopView*> found;
        for (const auto& child : view->Children())
            if (auto* pop = dynamic_cast<CommonPopView*>(child.Get())) found.push_back(pop);
        return found;
    };
    // The event pushed while the panel was closed must not be made up for at opening: the goods
    // are still recorded, yet no pop-up may appear until the next push.
    EXPECT_TRUE(popUps().empty());
    Push(GAME_EVENT_ITEM_BOX_TIP);
    ASSERT_EQ(popUps().size(), 1u);
    CommonPopView* pop = popUps()[0];
    EXPECT_EQ(pop->getRewardIds(), (Ids{10001, 20005, 1}));
    EXPECT_EQ(pop->getRewardAmounts(), (Ids{3, 12, 500}));
    EXPECT_EQ(pop->getRewardKinds(), (Ids{1, 4, 0}));
    EXPECT_EQ(pop->getMode(), 2);
    EXPECT_EQ(pop->LocalZ(), SettingUIView::kPopUpZ);
    // Any answer closes it.
    view->dialogDidClick(1, pop);
    // The pop-up gets a second of running time to go away. From here on `pop` may point to a
    // destroyed view, so the children are searched again instead.
    m_driver.RunFor(1.0f);
    EXPECT_TRUE(popUps().empty());
}

TEST_F(SettingsPanelTest, TheCloseButtonClosesWithTheClick) {
    ASSERT_NE(Open(), nullptr);
    // Clicks are heard only with this setting on. It is set explicitly because the test must not
    // depend on what was stored before.
    SettingData::Set(SettingData::AUDIO, true);
    ClearAudio();
    ASSERT_TRUE(m_driver.Activate("onButtonClose"));
    EXPECT_EQ(Clicks(), 1);
    Run();
    EXPECT_EQ(Controller<SettingUI>()->isShow(), 0);
}

}  // namespace
