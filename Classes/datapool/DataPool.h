// The hub of the client-side model: every topic store, the object manager, the result lists and the
// selections through which one screen tells the next what to show.
//
// Pointer policy for model records (one decision for the whole model):
// 1. One owner. ObjectManager owns every object and item it makes, previews included, until its own
//    Release. DestroyObject takes an object out of its map and does not delete it; DestroyItem takes
//    an item out of its map, releases it and nulls selectItem and selectEquip when they hold it. The
//    manager keeps what it took out and frees everything once, in its Release (every Release call
//    first, then the deletes); no other class deletes an object or an item, and there is no forget
//    step or registry of holders. A hero, skill or item that a selection, a line-up, a bag slot, a
//    GetGoods or a screen still points at stays readable until the whole model goes.
// 2. Nothing points into a pooled packet object: what outlives a handler is copied (the replay's
//    fight record, ranking entries, the activity's recruit records, the mail box, guild, friend and
//    tournament records). The pool rebuilds the object for the next packet of its id, and the
//    network's release frees it.
// 3. Every other reference is a non-owning pointer, with a comment naming its owner. A store that
//    deletes its own records clears its own pointers to them. The pool's object selections are
//    nulled, and selectHeroList emptied, by both Initial and Release.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "PlacardData.h"
#include "ServerListData.h"
#include "Singleton.h"

class AchievementData;
class AdventureData;
class BattleData;
class BothFightNameData;
class ChatData;
class CopySceneManager;
class DialogData;
class FactionPoolData;
class FightReprotData;
class FightWipeOutData;
class GetGoods;
class GoodFriendData;
class GoodsReturnData;
class GuideData;
class HandBookData;
class HeartBeatData;
class HuoDongData;
class Item;
class ItemEquip;
class LoginData;
class LoginDayData;
class LuckyData;
class MagicBookData;
class MagnificentMatchData;
class MailData;
class MasterClientData;
class MessageTipData;
class NewActivityData;
class NewGoodsData;
class NoticeData;
class ObjectHero;
class ObjectManager;
class ObjectPlayer;
class ObjectSkill;
class OtherHeroData;
class QuestData;
class Ranklistdata;
class RecruitData;
class RuneData;
class SelfBagData;
class ShopData;
class SnatchData;
class SportsData;
class StairAskRandPrizeData;
class StairBuyResultData;
class StairChartsNewData;
class StairPrizeData;
class StairRandItemData;
class StairRetEnterData;
class WalkMapData;
class WorldBossData;

// Which team the line-up screen opens with.
enum mTeamType : int {
    TEAM_TYPE_FIRST = 0,
    TEAM_TYPE_SECOND = 1,
};

class DataPool : public Singleton<DataPool> {
public:
    DataPool();
    virtual ~DataPool();

    // Builds every store and the previews; isInit is set last. A pool still initialised is released
    // first.
    void Initial();
    // Drops the stores but the server list, and the notice board unless the game was entered.
    void Release();
    // Ticks the stores with timers; nothing while isInit is false.
    void Tick(unsigned elapsedMs);

    // Empties and drops the current gained-goods list, then takes `goods` (null leaves none).
    void setGetGoods(std::unique_ptr<GetGoods> goods);
    // The current gained-goods list, or null.
    GetGoods* getGetGoods() const { return m_getGoods.get(); }

    // Creates the notice board when absent and reads one document into it: the downloaded bytes,
    // or null after a failed download (the local copy is read then).
    int readPlacardData(const std::vector<char>* bytes);

    // Report lists: with `clear` every report is deleted first; a null report is not appended.
    void setFightReprotData(std::unique_ptr<FightReprotData> report, bool clear);
    void setDuiJueData(std::unique_ptr<FightReprotData> report, bool clear);
    void clearFightReportData();
    void clearDuiJueData();
    const std::vector<std::unique_ptr<FightReprotData>>& getFightReprotData() const { return m_fightReports; }
    const std::vector<std::unique_ptr<FightReprotData>>& getDuiJueData() const { return m_duelReports; }

