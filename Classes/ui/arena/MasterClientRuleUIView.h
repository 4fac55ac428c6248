// The championship rules screen's view. (Only the page index for now: the screens that open the
// rules set it before they push the rules screen.)
#pragma once

class MasterClientRuleUIView {
public:
    // Which row of the rules table the screen shows when it opens; the opener sets it.
    static inline int RULE_INDEX = 1;
};
