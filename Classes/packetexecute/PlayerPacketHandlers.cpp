// Handlers of the player record, chat and equipment-manufacture packets.
#include <cstdint>
#include <string>
#include <vector>

#include "ChatData.h"
#include "DataBaseSystem.h"
#include "GuideData.h"
#include "HandlerSupport.h"
#include "LoginData.h"
#include "MainNavgView.h"
#include "ModelValues.h"
#include "PacketHandlers.h"
#include "PlayerData.h"
#include "RechargeData.h"
#include "SendPacket.h"
#include "SystemTimer.h"
#include "main.h"
#include "stage/Stage.h"
#include "system/Console.h"

namespace {

// Applies the server's player record, chat messages and manufacture list to the pooled stores and
// pushes the matching screen events. The player record is partial: a mask tells which fields were
// sent, and the helpers here turn its level and time stamps into unlock requests and countdowns.
// Once the fields are stored, the role may be reported to the host, which relies on the name and
// level being written first. The arena flags and the just-entered flag are shared state that lets
// each request go out once.
constexpr int kNewSystemTable = 44;  // NewSystem.tab: cell 1 the level a feature opens at

// Row `key`'s opening level; -1 without the row.
int NewSystemLevel(const DataBase& table, int key) {
    const DBRecord row = table.GetRecordByIndexKey(key);
    // The -1 also serves as the fallback of the cell read. Callers must test for >= 0 first,
    // because every level would pass a comparison with -1.
    return row ? row.GetInt(1, -1) : -1;
}

// The arena opens at row 1's level (and is asked for once); rows 5 and 8 close the pending flags.
void CheckArenaUnlock(int level) {
    DataBaseSystem* tables = DataBaseSystem::GetSingletonPtr();
    const DataBase* table = tables ? tables->GetDataBase(kNewSystemTable) : nullptr;
    if (!table) return;
    const int arenaLevel = NewSystemLevel(*table, 1);
    // With row 1 at level 10, a pending flag of 1 and a player at level 12, the request is sent
    // and the flag drops to 0, so the next level update does not ask again.
    if (handlers::ArenaUnlock::pendingArena == 1 && arenaLevel >= 0 && level >= arenaLevel) {
        SendLogicPacket::EnterArena();
        handlers::ArenaUnlock::pendingArena = 0;
    }
    // Row 5 clears the same flag without a request. It comes after the row 1 check, so a player
    // who reaches both levels at once still gets the request sent.
    const int fifthLevel = NewSystemLevel(*table, 5);
    if (fifthLevel >= 0 && level >= fifthLevel) handlers::ArenaUnlock::pendingArena = 0;
    const int eighthLevel = NewSystemLevel(*table, 8);
    if (handlers::ArenaUnlock::pendingSecond == 1 && eighthLevel >= 0 && level >= eighthLevel)
        handlers::ArenaUnlock::pendingSecond = 0;
}

// The rune-loot rest: until the stamp, 0 once it has passed (stamps compare as unsigned yyMMddHHmm).
unsigned RuneRestMs(std::uint32_t stamp) {
    if (stamp == 0) return 0;
    const int now = SystemTimer::GetSingleton()->GetCurrentHourMinute();
    // Such stamps can exceed the int range: 2501011230 is above 2147483647 and would be negative
    // as an int. Comparing both sides as unsigned keeps them in time order.
    if (stamp < static_cast<std::uint32_t>(now)) return 0;
    return static_cast<unsigned>(
        SecondsToCountdownMs(SystemTimer::GetDiffTimes(now, static_cast<int>(stamp))));
}

// The rest of the hour that started at the stamp; 0 once the hour is over.
unsigned HourRestMs(std::int32_t stamp) {
    if (stamp == 0) return 0;
    const int now = SystemTimer::GetSingleton()->GetCurrentHourMinute();
    // The stamp comes first here, since the elapsed time is wanted: 600 seconds gone leaves 3000,
    // 4000 gone gives -400. The signed 64-bit value reaches SecondsToCountdownMs before the cast
    // to unsigned, so a negative rest is still recognisable there.
    const std::int64_t rest = 3600 - static_cast<std::int64_t>(SystemTimer::GetDiffTimes(stamp, now));
    return static_cast<unsigned>(SecondsToCountdownMs(rest));
}

// The host learns the role once per entering the game, with the level it has.
void SubmitRole(PlayerData& player) {
    LoginData* login = handlers::Pool().getLoginData();
    // Returning here leaves the just-entered flag up, so a record that arrives before the level is
    // known only postpones the report to a later packet.
    if (!login || !login->getJustEntered() || player.GetLevel() <= 0) return;
    std::string roleName = player.getName();
    // A name from the server wins and is saved when it differs from the stored one; without it the
    // saved login name is reported.
    if (!roleName.empty()) {
        if (roleName != login->getLoginName()) {
            login->setLoginName(roleName);
            login->SaveLoginName();
        }
    } else {
        roleName = login->getLoginName();
    }
    SubmitExtendData(login->getUserId(), roleName, player.GetLevel(), login->getServerId(),
                     login->GetServerName());
    // Cleared only after the submission; this is what limits the report to one per entry.
    login->setJustEntered(0);
}

}  // namespace

