// The small fight record, its table rows and the walk through the battle to the result's confirm.
#include "FightReturnKit.h"

#include <string>

#include "FightRecordBuilder.h"
#include "ModelTables.h"
#include "ScreenDriver.h"
#include "UISystem.h"
#include "battle/FightResultUI.h"
#include "stage/Menu.h"
#include "stage/Stage.h"
#include "system/FileUtils.h"

namespace fightreturn {

namespace {

constexpr int kPlainHit = 1;  // the fighters' profession: their normal attack

fightkit::RecordBuilder Builder() {
    fightkit::RecordBuilder b;
    const X_GUID attacker = b.AddFighter(true, 2);
    const X_GUID defender = b.AddFighter(false, 2);
    b.SetWin(true);
    b.AddRound();
    b.AddAttack(attacker, defender).hitDamage = 10;
    return b;
}

// The shown button that confirms the result: on the win panel or on the loss panel.
stage::MenuButton* ConfirmOf(stage::Node* view) {
    if (!view) return nullptr;
    if (auto* button = dynamic_cast<stage::MenuButton*>(view))
        if ((button->SelectorName() == "onButtonSurewin" || button->SelectorName() == "onButtonClose") &&
            stage::testing::ScreenDriver::VisibleInTree(button))
            return button;
    for (const auto& child : view->Children())
        if (stage::MenuButton* found = ConfirmOf(child.Get())) return found;
    return nullptr;
}

}  // namespace

void AddRows(testenv::ModelTables& tables) {
    Builder().WriteTables(tables);
    tables.Define(testenv::kSkillTable, testenv::TableLayout{"Skill.tab",
                                                             66,
                                                             {},
                                                             {2, 4, 37, 38, 39, 42, 47, 52, 56},
                                                             {44, 45, 46, 48, 49, 50, 51, 53, 54, 55, 57, 58, 59}});
    tables.Row(testenv::kSkillTable, {{0, std::to_string(kPlainHit)}, {37, "-1"}, {38, "-1"}, {40, "0"},
                                      {42, "-1"}, {43, "0"}, {48, "1"}, {51, "0"}, {58, "0.05"}, {65, "-1"}});
}

void PrepareStage() {
    sys::FileUtils::Shared().AddSearchPath(std::string(GAME_SOURCE_DIR) + "/Resources/layouts/battle/");
    stage::Stage::Shared().Assets().SetPermissive(true);
    stage::Stage::Shared().Skeletons().Define("kaishizhandou", {{"go", 60, false}});
}

std::unique_ptr<GCFightInfoPacket> SmallRecord() {
    auto packet = std::make_unique<GCFightInfoPacket>();
    packet->m_fightInfo = *Builder().Build();
    return packet;
}

bool PlayToResultAndConfirm(stage::testing::ScreenDriver& driver, const std::function<void()>& clientFrame,
                            double seconds) {
    const double until = driver.Elapsed() + seconds;
    while (driver.Elapsed() < until) {
        clientFrame();
        driver.Step();
        for (const auto& ui : UISystem::GetSingleton()->getAllUI())
            if (dynamic_cast<FightResultUI*>(ui.get()) && ui->isShow())
                if (stage::MenuButton* confirm = ConfirmOf(ui->getView())) {
                    confirm->Activate();
                    return true;
                }
    }
    return false;
}

}  // namespace fightreturn
