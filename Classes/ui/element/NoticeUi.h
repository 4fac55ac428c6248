// The notice marquee: a line of news that scrolls across the main page at 82 % of the window
// height, one queued text after the other, and stops as soon as the main page is not on top.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "BaseView.h"
#include "UI.h"

namespace stage {
class TextLabel;
}

class NoticeView final : public BaseView {
public:
    static constexpr const char* kFont = "Arial-BoldMT";
    static constexpr float kFontSize = 25.0f;
    static constexpr float kHeight = 0.82f;  // of the window
    static constexpr float kStep = 5.0f;     // points per roll
    static constexpr float kRollInterval = 0.1f;
    static constexpr int kZOrder = 999999999;

    static NoticeView* create() { return BaseView::Make<NoticeView>(); }
    NoticeView();

    bool init();
    // Queues the texts and starts rolling when the main page is on top and nothing rolls yet.
    void onDataUpdate(const std::vector<std::string>& texts);
    void autoRoll(float elapsed);
    // Drops the current text and stops.
    void stopRollNotice();

    bool getIsRolling() const { return m_rolling; }
    stage::TextLabel* getLabel() const { return m_label.Get(); }
    const std::deque<std::string>& getQueue() const { return m_queue; }
    const std::string& getCurrent() const { return m_current; }

private:
    ~NoticeView() override = default;

    // Puts the current text on the label at the right edge of the window.
    void startCurrent();

    stage::Ptr<stage::TextLabel> m_label;
    std::deque<std::string> m_queue;
    std::string m_current;
    bool m_rolling = false;
};

class NoticeUi final : public UI {
public:
    NoticeUi();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
    // Builds the marquee beside the screens (it never enters the show list) and hands it the texts.
    void UpData() override;

    const std::vector<std::string>& getArgs() const { return m_args; }

private:
    std::vector<std::string> m_args;
};
