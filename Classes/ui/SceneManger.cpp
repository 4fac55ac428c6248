// Scene set-up and switching, view placement, and the screenshot.
#include "SceneManger.h"

#include <algorithm>
#include <vector>

#include "BaseView.h"
#include "Game.h"
#include "GlobalData.h"
#include "GlobalNode.h"
#include "LoadPvrCczImage.h"
#include "ResourceCheck.h"
#include "SoundSystem.h"
#include "UISystem.h"
#include "stage/Scene.h"
#include "stage/Stage.h"
#include "system/Console.h"
#include "system/FileUtils.h"

namespace {

// Prepares the stage once and then runs one scene per status. Initial derives the design size from
// the visible ratio, then sets the search paths, the game scale and the touch filter. EnterScene
// creates a scene, hands it to the stage and records the status. The placement methods depend on
// that status: AddChildToScene does nothing until a scene has been entered. The front node is not
// stored here but in the stage's touch router.
constexpr float k640x1136 = 0.5633803f;  // the float nearest 640 / 1136
constexpr float kTwoThirds = 0.6666667f;
constexpr float kThreeQuarters = 0.75f;

// Resources/layouts/<area>/, as the package ships them.
constexpr const char* kLayoutAreas[] = {"entry", "main",  "battle", "campaign", "hero",
                                        "item",  "arena", "guild",  "shop"};

// Guards the index into m_scenes: 0 to 2 pass, while SCENE_STATUS_NONE (-1) and values cast from
// outside the enum are refused.
bool ValidStatus(int status) {
    return status >= SceneManger::SCENE_STATUS_LOGIN && status < SceneManger::kSceneCount;
}

}  // namespace

SceneManger::DESIGN_MODE SceneManger::DesignModeFor(float ratio) {
    if (ratio >= 1.0f) return DESIGN_768x1024;
    // An exact float match, tested before the two-thirds limit because 0.5634 lies below it and
    // would otherwise give 640 x 960. A 720 x 1280 screen has 0.5625, misses the match and does
    // get 640 x 960.
    if (ratio == k640x1136) return DESIGN_640x1136;
    if (ratio < kTwoThirds) return DESIGN_640x960;
    if (ratio > kThreeQuarters) return DESIGN_768x1024;
    // Between 2/3 and 3/4 the nearer one wins; a tie keeps 640 x 960.
    return ratio - kTwoThirds > kThreeQuarters - ratio ? DESIGN_768x1024 : DESIGN_640x960;
}

stage::Size SceneManger::DesignSizeOf(DESIGN_MODE mode) {
    switch (mode) {
        case DESIGN_640x1136:
            return stage::Size{640.0f, 1136.0f};
        case DESIGN_640x960:
            return stage::Size{640.0f, 960.0f};
        case DESIGN_768x1024:
            return stage::Size{768.0f, 1024.0f};
    }
    return stage::Size{640.0f, 960.0f};
}

SceneManger::SceneManger() = default;

SceneManger::~SceneManger() {
    GlobalNode::release();
}

void SceneManger::Initial(unsigned, unsigned) {
    m_zOrder = 0;
    m_director = &stage::Stage::Shared();
    stage::Size window = m_director->WindowSize();
    sys::ConsoleLog("winSize(%f,%f)", window.width, window.height);
    // The stand-in's director always has its view; the frame size comes from the renderer start-up.
    window = m_director->WindowSize();
    sys::ConsoleLog("winSize(%f,%f)", window.width, window.height);

    const std::string header = Game::sm_sdardPath;
    sys::ConsoleLog("strHeaderPath=%s", header.c_str());
    std::vector<std::string> paths = {header + "phone", header + "phone/config", header + "phone/music",
                                      header + "phone/Published-iOS",
                                      header + "phone/Published-iOS/ccbResources"};

    const stage::Size visible = m_director->VisibleSize();
    // Stays 0 when there is no height, which avoids the division and lands below two thirds in
    // DesignModeFor, hence 640 x 960.
    float ratio = 0.0f;
    if (visible.height > 0.0f) {
        ratio = visible.width / visible.height;
    } else {
        sys::ConsoleLog("SceneManger: no frame size yet, taking the 640 x 960 design");
    }
    sys::ConsoleLog("winsize width is %f,winsize height is %f,resolutionratio is %f", visible.width,
                    visible.height, ratio);
    const DESIGN_MODE mode = DesignModeFor(ratio);
    m_designMode = mode;
    sm_designSize = DesignSizeOf(mode);
    m_director->SetDesignResolution(sm_designSize.width, sm_designSize.height,
                                    stage::ResolutionPolicy::ShowAll);

    paths.push_back(header + "phone/Published-iOS/resources-iphonehd");
    // The screens' layouts, one folder per area of screens.
    for (const char* area : kLayoutAreas) paths.push_back(header + "layouts/" + area);
    // Unpacked updates override the packaged files.
    const std::string download = ResourceCheck::GetSingleton()->getDownloadPath();
    if (!download.empty()) paths.insert(paths.begin(), download);
    sys::FileUtils::Shared().SetSearchPaths(paths);

    // Read again because the design resolution has just been set. The smaller quotient becomes the
    // scale, so a 768 x 1024 layout fits both ways: a window of 640 x 960 gives min(0.833, 0.938)
    // = 0.833.
    window = m_director->WindowSize();
    GlobalData::GetSingleton()->m_scale = std::min(window.width / 768.0f, window.height / 1024.0f);

    LoadPvrCczImage::GetSingleton()->m_firstLoad = true;

    // A filter or notification node that is already set is kept, so running Initial again does not
    // replace it.
    if (!m_director->Touches().HasFilter())
        m_director->Touches().SetFilter(stage::TouchRouter::FrontNodeFilter(kTouchPassTag));
    if (!m_director->NotificationNode()) m_director->SetNotificationNode(GlobalNode::getInstance());
}

