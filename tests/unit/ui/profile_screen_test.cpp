// The player's profile over the test game server: the values of an arranged player record, the
// countdowns that tick while the information page shows, the renaming panel with its checks and
// request, and the buttons with the pages, switches and screens they lead to.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "AdventureData.h"
#include "LoginData.h"
#include "Player/CGAskChargeName.h"
#include "PlayerScreenFixture.h"
#include "SelfBagData.h"
#include "SettingData.h"
#include "SportsData.h"
#include "VIPData.h"
#include "entry/placardUIView.h"
#include "main/PlayerInformationUI.h"
#include "shop/SecretStoreUIView.h"
#include "stage/Menu.h"
#include "stage/Sprite.h"
#include "stage/TextInput.h"
#include "stage/TextLabel.h"

namespace {

using playertest::Ids;
using TipList = std::vector<std::string>;

// Table id of the one hero row laid in SetUp. The player's head is set to it, so the "head" in
// that row's column 50 comes back in the expected portrait name zhfx_head.
constexpr int kHead = 3201;
// Taken from the view's own constant, so the cards put into the bag are by definition the ones the
// view counts and spends.
constexpr int kCard = PlayerInformationUIView::kRenameCard;

class ProfileScreenTest : public playertest::PlayerScreenTest {
protected:
    void SetUp() override {
        // The rows are laid before the base SetUp and the player's state after it, so the base
        // already finds the rows and cannot overwrite the head id set below.
        m_tables.Row(testenv::kHeroAttrTable,
                     {{0, std::to_string(kHead)}, {2, "Head"}, {5, "3"}, {50, "head"}});
        m_tables.Row(testenv::kCommonItemTable, {{0, std::to_string(kCard)}, {1, "Rename card"}});
        // Level 12 with 4800 gives the right-hand side of "Exp 1234/4800"; a test that arranges
        // another level needs its own row.
        m_tables.Row(testenv::kHumanLevelTable, {{0, "12"}, {1, "4800"}});
        PlayerScreenTest::SetUp();
        Player().SetHeroTableId(kHead);
        // A static outlives the single test, so it starts at -1 here; the 3 expected after the
        // recharge button can then only come from that press.
        SecretStoreUIView::s_beginType = -1;
        // Fixes the effects switch, so its caption can be expected as a plain "On". The music
        // switch is not set here, which is why the first test reads its value instead.
        SettingData::Set(SettingData::AUDIO, true);
    }
    // The expected labels are built from these. Formats are filled in, so 11109 with 11113 becomes
    // "Rank Captain", while entries ending in a blank, such as "Gems ", have the number appended.
    playertest::Texts UiTexts() const override {
        return {{11100, "On"},
                {11101, "Off"},
                {11102, "Profile"},
                {11103, "Invitation"},
                {11109, "Rank %s"},
                {11113, "Captain"},
                {11110, "Lv %d"},
                {11111, "Exp %d/%d"},
                {11130, "VIP %d"},
                {11152, "Gems "},
                {11153, "Gold "},
                {11154, "Badges "},
                {11134, "Energy %d/%d"},
                {11135, "Adventure %d/%d"},
                {11136, "Arena %d/%d"},
                {11145, "Invited %d"},
                {11147, "Refill in %s"},
                {22003, "Enter a name"},
                {22005, "No blanks"},
                {22006, "At most %d wide"},
                {22007, "No rename card"},
                {22008, "Type a name"}};
    }
    // Neither text stands in an expected tip list, so a rename check that answered with one of
    // them would fail the comparison.
    playertest::Texts LangTexts() const override { return {{3015, "Empty name"}, {569, "Filtered"}}; }

