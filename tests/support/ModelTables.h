// Test helper: builds the model's tables row by row, cells given by their cell numbers.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "TempDir.h"
#include "TestTables.h"

class DataBase;

namespace testenv {

// Table indices the model reads.
enum ModelTable : int {
    kHeroAttrTable = 1,
    kCommonItemTable = 4,
    kEquipTable = 5,
    kEquipRefineTable = 7,
    kSkillTable = 10,
    kMonsterTable = 9,
    kHeroExpTable = 11,
    kHumanLevelTable = 12,
    kDropBoxTable = 16,
    kCopySceneTable = 17,
    kCopyScenePosTable = 18,
    kCopySceneGroupTable = 19,
    kLangTable = 21,
    kGuideTable = 29,
    kHeroColorCostTable = 37,
    kVipTable = 40,
    kHeroStarUpTable = 53,
    kHeroStarUpCostTable = 54,
    kRuneTable = 68,
};

// The cells of one table: how many, which start a 64-bit column (two cells), which hold text or a
// float; every other cell is an INT column.
struct TableLayout {
    std::string fileName;
    int cells = 1;
    std::set<int> wide;
    std::set<int> texts;
    std::set<int> floats;
};

// How to use:
//
//   testenv::ModelTables tables;
//   tables.Row(testenv::kHeroAttrTable, {{0, "5"}, {2, "Archer"}, {12, "1000"}, {50, "hero5.jpg"}});
//   tables.RegisterAll();                 // parsed and registered at once (TestTables::Register)
//   tables.WriteAll();                    // or packed as table files for DataBaseSystem::Initial
//
// A row names the cells it needs by number, as the model reads them (HeroAttr HP is cells 12-13:
// give cell 12 the 64-bit value); cells not given are 0, or empty for text. The layouts of the
// tables the model reads are known (Layout); a test may declare another with Define.
class ModelTables {
public:
    ModelTables();

    // The layout of a table index; Define replaces or adds one.
    const TableLayout& Layout(int index) const;
    ModelTables& Define(int index, TableLayout layout);

    // Appends a row to the table of that index.
    ModelTables& Row(int index, const std::map<int, std::string>& cells);
    // A tutorial step of Guide.tab shown on the screen of that layout name: unreported, no portrait,
    // a round hole at the window's centre with the arrow below it, no skip button, hint "Tap".
    ModelTables& GuideStep(int step, int group, const std::string& screen);
    // Drops the rows given so far for that index.
    ModelTables& Clear(int index);

    // The plain table text (titles, types, rows) of an index.
    std::string Text(int index) const;
    // Registers the rows of one index or of every index given rows; null when the index was taken.
    DataBase* Register(int index) const;
    void RegisterAll() const;
    // Packs every index given rows as its table file, to be read by DataBaseSystem::Initial.
    void WriteAll() const;
    // The same into a folder of a storage directory (e.g. "phone/config/", where the scene set-up of
    // Game::Initial looks under Game::sm_sdardPath).
    void WriteAll(const TempDir& storage, const std::string& folder) const;

    const TestTables& Files() const { return m_files; }

private:
    std::map<int, TableLayout> m_layouts;
    std::map<int, std::vector<std::map<int, std::string>>> m_rows;
    TestTables m_files;
};

}  // namespace testenv
