// The guild members and the member options over the test game server: the three sort keys of both
// lists, what each role sees and may press, the list requests of the member events, the options by
// role, the transfer question, and the pop-up that keeps the member it was opened for.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Arena/CGArenaAskDetailPacket.h"
#include "Guild/CGAppointFactionSecPacket.h"
#include "Guild/CGFactionApplyAcceptPacket.h"
#include "Guild/CGFactionApplyRefusePacket.h"
#include "Guild/CGFactionViewMemsPacket.h"
#include "Guild/CGKickFactionMemberPacket.h"
#include "Guild/CGListFactionAppliesPacket.h"
#include "Guild/CGTransferFactionHeadPacket.h"
#include "Guild/GCFactionViewMemsPacket.h"
#include "Guild/GCListFactionAppliesPacket.h"
#include "GuildScreenFixture.h"
#include "MessageTipView.h"
#include "ModalDialogView.h"
#include "ModelTables.h"
#include "guild/FactionMemberUIView.h"
#include "guild/FactionOptionMemberUIView.h"
#include "stage/TextLabel.h"

namespace {

using guildtest::Guild;
using nettest::Frames;

constexpr int kTitleTable = 75;
// SetUp writes a hero row for 5 and none for 6, so a record with portrait 6 takes the path where
// the table lookup finds nothing.
constexpr int kHero = 5, kHeroWithoutRow = 6;
// The same pair for titles: 2 has a row in the title table and 9 has none.
constexpr int kHeadTitle = 2, kTitleWithoutRow = 9;
// Cast to std::int64_t this becomes -9223372036854775803. A signed comparison would put it below
// 10 and 4000, an unsigned one above both, so the sort order shows which comparison ran.
constexpr std::uint64_t kHigh = (std::uint64_t{1} << 63) + 5;  // negative as a signed value

// Builds a record that is complete by default: its title and hero both have table rows and it is
// online. A test then overrides just the field it is about. The power goes to m_shownValue and the
// contribution to m_thirdKey, which are the values behind sort keys 1 and 3.
FactionMember Member(std::uint64_t id, const std::string& name, std::int64_t power, int level, int contribution) {
    FactionMember member;
    member.m_guid = X_GUID(id);
    member.m_name.Set(name.c_str());
    member.m_shownValue = power;
    member.m_level = level;
    member.m_thirdKey = contribution;
    member.m_post = kHeadTitle;
    member.m_portrait = kHero;
    member.m_online = 1;
    return member;
}

// The application counterpart of Member. It has no title, online state or contribution; its third
// sort key is the time.
FactionApply Apply(std::uint64_t id, const std::string& name, std::int64_t power, int level, std::uint32_t time) {
    FactionApply apply;
    apply.m_applicant = X_GUID(id);
    apply.m_name.Set(name.c_str());
    apply.m_shownValue = power;
    apply.m_level = level;
    // The field is signed while the parameter is not, so 0x80000000 is stored as -2147483648. The
    // view has to read it back as unsigned for that application to count as the latest.
    apply.m_time = static_cast<std::int32_t>(time);
    apply.m_portrait = kHero;
    return apply;
}

// Drives the list and its option pop-up as a player would. Open joins a guild with a role and
// shows the list, the Deliver helpers send the server's answers, Column and the Row helpers read
// what the cells show, and OpenOptionsFor goes on to the pop-up. Opening, Press, PressWith and
// FramesOf hand back the frames that were sent, which is how a test checks requests.
class FactionMembersTest : public guildtest::GuildScreenTest {
protected:
    // The table rows are written before the base SetUp runs, so whatever it sets up already finds
    // them.
    void SetUp() override {
        m_tables.Define(kTitleTable, {"FactionTitle.tab", 3, {}, {1, 2}, {}});
        // Columns 1 and 2 differ in their first letter, so the expected "Title Head" proves that
        // the shown title comes from column 2.
        m_tables.Row(kTitleTable, {{0, std::to_string(kHeadTitle)}, {1, "head"}, {2, "Head"}});
        m_tables.Row(testenv::kHeroAttrTable, {{0, std::to_string(kHero)}, {2, "Archer"}, {5, "3"}, {50, "archer"}});
        // The option pop-up's group stands beside the list.
        m_tables.Define(playertest::kMutexTable, {"UIMutexTable.tab", 11, {}, {}, {}});
        m_tables.Row(playertest::kMutexTable, {{0, "4"}});
        GuildScreenTest::SetUp();
    }
    // Adds the captions of these two screens to the shared guild texts. Entries with a placeholder
    // are patterns the views fill in: "Power %d" with 300 gives the "Power 300" a test expects.
    playertest::Texts UiTexts() const override {
        playertest::Texts texts = guildtest::GuildUiTexts();
        const playertest::Texts own = {
            {24058, "Members"}, {24059, "Applications"}, {24060, "Power"},  {24061, "Level"},
            {24062, "Time"},    {24102, "Given"},        {24063, "%s"},     {24064, "Title %s"},
            {24065, "Power %d"}, {24066, "Online"},      {24067, "Away"},   {24069, "Gave %d"},
            {24070, "On %s"},   {24074, "Options"},      {13606, "Accept"}, {13607, "Refuse"},
            {24075, "Member"},  {24078, "Expel"},        {24077, "Appoint"}, {24076, "Transfer"},
            {24101, "Hand the guild over?"}};
        texts.insert(texts.end(), own.begin(), own.end());
        return texts;
    }

