// The guild hall and the guild options over the test game server: what each role sees and may do,
// the hall's texts and badge, its buttons, the leave or dismiss question, and a finished leave.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Guild/CGFactionDismissPacket.h"
#include "Guild/CGQuitFactionPacket.h"
#include "GuildScreenFixture.h"
#include "MessageTipView.h"
#include "ModalDialogView.h"
#include "guild/FactionCreateUIView.h"
#include "guild/FactionJoinUIView.h"
#include "guild/FactionMainUIView.h"
#include "guild/FactionModifyMsgUIView.h"
#include "guild/FactionOptionUIView.h"
#include "main/MainPageUIView.h"
#include "stage/TextLabel.h"

namespace {

using guildtest::Guild;

// Opens the hall and the options over it for a guild and role that each test chooses, and reaches
// the question through the options view that holds it.
class GuildHallTest : public guildtest::GuildScreenTest {
protected:
    // The guild is joined first so that the store already holds it when the hall is built. Run
    // then carries out the refresh that the hall asked for on entry; without it the texts could be
    // read too early.
    void OpenHall(const FactionBaseData& guild, int role) {
        JoinGuild(guild, role);
        Push(GAME_EVENT_FACTION_MAINUI_SHOW);
        m_driver.Step();
        Run();  // the hall's entry asks for its refresh
        ASSERT_NE(Hall(), nullptr);
    }
    void OpenOptions() {
        Push(GAME_EVENT_FACTION_OPTION_SHOW);
        m_driver.Step();
        ASSERT_NE(Options(), nullptr);
    }
    FactionMainUIView* Hall() const { return ViewOf<FactionMainUIView, FactionMainUI>(); }
    FactionOptionUIView* Options() const { return ViewOf<FactionOptionUIView, FactionOptionUI>(); }
    // The question is a child of the options view, found by its tag. The result is null when no
    // question is open, but also when the options themselves are closed.
    ModalDialogView* Question() const {
        stage::Node* dialog = Options() ? Options()->ChildByTag(FactionOptionUIView::kDialogTag) : nullptr;
        return dynamic_cast<ModalDialogView*>(dialog);
    }
    static bool Shows(const stage::Node* node) { return stage::testing::ScreenDriver::VisibleInTree(node); }
};

TEST_F(GuildHallTest, EachRoleSeesItsButtonsCaptionsAndQuestion) {
    struct Case {
        int role;
        bool editNotice;
        bool renameAndSlogan;
        const char* leaveCaption;
        const char* question;
        // The packet id that confirming must send: the quit request for every role here except 2,
        // which sends the dismissal.
        int confirmSends;
    };
    const Case cases[] = {
        {0, false, false, "Leave", "Leave the guild?", CGQuitFactionPacket::kPacketID},
        {1, true, true, "Leave", "Leave the guild?", CGQuitFactionPacket::kPacketID},
        {2, true, true, "Dismiss", "Dismiss the guild?", CGFactionDismissPacket::kPacketID},
        // Beyond the known roles the head's permissions apply, but only the head dismisses.
        {3, true, true, "Leave", "Leave the guild?", CGQuitFactionPacket::kPacketID},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("role " + std::to_string(c.role));
        OpenHall(Guild(5, "Oak"), c.role);
        EXPECT_EQ(Shows(Hall()->m_editBtn.Get()), c.editNotice);
        EXPECT_EQ(Shows(Hall()->m_editBtnLB.Get()), c.editNotice);
        // The caption is compared only for roles that see the button, since a hidden label's text
        // does not matter.
        if (c.editNotice) {
            EXPECT_EQ(Hall()->m_editBtnLB->Text(), "Edit");
        }

        OpenOptions();
        EXPECT_EQ(Options()->mOptiontTitle->Text(), "Options");
        EXPECT_EQ(Options()->mOptionLB1->Text(), c.leaveCaption);
        EXPECT_EQ(Options()->mOptionLB2->Text(), "Slogan");
        EXPECT_EQ(Options()->mOptionLB3->Text(), "Rename");
        // The slogan and rename buttons keep their captions for every role. A plain member, role
        // 0, finds them disabled, not hidden, unlike the edit button in the hall.
        EXPECT_EQ(Options()->m_btnName->IsEnabled(), c.renameAndSlogan);
        EXPECT_EQ(Options()->m_btnKouHao->IsEnabled(), c.renameAndSlogan);

        // Cancel sends nothing; confirm sends the role's request.
        for (const char* answer : {"cancel", "confirm"}) {
            // Either answer closes the question, so it is opened anew for each of the two.
            Press("onButtonExitFaction");
            ModalDialogView* question = Question();
            ASSERT_NE(question, nullptr);
            EXPECT_EQ(question->getContent(), c.question);
            EXPECT_EQ(question->getTitle(), "Guild");
            EXPECT_EQ(question->LocalZ(), FactionOptionUIView::kDialogZ);
            const bool confirm = std::string(answer) == "confirm";
            // The answer is given by tapping the dialog's node of that name, so the real button
            // path runs and the frames it causes are collected.
            const nettest::Frames frames = PressWith([&] { EXPECT_TRUE(m_driver.TapNode(answer)); });
            if (confirm) {
                ASSERT_EQ(frames.size(), 1u);
                EXPECT_EQ(frames[0].id, c.confirmSends);
                EndWaiting();
            } else {
                EXPECT_TRUE(frames.empty());
            }
            // The question is looked for after a step, which gives the dialog time to leave the
            // tree.
            m_driver.Step();
            EXPECT_EQ(Question(), nullptr) << answer << " closes the question";
        }
        // Both screens are closed, the options before the hall beneath them, so the next role
        // starts from newly built views.
        Push(GAME_EVENT_FACTION_OPTION_CLOSE);
        Push(GAME_EVENT_FACTION_MAINUI_CLOSE);
        m_driver.Step();
    }
}

TEST_F(GuildHallTest, TheHallShowsTheGuildAsTheStoreHoldsIt) {
    // The contribution is read from the player's details, not from the guild, so it is set on the
    // player before the hall opens.
    Player().SetDetailInt(FactionMainUIView::kContributionDetail, 42);
    FactionBaseData top = Guild(5, "Oak");
    top.m_level = guildtest::kTopLevel;
    // Together with the top level this gives "Lv. 10 (500/)": the value is shown, and the part
    // after the slash stays empty.
    top.m_value3 = 500;
    OpenHall(top, 0);
    const FactionMainUIView& hall = *Hall();
    EXPECT_EQ(hall.m_factionName->Text(), "Oak");
    EXPECT_EQ(hall.m_factionLevel->Text(), "Lv. 10 (500/)") << "the top level has no target";
    EXPECT_EQ(hall.m_memberCount->Text(), "Members 3 of 50");
    EXPECT_EQ(hall.m_factionDevote->Text(), "Given 42");
    EXPECT_EQ(hall.m_msgStrLB->Text(), "Gather at nine");
    EXPECT_EQ(hall.m_gemTemple->Text(), "Temple");
    EXPECT_EQ(hall.m_factionStore->Text(), "Shop");
    EXPECT_EQ(hall.m_complete->Text(), "Tasks");
    EXPECT_EQ(hall.m_tech->Text(), "Tech");

    FactionBaseData next = Guild(5, "Oak");
    // No show event is pushed here. The joined guild alone has to bring the open hall up to date,
    // from level 10 to "Lv. 1 (250/1000)".
    JoinGuild(next, 0);  // the guild event refreshes the shown hall
    EXPECT_EQ(Hall()->m_factionLevel->Text(), "Lv. 1 (250/1000)");
    // For a level with no row the value still shows, but the target is left blank, and the whole
    // member line goes because its limit is unknown.
    next.m_level = guildtest::kLevelWithoutRow;
    JoinGuild(next, 0);
    EXPECT_EQ(Hall()->m_factionLevel->Text(), "Lv. 7 (250/)");
    EXPECT_EQ(Hall()->m_memberCount->Text(), "") << "no row, no limit";
}

TEST_F(GuildHallTest, TheBadgeCountsPendingApplications) {
    OpenHall(Guild(5, "Oak"), FactionPoolData::kStateHead);
    MessageTipView* badge = Hall()->badge();
    ASSERT_NE(badge, nullptr);
    // With no count delivered yet the badge stays hidden, though its node exists.
    EXPECT_FALSE(Shows(badge->getBadge(0)));
    DeliverApplicationCount(3);
    EXPECT_TRUE(Shows(badge->getBadge(0)));
    ASSERT_NE(badge->getNumber(0), nullptr);
    EXPECT_EQ(badge->getNumber(0)->Text(), "3");
    DeliverApplicationCount(0);
    EXPECT_FALSE(Shows(badge->getBadge(0))) << "a count of 0 hides it";
}

// Each row presses one button and checks the events it pushes, its click and, for the two shared
// pop-ups, the kind it chose beforehand.
TEST_F(GuildHallTest, TheButtonsOpenTheirScreens) {
    struct Case {
        const char* selector;
        bool options;  // a button of the options pop-up, else of the hall
        // The events the press must push, in order. The list is empty for onButtonActive, which
        // clicks but opens nothing.
        playertest::Ids pushed;
        GAME_EVENT_ID close;             // what takes the opened screen down again
        // A pointer to the static, not a copy, so that the value is read after the press has set
        // it.
        const int* layerType = nullptr;  // the pop-up kind the button chose, when it chooses one
        int layerValue = 0;
    };
    const int* nameKind = &FactionCreateUIView::CREATE_LAYER_TYPE;
    const int* textKind = &FactionModifyMsgUIView::CREATE_LAYER_TYPE;
    const Case cases[] = {
        {"onButtonMember", false, {GAME_EVENT_FACTION_MEMBER_SHOW}, GAME_EVENT_FACTION_MEMBER_CLOSE},
        {"onButtonStore", false, {GAME_EVENT_FACTION_STORE_SHOW}, GAME_EVENT_FACTION_STORE_CLOSE},
        {"onButtonAugur", false, {GAME_EVENT_FACTION_AUGUR_SHOW}, GAME_EVENT_FACTION_AUGUR_CLOSE},
        {"onButtonModifyMsg",
         false,
         {GAME_EVENT_FACTION_MODIFY_MSG_SHOW},
         GAME_EVENT_FACTION_MODIFY_MSG_CLOSE,
         textKind,
         FactionModifyMsgUIView::kNotice},
        {"onButtonActive", false, {}, GAME_EVENT_FACTION_OPTION_CLOSE},
        {"onButtonOption", false, {GAME_EVENT_FACTION_OPTION_SHOW}, GAME_EVENT_FACTION_OPTION_CLOSE},
        {"onButtonChangeName",
         true,
         {GAME_EVENT_FACTION_CREATE_SHOW},
         GAME_EVENT_FACTION_CREATE_CLOSE,
         nameKind,
         FactionCreateUIView::kRename},
        {"onButtonChangeKouHao",
         true,
         {GAME_EVENT_FACTION_MODIFY_MSG_SHOW},
         GAME_EVENT_FACTION_MODIFY_MSG_CLOSE,
         textKind,
         FactionModifyMsgUIView::kSlogan},
        {"onButtonClose", true, {GAME_EVENT_FACTION_OPTION_CLOSE}, GAME_EVENT_FACTION_OPTION_CLOSE},
        {"onButtonClose", false, {GAME_EVENT_FACTION_MAINUI_CLOSE}, GAME_EVENT_FACTION_MAINUI_CLOSE},
    };
    // One hall serves all the rows. The row that closes it therefore has to stay last; any hall
    // button after it would find no view to press.
    OpenHall(Guild(5, "Oak"), FactionPoolData::kStateHead);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selector);
        // Both kinds are set back to 0 so that a choice made by an earlier row does not carry over
        // into this one.
        FactionCreateUIView::CREATE_LAYER_TYPE = 0;
        FactionModifyMsgUIView::CREATE_LAYER_TYPE = 0;
        // The options are opened before the sounds are cleared, so the count below holds the click
        // of the tested button alone.
        if (c.options) OpenOptions();
        ClearAudio();
        // The hall and the options both have an onButtonClose. While the options are open the
        // press must reach theirs, as the expected event shows.
        Press(c.selector);
        EndWaiting();  // the screens opened ask for their data
        EXPECT_EQ(Pressed(), c.pushed);
        EXPECT_EQ(Clicks(), 1);
        if (c.layerType) {
            EXPECT_EQ(*c.layerType, c.layerValue);
        }
        // Some rows have already closed their screen by the press itself, and the options may be
        // closed again just below, so closing a closed screen must do no harm.
        Push(c.close);
        if (c.options) Push(GAME_EVENT_FACTION_OPTION_CLOSE);
        m_driver.Step();
    }
    // Only the last row takes the hall down, so a null here confirms that its close button worked.
    EXPECT_EQ(Hall(), nullptr);
}

TEST_F(GuildHallTest, AFinishedLeaveClosesTheGuildScreensAndTheGuildButtonOffersTheList) {
    // The main page goes up before the hall because its guild button is pressed at the end, once
    // the guild screens are gone.
    Push(GAME_EVENT_MAINPAGE_SHOW);
    m_driver.Step();
    Run();
    EndWaiting();
    OpenHall(Guild(5, "Oak"), FactionPoolData::kStateMember);
    OpenOptions();
    // The result alone must do the work: the test pushes no close event for either screen, yet
    // both have to go and the store must forget the guild.
    GameResult(2227);
    m_driver.Step();
    EndWaiting();
    EXPECT_EQ(Hall(), nullptr);
    EXPECT_EQ(Options(), nullptr);
    EXPECT_EQ(Guilds().getMyFaction(), nullptr);

    // With no guild in the store the button leads to the list of guilds instead of the hall.
    Press("onButtonGongHui");
    EXPECT_EQ(Pressed(), (playertest::Ids{GAME_EVENT_FACTION_JOIN_SHOW}));
    EXPECT_NE((ViewOf<FactionJoinUIView, FactionJoinUI>()), nullptr);
}

}  // namespace
