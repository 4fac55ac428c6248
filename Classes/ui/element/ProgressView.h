// A horizontal progress bar that can run to a new value over several full laps (an experience bar
// that fills, wraps and fills again when several levels are gained at once).
#pragma once

#include "stage/FillBar.h"
#include "stage/Layer.h"

enum ProgressIdenType : int {
    PROGRESS_FILL = 0,   // filling up
    PROGRESS_DRAIN = 1,  // draining
};

class ProgressView : public stage::Layer {
public:
    // Percent per second of animation, as a fraction of the window width.
    static constexpr float kSpeed = 0.3f;

    // Null when the image cannot be loaded.
    static ProgressView* createProgress(const char* image);
    ProgressView();

    // With `animate` the bar runs there frame by frame (after `laps` full wraps); without, it
    // shows `percent` at once.
    void setProgressValue(float percent, int laps, ProgressIdenType direction, bool animate);
    // One frame of the run; public so a test can drive it with a chosen step.
    void updateProgress(float elapsed);

    stage::FillBar* getBar() const { return m_bar.Get(); }
    float getTarget() const { return m_target; }
    int getLaps() const { return m_laps; }
    ProgressIdenType getDirection() const { return m_direction; }
    bool isRunning() const { return m_running; }

protected:
    ~ProgressView() override = default;

private:
    void stop();

    stage::Ptr<stage::FillBar> m_bar;  // a child
    float m_target = 100.0f;
    int m_laps = 0;
    ProgressIdenType m_direction = PROGRESS_FILL;
    bool m_running = false;
};
