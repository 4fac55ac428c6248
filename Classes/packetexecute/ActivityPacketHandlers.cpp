// Handlers of the activity, adventure, VIP, ranking, tournament, rune-loot, magic-book, power-mall
// and championship packets.
#include <cstring>
#include <memory>
#include <vector>

#include "AdventureData.h"
#include "BattleData.h"
#include "BothFightNameData.h"
#include "FightInfo.h"
#include "GetGoods.h"
#include "HandlerSupport.h"
#include "MagicBookData.h"
#include "MagnificentMatchData.h"
#include "MasterClientData.h"
#include "ModelValues.h"
#include "NewActivityData.h"
#include "NewGoodsData.h"
#include "PacketHandlers.h"
#include "PaidPressGate.h"
#include "PlayerData.h"
#include "Ranklistdata.h"
#include "ReplayStart.h"
#include "RuneData.h"
#include "VIPData.h"
#include "arena/MasterClientListUIView.h"
#include "system/Console.h"

using namespace handlers;

// Carries the content of server packets into the records held by the data pool, and in many cases
// then pushes an event for the screens. Where both happen, the data is written before its event,
// so a listener finds the new values. Mask bits tell which fields a packet carries, and a field is
// read only when its bit is set. A null packet gives 0; a missing record either gives 0 too or is
// skipped while the events still go out.
int GCHuoDongListPacketHandler::Execute(GCHuoDongListPacket* packet, Player*) {
    if (!packet) return 0;
    NewActivityData* activities = Pool().getNewActivityData();
    if (!activities) return 0;
    // A list without activities keeps the ones held.
    if ((packet->m_mask & GCHuoDongListPacket::kMaskActivities) && packet->m_activityCount > 0) {
        // Release comes before the loop, so the new list takes the place of the old one and is not
        // added to it.
        activities->Release();
        for (int i = 0; i < packet->ActivityCount(); ++i) activities->setHuoDong(&packet->m_activities[i]);
    }
    // Independent of the activity list: a packet may bring either part alone. Record and time of
    // one recruit kind share the same index.
    if (packet->m_mask & GCHuoDongListPacket::kMaskRecruit) {
        for (int kind = 0; kind < GCHuoDongListPacket::kRecruitKinds; ++kind) {
            activities->setRecord(&packet->m_gemRecords[kind], kind);
            activities->setRecordTime(&packet->m_recruitTimes[kind], kind);
        }
    }
    return 1;
}

namespace {

// One change reaches one activity line: the first value is the line's step state, and a change to
// state 1 brings the line's begin and end times.
void ApplyStateChange(const HuoDongStateChange& change, HuoDongSingle& line) {
    line.state = change.m_state;
    line.stepState = change.m_value2;
    // In any other state values 3 and 4 are not read, and the line keeps the times it has.
    if (change.m_state == HuoDongStateChange::kStateWithMoreValues) {
        line.beginTime = change.m_value3;
        line.endTime = change.m_value4;
    }
}

}  // namespace

int GCHuoDongStateChangePacketHandler::Execute(GCHuoDongStateChangePacket* packet, Player*) {
    if (!packet) return 0;
    NewActivityData* activities = Pool().getNewActivityData();
    if (!activities) return 0;
    // Changes are applied in packet order and are not rolled back. Of three changes whose second
    // names an unknown activity, the first stays applied and the third is not reached.
    for (int i = 0; i < packet->Count(); ++i) {
        const HuoDongStateChange& change = packet->m_changes[i];
        const std::vector<HuoDongSingle*> lines = activities->getHuoDongWithTableId(change.m_tableId);
        // An activity the client does not hold ends the packet, without the closing log line.
        if (lines.empty()) return 1;
        // The two values that always travel are the line index (-1: every line) and the first value.
        const int index = change.m_value1;
        if (index == -1) {
            // For -1 the same state and step go to each line held under this table id.
            for (HuoDongSingle* line : lines) ApplyStateChange(change, *line);
        } else if (index >= 0 && index < static_cast<int>(lines.size())) {
            // With three lines the valid indexes are 0 to 2; an index of 3 or -2 is passed over
            // and the next change is still handled.
            ApplyStateChange(change, *lines[static_cast<std::size_t>(index)]);
        }
    }
    sys::ConsoleLog("GCHuoDongStateChangePacketHandler::Execute");
    return 1;
}

