// The avatar picker over the test game server: the portrait rows from the hero handbook, a pick kept
// locally at once, the default head icon, and the request on close only when the choice changed.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "HandBookData.h"
#include "HeroIcon.h"
#include "ObjectManager.h"
#include "Player/CGAskSetPhotoPacket.h"
#include "PlayerScreenFixture.h"
#include "Service/GCHandbookPacket.h"
#include "SettingData.h"
#include "main/PlayerPhotoSetUI.h"
#include "stage/Sprite.h"
#include "stage/TablePane.h"
#include "stage/TextLabel.h"

namespace {

using playertest::Ids;

// kOwnHero becomes the player's hero table id and kHeroA the head icon the tests start from, so
// kHeroB is the pick that counts as a change. Id 1 is kept apart, as it is what the default button
// stores.
constexpr int kHeroA = 3101, kHeroB = 3102, kOwnHero = 3100;
constexpr int kFirstBookHero = 3110;  // 3110.. are further handbook heroes

// Shared setup for the picker tests: a player whose head icon is kHeroA and a hero book holding
// kHeroA and kHeroB. The helpers read and tap the real view's nodes, so a test sees what the rows
// show and not only what the data holds.
class AvatarPickerTest : public playertest::PlayerScreenTest {
protected:
    // The hero rows are added before the base SetUp, the player and the book are set after it.
    // gtest calls SetUp on the finished object, so WithPlayerHeads() already gives a derived
    // fixture's answer here.
    void SetUp() override {
        for (int id : {kOwnHero, kHeroA, kHeroB}) Hero(id);
        for (int i = 0; i < 12; ++i) Hero(kFirstBookHero + i);
        if (WithPlayerHeads()) Hero(1);
        PlayerScreenTest::SetUp();
        Player().SetHeroTableId(kOwnHero);
        Player().setHeadIconId(kHeroA);
        Book({kHeroA, kHeroB});
    }
    playertest::Texts UiTexts() const override {
        return {{11400, "Avatar"}, {11401, "Default"}, {11402, "Back"}};
    }
    virtual bool WithPlayerHeads() const { return false; }
    // Column 50 feeds the portrait's frame name: for hero 3102 it holds "art3102", and the picker
    // is expected to show "zhfx_art3102".
    void Hero(int id) {
        m_tables.Row(testenv::kHeroAttrTable, {{0, std::to_string(id)},
                                               {2, "H" + std::to_string(id)},
                                               {5, "2"},
                                               {50, "art" + std::to_string(id)}});
    }
    // The hero book becomes exactly these ids.
    void Book(const std::vector<int>& ids) {
        // Tests call this again after SetUp, so the old book is released before the new one is
        // loaded; otherwise the entry counts checked below could include earlier heroes. The
        // packet is owned here and freed on return, so load() only borrows it.
        HandBookData& book = *Pool().getHandBookData();
        book.Release();
        auto packet = std::make_unique<GCHandbookPacket>();
        packet->m_count = 1;
        packet->m_books[0].m_kind = 2;  // the hero book
        packet->m_books[0].m_count = static_cast<int>(ids.size());
        for (std::size_t i = 0; i < ids.size(); ++i) packet->m_books[0].m_entries[i].m_tableId = ids[i];
        book.load(packet.get());
    }
    // gtest's ASSERT macros need a void function, so this one can only record a failure with
    // EXPECT and still returns null. Callers have to check the result before they use it.
    PlayerPhotoSetUIView* Open() {
        Push(GAME_EVENT_PHOTO_SETTING_SHOW);
        auto* view = ViewOf<PlayerPhotoSetUIView, PlayerPhotoSetUI>();
        EXPECT_NE(view, nullptr);
        return view;
    }
    // The portraits of a row, as their hero ids.
    static Ids RowIds(stage::TableCell* cell) {
        // The hero id travels as an integer inside the icon's user-data pointer, hence the cast
        // back. Children of other types are skipped, the order of the children is kept, and a null
        // cell gives an empty list.
        Ids ids;
        if (!cell) return ids;
        for (const auto& child : cell->Children())
            if (auto* icon = dynamic_cast<HeroIcon*>(child.Get()))
                ids.push_back(static_cast<int>(reinterpret_cast<std::intptr_t>(icon->UserData())));
        return ids;
    }
    // Searches the rows from the top and returns the first icon carrying the id. The result is
    // null when there is no table, as with an empty book, or when no row shows the hero.
    HeroIcon* Portrait(PlayerPhotoSetUIView& view, int id) {
        stage::TablePane* table = view.getTable();
        if (!table) return nullptr;
        for (std::size_t row = 0; row < view.numberOfCellsInTableView(table); ++row) {
            stage::TableCell* cell = table->CellAtIndex(row);
            if (!cell) continue;
            for (const auto& child : cell->Children())
                if (auto* icon = dynamic_cast<HeroIcon*>(child.Get()))
                    if (reinterpret_cast<std::intptr_t>(icon->UserData()) == id) return icon;
        }
        return nullptr;
    }
    // Taps the portrait of the hero and runs the refresh it asked for.
    void Pick(int id) {
        // The view is looked up on each call and not passed in, because an earlier pick's refresh
        // may have replaced it. A failed ASSERT leaves only this helper; the calling test goes on.
        PlayerPhotoSetUIView* view = ViewOf<PlayerPhotoSetUIView, PlayerPhotoSetUI>();
        ASSERT_NE(view, nullptr);
        HeroIcon* icon = Portrait(*view, id);
        ASSERT_NE(icon, nullptr) << id;
        ASSERT_TRUE(m_driver.TapNode(icon)) << id;
        Run();
    }
    // The head-icon requests closing sent.
    Ids CloseSends() {
        // Every head-icon request among the frames is collected, so comparing the list checks both
        // the number of requests and their ids. An empty list means that closing sent none; frames
        // with other packet ids are passed over.
        const auto frames = FramesOf([this] { ASSERT_TRUE(m_driver.Activate("onButtonClose")); });
        EndWaiting();
        Ids sent;
        for (const auto& frame : frames) {
            CGAskSetPhotoPacket packet;
            if (frame.id == CGAskSetPhotoPacket::kPacketID && nettest::TestGameServer::Decode(frame, packet))
                sent.push_back(packet.m_headIconId);
        }
        return sent;
    }
};

// The comparison is between the head at opening and the head at closing, not a count of picks. In
// the last case the picker opens on 3101, goes to 3102 and back to 3101, so nothing is sent
// although two picks were made.
TEST_F(AvatarPickerTest, ClosingTellsTheServerOnlyAChangedChoice) {
    struct Case {
        const char* name;
        std::vector<int> picks;
        Ids sent;
    };
    const std::vector<Case> cases = {
        {"no pick", {}, {}},
        {"A to B", {kHeroB}, {kHeroB}},
        {"A to B and back to A", {kHeroB, kHeroA}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case "A to B" leaves the head at kHeroB, so each round has to start from kHeroA
        // again.
        Player().setHeadIconId(kHeroA);
        PlayerPhotoSetUIView* view = Open();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->getOpeningHeadId(), kHeroA);
        for (int id : c.picks) Pick(id);
        EXPECT_EQ(CloseSends(), c.sent);
        EXPECT_EQ(Controller<PlayerPhotoSetUI>()->isShow(), 0);
    }
    // The last case ends on a pick of kHeroA, so the setting holds "3101" even though that round
    // sent no request.
    EXPECT_EQ(SettingData::GetStr(SettingData::HEAD_ID), std::to_string(kHeroA)) << "each pick is stored";
}

TEST_F(AvatarPickerTest, APickIsShownAtOnceAndTheCurrentHeadIsNoPick) {
    PlayerPhotoSetUIView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->m_title->Text(), "Avatar");
    EXPECT_EQ(view->m_defaultCaption->Text(), "Default");
    EXPECT_EQ(view->m_blackCaption->Text(), "Back");
    // The portrait is a sibling of m_playerIcon, found by tag under the same parent, while
    // m_playerIcon itself stays hidden.
    stage::Node* parent = view->m_playerIcon->Parent();
    auto* portrait = dynamic_cast<stage::Sprite*>(parent->ChildByTag(PlayerPhotoSetUIView::kPortraitTag));
    ASSERT_NE(portrait, nullptr);
    EXPECT_FALSE(view->m_playerIcon->IsVisible());
    EXPECT_FLOAT_EQ(portrait->ScaleX(), 0.7f);
    ASSERT_NE(parent->ChildByTag(33), nullptr);
    EXPECT_GT(parent->ChildByTag(33)->LocalZ(), portrait->LocalZ()) << "the frame covers the portrait";

