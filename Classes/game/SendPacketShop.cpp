// The request functions of shops, recharge, VIP, gift codes, activities, sign-in, achievements,
// quests, the notice badges, the magic book, the power mall and the ranking lists.
#include <cstddef>
#include <vector>

#include "Activity/CGAskGainRechargePacket.h"
#include "Activity/CGAskHuoDongListPacket.h"
#include "Activity/CGHuoDongRewardPacket.h"
#include "Announcement/CGRequestAnnounSystemPacket.h"
#include "Charge/CGAskChargePacket.h"
#include "DataPool.h"
#include "HandBookData.h"
#include "MagicBook/CGMagicBookPacket.h"
#include "MagicBook/CGPowerMallDataPacket.h"
#include "MagicBook/CGRanksByTypePacket.h"
#include "Mail/CGAskMissionListPacket.h"
#include "Mail/CGSubmitMissionPacket.h"
#include "MessageTipData.h"
#include "QuestData.h"
#include "Rank/CGAskRankingListPacket.h"
#include "SendPacket.h"
#include "Service/CGAskAchievementPacket.h"
#include "Service/CGAskClearUINoticeDataPacket.h"
#include "Service/CGAskHandbookPacket.h"
#include "Service/CGAskLuckyDrawPacket.h"
#include "Service/CGAskLuckyLotteryPacket.h"
#include "Service/CGAskSendUINoticeDataPacket.h"
#include "Service/CGAskShopItemDataPacket.h"
#include "Service/CGBuyBearPointPacket.h"
#include "Service/CGBuyShopItemPacket.h"
#include "Service/CGGetAchievementAwardPacket.h"
#include "Service/CGGetGiftpackCardPacket.h"
#include "Service/CGUserMeiridengluPacket.h"
#include "Service/CGUserQiandaoPacket.h"
#include "Vip/CGAskVIPDataPacket.h"

void SendLogicPacket::ASKShopData(EN_BLACK_SHOP_UPDATA_TYPE kind) {
    CGAskShopItemDataPacket packet;
    packet.m_kind = kind;
    Send(packet);
}

void SendLogicPacket::BuyItem(EN_SHOP_TYPE shop, int goodsId, int count, int slot) {
    if (count <= 0) return;
    CGBuyShopItemPacket packet;
    packet.m_shop = shop;
    packet.m_goodsId = goodsId;
    packet.m_count = count;
    packet.m_slot = slot;
    Send(packet);
}

void SendLogicPacket::Charge(int chargeId) {
    CGAskChargePacket packet;
    packet.m_chargeId = chargeId;
    Send(packet);
}

void SendLogicPacket::ASKVIPData() {
    CGAskVIPDataPacket packet;
    Send(packet);
}

void SendLogicPacket::ASKLuckyLottery() {
    CGAskLuckyLotteryPacket packet;
    Send(packet);
}

void SendLogicPacket::ASKPowerMallBuySpecial(int value) {
    CGPowerMallDataPacket packet;
    packet.m_kind = CGPowerMallDataPacket::kKindBuySpecial;
    packet.m_value = value;
    Send(packet);
}

void SendLogicPacket::ASKPowerMallBuyInterval(int value) {
    CGPowerMallDataPacket packet;
    packet.m_kind = CGPowerMallDataPacket::kKindBuyInterval;
    packet.m_value = value;
    Send(packet);
}

void SendLogicPacket::ASKPowerMallRankRegion(long long region) {
    CGPowerMallDataPacket packet;
    packet.m_kind = CGPowerMallDataPacket::kKindRankRegion;
    packet.m_region =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<unsigned long long>(region)));
    Send(packet);
}

void SendLogicPacket::ASKPowerMallRankTotal() {
    CGPowerMallDataPacket packet;
    packet.m_kind = CGPowerMallDataPacket::kKindRankTotal;
    Send(packet);
}

void SendLogicPacket::GetGiftPackCard(int kind, const std::string& code) {
    if (code.empty()) return;
    CGGetGiftpackCardPacket packet;
    packet.m_kind = kind;
    packet.m_code.Set(code.c_str());
    Send(packet);
    // The code is not left lying in memory once it has gone out.
    packet.m_code.Clear();
}

void SendLogicPacket::AskHuoDong(ASK_HUODONG_TYPE kind) {
    CGAskHuoDongListPacket packet;
    packet.m_kind = static_cast<std::uint8_t>(kind);
    Send(packet);
}

void SendLogicPacket::ASKActivityAward(int tableId, int step) {
    CGHuoDongRewardPacket packet;
    packet.m_tableId = tableId;
    packet.m_step = step;
    Send(packet);
}