int GCHuoDongRewardPacketHandler::Execute(GCHuoDongRewardPacket* packet, Player*) {
    if (!packet) return 0;
    if (NewGoodsData* goods = Pool().getNewGoodsData()) {
        // The list is released first, so it is rebuilt from this reward alone and does not mix
        // with an earlier one.
        goods->Release();
        const std::uint16_t mask = packet->m_mask;
        // A currency is listed with its kind as its table id.
        if (mask & GCHuoDongRewardPacket::kMaskPoints) {
            goods->setPoint(packet->m_points);
            goods->addUseItem(3, packet->m_points, 3, 0);
        }
        if (mask & GCHuoDongRewardPacket::kMaskGold) {
            goods->setGoldNum(packet->m_gold);
            goods->addUseItem(1, packet->m_gold, 1, 0);
        }
        if (mask & GCHuoDongRewardPacket::kMaskGems) {
            goods->setGemNum(packet->m_gems);
            goods->addUseItem(2, packet->m_gems, 2, 0);
        }
        if (mask & GCHuoDongRewardPacket::kMaskBadges) {
            goods->setHzNum(packet->m_badges);
            goods->addUseItem(0, packet->m_badges, 0, 0);
        }
        if (mask & GCHuoDongRewardPacket::kMaskItems) {
            for (const HuoDongRewardItem& item : packet->m_items) {
                // A table id of -1 marks an entry without an item. Items go in with 5 as third
                // argument where the currencies use 0 to 3, so an item with table id 2 is not
                // mixed up with the gems.
                if (item.m_tableId != -1) goods->addUseItem(item.m_tableId, item.m_count, 5, 0);
            }
        }
    }
    // Pushed even when the goods record is missing, unlike in the handlers that return 0 in that
    // case.
    Push(GAME_EVENT_HUODONG_TIP);
    return 1;
}

int GCExplorePacketHandler::Execute(GCExplorePacket* packet, Player*) {
    if (!packet) return 0;
    DataPool& pool = Pool();
    const std::uint16_t mask = packet->m_mask;
    AdventureData* adventure = pool.getAdventureData();
    if (adventure) {
        // Release has to come before the setters, which fill the record again from the fields this
        // packet carries.
        adventure->Release();
        if (mask & GCExplorePacket::kMaskTimesLeft) adventure->setResidueTimes(packet->m_timesLeft);
        if (mask & GCExplorePacket::kMaskGold) adventure->setGold(packet->m_gold);
        if (mask & GCExplorePacket::kMaskExp) adventure->setExp(packet->m_exp);
        if (mask & GCExplorePacket::kMaskPurchases) adventure->setBuyNum(packet->m_purchases);
        if (mask & GCExplorePacket::kMaskCriticals) adventure->setBaojiNum(packet->m_criticals);
        if (mask & GCExplorePacket::kMaskRestTime)
            adventure->setRestTime(SecondsToCountdownMs(packet->m_restSeconds));
    }
    if (mask & GCExplorePacket::kMaskItems) {
        if (adventure) adventure->setCount(packet->ItemCount());
        auto goods = std::make_unique<GetGoods>();
        ObjectManager* objects = pool.getObjectManager();
        // Without an object manager the loop does not run, but the empty list is still stored and
        // its event pushed.
        for (int i = 0; i < packet->ItemCount() && objects; ++i) {
            const ExploreItem& entry = packet->m_items[i];
            // Negative ids must be dropped before the cast below, which would turn -1 into
            // 4294967295.
            if (entry.m_tableId < 0) continue;
            const auto id = static_cast<unsigned>(entry.m_tableId);
            // A common item goes to container 0, equipment to container 1; ids of neither are skipped.
            if (Item* item = objects->FindFakeItem(id, ObjectManager::common)) {
                goods->addResolveItem(item, entry.m_count, EM_ITEM_CONTAINER_TYPE(0));
            } else if (Item* equip = objects->FindFakeItem(id, ObjectManager::equipment)) {
                goods->addResolveItem(equip, entry.m_count, EM_ITEM_CONTAINER_TYPE(1));
            }
        }
        // Ownership passes to the pool here, so the local pointer is empty afterwards. The list is
        // in place before the item tip is announced.
        pool.setGetGoods(std::move(goods));
        Push(GAME_EVENT_ITEM_BOX_TIP);
    } else if (mask & (GCExplorePacket::kMaskGold | GCExplorePacket::kMaskExp)) {
        // Gold or experience without items still brings up the item tip. The else keeps a packet
        // with both from pushing the event twice.
        Push(GAME_EVENT_ITEM_BOX_TIP);
    }
    Push(GAME_EVENT_EXPLORE_TIP);
    return 1;
}

