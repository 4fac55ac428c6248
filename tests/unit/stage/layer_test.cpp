// Layers: window size, touch registration on enter and exit with the stage's touch router,
// keypad flag, colour layers.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "StageProbe.h"
#include "TestEnv.h"
#include "stage/Layer.h"
#include "stage/Scene.h"
#include "stage/Stage.h"
#include "stage/TouchRouter.h"

namespace {

using Lines = std::vector<std::string>;

// The router's registrations as lines in dispatch order: name, priority, swallow mark.
Lines Registrations() {
    stage::TouchRouter& router = stage::Stage::Shared().Touches();
    Lines lines;
    for (const stage::Node* node : router.Handlers()) {
        // Gives for example "dialog targeted -128 swallow" or "plain standard 0", so one
        // comparison checks order, mode, priority and swallowing at once.
        lines.push_back(node->Name() + (router.IsTargeted(*node) ? " targeted " : " standard ") +
                        std::to_string(router.PriorityOf(*node)) + (router.SwallowsFor(*node) ? " swallow" : ""));
    }
    return lines;
}

// Puts layers into a running scene and compares what the touch router holds with the settings made
// on each layer. The settings live on the layer and count only while it is on the stage: entering
// registers it, leaving takes it out, and changes in between go straight to the router. Router and
// stage are shared, so the tests read the registrations through them and not from the layer alone.
class LayerTest : public testenv::CleanTest {
protected:
    void SetUp() override {
        testenv::CleanTest::SetUp();
        // The frame is larger than the design resolution on purpose, so a layer sized by the wrong
        // one of the two would show.
        stage::Stage::Shared().SetFrameSize(1080, 1920);
        stage::Stage::Shared().SetDesignResolution(640, 960, stage::ResolutionPolicy::ShowAll);
        m_scene = stage::Scene::Create();
        stage::Stage::Shared().ReplaceScene(m_scene);
        // The scene has to be on the stage before a test adds layers, or they would not enter and
        // register.
        stage::Stage::Shared().Step(0);
    }
    void TearDown() override {
        // Done before the base tear-down, while probes that were given this log may still exist.
        m_log.open = false;
        testenv::CleanTest::TearDown();
    }

    stage::Layer* Named(const std::string& name) {
        stage::Layer* layer = stage::Layer::Create();
        layer->SetName(name);
        return layer;
    }

    testenv::ProbeLog m_log;
    stage::Scene* m_scene = nullptr;
};

TEST_F(LayerTest, TouchLayersRegisterWhileOnStage) {
    stage::Layer* dialog = Named("dialog");
    dialog->SetTouchMode(stage::TouchMode::Targeted);
    dialog->SetTouchPriority(-128);
    dialog->SetSwallowTouches(true);
    EXPECT_TRUE(Registrations().empty()) << "settings off stage register nothing";
    stage::Layer* plain = Named("plain");
    m_scene->AddChild(plain);
    m_scene->AddChild(dialog);
    EXPECT_EQ(Registrations(), Lines{"dialog targeted -128 swallow"}) << "a layer without touch mode stays out";
    EXPECT_TRUE(dialog->IsTouchRegistered());
    EXPECT_FALSE(plain->IsTouchRegistered());

    dialog->SetTouchPriority(-129);
    dialog->SetSwallowTouches(false);
    EXPECT_EQ(Registrations(), Lines{"dialog targeted -129"}) << "changes reach the router at once";

    plain->SetTouchMode(stage::TouchMode::Standard);
    // Dispatch order follows the priority, the lower number first, so -129 stands before 0
    // although plain was added to the scene first.
    EXPECT_EQ(Registrations(), (Lines{"dialog targeted -129", "plain standard 0"}));
    // Taking the mode away unregisters the layer at once, even though it stays in the scene.
    dialog->SetTouchMode(stage::TouchMode::None);
    EXPECT_EQ(Registrations(), Lines{"plain standard 0"});
    EXPECT_FALSE(dialog->IsTouchRegistered());

    // The old scene goes with its children, so this reference keeps the layer alive to be asked
    // afterwards.
    const stage::Ptr<stage::Layer> keep(plain);
    stage::Stage::Shared().ReplaceScene(stage::Scene::Create());
    stage::Stage::Shared().Step(0);
    EXPECT_TRUE(Registrations().empty()) << "leaving the stage unregisters";
    EXPECT_FALSE(plain->IsTouchRegistered());
}

TEST_F(LayerTest, SubclassHooksNeedNoBaseCallForTheRegistration) {
    // A screen layer overriding OnEnter and OnExit still registers and unregisters.
    testenv::LayerProbe* view = testenv::LayerProbe::Make(m_log, "view");
    view->SetTouchMode(stage::TouchMode::Targeted);
    // Both hooks note whether the layer is registered at that very moment, which puts the router's
    // changes in order with the probe's own lines.
    view->onEnter = [&](testenv::LayerProbe& self) { m_log.lines.push_back(self.IsTouchRegistered() ? "in" : "out"); };
    view->onExit = [&](testenv::LayerProbe& self) { m_log.lines.push_back(self.IsTouchRegistered() ? "in" : "out"); };
    m_scene->AddChild(view);
    EXPECT_EQ(Registrations(), Lines{"view targeted 0"});
    view->RemoveFromParent();
    EXPECT_EQ(m_log.Take(), (Lines{"view.enter", "in", "view.finished", "view.exitStart", "view.exit", "in"}))
        << "registered before OnEnter, still registered during OnExit";
    // After the removal the registration is gone, so it was dropped between OnExit and the return
    // from RemoveFromParent.
    EXPECT_TRUE(Registrations().empty());
}

TEST_F(LayerTest, LayersCoverTheWindowAndColourLayersCarryTheirColour) {
    stage::Layer* layer = stage::Layer::Create();
    // The size is that of the design resolution, not the 1080x1920 frame.
    EXPECT_EQ(layer->ContentSize(), (stage::Size{640, 960}));
    EXPECT_EQ(layer->Anchor(), (stage::Point{0, 0}));
    layer->SetKeypadEnabled(true);
    EXPECT_TRUE(layer->IsKeypadEnabled());

    stage::ColorLayer* dim = stage::ColorLayer::Create(stage::Color4{0, 0, 0, 128});
    // The four-part colour is split: the first three go to the colour and the last, 128, to the
    // opacity.
    EXPECT_EQ(dim->Color(), (stage::Color3{0, 0, 0}));
    EXPECT_EQ(dim->Opacity(), 128);
    EXPECT_EQ(dim->ContentSize(), (stage::Size{640, 960}));
    EXPECT_EQ(stage::ColorLayer::Create(stage::Color4{}, 541, 30)->ContentSize(), (stage::Size{541, 30}));
    EXPECT_STREQ(dim->ClassName(), "ColorLayer");
}

}  // namespace
