// The fixture of the guild screens: a signed-in client at the test game server with the guild tables
// and texts, guild records, the guild store filled through the server's own packets, and presses
// whose requests are read back.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FactionPoolData.h"
#include "Guild/FactionBaseData.h"
#include "Guild/GCApplyInfoChangedPacket.h"
#include "Guild/GCEventApplyCountPacket.h"
#include "Guild/GCEventFactionPacket.h"
#include "Guild/GCListFactionPacket.h"
#include "PlayerScreenFixture.h"
#include "Result/GCGameResultPacket.h"
#include "stage/Menu.h"

namespace guildtest {

constexpr int kFactionTable = 70;
constexpr int kFactionLevelTable = 71;
constexpr int kFilterTable = 24;
// FactionLevel.tab as the fixture fills it: level 1 needs 1000 for the next level and takes 20
// members; level 10 is the top level (0) with 50; level 7 has no row.
constexpr int kLevelOne = 1, kTopLevel = 10, kLevelWithoutRow = 7;
constexpr int kCreationPrice = 500;
// Faction.tab row 1's divination limits: draws and tasks a day.
constexpr int kDrawLimit = 3, kTaskLimit = 8;
constexpr const char* kFilteredWord = "evil";

// A guild record with every shown field set; the name and sort value vary by test.
inline FactionBaseData Guild(std::uint64_t id, const std::string& name, int rank = 0) {
    FactionBaseData guild;
    guild.m_guid = X_GUID(id);
    guild.m_name.Set(name.c_str());
    guild.m_rank = rank;
    guild.m_level = kLevelOne;
    guild.m_value3 = 250;
    guild.m_memberCount = 3;
    guild.m_headName.Set("Rowan");
    guild.m_shownValue = 5000000000LL;  // beyond 32 bits
    guild.m_message.Set("Gather at nine");
    guild.m_slogan.Set("Onward");
    return guild;
}

// The texts behind the ids read as their purpose, formats with their conversions.
inline playertest::Texts GuildUiTexts() {
    return {{24034, "Guilds"},
            {24035, "Apply"},
            {24105, "Withdraw"},
            {24039, "Head %s"},
            {24040, "Value %lld"},
            {24041, "Members %d/%d"},
            {24043, "Search"},
            {24036, "New guild"},
            {24055, "Rename"},
            {24037, "Six at most"},
            {24038, "Create"},
            {14013, "OK"},
            {24103, "Card"},
            {24104, "In bag"},
            {24042, "Name"},
            {24079, "%d lines, %d"},
            {24049, "Write a notice"},
            {24050, "Notice refused"},
            {24056, "Write a slogan"},
            {24057, "Slogan refused"},
            {22005, "No blanks"},
            {22006, "At most %d"},
            {24095, "Members %d of %d"},
            {24045, "Given %d"},
            {24046, "Temple"},
            {24047, "Shop"},
            {24107, "Tasks"},
            {24106, "Tech"},
            {24048, "Edit"},
            {24052, "Options"},
            {24053, "Leave"},
            {24080, "Dismiss"},
            {24054, "Slogan"},
            {13727, "Guild"},
            {24099, "Dismiss the guild?"},
            {24100, "Leave the guild?"},
            {24108, "Guild created"},
            {24051, "Changed"},
            {24044, "Applied"},
            {24071, "Accepted"},
            {24073, "Expelled"}};
}
inline playertest::Texts GuildLangTexts() {
    return {{3015, "Enter a name"}, {569, "Forbidden word"}, {2209, "No such guild"}};
}

class GuildScreenTest : public playertest::PlayerScreenTest {
protected:
    void SetUp() override {
        m_tables.Define(kFactionTable, {"Faction.tab", 6, {}, {}, {}});
        m_tables.Define(kFactionLevelTable, {"FactionLevel.tab", 3, {}, {}, {}});
        m_tables.Define(kFilterTable, {"Filter.tab", 3, {}, {1}, {}});
        m_tables.Row(kFactionTable, {{0, "1"},
                                     {1, std::to_string(kCreationPrice)},
                                     {4, std::to_string(kDrawLimit)},
                                     {5, std::to_string(kTaskLimit)}});
        m_tables.Row(kFactionLevelTable, {{0, std::to_string(kLevelOne)}, {1, "1000"}, {2, "20"}});
        m_tables.Row(kFactionLevelTable, {{0, std::to_string(kTopLevel)}, {1, "0"}, {2, "50"}});
        m_tables.Row(kFilterTable, {{0, "1"}, {1, kFilteredWord}});
        m_tables.Row(testenv::kCommonItemTable, {{0, "12091019"}, {1, "Rename card"}});
        PlayerScreenTest::SetUp();
        Self();
    }
    playertest::Texts UiTexts() const override { return GuildUiTexts(); }
    playertest::Texts LangTexts() const override { return GuildLangTexts(); }