    // Goes through the show event as the game does. ASSERT_NE cannot be used in a function that
    // returns a value, so a null view is reported here and each caller has to stop on it itself.
    PlayerInformationUIView* Open() {
        Push(GAME_EVENT_USER_INFO_SHOW);
        auto* view = ViewOf<PlayerInformationUIView, PlayerInformationUI>();
        EXPECT_NE(view, nullptr);
        return view;
    }
    // A missing label yields a marker text, so the comparison fails with a readable message
    // instead of dereferencing null.
    static std::string Text(const PlayerInformationUIView& view, const char* label) {
        stage::TextLabel* found = view.Label(label);
        return found ? found->Text() : "<no label>";
    }
    // Lays the items (table id, container, slot) into an emptied bag.
    void Bag(const std::vector<std::tuple<int, EM_ITEM_CONTAINER_TYPE, int>>& items) {
        SelfBagData& bag = *Pool().getSelfBagData();
        // The three containers are emptied even when no item goes into them, so nothing is left
        // from an earlier case. Size 6 allows slots 0 to 5.
        for (auto container : {EM_ITEM_CONTAINER_GOODS, EM_ITEM_CONTAINER_EQUIP, EM_ITEM_CONTAINER_RUNE}) {
            bag.ClearBag(container, false);
            bag.SetBagSize(container, 6);
        }
        for (const auto& [tableId, container, slot] : items) {
            // The slot is given to the item and again to the bag below; the two must agree,
            // because the rename test compares the slot sent with the item found there.
            Item* item = ItemAt(tableId, m_nextGuid++, container, slot);
            bag.AddItemToBag(static_cast<unsigned>(slot), container, item, false);
        }
    }
    // Runs on across repeated Bag calls in one test, so two items never share a guid and a request
    // naming a card from an earlier case would be noticed. Each test has its own fixture and
    // starts at 0x4400 again.
    std::uint64_t m_nextGuid = 0x4400;
};

TEST_F(ProfileScreenTest, TheInformationPageShowsTheArrangedRecord) {
    Player().setName("Aria");
    Player().setBadgeRank(1);
    Player().SetLevel(12);
    Player().SetExp(1234);
    Player().getVIPData()->setVipLvl(3);
    Player().SetGem(77);
    // The largest int must appear in full, as 2147483647, neither shortened nor wrapped.
    Player().SetGold(INT_MAX);
    Player().setBadge(40);
    Player().SetActionPoint(42);
    Pool().getAdventureData()->setResidueTimes(4);
    // The page shows what is left, not what was used: 15 in total less 6 used gives "Arena 9/15".
    Pool().getSportsData()->m_challengesTotal = 15;
    Pool().getSportsData()->m_challengesUsed = 6;
    PlayerInformationUIView* view = Open();
    ASSERT_NE(view, nullptr);

    const std::vector<std::pair<const char*, std::string>> expected = {
        {"playerTitle", "Profile"},
        {"playerNameTxt", "Aria"},
        {"playerMilitaryTxt", "Rank Captain"},
        {"playerLvlTxt", "Lv 12"},
        {"playerExpTxt", "Exp 1234/4800"},
        {"playerVipLvTxt", "VIP 3"},
        {"playerGemTxt", "Gems 77"},
        {"playerGoldTxt", "Gold 2147483647"},
        {"playerMilitaryNumTxt", "Badges 40"},
        {"playerPowerTxt", "Energy 42/" + std::to_string(Player().GetActionPointMax())},
        {"advanceTimesTxt", "Adventure 4/" + std::to_string(Player().GetAdventureMaxTimes())},
        {"spriteRankTimesTxt", "Arena 9/15"},
        {"musicOpenBtn", SettingData::Get(SettingData::SOUND) ? "On" : "Off"},
        {"effectOpenBtn", "On"},
    };
    for (const auto& [label, text] : expected) {
        EXPECT_EQ(Text(*view, label), text) << label;
        EXPECT_EQ(view->Label(label)->FontName(), "Microsoft YaHei") << label;
    }
    EXPECT_TRUE(view->m_infoNode->IsVisible());
    EXPECT_FALSE(view->m_inviteNode->IsVisible());
    EXPECT_FALSE(view->m_changeNameNode->IsVisible());
    EXPECT_FALSE(view->m_btnInvite->IsEnabled());

    // The head icon: the quality frame over the portrait, both where the hidden placeholder is.
    auto* portrait =
        dynamic_cast<stage::Sprite*>(view->m_infoNode->ChildByTag(PlayerInformationUIView::kPortraitTag));
    // Tag 33 marks the quality frame. The cast gives null both for a missing child and for one
    // that is not a sprite, hence the two asserts before either is used.
    auto* frame = dynamic_cast<stage::Sprite*>(view->m_infoNode->ChildByTag(33));
    ASSERT_NE(portrait, nullptr);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(portrait->FrameName(), "zhfx_head");
    EXPECT_EQ(frame->FrameName(), "ZV_Public_HeroIcon_2.png");
    EXPECT_FLOAT_EQ(portrait->ScaleX(), 0.7f);
    // The frame has to lie one step above the portrait to be seen over it. The placeholder has the
    // same depth as the frame, so the portrait sits one below the placeholder.
    EXPECT_EQ(frame->LocalZ(), portrait->LocalZ() + 1);
    EXPECT_EQ(view->m_playerIcon->LocalZ(), portrait->LocalZ() + 1);
    EXPECT_FALSE(view->m_playerIcon->IsVisible());
    EXPECT_EQ(portrait->Position().x, view->m_playerIcon->Position().x);

    // A refresh replaces the pair rather than adding one.
    Push(GAME_EVENT_USER_INFO_UPDATA);
    int tagged = 0;
    for (const auto& child : view->m_infoNode->Children())
        if (child->Tag() == 33 || child->Tag() == PlayerInformationUIView::kPortraitTag) ++tagged;
    // One portrait and one frame; a refresh that left the old pair in place would give 4.
    EXPECT_EQ(tagged, 2);
}

TEST_F(ProfileScreenTest, TheCountdownsTickOnlyOnTheInformationPage) {
    // The three stores use different units: this one takes seconds, the next two milliseconds.
    // 3599 s shows as 59:59, 3600000 ms as 01:00:00 and 61000 ms as 01:01, so the hours appear
    // only from a full hour on.
    Player().SetActionPointBuyTimes(3599);  // seconds
    Pool().getAdventureData()->setRestTime(3600000);
    Pool().getSportsData()->m_challengeCountdownMs = 61000;
    PlayerInformationUIView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Text(*view, "powerRenewTimeTxt"), "Refill in 59:59");
    EXPECT_EQ(Text(*view, "advanceRenewTimeTxt"), "Refill in 01:00:00");
    EXPECT_EQ(Text(*view, "spriteRankTimeTxt"), "Refill in 01:01");

