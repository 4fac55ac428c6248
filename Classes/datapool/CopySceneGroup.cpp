// A campaign chapter: its stages from the row's list and the furthest one open.
#include "CopySceneGroup.h"

#include <cstdlib>

#include "DataBaseSystem.h"

namespace {

constexpr int kCopySceneTable = 17;

}  // namespace

// Reads the stage list from m_row, so setRow has to come first; without a row the chapter ends up
// empty. Every call destroys the old stages, and pointers handed out by getCopySceneById or
// getMaxEnable die with them.
void CopySceneGroup::Initial() {
    loaded = false;
    enabled = false;
    m_scenes.clear();
    if (!m_row) return;
    DataBaseSystem* tables = DataBaseSystem::GetSingletonPtr();
    const DataBase* stages = tables ? tables->GetDataBase(kCopySceneTable) : nullptr;
    if (!stages) return;
    const std::string list = m_row.GetText(4, "");
    std::size_t from = 0;
    while (!list.empty() && from <= list.size()) {
        const std::size_t bar = list.find('|', from);
        const int id =
            std::atoi(list.substr(from, bar == std::string::npos ? std::string::npos : bar - from).c_str());
        // Ids without a stage row are skipped, so "-1" gives no stages.
        if (const DBRecord row = stages->GetRecordByIndexKey(id)) {
            auto scene = std::make_unique<CopyScene>(id);
            scene->setRow(row);
            // Each stage has its own allocation, so its address stays valid while the vector
            // grows.
            m_scenes.push_back(std::move(scene));
        }
        if (bar == std::string::npos) break;
        from = bar + 1;
    }
}

std::string CopySceneGroup::getName() const {
    return m_row.GetText(1, "");
}

std::string CopySceneGroup::getInfo() const {
    return m_row.GetText(2, "");
}

int CopySceneGroup::getType() const {
    return m_row.GetInt(7, 0);
}

// Returns the first match, which matters when the row lists an id twice. The chapter keeps
// ownership.
CopyScene* CopySceneGroup::getCopySceneById(int id) const {
    for (const auto& scene : m_scenes) {
        if (scene->getId() == id) return scene.get();
    }
    return nullptr;
}

CopyScene* CopySceneGroup::getMaxEnable() const {
    CopyScene* furthest = nullptr;
    for (const auto& scene : m_scenes) {
        // Later matches overwrite earlier ones, and a locked stage does not end the search:
        // statuses 1, 0, 2 give the third stage.
        if (scene->status == 1 || scene->status == 2) furthest = scene.get();
    }
    return furthest;
}
