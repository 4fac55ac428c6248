// Table lookups with their defaults, and the number and quality texts of GameHelper.
#include "GameHelper.h"

#include "DataBaseSystem.h"
#include "UtilTools.h"

namespace {

constexpr int kHeroAttrTable = 1;
constexpr int kFightMonsterTable = 15;
constexpr int kConfigTable = 33;
constexpr int kHeroColorCostTable = 37;
constexpr int kHeroStarUpTable = 53;
constexpr int kTenThousandText = 1100;
constexpr int kHundredMillionText = 1101;

DBRecord Row(int table, int key) {
    const DataBaseSystem* tables = DataBaseSystem::GetSingletonPtr();
    const DataBase* db = tables ? tables->GetDataBase(table) : nullptr;
    return db ? db->GetRecordByIndexKey(key) : DBRecord();
}

}  // namespace

int GameHelper::getConfigValue(enum_config key) { return Row(kConfigTable, key).GetInt(2, -1); }

int GameHelper::getVectorInt(int id, int k) {
    if (k < 0 || k > 8) return 0;
    return Row(kHeroStarUpTable, id).GetInt(k, 0);
}

DBRecord GameHelper::getHeroAttrTable(int id) { return Row(kHeroAttrTable, id); }

DBRecord GameHelper::getHeroColorCostTable(int id) { return Row(kHeroColorCostTable, id); }

int GameHelper::GetFightMonsterIsBossById(int id) {
    const DBRecord row = Row(kFightMonsterTable, id);
    if (!row) return -1;
    return row.GetInt(30, 0);  // a table without the column has no bosses
}

void GameHelper::getNumber(std::string& out, unsigned n) {
    if (n < 1000000) {
        out = UtilTools::IntToString(static_cast<long long>(n));
    } else if (n < 100000000) {
        out = UtilTools::IntToString(static_cast<long long>(n / 10000));
        out += UtilTools::GET_TEXT_FROM_LANG(kTenThousandText, 0);
    } else {
        out = UtilTools::IntToString(static_cast<long long>(n / 100000000));
        out += UtilTools::GET_TEXT_FROM_LANG(kHundredMillionText, 0);
    }
}

void GameHelper::GetQualityString(int quality, std::string& out) {
    const char* badge = "D1.png";
    switch (quality) {
        case 2: badge = "C1.png"; break;
        case 3: badge = "B1.png"; break;
        case 4: badge = "A1.png"; break;
        case 5: case 6: case 7: badge = "S1.png"; break;
        default: break;
    }
    out = std::string("HR_hero_ABCDS_") + badge;
}

void GameHelper::getItemFrameColor(int quality, std::string& out) {
    const int frame = quality >= 2 && quality <= 8 ? quality - 1 : 0;
    out = "ZV_Public_HeroIcon_" + std::to_string(frame) + ".png";
}
