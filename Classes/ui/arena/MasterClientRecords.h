// The championship records under the names the screens use. The wire layouts name most fields only
// by their place ("state value 1", "int32 value"); this header is our one reading of those places, so
// every championship screen agrees on which field is the stage, a slot, a winner or a power.
#pragma once

#include <cstdint>
#include <string>

#include "Master/MasterRecords.h"
#include "XGuid.h"

namespace masterrec {

// The global state.
inline int Stage(const ActivityGlogalState& s) { return s.m_state1; }  // as the store reads it for a stage push
inline X_GUID ChampionGuid(const ActivityGlogalState& s) { return s.m_player; }
inline std::string ChampionName(const ActivityGlogalState& s) { return std::string(s.m_name1.View()); }

// The bracket: quarter-finals 0..3, semi-finals 0..1, the final; null outside.
constexpr int kQuarterFinals = 4, kSemiFinals = 2;
inline const DesireFinal* QuarterFinal(const ActivityGlogalState& s, int i) {
    return i >= 0 && i < kQuarterFinals ? &s.m_finals[i] : nullptr;
}
inline const DesireFinal* SemiFinal(const ActivityGlogalState& s, int i) {
    return i >= 0 && i < kSemiFinals ? &s.m_finals[kQuarterFinals + i] : nullptr;
}
inline const DesireFinal& FinalMatch(const ActivityGlogalState& s) { return s.m_finals[kQuarterFinals + kSemiFinals]; }

// A group's winner.
inline int Slot(const GlobalDesireGroup& g) { return g.m_group; }  // 1..8 once known, 0 while open
inline X_GUID Guid(const GlobalDesireGroup& g) { return g.m_player; }
inline std::string Name(const GlobalDesireGroup& g) { return std::string(g.m_name.View()); }
inline int HeroId(const GlobalDesireGroup& g) { return g.m_value; }

// A knock-out match.
inline X_GUID GuidA(const DesireFinal& m) { return m.m_player1; }
inline X_GUID GuidB(const DesireFinal& m) { return m.m_player2; }
inline std::string NameA(const DesireFinal& m) { return std::string(m.m_name1.View()); }
inline std::string NameB(const DesireFinal& m) { return std::string(m.m_name2.View()); }
inline int HeroA(const DesireFinal& m) { return m.m_match; }
inline int HeroB(const DesireFinal& m) { return m.m_value1; }
inline int FightCount(const DesireFinal& m) { return m.m_value2; }  // as received: hold it before indexing
inline int Winner(const DesireFinal& m) { return m.m_value3; }      // 1: A won the match
// Fight i (0..kRounds-1) of the match.
inline int FightRecord(const DesireFinal& m, int i) { return m.m_roundValue1[i]; }
inline int FightWinner(const DesireFinal& m, int i) { return m.m_roundValue2[i]; }  // 1: A won it

// One fight of a list.
inline int RecordId(const MasterDesireBaseBattle& b) { return b.m_battle; }
inline X_GUID GuidA(const MasterDesireBaseBattle& b) { return b.m_player1; }
inline X_GUID GuidB(const MasterDesireBaseBattle& b) { return b.m_player2; }
inline std::string NameA(const MasterDesireBaseBattle& b) { return std::string(b.m_name1.View()); }
inline std::string NameB(const MasterDesireBaseBattle& b) { return std::string(b.m_name2.View()); }
inline int Slot(const MasterDesireBaseBattle& b) { return b.m_value1; }       // group 1..8, match 9..15
inline int StageSize(const MasterDesireBaseBattle& b) { return b.m_value2; }  // players of its group stage
inline int Winner(const MasterDesireBaseBattle& b) { return b.m_value3; }     // 1: A won

// A group member.
inline X_GUID Guid(const MasterBaseGroupPlayer& p) { return p.m_player; }
inline std::string Name(const MasterBaseGroupPlayer& p) { return std::string(p.m_name.View()); }
inline int HeroId(const MasterBaseGroupPlayer& p) { return p.m_value1; }
inline int Level(const MasterBaseGroupPlayer& p) { return p.m_value2; }
inline std::uint64_t Power(const MasterBaseGroupPlayer& p) { return static_cast<std::uint64_t>(p.m_value64); }

}  // namespace masterrec