    // The stores count down; the labels follow at the view's next second.
    Pool().Tick(1000);
    EXPECT_EQ(Text(*view, "powerRenewTimeTxt"), "Refill in 59:59");
    // A little over one second, so the one-second timer fires once despite rounding in the frame
    // times. The adventure label passes from 01:00:00 to 59:59 here and loses its hours field.
    m_driver.RunFor(1.05f);
    EXPECT_EQ(Text(*view, "powerRenewTimeTxt"), "Refill in 59:58");
    EXPECT_EQ(Text(*view, "advanceRenewTimeTxt"), "Refill in 59:59");
    EXPECT_EQ(Text(*view, "spriteRankTimeTxt"), "Refill in 01:00");

    // On the invitation page nothing ticks.
    ASSERT_TRUE(m_driver.Activate("onButtonInvPol"));
    Pool().Tick(1000);
    m_driver.RunFor(1.05f);
    // The store itself has gone on to 59:57, so the old text shows that the label was not
    // refreshed.
    EXPECT_EQ(Text(*view, "powerRenewTimeTxt"), "Refill in 59:58");

    // Once the view has left, its timer is gone.
    const stage::Ptr<PlayerInformationUIView> kept(view);
    // The pointer above holds the view past its closing, so it can still be asked about its timer.
    // Checking that the timer runs now gives the later check its meaning.
    EXPECT_TRUE(view->IsScheduled(PlayerInformationUIView::kCountdownKey));
    Push(GAME_EVENT_USER_INFO_CLOSE);
    m_driver.Step();
    EXPECT_FALSE(view->IsScheduled(PlayerInformationUIView::kCountdownKey));
}

