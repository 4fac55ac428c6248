// Single-value lookups in the rule tables and small display helpers shared by screens and the model.
#pragma once

#include <string>
#include <vector>

#include "DBRecord.h"
#include "stage/Geometry.h"

class Item;
class ItemCommon;
class ObjectHero;
class ObjectSkill;

namespace stage {
class Node;
class Sprite;
}  // namespace stage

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
    // Cell q of the "HeroExp.tab" row of the level, q being the hero's quality; 0 for a null hero or a
    // missing row.
    static int GetHeroExpByLevel(int level, const ObjectHero* hero);
    // How many heroes the player may field (cell 4 of the "HumanLevel.tab" row of the player's level);
    // 0 without the table, the player or the row.
    static int getCurrentBattleMaxNum();

    // Success chance of levelling the skill with these items: the items' rates (twice for an item of
    // the skill's double group) times 100 / cell 31 of the next level's "Skill.tab" row (100 when that
    // row or a usable divisor is missing). 0 for a null skill or no items.
    static int getSkillLevelRate(const ObjectSkill* skill, const std::vector<ItemCommon*>& items);

    // The pool holds the object manager, the player and the player's record.
    static bool havePlayerData();
    // The first goods item of that table id in the bag; null.
    static Item* findItemCommonWithTableID(int tableId);
    // 1 (and a tip naming the item) when the bag already holds more than 254 of the goods, so no more
    // may be added; 0 otherwise, also when the player, the bag or the goods' row is missing.
    static int ItemCapiom(int tableId);
    // The player's heroes, in container order, that have a skill of level 4 to 6; returns 1.
    static int getMasterSchoolHero(std::vector<ObjectHero*>& out);
    // Resizes the list to the six line-up places and moves every listed hero that stands in line-up 0
    // to its place there; nothing for an empty list or without the player's data.
    static void sortAskTeam(std::vector<const ObjectHero*>& heroes);

    // A count for display: digits up to 999,999, then in ten-thousands (text 1100) up to 99,999,999,
    // then in hundred-millions (text 1101).
    static void getNumber(std::string& out, unsigned n);
    // The quality badge picture.
    static void GetQualityString(int quality, std::string& out);
    // The icon frame picture of a quality.
    static void getItemFrameColor(int quality, std::string& out);
    // An item's quality from its table row, the one rule of the reward and drop screens: column 21
    // of a common item's row (any class), column 37 of an equipment's, column 4 of a stone's Rune
    // row; 0 without a row. (The item info pop-up has a reading of its own.)
    static int getItemQuality(const Item& item);
    // Colours a label by a quality (white for an unknown one).
    static void setFontColor(stage::Node* label, int quality);
    static stage::Color3 qualityColor(int quality);

    // The level badge of a kind 2..5, the scroll (-3) or fragment (-2) picture; null otherwise.
    static stage::Sprite* getSpriteLevel(int kind);
    // The scroll and fragment pictures for -3 and -2; the sheet frame "HR_EquipJie_<level>.png" for a
    // level 1..9 with 1..6 pins; null otherwise.
    static stage::Sprite* getSpriteLevel(int level, int pins);
    // The badge of an item's level and, for equipment, its strengthening pin count; null for null.
    static stage::Sprite* getSpriteLevel(const Item* item);

    // Tags of the hero pedestal's parts.
    enum SubbaseTag : int {
        kSubbaseLevelLabelTag = 9861,
        kSubbaseLevelBgTag = 9862,
        kSubbaseFormTag = 9863,
        kSubbaseBodyTag = 9864,
        kSubbaseGroundTag = 9865,
    };
    // Adds the hero pedestal (ground, body shadow of b, form ring of a - 1, and with a positive level the
    // level disc) to the node; missing pictures are skipped.
    static void addHeroSubbase(stage::Node* node, stage::Point point, int a, int b, int level,
                               stage::Point anchor, float scale);
    // Adds a batch of `count` "ZV_star.png" stars: kind 1 centred on the point, kind 2 leftward from it,
    // any other kind rightward.
    static void addStarToHeroOrItem(stage::Node* node, stage::Point point, int count, int kind);
};
