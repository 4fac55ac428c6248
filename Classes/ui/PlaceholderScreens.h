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
class GoodFriendsUI final : public PlaceholderUI {
public:
    GoodFriendsUI() : PlaceholderUI(58) {}
};
class GoldFactoryUI final : public PlaceholderUI {
public:
    GoldFactoryUI() : PlaceholderUI(60) {}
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