TEST_F(ProfileScreenTest, TheRenamePanelChecksBeforeItSpendsACard) {
    // Each case is played in two steps: Return in the input, answered by returnTips, then the OK
    // button, answered by confirmTips and perhaps a request.
    struct Case {
        const char* name;
        std::vector<std::tuple<int, EM_ITEM_CONTAINER_TYPE, int>> bag;
        const char* typed;  // null: nothing typed, the input keeps its text
        TipList returnTips;
        TipList confirmTips;
        // No bag slot is negative, so -2 cannot be mistaken for a real one.
        int sentSlot;  // -2 for no request
    };
    // A refused name counts as none: "ab cd" gets "No blanks" on Return and then "Enter a name" on
    // OK. A card among the equipment gives neither a tip nor a request. In the last case the
    // potion makes the card's slot, 3, differ from its place in the list, 1, so sending the wrong
    // number would show.
    const std::vector<Case> cases = {
        {"nothing accepted", {{kCard, EM_ITEM_CONTAINER_GOODS, 0}}, nullptr, {}, {"Enter a name"}, -2},
        {"a blank in the name",
         {{kCard, EM_ITEM_CONTAINER_GOODS, 0}},
         "ab cd",
         {"No blanks"},
         {"Enter a name"},
         -2},
        {"no card", {}, "Nova", {}, {"No rename card"}, -2},
        {"a card only among the equipment", {{kCard, EM_ITEM_CONTAINER_EQUIP, 1}}, "Nova", {}, {}, -2},
        {"a card in slot 3",
         {{nettest::kActionPotion, EM_ITEM_CONTAINER_GOODS, 0}, {kCard, EM_ITEM_CONTAINER_GOODS, 3}},
         "Nova",
         {},
         {},
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bag(c.bag);
        PlayerInformationUIView* view = Open();
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(m_driver.Activate("onButtonChangeName"));
        stage::TextInput* input = view->getNameInput();
        ASSERT_NE(input, nullptr);
        EXPECT_EQ(input->Text(), "Type a name");
        EXPECT_EQ(input->MaxLength(), 6);
        // Both menus are off while the panel is open, so the page's own buttons cannot be pressed
        // beneath it; they come back when it closes.
        EXPECT_FALSE(view->m_topMenu->IsEnabled());
        EXPECT_FALSE(view->m_infoMenu->IsEnabled());
        // Holds because a case has at most one card and lists it last. The size is tested first,
        // since back() on an empty vector is undefined.
        EXPECT_EQ(view->getCardCount(),
                  static_cast<int>(c.bag.size() > 0 && std::get<0>(c.bag.back()) == kCard));
        if (c.typed) {
            // An ASSERT in the lambda leaves only the lambda, so after a failure here the case
            // still runs on to the checks below.
            FramesOf([&] {
                ASSERT_TRUE(m_driver.Type(input, c.typed));
                ASSERT_TRUE(input->PressReturn());
            });
            EXPECT_EQ(Tips(), c.returnTips);
            if (!c.returnTips.empty()) {
                EXPECT_EQ(input->Text(), "Type a name") << "shown again after a refusal";
            }
        }
        const auto frames = FramesOf([this] { ASSERT_TRUE(m_driver.Activate("onButtonChangeOK")); });
        EndWaiting();
        // Tips raised by Return were taken by the earlier call, so this list holds those from OK
        // alone.
        EXPECT_EQ(Tips(), c.confirmTips);
        if (c.sentSlot == -2) {
            EXPECT_TRUE(frames.empty());
        } else {
            const auto sent = nettest::OnlyPacket<CGAskChargeName>(frames);
            ASSERT_NE(sent, nullptr);
            EXPECT_STREQ(sent->m_name.c_str(), c.typed);
            // The request names the card twice, by its slot in the goods container and by its
            // guid; both must point to the same item.
            EXPECT_EQ(sent->m_value, c.sentSlot);
            Item* card =
                Pool().getSelfBagData()->getItem(static_cast<unsigned>(c.sentSlot), EM_ITEM_CONTAINER_GOODS);
            EXPECT_EQ(sent->m_guid, card->GetGUID());
            // The login data takes the new name as the request goes out, before any reply has been
            // played.
            EXPECT_EQ(Pool().getLoginData()->getLoginName(), c.typed);
            EXPECT_TRUE(view->m_changeNameNode->IsVisible()) << "open until the next update";
            Push(GAME_EVENT_USER_INFO_UPDATA);
            EXPECT_FALSE(view->m_changeNameNode->IsVisible());
            EXPECT_TRUE(view->m_topMenu->IsEnabled());
        }
        // The cases share one controller, so the screen is closed here to let the next Open start
        // afresh.
        Controller<PlayerInformationUI>()->Show(0);
    }
}

TEST_F(ProfileScreenTest, EachOpeningMakesAFreshInputAndBackClosesThePanel) {
    // Two containers are used on purpose: the count takes in cards wherever they lie, while the
    // request in the test above uses one from the goods container.
    Bag({{kCard, EM_ITEM_CONTAINER_GOODS, 0}, {kCard, EM_ITEM_CONTAINER_RUNE, 2}});
    PlayerInformationUIView* view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(m_driver.Activate("onButtonChangeName"));
    EXPECT_EQ(view->getCardCount(), 2) << "counted over the three containers";
    EXPECT_EQ(Text(*view, "numLabel"), "2");
    EXPECT_EQ(view->Label("numLabel")->Color(), (stage::Color3{50, 220, 50}));
    // Holding the input keeps it alive after the panel drops it. Its parent can then be checked,
    // and its address cannot be reused, so the later comparison with the new input is meaningful.
    const stage::Ptr<stage::TextInput> first(view->getNameInput());
    ASSERT_TRUE(m_driver.Type(first.Get(), "Longername"));
    EXPECT_EQ(first->Text(), "Longer") << "six characters at most, the placeholder cleared on editing";
    ASSERT_TRUE(m_driver.Activate("onButtonBack"));
    EXPECT_FALSE(view->m_changeNameNode->IsVisible());
    EXPECT_EQ(view->getNameInput(), nullptr);
    EXPECT_EQ(first->Parent(), nullptr);
    EXPECT_TRUE(view->m_infoMenu->IsEnabled());

    // The bag changes while the view stays open; the number's colour follows at the next opening
    // of the panel, green with cards and red without.
    Bag({});
    ASSERT_TRUE(m_driver.Activate("onButtonChangeName"));
    EXPECT_NE(view->getNameInput(), first.Get());
    EXPECT_EQ(view->getNameInput()->Text(), "Type a name");
    EXPECT_EQ(view->Label("numLabel")->Color(), (stage::Color3{225, 0, 0}));
}

TEST_F(ProfileScreenTest, TheInvitationPageTakesTwoClosesToLeave) {
    Player().setFriendName("Bram");
    Player().seInviteCode("INV42");
    Player().setInviteFriendNum(3);
    PlayerInformationUIView* view = Open();
    ASSERT_NE(view, nullptr);
    ClearAudio();
    ASSERT_TRUE(m_driver.Activate("onButtonInvPol"));
    // Mode 1 is the invitation page and mode 0 the information page.
    EXPECT_EQ(view->getPageMode(), 1);
    EXPECT_EQ(Text(*view, "playerTitle"), "Invitation");
    EXPECT_EQ(Text(*view, "inviterNameTxt"), "Bram");
    EXPECT_EQ(Text(*view, "inviteCodeTxt"), "INV42");
    EXPECT_EQ(Text(*view, "invitePeopleNumTxt"), "Invited 3");
    EXPECT_TRUE(view->m_inviteNode->IsVisible());
    EXPECT_FALSE(view->m_infoNode->IsVisible());
    EXPECT_EQ(Clicks(), 0);

    // An update shows the information page but keeps the mode: the next close only resets it.
    Push(GAME_EVENT_USER_INFO_UPDATA);
    EXPECT_TRUE(view->m_infoNode->IsVisible());
    EXPECT_EQ(view->getPageMode(), 1);
    // With the mode still 1, this close goes back to 0 without a click sound or an event, although
    // the information page is already in view.
    ASSERT_TRUE(m_driver.Activate("onButtonClose"));
    EXPECT_EQ(view->getPageMode(), 0);
    EXPECT_EQ(Text(*view, "playerTitle"), "Profile");
    EXPECT_EQ(Clicks(), 0);
    EXPECT_EQ(Pushed(), Ids{});
    ASSERT_TRUE(m_driver.Activate("onButtonClose"));
    EXPECT_EQ(Clicks(), 1);
    EXPECT_EQ(Pushed(), Ids{GAME_EVENT_USER_INFO_CLOSE});
    // The close event is only queued by the button; the controller reports itself hidden once the
    // queue has run.
    Run();
    EXPECT_EQ(Controller<PlayerInformationUI>()->isShow(), 0);
}

TEST_F(ProfileScreenTest, TheSoundSwitchesStoreShowAndApply) {
    // The settings are kept as the strings "true" and "false", so before and stored are compared
    // as text, not as bool.
    struct Case {
        const char* key;
        const char* selector;
        const char* caption;
        const char* before;
        const char* stored;
        const char* shown;
        const char* audio;
    };
    const std::vector<Case> cases = {
        {"Sound", "onButtonMusic", "musicOpenBtn", "false", "true", "On", "resumeMusic"},
        {"Sound", "onButtonMusic", "musicOpenBtn", "true", "false", "Off", "pauseMusic"},
        {"Audio", "onButtonEffect", "effectOpenBtn", "true", "false", "Off", "pauseAllEffects"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.selector) + " from " + c.before);
        // Stored before the view opens, because the caption is checked right after opening, ahead
        // of any press.
        SettingData::SetStr(c.key, c.before);
        PlayerInformationUIView* view = Open();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(Text(*view, c.caption), std::string(c.before) == "true" ? "On" : "Off");
        // Drops the calls made while opening, so the count of 1 below belongs to the switch alone.
        ClearAudio();
        ASSERT_TRUE(m_driver.Activate(c.selector));
        EXPECT_EQ(SettingData::GetStr(c.key), c.stored);
        EXPECT_EQ(Text(*view, c.caption), c.shown);
        EXPECT_EQ(AudioCalls(c.audio), 1);
    }
}

