// The store of the story dialogue lines, grouped by conversation from the dialogue table.
#pragma once

#include <map>
#include <vector>

#include "DBRecord.h"

class DialogData {
public:
    static constexpr int kDialogTable = 30;
    static constexpr int kConversationCell = 7;

    DialogData() = default;

    // Groups the rows of the dialogue table by conversation, in table order; without the table the
    // store stays empty.
    void Initial();
    // The rows of one conversation; empty for an id no row carries.
    std::vector<DBRecord> getTableData(int id) const;
    void Release() { conversations.clear(); }

private:
    // The rows belong to the table database.
    std::map<int, std::vector<DBRecord>> conversations;
};