void SendLogicPacket::ASKRechargeGain(EM_HUODONG_DATA kind) {
    CGAskGainRechargePacket packet;
    packet.m_kind = static_cast<std::uint8_t>(kind);
    Send(packet);
}

void SendLogicPacket::ASKJinglingwang(int request) {
    CGUserQiandaoPacket packet;
    packet.m_request = request;
    Send(packet);
}

void SendLogicPacket::ASKEveryDayLand(int unused) {
    (void)unused;
    CGUserMeiridengluPacket packet;
    Send(packet);
}

void SendLogicPacket::AskAchievement() {
    CGAskAchievementPacket packet;
    Send(packet);
}

void SendLogicPacket::RequestAchievement(int first, int second) {
    CGGetAchievementAwardPacket packet;
    packet.m_first = first;
    packet.m_second = second;
    Send(packet);
}

void SendLogicPacket::AskQuest() {
    DataPool* pool = DataPool::GetSingletonPtr();
    const QuestData* quests = pool ? pool->getQuestData() : nullptr;
    // The list, once it arrived, is kept up to date by the mission updates.
    if (quests && quests->getListReceived()) return;
    CGAskMissionListPacket packet;
    Send(packet);
}

void SendLogicPacket::SubmitQuest(int missionId) {
    CGSubmitMissionPacket packet;
    packet.m_missionId = missionId;
    Send(packet);
}

void SendLogicPacket::ASKHandBook() {
    DataPool* pool = DataPool::GetSingletonPtr();
    const HandBookData* handbook = pool ? pool->getHandBookData() : nullptr;
    if (!handbook || handbook->getRequested()) return;
    CGAskHandbookPacket packet;
    Send(packet);
}

void SendLogicPacket::ASKUINoticeData() {
    CGAskSendUINoticeDataPacket packet;
    Send(packet);
}

void SendLogicPacket::ASKClearUINoticeData(int index) {
    DataPool* pool = DataPool::GetSingletonPtr();
    const MessageTipData* tips = pool ? pool->getMessageTipData() : nullptr;
    if (!tips) return;
    const std::vector<int> counts = tips->getBagTipNumVec();
    if (index < 0 || static_cast<std::size_t>(index) >= counts.size()) return;
    if (counts[static_cast<std::size_t>(index)] == 0) return;
    CGAskClearUINoticeDataPacket packet;
    packet.m_flag = index;
    Send(packet);
}

void SendLogicPacket::ASKMagicBookData() {
    CGMagicBookPacket packet;
    packet.m_kind = CGMagicBookPacket::kKindData;
    Send(packet);
}

void SendLogicPacket::ASKMagicBookDecompose(int value, X_GUID item) {
    CGMagicBookPacket packet;
    packet.m_kind = CGMagicBookPacket::kKindDecompose;
    packet.m_decomposeValue = value;
    packet.m_item = item;
    Send(packet);
}

void SendLogicPacket::ASKMagicBookTakeBig(int value) {
    CGMagicBookPacket packet;
    packet.m_kind = CGMagicBookPacket::kKindTake;
    packet.m_takeValue = value;
    packet.m_takeKind = CGMagicBookPacket::kTakeBig;
    packet.m_takeSmallValue = 0;
    Send(packet);
}

void SendLogicPacket::ASKMagicBookTakeSmall(int value, int smallValue) {
    CGMagicBookPacket packet;
    packet.m_kind = CGMagicBookPacket::kKindTake;
    packet.m_takeValue = value;
    packet.m_takeKind = CGMagicBookPacket::kTakeSmall;
    packet.m_takeSmallValue = smallValue;
    Send(packet);
}

void SendLogicPacket::ASKMultiRankList(int type) {
    CGRanksByTypePacket packet;
    packet.m_type = type;
    Send(packet);
}

void SendLogicPacket::ASKRankList() {
    CGAskRankingListPacket packet;
    Send(packet);
}

void SendLogicPacket::ASKLuckyDraw() {
    CGAskLuckyDrawPacket packet;
    Send(packet);
}

void SendLogicPacket::ASKAnnouncement() {
    CGRequestAnnounSystemPacket packet;
    Send(packet);
}

void SendLogicPacket::ASKQiyuNum(int kind) {
    CGAskHuoDongListPacket packet;
    packet.m_kind = static_cast<std::uint8_t>(kind);
    Send(packet);
}

void SendLogicPacket::BuyBearPoint(int value) {
    CGBuyBearPointPacket packet;
    packet.m_value = value;
    Send(packet);
}

void SendLogicPacket::EnjoyHuoDong() {}
