// The story dialogue store: the dialogue table's rows grouped by conversation.
#include "DialogData.h"

#include "DataBaseSystem.h"

// Indexes the dialogue rows by the integer in cell 7, so getTableData finds a conversation with
// one map lookup and returns a copy of its list. Initial clears first, so a repeated call does not
// double the rows. A row with fewer than eight cells is skipped.
void DialogData::Initial() {
    conversations.clear();
    const DataBase* table = DataBaseSystem::GetSingleton()->GetDataBase(kDialogTable);
    if (!table) return;
    const int rows = table->GetRecordsNum();
    for (int line = 0; line < rows; ++line) {
        const DBRecord row = table->GetRecordByLineNum(line);
        if (!row || row.GetCellCount() <= kConversationCell) continue;
        conversations[row.GetInt(kConversationCell, 0)].push_back(row);
    }
}

std::vector<DBRecord> DialogData::getTableData(int id) const {
    const auto it = conversations.find(id);
    return it != conversations.end() ? it->second : std::vector<DBRecord>();
}