    // Both lookups run anew on each call, so no test keeps a pointer to a view that has since been
    // closed and made again.
    FactionMemberUIView* List() const { return ViewOf<FactionMemberUIView, FactionMemberUI>(); }
    FactionOptionMemberUIView* Options() const { return ViewOf<FactionOptionMemberUIView, FactionOptionMemberUI>(); }

    // Joins with the role, opens the list; the frames its opening sent.
    Frames Open(int role) {
        // The role has to be set before the list opens, because the tab and the row buttons depend
        // on it.
        JoinGuild(Guild(5, "Oak"), role);
        const Frames frames = Opening(GAME_EVENT_FACTION_MEMBER_SHOW);
        EndWaiting();
        // A fatal ASSERT cannot be used in a function that returns a value, so a missing list is
        // recorded here and the test runs on.
        EXPECT_NE(List(), nullptr);
        return frames;
    }
    // Copies the records into the packet's array and sets the count to match. The index is not
    // bounded here, so a test's list must fit into m_members.
    void DeliverMembers(const std::vector<FactionMember>& members) {
        auto packet = std::make_unique<GCFactionViewMemsPacket>();
        packet->m_count = static_cast<std::int32_t>(members.size());
        for (std::size_t i = 0; i < members.size(); ++i) packet->m_members[i] = members[i];
        Answer(*packet);
    }
    void DeliverApplies(const std::vector<FactionApply>& applies) {
        auto packet = std::make_unique<GCListFactionAppliesPacket>();
        packet->m_count = static_cast<std::int32_t>(applies.size());
        for (std::size_t i = 0; i < applies.size(); ++i) packet->m_applies[i] = applies[i];
        Answer(*packet);
    }
    // The rows' labels of that name, top row first.
    std::vector<std::string> Column(const std::string& name) {
        std::vector<std::string> texts;
        stage::TablePane* table = List() ? List()->table() : nullptr;
        // An empty result means there is no list or no rows. A row without the label still adds an
        // entry, see below.
        if (!table) return texts;
        for (std::size_t i = 0; i < List()->numberOfCellsInTableView(table); ++i) {
            stage::TableCell* cell = table->CellAtIndex(i);
            auto* label = cell ? dynamic_cast<stage::TextLabel*>(cell->FindByName(name)) : nullptr;
            // A row whose cell or label is absent adds "", which keeps the positions aligned with
            // the rows: {"", "Title Head"} says that row 0 has no title text and row 1 has one.
            texts.push_back(label ? label->Text() : "");
        }
        return texts;
    }
    // Null means either that the row has no cell or that the cell has no node of that name. The
    // list itself must be open, since List() is dereferenced unchecked.
    stage::Node* RowNode(std::size_t row, const std::string& name) {
        stage::TableCell* cell = List()->table()->CellAtIndex(row);
        return cell ? cell->FindByName(name) : nullptr;
    }
    stage::MenuButton* RowButton(std::size_t row, const std::string& name) {
        return dynamic_cast<stage::MenuButton*>(RowNode(row, name));
    }
    // A missing node counts as not shown, so EXPECT_FALSE(Shows(...)) passes both for a hidden
    // button and for one that was never made.
    static bool Shows(const stage::Node* node) { return node && stage::testing::ScreenDriver::VisibleInTree(node); }
    // Goes through the row's own button, so the pick is made the way a player makes it. The ASSERT
    // leaves just this helper and not the calling test.
    void OpenOptionsFor(std::size_t row) {
        PressWith([&] { RowButton(row, "optionButton")->Activate(); });
        Run();
        ASSERT_NE(Options(), nullptr);
    }
    // The dialog is a child of the option pop-up, found by its tag. Null means that no question is
    // open; the pop-up itself must exist.
    ModalDialogView* Question() const {
        return dynamic_cast<ModalDialogView*>(Options()->ChildByTag(FactionOptionMemberUIView::kDialogTag));
    }
};

TEST_F(FactionMembersTest, EachKeySortsLargestFirstAndDisablesItsButton) {
    // The values give each key its own order. Members by level are 30, 9, 2 (Low, Mid, High) and
    // by contribution 100, 7, -5 (Mid, High, Low). The contribution compares signed: read as
    // unsigned, -5 would come first.
    Open(FactionPoolData::kStateHead);
    DeliverMembers({Member(11, "Low", 10, 30, -5), Member(12, "High", static_cast<std::int64_t>(kHigh), 2, 7),
                    Member(13, "Mid", 4000, 9, 100)});
    // Applications arrive while the members are on show and are kept until the tab changes. By
    // level they run 40, 8, 1 and by time 0x80000000, 5, 3; a signed time would put Late last.
    DeliverApplies({Apply(21, "Early", 300, 1, 5), Apply(22, "Late", 200, 40, 0x80000000u),
                    Apply(23, "Strong", static_cast<std::int64_t>(kHigh), 8, 3)});
    struct Case {
        int key;
        int mode;
        std::vector<std::string> order;
        const char* thirdCaption;
    };
    const Case cases[] = {
        // Power compares unsigned: above 2^63 stays on top.
        {1, FactionMemberUIView::kMembers, {"High", "Mid", "Low"}, "Given"},
        {2, FactionMemberUIView::kMembers, {"Low", "Mid", "High"}, "Given"},
        {2, FactionMemberUIView::kMembers, {"Low", "Mid", "High"}, "Given"},  // again: the same
        {3, FactionMemberUIView::kMembers, {"Mid", "High", "Low"}, "Given"},
        {1, FactionMemberUIView::kApplications, {"Strong", "Early", "Late"}, "Time"},
        {2, FactionMemberUIView::kApplications, {"Late", "Strong", "Early"}, "Time"},
        // The time compares unsigned.
        {3, FactionMemberUIView::kApplications, {"Late", "Early", "Strong"}, "Time"},
    };
    // The cases share one open list and depend on their order: mode and sort key carry over from
    // one to the next, and the tab changes once, at the first application case.
    for (const Case& c : cases) {
        SCOPED_TRACE("key " + std::to_string(c.key) + " mode " + std::to_string(c.mode));
        if (List()->mode() != c.mode) {
            // The tab sends its request although the applications are already stored. No answer is
            // delivered here; the update event alone makes the list show the stored records.
            const Frames asked = Press(c.mode == FactionMemberUIView::kMembers ? "onButtonMember" : "onButtonApply");
            ASSERT_EQ(asked.size(), 1u);
            EXPECT_EQ(asked[0].id, c.mode == FactionMemberUIView::kMembers ? CGFactionViewMemsPacket::kPacketID
                                                                          : CGListFactionAppliesPacket::kPacketID);
            EndWaiting();
            Push(GAME_EVENT_FACTION_MEMBER_UPDATE);  // the answer's refresh
            // The case before the tab change left key 3 chosen, so a key carried over to the new
            // tab would fail here.
            EXPECT_EQ(List()->sortKey(), 1) << "a tab starts on the first key";
        }
        // The chosen key's button is disabled, so a second choice comes through the handler.
        const Frames sorted = FramesOf([&] {
            if (c.key == 1) List()->onButtonSort1(nullptr);
            if (c.key == 2) List()->onButtonSort2(nullptr);
            if (c.key == 3) List()->onButtonSort3(nullptr);
        });
        EXPECT_TRUE(sorted.empty()) << "sorting asks nothing";
        EXPECT_EQ(Column("name"), c.order);
        const stage::MenuButton* sorts[] = {List()->m_sortBtn1.Get(), List()->m_sortBtn2.Get(),
                                            List()->m_sortBtn3.Get()};
        // With key 2 chosen the three buttons must read enabled, disabled, enabled.
        for (int key = 1; key <= 3; ++key) EXPECT_EQ(sorts[key - 1]->IsEnabled(), key != c.key) << key;
        EXPECT_EQ(List()->m_memberBtn->IsEnabled(), c.mode != FactionMemberUIView::kMembers);
        EXPECT_EQ(List()->m_applyBtn->IsEnabled(), c.mode != FactionMemberUIView::kApplications);
        EXPECT_EQ(List()->m_sortLB3->Text(), c.thirdCaption);
    }
}

TEST_F(FactionMembersTest, EachRoleSeesItsTabAndRowButtons) {
    struct Case {
        int role;
        bool applicationsTab;
        bool optionButtons;
    };
    const Case cases[] = {{FactionPoolData::kStateMember, false, false},
                          {FactionPoolData::kStateSecretary, true, true},
                          {FactionPoolData::kStateHead, true, true}};
    // The own row is recognised by this GUID, so the record built below gets it in place of the
    // number Member takes.
    const X_GUID own = Self().GetGUID();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.role);
        const Frames opening = Open(c.role);
        ASSERT_EQ(opening.size(), 1u) << "the view asks for the members as it is made";
        EXPECT_EQ(opening[0].id, CGFactionViewMemsPacket::kPacketID);
        // The count arrives separately from any application list, and the badge is expected to
        // read 4 for each role, including the plain member whose tab is hidden.
        DeliverApplicationCount(4);
        FactionMember self = Member(0, "Me", 9000, 50, 1);
        self.m_guid = own;
        DeliverMembers({self, Member(12, "Other", 10, 1, 1)});
        EXPECT_EQ(Shows(List()->m_applyBtn.Get()), c.applicationsTab);
        EXPECT_EQ(Shows(List()->m_applyLB.Get()), c.applicationsTab);
        ASSERT_NE(List()->badge(), nullptr);
        EXPECT_TRUE(Shows(List()->badge()->getBadge(0)));
        ASSERT_NE(List()->badge()->getNumber(0), nullptr);
        EXPECT_EQ(List()->badge()->getNumber(0)->Text(), "4");