    // The current head icon: the click, no event, nothing stored.
    ClearAudio();
    HeroIcon* own = Portrait(*view, kHeroA);
    ASSERT_NE(own, nullptr);
    ASSERT_TRUE(m_driver.TapNode(own));
    EXPECT_EQ(Clicks(), 1);
    EXPECT_EQ(Pushed(), Ids{});

    // Another hero: stored and the picker refreshed with its portrait, never doubled.
    Pick(kHeroB);
    EXPECT_EQ(Player().getHeadIconId(), kHeroB);
    EXPECT_EQ(SettingData::GetStr(SettingData::HEAD_ID), std::to_string(kHeroB));
    // The refresh run by Pick() may have built the view anew, so both the view and the parent are
    // fetched again before they are read.
    view = ViewOf<PlayerPhotoSetUIView, PlayerPhotoSetUI>();
    ASSERT_NE(view, nullptr);
    parent = view->m_playerIcon->Parent();
    // The children are counted by hand because ChildByTag() returns a single node and would hide a
    // second portrait left over from before the refresh.
    int portraits = 0;
    for (const auto& child : parent->Children())
        if (child->Tag() == PlayerPhotoSetUIView::kPortraitTag) {
            ++portraits;
            EXPECT_EQ(dynamic_cast<stage::Sprite*>(child.Get())->FrameName(),
                      "zhfx_art" + std::to_string(kHeroB));
        }
    EXPECT_EQ(portraits, 1);
}

