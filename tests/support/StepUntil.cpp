// Stage stepping with a wall-clock guard.
#include "StepUntil.h"

#include <thread>

#include "stage/Stage.h"

namespace testenv {

bool StepStageUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        stage::Stage::Shared().Step(1.0f / 60.0f);
        // Give the worker threads the processor between frames.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace testenv