    // With `clear` the list is emptied first; a null hero is not appended.
    void SetSelectHeroList(const ObjectHero* hero, bool clear);

    virtual std::string getReciveName() const { return ReciveName; }
    virtual void setReciveName(std::string name) { ReciveName = std::move(name); }
    virtual int getenterType() const { return enterType; }
    virtual void setenterType(int value) { enterType = value; }
    virtual int getsceneType() const { return sceneType; }
    virtual void setsceneType(int value) { sceneType = value; }
    virtual int getisWrite() const { return isWrite; }
    virtual void setisWrite(int value) { isWrite = value; }
    virtual ObjectHero* getlookHero() const { return lookHero; }
    virtual void setlookHero(ObjectHero* hero) { lookHero = hero; }
    virtual mTeamType getteamType() const { return teamType; }
    virtual void setteamType(mTeamType value) { teamType = value; }

    // The stores; null before Initial and after Release (the server list excepted).
    virtual ServerListData* getServerListData() const { return m_serverListData.get(); }
    // The notice-board data, or null when none was made yet.
    PlacardData* GetPlacardData() const { return m_placardData.get(); }
    FightWipeOutData* getFightWipeOutData() const { return m_fightWipeOutData.get(); }
    ObjectManager* getObjectManager() const { return m_objectManager.get(); }
    LoginData* getLoginData() const { return m_loginData.get(); }
    SelfBagData* getSelfBagData() const { return m_selfBagData.get(); }
    ShopData* getShopData() const { return m_shopData.get(); }
    HeartBeatData* getHeartBeatData() const { return m_heartBeatData.get(); }
    BattleData* getBattleData() const { return m_battleData.get(); }
    ChatData* getChatData() const { return m_chatData.get(); }
    MailData* getMailData() const { return m_mailData.get(); }
    SportsData* getSportsData() const { return m_sportsData.get(); }
    SnatchData* getSnatchData() const { return m_snatchData.get(); }
    WalkMapData* getWalkMapData() const { return m_walkMapData.get(); }
    HuoDongData* getHuoDongData() const { return m_huoDongData.get(); }
    AchievementData* getAchievementData() const { return m_achievementData.get(); }
    GuideData* getGuideData() const { return m_guideData.get(); }
    DialogData* getDialogData() const { return m_dialogData.get(); }
    QuestData* getQuestData() const { return m_questData.get(); }
    CopySceneManager* getCopySceneManager() const { return m_copySceneManager.get(); }
    NoticeData* getNoticeData() const { return m_noticeData.get(); }
    Ranklistdata* getRanklistdata() const { return m_ranklistdata.get(); }
    LoginDayData* getLoginDayData() const { return m_loginDayData.get(); }
    LuckyData* getLuckyData() const { return m_luckyData.get(); }
    NewActivityData* getNewActivityData() const { return m_newActivityData.get(); }
    AdventureData* getAdventureData() const { return m_adventureData.get(); }
    NewGoodsData* getNewGoodsData() const { return m_newGoodsData.get(); }
    GoodFriendData* getGoodFriendData() const { return m_goodFriendData.get(); }
    RecruitData* getRecruitData() const { return m_recruitData.get(); }
    GoodsReturnData* getGoodsReturnData() const { return m_goodsReturnData.get(); }
    OtherHeroData* getOtherHeroData() const { return m_otherHeroData.get(); }
    StairRetEnterData* getStairRetEnterData() const { return m_stairRetEnterData.get(); }
    StairPrizeData* getStairPrizeData() const { return m_stairPrizeData.get(); }
    StairAskRandPrizeData* getStairAskRandPrizeData() const { return m_stairAskRandPrizeData.get(); }
    StairBuyResultData* getStairBuyResultData() const { return m_stairBuyResultData.get(); }
    StairChartsNewData* getStairChartsNewData() const { return m_stairChartsNewData.get(); }
    StairRandItemData* getStairRandItemData() const { return m_stairRandItemData.get(); }
    HandBookData* getHandBookData() const { return m_handBookData.get(); }
    virtual WorldBossData* getWorldBossData() const { return m_worldBossData.get(); }
    virtual MessageTipData* getMessageTipData() const { return m_messageTipData.get(); }
    virtual MagnificentMatchData* getMagnificentMatchData() const { return m_magnificentMatchData.get(); }
    virtual RuneData* getRuneData() const { return m_runeData.get(); }
    BothFightNameData* getBothFightNameData() const { return m_bothFightNameData.get(); }
    FactionPoolData* getFactionPoolData() const { return m_factionPoolData.get(); }
    MasterClientData* getMasterClientData() const { return m_masterClientData.get(); }
    MagicBookData* getMagicBookData() const { return m_magicBookData.get(); }

