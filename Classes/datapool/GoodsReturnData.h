// The goods slots of the mystery shop and of the guild shop, what was bought, the refresh countdowns
// and the currencies; the shop-data handler fills it, the two shop screens read it.
#pragma once

#include <cstdint>

#include "Service/GoodsData.h"

class GoodsReturnData {
public:
    static constexpr int kSlots = 8;

    GoodsReturnData() = default;

    // Mystery shop. A slot outside 0..7 is ignored by the setters; getGoodsData answers slot 0's
    // record for it and GetBuyData 0.
    void SetGoods(int slot, GoodsData goods);
    GoodsData getGoodsData(int slot) const;
    void SetBuyData(int slot, int value);
    int GetBuyData(int slot) const;
    // The countdown to the next refresh, in milliseconds (-1 until the server sent one).
    void SetLastUpdateTime(unsigned ms) { refreshCountdown = static_cast<std::int32_t>(ms); }
    int GetLastUpdateTime() const { return refreshCountdown; }
    void SetCurrency(unsigned value) { currency = static_cast<std::int32_t>(value); }
    int GetCurrency() const { return currency; }

    // Guild shop, the same rules.
    void SetGoodsFaction(int slot, GoodsData goods);
    GoodsData getGoodsDataFaction(int slot) const;
    void SetBuyDataFaction(int slot, int value);
    int GetBuyDataFaction(int slot) const;
    void SetLastUpdateTimeFaction(unsigned ms) { refreshCountdownFaction = static_cast<std::int32_t>(ms); }
    int GetLastUpdateTimeFaction() const { return refreshCountdownFaction; }
    void SetCurrencyFaction(unsigned value) { currencyFaction = static_cast<std::int32_t>(value); }
    int GetCurrencyFaction() const { return currencyFaction; }

    // Lowers both countdowns that are not 0; one that was above 0 stops at 0.
    void Tick(int elapsedMs);

private:
    GoodsData goods[kSlots];
    std::int32_t buyData[kSlots] = {};
    std::int32_t refreshCountdown = -1;
    std::int32_t currency = -1;
    GoodsData goodsFaction[kSlots];
    std::int32_t buyDataFaction[kSlots] = {};
    std::int32_t refreshCountdownFaction = -1;
    std::int32_t currencyFaction = -1;
};
