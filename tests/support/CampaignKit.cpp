// Test helper: campaign chapters and map positions written into the tables, and the game reloaded
// on them, for the tests of the chapter map, the level list and the play road.
#include "CampaignKit.h"

#include <map>
#include <string>

#include "CopySceneManager.h"
#include "DataPool.h"
#include "EventSystem.h"
#include "Game.h"
#include "ScreenKit.h"
#include "stage/Stage.h"
#include "system/FileUtils.h"

namespace campaigntest {

// Builds campaign data in a test's ModelTables and restarts the game on it. A table is defined
// first, then filled row by row, and ReloadCampaign comes last, because it writes the tables out
// before the game initialises again; rows added later need another reload. Both define functions
// fill the same mutex table, with -1 in every cell after the id.
void DefineMapTables(testenv::ModelTables& tables) {
    constexpr int kMutexTable = 13;
    tables.Define(kMutexTable, {"UIMutexTable.tab", 11, {}, {}, {}});
    tables.Define(testenv::kCopyScenePosTable, {"CopyScenePos.tab", 6, {}, {1, 4, 5}, {2, 3}});
    for (int group = 0; group <= 9; ++group) {
        std::map<int, std::string> row{{0, std::to_string(group)}};
        for (int cell = 1; cell <= 10; ++cell) row[cell] = "-1";
        tables.Row(kMutexTable, row);
    }
}

void DefineScreenTables(testenv::ModelTables& tables) {
    constexpr int kLangUITable = 22;
    constexpr int kMutexTable = 13;
    tables.Define(kLangUITable, {"LangUI.tab", 3, {}, {1}, {}});
    tables.Define(kMutexTable, {"UIMutexTable.tab", 11, {}, {}, {}});
    for (int group = 0; group <= 9; ++group) {
        std::map<int, std::string> row{{0, std::to_string(group)}};
        // Cell 0 holds the group id, so cells 1 to 10 complete the 11 declared above.
        for (int cell = 1; cell <= 10; ++cell) row[cell] = "-1";
        tables.Row(kMutexTable, row);
    }
}

void ReloadCampaign(testenv::ModelTables& tables) {
    // Must precede the reinitialisation, which would otherwise run before the new rows are
    // written.
    tables.WriteAll();
    Game::GetSingleton()->ReInitialWithNewRes();
    EventSystem::GetSingleton()->Tick(0);
    stage::Stage::Shared().Assets().SetPermissive(true);
    testenv::AddLayoutPaths();
    sys::FileUtils::Shared().AddSearchPath(std::string(GAME_SOURCE_DIR) + "/Resources/layouts/campaign/");
    // Comes last so that the campaign model is built from the reloaded tables.
    DataPool::GetSingleton()->getCopySceneManager()->Initial();
}

void AddMapChapter(testenv::ModelTables& tables, int id, int type, int entryLevel) {
    // The chapter's single stage takes its id from the chapter: 3 gives 301. The same text goes
    // into the group's cell 4 and the stage's cell 0, which ties the two rows together.
    const std::string stage = std::to_string(id * 100 + 1);
    tables.Row(testenv::kCopySceneGroupTable, {{0, std::to_string(id)},
                                               {1, "Chapter " + std::to_string(id)},
                                               {4, stage},
                                               {7, std::to_string(type)}});
    tables.Row(testenv::kCopySceneTable,
               {{0, stage}, {1, "Stage " + stage}, {19, std::to_string(entryLevel)}});
}

void AddMapPosition(testenv::ModelTables& tables, int index, double x) {
    tables.Row(testenv::kCopyScenePosTable, {{0, std::to_string(index)},
                                             {1, "p"},
                                             {2, std::to_string(x)},
                                             {3, "0.5"},
                                             {4, "btn.png"},
                                             {5, "btn_sel.png"}});
}

}  // namespace campaigntest
