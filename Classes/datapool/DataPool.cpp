// The model hub: store lifetimes in their fixed order, the frame tick, previews and result lists.
#include "DataPool.h"

#include <type_traits>

#include "AchievementData.h"
#include "AdventureData.h"
#include "BattleData.h"
#include "BothFightNameData.h"
#include "ChatData.h"
#include "CopySceneManager.h"
#include "DataBaseSystem.h"
#include "DialogData.h"
#include "FactionPoolData.h"
#include "FightReprotData.h"
#include "FightWipeOutData.h"
#include "GameLog.h"
#include "GetGoods.h"
#include "GoodFriendData.h"
#include "GoodsReturnData.h"
#include "GuideData.h"
#include "HandBookData.h"
#include "HeartBeatData.h"
#include "HuoDongData.h"
#include "LoginData.h"
#include "LoginDayData.h"
#include "LuckyData.h"
#include "MagicBookData.h"
#include "MagnificentMatchData.h"
#include "MailData.h"
#include "MasterClientData.h"
#include "MessageTipData.h"
#include "NewActivityData.h"
#include "NewGoodsData.h"
#include "NoticeData.h"
#include "ObjectManager.h"
#include "OtherHeroData.h"
#include "QuestData.h"
#include "Ranklistdata.h"
#include "RecruitData.h"
#include "RuneData.h"
#include "SelfBagData.h"
#include "ShopData.h"
#include "SnatchData.h"
#include "SportsData.h"
#include "StairAskRandPrizeData.h"
#include "StairBuyResultData.h"
#include "StairChartsNewData.h"
#include "StairPrizeData.h"
#include "StairRandItemData.h"
#include "StairRetEnterData.h"
#include "TableRow.h"
#include "WalkMapData.h"
#include "WorldBossData.h"

namespace {

constexpr int kHeroTable = 1;
constexpr int kCommonItemTable = 4;
constexpr int kEquipTable = 5;
constexpr int kLastPreviewHeroId = 999;  // ids from 1000 on are not heroes a player can own

// Detects at compile time whether a store has a Release that can be called. The general template
// answers false; the specialisation below is chosen only when the call expression compiles. It
// needs the complete class, so each store's header has to be included here.
template <class T, class = void>
struct HasRelease : std::false_type {};
template <class T>
struct HasRelease<T, std::void_t<decltype(std::declval<T&>().Release())>> : std::true_type {};

// Runs the store's own Release where it has one, then deletes it.
template <class T>
void Drop(std::unique_ptr<T>& store) {
    // An empty slot is skipped, so Release can run twice, as it does when the pool is destroyed
    // after an explicit Release.
    if (!store) return;
    if constexpr (HasRelease<T>::value) store->Release();
    store.reset();
}

// Assigning over a filled slot deletes the old store without calling its Release, which is why
// Initial releases a filled pool first. The returned pointer only allows the store's Initial to be
// chained; the slot stays the owner.
template <class T>
T* Make(std::unique_ptr<T>& store) {
    store = std::make_unique<T>();
    return store.get();
}

// One preview per readable line of the table; ids the table cannot give are skipped.
template <class MakePreview>
void ForEachTableId(int index, MakePreview make) {
    const DataBase* table = TableByIndex(index);
    if (!table) return;
    const int lines = table->GetRecordsNum();
    for (int line = 0; line < lines; ++line) {
        const DBRecord row = table->GetRecordByLineNum(line);
        const int id = row.GetInt(0, -1);
        if (id < 0) continue;
        // Negative ids are gone by now; cast to unsigned, -1 would become a huge id.
        make(static_cast<unsigned>(id));
    }
}

void ClearReports(std::vector<std::unique_ptr<FightReprotData>>& reports) {
    reports.clear();
}

}  // namespace

// Defined here, not in the header, because the header only forward-declares most stores and
// unique_ptr needs the complete class to delete one.
DataPool::DataPool() = default;

// Release keeps the server list and may keep the notice board, so both are deleted explicitly
// after it.
DataPool::~DataPool() {
    Release();
    m_placardData.reset();
    m_serverListData.reset();
}

// Only forgets the pointers; the objects belong to the ObjectManager and are not deleted here.
void DataPool::ClearObjectSelections() {
    selectHero = nullptr;
    pickHero = nullptr;
    selectItem = nullptr;
    selectEquip = nullptr;
    composeHero = nullptr;
    composeEquip = nullptr;
    selectSkill = nullptr;
    lookHero = nullptr;
    visitFactory = nullptr;
    selectHeroList.clear();
}

