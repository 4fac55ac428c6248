// Test fixture for the screen framework: the stage, the event queue, the scenes, the registry and a
// ready data pool, set up the way the game sets them up.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GameEventDefine.h"
#include "PlaceholderUI.h"
#include "SceneManger.h"
#include "ScreenDriver.h"
#include "TestEnv.h"
#include "TestTables.h"
#include "UISystem.h"

namespace testenv {

// How to use:
//
//   class MyTest : public testenv::ScreenTest {};
//   TEST_F(MyTest, ...) {
//       StartRegistry();                       // the 87 controllers
//       Enter(SceneManger::SCENE_STATUS_MAIN); // a scene, swapped in by one step
//       Push(GAME_EVENT_MAINPAGE_SHOW);        // handled at once
//       EXPECT_TRUE(Screen("MainPageUI")->isShow());
//   }
//
// The window is 640 x 960. The mutual-exclusion table is the one below unless a test registers its
// own under index 13 before the first show.
class ScreenTest : public CleanTest {
protected:
    // Rows of "UIMutexTable.tab" for the placeholders' groups: groups 0, 2, 3, 6, 7 and 9 are
    // exclusive, groups 1 and 8 side by side; group 2 is refused while group 9 shows, group 3 hides
    // group 1; group 4 has no row. Every other cell is 0.
    static const char* const kMutexTable;

    void SetUp() override;
    void TearDown() override;

    void StartRegistry();
    // EnterScene, then one step so the new scene runs.
    void Enter(SceneManger::SCENE_STATUS status);
    void Push(GAME_EVENT_ID id, const std::vector<std::string>& args = {});

    // The registry's placeholder of that class; null (a test failure) when there is none.
    PlaceholderUI* Screen(const std::string& className) const;
    // Any registry controller by its class name (a placeholder's or the C++ class's); null (a test
    // failure) when there is none.
    UI* AnyScreen(const std::string& className) const;
    // The registry's controller of that type; null (a test failure) when there is none.
    template <class T>
    T* Controller() const {
        for (const std::unique_ptr<UI>& ui : UISystem::GetSingleton()->getAllUI()) {
            if (auto* typed = dynamic_cast<T*>(ui.get())) return typed;
        }
        ADD_FAILURE() << "no controller of the asked type";
        return nullptr;
    }
    // A controller's class name: the placeholder's, else the C++ class's.
    static std::string ClassOf(const UI* ui);
    // Class names of the show list, bottom to top.
    std::vector<std::string> ShowList() const;
    // The class of the current input handler, "" for none.
    std::string Handler() const;

    TestTables m_tables;
    stage::testing::ScreenDriver m_driver;
};

}  // namespace testenv
