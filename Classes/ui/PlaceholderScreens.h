// The screens whose controllers are still placeholders, one class each under the screen's own name;
// a screen's real controller replaces its line here and its row in the table.
#pragma once

#include "PlaceholderUI.h"

class HeroToUpgradeUI final : public PlaceholderUI {
public:
    HeroToUpgradeUI() : PlaceholderUI(10) {}
};
class AchievementEffUI final : public PlaceholderUI {
public:
    AchievementEffUI() : PlaceholderUI(22) {}
};
class NewActivityUi final : public PlaceholderUI {
public:
    NewActivityUi() : PlaceholderUI(24) {}
};
class taskInfoUI final : public PlaceholderUI {
public:
    taskInfoUI() : PlaceholderUI(31) {}
};
class userLoginUI final : public PlaceholderUI {
public:
    userLoginUI() : PlaceholderUI(32) {}
};
class HeroToEvolveUI final : public PlaceholderUI {
public:
    HeroToEvolveUI() : PlaceholderUI(41) {}
};
class CollectionToActivitiesUI final : public PlaceholderUI {
public:
    CollectionToActivitiesUI() : PlaceholderUI(43) {}
};
class AchievementNewUI final : public PlaceholderUI {
public:
    AchievementNewUI() : PlaceholderUI(46) {}
};
class AdventureUI final : public PlaceholderUI {
public:
    AdventureUI() : PlaceholderUI(56) {}
};
class FactionMemberUI final : public PlaceholderUI {
public:
    FactionMemberUI() : PlaceholderUI(69) {}
};
class FactionOptionMemberUI final : public PlaceholderUI {
public:
    FactionOptionMemberUI() : PlaceholderUI(70) {}
};
class FactionStoreUI final : public PlaceholderUI {
public:
    FactionStoreUI() : PlaceholderUI(72) {}
};
class FactionAugurUI final : public PlaceholderUI {
public:
    FactionAugurUI() : PlaceholderUI(73) {}
};
class MasterClientSignUI final : public PlaceholderUI {
public:
    MasterClientSignUI() : PlaceholderUI(74) {}
};
class MasterClientMainUI final : public PlaceholderUI {
public:
    MasterClientMainUI() : PlaceholderUI(75) {}
};
class MasterClientListUI final : public PlaceholderUI {
public:
    MasterClientListUI() : PlaceholderUI(76) {}
};
class MasterClientGuessUI final : public PlaceholderUI {
public:
    MasterClientGuessUI() : PlaceholderUI(77) {}
};
class MasterClientGroupUI final : public PlaceholderUI {
public:
    MasterClientGroupUI() : PlaceholderUI(78) {}
};
class MasterClientRuleUI final : public PlaceholderUI {
public:
    MasterClientRuleUI() : PlaceholderUI(79) {}
};
class MasterClientFinalUI final : public PlaceholderUI {
public:
    MasterClientFinalUI() : PlaceholderUI(80) {}
};
class EquipmentConsiceUI final : public PlaceholderUI {
public:
    EquipmentConsiceUI() : PlaceholderUI(85) {}
};
class PowerStoreUI final : public PlaceholderUI {
public:
    PowerStoreUI() : PlaceholderUI(86) {}
};
class PowerStoreBonusesUI final : public PlaceholderUI {
public:
    PowerStoreBonusesUI() : PlaceholderUI(87) {}
};
