// One hero: its table row, progress, the server's attributes, equipment, runes and skills, and the values
// the screens show (base attributes, equipment bonuses, fight value, experience and gold needs, names).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "DBRecord.h"
#include "Object.h"
#include "ObjectPlayer.h"

struct HeroAttrData;
class ItemEquip;
class ItemStone;
class ObjectSkill;

enum EM_HERO_COLOR_TYPE : int {
    EM_HERO_COLOR_WHITE = 1,
    EM_HERO_COLOR_MAX = 6,
};

class ObjectHero : public Object {
public:
    using Factory = ObjectFactoryOf<ObjectHero, OBJECT_TYPE_HERO>;
    static GameObjectFactory* __getFactory();

    // Which values getHeroFightValue(levelType, value) would take another of (the answer is the same).
    enum levelType : int { current = 1, currentToo = -1, formStatus = 2, level = 3, growRate = 4 };

    static constexpr int kSkillSlots = 2;
    static constexpr int kEquipSlots = 6;
    static constexpr int kRuneSlots = 3;

    explicit ObjectHero(X_GUID guid);

    // Hands every skill object to the manager's DestroyObject and empties the lists; the items stay
    // with the manager, which owns them.
    void Release() override;

    // Stores the id, looks the row up and takes the row's start values; false for a negative id or
    // a missing row (then nothing else changes).
    bool SetTableID(int id);
    int GetTableID() const { return m_tableId; }
    DBRecord GetTableData() const { return m_row; }
    // Takes the server's record: isSelf for the signed-in player's heroes, isOther for the others'.
    void setServerData(const HeroAttrData* data, bool isSelf, bool isOther);
    bool IsDataReady() const { return m_dataReady; }
    void SetDataReady(bool ready) { m_dataReady = ready; }

    // Stored whatever the value; answered only for 1..6, else 1.
    EM_HERO_COLOR_TYPE GetColor() const;
    void SetColor(int color) { m_color = color; }
    EM_HERO_CONTAINER_TYPE GetContainerType() const { return m_containerType; }
    void SetContainerType(EM_HERO_CONTAINER_TYPE type) { m_containerType = type; }

    // Setters of numbers keep the old value for a negative one.
    int GetPos() const { return m_pos; }
    void SetPos(int pos);
    int GetLevel() const { return m_level; }
    void SetLevel(int level);
    int GetAwakeLevel() const { return m_awakeLevel; }
    void SetAwakeLevel(int level);
    int GetExp() const { return m_exp; }
    void SetExp(int exp);
    int GetGrowRate() const { return m_growRate; }
    // Also sets the form status from the HeroStarUp row of g.
    void SetGrowRate(int g);
    int GetQuality() const { return m_quality; }
    void SetQuality(int quality);
    int GetFormStatus() const { return m_formStatus; }
    void SetFormStatus(int status);
    std::uint32_t GetStatus() const { return m_status; }
    void SetStatus(std::uint32_t status) { m_status = status; }
    bool HeroCanRecruit() const;
    bool HeroIsSprite() const;
    // Flag 0: any of status bits 3..5; another flag: any of bits 2..4.
    bool IsUseHero(int flag) const;
    float getDowerAtk() const { return m_dowerAttack; }
    void setDowerAtk(float value);
    float getDowerHp() const { return m_dowerHp; }
    void setDowerHp(float value);
    int GetSkillCount() const { return m_skillCount; }
    // Two slots for any value that is not negative.
    void SetSkillCount(int count);
    std::int64_t getNewHeroFightValue() const { return m_newFightValue; }
    void setNewHeroFightValue(std::int64_t value);
    std::int64_t GetSelfBaseHP() const { return m_selfBaseHP; }
    int GetSelfBaseMP() const { return m_selfBaseMP; }
    std::int64_t GetSelfBaseAttack() const { return m_selfBaseAttack; }
    int GetSelfBaseDefense() const { return m_selfBaseDefense; }

    std::int64_t GetHP() const { return m_hp; }
    void SetHP(std::int64_t value);
    int GetMP() const { return m_mp; }
    void SetMP(int value);
    std::int64_t GetPhysicAttack() const { return m_physicAttack; }
    void SetPhysicAttack(std::int64_t value);
    int GetMagicAttack() const { return m_magicAttack; }
    void SetMagicAttack(int value);
    int GetPhysicDefense() const { return m_physicDefense; }
    void SetPhysicDefense(int value);
    int GetMagicDefense() const { return m_magicDefense; }
    void SetMagicDefense(int value);
    int GetHit() const { return m_hit; }
    void SetHit(int value);
    int GetDodge() const { return m_dodge; }
    void SetDodge(int value);
    int GetCrit() const { return m_crit; }
    void SetCrit(int value);
    int GetBatter() const { return m_batter; }
    void SetBatter(int value);
    int GetFightBack() const { return m_fightBack; }
    void SetFightBack(int value);
    int GetArmor() const { return m_armor; }
    void SetArmor(int value);
    int GetPenetra() const { return m_penetra; }
    void SetPenetra(int value);
    int GetReduce() const { return m_reduce; }
    void SetReduce(int value);
    int GetMagicReduce() const { return m_magicReduce; }
    void SetMagicReduce(int value);
    int GetToughness() const { return m_toughness; }
    void SetToughness(int value);
    int GetVampire() const { return m_vampire; }
    void SetVampire(int value);
    int GetRebound() const { return m_rebound; }
    void SetRebound(int value);
    int GetStun() const { return m_stun; }
    void SetStun(int value);
    int GetResStun() const { return m_resStun; }
    void SetResStun(int value);
    int GetEnergy() const { return m_energy; }
    void SetEnergy(int value);
    int GetEnergyMax() const { return m_energyMax; }
    void SetEnergyMax(int value);

