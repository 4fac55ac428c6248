// Single-value lookups in the rule tables and small display helpers shared by screens and the model.
#pragma once

#include <string>

#include "DBRecord.h"

// Keys of "config.tab" that the client reads.
enum enum_config : int {
    CONFIG_FRESH_HERO_MONEY = 1,   // money of a freshly made hero
    CONFIG_BATTLE_SKIP_DELAY = 6,  // seconds before a battle may be skipped
    CONFIG_BATTLE_SKIP_LEVEL = 7,  // player level from which passed stages may be skipped
};

class GameHelper {
public:
    // Cell 2 of the key's "config.tab" row; -1 when absent (callers then use their own default).
    static int getConfigValue(enum_config key);
    // Cell k (0..8) of the "HeroStarUp.tab" row of id; 0 for any other k or a missing row.
    static int getVectorInt(int id, int k);
    // The "HeroAttr.tab" and "HeroColorToCost.tab" rows of id; a null record when absent.
    static DBRecord getHeroAttrTable(int id);
    static DBRecord getHeroColorCostTable(int id);
    // Cell 30 of the "FightMonster.tab" row (non-zero for a boss); -1 for a missing row.
    static int GetFightMonsterIsBossById(int id);

    // A count for display: digits up to 999,999, then in ten-thousands (text 1100) up to 99,999,999,
    // then in hundred-millions (text 1101).
    static void getNumber(std::string& out, unsigned n);
    // The quality badge picture.
    static void GetQualityString(int quality, std::string& out);
    // The icon frame picture of a quality.
    static void getItemFrameColor(int quality, std::string& out);
};