        // The own row (first: the larger power) offers nothing; the other row its line-up always.
        EXPECT_FALSE(Shows(RowButton(0, "optionButton")));
        EXPECT_FALSE(Shows(RowNode(0, "optionCaption")));
        EXPECT_FALSE(Shows(RowButton(0, "lineUpButton")));
        EXPECT_EQ(Shows(RowButton(1, "optionButton")), c.optionButtons);
        EXPECT_EQ(Shows(RowNode(1, "optionCaption")), c.optionButtons);
        ASSERT_TRUE(Shows(RowButton(1, "lineUpButton")));
        auto lineUp = nettest::OnlyPacket<CGArenaAskDetailPacket>(
            PressWith([&] { RowButton(1, "lineUpButton")->Activate(); }));
        ASSERT_NE(lineUp, nullptr);
        EXPECT_EQ(lineUp->m_guid, X_GUID(12));
        EXPECT_EQ(lineUp->m_value, 0);
        EXPECT_EQ(lineUp->m_infoType, 0);
        EndWaiting();
        // Closing the list and running a step lets the next role's Open make a new view, whose
        // opening must again send exactly one request.
        Push(GAME_EVENT_FACTION_MEMBER_CLOSE);
        m_driver.Step();
    }
}

TEST_F(FactionMembersTest, ApplicationRowsAcceptOrRefuseTheirApplicant) {
    Open(FactionPoolData::kStateHead);
    Press("onButtonApply");
    EndWaiting();
    DeliverApplies({Apply(21, "Early", 300, 1, 5)});
    EXPECT_EQ(Column("name"), std::vector<std::string>{"Early"});
    EXPECT_EQ(Column("power"), std::vector<std::string>{"Power 300"});
    auto accepted = nettest::OnlyPacket<CGFactionApplyAcceptPacket>(
        PressWith([&] { RowButton(0, "acceptButton")->Activate(); }));
    ASSERT_NE(accepted, nullptr);
    EXPECT_EQ(accepted->m_applicant, X_GUID(21));
    EndWaiting();
    // Accepting sends a request and leaves the row in place until a new list arrives, so row 0
    // still belongs to applicant 21 when refuse is pressed.
    auto refused = nettest::OnlyPacket<CGFactionApplyRefusePacket>(
        PressWith([&] { RowButton(0, "refuseButton")->Activate(); }));
    ASSERT_NE(refused, nullptr);
    EXPECT_EQ(refused->m_applicant, X_GUID(21));
}

