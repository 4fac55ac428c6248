// Drives the stage frame by frame until a condition holds, for answers that arrive from other threads.
#pragma once

#include <chrono>
#include <functional>

namespace testenv {

// Steps the shared stage (1/60 s per frame) until `done` is true; false when `limit` of wall time
// passed first. The limit only guards against a hang: a passing test ends as soon as `done` holds.
bool StepStageUntil(const std::function<bool()>& done,
                    std::chrono::milliseconds limit = std::chrono::milliseconds(20000));

}  // namespace testenv
