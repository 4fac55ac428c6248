// The base layer of every screen view: its tie to the controller, the texture drop on every seventh
// exit, the first-entry preload, building from a layout file and binding the layout's members.
#pragma once

#include <string>

#include "SceneManger.h"
#include "stage/Layer.h"
#include "stage/LayoutReader.h"
#include "system/Console.h"

// Lifecycle, in the order the stage runs it:
//   end of the enter transition: the first view to finish entering after a scene change clears
//     the loader's scene-switch flag and, in the main scene, preloads the common sheets once a run;
//   exit: the exit counter advances (a scene-change exit resets it first; textures are dropped on
//     every seventh exit), then the controller forgets this view and the registry may rebuild the
//     screen that comes back on top. The controller is reached only through the registry, and only
//     while it still shows this view.
class BaseView : public stage::Layer, public stage::LayoutBinder {
public:
    BaseView();

    // `atAdd`: the scene the view was added to; otherwise the scene the game is about to enter.
    void setSceneStatus(SceneManger::SCENE_STATUS status, bool atAdd);
    SceneManger::SCENE_STATUS getSceneStatus() const { return m_sceneStatus; }
    SceneManger::SCENE_STATUS getRequestedSceneStatus() const { return m_requestedStatus; }
    void setTouchPenetrate(bool penetrate) { m_touchPenetrate = penetrate; }
    bool isTouchPenetrate() const { return m_touchPenetrate; }

    // The counter shared by every view's exit.
    static int exitCount() { return sm_exitCount; }
    static void resetExitCount() { sm_exitCount = 0; }
    static constexpr int kExitsPerTextureDrop = 7;

    // A new view (owned by the release pool) after its set-up, `View::init()`; null when that fails.
    template <class View>
    static View* Make() {
        View* view = stage::Create<View>();
        return view->init() ? view : nullptr;
    }

    // Builds a screen's view from "<layoutName>.ccbi": the view's factory is registered under its
    // class name (and the two bars under theirs), and the file's root must be that view. Null,
    // with a console line, when the file is missing or broken or its root is of another kind.
    template <class View>
    static View* CreateFromLayout(const std::string& layoutName, const std::string& viewClass) {
        stage::Node* root =
            ReadLayout(layoutName, viewClass, [] { return static_cast<stage::Node*>(View::create()); });
        View* view = dynamic_cast<View*>(root);
        if (root && !view) LogWrongRoot(layoutName, viewClass);
        return view;
    }

    // Set-up at creation: nothing beyond the layer's own.
    bool init() { return true; }

protected:
    ~BaseView() override = default;

    void OnEnterFinished() override;
    void OnExit() override;

    // Binds a layout node to a member of the expected kind: a name that arrives without a node, or
    // with a node of another kind, leaves the member null and writes the engine's assertion line
    // (the caller's source name, function and line) to the console. True: the name was this
    // member's.
    template <class T>
    bool assignMember(stage::Ptr<T>& member, stage::Node* node, const char* /*name: for the reader*/,
                      const char* file = __builtin_FILE(), const char* function = __builtin_FUNCTION(),
                      int line = __builtin_LINE()) {
        T* typed = dynamic_cast<T*>(node);
        if (!typed) sys::ConsoleLog("%s function:%s line:%d", file, function, line);
        member = typed;
        return true;
    }

    bool m_isClear = true;    // the exit empties m_clearText while set
    std::string m_clearText;  // a screen's text that does not outlive its view

private:
    static stage::Node* ReadLayout(const std::string& layoutName, const std::string& viewClass,
                                   stage::LayoutReader::Factory factory);
    static void LogWrongRoot(const std::string& layoutName, const std::string& viewClass);

    SceneManger::SCENE_STATUS m_sceneStatus = SceneManger::SCENE_STATUS_MAIN;
    SceneManger::SCENE_STATUS m_requestedStatus = SceneManger::SCENE_STATUS_NONE;
    bool m_touchPenetrate = false;

    static inline int sm_exitCount = 0;
};
