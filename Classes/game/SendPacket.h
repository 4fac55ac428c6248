// The request functions: one static function per client request, each building its packet on the
// stack from the packet's reset values, setting the fields it names and handing it to the network.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Hero/CGUpGrowRateHeroPacket.h"
#include "Item.h"
#include "Item/CGEquipStrenPacket.h"
#include "ObjectPlayer.h"
#include "PlayerData.h"
#include "RequestKinds.h"
#include "WorldBoss/CGWorldBossAskPacket.h"
#include "XGuid.h"

class ItemCommon;
class ItemEquip;
class ItemStone;
class ObjectHero;
class Packet;

// Guards end a request before anything is sent; a request that is sent ignores whether the network
// wrote it, except where a comment says otherwise.
class SendLogicPacket {
public:
    SendLogicPacket() = delete;

    // --- login and account
    // Whether the role name is free (48): the user id (cut to its 40-byte field) and the name.
    static void ASKSameName(const std::string& userId, const std::string& roleName);
    // Creates the role (42) with the starting hero's table id; head 2 when `head2`, else 1. True when
    // the packet was written; false without the login store or with an empty user id (tip 51).
    static bool CreateRole(int heroTableId, bool head2);
    // The leave-game request (47, empty body).
    static void ASKCloseGame();
    // The keep-alive (1, empty body).
    static void HeartBeat();

    // --- player
    // The own player's detail (60); nothing without an own player.
    static void askHumanDetail();
    // A new name (59); a null or empty name sends zeros.
    static void ASKChangeName(const char* name, int value, X_GUID guid);
    static void ASKConfirmHead(int headId);
    // Buys action points (180) below 100 points; at 100 or more shows tip 10 instead.
    static void BuyActionPoint();

    // --- items, equipment and runes
    // Asks for one item container (20): goods, equipment or runes only.
    static void askPacket(EM_ITEM_CONTAINER_TYPE container);
    // Uses `count` of an item, on a hero when given (28). An action-point item at full action points
    // shows tip 10 instead; a null item sends nothing.
    static void UseItem(const Item* item, const ObjectHero* hero, int count);
    // Uses the n-th item with the n-th count; nothing for no items and no hero.
    static void UseItem(const std::vector<const Item*>& items, const std::vector<int>& counts,
                        const ObjectHero* hero);
    // Sells one of each sellable item (74); nothing for an empty vector.
    static void SaleEquip(const std::vector<const Item*>& items);
    static void ASKEquipStreng(ItemEquip* equip, unsigned short value, CGEquipStrenPacket::StrenType type);
    static void ASKEquipRefineData(X_GUID equip, X_GUID second);
    // Composes from heroes (kind 0) or equipment (kind 1); a kind outside 0..2 goes as -1, a negative
    // value as 0.
    static void ASKCompose(int kind, int value, std::vector<const ObjectHero*> heroes,
                           std::vector<const ItemEquip*> equips);
    static void ASKComposeRune(int value, std::vector<ItemCommon*> runes, int kind);
    // Sets the n-th stone into the n-th slot of the hero (584); at most three stones.
    static void ASKWearRuneStone(std::vector<ItemStone*> stones, ObjectHero* hero, std::vector<int> slots);
    // Feeds the n-th stone with the n-th count to the rune (583).
    static void ASKRuneStoneUpLv(X_GUID rune, int kind, std::vector<ItemStone*> stones,
                                 std::vector<int> counts);
    // Requests no screen sends.
    static void MoveItem(const Item* item, const Item* target);
    static void DropItem(const Item* item);
    static void PickDropBox();
    static void ASKItemBox(EM_ITEM_BOX_OPEN_TYPE type, int value);
    static void ASKEquipMaterial(int entry);
    static void ExChange(int value);
    // Nothing when the own player has fewer gems than the cost or the kind is outside 0..2.
    static void ASKGemBuyExp(X_GUID target, int amount, int cost, EN_STONE_BUY_EXP kind);
    static void ASKEquipCompound();

