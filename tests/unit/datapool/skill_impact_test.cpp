// Skills and impacts: every getter reads its own cell of the row, and a missing table or row gives
// the defaults.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Impact.h"
#include "ModelTables.h"
#include "Skill.h"
#include "TestEnv.h"

namespace {

using testenv::ModelTables;
using testenv::TableLayout;

constexpr int kImpactTable = 8;
constexpr int kSkill = 42;
constexpr int kImpact = 7;

const std::set<int> kSkillTexts = {2, 4, 37, 38, 39, 42, 47, 52, 56};
const std::set<int> kSkillFloats = {44, 45, 46, 48, 49, 50, 51, 53, 54, 55, 57, 58, 59, 60, 61};
const std::set<int> kImpactTexts = {7, 14, 15, 16, 17, 21, 25};
const std::set<int> kImpactFloats = {18, 19, 20, 22, 23, 24, 26, 27};

// The distinct value a cell holds in the test rows, as the getters' results are compared.
std::string CellValue(int cell, const std::set<int>& texts, const std::set<int>& floats) {
    if (texts.count(cell)) return "t" + std::to_string(cell);
    if (floats.count(cell)) return std::to_string(cell + 0.25f);
    return std::to_string(1000 + cell);
}

std::map<int, std::string> DistinctRow(int id, int cells, const std::set<int>& texts,
                                       const std::set<int>& floats) {
    std::map<int, std::string> row{{0, std::to_string(id)}};
    for (int cell = 1; cell < cells; ++cell) {
        row[cell] = texts.count(cell)    ? "t" + std::to_string(cell)
                    : floats.count(cell) ? std::to_string(cell) + ".25"
                                         : std::to_string(1000 + cell);
    }
    return row;
}

std::string S(float value) {
    return std::to_string(value);
}
std::string S(int value) {
    return std::to_string(value);
}
std::string S(const std::string& value) {
    return value;
}

// One of three float parameters (0, 1 or 2) of a getter.
template <class Get>
std::string Param(Get get, int which) {
    float abc[3] = {-1, -1, -1};
    get(abc[0], abc[1], abc[2]);
    return S(abc[which]);
}

struct Case {
    const char* getter;
    int cell;
    std::function<std::string()> read;
};

class SkillImpactTest : public testenv::CleanTest {
protected:
    void SetUp() override {
        CleanTest::SetUp();
        m_tables.Define(testenv::kSkillTable, TableLayout{"Skill.tab", 66, {}, kSkillTexts, kSkillFloats});
        m_tables.Define(kImpactTable, TableLayout{"Impact.tab", 29, {}, kImpactTexts, kImpactFloats});
    }
    void Register() {
        m_tables.Row(testenv::kSkillTable, DistinctRow(kSkill, 66, kSkillTexts, kSkillFloats));
        m_tables.Row(kImpactTable, DistinctRow(kImpact, 29, kImpactTexts, kImpactFloats));
        for (int cell2 : {0, 1, 2})
            m_tables.Row(kImpactTable, {{0, std::to_string(20 + cell2)}, {2, S(cell2)}});
        m_tables.RegisterAll();
    }

