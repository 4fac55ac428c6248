// The magic-book store: one owned copy of the newest answer of each kind.
#include "MagicBookData.h"

#include <algorithm>

#include "MagicBook/GCMagicBookPacket.h"
#include "MagicBook/GCPowerMallDataPacket.h"
#include "MagicBook/GCRanksByTypePacket.h"

// OnPowerMallData copies the whole packet array into the summary with std::copy, which checks no
// bounds; a packet with more values than the summary would write past its end, so a mismatch stops
// the build here.
static_assert(std::tuple_size<PowerMallSummary>::value == GCPowerMallDataPacket::kSummaryCount,
              "the summary holds the answer's values");

namespace {

// The old block goes before the new one is made: some of these records are large.
template <class T>
void Replace(std::unique_ptr<T>& slot, const T& record) {
    // Assigning alone would keep both blocks alive while the new one is built. The price is that
    // `record` must not lie inside the old block, and that a pointer handed out earlier by a
    // getter dangles after this.
    slot.reset();
    slot = std::make_unique<T>(record);
}

}  // namespace

MagicBookData::MagicBookData() = default;

// Defined here and not in the header, which only forward-declares the record types: the unique_ptr
// members need the complete types to delete them.
MagicBookData::~MagicBookData() {
    Release();
}

void MagicBookData::Release() {
    bookData.reset();
    guildRanks.reset();
    levelRanks.reset();
    powerRanks.reset();
    mallSummary.reset();
    mallData.reset();
    mallRanksA.reset();
    mallRanksB.reset();
    guildRankOwn = 0;
    levelRankOwn = 0;
    powerRankOwn = 0;
    mallValue = 0;
}

void MagicBookData::OnMagicBookData(const GCMagicBookPacket* packet) {
    if (packet) Replace(bookData, packet->m_books);
}

void MagicBookData::OnRanksByTypeData(const GCRanksByTypePacket* packet) {
    if (!packet) return;
    switch (packet->m_type) {
        case GCRanksByTypePacket::kTypePower:
            Replace(powerRanks, packet->m_playerRanks);
            powerRankOwn = packet->m_ownPlace;
            break;
        case GCRanksByTypePacket::kTypeLevel:
            Replace(levelRanks, packet->m_playerRanks);
            levelRankOwn = packet->m_ownPlace;
            break;
        // Every type other than power and level is taken as a guild ranking, so a new ranking type
        // needs its own case above this.
        default:
            Replace(guildRanks, packet->m_factionRanks);
            guildRankOwn = packet->m_ownPlace;
            break;
    }
}

void MagicBookData::OnPowerMallData(const GCPowerMallDataPacket* packet) {
    if (!packet) return;
    switch (packet->m_kind) {
        case GCPowerMallDataPacket::kKindSummary: {
            PowerMallSummary summary;
            std::copy(std::begin(packet->m_summary), std::end(packet->m_summary), summary.begin());
            Replace(mallSummary, summary);
            break;
        }
        // Only this answer brings both the mall record and the value; the two purchase answers
        // below replace the record and leave mallValue as it was.
        case GCPowerMallDataPacket::kKindMall:
            Replace(mallData, packet->m_mall);
            mallValue = packet->m_value;
            break;
        case GCPowerMallDataPacket::kKindBuySpecial:
        case GCPowerMallDataPacket::kKindBuyInterval:
            Replace(mallData, packet->m_mall);
            break;
        case GCPowerMallDataPacket::kKindRankRegion:
            Replace(mallRanksA, packet->m_ranks);
            break;
        case GCPowerMallDataPacket::kKindRankTotal:
            Replace(mallRanksB, packet->m_ranks);
            break;
        case GCPowerMallDataPacket::kKindValue:
            mallValue = packet->m_value;
            break;
        // An unknown kind leaves all the stored copies untouched.
        default:
            break;
    }
}
