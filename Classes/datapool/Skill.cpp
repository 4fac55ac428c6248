// Skill.tab cells by skill id.
#include "Skill.h"

#include <cmath>

#include "TableRow.h"

namespace {

// Answers each question about a skill by reading cells of its table row, and keeps nothing between
// calls. The getters look the row up anew through Row, mostly by way of a small typed helper that
// also supplies the value for an unreadable cell. Getters with three outputs pass the number of
// their first cell on to RowFloats.
constexpr int kSkillTable = 10;

DBRecord Row(int id) {
    return TableRowByKey(kSkillTable, id);
}

// Returns a string of its own, so the text outlives the temporary row.
std::string Text(int id, int cell) {
    return Row(id).GetText(cell, "");
}

int Int(int id, int cell) {
    return Row(id).GetInt(cell, 0);
}

float Float(int id, int cell) {
    return Row(id).GetFloat(cell, 0.0f);
}

// A FLOAT cell as it is, an INT cell widened.
float Number(int id, int cell) {
    const DBRecord row = Row(id);
    // NAN marks "no float here", which a default of 0 could not tell from a real 0.0. An INT cell
    // of 12 gives NAN, is read again as an integer and returns 12.0; a missing row ends at 0.0.
    const float value = row.GetFloat(cell, NAN);
    return std::isnan(value) ? static_cast<float>(row.GetInt(cell, 0)) : value;
}

void Floats(int id, int first, float& a, float& b, float& c) {
    RowFloats(Row(id), first, a, b, c);
}

}  // namespace

std::string Skill::GetName(int id) {
    return Text(id, 2);
}

int Skill::GetLevel(int id) {
    return Int(id, 3);
}

std::string Skill::GetDesc(int id) {
    return Text(id, 4);
}

int Skill::GetEffectLogicType(int id) {
    return Int(id, 11);
}

int Skill::GetCastAction(int id) {
    return Int(id, 36);
}

std::string Skill::GetEffect(int id) {
    return Text(id, 37);
}

std::string Skill::GetBeHurtEffect(int id) {
    return Text(id, 38);
}

std::string Skill::GetIcon(int id) {
    return Text(id, 39);
}

int Skill::GetCastPostion(int id) {
    return Int(id, 40);
}

int Skill::GetBeHurtAction(int id) {
    return Int(id, 41);
}

std::string Skill::GetCastEffect(int id) {
    return Text(id, 42);
}

int Skill::GetEffectType(int id) {
    return Int(id, 43);
}

void Skill::GetShotEffectParam(int id, float& a, float& b, float& c) {
    Floats(id, 44, a, b, c);
}

std::string Skill::GetShotEffectSound(int id) {
    return Text(id, 47);
}

void Skill::GetEffectParam(int id, float& a, float& b, float& c) {
    Floats(id, 48, a, b, c);
}

float Skill::GetEffectSpeed(int id) {
    return Float(id, 51);
}

std::string Skill::GetEffectSound(int id) {
    return Text(id, 52);
}

void Skill::GetHitEffectParam(int id, float& a, float& b, float& c) {
    Floats(id, 53, a, b, c);
}

std::string Skill::GetHitEffectSound(int id) {
    return Text(id, 56);
}

float Skill::GetShotEffectPlaySpeed(int id) {
    return Float(id, 57);
}

float Skill::GetEffectPlaySpeed(int id) {
    return Float(id, 58);
}

float Skill::GetHitEffectPlaySpeed(int id) {
    return Float(id, 59);
}

float Skill::GetShotoffsetX(int id) {
    // The four offsets go through Number because their cells may hold whole numbers, which Float
    // would turn into its default 0.0.
    return Number(id, 60);
}

float Skill::GetShotoffsetY(int id) {
    return Number(id, 61);
}

float Skill::GetHitoffsetX(int id) {
    return Number(id, 62);
}

float Skill::GetHitoffsetY(int id) {
    return Number(id, 63);
}

bool Skill::isSpecialSkill(int id) {
    // Only 1 counts: 0, 2 and a missing row all give false.
    return Int(id, 64) == 1;
}

int Skill::isSkill(int id) {
    // Bypasses Int, whose default of 0 could not be told apart from a stored 0.
    return Row(id).GetInt(65, -1);
}
