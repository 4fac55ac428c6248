// The one-line tip that any code raises with an event: it pops up in the middle of the screen, grows,
// floats up and vanishes, each tip in a view of its own.
#pragma once

#include <string>
#include <vector>

#include "BaseView.h"
#include "UI.h"

namespace stage {
class Sprite;
class TextLabel;
}  // namespace stage

class TipView : public BaseView {
public:
    static constexpr float kFontSize = 26.0f;
    static constexpr const char* kFont = "Arial-BoldMT";
    static constexpr int kZOrder = 99999;

    static TipView* create();
    TipView();

    bool init();
    // The first argument is the text; a second argument "1" asks for the effect instead of the plate.
    void onDataUpdate(const std::vector<std::string>& args);
    // Shows the first pending text and starts its action chain.
    void showTip();
    // Takes the view out of the running scene.
    virtual void autoDel(float elapsed);

    stage::Sprite* getPlate() const { return m_plate.Get(); }
    stage::TextLabel* getLabel() const { return m_label.Get(); }

protected:
    ~TipView() override = default;

private:
    stage::Ptr<stage::TextLabel> m_label;
    stage::Ptr<stage::Sprite> m_plate;
    std::vector<std::string> m_pending;
    std::vector<bool> m_plain;  // one per pending text: set shows the effect instead of the plate
    std::size_t m_current = 0;
    stage::Ptr<stage::Sprite> m_effect;  // no tip uses one
};

class TipUi final : public UI {
public:
    TipUi();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
    // Builds a view for the last tip event, beside any tip still floating.
    void UpData() override;

    const std::vector<std::string>& getArgs() const { return m_args; }

private:
    std::vector<std::string> m_args;
};
