// Test helper: a fight a timed-mode screen started, played through the real battle screen and the
// fight result screen until the player confirms the result and the battle end takes the game back.
#pragma once

#include <functional>
#include <memory>

#include "Fight/GCFightInfoPacket.h"

namespace stage::testing {
class ScreenDriver;
}  // namespace stage::testing

namespace testenv {
class ModelTables;
}  // namespace testenv

namespace fightreturn {

// How to use, in a fixture over the test game server:
//
//   void AddRows() override { fightreturn::AddRows(m_tables); }       // before the tables are written
//   fightreturn::PrepareStage();                                        // after the client runs
//   Deliver(nettest::TestGameServer::FrameOf(*fightreturn::SmallRecord()));
//   ASSERT_TRUE(fightreturn::PlayToResultAndConfirm(m_driver, [&] { Tick(16); }));
//
// The rows of the record's fighters and of its one skill.
void AddRows(testenv::ModelTables& tables);
// The battle screens' layouts on the search path, the animations they wait for.
void PrepareStage();
// One attacker hits the one defender once; the attackers win.
std::unique_ptr<GCFightInfoPacket> SmallRecord();
// Steps the stage a frame at a time, each after `clientFrame` (a client tick), until the fight
// result screen shows, then presses its confirm; false when it did not show within `seconds` of
// stage time.
bool PlayToResultAndConfirm(stage::testing::ScreenDriver& driver, const std::function<void()>& clientFrame,
                            double seconds = 120.0);

}  // namespace fightreturn
