// The player record: initial values, guarded setters, line-ups, handbooks, campaign markers and the tick.
#include "PlayerData.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>

#include "CopySceneManager.h"
#include "DataBaseSystem.h"
#include "DataPool.h"
#include "GameLog.h"
#include "GoldFactoryData.h"
#include "ModelValues.h"
#include "ObjectHero.h"
#include "ObjectManager.h"
#include "RechargeData.h"
#include "SendPacket.h"
#include "SettingData.h"
#include "TableRow.h"
#include "VIPData.h"
#include "XStdio.h"

namespace {

// Holds the player's values between server messages and lets the countdowns run in Tick. Many
// setters ignore a negative value and keep the old one. Line-ups hold plain pointers to heroes
// obtained from the ObjectManager, so clearing them deletes no hero. Release drops the VIP and
// gold factory parts and empties the lists, which is why readers check for a missing part or a
// short list; Initial builds them again.
constexpr int kHeroTable = 1;
constexpr int kHumanLevelTable = 12;
// The position of a bit here is its index in m_detailInts, so bit 34 is kept at index 2.
// Reordering the list would move the stored values to other bits.
constexpr int kDetailBits[5] = {26, 30, 34, 46, 50};
constexpr int kLargestPackedGroups = 999999;

ObjectHero* FindOrCreateHero(X_GUID guid) {
    DataPool* pool = DataPool::GetSingletonPtr();
    ObjectManager* objects = pool ? pool->getObjectManager() : nullptr;
    if (!objects) return nullptr;
    return static_cast<ObjectHero*>(objects->CreateObject(OBJECT_TYPE_HERO, guid));
}

bool IsHeroGuid(X_GUID guid) {
    return guid.IsValid();
}

// Lands on 0 and does not go below it: 100 less 16 is 84, while 100 less 100 or 250 is 0. A
// negative countdown also becomes 0 here, whereas CountDownPositive leaves it as it is.
void CountDownIfBelow(int& ms, int elapsedMs) {
    ms = elapsedMs < ms ? ms - elapsedMs : 0;
}

void CountDownPositive(int& ms, int elapsedMs) {
    if (ms > 0) ms = elapsedMs < ms ? ms - elapsedMs : 0;
}

// The countdown is unsigned, so a negative elapsed time would turn into a huge number and end it
// at once; Tick rules that out beforehand.
void CountDownNonZero(unsigned& ms, int elapsedMs) {
    if (ms != 0) ms = static_cast<unsigned>(elapsedMs) < ms ? ms - static_cast<unsigned>(elapsedMs) : 0;
}

// A count of 0 with a valid pointer empties the book; null or a negative count leaves it alone.
// The book takes the length of the new list, whatever size Initial gave it.
void SetHandBook(std::vector<int>& book, const int* ids, int n) {
    if (!ids || n < 0) return;
    book.assign(ids, ids + n);
}

}  // namespace

PlayerData::PlayerData() {
    Initial();
}

PlayerData::~PlayerData() = default;

