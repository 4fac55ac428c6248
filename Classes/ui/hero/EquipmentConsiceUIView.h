// The awakening screen's view. (Placeholder until the hero growth screens land: only the page it
// opens with.)
#pragma once

class EquipmentConsiceUIView {
public:
    // Which page the screen shows when it opens; the line-up detail sets 2 (awakening) before asking
    // the screen to show.
    static inline int CREATE_LAYER_TYPE = 1;
};
