// Impact: the presentation cells of an Impact.tab row (a buff, debuff or effect in force on a
// fighter), by impact id or for the id an object holds.
#pragma once

#include <string>

class Impact {
public:
    explicit Impact(int id) : m_id(id) {}

    int GetID() const { return m_id; }

    // Each reads one cell of the row keyed by `id`; without the table or the row a text is "", a
    // number 0 and each float parameter 0.0.
    // The animation plays once (cell below 2), else it loops; false without the row.
    static bool isPlayOnce(int id);
    static std::string GetIcon(int id);
    static std::string GetName(int id);
    static std::string GetDesc(int id);
    static std::string GetEffect(int id);  // empty: no animation
    static std::string GetHitEffect(int id);
    // Animation scale, then x and y as fractions of the window width and height.
    static void GetEffectParam(int id, float& a, float& b, float& c);
    static std::string GetEffectSound(int id);
    static void GetHitEffectParam(int id, float& a, float& b, float& c);
    static std::string GetHitEffectSound(int id);
    static float GetEffectPlaySpeed(int id);
    static float GetHitEffectPlaySpeed(int id);
    static int GetType(int id);  // the kind of placement

    // The same for the held id.
    bool isPlayOnce() const { return isPlayOnce(m_id); }
    std::string GetIcon() const { return GetIcon(m_id); }
    std::string GetName() const { return GetName(m_id); }
    std::string GetDesc() const { return GetDesc(m_id); }
    std::string GetEffect() const { return GetEffect(m_id); }
    std::string GetHitEffect() const { return GetHitEffect(m_id); }
    void GetEffectParam(float& a, float& b, float& c) const { GetEffectParam(m_id, a, b, c); }
    std::string GetEffectSound() const { return GetEffectSound(m_id); }
    void GetHitEffectParam(float& a, float& b, float& c) const { GetHitEffectParam(m_id, a, b, c); }
    std::string GetHitEffectSound() const { return GetHitEffectSound(m_id); }
    float GetEffectPlaySpeed() const { return GetEffectPlaySpeed(m_id); }
    float GetHitEffectPlaySpeed() const { return GetHitEffectPlaySpeed(m_id); }
    int GetType() const { return GetType(m_id); }

private:
    int m_id;
};
