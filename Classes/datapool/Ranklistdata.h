// Ranklistdata: the fight-power and campaign rankings of the last ranking answer, kept as copies
// (the answer's packet object is rebuilt for the next one and freed by the network's release).
#pragma once

#include <vector>

#include "Rank/RankingListRecords.h"

class GCSendRankingListPacket;

class Ranklistdata {
public:
    static constexpr int kCapacity = 100;

    Ranklistdata() = default;

    // Both lists and both values emptied.
    void Initial() { Release(); }
    void Release();
    // Replaces both lists: at most 100 fight-power entries, then at most 100 campaign entries less
    // those whose fourth value or the value after it is negative; and the two ranking values. A null
    // packet leaves the lists empty.
    void OnServerData(const GCSendRankingListPacket* packet);

    const std::vector<RankingListFightData>& GetFightRanks() const { return m_fightRanks; }
    const std::vector<RankingListCopyScenetData>& GetCopySceneRanks() const { return m_copySceneRanks; }

    int m_rankValue1 = 0;
    int m_rankValue2 = 0;

private:
    std::vector<RankingListCopyScenetData> m_copySceneRanks;  // best first
    std::vector<RankingListFightData> m_fightRanks;           // best first
};
