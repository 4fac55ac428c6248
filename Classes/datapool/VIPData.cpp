// The player's VIP state.
#include "VIPData.h"

#include "DataBaseSystem.h"

namespace {

constexpr int kVipTable = 40;

}  // namespace

VIPData::VIPData() {
    DataBaseSystem* tables = DataBaseSystem::GetSingletonPtr();
    const DataBase* table = tables ? tables->GetDataBase(kVipTable) : nullptr;
    if (table) m_row = table->GetRecordByIndexKey(1);
}
