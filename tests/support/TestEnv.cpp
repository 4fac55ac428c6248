// Test helpers.
#include "TestEnv.h"


#include "BaseView.h"
#include "DataBaseSystem.h"
#include "DataPool.h"
#include "EventSystem.h"
#include "Game.h"
#include "GameLog.h"
#include "GlobalData.h"
#include "GlobalNode.h"
#include "HandlerSupport.h"
#include "LoadPvrCczImage.h"
#include "LoginData.h"
#include "MainGame.h"
#include "NetworkSystem.h"
#include "ResourceCheck.h"
#include "ResourceSystem.h"
#include "SceneManger.h"
#include "SdkHandler.h"
#include "SoundSystem.h"
#include "SystemTimer.h"
#include "UISystem.h"
#include "host/HostCalls.h"
#include "stage/Stage.h"
#include "system/Audio.h"
#include "system/Clock.h"
#include "system/Console.h"
#include "system/FileUtils.h"
#include "system/HttpClient.h"
#include "system/KeyValueStore.h"

namespace testenv {

void ResetProcessState() {
    Game::ReleaseSingleton();
    ResourceCheck::ReleaseSingleton();  // used without the root object; joins a running download
    ResourceSystem::ReleaseSingleton();
    // The screen framework used without the root object.
    UISystem::ReleaseSingleton();
    EventSystem::ReleaseSingleton();
    SceneManger::ReleaseSingleton();  // drops the banner node too
    GlobalNode::release();
    LoadPvrCczImage::ReleaseSingleton();
    GlobalData::ReleaseSingleton();
    BaseView::resetExitCount();
    DataPool::ReleaseSingleton();  // a pool used without the root object
    DataBaseSystem::ReleaseSingleton();
    NetworkSystem::ReleaseSingleton();
    NetworkSystem::SetConnectFunction(nullptr);
    NetworkSystem::SetPacketDispatch(nullptr);
    MainGame::ReleaseSingleton();
    Game::SetStepObserver(nullptr);
    Game::sm_sdardPath.clear();
    Game::sm_SelectServer = -1;
    GameLog::deleteGameLog();
    SystemTimer::ReleaseSingleton();
    SoundSystem::ReleaseSingleton();
    sys::HttpClient::ResetShared();  // unschedules from the stage, so before it
    stage::Stage::ResetShared();
    sys::KeyValueStore::ResetShared();
    sys::KeyValueStore::SetBeforeRenameHook(nullptr);
    sys::FileUtils::ResetShared();
    sys::AudioEngine::ResetShared();
    sys::SetMonotonicSource(nullptr);
    sys::SetWallSource(nullptr);
    host::SetBackend(nullptr);
    SdkHandler::Reset();
    handlers::ArenaUnlock::Reset();
    LoginData::SetRandomSource(nullptr);
}

void CleanTest::SetUp() {
    sys::SetConsoleEcho(false);
    ResetProcessState();
    sys::FileUtils::Shared().SetWritablePath(m_dir.Path());
    sys::KeyValueStore::Shared().Open(m_dir.File("settings.kv"));
    // Error lines written before a test configures the log land in the temp folder, not the cwd.
    GameLog::shareGameLog()->InitLog(nullptr, m_dir.Path().c_str(), 0, 0);
}

void CleanTest::TearDown() { ResetProcessState(); }

}  // namespace testenv
