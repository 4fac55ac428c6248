// One server filled from its server-list record.
#include "ServerData.h"

#include "ServerListData.h"

// Copies one table row into the server's own fields by cell number, so the server stays usable
// after the table is gone.
void ServerData::load(const DBRecord& record) {
    using Cell = stDBC_FILE_SELECT_SERVER;
    m_id = record.GetInt(Cell::ID, 0);
    m_name = record.GetText(Cell::NAME, "");
    m_ip = record.GetText(Cell::IP, "");
    m_port = record.GetInt(Cell::PORT, 0);
    m_updateIp = record.GetText(Cell::UPDATE_IP, "");
    m_state = record.GetInt(Cell::STATE, 0);
    m_combineId = record.GetInt(Cell::COMBINE_ID, 0);
}
