// Cost of drawing a frame of a screen-sized tree (to memory and to a PNG file) beside a plain
// stage step of the same tree, which draws nothing, and a copy of the frame's bytes.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "stage/Layer.h"
#include "stage/NineSlice.h"
#include "stage/Renderer.h"
#include "stage/Scene.h"
#include "stage/Sprite.h"
#include "stage/Stage.h"
#include "stage/TextLabel.h"
#include "system/Console.h"
#include "system/FileUtils.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 960;

std::string Folder() {
    static const std::string folder =
        (std::filesystem::temp_directory_path() / ("libgame-bench-render-" + std::to_string(getpid())))
            .string() +
        "/";
    return folder;
}

// A 64 x 64 icon with a gradient, so smoothing and tinting have work to do.
void WriteIcon() {
    stage::Picture icon;
    icon.width = icon.height = 64;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            icon.rgba.insert(icon.rgba.end(),
                             {static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 4), 160,
                              static_cast<std::uint8_t>(x < 4 || y < 4 ? 0 : 255)});
        }
    }
    icon.WritePng(Folder() + "icon.png");
}

// Ten layers of `perLayer` nodes (1,000 in all at 100): icons from a real file, boxes for a
// missing file, labels, nine-slice panels and colour fills; every fourth tinted, every tenth turned.
stage::Scene* BuildScene(int perLayer) {
    stage::Scene* scene = stage::Scene::Create();
    for (int l = 0; l < 10; ++l) {
        stage::Layer* layer = stage::Layer::Create();
        scene->AddChild(layer, l);
        for (int i = 0; i < perLayer; ++i) {
            stage::Node* node = nullptr;
            switch (i % 5) {
                case 0:
                    node = stage::Sprite::CreateFromFile("icon.png");
                    break;
                case 1:
                    node = stage::Sprite::CreateFromFile("missing.png");
                    break;
                case 2:
                    node = stage::TextLabel::Create("Lv." + std::to_string(i), "Microsoft YaHei", 20);
                    break;
                case 3: {
                    stage::NineSlice* panel = stage::NineSlice::CreateFromFile("icon.png");
                    panel->SetPreferredSize(stage::Size{120, 48});
                    node = panel;
                    break;
                }
                default:
                    node = stage::ColorLayer::Create(stage::Color4{40, 80, 120, 200}, 60, 30);
                    break;
            }
            if (i % 4 == 0) node->SetColor(stage::Color3{255, 220, 180});
            node->SetPosition(static_cast<float>((i * 67 + l * 13) % kWidth),
                              static_cast<float>((i * 41 + l * 97) % kHeight));
            if (i % 10 == 7) node->SetRotation(15.0f);  // a few turned, as effects are
            layer->AddChild(node, i % 3);
        }
    }
    return scene;
}

void Prepare(int perLayer) {
    sys::SetConsoleEcho(false);
    std::filesystem::create_directories(Folder());
    WriteIcon();
    stage::Stage::ResetShared();
    sys::FileUtils::ResetShared();
    sys::FileUtils::Shared().AddSearchPath(Folder());
    stage::Stage& stage = stage::Stage::Shared();
    stage.SetFrameSize(kWidth, kHeight);
    stage.Assets().AddImage("icon.png", stage::Size{64, 64});
    stage.Assets().AddImage("missing.png", stage::Size{48, 48});
    stage.ReplaceScene(BuildScene(perLayer));
    stage.Step(0);
}

void Finish(benchmark::State& state) {
    state.counters["nodes"] = static_cast<double>(stage::Stage::Shared().LastDrawnNodes());
    stage::Stage::ResetShared();
    sys::FileUtils::ResetShared();
    std::filesystem::remove_all(Folder());
}

void BM_PlainStep(benchmark::State& state) {
    Prepare(static_cast<int>(state.range(0)) / 10);
    for (auto _ : state) stage::Stage::Shared().Step(1.0f / 60.0f);
    Finish(state);
}

void BM_RenderFrame(benchmark::State& state) {
    Prepare(static_cast<int>(state.range(0)) / 10);
    stage::Stage::Shared().RenderFrame();  // decodes the icon once, as every later frame finds it
    for (auto _ : state) {
        stage::Picture picture = stage::Stage::Shared().RenderFrame();
        benchmark::DoNotOptimize(picture.rgba.data());
    }
    Finish(state);
}

void BM_RenderToFile(benchmark::State& state) {
    Prepare(static_cast<int>(state.range(0)) / 10);
    const std::string file = Folder() + "frame.png";
    for (auto _ : state) benchmark::DoNotOptimize(stage::Stage::Shared().RenderToFile(file));
    Finish(state);
}

// The floor: copying one frame's RGBA bytes.
void BM_CopyFrameBytes(benchmark::State& state) {
    std::vector<std::uint8_t> from(static_cast<std::size_t>(kWidth) * kHeight * 4, 7), to(from.size());
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}

BENCHMARK(BM_PlainStep)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true);
BENCHMARK(BM_RenderFrame)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true);
BENCHMARK(BM_RenderToFile)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true);
BENCHMARK(BM_CopyFrameBytes)->Unit(benchmark::kMicrosecond)->Repetitions(5)->DisplayAggregatesOnly(true);

}  // namespace