int GCSendVIPDataPacketHandler::Execute(GCSendVIPDataPacket* packet, Player*) {
    if (!packet) return 0;
    ObjectSelf* self = handlers::Self();
    PlayerData* player = self ? self->GetPlayerData() : nullptr;
    // The record makes its VIP data when it starts; without it there is nothing to write into.
    VIPData* vip = player ? player->getVIPData() : nullptr;
    if (!vip) return 0;
    const std::uint32_t mask = packet->m_mask;
    // Each value is set only when its bit is there, so a packet that brings just the level leaves
    // the stored experience and counts as they were.
    if (mask & GCSendVIPDataPacket::kMaskLevel) vip->setVipLvl(packet->m_vipLevel);
    if (mask & GCSendVIPDataPacket::kMaskExp) vip->setVipExp(packet->m_vipExp);
    if (mask & GCSendVIPDataPacket::kMaskAdventureTimes) vip->setAdventureTimes(packet->m_adventureTimes);
    if (mask & GCSendVIPDataPacket::kMaskPhysicalTimes) vip->setPhysicalTimes(packet->m_physicalTimes);
    if (mask & GCSendVIPDataPacket::kMaskBuyRuneTimes)
        vip->setVipBuyRuneTime(static_cast<unsigned>(packet->m_buyRuneTimes));
    if (mask & GCSendVIPDataPacket::kMaskArenaTimes) vip->setArenaTimes(packet->m_arenaTimes);
    if (mask & GCSendVIPDataPacket::kMaskMakeFortuneTimes)
        vip->setMakeFortuneTimes(packet->m_makeFortuneTimes);
    if (mask & GCSendVIPDataPacket::kMaskGiftData)
        vip->setGiftData(static_cast<unsigned>(packet->m_giftData));
    if (mask & GCSendVIPDataPacket::kMaskGainPowerTimes) {
        vip->setGainPowerTimes(packet->m_gainPowerTimes);
        // This count and the next one each announce themselves with an event of their own; the
        // fields above are stored without one.
        handlers::Push(GAME_EVENT_GOODFRIEND_UPDATA);
    }
    if (mask & GCSendVIPDataPacket::kMaskLockeyTimes) {
        vip->setLockeyTimes(packet->m_lockeyTimes);
        handlers::Push(GAME_EVENT_NEWACTIVITY_UPDATA);
    }
    return 1;
}

int GCSendRankingListPacketHandler::Execute(GCSendRankingListPacket* packet, Player*) {
    if (!packet) return 0;
    if (Ranklistdata* ranks = Pool().getRanklistdata()) {
        ranks->OnServerData(packet);
        // The two rank values are copied here, apart from the list that OnServerData takes in. No
        // event follows.
        ranks->m_rankValue1 = packet->m_rankValue1;
        ranks->m_rankValue2 = packet->m_rankValue2;
    }
    return 1;
}

