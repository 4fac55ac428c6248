// Handlers of the player service packets: shops, achievements, sign-in, lottery and handbook.
#include "AchievementData.h"
#include "GoodsReturnData.h"
#include "HandBookData.h"
#include "HandlerSupport.h"
#include "LoginDayData.h"
#include "LuckyData.h"
#include "MessageTipData.h"
#include "ModelValues.h"
#include "PacketHandlers.h"

using namespace handlers;

// Copies shop, notice, achievement, lottery, handbook and sign-in packets into their pooled stores
// and pushes the events of the screens that show them. A null packet gives 0; a missing store
// skips the copy but not the events. Stores that are rebuilt from a packet are reset first, then
// filled, and the screens are told last. The shop packet serves two shops through one handler,
// with the shop kind choosing both the setters and the event.
int GCSendShopItemDataPacketHandler::Execute(GCSendShopItemDataPacket* packet, Player*) {
    if (!packet) return 0;
    const bool mystery = packet->m_shopKind == 1;
    if (GoodsReturnData* shop = Pool().getGoodsReturnData()) {
        // Server seconds: a product by 1000 would overflow, and a negative value must not wrap.
        const unsigned countdownMs = static_cast<unsigned>(SecondsToCountdownMs(packet->m_secondsLeft));
        // All slots are written each time, so no goods of an earlier packet remain in this shop.
        // Any kind other than 1 goes to the faction setters.
        for (int i = 0; i < GCSendShopItemDataPacket::kSlots; ++i) {
            if (mystery) {
                shop->SetGoods(i, packet->m_goods[i]);
                shop->SetBuyData(i, packet->m_bought[i]);
            } else {
                shop->SetGoodsFaction(i, packet->m_goods[i]);
                shop->SetBuyDataFaction(i, packet->m_bought[i]);
            }
        }
        if (mystery) {
            shop->SetLastUpdateTime(countdownMs);
            shop->SetCurrency(static_cast<unsigned>(packet->m_currency));
        } else {
            shop->SetLastUpdateTimeFaction(countdownMs);
            shop->SetCurrencyFaction(static_cast<unsigned>(packet->m_currency));
        }
    }
    // The choice matches the setters above, so only the screen of the shop that changed is told.
    Push(mystery ? GAME_EVENT_SECRETSTORE_UPDATA : GAME_EVENT_FACTION_STORE_UPDATE);
    return 1;
}

int GCSendUINoticeDataPacketHandler::Execute(GCSendUINoticeDataPacket* packet, Player*) {
    if (!packet) return 0;
    if (MessageTipData* tips = Pool().getMessageTipData()) tips->load(packet);
    Push({GAME_EVENT_MAINPAGE_UPDATA, GAME_EVENT_BAGOWN_UPDATA, GAME_EVENT_ACTIVITY_QIYU_UPDATA});
    return 1;
}

int GCRetAchievementPacketHandler::Execute(GCRetAchievementPacket* packet, Player*) {
    if (!packet) return 0;
    DataPool& pool = Pool();
    if (AchievementData* achievements = pool.getAchievementData()) {
        // Reset before the loop, since AddData would otherwise add to the previous list. State and
        // time are paired by index.
        achievements->Reset();
        for (int i = 0; i < packet->Count(); ++i)
            achievements->AddData(&packet->m_states[i], &packet->m_times[i]);
        achievements->Sort();
        // The tips are worked out from the refilled, sorted store, so this must come after the
        // loop and needs the achievement store to exist.
        if (MessageTipData* tips = pool.getMessageTipData()) tips->load(achievements);
    }
    Push({GAME_EVENT_ACHIEVEMENTVIEW_UPDATA, GAME_EVENT_COLLECTION_ACTIVITY_UPDATA,
          GAME_EVENT_TASKINFO_UPDATA, GAME_EVENT_SECRETSTORE_UPDATA, GAME_EVENT_MAINPAGE_UPDATA});
    return 1;
}

int GCRetLuckyDrawPacketHandler::Execute(GCRetLuckyDrawPacket* packet, Player*) {
    // Only acknowledges the packet: no store is changed and no event pushed.
    return packet ? 1 : 0;
}

int GCRetLuckyLotteryPacketHandler::Execute(GCRetLuckyLotteryPacket* packet, Player*) {
    if (!packet) return 0;
    if (LuckyData* lucky = Pool().getLuckyData()) {
        // Must precede the setters, so that clearing the old draw cannot touch the new one.
        lucky->Relese();
        // The draw travels as the gold won, then its critical multiplier.
        lucky->setBaoji(packet->m_second);
        // The order on the wire is the reverse of the calls here: m_first is the gold, m_second
        // the multiplier.
        lucky->setGold(packet->m_first);
    }
    Push(GAME_EVENT_TIPITEM_SHOW);
    return 1;
}

int GCHandbookPacketHandler::Execute(GCHandbookPacket* packet, Player*) {
    if (!packet) return 0;
    if (HandBookData* books = handlers::Pool().getHandBookData()) books->load(packet);
    handlers::Push({GAME_EVENT_BAGOWN_UPDATA, GAME_EVENT_USEITEM_UPDATA});
    return 1;
}

int GCSendAchieveIDPacketHandler::Execute(GCSendAchieveIDPacket* packet, Player*) {
    if (!packet) return 0;
    // The id travels as event text, so this effect needs no store and is pushed even when the tip
    // store is absent.
    PushText(GAME_EVENT_ACHIEVEMENTEFFECT_UPDATA, UtilTools::IntToString(packet->m_achievementId));
    // Loaded before the main page event, so the page finds the new tip when it is told.
    if (MessageTipData* tips = Pool().getMessageTipData()) tips->load(packet->m_achievementId);
    Push(GAME_EVENT_MAINPAGE_UPDATA);
    return 1;
}

int GCUserQiandaoPacketHandler::Execute(GCUserQiandaoPacket* packet, Player*) {
    if (!packet) return 0;
    if (LoginDayData* days = Pool().getLoginDayData()) {
        days->setMtype(packet->m_kind);
        // Only a reward packet fills the id and count; for other kinds the store keeps its earlier
        // values, so readers must check the type first.
        if (packet->m_kind == GCUserQiandaoPacket::kReward) {
            days->setTableid(packet->m_rewardId);
            days->setCount(packet->m_rewardCount);
        }
    }
    Push(GAME_EVENT_ITEM_BOX_TIP);
    return 1;
}

int GCSendQiandaoToClientPacketHandler::Execute(GCSendQiandaoToClientPacket* packet, Player*) {
    if (!packet) return 0;
    if (LoginDayData* days = Pool().getLoginDayData()) {
        // Released first, then all five sign-in values are set again from this packet.
        days->Release();
        days->setCurday(packet->m_currentDay);
        days->setCangetAward(packet->m_canTake);
        days->setIsQian(packet->m_signedToday);
        days->setQianBox(packet->m_boxState);
        days->setQianDay(packet->m_daysSigned);
    }
    Push(GAME_EVENT_COLLECTION_ACTIVITY_UPDATA);
    Push(GAME_EVENT_ACTIVITY_QIYU_DAOZEI_UPDATA);
    return 1;
}

int GCUserMeiridengluPacketHandler::Execute(GCUserMeiridengluPacket* packet, Player*) {
    if (!packet) return 0;
    bool any = false;
    // The values are only tested, not stored: 0, 0, 5 shows the box, while zeros or negative
    // numbers alone push nothing. The packet counts as handled either way.
    for (std::int32_t value : packet->m_values) any = any || value > 0;
    if (any) Push(GAME_EVENT_ITEM_BOX_TIP);
    return 1;
}
