// The guild's name and text pop-ups over the test game server: the create and rename layouts, the
// name box and its checks, the gated create and rename requests, and the notice and slogan editors
// with their checks and requests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Guild/CGFactionCreatePacket.h"
#include "Guild/CGModifyFactionNamePacket.h"
#include "GuildScreenFixture.h"
#include "SelfBagData.h"
#include "guild/FactionCreateUIView.h"
#include "guild/FactionModifyMsgUIView.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"

namespace {

using guildtest::Guild;
using Texts = std::vector<std::string>;

// Joins n copies of the piece, giving an empty string when n is 0 or less. The limit tests use it
// to build texts of an exact size: Times(kWide3, 6) is six characters in 18 bytes.
std::string Times(const std::string& piece, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += piece;
    return out;
}

// One character stored in three bytes, so a text made of it separates a limit on characters from a
// limit on bytes.
const std::string kWide3 = "\xE4\xB8\xAD";  // U+4E2D
// A lead byte alone measures one, as wide as any character, in one byte.
const std::string kLoneLead = "\xC3";

// Drives one pop-up that has two layouts, chosen through a static of the view. Each opening
// therefore has to state the kind it wants.
class GuildNamePopUpTest : public guildtest::GuildScreenTest {
protected:
    // Sets the kind before the show event goes out, since the pop-up is laid out for whatever the
    // static holds when it opens. The ASSERT leaves this helper only, so a test carries on after a
    // failed opening.
    void Open(int type) {
        FactionCreateUIView::CREATE_LAYER_TYPE = type;
        Push(GAME_EVENT_FACTION_CREATE_SHOW);
        m_driver.Step();
        ASSERT_NE(View(), nullptr);
    }
    FactionCreateUIView* View() const { return ViewOf<FactionCreateUIView, FactionCreateUI>(); }
    // A fresh name in the box, returned.
    void Name(const std::string& text) {
        // Empties the box first, so that nothing left from an earlier name can join the new one.
        View()->nameBox()->SetText("");
        Enter(View()->nameBox(), text);
    }
    static bool Shows(const stage::Node* node) { return stage::testing::ScreenDriver::VisibleInTree(node); }
};

TEST_F(GuildNamePopUpTest, CreatingShowsThePriceRenamingTheCardAndTheCardsInTheBag) {
    Open(FactionCreateUIView::kCreate);
    const FactionCreateUIView* view = View();
    EXPECT_EQ(view->mTitleLB->Text(), "New guild");
    EXPECT_EQ(view->mDescLB->Text(), "Six at most");
    EXPECT_EQ(view->mCreateLB->Text(), "Create");
    EXPECT_EQ(view->mPriceLB->Text(), "500");
    EXPECT_TRUE(Shows(view->mGemSP.Get()));
    EXPECT_TRUE(Shows(view->mPriceLB.Get()));
    for (const stage::TextLabel* label :
         {view->mCardLB.Get(), view->mCardTextLB.Get(), view->mNeedLB.Get(), view->mNeedTextLB.Get()})
        EXPECT_FALSE(Shows(label)) << label->Name();
    EXPECT_EQ(view->nameBox()->Placeholder(), "Name");
    EXPECT_EQ(view->nameBox()->MaxLength(), 6);

    // The pop-up is closed before the other kind is opened, and the view is fetched again below
    // because the old pointer belonged to the closed one.
    Push(GAME_EVENT_FACTION_CREATE_CLOSE);
    Open(FactionCreateUIView::kRename);
    view = View();
    EXPECT_EQ(view->mTitleLB->Text(), "Rename");
    EXPECT_EQ(view->mCreateLB->Text(), "OK");
    EXPECT_FALSE(Shows(view->mGemSP.Get()));
    EXPECT_FALSE(Shows(view->mPriceLB.Get()));
    EXPECT_EQ(view->mCardLB->Text(), "Card");
    EXPECT_EQ(view->mCardTextLB->Text(), "Rename card *1");
    EXPECT_EQ(view->mCardTextLB->Color(), (stage::Color3{255, 97, 0}));
    EXPECT_EQ(view->mNeedLB->Text(), "In bag");
    EXPECT_EQ(view->mNeedTextLB->Text(), "0");
    EXPECT_EQ(view->mNeedTextLB->Color(), (stage::Color3{225, 0, 0})) << "no card: red, and still sendable";
}

TEST_F(GuildNamePopUpTest, ANameIsCheckedWhenTypedAndAgainOnTheButton) {
    Open(FactionCreateUIView::kCreate);
    // With no name typed the button gives the tip and sends no frame.
    auto empty = Press("onButtonCreate");
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(Tips(), (Texts{"Enter a name"}));

    Name("Oak");
    EXPECT_EQ(View()->nameToSend(), "Oak");
    // The blank is caught when the text is entered, before any press of the button. The expected
    // tips hold just the new one, not the one read above.
    FramesOf([&] { Name("O k"); });
    EXPECT_EQ(Tips(), (Texts{"No blanks"}));
    EXPECT_EQ(View()->nameBox()->Text(), "Oak") << "a refused name puts the last good one back";
    EXPECT_EQ(View()->nameToSend(), "Oak");

    // The press sends the last accepted name, which shows that the refused "O k" left no trace in
    // what goes out.
    const auto created = nettest::OnlyPacket<CGFactionCreatePacket>(Press("onButtonCreate"));
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->m_name.View(), "Oak");
    EndWaiting();

