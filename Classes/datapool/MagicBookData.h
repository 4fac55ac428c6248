// The store of the magic book, power mall and typed rankings; filled by its packet handlers, read by the
// screens.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

struct _MAGICBOOKDB_LOAD;
struct _POWERMALL_LOAD;
struct FactionRanks;
struct PlayerLevelPowerRanks;
class GCMagicBookPacket;
class GCPowerMallDataPacket;
class GCRanksByTypePacket;

// The nine values of a power-mall summary answer; the first is shown with UI text 28205.
using PowerMallSummary = std::array<std::int32_t, 9>;

class MagicBookData {
public:
    MagicBookData();
    ~MagicBookData();
    MagicBookData(const MagicBookData&) = delete;
    MagicBookData& operator=(const MagicBookData&) = delete;

    void Initial() { Release(); }
    // Frees every copy; the own places and the mall value go to 0.
    void Release();

    // Each answer replaces the one copy of its kind; null changes nothing.
    void OnMagicBookData(const GCMagicBookPacket* packet);
    void OnRanksByTypeData(const GCRanksByTypePacket* packet);
    void OnPowerMallData(const GCPowerMallDataPacket* packet);

    // Null until an answer of the kind has arrived.
    const _MAGICBOOKDB_LOAD* getBookData() const { return bookData.get(); }
    const FactionRanks* getGuildRanks() const { return guildRanks.get(); }
    const PlayerLevelPowerRanks* getLevelRanks() const { return levelRanks.get(); }
    const PlayerLevelPowerRanks* getPowerRanks() const { return powerRanks.get(); }
    int getGuildRankOwn() const { return guildRankOwn; }
    int getLevelRankOwn() const { return levelRankOwn; }
    int getPowerRankOwn() const { return powerRankOwn; }
    const PowerMallSummary* getMallSummary() const { return mallSummary.get(); }
    const _POWERMALL_LOAD* getMallData() const { return mallData.get(); }
    const PlayerLevelPowerRanks* getMallRanksA() const { return mallRanksA.get(); }
    const PlayerLevelPowerRanks* getMallRanksB() const { return mallRanksB.get(); }
    int getMallValue() const { return mallValue; }

private:
    std::unique_ptr<_MAGICBOOKDB_LOAD> bookData;
    std::unique_ptr<FactionRanks> guildRanks;
    std::unique_ptr<PlayerLevelPowerRanks> levelRanks;
    std::unique_ptr<PlayerLevelPowerRanks> powerRanks;
    std::int32_t guildRankOwn = 0;
    std::int32_t levelRankOwn = 0;
    std::int32_t powerRankOwn = 0;
    std::unique_ptr<PowerMallSummary> mallSummary;
    std::unique_ptr<_POWERMALL_LOAD> mallData;
    std::unique_ptr<PlayerLevelPowerRanks> mallRanksA;
    std::unique_ptr<PlayerLevelPowerRanks> mallRanksB;
    std::int32_t mallValue = 0;
};