int GCMagnificentMatchPacketHandler::Execute(GCMagnificentMatchPacket* packet, Player*) {
    if (!packet) return 0;
    MagnificentMatchData* match = Pool().getMagnificentMatchData();
    if (!match) return 0;
    const char* data = packet->Data();
    const int length = packet->DataLength();
    const int state = packet->m_state;
    // Set before the kind is looked at, so even a packet of an unknown kind updates the match
    // state.
    match->setMatchState(state);
    switch (packet->m_kind) {
        case 1:
            // State 1 selects data type 0 and the match entry; any other state selects type 1 and
            // the qualifier entry.
            if (state == 1) {
                match->setDataType(0);
                if (MatchEnter* enter = match->getMatchEnter()) enter->load(data, length);
            } else {
                match->setDataType(1);
                if (QualifierEnter* enter = match->getQualifierEnter()) enter->load(data, length);
            }
            // The same bytes are loaded a second time, now into the match itself. This kind
            // returns from inside the switch because it pushes the show event instead of the
            // update event below.
            match->load(data, length);
            Push(GAME_EVENT_TOURNAMENT_SHOW);
            return 1;
        case 2:
            match->setDataType(2);
            break;
        case 3: {
            // The first value of the area; an area too short for it reads as 0.
            std::int32_t first = 0;
            // The area is a plain char buffer with no promised alignment, so the value is copied
            // out and not read through an int pointer.
            if (length >= 4) std::memcpy(&first, data, sizeof first);
            // The sum is made in long long so that the largest 32-bit value cannot overflow. With
            // state 4, a first value of 3 gives 4 >= 4 and type 5, while 2 gives 3 and type 4. An
            // area too short counts as 0, so state 1 gives type 5 and state 2 gives type 4.
            const int type = static_cast<long long>(first) + 1 >= state ? 5 : 4;
            match->setDataType(type);
            match->setTableViewDataType(type);
            break;
        }
        // Kind 4 changes only the state: the data type stays, the area is not loaded, but the
        // update event still goes out.
        case 4:
            break;
        case 5:
            match->setDataType(7);
            break;
        case 6:
            match->setDataType(3);
            match->setTableViewDataType(3);
            break;
        default:
            // An unknown kind loads nothing and pushes no event.
            return 1;
    }
    if (packet->m_kind != 4) match->load(data, length);
    Push(GAME_EVENT_TOURNAMENT_UPDATE);
    return 1;
}

int GCRetRuneLootListPacketHandler::Execute(GCRetRuneLootListPacket* packet, Player*) {
    if (!packet) return 0;
    if (RuneData* runes = Pool().getRuneData()) {
        runes->Release();
        // The packet's own count is stored separately from the number of players passed on the
        // next line.
        runes->setMcount(packet->m_count);
        runes->setRuneInfo(packet->m_players, packet->Count());
    }
    Push(GAME_EVENT_RUNE_PLAER_UPDATA);
    return 1;
}

int GCRetRuneLootResultHandler::Execute(GCRetRuneLootResult* packet, Player*) {
    if (!packet) return 0;
    if (NewGoodsData* goods = Pool().getNewGoodsData()) {
        // This is the same goods record the activity reward fills, so whichever packet comes last
        // decides its content.
        goods->Release();
        for (int i = 0; i < packet->Count(); ++i) {
            const RuneLootResultEntry& entry = packet->m_entries[i];
            // Unlike the activity reward, which passes 0, each entry hands on its own flag as the
            // fourth argument.
            if (entry.m_tableId != -1) goods->addUseItem(entry.m_tableId, entry.m_count, 5, entry.m_flag);
        }
    }
    return 1;
}

int GCPowerMallDataPacketHandler::Execute(GCPowerMallDataPacket* packet, Player*) {
    if (!packet) return 0;
    if (MagicBookData* book = Pool().getMagicBookData()) book->OnPowerMallData(packet);
    if (packet->m_kind == GCPowerMallDataPacket::kKindBuySpecial ||
        packet->m_kind == GCPowerMallDataPacket::kKindBuyInterval) {
        // Only the two purchase kinds show a message; the update event below is pushed for every
        // kind. An empty text gives no tip.
        const std::string text = LangText(100);
        if (!text.empty()) Tip(text);
    }
    Push(GAME_EVENT_POWER_STORE_UPDATE);
    return 1;
}