    Push(GAME_EVENT_FACTION_CREATE_CLOSE);
    Open(FactionCreateUIView::kRename);
    // Six wide characters fill 18 bytes and still pass, so the name limit of 6 counts characters.
    Name(Times(kWide3, 6));
    const auto renamed = nettest::OnlyPacket<CGModifyFactionNamePacket>(Press("onButtonCreate"));
    ASSERT_NE(renamed, nullptr);
    // This packet class also carries the notice and the slogan in other tests, so the kind has to
    // be checked along with the name.
    EXPECT_EQ(renamed->m_kind, CGModifyFactionNamePacket::kName);
    EXPECT_EQ(renamed->m_name.View(), Times(kWide3, 6));
}

TEST_F(GuildNamePopUpTest, APressWaitsForItsAnswerBeforeAnotherGoesOut) {
    Open(FactionCreateUIView::kCreate);
    Name("Oak");
    EXPECT_EQ(Press("onButtonCreate").size(), 1u);
    // Ending the wait does not reopen the button: the next press still sends nothing. What lifts
    // the gate in this test is a game result, or a new pop-up.
    EndWaiting();
    ClearAudio();
    EXPECT_TRUE(Press("onButtonCreate").empty()) << "a double tap pays once";
    EXPECT_EQ(Clicks(), 1) << "the press still sounds";
    EndWaiting();
    // A refusal has to free the button, or the player could not try again without reopening the
    // pop-up.
    GameResult(5);  // the server refused the first
    EXPECT_EQ(Press("onButtonCreate").size(), 1u);
    EndWaiting();

    // The answer closes the pop-up through its closing event; the next opening starts afresh.
    Push(GAME_EVENT_FACTION_CREATE_CLOSE);
    EXPECT_EQ(View(), nullptr);
    Open(FactionCreateUIView::kRename);
    Name("Elm");
    // The second create request never got a result here, yet this press goes out, so the gate does
    // not outlive the view that set it.
    EXPECT_EQ(Press("onButtonCreate").size(), 1u);
}

// Runs with the player as head of a guild, whose stored notice and slogan are the texts the
// editors start from.
class GuildTextPopUpTest : public guildtest::GuildScreenTest {
protected:
    void SetUp() override {
        // The base fixture is set up first, because joining a guild works on the state it
        // prepares.
        GuildScreenTest::SetUp();
        JoinGuild(Guild(5, "Oak"), FactionPoolData::kStateHead);
    }
    void Open(int type) {
        FactionModifyMsgUIView::CREATE_LAYER_TYPE = type;
        Push(GAME_EVENT_FACTION_MODIFY_MSG_SHOW);
        m_driver.Step();
        ASSERT_NE(View(), nullptr);
    }
    FactionModifyMsgUIView* View() const { return ViewOf<FactionModifyMsgUIView, FactionModifyMsgUI>(); }
    std::string Shown() const { return View()->mContentLB->Text(); }
};

