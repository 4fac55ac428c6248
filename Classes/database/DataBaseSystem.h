// The registry of the game's static tables, each under its fixed table index.
#pragma once

#include <map>
#include <memory>

#include "DataBase.h"
#include "Singleton.h"

class DataBaseSystem : public Singleton<DataBaseSystem> {
public:
    DataBaseSystem() = default;
    virtual ~DataBaseSystem();

    // Loads every table of the fixed list and registers it. A table whose file is missing or bad is
    // registered empty, so every listed index has a table afterwards. An index already registered
    // keeps its table.
    void Initial();
    // Deletes every table; every index gives null until the next Initial.
    void Release();

    // The table under a fixed index; null for an index without a table.
    DataBase* GetDataBase(int index) const;

    // Registers a table under an index unless the index already has one (the first wins); a refused
    // table is deleted. True when registered.
    bool AddDataBase(int index, std::unique_ptr<DataBase> table);

    // Threads that read and parse the tables in Initial: the cores, at most kMaxLoadThreads, at
    // least 1.
    static unsigned LoadThreads();
    static constexpr unsigned kMaxLoadThreads = 8;

    // Number of registered tables.
    int GetDataBaseCount() const { return static_cast<int>(m_tables.size()); }

private:
    void OpenAllDataBase();
    void CloseAllDataBase();

    std::map<int, std::unique_ptr<DataBase>> m_tables;
};
