// The fight-return helper: a small won record, its tables and blob, and the play through the
// battle and result screens.
#include "FightReturnKit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "FightInfo.h"
#include "ModelTables.h"
#include "ScreenDriver.h"
#include "SettingData.h"
#include "SoundSystem.h"
#include "UISystem.h"
#include "battle/FightResultUI.h"
#include "stage/Stage.h"
#include "system/FileUtils.h"

namespace fightreturn {
namespace {

// Builds a one-round fight that the player wins, supplies it as a builder, a packet or a
// serialized blob, and adds the table rows its replay looks up. The packet and the rows come from
// the same recipe, so their fighters agree. PlayOutAndConfirm then steps the screens until the
// result shows and presses its button.
constexpr int kPlainHit = 1;  // the normal attack of profession 1
constexpr int kImpactTable = 8;
constexpr int kPlainImpact = 7;

// Searches all registered screens by their real type and returns the first match, or null when
// there is none.
template <class T>
T* ControllerOf() {
    for (const auto& ui : UISystem::GetSingleton()->getAllUI())
        if (auto* typed = dynamic_cast<T*>(ui.get())) return typed;
    return nullptr;
}

}  // namespace

void SmallWin(fightkit::RecordBuilder& b) {
    const X_GUID hero = b.AddFighter(true, 0);
    fightkit::FighterArgs monster;
    // The single hit below deals 10, exactly the monster's full health, so the recorded win fits
    // the numbers.
    monster.hp = monster.maxHp = 10;
    const X_GUID target = b.AddFighter(false, 0, monster);
    b.AddRound();
    b.AddAttack(hero, target).hitDamage = 10;
    b.SetWin(true);
}

void AddBattleRows(testenv::ModelTables& tables, const fightkit::RecordBuilder& record) {
    record.WriteTables(tables);
    tables.Define(testenv::kSkillTable, {"Skill.tab",
                                         66,
                                         {},
                                         {2, 4, 37, 38, 39, 42, 47, 52, 56},
                                         {44, 45, 46, 48, 49, 50, 51, 53, 54, 55, 57, 58, 59}});
    tables.Define(kImpactTable,
                  {"Impact.tab", 29, {}, {7, 14, 15, 16, 17, 21, 25}, {18, 19, 20, 22, 23, 24, 26, 27}});
    // The row's id is kPlainHit, written as text like every other cell.
    tables.Row(testenv::kSkillTable, {{0, std::to_string(kPlainHit)},
                                      {37, "-1"},
                                      {38, "-1"},
                                      {40, "0"},
                                      {42, "-1"},
                                      {43, "0"},
                                      {48, "1"},
                                      {51, "0"},
                                      {58, "0.05"},
                                      {65, "-1"}});
    tables.Row(kImpactTable, {{0, std::to_string(kPlainImpact)}, {2, "2"}, {16, "-1"}, {17, "-1"}, {28, "0"}});
}

void PrepareBattleArt() {
    stage::Stage& shared = stage::Stage::Shared();
    shared.Assets().SetPermissive(true);
    shared.Skeletons().Define("kaishizhandou", {{"go", 60, false}});
    sys::FileUtils::Shared().AddSearchPath(std::string(GAME_SOURCE_DIR) + "/Resources/layouts/battle/", true);
    SettingData::Init();
    // The sound system is optional here: without an instance the step is skipped.
    if (SoundSystem* sound = SoundSystem::GetSingletonPtr()) sound->Initial();
}

std::unique_ptr<GCFightInfoPacket> SmallWinRecord() {
    fightkit::RecordBuilder b;
    SmallWin(b);
    auto packet = std::make_unique<GCFightInfoPacket>();
    // The record is copied into the packet, and the built one is freed at the end of this
    // statement.
    packet->m_fightInfo = *b.Build();
    return packet;
}

void AddSmallWinRows(testenv::ModelTables& tables) {
    // Builds the same fight as SmallWinRecord, so the rows cover that packet's fighters.
    fightkit::RecordBuilder b;
    SmallWin(b);
    AddBattleRows(tables, b);
}

// The buffer must hold FIGHT_BLOB_BUFFER_SIZE bytes, whatever the record's size. The length comes
// back as the position after the last byte written. A failed write is reported but does not stop
// the test.
void WriteBlob(const fightkit::RecordBuilder& record, char* buffer, std::int32_t& length) {
    std::unique_ptr<cFightInfo> info = record.Build();
    int pos = 0;
    EXPECT_TRUE(info->Serialize(buffer, FIGHT_BLOB_BUFFER_SIZE, pos, 1));
    length = pos;
}

bool PlayOutAndConfirm(stage::testing::ScreenDriver& driver, const std::function<void()>& frame,
                       double limitSeconds) {
    // The limit is measured on the driver's own clock, so it advances with the steps taken here.
    const double until = driver.Elapsed() + limitSeconds;
    while (driver.Elapsed() < until) {
        // The caller's work runs before each step, so what it does is seen by that same step.
        frame();
        driver.Step();
        // Looked up afresh every frame, since the screen may not exist yet when the fight starts.
        const FightResultUI* result = ControllerOf<FightResultUI>();
        // Waits for both the shown state and a view, as the button can only be pressed on a built
        // screen. The result tells whether the press worked.
        if (result && result->isShow() && result->getView()) return static_cast<bool>(driver.Activate("onButtonSurewin"));
    }
    ADD_FAILURE() << "the fight result screen never came";
    return false;
}

}  // namespace fightreturn
