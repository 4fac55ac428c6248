// Launch, background and foreground of the application object.
#include "GameApplication.h"

#include "Game.h"
#include "SettingData.h"
#include "SoundSystem.h"
#include "system/Console.h"

namespace {

// Does nothing when there is no sound system, so callers need no check of their own.
void PauseMusic(bool pause) {
    if (SoundSystem* sound = SoundSystem::GetSingletonPtr()) sound->pauseBackgroundMusic(pause);
}

}  // namespace

GameApplication::~GameApplication() {
    Game::ReleaseSingleton();
}

bool GameApplication::ApplicationDidFinishLaunching() {
    stage::Stage& stage = stage::Stage::Shared();
    const stage::Size size = stage.FrameSize();
    // The ratio only feeds the log line: 960 by 640 gives 1.5, and a zero height gives 0 instead
    // of a division by zero.
    const float ratio = size.height > 0.0f ? size.width / size.height : 0.0f;
    sys::ConsoleLog("winsize width is %f,winsize height is %f,resolutionratio is %f", size.width, size.height,
                    ratio);
    stage.SetContentScaleFactor(1.0f);
    Game* game = Game::GetSingleton();
    // Initial has to come before StartGame.
    game->Initial();
    game->StartGame();
    return true;
}

void GameApplication::ApplicationDidEnterBackground() {
    stage::Stage& stage = stage::Stage::Shared();
    // Already paused (the host's pause came first): nothing more, and the connection stays.
    if (stage.IsPaused()) return;
    sys::ConsoleLog("stop yes start");
    stage.StopAnimation();
    PauseMusic(true);
    // Pausing the stage sets the state tested at the top, so a second background call returns
    // before it reaches EnterBackground again. This happens whatever the setting says; the setting
    // only decides about the game object.
    stage.Pause();
    if (!SettingData::Get(SettingData::BACKGROUND)) {
        if (Game* game = Game::GetSingletonPtr()) game->EnterBackground();
    }
}

void GameApplication::ApplicationWillEnterForeground() {
    if (!SettingData::Get(SettingData::BACKGROUND)) {
        if (Game* game = Game::GetSingletonPtr()) game->EnterForeground();
        return;
    }
    stage::Stage& stage = stage::Stage::Shared();
    // A stage that is already running is left alone, music included.
    if (stage.IsPaused()) {
        stage.Resume();
        stage.StartAnimation();
        PauseMusic(false);
    }
}