void PlayerData::Initial() {
    std::fill(std::begin(m_name), std::end(m_name), '\0');
    m_level = 1;
    m_exp = 0;
    m_heroTableId = -1;
    // The VIP and gold factory parts are replaced on each call, so pointers to the former ones
    // must not be kept across it.
    m_vip = std::make_unique<VIPData>();
    m_goldFactory = std::make_unique<GoldFactoryData>();
    m_gold = 0;
    m_gem = 0;
    m_detailShort = 0;
    m_actionPoint = 0;
    m_actionPointBuyTimeMs = 0;
    m_recruitRefreshMs = 3600;
    m_recruitRefreshSecondMs = 3600;
    for (int m = 0; m < 3; ++m) {
        // Each line-up has its full number of slots from the start, with null for an empty one, so
        // a slot number can serve as an index.
        m_lineups[m].assign(kLineupSlots, nullptr);
        m_lineupCounts[m] = 0;
        m_maxCopySceneGroup[m] = -1;
    }
    m_friendTroops.assign(kLineupSlots, nullptr);
    m_levelUp = false;
    m_levelSetOnce = false;
    m_adventureTimes = 0;
    m_rockLeftMs = 3600;
    m_statusCountdownMs = 3600;
    m_badge = 0;
    m_badgeRank = 0;
    m_bagSize = 0;
    m_equipBagSize = 0;
    m_heroBagSize = 0;
    m_headIconId = -1;
    std::fill(std::begin(m_friendName), std::end(m_friendName), '\0');
    std::fill(std::begin(m_inviteCode), std::end(m_inviteCode), '\0');
    m_inviteFriendNum = 0;
    m_heroHandBook.assign(kHandBookSize, 20010);
    m_equipHandBook.assign(kHandBookSize, 10011015);
    m_goodsHandBook.assign(kHandBookSize, 12041008);
    std::fill(std::begin(m_detailInts), std::end(m_detailInts), 0);
    m_combatPower = 0;
    m_detailInt64 = 0;
    // Created once and then kept: a later Initial leaves the recharge data as it is, and so does
    // Release.
    if (!m_recharge) m_recharge = std::make_unique<RechargeData>();
    m_timesNum = 0;
    m_timeNum = 0;
    m_runeTimes = 0;
}

void PlayerData::Release() {
    m_vip.reset();
    m_goldFactory.reset();
    for (auto& lineup : m_lineups) lineup.clear();
    m_friendTroops.clear();
    m_heroHandBook.clear();
    m_equipHandBook.clear();
    m_goodsHandBook.clear();
}

void PlayerData::Tick(int elapsedMs) {
    // A negative step counts as no time passed; otherwise the signed countdowns would grow and the
    // unsigned ones run out.
    if (elapsedMs < 0) elapsedMs = 0;
    CountDownIfBelow(m_recruitRefreshMs, elapsedMs);
    CountDownIfBelow(m_recruitRefreshSecondMs, elapsedMs);
    CountDownIfBelow(m_statusCountdownMs, elapsedMs);
    CountDownIfBelow(m_rockLeftMs, elapsedMs);
    // The gold factory is absent between Release and the next Initial.
    if (m_goldFactory) m_goldFactory->Tick(elapsedMs);
    CountDownPositive(m_actionPointBuyTimeMs, elapsedMs);
    CountDownNonZero(m_timeNum, elapsedMs);
    CountDownNonZero(m_runeTimes, elapsedMs);
}

void PlayerData::setName(const char* name) {
    XStdio::CopyTextField(m_name, name ? name : "", sizeof m_name);
}

void PlayerData::setFriendName(const char* name) {
    XStdio::CopyTextField(m_friendName, name ? name : "", sizeof m_friendName);
}

void PlayerData::seInviteCode(const char* code) {
    XStdio::CopyTextField(m_inviteCode, code ? code : "", sizeof m_inviteCode);
}

void PlayerData::SetLevel(std::int16_t level) {
    // The first level taken after Initial raises no level-up mark, since m_levelSetOnce is still
    // false then; later calls do.
    if (m_levelSetOnce) m_levelUp = true;
    if (level < 0) return;
    m_level = level;
    m_levelSetOnce = true;
}

void PlayerData::SetExp(int exp) {
    if (exp >= 0) m_exp = exp;
}

void PlayerData::SetHeroTableId(int id) {
    m_heroTableId = id;
}

void PlayerData::SetGold(int gold) {
    if (gold >= 0) m_gold = gold;
}

void PlayerData::SetActionPoint(int points) {
    if (points >= 0) m_actionPoint = points;
}

void PlayerData::SetActionPointBuyTimes(int seconds) {
    // The argument is in seconds and the member in milliseconds, the unit Tick subtracts. A
    // negative argument leaves a running countdown untouched.
    if (seconds >= 0) m_actionPointBuyTimeMs = SecondsToCountdownMs(seconds);
}

void PlayerData::SetRecruitRefreshLefttime(int seconds) {
    m_recruitRefreshMs = SecondsToCountdownMs(seconds);
}