TEST_F(FactionMembersTest, TheListEventsAskOnlyWhileTheListIsInFront) {
    // Folds the outcome into one number: the packet id for exactly one frame, 0 for none, -1 for
    // several. Comparing with an id therefore also proves that the request went out once.
    const auto asked = [&](GAME_EVENT_ID id) {
        const Frames frames = FramesOf([&] { Push(id); });
        EndWaiting();
        return frames.size() == 1 ? frames[0].id : (frames.empty() ? 0 : -1);
    };
    EXPECT_EQ(asked(GAME_EVENT_FACTION_MEMBER_MEMBER), 0) << "not shown";
    Open(FactionPoolData::kStateHead);
    DeliverMembers({Member(12, "Other", 10, 1, 1)});
    EXPECT_EQ(asked(GAME_EVENT_FACTION_MEMBER_MEMBER), CGFactionViewMemsPacket::kPacketID);
    EXPECT_EQ(asked(GAME_EVENT_FACTION_MEMBER_APPLY), CGListFactionAppliesPacket::kPacketID);
    // A refused application (the refusal answer pushes 209) asks for the list again.
    EXPECT_EQ(asked(GAME_EVENT_FACTION_MEMBER_APPLY), CGListFactionAppliesPacket::kPacketID);
    // The row's option button exists on the members tab, so the application events above must have
    // left the list in that mode.
    OpenOptionsFor(0);
    EXPECT_EQ(asked(GAME_EVENT_FACTION_MEMBER_MEMBER), 0) << "the pop-up is in front";
    EXPECT_EQ(asked(GAME_EVENT_FACTION_MEMBER_APPLY), 0);
}