    // --- heroes and line-up
    // Asks for the own heroes (80): container 0 only.
    static void askHeros(EM_HERO_CONTAINER_TYPE container);
    static void ASKHeroCard(EM_ERCRUIT_TYPE kind, EM_RECRUIT_METHOD_TYPE method);
    // The line-up (62): places 0..5 of the vector, heroes whose data has arrived.
    static void SetMatrixHeros(const std::vector<const ObjectHero*>& heroes, EN_HUMAN_MATRIX_TYPE type);
    // Puts `second` where `first` stands (63), with the equipment `first` wears.
    static void AskReplaceFightHero(const ObjectHero* first, const ObjectHero* second,
                                    EN_HUMAN_MATRIX_TYPE type);
    static void ASKHeroTrain(const ObjectHero* hero, const ObjectHero* unused, int back);
    static void ASKHeroEvolve(CGUpGrowRateHeroPacket::OperationType operation, X_GUID hero, int value);
    // Advances a hero with consumed heroes (kind 0) or items (kind 1); sent only with at least one
    // entry, and never when the hero would consume itself.
    static void ASKHeroJinJie(int value, X_GUID hero, int kind, std::vector<const ObjectHero*> heroes,
                              std::vector<const Item*> items);
    static void ASKHeroAwake(X_GUID hero, int value);
    // Requests no screen sends.
    static void RecruitHero(EM_RECRUIT_HERO_TYPE type, const ObjectHero* hero);
    static void SkillUpgrade(const ObjectHero* hero, int skill, const std::vector<Item*>& items,
                             const std::vector<int>& counts);
    static void ASKHeroResolve(std::vector<const ObjectHero*> heroes);
    // Refuses a missing hero (tip 82) and one hero given twice (tip 815).
    static void ASKHeroInherit(ObjectHero* giver, ObjectHero* receiver, EM_INHERITANCE_HERO_VALUE value);
    static void RockHer(int value);
    static void SetGoddessMatrix();

    // --- campaign and fights
    // The stage list of a campaign chapter (102). A chapter already loaded is not asked for again:
    // it becomes current for the scene type when `makeCurrent`, and the level list opens on what
    // the model holds (event 37). The campaign model's selectOnList takes `makeCurrent` either way.
    static void askSceneList(int groupId, bool makeCurrent);
    static void askSceneDifficult(int groupId, int unused);
    static void ASKWipeOut(int levelId, int sweeps);
    // Asks for a fight (101); the campaign model keeps the stage once the packet was written.
    static void Battle(unsigned long long opponent, EM_LOGIC_FIGHT_TYPE type, int stage);

    // --- arena ladder
    static void ASKEnterArena();
    static void EnterArena();
    static void AskArenaDetail(X_GUID target, int value, ASK_INFO_TYPE type);
    static void ASKChangeReport(X_GUID guid, int saveId);
    static void ASKArenaPrize();
    // Challenges a ladder entry (155) with its robot flag; the campaign model's fight stage becomes -1
    // once written.
    static void ChallengeArena(X_GUID opponent, int robotFlag);
    static void ASKBuyRankNum();

    // --- tower, world bosses, tournament and championship
    // Kinds 1 and 2 send value -1, kinds 3..6 the value, anything else kind 0 and -1.
    static void ASKStairEnter(int kind, int value);
    static void ASKBossData(CGWorldBossAskPacket::AskType type, int first, int second);
    static void askMagniMatchData(MagnificentMatchType type, int a, int b, int c);
    static void ASKMasterClientSign();
    static void ASKMasterClientGlobalInfo();
    static void ASKMasterClientGroupBattle(int group);
    static void ASKMasterClientSelfBattle();
    static void ASKMasterClientShowBattle(int battle);
    static void ASKMasterClientGuessChampion(X_GUID player, int bet);
    static void ASKMasterClientSyncData();
    static void ASKMasterClientViewPlayerInfo(X_GUID player);
    static void ASKMasterClientViewDepartGroup(int group);

    // --- adventure and rune looting
    // Kinds 0..2 only.
    static void ASKAdventure(int kind);
    static void ASKRunePlayerList(int list);
    static void ASKBuyRuneTime();

    // --- guild
    static void ASKFactionList();
    static void ASKFactionCreate(const std::string& name);
    static void ASKFactionApply(X_GUID faction);
    static void ASKCancelApplyFaction(X_GUID faction);
    static void ASKFactionApplies();
    static void ASKFactionApplyAccept(X_GUID applicant);
    static void ASKFactionApplyRefuse(X_GUID applicant);
    static void ASKFactionMems();
    static void ASKAppointFactionSec(X_GUID member);
    static void ASKTransferFactionHead(X_GUID member);
    static void ASKKickFactionMember(X_GUID member);
    static void ASKQuitFaction();
    static void ASKFactionDismiss();
    static void ASKModifyFactionName(const std::string& name);
    static void ASKModifyFactionMsg(const std::string& notice);
    static void ASKModifyFactionKouHao(const std::string& slogan);
    static void ASKFactionAugurInfo();
    static void ASKFactionAugur(int kind);
    static void ASKTakeFactionAugur(int reward);