TEST_F(AvatarPickerTest, RowsHoldFivePortraitsAndANegativeIdEndsItsRow) {
    struct Case {
        const char* name;
        std::vector<int> book;
        std::vector<std::size_t> perRow;
    };
    std::vector<int> eleven, withNegative;
    for (int i = 0; i < 11; ++i) eleven.push_back(kFirstBookHero + i);
    for (int i = 0; i < 9; ++i) withNegative.push_back(kFirstBookHero + i);
    // The negative id is the tenth entry, the last place of the second row. The rows therefore
    // show five and four portraits, while the book still counts ten entries.
    withNegative.push_back(-5);
    const std::vector<Case> cases = {
        {"eleven heroes", eleven, {5, 5, 1}},
        {"five heroes",
         {kFirstBookHero, kFirstBookHero + 1, kFirstBookHero + 2, kFirstBookHero + 3, kFirstBookHero + 4},
         {5}},
        {"a negative id", withNegative, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Book(c.book);
        PlayerPhotoSetUIView* view = Open();
        ASSERT_NE(view, nullptr);
        stage::TablePane* table = view->getTable();
        ASSERT_NE(table, nullptr);
        const std::vector<Handbook>& entries = view->getEntries();
        ASSERT_EQ(entries.size(), c.book.size()) << "the book keeps every entry";
        const std::size_t rows = view->numberOfCellsInTableView(table);
        // Division rounded up to full rows of five: 11 entries give 15 / 5 = 3 rows, 5 give 9 / 5
        // = 1, and 10 give 14 / 5 = 2.
        EXPECT_EQ(rows, (c.book.size() + 4) / 5);
        // The negative-id case leaves perRow empty and relies on the loop below, which works out
        // each row from the entries.
        if (!c.perRow.empty()) {
            std::vector<std::size_t> counts;
            for (std::size_t r = 0; r < rows; ++r) counts.push_back(RowIds(table->CellAtIndex(r)).size());
            EXPECT_EQ(counts, c.perRow);
        }
        // Each row shows its entries in order up to the first negative id.
        for (std::size_t r = 0; r < rows; ++r) {
            Ids expected;
            // Row r covers entries r * 5 to r * 5 + 4, cut off at the end of the list: with eleven
            // heroes row 2 holds entry 10 alone.
            for (std::size_t i = r * 5; i < entries.size() && i < r * 5 + 5; ++i) {
                if (entries[i].id < 0) break;
                expected.push_back(entries[i].id);
            }
            EXPECT_EQ(RowIds(table->CellAtIndex(r)), expected) << "row " << r;
        }
        Controller<PlayerPhotoSetUI>()->Show(0);
    }
}

// SetUp has loaded two heroes, so the book is released first. Without entries there is no table at
// all, yet the content node and the current head's portrait are still built.
TEST_F(AvatarPickerTest, AnEmptyBookShowsOnlyTheHeadIconAndButtons) {
    Pool().getHandBookData()->Release();
    PlayerPhotoSetUIView* view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->getContentNode(), nullptr);
    EXPECT_EQ(view->getTable(), nullptr);
    EXPECT_NE(view->m_playerIcon->Parent()->ChildByTag(PlayerPhotoSetUIView::kPortraitTag), nullptr);
}

