// Model hub (placeholder): the lifetimes of the server list and the notice board.
#include "DataPool.h"

void DataPool::Initial() {
    isInit = false;
    if (!m_placardData) m_placardData = std::make_unique<PlacardData>();
    if (!m_serverListData) m_serverListData = std::make_unique<ServerListData>();
    isInit = true;
}

void DataPool::Release() {
    isInit = false;
    if (m_placardData && m_placardData->Closing() == 1) m_placardData.reset();
}

int DataPool::readPlacardData(const std::vector<char>* bytes) {
    if (!m_placardData) m_placardData = std::make_unique<PlacardData>();
    return m_placardData->ReadXML(bytes);
}
