// One arena or duel fight report of the report lists.
#pragma once

class FightReprotData {
public:
    FightReprotData() = default;
};
