// Skill: the presentation cells of a Skill.tab row (names, icons, animations, sounds, speeds and
// placement), read by skill id for the battle replay and the hero screens.
#pragma once

#include <string>

class Skill {
public:
    // Each getter reads one cell of the row keyed by `id`; without the table or the row a text is "",
    // a number 0 and each float parameter 0.0.
    static std::string GetName(int id);
    static int GetLevel(int id);
    static std::string GetDesc(int id);
    static int GetEffectLogicType(int id);  // the battle screen treats 1 and 3 alike
    static int GetCastAction(int id);       // the caster's action
    static std::string GetEffect(int id);   // the effect animation's name
    static std::string GetBeHurtEffect(int id);
    static std::string GetIcon(int id);
    static int GetCastPostion(int id);  // where the effect plays: 1, 2 or 3
    static int GetBeHurtAction(int id);
    static std::string GetCastEffect(int id);
    static int GetEffectType(int id);
    static void GetShotEffectParam(int id, float& a, float& b, float& c);
    static std::string GetShotEffectSound(int id);
    static void GetEffectParam(int id, float& a, float& b, float& c);
    static float GetEffectSpeed(int id);  // the speed of a moving effect
    static std::string GetEffectSound(int id);
    static void GetHitEffectParam(int id, float& a, float& b, float& c);
    static std::string GetHitEffectSound(int id);
    static float GetShotEffectPlaySpeed(int id);
    static float GetEffectPlaySpeed(int id);
    static float GetHitEffectPlaySpeed(int id);
    // Offsets in points; a table may give them as whole or fractional numbers.
    static float GetShotoffsetX(int id);
    static float GetShotoffsetY(int id);
    static float GetHitoffsetX(int id);
    static float GetHitoffsetY(int id);
    // True when cell 64 is 1.
    static bool isSpecialSkill(int id);
    // The skill's element kind (the battle screen maps 1..16 to animations and sounds); -1 without
    // the table or the row.
    static int isSkill(int id);
};