void PlayerData::SetRecruitRefreshLefttime_s(int seconds) {
    m_recruitRefreshSecondMs = SecondsToCountdownMs(seconds);
}

void PlayerData::SetRockLeftTime(int seconds) {
    if (seconds >= 0) m_rockLeftMs = SecondsToCountdownMs(seconds);
}

void PlayerData::SetAdventureTimes(int times) {
    if (times >= 0) m_adventureTimes = times;
}

void PlayerData::setBagSize(int size) {
    if (size >= 0) m_bagSize = size;
}

void PlayerData::setEquipSize(int size) {
    if (size >= 0) m_equipBagSize = size;
}

void PlayerData::setHeroBagSize(int size) {
    if (size >= 0) m_heroBagSize = size;
}

void PlayerData::setInviteFriendNum(int count) {
    if (count >= 0) m_inviteFriendNum = count;
}

// A bit outside the five known ones reads as 0, and SetDetailInt ignores it.
int PlayerData::GetDetailInt(int bit) const {
    for (int i = 0; i < 5; ++i) {
        if (kDetailBits[i] == bit) return m_detailInts[i];
    }
    return 0;
}

void PlayerData::SetDetailInt(int bit, int value) {
    for (int i = 0; i < 5; ++i) {
        if (kDetailBits[i] == bit) m_detailInts[i] = value;
    }
}

const std::vector<ObjectHero*>& PlayerData::GetFightHero(unsigned matrix) const {
    // An index above 2 falls back to line-up 0, while GetMatrixHeroNum answers 0 for the same
    // index. The list may hold null slots and heroes whose data is not ready.
    return m_lineups[matrix <= 2 ? matrix : 0];
}

int PlayerData::GetMatrixHeroNum(unsigned matrix) const {
    return matrix <= 2 ? m_lineupCounts[matrix] : 0;
}

ObjectHero* PlayerData::getFightHeroWithIdx(unsigned slot, unsigned matrix) const {
    // The size check matters after Release, when the line-ups have no slots at all.
    if (slot > 5 || matrix > 2 || slot >= m_lineups[matrix].size()) return nullptr;
    ObjectHero* hero = m_lineups[matrix][slot];
    // A hero can be in the line-up before its data has arrived; until then the slot reads as
    // empty.
    return hero && hero->IsDataReady() ? hero : nullptr;
}

// The array must hold kLineupSlots ids. The old line-up is cleared first, and each hero keeps the
// slot of its id: valid ids at 0 and 3 fill slots 0 and 3 and give a count of 2.
void PlayerData::SetFightHero(const X_GUID* guids, unsigned matrix) {
    if (!guids || matrix > 2) return;
    m_lineups[matrix].assign(kLineupSlots, nullptr);
    m_lineupCounts[matrix] = 0;
    for (int slot = 0; slot < kLineupSlots; ++slot) {
        if (!IsHeroGuid(guids[slot])) continue;
        m_lineups[matrix][static_cast<std::size_t>(slot)] = FindOrCreateHero(guids[slot]);
        ++m_lineupCounts[matrix];
    }
}

void PlayerData::SetFriendTroops(const X_GUID* guids) {
    if (!guids) return;
    m_friendTroops.assign(kLineupSlots, nullptr);
    for (int slot = 0; slot < kLineupSlots; ++slot) {
        if (IsHeroGuid(guids[slot]))
            m_friendTroops[static_cast<std::size_t>(slot)] = FindOrCreateHero(guids[slot]);
    }
}

// Unlike getFightHeroWithIdx this does not ask whether the hero's data is ready, so the caller has
// to.
ObjectHero* PlayerData::GetFriendTroops(int slot) const {
    if (slot < 0 || slot > 5 || m_friendTroops.size() != kLineupSlots) return nullptr;
    return m_friendTroops[static_cast<std::size_t>(slot)];
}

int PlayerData::GetActionPointMax() const {
    const DBRecord row = m_vip ? m_vip->getVipRow() : DBRecord();
    // The fallback of 16 serves both a missing VIP row and a cell without a usable value.
    return row ? row.GetInt(11, 16) : 16;
}