    // Equipment: slot 0..5 in server order. isSelf takes the player's own item of the GUID; else a
    // piece of the table id in the GUID's low 32 bits is made (with the five-argument form's star and
    // completion). A GUID of all ones empties the slot.
    void SetEquip(int slot, X_GUID guid, bool isSelf);
    void SetEquip(int slot, X_GUID guid, int star, int completion, bool isSelf);
    // Rune slot 0..2: the player's own stone of the GUID (isSelf only); all zeros or all ones empty it.
    void SetRuneStone(int slot, X_GUID guid, int unused1, int unused2, bool isSelf);
    // Slot 0 or 1 below the skill count. The slot's own id keeps its object; another id replaces it
    // (the old one leaves the manager's look-ups, and selectSkill follows to the new one).
    void SetSkill(int slot, int skillId);
    ObjectSkill* GetSkill(int slot) const;
    bool IsSkillMasterSchool() const;
    // Slot 0..5 of the equip-point list (rebuilt first when stale) or of the server-order list.
    ItemEquip* GetEquip(int slot, bool byPoint);
    ItemStone* GetRuneStone(int slot, bool unused) const;
    void setShowUpdata() { m_equipListDirty = true; }
    // Rebuilds the equip-point list from the server-order pieces when it is stale.
    void sortEquipList();

    std::int64_t getEquipAddAttack();
    int getEquipAddDefense();
    int getEquipAddMP();
    std::int64_t getEquipAddHP();
    int getEquipAddSpeed();
    void __CalculateEquipAdd();

    // Base values at a level and grow rate (the form status is not used).
    std::int64_t getBaseHP(int level, int growRate, int form) const;
    std::int64_t getBaseAttack(int level, int growRate, int form) const;
    int getBaseMP(int level, int growRate, int form) const;
    // Uses the hero's own level and grow rate whatever the arguments.
    int getBaseDefense(int level, int growRate, int form) const;

    // From the stored attributes; 0 for a negative result.
    std::int64_t getHeroFightValue() const;
    std::int64_t getHeroFightValue(levelType type, int value) const;

    int GetShowGrowRate(int g) const;
    int getGrowRateMax() const;
    std::string GetName(int g) const;
    std::string GetDesc() const;
    std::string GetHeadIcon() const;
    std::string GetBody() const;
    int getHeroMaxLevel() const;
    int GetMaxExpWithLevel(int level) const;
    int GetEvolveNeedGold(int target) const;

private:
    DBRecord Row() const;
    void PlaceEquip(int slot, ItemEquip* piece);

    int m_color = EM_HERO_COLOR_WHITE;
    int m_tableId = -1;
    EM_HERO_CONTAINER_TYPE m_containerType = EM_HERO_CONTAINER_NORMAL;
    int m_pos = -1;
    int m_level = 1;
    int m_awakeLevel = 0;
    int m_exp = 0;
    int m_growRate = 0;
    int m_quality = 1;
    int m_formStatus = 0;
    std::uint32_t m_status = 0;
    float m_dowerAttack = 0;
    float m_dowerHp = 0;
    std::int64_t m_selfBaseHP = 0;
    int m_selfBaseMP = 0;
    std::int64_t m_selfBaseAttack = 0;
    int m_selfBaseDefense = 0;
    int m_skillCount = 0;
    std::int64_t m_newFightValue = 0;
    // Views of records the ObjectManager owns.
    std::vector<ObjectSkill*> m_skills;
    std::vector<ItemEquip*> m_equips;
    std::vector<ItemStone*> m_runes;
    std::vector<ItemEquip*> m_equipsByPoint;
    bool m_equipListDirty = true;
    DBRecord m_row;  // inside the hero table
    std::int64_t m_equipAttack = 0;
    int m_equipDefense = 0;
    int m_equipMP = 0;
    std::int64_t m_equipHP = 0;
    int m_equipSpeed = 0;
    bool m_equipSumsDirty = true;
    bool m_dataReady = false;
    std::int64_t m_hp = 0;
    int m_mp = 0;
    std::int64_t m_physicAttack = 0;
    int m_magicAttack = 0;
    int m_physicDefense = 0;
    int m_magicDefense = 0;
    int m_hit = 0;
    int m_dodge = 0;
    int m_crit = 0;
    int m_batter = 0;
    int m_fightBack = 0;
    int m_armor = 0;
    int m_penetra = 0;
    int m_reduce = 0;
    int m_magicReduce = 0;
    int m_toughness = 0;
    int m_vampire = 0;
    int m_rebound = 0;
    int m_stun = 0;
    int m_resStun = 0;
    int m_energy = 0;
    int m_energyMax = 0;
};