void SceneManger::Release() {
    m_director = nullptr;
    // m_status is left as it was, but its slot is now empty, so GetCurrentScene returns null until
    // the next EnterScene.
    for (stage::Ptr<stage::Scene>& scene : m_scenes) scene.Reset();
}

void SceneManger::EndGame() {
    stage::Stage::Shared().End();
}

void SceneManger::EnterScene(SCENE_STATUS status) {
    if (m_status != SCENE_STATUS_NONE && !ValidStatus(m_status)) return;
    if (!ValidStatus(status)) {
        sys::ConsoleLog("SceneManger::EnterScene: no scene for status %d", static_cast<int>(status));
        return;
    }
    stage::Stage& director = stage::Stage::Shared();
    stage::Scene* scene = stage::Scene::Create();
    // Entering the running status again overwrites its own slot here, dropping this class's hold
    // on the old scene.
    m_scenes[status] = scene;
    m_zOrder = 0;

    LoadPvrCczImage* loader = LoadPvrCczImage::GetSingleton();
    loader->m_sceneSwitch = true;
    GlobalNode::getInstance()->runAnnounce(status == SCENE_STATUS_MAIN);

    if (m_firstEntry) {
        loader->removeUnUsedTextureCache();
        director.ReplaceScene(scene);
        m_firstEntry = false;
    } else {
        loader->releaseSpreiteFrame();
        loader->removeUnUsedTextureCache();
        director.ReplaceScene(scene);
        // Going from main to battle fills slot 2 and empties slot 1. When the status is unchanged
        // the slot already holds the new scene, and resetting it would lose that scene.
        if (status != m_status && ValidStatus(m_status)) m_scenes[m_status].Reset();
    }

    // The front node belonged to the scene being left; keeping it would confine touches to a node
    // that is no longer on screen.
    director.Touches().SetFrontNode(nullptr);
    if (UISystem* registry = UISystem::GetSingletonPtr()) registry->clearShowLayout();

    // Set only now, because the slot clean-up above needs the previous status. It comes before the
    // sound check, so the switch is complete even without a sound system.
    m_status = status;
    SoundSystem* sound = SoundSystem::GetSingletonPtr();
    if (!sound) return;
    if (status == SCENE_STATUS_MAIN) sound->playBackgroundMusic("back.mp3", true);
    if (status == SCENE_STATUS_BATTLE) sound->playBackgroundMusic("battle.mp3", true);
}

stage::Scene* SceneManger::GetScene(SCENE_STATUS status) const {
    return ValidStatus(status) ? m_scenes[status].Get() : nullptr;
}

stage::Scene* SceneManger::GetCurrentScene() const {
    return GetScene(m_status);
}

void SceneManger::AddChildToScene(stage::Node* node, bool front, bool topmost) {
    stage::Scene* scene = GetCurrentScene();
    if (!node || !scene) return;
    if (BaseView* view = dynamic_cast<BaseView*>(node)) view->setSceneStatus(m_status, true);
    // A refused node gets neither the topmost z nor the front role.
    if (!scene->AddChild(node, 0)) return;
    if (topmost) node->SetLocalZ(kTopmostZ);
    if (front) SetFrontNode(node);
}

void SceneManger::FrontChild(stage::Node* node, bool front) {
    if (!node || !node->Parent()) return;
    // The counter only grows within a scene, so the first raised node gets 1, above the 0 of
    // plainly added views, and the next gets 2. Nodes at kTopmostZ stay above these values.
    ++m_zOrder;
    node->Parent()->ReorderChild(node, m_zOrder);
    if (front) SetFrontNode(node);
}

void SceneManger::RemoveChildFormScene(stage::Node* node, bool cleanup) {
    if (!node || !node->Parent()) return;
    node->RemoveFromParent(cleanup);
}

void SceneManger::SetFrontNode(stage::Node* node) {
    stage::Stage::Shared().Touches().SetFrontNode(node);
}

stage::Node* SceneManger::GetFrontNode() const {
    return stage::Stage::Shared().Touches().FrontNode();
}

bool SceneManger::ScreenShoot() {
    const std::string file = getScreenShoot();
    const bool saved = stage::Stage::Shared().RenderToFile(file);
    sys::ConsoleLog("ScreenShoot %s %d   ", file.c_str(), saved ? 1 : 0);
    return saved;
}

std::string SceneManger::getScreenShoot() const {
    return sys::FileUtils::Shared().WritablePath() + "shoot.png";
}
