// A static table by its index and a row by its key, as the model's table-backed getters read them.
#pragma once

#include "DBRecord.h"
#include "DataBaseSystem.h"

// The static table of `index`; null without the tables or that table.
inline const DataBase* TableByIndex(int index) {
    const DataBaseSystem* tables = DataBaseSystem::GetSingletonPtr();
    return tables ? tables->GetDataBase(index) : nullptr;
}

// The row keyed by `key` in the table of `index`; a null view without the tables, the table or the row.
inline DBRecord TableRowByKey(int index, int key) {
    const DataBase* table = TableByIndex(index);
    return table ? table->GetRecordByIndexKey(key) : DBRecord();
}

// Three FLOAT cells from `first` on (0 where missing).
inline void RowFloats(const DBRecord& row, int first, float& a, float& b, float& c) {
    a = row.GetFloat(first, 0.0f);
    b = row.GetFloat(first + 1, 0.0f);
    c = row.GetFloat(first + 2, 0.0f);
}
