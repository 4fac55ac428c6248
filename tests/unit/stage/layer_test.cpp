// Layers: window size, touch registration on enter and exit through the stage's touch sink,
// keypad flag, colour layers.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "StageProbe.h"
#include "TestEnv.h"
#include "stage/Layer.h"
#include "stage/Scene.h"
#include "stage/Stage.h"
#include "stage/TouchSink.h"

namespace {

using Lines = std::vector<std::string>;

// Writes what the layers tell it; the priority shows the settings at the time of the call.
class RecordingSink final : public stage::TouchSink {
public:
    void AddLayer(stage::Layer& layer) override {
        calls.push_back("add " + layer.Name() + " " + std::to_string(layer.TouchPriority()) +
                        (layer.SwallowsTouches() ? " swallow" : ""));
    }
    void RemoveLayer(stage::Layer& layer) override { calls.push_back("remove " + layer.Name()); }
    Lines calls;
};

class LayerTest : public testenv::CleanTest {
protected:
    void SetUp() override {
        testenv::CleanTest::SetUp();
        stage::Stage::Shared().SetFrameSize(1080, 1920);
        stage::Stage::Shared().SetDesignResolution(640, 960, stage::ResolutionPolicy::ShowAll);
        stage::Stage::Shared().SetTouchSink(&m_sink);
        m_scene = stage::Scene::Create();
        stage::Stage::Shared().ReplaceScene(m_scene);
        stage::Stage::Shared().Step(0);
    }
    void TearDown() override {
        m_log.open = false;
        testenv::CleanTest::TearDown();
    }

    stage::Layer* Named(const std::string& name) {
        stage::Layer* layer = stage::Layer::Create();
        layer->SetName(name);
        return layer;
    }

    RecordingSink m_sink;
    testenv::ProbeLog m_log;
    stage::Scene* m_scene = nullptr;
};

TEST_F(LayerTest, TouchLayersRegisterWhileOnStage) {
    stage::Layer* dialog = Named("dialog");
    dialog->SetTouchMode(stage::TouchMode::Targeted);
    dialog->SetTouchPriority(-128);
    dialog->SetSwallowTouches(true);
    EXPECT_TRUE(m_sink.calls.empty()) << "settings off stage register nothing";
    stage::Layer* plain = Named("plain");
    m_scene->AddChild(plain);
    m_scene->AddChild(dialog);
    EXPECT_EQ(m_sink.calls, Lines{"add dialog -128 swallow"}) << "a layer without touch mode stays out";
    EXPECT_TRUE(dialog->IsTouchRegistered());
    EXPECT_FALSE(plain->IsTouchRegistered());

    dialog->SetTouchPriority(-129);
    dialog->SetTouchPriority(-129);
    EXPECT_EQ(m_sink.calls, (Lines{"add dialog -128 swallow", "remove dialog", "add dialog -129 swallow"}))
        << "a change registers again, a repeat does nothing";

    m_sink.calls.clear();
    plain->SetTouchMode(stage::TouchMode::Standard);
    dialog->SetTouchMode(stage::TouchMode::None);
    EXPECT_EQ(m_sink.calls, (Lines{"add plain 0", "remove dialog"}));

    m_sink.calls.clear();
    stage::Stage::Shared().ReplaceScene(stage::Scene::Create());
    stage::Stage::Shared().Step(0);
    EXPECT_EQ(m_sink.calls, Lines{"remove plain"}) << "leaving the stage unregisters";
}

TEST_F(LayerTest, SubclassHooksNeedNoBaseCallForTheRegistration) {
    // A screen layer overriding OnEnter and OnExit still registers and unregisters.
    testenv::LayerProbe* view = testenv::LayerProbe::Make(m_log, "view");
    view->SetTouchMode(stage::TouchMode::Targeted);
    view->onEnter = [&](testenv::LayerProbe& self) { m_log.lines.push_back(self.IsTouchRegistered() ? "in" : "out"); };
    view->onExit = [&](testenv::LayerProbe& self) { m_log.lines.push_back(self.IsTouchRegistered() ? "in" : "out"); };
    m_scene->AddChild(view);
    view->RemoveFromParent();
    EXPECT_EQ(m_log.Take(), (Lines{"view.enter", "in", "view.finished", "view.exitStart", "view.exit", "in"}))
        << "registered before OnEnter, still registered during OnExit";
    EXPECT_EQ(m_sink.calls, (Lines{"add view 0", "remove view"}));
}

TEST_F(LayerTest, LayersCoverTheWindowAndColourLayersCarryTheirColour) {
    stage::Layer* layer = stage::Layer::Create();
    EXPECT_EQ(layer->ContentSize(), (stage::Size{640, 960}));
    EXPECT_EQ(layer->Anchor(), (stage::Point{0, 0}));
    layer->SetKeypadEnabled(true);
    EXPECT_TRUE(layer->IsKeypadEnabled());

    stage::ColorLayer* dim = stage::ColorLayer::Create(stage::Color4{0, 0, 0, 128});
    EXPECT_EQ(dim->Color(), (stage::Color3{0, 0, 0}));
    EXPECT_EQ(dim->Opacity(), 128);
    EXPECT_EQ(dim->ContentSize(), (stage::Size{640, 960}));
    EXPECT_EQ(stage::ColorLayer::Create(stage::Color4{}, 541, 30)->ContentSize(), (stage::Size{541, 30}));
    EXPECT_STREQ(dim->ClassName(), "ColorLayer");
}

}  // namespace