TEST_F(FactionMembersTest, TheOptionsFollowTheRoleAndSendForTheirMember) {
    struct Case {
        int role;
        bool expel, appoint, transfer;
    };
    // The plain member is absent because that role has no option button to open the pop-up with.
    const Case cases[] = {{FactionPoolData::kStateSecretary, false, true, false},
                          {FactionPoolData::kStateHead, true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.role);
        Open(c.role);
        DeliverMembers({Member(12, "Other", 10, 1, 1)});
        OpenOptionsFor(0);
        // Compares pointers: the pick is the stored record itself and not a copy, which is why a
        // new list can invalidate it.
        EXPECT_EQ(Guilds().selectMember, Guilds().getMemberList()[0]);
        EXPECT_EQ(Options()->mOptiontTitle->Text(), "Member");
        EXPECT_EQ(Options()->mOptionLB1->Text(), "Expel");
        EXPECT_EQ(Options()->m_btnKick->IsEnabled(), c.expel);
        EXPECT_EQ(Options()->m_btnKick1->IsEnabled(), c.appoint);
        EXPECT_EQ(Options()->m_btnKick2->IsEnabled(), c.transfer);
        // Appoint is the option both roles may use, so one press serves both cases.
        auto appointed = nettest::OnlyPacket<CGAppointFactionSecPacket>(Press("onButtonKick1"));
        ASSERT_NE(appointed, nullptr);
        EXPECT_EQ(appointed->m_member, X_GUID(12));
        EndWaiting();
        // The pop-up closes before the list it was opened from, then a step runs before the next
        // role opens both again.
        Push(GAME_EVENT_FACTION_OPTION_MEMBER_CLOSE);
        Push(GAME_EVENT_FACTION_MEMBER_CLOSE);
        m_driver.Step();
    }
}