    // Selections and states; the object pointers are views of records the ObjectManager owns.
    int serverStatus = 0;                  // from the server-status text: 0 channel server list, 1 test list
    int battleSource = 0;                  // which screen started the current battle
    int bossKind = 1;                      // world-boss kind 1 or 2
    int useItemType = 1;                   // owned-items pop-up: 1 action points, 2 adventure, 3 arena duel
    int isNewSystem = 0;                   // a feature opened at the player's level
    int compareFrom = 0;                   // origin of the line-up comparison screen
    int compareTag = 0;                    // comparison row tapped: 500 + 2j own side, 501 + 2j other side
    bool isInit = false;                   // set at the end of Initial, cleared at the start of Release
    int navgPage = 0;                      // main navigation page last opened (-1 none)
    int replaceType = -1;                  // what the hero picker does with the picked hero
    int equipListType = -1;                // mode of the equipment list
    int handBookType = -1;                 // handbook tab: 0 heroes, 1 equipment, 2 goods
    int composeType = -1;                  // compose tab: 0 heroes, 1 equipment
    ObjectHero* composeHero = nullptr;     // last hero put into a compose slot; owned by the ObjectManager
    ItemEquip* composeEquip = nullptr;     // last piece put into a compose slot; owned by the ObjectManager
    int evolveMode = 1;                    // 1 while the advance screen runs a revert
    int friendTab = 0;                     // friends screen tab
    ObjectHero* selectHero = nullptr;      // owned by the ObjectManager
    ObjectHero* pickHero = nullptr;        // owned by the ObjectManager
    Item* selectItem = nullptr;            // owned by the ObjectManager
    ObjectSkill* selectSkill = nullptr;    // owned by the ObjectManager
    ObjectPlayer* visitFactory = nullptr;  // owned by the ObjectManager
    std::vector<const ObjectHero*> selectHeroList;    // owned by the ObjectManager
    ItemEquip* selectEquip = nullptr;                 // owned by the ObjectManager
    std::vector<int> manufactureList;                 // equipment ids that can be made
    std::vector<std::pair<int, int>> decomposeGoods;  // (table id, count) of the last decomposition
    bool creatingRole = false;                        // the role-selection screen sent its request
    std::uint8_t evolveBackFlag = 0;  // flags between the game-result handler and hero screens
    std::uint8_t evolveHeroFlag = 0;
    std::uint8_t heroInfoBackFlag = 0;
    bool backToRuneHub = false;            // the end of battle returns to the rune hub
    int openTab = 0;                       // tab the shop opens with (set by the fight result screen)
    int equipCellMode = 0;                 // what an equipment cell's tap is for (5: a fight reward)
    int selectPos = 0;                     // friend-troop slot or equip point of the pickers
    int runeListIndex = 0;                 // rune selected in the rune hub (set at construction only)
    int heroInfoFrom = -1;                 // where the hero detail screen returns
    int lineupIndex = 0;                   // line-up hero a line-up view shows
    int selectSlot = 0;                    // slot a picker fills: rune slot 0..2, feeder or compose slot 0..4
    std::string ReciveName;                // recipient of the mail being written
    int enterType = 0;                     // how the mail screen was entered
    int sceneType = 0;                     // campaign scene type chosen on the level-scene screen
    int isWrite = 0;                       // the friends screen chooses a mail recipient
    ObjectHero* lookHero = nullptr;        // owned by the ObjectManager
    mTeamType teamType = TEAM_TYPE_FIRST;  // team the line-up screen opens with
    int enterState = -1;                   // login progress
    int convoyEntry = 0;                   // how the world-boss screen was entered

private:
    void ClearObjectSelections();

