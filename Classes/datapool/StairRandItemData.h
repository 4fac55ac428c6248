// The tower's random prize as drawn: the item won, the two not won and the slot the player chose.
#pragma once

class StairRandItemData {
public:
    StairRandItemData() = default;
    void Release() {}

    int m_itemWon = -1;
    int m_itemsNotWon[2] = {-1, -1};
    int m_chosenSlot = -1;
};