    ModelTables m_tables;
};

TEST_F(SkillImpactTest, EachSkillGetterReadsItsOwnCell) {
    Register();
    const int id = kSkill;
    auto shot = [id](float& a, float& b, float& c) { Skill::GetShotEffectParam(id, a, b, c); };
    auto effect = [id](float& a, float& b, float& c) { Skill::GetEffectParam(id, a, b, c); };
    auto hit = [id](float& a, float& b, float& c) { Skill::GetHitEffectParam(id, a, b, c); };
    const std::vector<Case> cases = {
        {"GetName", 2, [&] { return S(Skill::GetName(id)); }},
        {"GetLevel", 3, [&] { return S(Skill::GetLevel(id)); }},
        {"GetDesc", 4, [&] { return S(Skill::GetDesc(id)); }},
        {"GetEffectLogicType", 11, [&] { return S(Skill::GetEffectLogicType(id)); }},
        {"GetCastAction", 36, [&] { return S(Skill::GetCastAction(id)); }},
        {"GetEffect", 37, [&] { return S(Skill::GetEffect(id)); }},
        {"GetBeHurtEffect", 38, [&] { return S(Skill::GetBeHurtEffect(id)); }},
        {"GetIcon", 39, [&] { return S(Skill::GetIcon(id)); }},
        {"GetCastPostion", 40, [&] { return S(Skill::GetCastPostion(id)); }},
        {"GetBeHurtAction", 41, [&] { return S(Skill::GetBeHurtAction(id)); }},
        {"GetCastEffect", 42, [&] { return S(Skill::GetCastEffect(id)); }},
        {"GetEffectType", 43, [&] { return S(Skill::GetEffectType(id)); }},
        {"GetShotEffectParam a", 44, [&] { return Param(shot, 0); }},
        {"GetShotEffectParam b", 45, [&] { return Param(shot, 1); }},
        {"GetShotEffectParam c", 46, [&] { return Param(shot, 2); }},
        {"GetShotEffectSound", 47, [&] { return S(Skill::GetShotEffectSound(id)); }},
        {"GetEffectParam a", 48, [&] { return Param(effect, 0); }},
        {"GetEffectParam b", 49, [&] { return Param(effect, 1); }},
        {"GetEffectParam c", 50, [&] { return Param(effect, 2); }},
        {"GetEffectSpeed", 51, [&] { return S(Skill::GetEffectSpeed(id)); }},
        {"GetEffectSound", 52, [&] { return S(Skill::GetEffectSound(id)); }},
        {"GetHitEffectParam a", 53, [&] { return Param(hit, 0); }},
        {"GetHitEffectParam b", 54, [&] { return Param(hit, 1); }},
        {"GetHitEffectParam c", 55, [&] { return Param(hit, 2); }},
        {"GetHitEffectSound", 56, [&] { return S(Skill::GetHitEffectSound(id)); }},
        {"GetShotEffectPlaySpeed", 57, [&] { return S(Skill::GetShotEffectPlaySpeed(id)); }},
        {"GetEffectPlaySpeed", 58, [&] { return S(Skill::GetEffectPlaySpeed(id)); }},
        {"GetHitEffectPlaySpeed", 59, [&] { return S(Skill::GetHitEffectPlaySpeed(id)); }},
        // Offsets from FLOAT cells (60, 61) and from INT cells (62, 63).
        {"GetShotoffsetX", 60, [&] { return S(Skill::GetShotoffsetX(id)); }},
        {"GetShotoffsetY", 61, [&] { return S(Skill::GetShotoffsetY(id)); }},
        {"GetHitoffsetX", 62, [&] { return S(static_cast<int>(Skill::GetHitoffsetX(id))); }},
        {"GetHitoffsetY", 63, [&] { return S(static_cast<int>(Skill::GetHitoffsetY(id))); }},
        {"isSkill", 65, [&] { return S(Skill::isSkill(id)); }},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.read(), CellValue(c.cell, kSkillTexts, kSkillFloats))
            << c.getter << " (cell " << c.cell << ")";
    }
    // Cell 64 holds 1064 here: only 1 makes a special skill.
    EXPECT_FALSE(Skill::isSpecialSkill(id));
}

TEST_F(SkillImpactTest, OnlyCellValueOneMakesASpecialSkill) {
    m_tables.Row(testenv::kSkillTable, {{0, "1"}, {64, "1"}});
    m_tables.Row(testenv::kSkillTable, {{0, "2"}, {64, "2"}});
    m_tables.Row(testenv::kSkillTable, {{0, "3"}, {64, "0"}});
    m_tables.RegisterAll();
    EXPECT_TRUE(Skill::isSpecialSkill(1));
    EXPECT_FALSE(Skill::isSpecialSkill(2));
    EXPECT_FALSE(Skill::isSpecialSkill(3));
}

