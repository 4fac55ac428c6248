// Test helper: the return from a fight that the test game server answers with a record, through the
// real battle and fight result screens, for the screens of the timed modes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "FightRecordBuilder.h"
#include "Fight/GCFightInfoPacket.h"

namespace stage::testing {
class ScreenDriver;
}
namespace testenv {
class ModelTables;
}

namespace fightreturn {

// How to use (in a nettest::RequestTest fixture):
//
//   void AddRows() override { fightreturn::AddBattleRows(m_tables, m_record); }   // before the tables
//   fightreturn::PrepareBattleArt();                                             // after SetUp
//   Server().OnRequest(155, [&](const nettest::ClientFrame&, nettest::TestGameServer& s) {
//       auto answer = std::make_unique<GCArenaChallengePrizePacket>();
//       fightreturn::WriteBlob(m_record, answer->m_buffer, answer->m_length);
//       s.Send(*answer);
//   });
//   ... the screen's fight button ...
//   ASSERT_TRUE(fightreturn::PlayOutAndConfirm(m_driver, [&] { FramesOf([] {}); }));
//
// Writes a small won fight into an empty builder: one hero of the player's against one monster, one plain hit that ends it.
void SmallWin(fightkit::RecordBuilder& b);
// The record's fighters' rows and the plain hit's skill and impact rows.
void AddBattleRows(testenv::ModelTables& tables, const fightkit::RecordBuilder& record);
// Permissive art, the start animation the battle screen waits for and the fight result layout.
void PrepareBattleArt();
// The record in blob form, as a fight answer's buffer carries it.
// The small win as the fight record answer (100), for screens whose fight or replay comes that way.
std::unique_ptr<GCFightInfoPacket> SmallWinRecord();
// The small win's rows, for fixtures that keep no builder of their own.
void AddSmallWinRows(testenv::ModelTables& tables);
void WriteBlob(const fightkit::RecordBuilder& record, char* buffer, std::int32_t& length);
// Frames (`frame`, which lets the client take what the server sent, then one stage step) until the
// battle screen has played its record and the fight result screen is up; then its win button
// ("onButtonSurewin"). False when the result screen did not come within `limitSeconds` of stage time.
bool PlayOutAndConfirm(stage::testing::ScreenDriver& driver, const std::function<void()>& frame,
                       double limitSeconds = 120.0);

}  // namespace fightreturn