void DataPool::Initial() {
    // Tests the object manager, not isInit: it is the first store made, so this also catches an
    // Initial that stopped before its end.
    if (m_objectManager) {
        GAME_LOG(1, "data pool initialised twice: released first");
        Release();
    }
    enterState = -1;
    isInit = false;
    ClearObjectSelections();

    // Made before the other stores, so getObjectManager() already answers while their Initial
    // methods run.
    Make(m_objectManager)->Initial();
    Make(m_loginData);
    Make(m_selfBagData)->Initial();
    Make(m_shopData)->Initial();
    Make(m_heartBeatData)->Initial();
    selectHero = nullptr;
    pickHero = nullptr;
    Make(m_battleData)->Initial();
    selectItem = nullptr;
    Make(m_chatData)->Initial();
    Make(m_copySceneManager)->Initial();
    Make(m_mailData)->Initial();
    Make(m_sportsData)->Initial();
    Make(m_ranklistdata)->Initial();
    Make(m_loginDayData);
    Make(m_walkMapData)->Initial();
    Make(m_huoDongData)->Initial();
    Make(m_fightWipeOutData);
    Make(m_achievementData)->Initial();
    Make(m_guideData)->Initial();
    Make(m_dialogData)->Initial();
    Make(m_questData)->Initial();
    Make(m_noticeData)->Initial();
    Make(m_snatchData)->Initial();
    Make(m_luckyData);
    Make(m_adventureData);
    Make(m_newGoodsData);
    Make(m_runeData);
    Make(m_recruitData);
    Make(m_newActivityData)->Initial();
    Make(m_goodFriendData);
    Make(m_goodsReturnData);

    clearFightReportData();
    clearDuiJueData();

    Make(m_otherHeroData);
    Make(m_stairRetEnterData);
    Make(m_stairPrizeData);
    Make(m_stairAskRandPrizeData);
    Make(m_stairBuyResultData);
    Make(m_stairChartsNewData);
    Make(m_stairRandItemData);
    // Made only when absent: a board that Release kept goes on with the data it has. The server
    // list below is handled the same way, since Release never drops it.
    if (!m_placardData) m_placardData = std::make_unique<PlacardData>();
    Make(m_handBookData);
    Make(m_worldBossData)->init();
    Make(m_messageTipData);
    Make(m_magnificentMatchData)->init();
    Make(m_bothFightNameData);
    if (!m_serverListData) m_serverListData = std::make_unique<ServerListData>();
    Make(m_factionPoolData)->Initial();
    Make(m_masterClientData)->Initial();
    Make(m_magicBookData)->Initial();

    // The previews are built last, straight into the manager that owns them. The reference stays
    // good throughout, as nothing below replaces the manager.
    ObjectManager& objects = *m_objectManager;
    ForEachTableId(kHeroTable, [&objects](unsigned id) {
        // The limit is inclusive: id 999 gets a preview, 1000 does not. The equipment and common
        // item tables below have no such limit.
        if (id <= kLastPreviewHeroId) objects.CreateFakeHero(id);
    });
    ForEachTableId(kEquipTable,
                   [&objects](unsigned id) { objects.CreateFakeItem(id, ObjectManager::equipment); });
    ForEachTableId(kCommonItemTable,
                   [&objects](unsigned id) { objects.CreateFakeItem(id, ObjectManager::common); });

    decomposeGoods.clear();
    selectHeroList.clear();
    manufactureList.clear();
    selectSkill = nullptr;
    visitFactory = nullptr;
    creatingRole = false;
    selectEquip = nullptr;
    // lineupIndex, heroInfoFrom and replaceType are reset only here; Release leaves them as they
    // are.
    lineupIndex = 0;
    compareTag = 0;
    selectSlot = 0;
    heroInfoFrom = -1;
    replaceType = -1;

    // Set last, so Tick does nothing while the stores are still being built.
    isInit = true;
}

