// Test fixture for the battle screen: art, armatures and tables for small fight records, the screen
// shown through its events, and a trace of what the replay shows, read frame by frame.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "BattleData.h"
#include "CopySceneManager.h"
#include "DataPool.h"
#include "EventSystem.h"
#include "FightInfo.h"
#include "FightRecordBuilder.h"
#include "ModelTables.h"
#include "ScreenKit.h"
#include "SettingData.h"
#include "SoundSystem.h"
#include "battle/BattleFieldUI.h"
#include "battle/FightHero.h"
#include "battle/FightTips.h"
#include "stage/GlyphLabel.h"
#include "stage/Scheduler.h"
#include "stage/Skeleton.h"
#include "stage/Sprite.h"
#include "stage/Stage.h"
#include "system/Audio.h"

namespace battletest {

// Skills of the test table (the normal attack's skill is the fighter's profession, 1).
enum SkillId : int {
    kPlainHit = 1,       // no projectile, no effects
    kArrowHit = 2,       // a normal hit with a projectile
    kSmallLine = 101,    // odd kind 1, a line, cast position 0
    kBigLine = 102,      // even kind 2, a line
    kBolt = 201,         // a projectile per target, 0.5 h a second
    kColumn = 301,       // one projectile through a column, 0.5 h a second
    kStillColumn = 302,  // a column without speed
    kAtSpot = 103,       // odd kind, cast position 1 (the attack spot)
};
// Impacts: 7 a plain hit on one fighter, 8 a side-wide effect.
constexpr int kPlainImpact = 7;
constexpr int kSideImpact = 8;

struct Sighting {
    double at = 0.0;          // stage seconds when it was first seen
    double visibleAt = -1.0;  // when it first showed
    std::string what;         // a number's text or a word picture's frame
    stage::Point where;
};

class BattleScreenTest : public testenv::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        stage::AssetCatalog& art = stage::Stage::Shared().Assets();
        art.AddImage("zhp_hero.png", {100, 200});
        for (const char* file : {"ZV_Down_Di.png", "ZV_Herobadydown_2.png", "ZV_Down_2.png", "ZV_Down_3.png",
                                 "ZV_Down_1.png", "ZV_Herobadydown_1.png"})
            art.AddImage(file, {120, 40});
        art.AddImage("ZV_Fightt_Bar_Bg.png", {80, 10});
        for (const char* file :
             {"ZV_Fightt_Bar_Hp.png", "ZV_Fightt_Bar_Mp.png", "ZV_Fightt_Bar_Nq.png", "ZV_Fight_Bar_Hp.png"})
            art.AddImage(file, {78, 8});
        art.AddImage("ZV_Fight_Yingzi.png", {90, 30});
        for (const char* file : {"bg_lingjianxiaolu.png", "bg_gongdian.png", "bg_xingji.png",
                                 "bg_luoxuanshan.png", "bg_yulecheng.png", "bg_stage7.png"})
            art.AddImage(file, {640, 960});
        for (const char* file : {"bigAttack.png", "dodgeText.png", "doubleAttack.png", "fightBack.png"})
            art.AddImage(file, {60, 20});
        for (const char* font : {"n_green.fnt", "n_red.fnt", "n_largeYellow.fnt", "n_blue.fnt"})
            art.AddFont(font, stage::Size{10, 14});
        std::vector<stage::SheetFrame> bolt;
        for (int i = 0; i < 4; ++i)
            bolt.push_back({"bolt_0000" + std::to_string(i) + ".png", {{0, 0}, {8, 8}}});
        art.AddSheet("bolt.plist", bolt);
        art.AddImage("bolt.png", {64, 64});
        stage::SkeletonCatalog& skeletons = stage::Stage::Shared().Skeletons();
        skeletons.Define("kaishizhandou", {{"go", 60, false}});  // one second
        skeletons.Define("NewAnimation1", {{"fall0", 30, false}, {"fall1", 30, false}, {"fall2", 30, false}});
        skeletons.Define("fuhuotexiao", {{"rise", 30, false}});
        skeletons.Define("nuqitexiao", {{"glow", 30, true}});
        skeletons.Define("xuanyun", {{"spin", 30, true}});
        skeletons.Define("fengxitexiaoxiao", {{"cast", 30, false}});
        skeletons.Define("fengxitexiao", {{"cast", 30, false}});
        SettingData::Init();
        SoundSystem::GetSingleton()->Initial();
        sys::AudioEngine::Shared().ClearCalls();
        BattleFieldUIView::setRandomSource([](int bound) { return bound - 1; });

