// The lapping progress bar: its frame-by-frame run towards the target.
#include "ProgressView.h"

#include "stage/Sprite.h"
#include "stage/Stage.h"

// Drives a fill bar to a target percentage, at once or over several frames with full laps on the
// way. createProgress sets up the bar, empty and growing from the left. setProgressValue ends a
// run in progress, stores the goal and, when animated, schedules updateProgress, which moves the
// bar and stops itself at the target.
ProgressView* ProgressView::createProgress(const char* image) {
    stage::Sprite* sprite = image ? stage::Sprite::CreateFromFile(image) : nullptr;
    stage::FillBar* bar = stage::FillBar::Create(sprite);
    if (!bar) return nullptr;
    ProgressView* view = stage::Create<ProgressView>();
    bar->SetType(stage::FillType::Bar);
    bar->SetMidpoint(stage::Point{0.0f, 0.0f});
    bar->SetRate(stage::Point{1.0f, 0.0f});  // left to right
    bar->SetPercent(0.0f);
    bar->SetAnchor(stage::Point{0.0f, 0.5f});
    view->m_bar = bar;
    view->AddChild(bar);
    return view;
}

ProgressView::ProgressView() {
    TrackAs("ProgressView");
}

void ProgressView::setProgressValue(float percent, int laps, ProgressIdenType direction, bool animate) {
    m_target = percent;
    m_laps = laps;
    m_direction = direction;
    stop();
    if (animate) {
        m_running = true;
        ScheduleUpdate([this](float elapsed) { updateProgress(elapsed); });
    } else if (m_bar) {
        m_bar->SetPercent(percent);
    }
}

void ProgressView::stop() {
    if (m_running) UnscheduleUpdate();
    m_running = false;
}

void ProgressView::updateProgress(float elapsed) {
    if (!m_bar) return;
    // A window 1000 wide and a frame of 0.02 s give a step of 6 percent.
    const float step = elapsed * stage::Stage::Shared().WindowSize().width * kSpeed;
    float value = m_bar->Percent();
    if (m_direction == PROGRESS_DRAIN) {
        if (value <= 0.0f && m_laps > 0) {
            --m_laps;
            value = 100.0f;
        }
        value -= step;
        if (value <= m_target && m_laps <= 0) {
            stop();
            value = m_target;
        }
    } else {
        // Filling from 80 to 30 with one lap passes 100, restarts at 0 with no laps left and ends
        // at 30. The target is ignored while laps remain.
        if (value >= 100.0f && m_laps > 0) {
            --m_laps;
            value = 0.0f;
        }
        value += step;
        if (value >= m_target && m_laps <= 0) {
            stop();
            value = m_target;
        }
    }
    m_bar->SetPercent(value);
}