    std::unique_ptr<FightWipeOutData> m_fightWipeOutData;
    std::unique_ptr<ObjectManager> m_objectManager;
    std::unique_ptr<LoginData> m_loginData;
    std::unique_ptr<SelfBagData> m_selfBagData;
    std::unique_ptr<ShopData> m_shopData;
    std::unique_ptr<HeartBeatData> m_heartBeatData;
    std::unique_ptr<BattleData> m_battleData;
    std::unique_ptr<ChatData> m_chatData;
    std::unique_ptr<MailData> m_mailData;
    std::unique_ptr<SportsData> m_sportsData;
    std::unique_ptr<SnatchData> m_snatchData;
    std::unique_ptr<WalkMapData> m_walkMapData;
    std::unique_ptr<HuoDongData> m_huoDongData;
    std::unique_ptr<AchievementData> m_achievementData;
    std::unique_ptr<GuideData> m_guideData;
    std::unique_ptr<DialogData> m_dialogData;
    std::unique_ptr<QuestData> m_questData;
    std::unique_ptr<CopySceneManager> m_copySceneManager;
    std::unique_ptr<NoticeData> m_noticeData;
    std::unique_ptr<Ranklistdata> m_ranklistdata;
    std::unique_ptr<LoginDayData> m_loginDayData;
    std::unique_ptr<LuckyData> m_luckyData;
    std::unique_ptr<NewActivityData> m_newActivityData;
    std::unique_ptr<AdventureData> m_adventureData;
    std::unique_ptr<NewGoodsData> m_newGoodsData;
    std::unique_ptr<GoodFriendData> m_goodFriendData;
    std::unique_ptr<RecruitData> m_recruitData;
    std::unique_ptr<GoodsReturnData> m_goodsReturnData;
    std::unique_ptr<OtherHeroData> m_otherHeroData;
    std::unique_ptr<StairRetEnterData> m_stairRetEnterData;
    std::unique_ptr<StairPrizeData> m_stairPrizeData;
    std::unique_ptr<StairAskRandPrizeData> m_stairAskRandPrizeData;
    std::unique_ptr<StairBuyResultData> m_stairBuyResultData;
    std::unique_ptr<StairChartsNewData> m_stairChartsNewData;
    std::unique_ptr<StairRandItemData> m_stairRandItemData;
    std::unique_ptr<HandBookData> m_handBookData;
    std::unique_ptr<WorldBossData> m_worldBossData;
    std::unique_ptr<MessageTipData> m_messageTipData;
    std::unique_ptr<MagnificentMatchData> m_magnificentMatchData;
    std::unique_ptr<RuneData> m_runeData;
    std::unique_ptr<BothFightNameData> m_bothFightNameData;
    std::unique_ptr<FactionPoolData> m_factionPoolData;
    std::unique_ptr<MasterClientData> m_masterClientData;
    std::unique_ptr<MagicBookData> m_magicBookData;
    std::unique_ptr<GetGoods> m_getGoods;
    std::unique_ptr<PlacardData> m_placardData;
    std::unique_ptr<ServerListData> m_serverListData;
    std::vector<std::unique_ptr<FightReprotData>> m_fightReports;  // arena fight reports
    std::vector<std::unique_ptr<FightReprotData>> m_duelReports;   // duel reports
};