// Clears isInit first, so Tick is off before the first store goes. The stores then go one by one
// in a fixed order that is not the reverse of Initial, so a store's own Release must not count on
// another store still being there.
void DataPool::Release() {
    isInit = false;
    Drop(m_questData);
    Drop(m_heartBeatData);
    Drop(m_guideData);
    Drop(m_dialogData);
    Drop(m_achievementData);
    Drop(m_huoDongData);
    Drop(m_fightWipeOutData);
    Drop(m_loginDayData);
    Drop(m_walkMapData);
    Drop(m_sportsData);
    Drop(m_mailData);
    Drop(m_copySceneManager);
    Drop(m_chatData);
    Drop(m_battleData);
    Drop(m_noticeData);
    Drop(m_newGoodsData);
    Drop(m_newActivityData);
    Drop(m_runeData);
    Drop(m_goodFriendData);
    Drop(m_adventureData);
    Drop(m_shopData);
    Drop(m_selfBagData);
    Drop(m_loginData);
    // From here on getObjectManager() returns null and every hero, item and skill is freed. The
    // stores dropped further down run their Release in that state and must not follow pointers to
    // such objects.
    Drop(m_objectManager);

    // Every object the selections pointed at has just been freed.
    decomposeGoods.clear();
    ClearObjectSelections();
    clearFightReportData();
    clearDuiJueData();
    creatingRole = false;
    selectSlot = 0;
    compareTag = 0;
    Drop(m_getGoods);
    // The board goes only when Closing() answers 1; otherwise it stays for the next Initial or
    // readPlacardData to reuse.
    if (m_placardData && m_placardData->Closing() == 1) m_placardData.reset();

    Drop(m_snatchData);
    Drop(m_luckyData);
    Drop(m_handBookData);
    Drop(m_worldBossData);
    Drop(m_messageTipData);
    Drop(m_ranklistdata);
    Drop(m_factionPoolData);
    Drop(m_masterClientData);
    Drop(m_magicBookData);
    Drop(m_recruitData);
    Drop(m_goodsReturnData);
    Drop(m_otherHeroData);
    Drop(m_stairRetEnterData);
    Drop(m_stairPrizeData);
    Drop(m_stairAskRandPrizeData);
    Drop(m_stairBuyResultData);
    Drop(m_stairChartsNewData);
    Drop(m_stairRandItemData);
    Drop(m_magnificentMatchData);
    Drop(m_bothFightNameData);
}

// Hands the same elapsed time to each store, the object manager first. A new store with a timer
// has to be added here, as nothing registers itself.
void DataPool::Tick(unsigned elapsedMs) {
    if (!isInit) return;
    if (m_objectManager) m_objectManager->Tick(elapsedMs);
    if (m_heartBeatData) m_heartBeatData->Tick(elapsedMs);
    if (m_sportsData) m_sportsData->Tick(elapsedMs);
    if (m_luckyData) m_luckyData->Tick(elapsedMs);
    if (m_snatchData) m_snatchData->Tick(elapsedMs);
    if (m_adventureData) m_adventureData->Tick(elapsedMs);
    if (m_goodsReturnData) m_goodsReturnData->Tick(elapsedMs);
    if (m_newActivityData) m_newActivityData->Tick(elapsedMs);
}

void DataPool::setGetGoods(std::unique_ptr<GetGoods> goods) {
    // Releases the old list before the new one moves in, so pointers from an earlier getGetGoods()
    // are dead after this call.
    Drop(m_getGoods);
    m_getGoods = std::move(goods);
}

int DataPool::readPlacardData(const std::vector<char>* bytes) {
    // Lets a document be read even before Initial, which then keeps this board instead of making
    // another.
    if (!m_placardData) m_placardData = std::make_unique<PlacardData>();
    return m_placardData->ReadXML(bytes);
}

// Clearing comes before appending, so with `clear` the new report ends up alone in the list; null
// with `clear` just empties it. The pool owns the reports, and pointers to cleared ones become
// invalid.
void DataPool::setFightReprotData(std::unique_ptr<FightReprotData> report, bool clear) {
    if (clear) clearFightReportData();
    if (report) m_fightReports.push_back(std::move(report));
}

// Works as setFightReprotData does, but on a separate list: clearing the duels leaves the arena
// reports alone.
void DataPool::setDuiJueData(std::unique_ptr<FightReprotData> report, bool clear) {
    if (clear) clearDuiJueData();
    if (report) m_duelReports.push_back(std::move(report));
}

void DataPool::clearFightReportData() {
    ClearReports(m_fightReports);
}

void DataPool::clearDuiJueData() {
    ClearReports(m_duelReports);
}

// Stores views in call order and does not filter duplicates. Clearing removes pointers only, the
// heroes stay with the ObjectManager.
void DataPool::SetSelectHeroList(const ObjectHero* hero, bool clear) {
    if (clear) selectHeroList.clear();
    if (hero) selectHeroList.push_back(hero);
}
