// Cost of one stage step while the battle screen replays a six-against-six round of skill uses
// (six uses per attack, two impacts on all six defenders, four hits each), per frame beside the
// 22.2 ms frame, with the spread of its repetitions; beside it a plain stage step of the same field
// once the fight has ended, and the ratio of the two.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "BattleData.h"
#include "BenchKit.h"
#include "DataPool.h"
#include "EventSystem.h"
#include "FightInfo.h"
#include "LoadPvrCczImage.h"
#include "SceneManger.h"
#include "SoundSystem.h"
#include "battle/BattleFieldUI.h"
#include "stage/Scene.h"
#include "stage/Stage.h"
#include "system/Console.h"

namespace {

// Each benchmark runs Prepare, builds a field with Field, times calls to Stage::Step, then drops
// its view and calls Release. SkillRounds supplies the fight record, which Field hands to the
// shared BattleData before the view is created. The stage, data pool and event system are shared
// singletons, so the order of set-up and tear-down matters. The timings reach main through
// SpreadReporter, which keeps them under the benchmark functions' names.
constexpr float kFrame = 1.0f / 45.0f;
using benchkit::kFrameNs;
constexpr int kRepetitions = 10;

// Fills each list to its capacity, so every round carries the same heavy load. Attackers get guids
// from 100 and defenders from 200, which keeps the two sides distinct.
std::unique_ptr<cFightInfo> SkillRounds() {
    auto record = std::make_unique<cFightInfo>();
    record->attackerCount = record->defenderCount = cFightInfo::kSideCapacity;
    for (int i = 0; i < cFightInfo::kSideCapacity; ++i) {
        record->attackers[i].guid = X_GUID(100 + i);
        record->attackers[i].position = i;
        record->defenders[i].guid = X_GUID(200 + i);
        record->defenders[i].position = i;
    }
    record->roundCount = cFightInfo::kRoundCapacity;
    for (int r = 0; r < record->roundCount; ++r) {
        cFightRoundInfo& round = record->rounds[r];
        round.attackerInfoCount = round.defenderInfoCount = cFightInfo::kSideCapacity;
        for (int i = 0; i < cFightInfo::kSideCapacity; ++i) {
            for (cFObjectInfo* info : {&round.attackerInfos[i], &round.defenderInfos[i]}) {
                // Health dwarfs the damage figures: with six attacks of six uses, two impacts and
                // four hits, the deltas for one defender in a round add up to 288 x 12345 =
                // 3,555,360, against 1,000,000,000,000.
                info->hp = info->maxHp = 1000000000000ll;
                info->maxMp = 300;
            }
            // The round entries repeat the lineup's guids, as do the attacks and impact targets
            // below, so one fighter has one guid throughout the record.
            round.attackerInfos[i].guid = record->attackers[i].guid;
            round.defenderInfos[i].guid = record->defenders[i].guid;
        }
        round.attackCount = cFightInfo::kSideCapacity;
        for (int a = 0; a < round.attackCount; ++a) {
            cAttackInfo& attack = round.attacks[a];
            attack.attacker = record->attackers[a].guid;
            attack.skillOnly = 1;
            attack.skillCount = cAttackInfo::kSkillCapacity;
            for (cSkillAttack& use : attack.skills) {
                use.skillId = 101;
                // The use names only the first defender, while its impacts below list the whole
                // side.
                use.target = record->defenders[0].guid;
                use.impactCount = 2;
                for (int j = 0; j < use.impactCount; ++j) {
                    cImpactInfo& impact = use.impacts[j];
                    impact.impactId = 7;
                    impact.targetCount = cImpactInfo::kTargetCapacity;
                    impact.extraHits = cImpactInfo::kMaxExtraHits;
                    for (int t = 0; t < impact.targetCount; ++t) {
                        impact.targets[t] = record->defenders[t].guid;
                        impact.hit[t] = 1;
                        for (auto& hp : impact.hpDelta[t]) hp = 12345;
                    }
                }
            }
        }
    }
    return record;
}

// The library enters a benchmark function several times, to settle the iteration count and for the
// repetitions, so each entry starts from a reset stage. The reset comes first because the frame
// size and asset setting are applied to the shared stage after it.
void Prepare() {
    sys::SetConsoleEcho(false);
    stage::Stage::ResetShared();
    stage::Stage::Shared().SetFrameSize(640, 960);
    stage::Stage::Shared().Assets().SetPermissive(true);
    EventSystem::GetSingleton()->Initial();
    SceneManger::GetSingleton()->Initial(640, 960);
    DataPool::GetSingleton()->Initial();
    SoundSystem::GetSingleton()->Initial();
}

// A new field on stage, its start sequence played; the replay of the first round comes next.
stage::Ptr<BattleFieldUIView> Field() {
    // Every field gets a freshly built record, since PrepareData is given the unique_ptr itself.
    DataPool::GetSingleton()->getBattleData()->PrepareData(SkillRounds());
    stage::Scene* scene = stage::Scene::Create();
    stage::Stage::Shared().ReplaceScene(scene);
    stage::Stage::Shared().Step(0);
    stage::Ptr<BattleFieldUIView> view(BattleFieldUIView::create(nullptr));
    scene->AddChild(view.Get());
    while (!view->isStarted()) stage::Stage::Shared().Step(kFrame);
    return view;
}

void Release() {
    stage::Stage::ResetShared();
    DataPool::GetSingleton()->Release();
    EventSystem::GetSingleton()->Release();
}

// Frames of the replay: a new field whenever the fight has ended (outside the timing).
void BM_BattleStepDuringSkillUses(benchmark::State& state) {
    Prepare();
    stage::Ptr<BattleFieldUIView> view = Field();
    for (auto _ : state) {
        stage::Stage::Shared().Step(kFrame);
        // Attack indices 0 to 5 cover the first round's six attacks, so at 6 the field is replaced
        // and later rounds are not reached. The check follows the step, so the step that gets
        // there is still timed.
        if (view->getAttackIndex() >= 6 || view->isFinished()) {
            state.PauseTiming();
            view->RemoveFromParent();
            view = Field();
            state.ResumeTiming();
        }
    }
    // The inverted rate is measured time divided by iterations x frame time, the share of a frame
    // one step takes: 1000 steps in 2.22 s against 22.2 s give 0.1.
    state.counters["frame_share"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kFrameNs * 1e-9,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // The view is let go before Release resets the stage and the pools.
    view.Reset();
    Release();
}
// WithSpread adds the min and max aggregates that main prints; without it both would stay zero.
// The median comes with the repetitions.
BENCHMARK(BM_BattleStepDuringSkillUses)
    ->Apply(benchkit::WithSpread)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// The same field once nothing plays: the stage step alone.
void BM_BattleStepIdleField(benchmark::State& state) {
    Prepare();
    stage::Ptr<BattleFieldUIView> view = Field();
    // With the view's own update unscheduled, the replay is no longer driven from there. The 200
    // untimed steps, about 4.4 s of stage time, let what is still running play on before
    // measuring.
    view->UnscheduleUpdate();
    for (int i = 0; i < 200; ++i) stage::Stage::Shared().Step(kFrame);
    for (auto _ : state) stage::Stage::Shared().Step(kFrame);
    state.counters["frame_share"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kFrameNs * 1e-9,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    view.Reset();
    Release();
}
BENCHMARK(BM_BattleStepIdleField)
    ->Apply(benchkit::WithSpread)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchkit::SpreadReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // These strings must match the function names exactly. A benchmark left out by a command-line
    // filter yields zeros, and Ratio then returns 0 instead of dividing by zero.
    const auto skills = reporter.Get("BM_BattleStepDuringSkillUses");
    const auto idle = reporter.Get("BM_BattleStepIdleField");
    std::printf("\nmedians (fastest-slowest of %d repetitions)\n", kRepetitions);
    // Figures are kept in nanoseconds: a median of 2,222,222 prints as 2222.2 us and 10.00%.
    std::printf("battle step during skill uses: %.1f us (%.1f-%.1f) = %.2f%% of the 22.2 ms frame\n",
                skills.medianNs / 1e3, skills.minNs / 1e3, skills.maxNs / 1e3,
                100.0 * skills.medianNs / kFrameNs);
    std::printf("idle field step: %.2f us (%.2f-%.2f) = %.3f%% of the frame (skill uses = %.1f x idle)\n",
                idle.medianNs / 1e3, idle.minNs / 1e3, idle.maxNs / 1e3, 100.0 * idle.medianNs / kFrameNs,
                benchkit::SpreadReporter::Ratio(skills, idle));
    benchmark::Shutdown();
    return 0;
}
