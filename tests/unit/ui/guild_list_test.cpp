// The guild list over the test game server: the request on opening, the ranked rows and their texts,
// the search and its refusals, applying and withdrawing, and the buttons to the creation and out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Guild/CGCancelApplyFactionPacket.h"
#include "Guild/CGFactionApplyPacket.h"
#include "Guild/CGListFactionPacket.h"
#include "GuildScreenFixture.h"
#include "MenuEx.h"
#include "guild/FactionCreateUIView.h"
#include "guild/FactionJoinUIView.h"
#include "stage/TablePane.h"
#include "stage/TextLabel.h"

namespace {

using guildtest::Guild;
using Texts = std::vector<std::string>;

// Every test starts with the list already open and its request sent, but with no answer yet, so
// each one delivers the guilds it needs.
class GuildListTest : public guildtest::GuildScreenTest {
protected:
    void SetUp() override {
        GuildScreenTest::SetUp();
        // The frames sent while opening are kept so that the list request can be checked. The wait
        // it starts is ended below, leaving the tests free to press buttons.
        const nettest::Frames frames = Opening(GAME_EVENT_FACTION_JOIN_SHOW);
        ASSERT_NE(View(), nullptr);
        EXPECT_NE(nettest::OnlyPacket<CGListFactionPacket>(frames), nullptr) << "the list is asked for";
        EndWaiting();
    }
    FactionJoinUIView* View() const { return ViewOf<FactionJoinUIView, FactionJoinUI>(); }

