// Test helper: the model's table layouts and the plain text built from rows given by cell number.
#include "ModelTables.h"

#include <stdexcept>

#include "DataBase.h"

namespace testenv {

// Turns rows given as cell number and value into the tab-separated text of the model's tables. The
// constructor declares a layout for each known index, Row checks cells against it and stores them,
// and Text joins layout and rows into a titles line, a types line and the data lines. Register,
// RegisterAll and both WriteAll forms build on Text at the moment they are called, so rows added
// later don't reach tables already registered or written.
ModelTables::ModelTables() {
    // The fields are file name, cell count, 64-bit starts, text cells and float cells. Here cells
    // 12-13 and 15-16 are pairs, so 51 cells make 49 columns.
    m_layouts[kHeroAttrTable] = {"HeroAttr.tab", 51, {12, 15}, {2, 3, 50}, {}};
    m_layouts[kCommonItemTable] = {"CommonItem.tab", 24, {}, {1, 2, 3, 4, 5}, {}};
    m_layouts[kEquipTable] = {"Equip.tab", 38, {6, 9}, {1, 2, 3}, {}};
    m_layouts[kEquipRefineTable] = {"EquipRefine.tab", 5, {}, {4}, {}};
    m_layouts[kMonsterTable] = {"Monster.tab", 11, {}, {1}, {}};
    m_layouts[kDropBoxTable] = {"DropBox.tab", 5, {}, {4}, {}};
    m_layouts[kCopySceneTable] = {"CopyScene.tab", 22, {}, {1, 2, 14, 15, 16, 20, 21}, {}};
    m_layouts[kCopyScenePosTable] = {"CopyScenePos.tab", 3, {}, {}, {}};
    m_layouts[kCopySceneGroupTable] = {"CopySceneGroup.tab", 8, {}, {1, 2, 4}, {}};
    m_layouts[kSkillTable] = {"Skill.tab", 40, {}, {2, 4, 39}, {}};
    m_layouts[kHeroExpTable] = {"HeroExp.tab", 8, {}, {}, {}};
    m_layouts[kHumanLevelTable] = {"HumanLevel.tab", 2, {}, {}, {}};
    m_layouts[kLangTable] = {"Lang.tab", 3, {}, {1}, {}};
    m_layouts[kHeroColorCostTable] = {"HeroColorToCost.tab", 6, {}, {}, {}};
    m_layouts[kVipTable] = {"VIP.tab", 12, {}, {}, {}};
    m_layouts[kHeroStarUpTable] = {"HeroStarUp.tab", 11, {}, {}, {}};
    m_layouts[kHeroStarUpCostTable] = {"HeroStarUpCost.tab", 2, {}, {}, {}};
    m_layouts[kRuneTable] = {"Rune.tab", 6, {}, {1, 2, 3}, {}};
    m_layouts[kGuideTable] = {"Guide.tab", 15, {}, {4, 6, 14}, {8, 9, 10, 11}};
}

// Looks the index up without inserting, so an unknown index throws and leaves the map as it was.
const TableLayout& ModelTables::Layout(int index) const {
    auto found = m_layouts.find(index);
    if (found == m_layouts.end()) throw std::invalid_argument("no layout for table " + std::to_string(index));
    return found->second;
}

// Rows already stored are not checked against the new layout, so define it before adding rows.
ModelTables& ModelTables::Define(int index, TableLayout layout) {
    m_layouts[index] = std::move(layout);
    return *this;
}

// All cells are checked before the row is stored, so a throw leaves the table's rows unchanged.
ModelTables& ModelTables::Row(int index, const std::map<int, std::string>& cells) {
    const TableLayout& layout = Layout(index);
    for (const auto& [cell, value] : cells) {
        (void)value;
        // The last test rejects the second half of a 64-bit pair: for HeroAttr, cell 13 is refused
        // because 12 is wide.
        if (cell < 0 || cell >= layout.cells || layout.wide.count(cell - 1))
            throw std::invalid_argument("table " + std::to_string(index) + " has no column at cell " +
                                        std::to_string(cell));
    }
    m_rows[index].push_back(cells);
    return *this;
}

// Cells 3 and 13 are not given, so they are written as 0.
ModelTables& ModelTables::GuideStep(int step, int group, const std::string& screen) {
    return Row(kGuideTable, {{0, std::to_string(step)},
                             {1, std::to_string(group)},
                             {2, "-1"},
                             {4, "-1"},
                             {5, "4"},
                             {6, screen},
                             {7, "2"},
                             {8, "0.5"},
                             {9, "0.5"},
                             {10, "0.1"},
                             {11, "0.2"},
                             {12, "2"},
                             {14, "Tap"}});
}

// Erases the index itself, so RegisterAll and WriteAll then skip the table instead of producing
// one without rows.
ModelTables& ModelTables::Clear(int index) {
    m_rows.erase(index);
    return *this;
}

// For a table of two INT cells and a row giving cell 0 as 3, the lines are "c0 c1", "INT INT" and
// "3 0", with tabs between the columns.
std::string ModelTables::Text(int index) const {
    const TableLayout& layout = Layout(index);
    std::string titles, types;
    std::vector<int> columns;  // first cell of each column
    for (int cell = 0; cell < layout.cells; ++cell) {
        columns.push_back(cell);
        const char* type = layout.wide.count(cell)     ? "LLONG"
                           : layout.texts.count(cell)  ? "STRING"
                           : layout.floats.count(cell) ? "FLOAT"
                                                       : "INT";
        // Titles carry cell numbers, not column positions, so after a wide cell 12 the next title
        // is c14.
        titles += (cell ? "\t" : "") + std::string("c") + std::to_string(cell);
        types += (cell ? "\t" : "") + std::string(type);
        // Steps over the second half of the pair, which has no column of its own.
        if (layout.wide.count(cell)) ++cell;
    }
    std::string text = titles + "\n" + types + "\n";
    auto rows = m_rows.find(index);
    if (rows == m_rows.end()) return text;
    for (const auto& row : rows->second) {
        std::string line;
        for (std::size_t k = 0; k < columns.size(); ++k) {
            auto given = row.find(columns[k]);
            const bool isText = layout.texts.count(columns[k]) != 0;
            if (k) line += '\t';
            // 64-bit and float columns also default to "0"; only text columns default to empty.
            line += given != row.end() ? given->second : (isText ? "" : "0");
        }
        text += line + "\n";
    }
    return text;
}

DataBase* ModelTables::Register(int index) const {
    return m_files.Register(index, Text(index));
}

// The results are dropped, so an index that was already taken is passed over without an error.
void ModelTables::RegisterAll() const {
    for (const auto& entry : m_rows) Register(entry.first);
}

void ModelTables::WriteAll() const {
    for (const auto& entry : m_rows) m_files.WriteTable(Layout(entry.first).fileName, Text(entry.first));
}

// The folder is joined directly to the file name, so it must end with a slash.
void ModelTables::WriteAll(const TempDir& storage, const std::string& folder) const {
    for (const auto& entry : m_rows)
        storage.Write(folder + Layout(entry.first).fileName, TestTables::Pack(Text(entry.first)));
}

}  // namespace testenv
