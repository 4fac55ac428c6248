// Test helpers.
#include "TestEnv.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "DataBaseSystem.h"
#include "DataPool.h"
#include "Game.h"
#include "GameLog.h"
#include "host/HostCalls.h"
#include "stage/Stage.h"
#include "system/Audio.h"
#include "system/Clock.h"
#include "system/Console.h"
#include "system/FileUtils.h"
#include "system/HttpClient.h"
#include "system/KeyValueStore.h"

namespace testenv {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "libgame-test-XXXXXX").string();
    char* made = ::mkdtemp(pattern.data());
    if (!made) throw std::runtime_error("mkdtemp failed");
    m_path = std::string(made) + "/";
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

void TempDir::Write(const std::string& name, const std::string& bytes) const {
    std::filesystem::path path(File(name));
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

std::string TempDir::Read(const std::string& name) const {
    std::ifstream in(File(name), std::ios::binary);
    std::ostringstream body;
    body << in.rdbuf();
    return body.str();
}

void ResetProcessState() {
    Game::ReleaseSingleton();
    DataPool::ReleaseSingleton();  // a pool used without the root object
    DataBaseSystem::ReleaseSingleton();
    Game::SetStepObserver(nullptr);
    Game::sm_sdardPath.clear();
    Game::sm_SelectServer = -1;
    GameLog::deleteGameLog();
    sys::HttpClient::ResetShared();  // unschedules from the stage, so before it
    stage::Stage::ResetShared();
    sys::KeyValueStore::ResetShared();
    sys::KeyValueStore::SetBeforeRenameHook(nullptr);
    sys::FileUtils::ResetShared();
    sys::AudioEngine::ResetShared();
    sys::SetMonotonicSource(nullptr);
    sys::SetWallSource(nullptr);
    host::SetBackend(nullptr);
}

void CleanTest::SetUp() {
    sys::SetConsoleEcho(false);
    ResetProcessState();
    sys::FileUtils::Shared().SetWritablePath(m_dir.Path());
    sys::KeyValueStore::Shared().Open(m_dir.File("settings.kv"));
}

void CleanTest::TearDown() { ResetProcessState(); }

}  // namespace testenv
