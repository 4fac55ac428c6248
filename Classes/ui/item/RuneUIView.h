// The rune hub's view. (Placeholder until the rune screens land: only the list it opens with.)
#pragma once

class RuneUIView {
public:
    // Which list the hub shows when it is next built: 0 the first, 1 the second. The navigation
    // bar and the hub's close button set 0.
    static inline int _selectType = 0;
};
