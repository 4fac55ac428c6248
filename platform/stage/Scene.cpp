// Scenes.
#include "Scene.h"

#include "Stage.h"

namespace stage {

// The qualifier is needed: inside the class, plain Create finds this member.
Scene* Scene::Create() { return stage::Create<Scene>(); }

Scene::Scene() {
    TrackAs("Scene");
    SetContentSize(Stage::Shared().WindowSize());
}

}  // namespace stage
