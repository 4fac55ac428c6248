// The screens whose controllers are still placeholders, one class each under the screen's own name;
// a screen's real controller replaces its line here and its row in the table.
#pragma once

#include "PlaceholderUI.h"

class userLoginUI final : public PlaceholderUI {
public:
    userLoginUI() : PlaceholderUI(32) {}
};
