// Handlers of the tower packets: each copies its values into the tower stores, then tells the screens.
#include "HandlerSupport.h"
#include "PacketHandlers.h"
#include "StairAskRandPrizeData.h"
#include "StairChartsNewData.h"
#include "StairPrizeData.h"
#include "StairRandItemData.h"
#include "StairRetEnterData.h"

using namespace handlers;

// Copies tower packets field by field into separate tower stores, then pushes the event of the
// screen concerned, if there is one. The enter store holds the current run and is shared: entering
// fills it whole, while prize and buy results later refresh parts of it. A null packet gives 0,
// and a missing store skips only its own copy.
int GCStairRetEnterPacketHandler::Execute(GCStairRetEnterPacket* packet, Player*) {
    if (!packet) return 0;
    if (StairRetEnterData* enter = Pool().getStairRetEnterData()) {
        const std::int32_t* v = packet->m_values;
        enter->m_floor = v[0];
        enter->m_attemptsLeft = v[1];
        enter->m_difficulty = v[2];
        enter->m_courage = v[3];
        enter->m_attackBonus = v[4];
        enter->m_lifeBonus = v[5];
        for (int i = 0; i < StairRetEnterData::kGroupCount; ++i) enter->m_groupIds[i] = v[6 + i];
    }
    Push(GAME_EVENT_LOSTTOWER_SHOW);
    return 1;
}

int GCStairPrizePacketHandler::Execute(GCStairPrizePacket* packet, Player*) {
    if (!packet) return 0;
    // The full result goes into the prize store. All item slots are copied, used or not, so
    // m_itemCount tells how many of them count.
    if (StairPrizeData* prize = Pool().getStairPrizeData()) {
        prize->m_floor = packet->m_prizeValue0;
        prize->m_attemptsLeft = packet->m_prizeValue1;
        prize->m_prizeValue2 = packet->m_prizeValue2;
        prize->m_prizeValue3 = packet->m_prizeValue3;
        prize->m_itemCount = packet->ItemCount();
        for (int i = 0; i < StairPrizeData::kItemCapacity; ++i) prize->m_items[i] = packet->m_items[i];
        prize->m_winFlag = packet->m_prizeFlag;
        prize->m_lossCount = packet->m_prizeValue4;
        prize->m_prizeValue5 = packet->m_prizeValue5;
        // The closing values are the group ids of the next fight; the same values go into the
        // enter store below.
        for (int i = 0; i < StairPrizeData::kGroupCount; ++i)
            prize->m_nextGroupIds[i] = packet->m_closingValues[i];
    }
    // Keeps the current run in step with the result. Difficulty and the two bonuses are not
    // written, so they keep the values set on entering or buying.
    if (StairRetEnterData* enter = Pool().getStairRetEnterData()) {
        enter->m_floor = packet->m_prizeValue0;
        enter->m_attemptsLeft = packet->m_prizeValue1;
        enter->m_courage = packet->m_prizeValue3;
        for (int i = 0; i < StairRetEnterData::kGroupCount; ++i)
            enter->m_groupIds[i] = packet->m_closingValues[i];
    }
    // No event is pushed here; the handler only leaves the data in the stores.
    return 1;
}

int GCStairAskRandPrizePacketHandler::Execute(GCStairAskRandPrizePacket* packet, Player*) {
    if (!packet) return 0;
    // The packet's content is not read: its arrival alone marks a draw as due, before the update
    // and reward events go out.
    if (StairAskRandPrizeData* ask = Pool().getStairAskRandPrizeData()) ask->m_drawDue = 1;
    Push(GAME_EVENT_LOSTTOWER_UPDATA);
    Push(GAME_EVENT_LOSTTOWER_REWARD);
    return 1;
}

int GCStairRandItemPacketHandler::Execute(GCStairRandItemPacket* packet, Player*) {
    if (!packet) return 0;
    if (StairRandItemData* item = Pool().getStairRandItemData()) {
        // The item won and the two not won are kept apart, with the chosen slot beside them.
        item->m_itemWon = packet->m_randPrize;
        item->m_itemsNotWon[0] = packet->m_itemValues[0];
        item->m_itemsNotWon[1] = packet->m_itemValues[1];
        item->m_chosenSlot = packet->m_thirdItemValue;
    }
    Push(GAME_EVENT_LOSTTOWER_GETREWARD);
    return 1;
}

int GCStairChartsDataPacketHandler::Execute(GCStairChartsDataPacket* packet, Player*) {
    if (!packet) return 0;
    if (StairChartsNewData* charts = Pool().getStairChartsNewData()) {
        // The loop bounds come from the store, so the packet's arrays must be at least as large in
        // both dimensions.
        for (int c = 0; c < StairChartsNewData::kCharts; ++c) {
            for (int e = 0; e < StairChartsNewData::kEntries; ++e) {
                const StairChartEntry& from = packet->m_charts[c][e];
                StairChartsNewEntry& to = charts->m_charts[c][e];
                to.m_player = from.m_player;
                to.m_name = from.m_name;  // both hold 32 bytes: the copy stays within the field
                // The packet's values are numbered, the store's are named: 0 is the floor, 1 the
                // score and 3 the rank. A change of the packet order must be followed here.
                to.m_floorReached = from.m_values[0];
                to.m_score = from.m_values[1];
                to.m_value2 = from.m_values[2];
                to.m_rank = from.m_values[3];
                to.m_value4 = from.m_lastValue;
            }
            charts->m_chartCounts[c] = packet->m_chartValues[c];
        }
        charts->m_chartValue = packet->m_chartValue;
    }
    Push(GAME_EVENT_LOSTTOWER_RANK);
    return 1;
}

int GCStairBuyResultPacketHandler::Execute(GCStairBuyResultPacket* packet, Player*) {
    if (!packet) return 0;
    // A result of 0 means the purchase failed: a tip is shown and the bonuses and courage stay as
    // they were. Any other result brings the new totals, which replace the old ones and are not
    // added to them.
    if (packet->m_result != 0) {
        if (StairRetEnterData* enter = Pool().getStairRetEnterData()) {
            enter->m_attackBonus = packet->m_value4;
            enter->m_lifeBonus = packet->m_value5;
            enter->m_courage = packet->m_value3;
        }
    } else {
        UiTip(18003);
    }
    // Pushed after success and failure alike.
    Push(GAME_EVENT_LOSTTOWER_UPDATA);
    return 1;
}
