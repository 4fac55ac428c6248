// The screens whose controllers are still placeholders, one class each under the screen's own name;
// a screen's real controller replaces its line here and its row in the table.
#pragma once

#include "PlaceholderUI.h"

class taskInfoUI final : public PlaceholderUI {
public:
    taskInfoUI() : PlaceholderUI(31) {}
};
class userLoginUI final : public PlaceholderUI {
public:
    userLoginUI() : PlaceholderUI(32) {}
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
