// Test fixture for code that runs on the stage clock: a fresh running scene, nodes on it, and steps.
#pragma once

#include <cmath>

#include "TestEnv.h"
#include "stage/Node.h"
#include "stage/Scene.h"
#include "stage/Stage.h"

namespace testenv {

class SceneTest : public CleanTest {
protected:
    void SetUp() override {
        CleanTest::SetUp();
        m_scene = stage::Scene::Create();
        stage::Stage::Shared().ReplaceScene(m_scene);
        stage::Stage::Shared().Step(0.0f);
    }

    // A running node, retained by the test so it can be read after it left the tree.
    stage::Ptr<stage::Node> OnStage() {
        stage::Node* node = stage::Node::Create();
        m_scene->AddChild(node);
        return stage::Ptr<stage::Node>(node);
    }

    // Steps the stage in frames of dt until `seconds` more have passed (counted in steps, so
    // rounding does not add a frame).
    static void RunFor(float seconds, float dt = 0.05f) {
        const int steps = static_cast<int>(std::lround(seconds / dt));
        for (int i = 0; i < steps; ++i) stage::Stage::Shared().Step(dt);
    }

    stage::Scene* m_scene = nullptr;
};

}  // namespace testenv
