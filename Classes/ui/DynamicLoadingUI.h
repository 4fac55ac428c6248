// The loading overlay: a dimmed window with a spinner above every scene that blocks all touches
// while the game waits for the server, and gives up after 15 s.
#pragma once

#include "BaseView.h"
#include "UI.h"

namespace stage {
class ColorLayer;
class Sprite;
}  // namespace stage

class DynamicLoading : public BaseView {
public:
    static constexpr int kTag = 8796;  // the touch filter lets this tag through
    static constexpr int kTouchPriority = -130;
    static constexpr float kTimeout = 15.0f;
    static constexpr float kSpinnerScale = 1.75f;

    // Null when it cannot be built, and in the battle scene, which has no loading overlay.
    static DynamicLoading* create();
    DynamicLoading();

    bool init();
    // The time-out: the overlay closes, and before the game is entered the login screen comes back.
    void linkServer(float elapsed);

    stage::Sprite* getSpinner() const { return m_spinner.Get(); }
    stage::ColorLayer* getDarkLayer() const { return m_darkLayer.Get(); }

    // Claims every touch, so nothing beneath is touched while it is up.
    bool OnTouch(const stage::TouchEvent& touch) override;

protected:
    ~DynamicLoading() override = default;

private:
    stage::Ptr<stage::Sprite> m_spinner;
    stage::Ptr<stage::ColorLayer> m_darkLayer;
};

class DynamicLoadingUI final : public UI {
public:
    DynamicLoadingUI();

    void CareEvent() override;
    void OnGameEvent(const tGameEventData* event) override;
    void OnCreate() override;
    void UpData() override;
    // Not through the show list: 1 builds the overlay on the banner node when not shown, 0 takes it
    // away when shown; the controller is marked shown even where no overlay can be built.
    void Show(int show);
};