TEST_F(SkillImpactTest, EachImpactGetterReadsItsOwnCellInBothForms) {
    Register();
    const Impact impact(kImpact);
    const int id = kImpact;
    auto effect = [id](float& a, float& b, float& c) { Impact::GetEffectParam(id, a, b, c); };
    auto hit = [id](float& a, float& b, float& c) { Impact::GetHitEffectParam(id, a, b, c); };
    auto memberEffect = [&impact](float& a, float& b, float& c) { impact.GetEffectParam(a, b, c); };
    auto memberHit = [&impact](float& a, float& b, float& c) { impact.GetHitEffectParam(a, b, c); };
    const std::vector<Case> cases = {
        {"GetIcon", 7, [&] { return Impact::GetIcon(id); }},
        {"GetName", 14, [&] { return Impact::GetName(id); }},
        {"GetDesc", 15, [&] { return Impact::GetDesc(id); }},
        {"GetEffect", 16, [&] { return Impact::GetEffect(id); }},
        {"GetHitEffect", 17, [&] { return Impact::GetHitEffect(id); }},
        {"GetEffectParam a", 18, [&] { return Param(effect, 0); }},
        {"GetEffectParam b", 19, [&] { return Param(effect, 1); }},
        {"GetEffectParam c", 20, [&] { return Param(effect, 2); }},
        {"GetEffectSound", 21, [&] { return Impact::GetEffectSound(id); }},
        {"GetHitEffectParam a", 22, [&] { return Param(hit, 0); }},
        {"GetHitEffectParam b", 23, [&] { return Param(hit, 1); }},
        {"GetHitEffectParam c", 24, [&] { return Param(hit, 2); }},
        {"GetHitEffectSound", 25, [&] { return Impact::GetHitEffectSound(id); }},
        {"GetEffectPlaySpeed", 26, [&] { return S(Impact::GetEffectPlaySpeed(id)); }},
        {"GetHitEffectPlaySpeed", 27, [&] { return S(Impact::GetHitEffectPlaySpeed(id)); }},
        {"GetType", 28, [&] { return S(Impact::GetType(id)); }},
        {"member GetIcon", 7, [&] { return impact.GetIcon(); }},
        {"member GetName", 14, [&] { return impact.GetName(); }},
        {"member GetDesc", 15, [&] { return impact.GetDesc(); }},
        {"member GetEffect", 16, [&] { return impact.GetEffect(); }},
        {"member GetHitEffect", 17, [&] { return impact.GetHitEffect(); }},
        {"member GetEffectParam a", 18, [&] { return Param(memberEffect, 0); }},
        {"member GetEffectParam b", 19, [&] { return Param(memberEffect, 1); }},
        {"member GetEffectParam c", 20, [&] { return Param(memberEffect, 2); }},
        {"member GetEffectSound", 21, [&] { return impact.GetEffectSound(); }},
        {"member GetHitEffectParam a", 22, [&] { return Param(memberHit, 0); }},
        {"member GetHitEffectParam b", 23, [&] { return Param(memberHit, 1); }},
        {"member GetHitEffectParam c", 24, [&] { return Param(memberHit, 2); }},
        {"member GetHitEffectSound", 25, [&] { return impact.GetHitEffectSound(); }},
        {"member GetEffectPlaySpeed", 26, [&] { return S(impact.GetEffectPlaySpeed()); }},
        {"member GetHitEffectPlaySpeed", 27, [&] { return S(impact.GetHitEffectPlaySpeed()); }},
        {"member GetType", 28, [&] { return S(impact.GetType()); }},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.read(), CellValue(c.cell, kImpactTexts, kImpactFloats))
            << c.getter << " (cell " << c.cell << ")";
    }
}

TEST_F(SkillImpactTest, AnImpactPlaysOnceForCellValuesBelowTwo) {
    Register();
    EXPECT_TRUE(Impact::isPlayOnce(20));
    EXPECT_TRUE(Impact::isPlayOnce(21));
    EXPECT_FALSE(Impact::isPlayOnce(22));
    EXPECT_TRUE(Impact(21).isPlayOnce());
    EXPECT_FALSE(Impact(22).isPlayOnce());
}

TEST_F(SkillImpactTest, AMissingRowOrTableGivesTheDefaults) {
    for (const bool tablesLoaded : {false, true}) {
        SCOPED_TRACE(tablesLoaded ? "row missing" : "table missing");
        if (tablesLoaded) Register();
        constexpr int kNoRow = 990;
        float a = 5, b = 5, c = 5;
        Skill::GetHitEffectParam(kNoRow, a, b, c);
        EXPECT_EQ(a + b + c, 0.0f);
        EXPECT_EQ(Skill::GetName(kNoRow), "");
        EXPECT_EQ(Skill::GetLevel(kNoRow), 0);
        EXPECT_EQ(Skill::GetEffectSpeed(kNoRow), 0.0f);
        EXPECT_EQ(Skill::GetShotoffsetX(kNoRow), 0.0f);
        EXPECT_EQ(Skill::isSkill(kNoRow), -1);
        EXPECT_FALSE(Skill::isSpecialSkill(kNoRow));
        const Impact none(kNoRow);
        a = b = c = 5;
        none.GetEffectParam(a, b, c);
        EXPECT_EQ(a + b + c, 0.0f);
        EXPECT_EQ(none.GetEffect(), "");
        EXPECT_EQ(none.GetType(), 0);
        EXPECT_EQ(none.GetHitEffectPlaySpeed(), 0.0f);
        EXPECT_FALSE(none.isPlayOnce());
    }
}

}  // namespace
