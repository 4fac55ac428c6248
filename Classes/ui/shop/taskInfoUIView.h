// The task list's view. (Placeholder until the task list lands: only the tab it opens with.)
#pragma once

class taskInfoUIView {
public:
    // The tab the task list opens with when it is next built; the main page's task button sets 1.
    static inline int CURRENT_LAYER_TYPE = 0;
};
