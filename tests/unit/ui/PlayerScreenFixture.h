// The fixture of the player's own screens: a signed-in client at the test game server, the screens'
// hand-written layouts, the main scene, and readers of what a screen pushed, played and sent.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "AudioCalls.h"
#include "DataPool.h"
#include "EventSystem.h"
#include "ObjectSelf.h"
#include "PlayerData.h"
#include "PushedEvents.h"
#include "RequestKit.h"
#include "SceneManger.h"
#include "ScreenDriver.h"
#include "UI.h"
#include "UISystem.h"
#include "stage/Stage.h"
#include "system/Audio.h"
#include "system/FileUtils.h"

namespace playertest {

constexpr int kLangUITable = 22;
constexpr int kMutexTable = 13;

using Ids = std::vector<int>;
using Texts = std::vector<std::pair<int, std::string>>;

class PlayerScreenTest : public nettest::RequestTest {
protected:
    // Defines the UI text table and the groups the screens use; call before SetUp's table write.
    void SetUp() override {
        m_tables.Define(kLangUITable, {"LangUI.tab", 3, {}, {1}, {}});
        m_tables.Define(kMutexTable, {"UIMutexTable.tab", 11, {}, {}, {}});
        for (int group : {0, 1, 2, 3, 6, 9}) m_tables.Row(kMutexTable, {{0, std::to_string(group)}});
        for (const auto& [id, text] : UiTexts()) UiText(id, text);
        for (const auto& [id, text] : LangTexts()) LangText(id, text);
        nettest::RequestTest::SetUp();
        stage::Stage::Shared().Assets().SetPermissive(true);
        for (const char* area : {"main", "entry", "shop", "guild"})
            sys::FileUtils::Shared().AddSearchPath(
                std::string(GAME_SOURCE_DIR) + "/Resources/layouts/" + area, true);
        sys::FileUtils::Shared().AddSearchPath(std::string(GAME_FIXTURE_DIR) + "/layouts/", true);
        SceneManger::GetSingleton()->EnterScene(SceneManger::SCENE_STATUS_MAIN);
        m_driver.Step();
    }

    // Texts a test's tables carry besides the model fixtures.
    virtual Texts UiTexts() const { return {}; }
    virtual Texts LangTexts() const { return {}; }
    void UiText(int id, const std::string& text) {
        m_tables.Row(kLangUITable, {{0, std::to_string(id)}, {1, text}, {2, "1"}});
    }
    void LangText(int id, const std::string& text) {
        m_tables.Row(testenv::kLangTable, {{0, std::to_string(id)}, {1, text}, {2, "1"}});
    }

    PlayerData& Player() { return *Self().GetPlayerData(); }
    DataPool& Pool() { return *DataPool::GetSingleton(); }
    void Push(GAME_EVENT_ID id) { EventSystem::GetSingleton()->PushEventAndProcessNow(id); }
    // Runs the queued events.
    void Run() { EventSystem::GetSingleton()->Tick(0); }
    // Takes down the waiting overlay a request raised (the test server does not answer), so the next
    // tap reaches the screen again.
    void EndWaiting() {
        Run();
        Push(GAME_EVENT_DYNAMIC_LOAD_CLOSE);
    }

    template <class T>
    T* Controller() const {
        for (const auto& ui : UISystem::GetSingleton()->getAllUI())
            if (auto* typed = dynamic_cast<T*>(ui.get())) return typed;
        ADD_FAILURE() << "no controller of the asked type";
        return nullptr;
    }
    // The shown view of the controller's type, or null.
    template <class View, class Ctrl>
    View* ViewOf() const {
        Ctrl* controller = Controller<Ctrl>();
        return controller ? dynamic_cast<View*>(controller->getView()) : nullptr;
    }

    // The events queued and not yet run, leaving out the loading overlay's, which requests raise.
    static Ids Pushed() {
        Ids ids;
        for (int id : testenv::PushedEvents().Ids())
            if (id != GAME_EVENT_DYNAMIC_LOAD_SHOW && id != GAME_EVENT_DYNAMIC_LOAD_CLOSE) ids.push_back(id);
        return ids;
    }
    // Audio log lines holding the text.
    static int AudioCalls(const std::string& part) { return testenv::AudioCalls(part); }
    static int Clicks() { return testenv::ButtonClicks(); }
    static void ClearAudio() { sys::AudioEngine::Shared().ClearCalls(); }

    stage::testing::ScreenDriver m_driver;
};

}  // namespace playertest
