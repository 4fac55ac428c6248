// The hub of the client-side model. (Foundation placeholder: only the server list and the notice board so
// far.)
#pragma once

#include <memory>
#include <vector>

#include "PlacardData.h"
#include "ServerListData.h"
#include "Singleton.h"

class DataPool : public Singleton<DataPool> {
public:
    // Builds the stores; the server list and the notice board only when absent, so that a return to
    // the login screen keeps them.
    void Initial();
    // Drops the stores but the server list, and the notice board unless the game was entered.
    void Release();
    void Tick(unsigned) {}

    // Kept from the first Initial until the pool is destroyed.
    ServerListData* getServerListData() { return m_serverListData.get(); }
    // The notice-board data, or null when none was made yet.
    PlacardData* GetPlacardData() { return m_placardData.get(); }
    // Creates the notice board when absent and reads one document into it: the downloaded bytes,
    // or null after a failed download (the local copy is read then).
    int readPlacardData(const std::vector<char>* bytes);

    // True from the end of Initial until Release begins; screens check it before reading stores.
    bool isInit = false;

private:
    std::unique_ptr<PlacardData> m_placardData;
    std::unique_ptr<ServerListData> m_serverListData;
};
