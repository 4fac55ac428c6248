// One campaign chapter: its CopySceneGroup.tab row and its stages in the row's order.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "CopyScene.h"
#include "DBRecord.h"

class CopySceneGroup {
public:
    explicit CopySceneGroup(int id) : m_id(id) {}

    // Not loaded, not enabled; the stages rebuilt from the row's "|"-separated ids that have a
    // stage row.
    void Initial();
    void Release() { clearScene(); }
    void clearScene() { m_scenes.clear(); }
    void ininit() {}

    int getId() const { return m_id; }
    DBRecord getRow() const { return m_row; }
    void setRow(DBRecord row) { m_row = row; }
    std::string getName() const;
    std::string getInfo() const;
    int getType() const;

    const std::vector<std::unique_ptr<CopyScene>>& getScenes() const { return m_scenes; }
    CopyScene* getCopySceneById(int id) const;
    // The last stage in chapter order that is open or passed; null when none is.
    CopyScene* getMaxEnable() const;

    bool loaded = false;   // a stage list arrived from the server
    bool enabled = false;  // not beyond the player's furthest chapter of its type

private:
    std::vector<std::unique_ptr<CopyScene>> m_scenes;
    int m_id;
    DBRecord m_row;  // inside the chapter table
};