    FactionPoolData& Guilds() { return *Pool().getFactionPoolData(); }

    // --- the server's answers, delivered and handled with their events run
    template <class P>
    void Answer(P& packet) {
        ASSERT_TRUE(Deliver(nettest::TestGameServer::FrameOf(packet)));
        Tick();
        Run();
    }
    void DeliverList(const std::vector<FactionBaseData>& guilds) {
        auto packet = std::make_unique<GCListFactionPacket>();  // megabytes
        packet->m_count = static_cast<std::int32_t>(guilds.size());
        for (std::size_t i = 0; i < guilds.size(); ++i) packet->m_factions[i] = guilds[i];
        Answer(*packet);
    }
    void DeliverApplied(const std::vector<X_GUID>& ids) {
        GCApplyInfoChangedPacket packet;
        packet.m_count = static_cast<std::int32_t>(ids.size());
        for (std::size_t i = 0; i < ids.size(); ++i) packet.m_factions[i] = ids[i];
        Answer(packet);
    }
    // The player's guild and role (0 member, 1 secretary, 2 head) as the guild event brings them.
    void JoinGuild(const FactionBaseData& guild, int role) {
        auto packet = std::make_unique<GCEventFactionPacket>();
        packet->m_faction = guild;
        packet->m_state = role;
        Answer(*packet);
    }
    void DeliverApplicationCount(int count) {
        GCEventApplyCountPacket packet;
        packet.m_kind = GCEventApplyCountPacket::kApplications;
        packet.m_value = count;
        Answer(packet);
    }
    void GameResult(int code) {
        GCGameResultPacket packet;
        packet.m_code = code;
        Answer(packet);
    }

    // --- presses: the requests they sent (the waiting overlay stays until EndWaiting); the events
    // they pushed are in Pressed() (the collecting ticks run them)
    // The topmost visible button of the selector is tapped, as a player would.
    nettest::Frames Press(const std::string& selector) {
        return PressWith([&] {
            const std::vector<stage::MenuButton*> buttons = m_driver.ButtonsFor(selector);
            for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
                if (!stage::testing::ScreenDriver::VisibleInTree(*it)) continue;
                EXPECT_TRUE(m_driver.TapNode(*it)) << selector;
                return;
            }
            ADD_FAILURE() << "no visible button bound to " << selector;
        });
    }
    nettest::Frames PressWith(const std::function<void()>& press) {
        return FramesOf([&] {
            press();
            m_pressed = Pushed();
        });
    }
    const playertest::Ids& Pressed() const { return m_pressed; }
    nettest::Frames Opening(GAME_EVENT_ID show) {
        return FramesOf([&] {
            Push(show);
            m_driver.Step();
        });
    }
    // Types into an input and presses its return key.
    void Enter(stage::TextInput* input, const std::string& text) {
        ASSERT_NE(input, nullptr);
        ASSERT_TRUE(m_driver.Type(input, text));
        ASSERT_TRUE(m_driver.PressReturn(input));
    }

private:
    playertest::Ids m_pressed;
};

}  // namespace guildtest
