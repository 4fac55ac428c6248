// The three scenes of the game, the design resolution, the search paths and the touch filter, and
// where screen views are placed in the running scene.
#pragma once

#include <string>

#include "Singleton.h"
#include "stage/Geometry.h"
#include "stage/Object.h"

namespace stage {
class Node;
class Scene;
class Stage;
}  // namespace stage

class SceneManger : public Singleton<SceneManger> {
public:
    enum SCENE_STATUS : int {
        SCENE_STATUS_NONE = -1,
        SCENE_STATUS_LOGIN = 0,   // logo, server list, login, role creation
        SCENE_STATUS_MAIN = 1,    // the city and every screen reached from it
        SCENE_STATUS_BATTLE = 2,  // fights
    };
    static constexpr int kSceneCount = 3;
    // The loading overlay carries this tag; the touch filter lets it through whatever the front node.
    static constexpr int kTouchPassTag = 8796;
    static constexpr int kTopmostZ = 999999;

    enum DESIGN_MODE : int { DESIGN_640x1136 = 1, DESIGN_640x960 = 2, DESIGN_768x1024 = 3 };
    // The design size for a window ratio (width / height), in single precision as the phones see it.
    static DESIGN_MODE DesignModeFor(float ratio);
    static stage::Size DesignSizeOf(DESIGN_MODE mode);

    SceneManger();
    virtual ~SceneManger();

    // Director set-up: search paths, design resolution, game scale, touch filter, banner node. The
    // two sizes are not used.
    void Initial(unsigned width, unsigned height);
    void Tick(unsigned) {}
    // Forgets the director and the scenes; the stage keeps what it runs.
    void Release();
    void EndGame();

    // A new scene for the status each time; the stage swaps it in at its next step, so views added
    // meanwhile go into the new scene.
    void EnterScene(SCENE_STATUS status);
    stage::Scene* GetScene(SCENE_STATUS status) const;
    stage::Scene* GetCurrentScene() const;
    SCENE_STATUS GetCurrentStatus() const { return m_status; }
    int GetDesignMode() const { return m_designMode; }

    // Adds a view to the current scene at z 0 (999999 when topmost); `front` makes it the node
    // inside which touches are allowed.
    void AddChildToScene(stage::Node* node, bool front, bool topmost);
    // Raises a placed node above the others given so far.
    void FrontChild(stage::Node* node, bool front);
    void RemoveChildFormScene(stage::Node* node, bool cleanup);
    // The node inside which touches are allowed now (null: anywhere).
    void SetFrontNode(stage::Node* node);
    stage::Node* GetFrontNode() const;

    // Saves the running scene as "shoot.png" in the writable folder; the result of the save.
    bool ScreenShoot();
    std::string getScreenShoot() const;

    // The design size chosen by Initial.
    static inline stage::Size sm_designSize;

private:
    stage::Stage* m_director = nullptr;  // not owned
    stage::Ptr<stage::Scene> m_scenes[kSceneCount];
    SCENE_STATUS m_status = SCENE_STATUS_NONE;
    int m_designMode = 0;
    int m_zOrder = 0;  // last z given by FrontChild; 0 with every new scene
    bool m_firstEntry = true;
};