TEST_F(GuildTextPopUpTest, TheChecksRefuseEmptyFilteredWideAndOverlongTexts) {
    using Check = bool (*)(const std::string&);
    struct Case {
        const char* name;
        Check check;
        std::string text;
        Texts tips;  // none when accepted
    };
    const Check notice = &FactionModifyMsgUIView::nameLegal;
    const Check slogan = &FactionModifyMsgUIView::nameLegal2;
    // Each limit is tried on both sides and in both measures. A lone lead byte adds one to the
    // width and one to the bytes, so 151 of them exceed 150 either way. Eleven wide characters
    // measure only 11, but their 33 bytes exceed the slogan's 31.
    const Case cases[] = {
        {"empty notice", notice, "", {"Write a notice"}},
        {"filtered notice", notice, "an evil plan", {"Notice refused"}},
        {"notice width 150", notice, Times(kLoneLead, 150), {}},
        {"notice width 151", notice, Times(kLoneLead, 151), {"At most 150"}},
        {"notice with blanks", notice, "Gather at nine", {}},
        {"notice of 150 letters", notice, Times("a", 150), {}},
        // 60 characters measure 60 but fill 180 bytes: the field would cut them.
        {"notice of 180 bytes", notice, Times(kWide3, 60), {"At most 150"}},
        {"empty slogan", slogan, "", {"Write a slogan"}},
        {"filtered slogan", slogan, "evil", {"Slogan refused"}},
        {"slogan width 31", slogan, Times(kLoneLead, 31), {}},
        {"slogan width 32", slogan, Times(kLoneLead, 32), {"At most 31"}},
        {"slogan of 33 bytes", slogan, Times(kWide3, 11), {"At most 31"}},
    };
    for (const Case& c : cases) {
        bool accepted = false;
        FramesOf([&] { accepted = c.check(c.text); });
        // The tip list doubles as the expected verdict: an empty list means the text is accepted
        // and must raise no tip at all.
        EXPECT_EQ(accepted, c.tips.empty()) << c.name;
        EXPECT_EQ(Tips(), c.tips) << c.name;
    }
}

TEST_F(GuildTextPopUpTest, TheNoticeIsEditedFromWhatItShowsAndSentAsTyped) {
    Open(FactionModifyMsgUIView::kNotice);
    EXPECT_EQ(View()->mDescLB->Text(), "4 lines, 150");
    EXPECT_EQ(View()->mCreateLB->Text(), "OK");
    EXPECT_EQ(Shown(), "Gather at nine");
    EXPECT_EQ(View()->textBox()->MaxLength(), 150);
    // The shown notice is not yet a text to send. Until something is entered the press is treated
    // like an empty notice, even though the label is filled.
    EXPECT_TRUE(Press("onButtonCreate").empty()) << "nothing to send before an edit";
    EXPECT_EQ(Tips(), (Texts{"Write a notice"}));

    // An entry is appended to the shown text, not put in its place. The percent sign also shows
    // that the text is never run through a formatter on its way to the label or the packet.
    Enter(View()->textBox(), " %s");
    EXPECT_EQ(Shown(), "Gather at nine %s");
    EXPECT_EQ(View()->textBox()->Text(), "") << "the box empties after each return";
    // A refused addition leaves the shown text as it was before, and the box is emptied just as
    // after an accepted one.
    FramesOf([&] { Enter(View()->textBox(), " evil"); });
    EXPECT_EQ(Tips(), (Texts{"Notice refused"}));
    EXPECT_EQ(Shown(), "Gather at nine %s");
    EXPECT_EQ(View()->textBox()->Text(), "");

    const nettest::Frames frames = Press("onButtonCreate");
    // SendsBody returns a checker, which is then called on the frames. The expected body length
    // rests on the size of the message field, not on the 17 characters typed.
    nettest::SendsBody<CGModifyFactionNamePacket>(
        4 + FACTION_MESSAGE_SIZE, [](const CGModifyFactionNamePacket& p) {
            EXPECT_EQ(p.m_kind, CGModifyFactionNamePacket::kMessage);
            EXPECT_EQ(p.m_message.View(), "Gather at nine %s");
        })(frames);
}

TEST_F(GuildTextPopUpTest, TheSloganEditorStartsFromTheSloganAndSendsItsOwnKind) {
    Open(FactionModifyMsgUIView::kSlogan);
    EXPECT_EQ(View()->mDescLB->Text(), "4 lines, 31");
    EXPECT_EQ(Shown(), "Onward");
    EXPECT_EQ(View()->textBox()->MaxLength(), 31);
    EXPECT_TRUE(Press("onButtonCreate").empty());
    EXPECT_EQ(Tips(), (Texts{"Write a slogan"}));

    // The addition makes "Onward together", 15 characters and so well inside the limit of 31.
    Enter(View()->textBox(), " together");
    const nettest::Frames frames = Press("onButtonCreate");
    // The packet class is the same as for the notice, but the body is sized by the slogan field:
    // the kind decides which text is written.
    nettest::SendsBody<CGModifyFactionNamePacket>(4 + FACTION_SLOGAN_SIZE,
                                                  [](const CGModifyFactionNamePacket& p) {
                                                      EXPECT_EQ(p.m_kind, CGModifyFactionNamePacket::kSlogan);
                                                      EXPECT_EQ(p.m_slogan.View(), "Onward together");
                                                  })(frames);
}

}  // namespace