        using testenv::TableLayout;
        m_tables.Define(testenv::kSkillTable,
                        TableLayout{"Skill.tab",
                                    66,
                                    {},
                                    {2, 4, 37, 38, 39, 42, 47, 52, 56},
                                    {44, 45, 46, 48, 49, 50, 51, 53, 54, 55, 57, 58, 59}});
        m_tables.Define(
            kImpactTable,
            TableLayout{"Impact.tab", 29, {}, {7, 14, 15, 16, 17, 21, 25}, {18, 19, 20, 22, 23, 24, 26, 27}});
        m_tables.Define(kLangUiTable, TableLayout{"LangUI.tab", 3, {}, {1}, {}});
        // id, effect, be-hurt effect, cast position, effect type, speed, kind
        struct SkillRow {
            int id;
            const char* effect;
            int cast;
            int type;
            const char* speed;
            int kind;
        };
        const SkillRow skills[] = {
            {kPlainHit, "-1", 0, 0, "0", -1},     {kArrowHit, "bolt", 0, 2, "0.5", -1},
            {kSmallLine, "-1", 0, 1, "0", 1},     {kBigLine, "-1", 0, 1, "0", 2},
            {kBolt, "bolt", 0, 2, "0.5", 1},      {kColumn, "bolt", 0, 3, "0.5", 1},
            {kStillColumn, "bolt", 0, 3, "0", 1}, {kAtSpot, "-1", 1, 1, "0", 1},
        };
        for (const SkillRow& s : skills) {
            m_tables.Row(testenv::kSkillTable, {{0, std::to_string(s.id)},
                                                {37, s.effect},
                                                {38, "-1"},
                                                {40, std::to_string(s.cast)},
                                                {42, "-1"},
                                                {43, std::to_string(s.type)},
                                                {48, "1"},
                                                {51, s.speed},
                                                {58, "0.05"},
                                                {65, std::to_string(s.kind)}});
        }
        // Cell 2 at 2 or more: the impact's effect loops.
        m_tables.Row(kImpactTable,
                     {{0, std::to_string(kPlainImpact)}, {2, "2"}, {16, "-1"}, {17, "-1"}, {28, "0"}});
        m_tables.Row(kImpactTable,
                     {{0, std::to_string(kSideImpact)}, {2, "2"}, {16, "-1"}, {17, "-1"}, {28, "1"}});
        m_tables.Row(testenv::kLangTable, {{0, "574"}, {1, "Round %d"}, {2, "1"}});
        m_tables.Row(kLangUiTable, {{0, "13008"}, {1, "Level "}, {2, "1"}});
    }

    void TearDown() override {
        BattleFieldUIView::setRandomSource(nullptr);
        stage::Stage::Shared().GetScheduler().SetTimeScale(1.0f);
        ScreenTest::TearDown();
    }

    static constexpr int kImpactTable = 8;
    static constexpr int kLangUiTable = 22;

    static BattleData* Battle() { return DataPool::GetSingleton()->getBattleData(); }

    // Registers the tables (once a test), prepares the record and shows the screen in the battle
    // scene; the field is built by the step that runs the scene.
    BattleFieldUIView* Open(const fightkit::RecordBuilder& b) {
        Register(b);
        Battle()->PrepareData(b.Build());
        return Show();
    }
    // The tables with the record's fighters, then the screens; the campaign model is rebuilt from them.
    void Register(const fightkit::RecordBuilder& b) {
        if (m_registered) return;
        b.WriteTables(m_tables);
        m_tables.RegisterAll();
        StartRegistry();
        EventSystem::GetSingleton()->RegisterEventFunctionHandle(
            GAME_EVENT_FIGHTRESULT_SHOW,
            [](const tGameEventData*, std::uint64_t user) { ++*reinterpret_cast<int*>(user); },
            reinterpret_cast<std::uint64_t>(&m_resultShows));
        DataPool::GetSingleton()->getCopySceneManager()->Initial();
        m_registered = true;
    }
    BattleFieldUIView* Show() {
        Enter(SceneManger::SCENE_STATUS_BATTLE);
        Push(GAME_EVENT_BATTLEFIELD_SHOW);
        Step();
        return View();
    }
    BattleFieldUIView* View() const {
        UI* ui = UISystem::GetSingleton()->getAllUI()[6].get();
        return ui ? dynamic_cast<BattleFieldUIView*>(ui->getView()) : nullptr;
    }

    // One frame of the driver's length (or `seconds`), the queued events, then what the view shows.
    void Step(float seconds = 0.0f) {
        if (seconds > 0.0f)
            m_driver.StepBy(seconds);
        else
            m_driver.Step();
        EventSystem::GetSingleton()->Tick(0);
        Observe();
    }
    // Steps until the fight has ended or `limit` stage seconds passed; false when it did not end.
    bool PlayToEnd(double limit = 120.0) {
        const double until = m_driver.Elapsed() + limit;
        while (m_driver.Elapsed() < until) {
            BattleFieldUIView* view = View();
            if (!view || view->isFinished()) return view != nullptr;
            Step();
        }
        return false;
    }
    void RunFor(double seconds) {
        const double until = m_driver.Elapsed() + seconds - 1e-6;
        while (m_driver.Elapsed() < until) Step();
    }

    // Forgets what was seen so far.
    void ClearTrace() {
        m_tips.clear();
        m_armatures.clear();
        m_seenTips.clear();
        m_seenArmatures.clear();
        m_tipIndex.clear();
        m_armatureSeen.clear();
    }
    long ArmatureCount(const std::string& entry) const {
        return std::count(m_armatures.begin(), m_armatures.end(), entry);
    }
    // Tips and armatures that came onto the view, in the order they came.
    void Observe() {
        BattleFieldUIView* view = View();
        if (!view) return;
        for (const stage::Ptr<stage::Node>& child : view->Children()) {
            if (auto* tip = dynamic_cast<FightTips*>(child.Get())) {
                auto found = m_tipIndex.find(tip);
                std::size_t index = found == m_tipIndex.end() ? 0 : found->second;
                if (found == m_tipIndex.end()) {
                    m_seenTips.emplace_back(tip);
                    m_tipIndex[tip] = m_tips.size();
                    Sighting s;
                    s.at = m_driver.Elapsed();
                    s.what = Content(*tip);
                    s.where = tip->Position();
                    m_tips.push_back(s);
                    index = m_tips.size() - 1;
                }
                if (tip->IsVisible() && m_tips[index].visibleAt < 0.0)
                    m_tips[index].visibleAt = m_driver.Elapsed();
            } else if (auto* skeleton = dynamic_cast<stage::Skeleton*>(child.Get())) {
                if (std::find(m_seenArmatures.begin(), m_seenArmatures.end(), skeleton) !=
                    m_seenArmatures.end())
                    continue;
                m_seenArmatures.emplace_back(skeleton);
                m_armatures.push_back(skeleton->ArmatureName() + ":" + skeleton->CurrentMovement());
            }
        }
    }
    static std::string Content(const FightTips& tip) {
        if (const auto* label = dynamic_cast<const stage::GlyphLabel*>(tip.getContent()))
            return label->Text();
        if (const auto* sprite = dynamic_cast<const stage::Sprite*>(tip.getContent()))
            return sprite->FrameName();
        return "";
    }
    // The tips as "what@x,y" (word tips drift upwards: their x only).
    std::vector<std::string> TipTrace() const {
        std::vector<std::string> out;
        for (const Sighting& s : m_tips) {
            const bool word = s.what.find(".png") != std::string::npos;
            out.push_back(word ? s.what + "@" + std::to_string(static_cast<int>(s.where.x))
                               : s.what + "@" + std::to_string(static_cast<int>(s.where.x)) + "," +
                                     std::to_string(static_cast<int>(s.where.y)));
        }
        return out;
    }
    std::vector<const Sighting*> TipsOf(const std::string& what) const {
        std::vector<const Sighting*> out;
        for (const Sighting& s : m_tips)
            if (s.what == what) out.push_back(&s);
        return out;
    }
    static long AudioCount(const std::string& call) {
        const std::vector<std::string>& calls = sys::AudioEngine::Shared().Calls();
        return std::count(calls.begin(), calls.end(), call);
    }
    // The result screen's SHOW events run so far.
    int ResultShows() const { return m_resultShows; }

    testenv::ModelTables m_tables;
    bool m_registered = false;
    int m_resultShows = 0;
    std::vector<Sighting> m_tips;
    std::vector<std::string> m_armatures;
    std::vector<stage::Ptr<FightTips>> m_seenTips;
    std::vector<stage::Ptr<stage::Skeleton>> m_seenArmatures;  // held, so no address comes back
    std::map<const FightTips*, std::size_t> m_tipIndex;
    std::set<const stage::Skeleton*> m_armatureSeen;
};

}  // namespace battletest
