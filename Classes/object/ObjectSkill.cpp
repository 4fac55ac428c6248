// A hero's skill and its Skill.tab row.
#include "ObjectSkill.h"

#include "DataBaseSystem.h"
#include "TableRow.h"

namespace {

// Ties a skill to its row in table 10; the texts are read from that row on each call, while id and
// level are stored.
constexpr int kSkillTable = 10;

}  // namespace

GameObjectFactory* ObjectSkill::__getFactory() {
    static Factory factory;
    return &factory;
}

bool ObjectSkill::SetTableId(int id) {
    m_tableId = id;
    m_row = TableRowByKey(kSkillTable, id);
    if (!m_row) return false;
    // The current level is the fallback; without a row the new id still stays.
    m_level = m_row.GetInt(3, m_level);
    return true;
}

std::string ObjectSkill::GetName() const {
    return m_row.GetText(2, "");
}

std::string ObjectSkill::GetDesc() const {
    return m_row.GetText(4, "");
}

std::string ObjectSkill::GetIcon() const {
    return m_row.GetText(39, "");
}

bool ObjectSkill::IsTop() const {
    return m_row && m_row.GetInt(3, 0) == 4;
}
