// Cost of a stage step with a screen-sized tree, running actions and node timers, and of building
// and tearing down a screen's worth of nodes.
#include <benchmark/benchmark.h>

#include "TestEnv.h"
#include "stage/Actions.h"
#include "stage/Layer.h"
#include "stage/Scene.h"
#include "stage/Sprite.h"
#include "stage/Stage.h"
#include "stage/TextLabel.h"
#include "system/Console.h"

namespace {

// One frame at 45 per second, about 22.2 ms.
constexpr float kFrame = 1.0f / 45.0f;

// `layers` layers of `perLayer` sprites and labels; every tenth node runs an endless move, every
// twentieth has a timer.
stage::Scene* BuildScene(int layers, int perLayer) {
    stage::Scene* scene = stage::Scene::Create();
    // Runs on across the layers while i restarts in each, so the action and timer shares hold for
    // the whole scene: 1000 nodes get 100 moves and 50 timers.
    int n = 0;
    for (int l = 0; l < layers; ++l) {
        stage::Layer* layer = stage::Layer::Create();
        scene->AddChild(layer, l);
        for (int i = 0; i < perLayer; ++i, ++n) {
            // The cast gives both branches one common pointer type, which the conditional operator
            // needs.
            stage::Node* node = (i % 2) ? static_cast<stage::Node*>(stage::Sprite::CreateFromFile("icon.png"))
                                        : stage::TextLabel::Create("Lv.12", "Microsoft YaHei", 20);
            // Z-orders repeat 0, 1, 2, so insertion order is not drawing order.
            layer->AddChild(node, i % 3);
            if (n % 10 == 0) {
                // Five points right and five back, half a second each, so nodes never drift away
                // however many steps are run.
                node->RunAction(stage::act::Forever(stage::act::Sequence(
                    {stage::act::MoveBy(0.5f, stage::Point{5, 0}), stage::act::MoveBy(0.5f, stage::Point{-5, 0})})));
            }
            // The empty callback leaves only the cost of the timer itself. At 0.1 s it is due
            // about every 4.5 frames.
            if (n % 20 == 0) node->Schedule("tick", [](float) {}, 0.1f);
        }
    }
    return scene;
}

// Starts from a fresh shared stage, so nothing carries over from an earlier benchmark. The image
// has to be registered before BuildScene creates sprites by that name.
void Prepare() {
    sys::SetConsoleEcho(false);
    stage::Stage::ResetShared();
    stage::Stage::Shared().SetFrameSize(640, 960);
    stage::Stage::Shared().Assets().AddImage("icon.png", stage::Size{64, 64});
}

void BM_StepScreen(benchmark::State& state) {
    Prepare();
    stage::Stage::Shared().ReplaceScene(BuildScene(10, static_cast<int>(state.range(0)) / 10));
    // A step of zero length takes the first pass over the new scene out of the measured loop.
    stage::Stage::Shared().Step(0);
    for (auto _ : state) stage::Stage::Shared().Step(kFrame);
    // Both counters come from the shared stage, so they are read before it is reset.
    state.counters["nodes"] = static_cast<double>(stage::Stage::Shared().LastDrawnNodes());
    state.counters["actions"] = static_cast<double>(stage::Stage::Shared().Actions().Count());
    stage::Stage::ResetShared();
}
BENCHMARK(BM_StepScreen)->Arg(200)->Arg(1000)->Arg(4000);

void BM_BuildAndTearDownScreen(benchmark::State& state) {
    Prepare();
    for (auto _ : state) {
        // From the second round on, each new scene displaces the previous one, so a round pays for
        // one build and one teardown.
        stage::Stage::Shared().ReplaceScene(BuildScene(10, static_cast<int>(state.range(0)) / 10));
        stage::Stage::Shared().Step(0);
    }
    stage::Stage::ResetShared();
}
BENCHMARK(BM_BuildAndTearDownScreen)->Arg(200)->Arg(1000);

}  // namespace
