// A piece of equipment (class 10): table values, star and completion levels with the cached attack and HP,
// the strengthening and refining prices, and the strengthening steps.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "Item.h"
#include "Item/EquipStrenData.h"

class ObjectHero;

class ItemEquip : public Item {
public:
    enum EEquipAddType : int { HP = 0, MP = 1, ATTACK = 2, DEFENSE = 3 };
    static constexpr int kMaxCompletion = 10;

    explicit ItemEquip(X_GUID guid);
    ~ItemEquip() override;

    void Release() override {}
    void SetItemData(const ItemData* data) override;
    void SetTableId(int id) override;
    std::string GetIcon() const override;
    std::string GetName() const override;
    std::string GetColor() const override { return {}; }
    std::string GetType() const override { return {}; }
    std::string GetInfo() const override;
    int GetLevel() const override;
    int GetSalePrice() const override;
    DBRecord GetTableData() const override { return m_row; }

    // Grade: ignored below 0; picks the refine row.
    void SetQuality(int grade);
    int GetstrengPinNum() const { return m_strengPinNum < 0 ? 0 : m_strengPinNum; }
    // Both refresh the cached values.
    void SetStar(int star);
    int GetStart() const { return m_star; }
    void SetCompletionLvl(int level);
    int GetCompletionLvl() const { return m_completionLvl; }
    void SetCompletionExp(unsigned exp) { m_completionExp = exp; }
    unsigned GetCompletionExp() const { return m_completionExp; }
    void SetEquiped(int equiped) { m_equiped = equiped; }
    bool isEquiped() const { return m_equiped == 1; }
    int GetCounterNum() const { return m_counterNum; }
    void setStrenShow(int show) { m_strenShow = show; }
    int getStrenShow() const { return m_strenShow; }
    const EquipStrenData* getStrenData() const { return m_strenData.get(); }
    // Ignored for a count of 0 or less; copies at most 150 steps.
    void setStrenData(const EquipStrenData& data);

    // The value of a type: value >= 0 sets the star (mode 1) or the completion (mode 2) for this
    // computation; value < 0 answers the cache unless it is stale.
    std::int64_t getSAddNum(int type, int value, int mode) const;
    std::int64_t getSEquipP(int type) const { return getSAddNum(type, -1, 1); }
    std::int64_t getTHpP() const { return getSEquipP(HP); }
    std::int64_t getTMpP() const { return getSEquipP(MP); }
    std::int64_t getTAttackP() const { return getSEquipP(ATTACK); }
    std::int64_t getTDefenseP() const { return getSEquipP(DEFENSE); }
    std::int64_t getSHpP(int completion) const { return getSAddNum(HP, completion, 2); }
    std::int64_t getSAttackP(int completion) const { return getSAddNum(ATTACK, completion, 2); }
    std::int64_t getSAddHpNum(int star) const { return getSAddNum(HP, star, 1); }
    std::int64_t getSAddAttNum(int star) const { return getSAddNum(ATTACK, star, 1); }
    std::int64_t getBEquipP(int type) const;
    int getAddAttr(EM_ATTRIBUTE attribute) const;
    const std::vector<std::pair<int, int>>& getExtraAttrs() const { return m_extraAttrs; }

    int GetstrengPayNum(int star) const;
    int GetRefinePayNum(int material) const;
    float getRefineValue(int type, int level) const;
    bool HaveIsRefineAdd() const;
    std::string GetEName(int completion) const;
    int getEquipPoint() const;
    // The signed-in player's hero wearing this piece, null when not worn.
    ObjectHero* getOwnerHero() const;

    static std::int64_t EquipHPformula(std::int64_t base, int star, int completion, float refine);
    static std::int64_t EquipAttrformula(std::int64_t base, int star, int completion, float refine);

private:
    void RefreshCache();

    DBRecord m_row;  // inside the equipment table
    std::int64_t m_tableAttack = 0;
    int m_tableDefense = 0;
    std::int64_t m_tableHP = 0;
    int m_tableMP = 0;
    int m_strengPinNum = 0;
    int m_strengBaseCost = 25;
    std::vector<std::pair<int, int>> m_extraAttrs;  // (attribute type, value)
    std::uint8_t m_star = 0;
    int m_equiped = 0;
    int m_counterNum = 0;
    int m_completionLvl = 0;
    unsigned m_completionExp = 0;
    DBRecord m_refineRow;  // inside the refine table, keyed by the grade
    std::int64_t m_cachedHP = 0;
    int m_cachedMP = 0;
    std::int64_t m_cachedAttack = 0;
    int m_cachedDefense = 0;
    int m_recompute = 1;  // 1: the cache is not valid
    int m_strenShow = 0;
    std::unique_ptr<EquipStrenData> m_strenData;  // the 1,804-byte steps, made on first use
};
