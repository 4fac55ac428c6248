// Music and sound effects over the audio engine, obeying the player's "Sound" and "Audio" settings.
#pragma once

#include <string>

#include "Singleton.h"

// Button-click effects (see SoundSystem::ClickEffectName).
enum GAME_CLICK_EFFECT : int {
    GAME_CLICK_EFFECT_COMMON = 0,
    GAME_CLICK_EFFECT_LINE = 1,
    GAME_CLICK_EFFECT_EQUIP = 2,
    GAME_CLICK_EFFECT_ALTAR = 3,
    GAME_CLICK_EFFECT_BUY = 4,
    GAME_CLICK_EFFECT_HERO_EVOLVE = 5,
    GAME_CLICK_EFFECT_HERO_UP = 6,
    GAME_CLICK_EFFECT_SKILL_UP = 7,
    GAME_CLICK_EFFECT_CHEESE = 8,
    GAME_CLICK_EFFECT_SELECT = 9,
    GAME_CLICK_EFFECT_CHEESE_2 = 12,
    GAME_CLICK_EFFECT_HERO_EVOLVE_2 = 13,
    GAME_CLICK_EFFECT_SKILL_UP_2 = 14,
    GAME_CLICK_EFFECT_BUY_2 = 15,
    GAME_CLICK_EFFECT_COUNT = 16,
};

class SoundSystem : public Singleton<SoundSystem> {
public:
    // Screens whose opening plays an effect.
    enum EnterViewMusic : int {
        ENTER_MYSTERY_SHOP = 0,
        ENTER_VIP_SHOP,
        ENTER_ACHIEVEMENT,
        ENTER_RECHARGE,
        ENTER_SPIRIT_KING,
        ENTER_LOGIN_AWARD,
        ENTER_COMPOSE,
        ENTER_EVOLVE,
        ENTER_EVOLVE_1,
        ENTER_EVOLVE_2,
        ENTER_REFINE,
        ENTER_ARENA,
        ENTER_BOSS_1,
        ENTER_BOSS_2,
        ENTER_ABYSS,
        ENTER_TEAM,
        ENTER_VIEW_COUNT,
    };

    // The name that plays nothing.
    static inline const std::string kSilent = "-1";

    // Reads the engine's volumes.
    void Initial();
    // Ends the audio engine.
    void Release();

    void playBackgroundMusic(const std::string& name, bool loop = true);
    // true pauses the music; false resumes it only while "Sound" is on.
    void pauseBackgroundMusic(bool pause);
    void playEffect(const std::string& name, bool loop = false);
    // true pauses every effect; false resumes them only while "Audio" is on.
    void pauseAllEffects(bool pause);
    void stopAllEffects();
    void preloadEffect(const std::string& name);
    void playClickEffect(int effect, bool loop = false);
    // Stops the effects that are playing, then plays the screen's effect while the switch is on.
    void playEnterViewEffect(int view, bool loop = false);

    bool getEnterMusic() const { return m_enterMusic; }
    void setEnterMusic(bool on) { m_enterMusic = on; }
    float musicVolume() const { return m_musicVolume; }
    float effectsVolume() const { return m_effectsVolume; }

    // The file a click or a screen opening plays; null for values without one.
    static const char* ClickEffectName(int effect);
    static const char* EnterViewFile(int view);

private:
    float m_musicVolume = 1.0f;
    float m_effectsVolume = 1.0f;
    bool m_enterMusic = true;
};