    // The named label of every row in view, top to bottom.
    Texts Column(const std::string& name) const {
        // With no table the result is an empty list, the same as for a table without rows. Tests
        // that care about the difference check table() itself.
        Texts texts;
        stage::TablePane* table = View()->table();
        if (!table) return texts;
        for (std::size_t index : table->LiveIndices())
            if (stage::Node* cell = table->CellAtIndex(index)) texts.push_back(LabelIn(*cell, name));
        return texts;
    }
    static std::string LabelIn(const stage::Node& cell, const std::string& name) {
        // Looks only at the cell's direct children, so a label nested deeper would not be found.
        for (const auto& child : cell.Children())
            if (auto* label = dynamic_cast<const stage::TextLabel*>(child.Get());
                label && label->Name() == name)
                return label->Text();
        // Marks a missing label and keeps it apart from an empty one: a guild without a member
        // limit gives "", not this text.
        return "<none>";
    }
    // Finds the row's first menu that has items and returns its first item. The result is null
    // when there is no table, no live cell or no such menu.
    stage::Node* ApplyButton(std::size_t row) const {
        stage::Node* cell = View()->table() ? View()->table()->CellAtIndex(row) : nullptr;
        if (!cell) return nullptr;
        for (const auto& child : cell->Children())
            if (auto* menu = dynamic_cast<MenuPEx*>(child.Get()); menu && !menu->Children().empty())
                return menu->Children().front().Get();
        return nullptr;
    }
    // Only types the text. The rows stay as they are until onButtonFind is pressed.
    void Search(const std::string& text) { Enter(View()->searchBox(), text); }
};

TEST_F(GuildListTest, RowsRankBySortValueAndShowTheGuildsTexts) {
    EXPECT_EQ(View()->table(), nullptr) << "no table while the store holds no guild";
    // Its sort value of 7 puts it between Cedar with 9 and Birch with 5, though it is delivered
    // last: the rows run from the highest value down.
    FactionBaseData odd = Guild(4, "Ash", 7);
    odd.m_level = guildtest::kLevelWithoutRow;
    odd.m_headName.Set("%s%n");
    DeliverList({Guild(2, "Birch", 5), Guild(3, "Cedar", 9), odd});
    EXPECT_EQ(Column("guildName"), (Texts{"Cedar", "Ash", "Birch"}));
    EXPECT_EQ(Column("guildPosition"), (Texts{"1", "2", "3"}));
    EXPECT_EQ(Column("guildLevel"), (Texts{"Lv. 1", "Lv. 7", "Lv. 1"}));
    EXPECT_EQ(Column("guildHead"), (Texts{"Head Rowan", "Head %s%n", "Head Rowan"})) << "a name is no format";
    // The value is above 4294967295, so it would come out wrong if it were cut to 32 bits anywhere
    // on the way.
    EXPECT_EQ(Column("guildValue"), (Texts{"Value 5000000000", "Value 5000000000", "Value 5000000000"}));
    EXPECT_EQ(Column("guildMembers"), (Texts{"Members 3/20", "", "Members 3/20"})) << "no row, no limit";
    EXPECT_EQ(Column("guildSlogan"), (Texts{"Onward", "Onward", "Onward"}));
    EXPECT_EQ(Column("applyCaption"), (Texts{"Apply", "Apply", "Apply"}));

    // A new list replaces the store's records; the rows follow from the view's own copies.
    DeliverList({Guild(8, "Elm", 1)});
    EXPECT_EQ(Column("guildName"), (Texts{"Elm"}));
    DeliverList({});
    EXPECT_EQ(View()->table(), nullptr);
}

TEST_F(GuildListTest, TheSearchKeepsCaseSensitiveMatchesAndNumbersThemFromOne) {
    // The sort values fix the order, so "AB" ranks first until the search drops it. The two
    // matches are then numbered 1 and 2, not 2 and 3 as in the full list.
    DeliverList({Guild(2, "AB", 9), Guild(3, "xaby", 5), Guild(4, "zab", 1)});
    Search("ab");
    EXPECT_EQ(View()->searchPattern(), "ab");
    EXPECT_EQ(Column("guildName"), (Texts{"AB", "xaby", "zab"})) << "the return alone does not search";
    ClearAudio();
    // The search works on the guilds already held, so nothing is sent to the server.
    const nettest::Frames frames = Press("onButtonFind");
    EXPECT_TRUE(frames.empty());
    EXPECT_EQ(Column("guildName"), (Texts{"xaby", "zab"}));
    EXPECT_EQ(Column("guildPosition"), (Texts{"1", "2"}));
    EXPECT_EQ(Clicks(), 1);

    // A refused text goes back to the pattern, which stays.
    FramesOf([&] { Search("a b"); });
    EXPECT_EQ(Tips(), (Texts{"No blanks"}));
    EXPECT_EQ(View()->searchBox()->Text(), "ab");
    EXPECT_EQ(View()->searchPattern(), "ab");

    // No match: the tip, no sound, the rows stay.
    Search("qq");
    // Clears the earlier click, so the zero below belongs to this press. A search without a match
    // is silent, unlike one with nothing typed.
    ClearAudio();
    Press("onButtonFind");
    EXPECT_EQ(Tips(), (Texts{"No such guild"}));
    EXPECT_EQ(Clicks(), 0);
    EXPECT_EQ(Column("guildName"), (Texts{"xaby", "zab"}));
}

TEST_F(GuildListTest, FindWithNothingTypedTipsAndSounds) {
    DeliverList({Guild(2, "Oak", 1)});
    ClearAudio();
    Press("onButtonFind");
    EXPECT_EQ(Tips(), (Texts{"Enter a name"}));
    EXPECT_EQ(Clicks(), 1);
    EXPECT_EQ(Column("guildName"), (Texts{"Oak"}));
}

TEST_F(GuildListTest, AnAppliedGuildOffersTheWithdrawalTheOthersTheApplication) {
    // The ids differ in their last byte only.
    const X_GUID applied(0x1122334455667788ULL), other(0x1122334455667789ULL);
    // The sort values 9 and 5 fix Oak in row 0 and Pine in row 1, which the taps below rely on.
    DeliverList({Guild(applied.Value(), "Oak", 9), Guild(other.Value(), "Pine", 5)});
    DeliverApplied({applied});
    EXPECT_EQ(Column("applyCaption"), (Texts{"Withdraw", "Apply"}));

    // The ASSERT inside the lambda leaves only the lambda. A failed tap then sends nothing, and
    // the null check on the packet ends the test.
    const auto withdraw = nettest::OnlyPacket<CGCancelApplyFactionPacket>(
        FramesOf([&] { ASSERT_TRUE(m_driver.TapNode(ApplyButton(0))); }));
    ASSERT_NE(withdraw, nullptr);
    EXPECT_EQ(withdraw->m_faction, applied);
    EndWaiting();
    const auto apply = nettest::OnlyPacket<CGFactionApplyPacket>(
        FramesOf([&] { ASSERT_TRUE(m_driver.TapNode(ApplyButton(1))); }));
    ASSERT_NE(apply, nullptr);
    EXPECT_EQ(apply->m_faction, other);
    EndWaiting();
    EXPECT_EQ(Column("applyCaption"), (Texts{"Withdraw", "Apply"})) << "until the server answers";

    // The delivered list replaces the earlier one instead of adding to it, so the first guild
    // loses its mark and offers the application again.
    DeliverApplied({other});
    EXPECT_EQ(Column("applyCaption"), (Texts{"Apply", "Withdraw"})) << "the server's list decides";
}

TEST_F(GuildListTest, CreateOpensTheCreationLayoutAndCloseLeaves) {
    // Starts from the other kind on purpose, so the check below passes only if the button itself
    // sets kCreate.
    FactionCreateUIView::CREATE_LAYER_TYPE = FactionCreateUIView::kRename;
    Press("onButtonCreate");
    EXPECT_EQ(Pressed(), (playertest::Ids{GAME_EVENT_FACTION_CREATE_SHOW}));
    EXPECT_EQ(FactionCreateUIView::CREATE_LAYER_TYPE, FactionCreateUIView::kCreate);
    EXPECT_NE((ViewOf<FactionCreateUIView, FactionCreateUI>()), nullptr);
    Push(GAME_EVENT_FACTION_CREATE_CLOSE);
    m_driver.Step();
    EndWaiting();  // the list came back on top as a new view, which asked again
    Press("onButtonClose");
    EXPECT_EQ(Pressed(), (playertest::Ids{GAME_EVENT_FACTION_JOIN_CLOSE}));
    EXPECT_EQ(View(), nullptr);
}

}  // namespace
