// The row of a static table by its key, as the model's table-backed getters read it.
#pragma once

#include "DBRecord.h"
#include "DataBaseSystem.h"

// The row keyed by `key` in the table of `index`; a null view without the tables, the table or the row.
inline DBRecord TableRowByKey(int index, int key) {
    const DataBaseSystem* tables = DataBaseSystem::GetSingletonPtr();
    const DataBase* table = tables ? tables->GetDataBase(index) : nullptr;
    return table ? table->GetRecordByIndexKey(key) : DBRecord();
}
