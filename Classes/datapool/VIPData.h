// The player's VIP state with the VIP.tab row of its level; owned by the player record.
#pragma once

#include "DBRecord.h"

class VIPData {
public:
    // Starts on the row of level 1.
    VIPData();
    virtual ~VIPData() = default;

    // The VIP.tab row of the current level; a null record when the table has none.
    DBRecord getVipRow() const { return m_row; }

private:
    DBRecord m_row;  // inside the VIP table
};