// This fixture has no hero row 1. The default button still stores id 1 locally, but the request on
// close carries the player's own hero, 3100; it is sent because the picker was opened on kHeroB.
TEST_F(AvatarPickerTest, TheDefaultFallsBackToTheOwnHeroWithoutRowOne) {
    Player().setHeadIconId(kHeroB);
    ASSERT_NE(Open(), nullptr);
    ClearAudio();
    ASSERT_TRUE(m_driver.Activate("onButtonUseDefaultIcon"));
    EXPECT_EQ(Clicks(), 1);
    EXPECT_EQ(Player().getHeadIconId(), 1);
    EXPECT_EQ(SettingData::GetStr(SettingData::HEAD_ID), "1");
    EXPECT_EQ(CloseSends(), Ids{kOwnHero});
}

TEST_F(AvatarPickerTest, WithoutPlayerDataNothingChangesOrIsSent) {
    PlayerPhotoSetUIView* view = Open();
    ASSERT_NE(view, nullptr);
    // The portrait is fetched while the player still exists; the open picker keeps its icons, so
    // they can be tapped after the player is gone.
    HeroIcon* other = Portrait(*view, kHeroB);
    ASSERT_NE(other, nullptr);
    Pool().getObjectManager()->DestroyObject(&Self());
    ASSERT_EQ(Pool().getObjectManager()->getSelf(), nullptr);
    ClearAudio();
    ASSERT_TRUE(m_driver.TapNode(other));
    EXPECT_EQ(Clicks(), 1);
    EXPECT_EQ(Pushed(), Ids{});
    ASSERT_TRUE(m_driver.Activate("onButtonUseDefaultIcon"));
    // Still the id given in SetUp: neither the tap on kHeroB nor the default button has changed
    // it.
    EXPECT_EQ(SettingData::GetStr(SettingData::HEAD_ID), std::to_string(kHeroA));
    const auto frames = FramesOf([this] { ASSERT_TRUE(m_driver.Activate("onButtonClose")); });
    EXPECT_TRUE(frames.empty());
    EXPECT_EQ(Controller<PlayerPhotoSetUI>()->isShow(), 0) << "closing still closes";
}

// Adds only the table row for hero 1. The book from SetUp does not contain it, so a test that
// wants it listed loads its own book.
class AvatarPickerWithHeadsTest : public AvatarPickerTest {
protected:
    bool WithPlayerHeads() const override { return true; }
};

// With row 1 present the default is sent as id 1 itself and not as the own hero. The pick of
// kHeroB before it leaves no request of its own, since only the choice at closing goes out.
TEST_F(AvatarPickerWithHeadsTest, TheDefaultSendsRowOneOnClose) {
    Book({1, kHeroA, kHeroB});
    ASSERT_NE(Open(), nullptr);
    Pick(kHeroB);
    ASSERT_TRUE(m_driver.Activate("onButtonUseDefaultIcon"));
    EXPECT_EQ(CloseSends(), Ids{1});
    // The player heads stay in the picker's list.
    PlayerPhotoSetUIView* view = Open();
    ASSERT_NE(view, nullptr);
    bool head = false;
    for (const Handbook& entry : view->getEntries()) head = head || entry.id == 1;
    EXPECT_TRUE(head);
}

}  // namespace