int GCMagicBookPacketHandler::Execute(GCMagicBookPacket* packet, Player*) {
    if (!packet) return 0;
    if (MagicBookData* book = Pool().getMagicBookData()) book->OnMagicBookData(packet);
    // The gate and the main screen have separate events, so both are pushed after the book has
    // taken in the data.
    Push(GAME_EVENT_MAGIC_BOOK_GATE_UPDATE);
    Push(GAME_EVENT_MAGIC_BOOK_MAIN_UPDATE);
    return 1;
}

int GCRanksByTypePacketHandler::Execute(GCRanksByTypePacket* packet, Player*) {
    if (!packet) return 0;
    if (MagicBookData* book = Pool().getMagicBookData()) book->OnRanksByTypeData(packet);
    Push(GAME_EVENT_MULTI_RANK_LIST_UPDATE);
    return 1;
}

int MCMasterTestPacketHandler::Execute(MCMasterTestPacket* packet, Player*) {
    if (!packet) return 0;
    if (MasterClientData* master = Pool().getMasterClientData()) master->OnMasterClientData(packet);
    const int result = packet->m_result;
    // The bet's answer, whatever it says, frees the guess screen's held press.
    if (packet->m_subCode == 5) PaidPressGate::ResultArrived();
    // Starts as true so that a refused request always tries to show its text. The accepted answers
    // that open or refresh a screen without a message switch it off.
    bool resultTip = true;
    // Accepted results are 0 and 5000 to 6998, both ends included. A result such as 4999 or 6999
    // skips the switch, so no screen event is pushed and only the result's text may appear.
    if (result == 0 || (result >= 5000 && result <= 6998)) {
        switch (packet->m_subCode) {
            case 0:
                Push(GAME_EVENT_MASTER_CLIENT_SIGN_UPDATE);
                break;
            case 1:
                // The stage decides: the sign-up screen only in stage 0, whether signed up or not.
                Push(packet->m_globalState.m_state1 != 0 ? GAME_EVENT_MASTER_CLIENT_MAIN_SHOW
                                                         : GAME_EVENT_MASTER_CLIENT_SIGN_SHOW);
                resultTip = false;
                break;
            case 2:
            case 3:
                // The layer type is a static of the view, so it must be set before the event that
                // shows the list: sub-code 2 gives 1 and sub-code 3 gives 2.
                MasterClientListUIView::CREATE_LAYER_TYPE = packet->m_subCode == 2 ? 1 : 2;
                Push(GAME_EVENT_MASTER_CLIENT_LIST_SHOW);
                resultTip = false;
                break;
            case 4:
                // The names are stored before the replay starts; without their record the replay
                // still runs.
                if (BothFightNameData* names = Pool().getBothFightNameData()) {
                    names->m_firstName = packet->m_name1;
                    names->m_secondName = packet->m_name2;
                }
                // The packet goes back to its pool: the replay keeps a copy.
                StartReplay(CopyFightRecord(packet->m_fightInfo), false);
                resultTip = false;
                break;
            case 5:
            case 7:
                // Nothing is pushed for these two, so the text of the result is the only answer on
                // the screen.
                break;
            case 6:
                Push(GAME_EVENT_MASTER_CLIENT_MAIN_UPDATE);
                Push(GAME_EVENT_MASTER_CLIENT_SIGN_UPDATE);
                // The sign and main screens are each sent two events, a plain update and an ASK
                // one.
                Push(GAME_EVENT_MASTER_CLIENT_MAIN_UPDATE_ASK);
                Push(GAME_EVENT_MASTER_CLIENT_SIGN_UPDATE_ASK);
                resultTip = false;
                break;
            case 9:
                Push(GAME_EVENT_MASTER_CLIENT_GROUP_SHOW);
                resultTip = false;
                break;
            default:
                // An accepted result with an unknown sub-code stays silent.
                resultTip = false;
                break;
        }
    }
    if (resultTip) {
        const std::string text = LangText(result);
        // A result without a text in the table shows nothing, so 0 or an unlisted code does not
        // bring up an empty tip.
        if (!text.empty()) Tip(text);
    }
    return 1;
}
