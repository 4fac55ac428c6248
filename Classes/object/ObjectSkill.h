// One skill of a hero: its table row (Skill.tab), level and running index.
#pragma once

#include <string>

#include "DBRecord.h"
#include "Object.h"

class ObjectHero;

class ObjectSkill : public Object {
public:
    using Factory = ObjectFactoryOf<ObjectSkill, OBJECT_TYPE_SKILL>;
    static GameObjectFactory* __getFactory();

    explicit ObjectSkill(X_GUID guid) : Object(guid) {}
    void Release() override {}

    // Stores the id and looks the row up; with a row the level is its cell 3 and the answer true.
    bool SetTableId(int id);
    int GetTableId() const { return m_tableId; }
    DBRecord GetTableData() const { return m_row; }
    int GetLevel() const { return m_level; }
    std::string GetName() const;
    std::string GetDesc() const;
    std::string GetIcon() const;
    // A skill of the top level (4).
    bool IsTop() const;
    int getSucessRate() const { return 100; }
    unsigned GetSkillIndex() const { return m_skillIndex; }
    void SetSkillIndex(unsigned index) { m_skillIndex = index; }
    ObjectHero* GetOwner() const { return m_owner; }
    void SetOwner(ObjectHero* owner) { m_owner = owner; }

private:
    int m_tableId = -1;
    int m_level = 1;
    DBRecord m_row;  // inside the skill table
    unsigned m_skillIndex = static_cast<unsigned>(-1);
    ObjectHero* m_owner = nullptr;  // owned by the ObjectManager
};