    // --- friends
    static void ASKFriendList();
    static void ASKSearchFriend(int kind, const char* name);
    // An invalid guid goes as none.
    static void ASKInviteFriend(X_GUID target);
    static void ASKFriendInteract(int kind, int value, X_GUID friendGuid);
    // An invalid guid goes as none, a value outside 0..127 as -1.
    static void ASKFriendInfo(int value, X_GUID friendGuid);
    static void ASKDelFriend(int value, X_GUID friendGuid);

    // --- mail and chat
    static void OpenMailBox();
    static void OpenMailAll(EM_TYPE_MAIL_CONTENT which);
    static void DelMailAll(EM_TYPE_MAIL_CONTENT which);
    // An empty text shows tip 577; a text the word filter empties is dropped without a word. True
    // when the line went out.
    static bool Chat(ENUM_CHAT_TYPE channel, const std::string& text, unsigned long long addressee);

    // --- gold factory
    // Kind 1 visits the owner's factory and needs a valid guid; every other kind sends none.
    static void ASKGoldFactory(int kind, X_GUID owner);
    static void ASKStarProduce(int first, int second, int third, int fourth, int fifth);
    static void ASKChangeProducer(X_GUID guid, int first, int second);
    static void ASKCleanLock(int land);
    static void ASKREchargePower(int first, X_GUID guid, int third);

    // --- shops, recharge, VIP and gift codes
    static void ASKShopData(EN_BLACK_SHOP_UPDATA_TYPE kind);
    // Nothing for a count of 0 or less.
    static void BuyItem(EN_SHOP_TYPE shop, int goodsId, int count, int slot);
    static void Charge(int chargeId);
    static void ASKVIPData();
    static void ASKLuckyLottery();
    static void ASKPowerMallBuySpecial(int value);
    static void ASKPowerMallBuyInterval(int value);
    // Sends the low 32 bits of the region.
    static void ASKPowerMallRankRegion(long long region);
    static void ASKPowerMallRankTotal();
    // Nothing for an empty code.
    static void GetGiftPackCard(int kind, const std::string& code);

    // --- activities, sign-in, achievements, quests and badges
    static void AskHuoDong(ASK_HUODONG_TYPE kind);
    static void ASKActivityAward(int tableId, int step);
    static void ASKRechargeGain(EM_HUODONG_DATA kind);
    static void ASKJinglingwang(int request);
    static void ASKEveryDayLand(int unused);
    static void AskAchievement();
    static void RequestAchievement(int first, int second);
    // Only until the mission list has arrived.
    static void AskQuest();
    static void SubmitQuest(int missionId);
    // Only while the handbook has not been asked for.
    static void ASKHandBook();
    static void ASKUINoticeData();
    // Only for a bag badge count that exists and is not 0.
    static void ASKClearUINoticeData(int index);
    static void ASKMagicBookData();
    static void ASKMagicBookDecompose(int value, X_GUID item);
    static void ASKMagicBookTakeBig(int value);
    static void ASKMagicBookTakeSmall(int value, int smallValue);
    static void ASKMultiRankList(int type);
    // Requests no screen sends.
    static void ASKRankList();
    static void ASKLuckyDraw();
    static void ASKAnnouncement();
    static void ASKQiyuNum(int kind);
    static void BuyBearPoint(int value);
    static void EnjoyHuoDong();

    // The tutorial group reached (236): the group of the guide step the player finished.
    static void ClickGuideTip(int group);

    // Mail (SendPacketMail.cpp). Opens the mail of a box index with the player's answer byte to a mail
    // that asks for one (123); true when the packet was written.
    static bool ReadMailByIndex(int index, int choice);
    // Deletes the mail of a box index (125).
    static void DeleteMailByIndex(int index);
    // Sends a mail (124): title and text cut to their 64- and 256-byte fields.
    static void WriteMail(unsigned long long receiver, const std::string& title, const std::string& text);

private:
    // Hands the packet to the network; false when it was not written (no connection).
    static bool Send(Packet& packet);
    // Shows a one-line message: the general language text of the id (event 47).
    static void Tip(int langId);
    // The own player's record, or null.
    static PlayerData* SelfRecord();
    // The byte of the container that holds the item: 255 when it lies in none.
    static std::uint8_t BagKind(const Item& item);
};
