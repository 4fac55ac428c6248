// The championship list screen's view. (Placeholder until the championship screens land: only the
// list it opens with.)
#pragma once

class MasterClientListUIView {
public:
    // Which of the two lists the screen shows when it opens (1 or 2); the championship handler
    // sets it before asking the screen to show.
    static inline int CREATE_LAYER_TYPE = 1;
};
