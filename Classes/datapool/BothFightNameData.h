// The names of the two sides of the coming fight, for the battle screens; the both-fight-name and
// championship handlers copy them bounded.
#pragma once

#include "FixedText.h"

class BothFightNameData {
public:
    BothFightNameData() = default;
    void Release() {}

    FixedText<32> m_firstName;
    FixedText<32> m_secondName;
};
