// One game server of the server list, with its own copies of the texts it was read from.
#pragma once

#include <string>

#include "DBRecord.h"

class ServerData {
public:
    ServerData() = default;
    virtual ~ServerData() = default;

    // Fills every field from a server-list record; a cell the table does not have reads as the
    // table reader's default (0, or the empty text).
    void load(const DBRecord& record);

    virtual int getId() const { return m_id; }
    virtual std::string getIp() const { return m_ip; }
    virtual std::string getUpdateIp() const { return m_updateIp; }
    virtual std::string getName() const { return m_name; }
    virtual int getPort() const { return m_port; }
    // -1 stopped; 0, 1 and 2 open (the server choice shows each with its own badge).
    virtual int getState() const { return m_state; }
    // The server this one was merged into, or an id that is not in the list.
    virtual int getCombineId() const { return m_combineId; }

private:
    int m_id = -1;
    std::string m_ip;
    std::string m_updateIp;
    std::string m_name;
    int m_port = 0;
    int m_state = -1;
    int m_combineId = -1;
};
