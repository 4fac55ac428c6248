// The game's application object: what the engine calls at launch, on going to the background and on return.
#pragma once

#include "stage/Stage.h"

class GameApplication final : public stage::Application {
public:
    GameApplication() = default;
    // Deletes the root object, which releases every service.
    ~GameApplication() override;

    // Content scale 1, then the root object's start-up; always true.
    bool ApplicationDidFinishLaunching() override;
    // Pauses the stage and the music unless already paused; with "BackGround" off also drops the
    // connection and the model.
    void ApplicationDidEnterBackground() override;
    // With "BackGround" off the login flow starts again (the host's resume call resumes the stage);
    // with it on a paused stage and the music resume here.
    void ApplicationWillEnterForeground() override;
};