int PlayerData::GetAdventureMaxTimes() const {
    const DBRecord row = m_vip ? m_vip->getVipRow() : DBRecord();
    return row ? row.GetInt(10, 100) : 100;
}

int PlayerData::GetMaxExpWithLevel(int level) const {
    const DataBase* table = TableByIndex(kHumanLevelTable);
    if (!table) return 1;
    // A level of -1 stands for the player's current level. The result is at least 1 even without a
    // table, so it can serve as a divisor.
    const int value = table->GetRecordByIndexKey(level == -1 ? m_level : level).GetInt(1, 1);
    return value < 1 ? 1 : value;
}

void PlayerData::setHeadIconId(int id) {
    if (id < 0) return;
    m_headIconId = id;
    // Also written to the settings, from where getHeadIconTable restores it when the member is
    // still negative.
    SettingData::SetStr(SettingData::HEAD_ID, std::to_string(id));
}

DBRecord PlayerData::getHeadIconTable() {
    if (m_headIconId < 0) {
        const std::string saved = SettingData::GetStr(SettingData::HEAD_ID, "");
        char* end = nullptr;
        const long id = std::strtol(saved.c_str(), &end, 10);
        // The saved text counts only when all of it is a number in range: "12" is taken, while
        // "12x" or an empty text leaves the icon unset.
        if (!saved.empty() && end && *end == '\0' && id >= 0 && id <= INT32_MAX)
            m_headIconId = static_cast<int>(id);
    }
    const DataBase* table = TableByIndex(kHeroTable);
    if (!table) return DBRecord();
    const DBRecord row = table->GetRecordByIndexKey(m_headIconId);
    // An unset icon, or one without a row, falls back to the row of the player's own hero id.
    return row ? row : table->GetRecordByIndexKey(m_heroTableId);
}

void PlayerData::setHeroHandBook(const int* ids, int n) {
    SetHandBook(m_heroHandBook, ids, n);
}

void PlayerData::setEquipHandBook(const int* ids, int n) {
    SetHandBook(m_equipHandBook, ids, n);
}

void PlayerData::setGoodsHandBook(const int* ids, int n) {
    SetHandBook(m_goodsHandBook, ids, n);
}

void PlayerData::SetMaxGroup(int kind, int group) {
    // Has to precede the assignment, as -1 marks a kind that has no group yet; the scene list is
    // requested only in that state. The kind indexes the array directly, so callers must pass 0 to
    // 2.
    if (m_maxCopySceneGroup[kind] == -1) SendLogicPacket::askSceneList(group, true);
    m_maxCopySceneGroup[kind] = group;
    DataPool* pool = DataPool::GetSingletonPtr();
    if (CopySceneManager* campaign = pool ? pool->getCopySceneManager() : nullptr)
        campaign->setPlayerEnableMaxGroup(group, kind);
}

void PlayerData::SetMaxCopySceneGroupID(int group) {
    SetMaxGroup(0, group);
}

void PlayerData::SetMaxCopySceneGroupIDD(int group) {
    SetMaxGroup(2, group);
}

void PlayerData::SetMaxCopySceneGroupIDS(int value) {
    // Below 1000 the value is a single group, for kind 1.
    if (value < 1000) {
        SetMaxGroup(1, value);
        return;
    }
    // Six digits are the most that leave both halves at 999 or less.
    if (value > kLargestPackedGroups) {
        GAME_LOG(0, "furthest chapters %d refused: more than six digits", value);
        return;
    }
    // Two groups share one number: 12005 gives 12 for kind 2 and 5 for kind 1. In 12000 the lower
    // half is 0, so kind 1 keeps its marker and only kind 2 is set.
    const int d = value / 1000;
    const int s = value % 1000;
    if (s != 0) SetMaxGroup(1, s);
    SetMaxGroup(2, d);
}

// A -1 means either a kind outside 0 to 2 or one whose group has not been set since Initial.
int PlayerData::GetMaxCopySceneGroupID(int kind) const {
    return kind >= 0 && kind <= 2 ? m_maxCopySceneGroup[kind] : -1;
}