TEST_F(ProfileScreenTest, TheButtonsOpenTheirScreens) {
    struct Case {
        const char* selector;
        Ids pushed;
        int clicks;
        // Set for a button that is pressed after turning to the invitation page.
        bool onInvitePage;
    };
    const std::vector<Case> cases = {
        {"onButtonChageIcon", {GAME_EVENT_PHOTO_SETTING_SHOW}, 1, false},
        {"onButtonRecharge", {GAME_EVENT_SECRETSTORE_SHOW}, 1, false},
        {"onButtonSet", {GAME_EVENT_SETTING_SHOW}, 1, false},
        {"onButtonPlacerd", {GAME_EVENT_PLACARD_SHOW}, 1, false},
        {"onButtonCheckFriend", {}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selector);
        // The screen a button opened goes again, so the profile is the one in front.
        Run();
        // Works on a copy, so the loop stays valid whatever Show(0) does to the system's own list,
        // and goes through it from the end.
        const std::vector<UI*> shown = UISystem::GetSingleton()->getShowList();
        for (auto it = shown.rbegin(); it != shown.rend(); ++it) (*it)->Show(0);
        ASSERT_NE(Open(), nullptr);
        if (c.onInvitePage) {
            ASSERT_TRUE(m_driver.Activate("onButtonInvPol"));
        }
        // Cleared after the page switch as well, so the clicks counted are those of the button
        // under test.
        ClearAudio();
        ASSERT_TRUE(m_driver.Activate(c.selector));
        EXPECT_EQ(Pushed(), c.pushed);
        EXPECT_EQ(Clicks(), c.clicks);
        // Read before the shop is built: it resets the tab once it opens.
        if (std::string(c.selector) == "onButtonRecharge") {
            EXPECT_EQ(SecretStoreUIView::s_beginType, 3) << "the shop opens on its recharge tab";
        }
    }
}

TEST_F(ProfileScreenTest, TheNoticeButtonOpensTheBoardAgain) {
    // The board was seen once this run: a plain show event alone no longer opens it.
    placardUI::fristShow = false;
    Push(GAME_EVENT_PLACARD_SHOW);
    // Shows that the flag really blocks the event; without this, the opening below would prove
    // nothing about the button.
    ASSERT_EQ(Controller<placardUI>()->isShow(), 0);
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(m_driver.Activate("onButtonPlacerd"));
    // The button raises the flag again before its event is handled. That is what lets the same
    // event, ignored a moment ago, open the board once the queue runs.
    EXPECT_TRUE(placardUI::fristShow);
    Run();
    EXPECT_EQ(Controller<placardUI>()->isShow(), 1);
    EXPECT_FALSE(placardUI::fristShow) << "the opening used it up";
}

}  // namespace