TEST_F(FactionMembersTest, TheTransferGoesOnlyOnConfirm) {
    Open(FactionPoolData::kStateHead);
    DeliverMembers({Member(12, "Other", 10, 1, 1)});
    OpenOptionsFor(0);
    // Cancel runs first, so the confirm round also proves that the question can be opened again
    // after a refusal.
    for (const char* answer : {"cancel", "confirm"}) {
        SCOPED_TRACE(answer);
        EXPECT_TRUE(Press("onButtonKick2").empty()) << "the question first";
        ModalDialogView* question = Question();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->getContent(), "Hand the guild over?");
        EXPECT_EQ(question->getTitle(), "Guild");
        const Frames frames = PressWith([&] { EXPECT_TRUE(m_driver.TapNode(answer)); });
        if (std::string(answer) == "confirm") {
            auto sent = nettest::OnlyPacket<CGTransferFactionHeadPacket>(frames);
            ASSERT_NE(sent, nullptr);
            EXPECT_EQ(sent->m_newHead, X_GUID(12));
            EndWaiting();
        } else {
            EXPECT_TRUE(frames.empty());
        }
        // The dialog is looked for again only after a step, once its removal has taken effect. The
        // pop-up must outlive both answers, because Question() searches inside it.
        m_driver.Step();
        EXPECT_EQ(Question(), nullptr);
    }
}

TEST_F(FactionMembersTest, APopUpKeepsItsMemberWhenANewListArrives) {
    Open(FactionPoolData::kStateHead);
    // Power 10 against 5 puts member 13 in row 1. In the second list 13 is alone in row 0, so a
    // pop-up that remembered its row instead of the member's GUID could not send 13.
    DeliverMembers({Member(12, "Other", 10, 1, 1), Member(13, "Third", 5, 1, 1)});
    OpenOptionsFor(1);
    // A new member list frees the records (the store forgets its pick) while the pop-up is open.
    DeliverMembers({Member(13, "Third", 5, 1, 1)});
    EXPECT_EQ(Guilds().selectMember, nullptr);
    auto expelled = nettest::OnlyPacket<CGKickFactionMemberPacket>(Press("onButtonKick"));
    ASSERT_NE(expelled, nullptr);
    EXPECT_EQ(expelled->m_member, X_GUID(13));
    EndWaiting();

    // A pop-up opened with no pick sends nothing. (Closing it rebuilds the list, which asks again.)
    FramesOf([&] { Push(GAME_EVENT_FACTION_OPTION_MEMBER_CLOSE); });
    EndWaiting();
    Guilds().selectMember = nullptr;
    // Shown through the event instead of a row button, so nothing sets a pick on the way.
    Push(GAME_EVENT_FACTION_OPTION_MEMBER_SHOW);
    ASSERT_NE(Options(), nullptr);
    EXPECT_TRUE(Press("onButtonKick").empty());
    EXPECT_TRUE(Press("onButtonKick1").empty());
    // The transfer question opens even without a pick; the missing member matters on confirm,
    // which must then send nothing.
    Press("onButtonKick2");
    EXPECT_TRUE(PressWith([&] { EXPECT_TRUE(m_driver.TapNode("confirm")); }).empty());
}

TEST_F(FactionMembersTest, ARowWithoutItsTableRowsKeepsItsTextsAndButtons) {
    Open(FactionPoolData::kStateHead);
    FactionMember stranger = Member(12, "Stranger", 10, 3, 7);
    // Three defaults are replaced: a hero and a title without rows, and offline. The second member
    // keeps them, so each column holds a failed and a successful lookup side by side.
    stranger.m_portrait = kHeroWithoutRow;
    stranger.m_post = kTitleWithoutRow;
    stranger.m_online = 0;
    DeliverMembers({stranger, Member(13, "Known", 5, 1, 1)});
    EXPECT_EQ(Column("name"), (std::vector<std::string>{"Stranger", "Known"}));
    // Without a title row the whole text stays empty, pattern included: "" and not "Title ".
    EXPECT_EQ(Column("title"), (std::vector<std::string>{"", "Title Head"}));
    EXPECT_EQ(Column("online"), (std::vector<std::string>{"Away", "Online"}));
    EXPECT_EQ(Column("contribution"), (std::vector<std::string>{"Gave 7", "Gave 1"}));
    EXPECT_EQ(Column("level"), (std::vector<std::string>{"3", "1"}));
    // The portrait node is not made at all without a hero row. Row 1 proves that the name searched
    // for is right.
    EXPECT_EQ(RowNode(0, "heroPortrait"), nullptr);
    EXPECT_NE(RowNode(1, "heroPortrait"), nullptr);
    EXPECT_TRUE(Shows(RowButton(0, "optionButton")));
    EXPECT_TRUE(Shows(RowButton(0, "lineUpButton")));
}

}  // namespace
