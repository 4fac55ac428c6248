// The tutorial overlay: darkens the screen except for a hole over one button, points at it with a
// bouncing arrow, explains the step with a portrait and a hint box, and ends the step when the
// hole (or, for a step without one, anything) is tapped.
#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

#include "BaseView.h"
#include "CellHandler.h"
#include "DBRecord.h"

class MenuEx;

namespace stage {
class ClipNode;
class ColorLayer;
class Sprite;
}  // namespace stage

// Where the arrow points from.
enum GUIDEDIRECTION : int {
    GUIDEDIRECTION_NONE = -1,  // no hole, no arrow: any touch ends the step
    GUIDEDIRECTION_LEFT = 1,   // rotated 90 degrees, left of the hole
    GUIDEDIRECTION_ABOVE = 2,  // rotated 180 degrees, above the hole
    GUIDEDIRECTION_RIGHT = 3,  // rotated -90 degrees, right of the hole
    GUIDEDIRECTION_BELOW = 4,  // not rotated, below the hole
};

class guidelinesLayer : public BaseView {
public:
    // How a screen hosts the overlay.
    static constexpr int kHostTag = 10011001;
    static constexpr int kHostZ = 999999;
    static constexpr int kTouchPriority = -138;
    static constexpr int kHoleMenuPriority = 9;
    static constexpr int kMaskZ = 100;
    static constexpr int kRingZ = 1000;
    // Ended touches after which a step ends whatever was tapped, so no step can lock the game.
    static constexpr int kTouchFallback = 65536;
    static constexpr int kEllipsePoints = 100;
    static constexpr float kArrowLeg = 0.5f;  // seconds of each bounce leg
    static constexpr int kSkipText = 10021;

    // Guide.tab columns.
    static constexpr int kColPortrait = 4;
    static constexpr int kColDirection = 5;
    static constexpr int kColPortraitKind = 7;
    static constexpr int kColHoleX = 8;
    static constexpr int kColHoleY = 9;
    static constexpr int kColSizeB = 10;
    static constexpr int kColSizeA = 11;
    static constexpr int kColShape = 12;
    static constexpr int kColSkip = 13;
    static constexpr int kColHint = 14;

    // Null for step -1 or a step without a Guide.tab row. `handler` runs on `target` with
    // `sender` when the step ends by the hole.
    template <class T>
    static guidelinesLayer* createLayer(int step, T* target, void (T::*handler)(stage::Node*),
                                        stage::Node* sender, bool animateArrow) {
        CellHandler hole;
        hole.Set(target, handler);
        return createLayer(step, std::move(hole), sender, animateArrow);
    }
    // Without a handler: the hole only ends the step.
    static guidelinesLayer* createLayer(int step, stage::Object* target, bool animateArrow);
    // The handler's target is the hosting view.
    static guidelinesLayer* createLayer(int step, CellHandler handler, stage::Node* sender,
                                        bool animateArrow);
    // One step a screen hosts, and what a tap on the hole runs on the screen (null: the hole only
    // ends the step).
    template <class View>
    struct Hook {
        int step;
        void (View::*handler)(stage::Node*);
    };

