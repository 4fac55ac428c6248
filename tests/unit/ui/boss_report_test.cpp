// The world boss report over the test game server: the kill time and level, the rows with and
// without the killer's entry, a damage past 32 bits, and the close that enters the boss again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ItemKit.h"
#include "ItemScreenReaders.h"
#include "PushedEvents.h"
#include "WorldBoss/CGWorldBossAskPacket.h"
#include "WorldBoss/GCWorldBossReport.h"
#include "WorldBossData.h"
#include "arena/BattleReportUIView.h"

namespace {

// Forms both table keys: the boss row has id 3, and its prize rows have id boss * 100 + place, so
// 300 to 303.
constexpr int kBoss = 3;
constexpr int kPrizeItem = 12000201;

// Works without a real fight: Open fills the pool's boss data as a server answer would, pushes the
// show event, and the tests read the labels back as text.
class BossReportTest : public itemtest::ItemScreenTest {
protected:
    void AddRows() override {
        m_tables.Define(64, {"WorldBoss.tab", 7, {}, {6}, {}});
        m_tables.Define(65, {"WorldBossPrize.tab", 6, {}, {}, {}});
        m_tables.Define(testenv::kCommonItemTable, {"CommonItem.tab", 27, {}, {1, 2, 3, 4, 5}, {}});
        m_tables.Row(64, {{0, std::to_string(kBoss)}, {6, "Clown"}});
        // Places 0 to 3 of boss 3.
        for (int key = kBoss * 100; key <= kBoss * 100 + 3; ++key)
            m_tables.Row(65, {{0, std::to_string(key)}, {3, std::to_string(key % 100)}, {4, std::to_string(kPrizeItem)},
                              {5, "7"}});
        m_tables.Row(testenv::kCommonItemTable, {{0, std::to_string(kPrizeItem)}, {1, "Badge"}});
        // These formats decide the expected strings. With 20027, place 1, item "Badge" and count 7
        // give "1 Badge 7"; with 20028, damage 300 and share 30 give "300 30.0%".
        for (const auto& [id, text] : std::vector<std::pair<int, std::string>>{
                 {20024, "%dm%ds"}, {20042, "%dh%dm%ds"}, {20040, "alive"}, {20023, "%s Lv%d"},
                 {20025, "Previous"}, {20026, "Current"}, {20027, "%d %s %d"}, {20028, "%lld %.1f%%"},
                 {20029, "Killer"}, {20030, "First"}, {20031, "Second"}, {20032, "Third"}})
            UiText(id, text);
    }

    // Runs init again on each call, so take the reference once and fill the data through it. A
    // second call after load would run init over the report.
    WorldBossData& Boss() {
        WorldBossData& boss = *Pool().getWorldBossData();
        boss.init();
        return boss;
    }
    // The report the handler would leave: the entries, and the killer's when given.
    BattleReportUIView* Open(int killTime, std::vector<std::uint64_t> damages, bool killer, int level = 8) {
        GCWorldBossReport packet;
        packet.m_bossId = kBoss;
        packet.m_killTime = killTime;
        packet.m_rankCount = static_cast<int>(damages.size());
        for (std::size_t i = 0; i < damages.size(); ++i) {
            // Places count from 0 here, while prize key 300 belongs to the killer. Without a
            // killer, place 0 is matched with key 301.
            packet.m_ranks[i].m_value = static_cast<int>(i);
            packet.m_ranks[i].m_name.Set(("P" + std::to_string(i)).c_str());
            packet.m_ranks[i].m_damage = damages[i];
        }
        // Without a killer m_own keeps its default values, and that alone tells the screen to
        // leave out the killer's row.
        if (killer) {
            packet.m_own.m_value = 9;
            packet.m_own.m_name.Set("K");
            packet.m_own.m_damage = 5;
        }
        WorldBossData& boss = Boss();
        boss.getWorldRankList()->load(packet);
        boss.setBossLevel(level);
        // The blood is the total that the damage shares are taken from: 300 of 1000 reads as
        // 30.0%.
        boss.setBossBlood(1000);
        boss.setReportType(WorldBossData::REPORT_CURRENT);
        // The data must be complete before this event, because the view fills its labels from it
        // when it opens.
        Push(GAME_EVENT_BATTLE_REPORT_SHOW);
        Settle();
        return ViewOf<BattleReportUIView, BattleReportUI>();
    }
    // A filled row gives four labels in tree order: heading, name, prize, damage. Row r therefore
    // starts at index 4 * r.
    static std::vector<std::string> RowTexts(const BattleReportUIView& view) {
        std::vector<std::string> texts;
        for (stage::TextLabel* label : itemtest::NodesUnder<stage::TextLabel>(view.table())) texts.push_back(label->Text());
        return texts;
    }
};

TEST_F(BossReportTest, KillTimeAndLevel) {
    // A kill time above 0 is split into hours, minutes and seconds, with the hours left out when
    // 0: 3725 = 3600 + 2 * 60 + 5 gives "1h2m5s". The level shown is then one below the stored 8.
    // At 0 or less the boss is alive and keeps level 8.
    const struct {
        int killTime;
        const char* time;
        const char* level;
    } cases[] = {{90, "1m30s", "Clown Lv7"}, {3725, "1h2m5s", "Clown Lv7"}, {0, "alive", "Clown Lv8"},
                 {-4, "alive", "Clown Lv8"}, {3600, "1h0m0s", "Clown Lv7"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.killTime);
        BattleReportUIView* view = Open(c.killTime, {100}, false);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->m_time->Text(), c.time);
        EXPECT_EQ(view->m_monsterLevel->Text(), c.level);
        EXPECT_EQ(view->m_titleLabel->Text(), "Current");
        // Closes the screen so that the next case opens it anew with its own kill time.
        Push(GAME_EVENT_BATTLE_REPORT_CLOSE);
        Settle();
    }
}

