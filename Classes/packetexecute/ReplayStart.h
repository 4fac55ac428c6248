// Starting a fight replay from a handler: the replay takes its own record, the game turns to battle.
#pragma once

#include <memory>

struct cFightInfo;
class GCArenaChallengePrizePacket;
class GCChangeReportDataPacket;

namespace handlers {

// The replay model takes the record, run state 5 follows and the battle screen is called; with
// `logLine` the information line "push battle show" is written. A null record starts nothing.
void StartReplay(std::unique_ptr<cFightInfo> record, bool logLine);

// The record a packet carries in blob form, read into a record of its own; null (and a log line)
// when the blob is refused or short, so a broken blob never starts a replay of half a record.
std::unique_ptr<cFightInfo> ReadBlobRecord(GCArenaChallengePrizePacket& packet);
std::unique_ptr<cFightInfo> ReadBlobRecord(GCChangeReportDataPacket& packet);

}  // namespace handlers