int GCRetHumanDetailAttrPacketHandler::Execute(GCRetHumanDetailAttrPacket* packet, Player*) {
    if (!packet) return 0;
    ObjectSelf* self = handlers::Self();
    // A record for another GUID is refused before any field is written.
    if (!self || self->GetGUID() != packet->m_player) return 0;
    PlayerData* player = self->GetPlayerData();
    if (!player) return 0;

    // Each bit says whether its field was sent. A field with a clear bit must be skipped, or the
    // stored value would be overwritten by one the server did not send.
    const BitFlag64& mask = packet->m_mask;
    if (mask.isSetBit(0)) {
        player->setName(std::string(packet->m_name.View()).c_str());
        handlers::Push(GAME_EVENT_USER_INFO_UPDATA);
    }
    if (mask.isSetBit(1)) {
        player->SetLevel(packet->m_level);
        GetPlayerLevel(packet->m_level);
        // Run on each packet that carries a level, not only on a level-up; the pending flags
        // prevent repeated requests.
        CheckArenaUnlock(packet->m_level);
    }
    if (mask.isSetBit(3)) player->SetExp(packet->m_exp);
    if (mask.isSetBit(5)) player->setBadge(packet->m_badge);
    if (mask.isSetBit(6)) {
        player->SetGold(packet->m_gold);
        handlers::Push(
            {GAME_EVENT_COLLECTION_ACTIVITY_UPDATA, GAME_EVENT_MESSAGE_UPDATA, GAME_EVENT_COMPOSE_UPDATA});
    }
    if (mask.isSetBit(7)) {
        player->SetGem(packet->m_gems);
        handlers::Push(GAME_EVENT_MESSAGE_UPDATA);
    }
    if (mask.isSetBit(8)) player->setBadgeRank(packet->m_badgeRank);
    if (mask.isSetBit(9)) player->SetActionPoint(packet->m_actionPoints);
    if (mask.isSetBit(10)) player->SetActionPointBuyTimes(packet->m_actionPointCountdown);
    if (mask.isSetBit(13)) player->SetAdventureTimes(packet->m_adventureTimes);
    if (mask.isSetBit(14)) player->SetRockLeftTime(packet->m_rockTimeLeft);
    if (mask.isSetBit(27)) {
        player->SetFightHero(packet->m_mainLineUp, EN_HUMAN_MATRIX_BATTLE);
        handlers::Push({GAME_EVENT_TEAMLIST_UPDATA, GAME_EVENT_HEROTEAMLIST_UPDATA});
    }
    if (mask.isSetBit(28)) {
        player->SetFriendTroops(packet->m_friendTroops);
        handlers::Push(GAME_EVENT_SMALLFRIEND_UPDATA);
    }
    if (mask.isSetBit(29)) {
        player->SetFightHero(packet->m_secondLineUp, EN_HUMAN_MATRIX_SECOND);
        handlers::Push(GAME_EVENT_TEAMLIST_UPDATA);
    }
    if (mask.isSetBit(30)) player->SetDetailInt(30, packet->m_figureHeroId);
    // These detail values are stored under their mask bit number, so the key and the tested bit
    // must stay equal.
    if (mask.isSetBit(26)) player->SetDetailInt(26, packet->m_value26);
    if (mask.isSetBit(31)) player->setBagSize(packet->m_bagSize);
    if (mask.isSetBit(32)) player->setEquipSize(packet->m_equipBagSize);
    if (mask.isSetBit(33)) player->setHeroBagSize(packet->m_heroBagSize);
    if (mask.isSetBit(43)) {
        if (GuideData* guide = handlers::Pool().getGuideData()) guide->SetTipGroup(packet->m_tipGroup);
    }
    if (mask.isSetBit(59)) player->SetMaxCopySceneGroupID(packet->m_maxNormalGroup);
    if (mask.isSetBit(58)) player->SetMaxCopySceneGroupIDS(packet->m_maxHardGroups);
    if (mask.isSetBit(41)) player->SetCombatPower(static_cast<std::int64_t>(packet->m_value41));
    if (mask.isSetBit(60)) player->SetDetailInt64(static_cast<std::int64_t>(packet->m_value60));
    if (mask.isSetBit(44)) player->setHeadIconId(packet->m_headIconId);
    if (mask.isSetBit(50)) player->SetDetailInt(50, packet->m_value50);
    if (mask.isSetBit(46)) player->SetDetailInt(46, packet->m_value46);
    // The player keeps the remaining milliseconds, not the stamp, so the value is relative to the
    // moment this packet is handled.
    if (mask.isSetBit(48)) player->setRunetimes(RuneRestMs(packet->m_runeTimes));
    if (mask.isSetBit(34)) {
        // Bit 34 covers a block whose values are read by byte offset: a count, an hour stamp
        // turned into a countdown, and two counters.
        player->settimesNum(packet->BlockInt32(GCRetHumanDetailAttrPacket::kTimesNumberOffset));
        player->settimeNum(HourRestMs(packet->BlockInt32(GCRetHumanDetailAttrPacket::kTimeNumberOffset)));
        // The two further values of the block are the lottery's counters, 284 the first.
        const auto& counters = GCRetHumanDetailAttrPacket::kExtraValueOffsets;
        player->setRecruitNums(packet->BlockInt32(counters[0]), packet->BlockInt32(counters[1]));
    }

    // Called whatever the mask holds, with the whole packet.
    if (RechargeData* recharge = player->getRechargeData()) recharge->load(packet);
    // Must follow the mask fields, as it reads the name and level this packet may just have set.
    SubmitRole(*player);

    // These events and the batch below go out even when few bits were set, in addition to those
    // pushed per field.
    handlers::Push({GAME_EVENT_MAINPAGE_UPDATA, GAME_EVENT_TEAMLIST_UPDATA, GAME_EVENT_LEVELLIST_UPDATA,
                    GAME_EVENT_ACTIVITY_QIYU_DAOZEI_UPDATA, GAME_EVENT_ACTIVITY_QIYU_UPDATA});
    handlers::Pool().navgPage = 2;
    handlers::Push({GAME_EVENT_RANKLIST_UPDATA, GAME_EVENT_TASKINFO_UPDATA, GAME_EVENT_BAGOWN_UPDATA,
                    GAME_EVENT_RUNE_UPDATA, GAME_EVENT_GOLDFACTORY_UPDATA, GAME_EVENT_NIUDAN_UPDATA,
                    GAME_EVENT_SECRETSTORE_UPDATA, GAME_EVENT_USEITEM_UPDATA, GAME_EVENT_FACTION_STORE_UPDATE,
                    GAME_EVENT_POWER_STORE_UPDATE});
    return 1;
}