TEST_F(BossReportTest, RowsWithAndWithoutTheKiller) {
    BattleReportUIView* view = Open(90, {300, 200}, true);
    ASSERT_NE(view, nullptr);
    // The killer takes prize row 300 and stands first, and the ranked places follow with 301 and
    // 302. The killer's 5 damage of 1000 is 0.5%.
    EXPECT_EQ(RowTexts(*view), (std::vector<std::string>{"Killer", "K", "0 Badge 7", "5 0.5%",          //
                                                          "First", "P0", "1 Badge 7", "300 30.0%",      //
                                                          "Second", "P1", "2 Badge 7", "200 20.0%"}));
    Push(GAME_EVENT_BATTLE_REPORT_CLOSE);
    Settle();
    // Without the killer place 0 takes the first prize row after the killer's.
    view = Open(90, {300, 200, 100, 50}, false);
    ASSERT_NE(view, nullptr);
    const std::vector<std::string> rows = RowTexts(*view);
    // Three filled rows of four labels. The fourth damage, 50, would need prize key 304, and
    // AddRows stops at 303.
    ASSERT_EQ(rows.size(), 12u) << "the fourth place has no prize row and stays empty";
    EXPECT_EQ(rows[0], "First");
    EXPECT_EQ(rows[2], "1 Badge 7");
    EXPECT_EQ(rows[8], "Third");
    EXPECT_EQ(rows[10], "3 Badge 7");
}

TEST_F(BossReportTest, ADamagePast32BitsAndAZeroTotal) {
    BattleReportUIView* view = Open(90, {5000000000ULL}, false);
    ASSERT_NE(view, nullptr);
    // 5000000000 is above 4294967295, so a 32-bit step anywhere on the way would change the text.
    // Against the blood of 1000 the share is 5000000 times the whole, or 500000000.0%.
    EXPECT_EQ(RowTexts(*view).at(3), "5000000000 500000000.0%");
    EXPECT_DOUBLE_EQ(BattleReportUIView::DamageShare(5, 0), 100.0) << "a total of 0 reads as all of it";
}

TEST_F(BossReportTest, AnUnknownBossLeavesTheScreenEmpty) {
    GCWorldBossReport packet;
    // The boss table holds a row for boss 3 alone, so 77 finds no name or prizes. Open is not used
    // because it fills in kBoss.
    packet.m_bossId = 77;
    packet.m_rankCount = 1;
    packet.m_ranks[0].m_value = 1;
    Boss().getWorldRankList()->load(packet);
    Push(GAME_EVENT_BATTLE_REPORT_SHOW);
    auto* view = ViewOf<BattleReportUIView, BattleReportUI>();
    ASSERT_NE(view, nullptr);
    // The view itself still opens; it just builds no table and leaves the time label blank.
    EXPECT_EQ(view->table(), nullptr);
    EXPECT_EQ(view->m_time->Text(), "");
}

TEST_F(BossReportTest, CloseEntersTheBossAgain) {
    // Set before the screen opens, and expected again as m_first of the request the close button
    // sends.
    Pool().bossKind = 2;
    BattleReportUIView* view = Open(90, {1}, false);
    ASSERT_NE(view, nullptr);
    stage::MenuButton* close = itemtest::ButtonUnder(view, "onButtonClose");
    ASSERT_NE(close, nullptr);
    // The pushed event is checked inside the lambda, straight after the tap, and the request is
    // read from the frames FramesOf returns.
    auto sent = nettest::OnlyPacket<CGWorldBossAskPacket>(FramesOf([close] {
        close->Activate();
        EXPECT_TRUE(testenv::PushedEvents().Has(GAME_EVENT_BATTLE_REPORT_CLOSE));
    }));
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->m_askType, CGWorldBossAskPacket::ASK_ENTER);
    EXPECT_EQ(sent->m_first, 2);
    EXPECT_EQ(sent->m_second, -1);
    // The fight screen's own way to close it.
    Settle();
    view = Open(90, {1}, false);
    ASSERT_NE(view, nullptr);
    // The show event with the argument "close" hides the screen instead of opening it. It is
    // processed at once, so isShow can be read without a Settle.
    EventSystem::GetSingleton()->PushEventAndProcessNow(GAME_EVENT_BATTLE_REPORT_SHOW, {"close"});
    EXPECT_EQ(Controller<BattleReportUI>()->isShow(), 0);
}

}  // namespace
