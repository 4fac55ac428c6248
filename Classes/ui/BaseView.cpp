// Screen views: exit handling, the first-entry preload and layout reading.
#include "BaseView.h"

#include "LoadPvrCczImage.h"
#include "MainNavgView.h"
#include "MainStatusView.h"
#include "UI.h"
#include "UISystem.h"

BaseView::BaseView() {
    TrackAs("BaseView");
}

void BaseView::setSceneStatus(SceneManger::SCENE_STATUS status, bool atAdd) {
    if (atAdd) {
        m_sceneStatus = status;
    } else {
        m_requestedStatus = status;
    }
}

void BaseView::OnEnterFinished() {
    stage::Layer::OnEnterFinished();
    LoadPvrCczImage* loader = LoadPvrCczImage::GetSingletonPtr();
    if (!loader || !loader->m_sceneSwitch) return;
    loader->m_sceneSwitch = false;
    const SceneManger* scenes = SceneManger::GetSingletonPtr();
    if (scenes && scenes->GetCurrentStatus() == SceneManger::SCENE_STATUS_MAIN && loader->m_firstLoad) {
        loader->m_firstLoad = false;
        loader->Initial();
    }
}

void BaseView::OnExit() {
    if (m_requestedStatus == SceneManger::SCENE_STATUS_NONE) {
        if (m_isClear && !m_clearText.empty()) m_clearText.clear();
    } else if (m_requestedStatus != m_sceneStatus) {
        sm_exitCount = 0;
    }
    if (sm_exitCount == kExitsPerTextureDrop - 1) {
        sm_exitCount = 0;
        if (LoadPvrCczImage* loader = LoadPvrCczImage::GetSingletonPtr()) loader->removeUnUsedTextureCache();
    } else {
        ++sm_exitCount;
    }

    // The user data may name a controller that is gone (the registry was released) or that shows
    // another view by now (this one left with an old scene): then it is not ours to touch.
    UISystem* registry = UISystem::GetSingletonPtr();
    UI* controller = registry ? registry->findController(UserData()) : nullptr;
    if (controller && controller->getView() == this) {
        controller->ReleaseUI();
        registry->CleanShowList(controller);
    }
    stage::Layer::OnExit();
}

stage::Node* BaseView::ReadLayout(const std::string& layoutName, const std::string& viewClass,
                                  stage::LayoutReader::Factory factory) {
    stage::LayoutReader reader;
    reader.Register(viewClass, std::move(factory));
    // Every layout may embed the two bars.
    reader.Register("MainStatusView", MainStatusViewLoader::loader());
    reader.Register("MainNavgView", MainNavgViewLoader::loader());
    stage::Node* root = reader.Read(layoutName + ".ccbi");
    if (!root)
        sys::ConsoleLog("BaseView: no layout \"%s.ccbi\" for %s", layoutName.c_str(), viewClass.c_str());
    return root;
}

void BaseView::LogWrongRoot(const std::string& layoutName, const std::string& viewClass) {
    sys::ConsoleLog("BaseView: the root of \"%s.ccbi\" is not a %s", layoutName.c_str(), viewClass.c_str());
}