int GCChatPacketHandler::Execute(GCChatPacket* packet, Player*) {
    if (!packet) return 0;
    ChatData* chat = handlers::Pool().getChatData();
    if (!chat) return 0;
    for (int i = 0; i < packet->Count(); ++i) {
        Record record;
        record.AddRecord(&packet->m_messages[i]);
        // System and announcement messages speak under the system's own name.
        if (record.type == 2 || record.type == 3) record.senderName = handlers::LangText(1201);
        sys::ConsoleLog("chat length %lud", static_cast<unsigned long>(record.text.size()));
        chat->AddChatMsg(record);
    }
    Record newest;
    // The notice text is asked from the store after all messages are in, so a packet with several
    // messages gives at most one notice. If the text stays empty, none is pushed.
    chat->GetChatMsg(3, newest, -1);
    if (!newest.text.empty()) handlers::PushText(GAME_EVENT_NOTICE_UPDATA, newest.text);
    handlers::Push(GAME_EVENT_CHATMESSAGE_UPDATA);
    // Existing() may give null; the message is then stored and the events pushed without the stage
    // notification.
    if (stage::Stage* stage = stage::Stage::Existing())
        stage->Notifications().Post(MainNavgView::CHAT_RECEIVE_MESSAGE);
    return 1;
}

int GCEquipManufactureListPacketHandler::Execute(GCEquipManufactureListPacket* packet, Player*) {
    if (!packet) return 0;
    std::vector<int> ids;
    for (int i = 0; i < packet->EntryCount(); ++i) {
        // Negative entries are dropped and the order is kept: 12, -1, 30 becomes 12, 30.
        if (packet->m_entries[i] >= 0) ids.push_back(packet->m_entries[i]);
    }
    // With no usable entry the previous list stays and no event is pushed, yet the packet counts
    // as handled.
    if (ids.empty()) return 1;
    handlers::Pool().manufactureList = std::move(ids);
    handlers::Push(GAME_EVENT_EQUIP_STRENG_UPDATA);
    return 1;
}