    // A screen's tutorial hook, on the step its controller (the view's user data) holds. With no
    // controller or step -1 nothing changes. Otherwise the old overlay (tag kHostTag) goes and
    // `layer`, the view's own reference to its overlay, forgets it; for a step of `hooks` a new
    // overlay aimed at the view, with that hook's hole action and `sender`, is placed at the view's
    // position, added at kHostZ with kHostTag and kept in `layer`. The new overlay, or null.
    // An ended step takes its overlay away on its own, so `layer` is a counted reference: read it
    // through hostedBy, never as a bare pointer.
    template <class View, class Kept, std::size_t N>
    static guidelinesLayer* hostGuide(View* view, const Hook<View> (&hooks)[N], stage::Ptr<Kept>& layer,
                                      stage::Node* sender = nullptr) {
        static_assert(std::is_base_of_v<BaseView, View>, "the overlay's host is a screen view");
        const int step = heldStep(view);
        if (step == -1) return nullptr;
        view->RemoveChildByTag(kHostTag, true);
        layer = nullptr;
        for (const Hook<View>& hook : hooks) {
            if (hook.step != step) continue;
            CellHandler hole;
            hole.Set(view, hook.handler);
            guidelinesLayer* made = addTo(view, step, std::move(hole), sender, true);
            layer = made;
            return made;
        }
        return nullptr;
    }
    // The same for steps whose holes all run `handler`.
    template <class View, class Kept, std::size_t N>
    static guidelinesLayer* hostGuide(View* view, const int (&steps)[N], void (View::*handler)(stage::Node*),
                                      stage::Ptr<Kept>& layer, stage::Node* sender = nullptr) {
        Hook<View> hooks[N];
        for (std::size_t i = 0; i < N; ++i) hooks[i] = {steps[i], handler};
        return hostGuide(view, hooks, layer, sender);
    }
    // The overlay `kept` while it is still the one `view` hosts; null once its step has ended (it
    // then took itself away) or another replaced it.
    static guidelinesLayer* hostedBy(const BaseView* view, const stage::Node* kept);
    // With the step given: the old overlay goes even for step -1, and the new one keeps its own
    // position. The new overlay, or null.
    template <class View>
    static guidelinesLayer* hostOn(View* view, int step, void (View::*handler)(stage::Node*),
                                   stage::Node* sender) {
        static_assert(std::is_base_of_v<BaseView, View>, "the overlay's host is a screen view");
        CellHandler hole;
        hole.Set(view, handler);
        return hostOn(view, step, std::move(hole), sender);
    }
    static guidelinesLayer* hostOn(BaseView* view, int step, CellHandler handler, stage::Node* sender);
    // The step the view's controller (its user data) holds; -1 without one.
    static int heldStep(const BaseView* view);

    guidelinesLayer();

    bool initGuideLayer(int step, CellHandler handler, stage::Node* sender, bool animateArrow);
    virtual void initLayer(GUIDEDIRECTION direction);
    // The hole's action: ends the step.
    void guideMenuItemCallback(stage::Node* sender);
    // The skip button's action: leaves the tutorial section, no handler runs.
    void breakGuide(stage::Node* sender);

    int getStepId() const { return m_stepId; }
    bool isFinished() const { return m_finished; }
    int getTouchCounter() const { return m_touchCounter; }
    bool hasNoHole() const { return m_noHole; }
    stage::Point getHolePosition() const { return m_holePosition; }
    stage::ClipNode* getMask() const { return m_mask.Get(); }
    MenuEx* getHoleMenu() const { return m_holeMenu.Get(); }

    bool OnTouch(const stage::TouchEvent& touch) override;

protected:
    ~guidelinesLayer() override = default;

private:
    // Creates the step's overlay with the view as the hole's target and adds it at kHostZ with
    // kHostTag, first placed at the view's position when `atView`. The new overlay, or null.
    static guidelinesLayer* addTo(BaseView* view, int step, CellHandler hole, stage::Node* sender,
                                  bool atView);

    void addMasked(float a, float b, stage::Point hole, int shape);
    void addRing(stage::Point hole);
    void addSkipButton();
    void addPortraitAndHint(const DBRecord& row);
    void glDirection(int direction);
    // Steps 2 and 3 of every ending: the controller forgets the step, the overlay goes.
    void leave();

    stage::Ptr<stage::ClipNode> m_mask;  // a child; null before the mask is built
    stage::Ptr<stage::ColorLayer> m_darkLayer;
    stage::Ptr<MenuEx> m_holeMenu;
    bool m_menuOwnsTouch = false;
    [[maybe_unused]] int m_unused = 0;  // set at initialisation, read by nothing
    int m_stepId = -100;
    bool m_noHole = false;
    CellHandler m_handler;            // its target is the hosting view, which holds this overlay
    stage::Node* m_sender = nullptr;  // not owned: a button of the hosting view
    stage::Point m_holePosition;
    bool m_animateArrow = false;
    bool m_finished = true;
    int m_touchCounter = -1;
    float m_scale = 1.0f;
};
