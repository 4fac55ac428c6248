// The heroes of another player being viewed, with the owner's name, fight value and level, for the
// line-up comparison and the other-player screens.
#pragma once

#include <cstdint>
#include <vector>

#include "FixedText.h"

class ObjectHero;

class OtherHeroData {
public:
    OtherHeroData() = default;

    void Release() {
        heroes.clear();
        name.Clear();
        fightValue = 0;
        level = 1;
    }

    std::vector<ObjectHero*> heroes;  // owned by the ObjectManager
    FixedText<36> name;
    std::int64_t fightValue = 0;
    std::int32_t level = 1;
};
