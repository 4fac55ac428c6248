// Test helper: gives a test exactly the tables it needs, packed into a search path or parsed from memory.
#pragma once

#include <string>

#include "TestEnv.h"

class DataBase;

namespace testenv {

// How to use:
//
//   testenv::TestTables tables;                       // registry emptied; own folder first in the search
//   paths tables.WriteTable("config.tab", "id\tname\tvalue\nINT\tSTRING\tINT\n1\tfresh hero gold\t500\n");
//   tables.WriteFixture("Lang.tab");                  // tests/fixtures/tables/Lang.txt, packed
//   tables.LoadAll();                                 // DataBaseSystem::Initial(); absent files load empty
//
// or, without files, straight into the registry under an index:
//
//   DataBase* lang = tables.Register(21, "id\ttext\tok\nINT\tSTRING\tINT\n5\tHello\t1\n");
//
// WriteTable and WriteFixture pack the text the way tools/tabpack does (scrambled, with the trailer),
// so the tables go through DataBase::CreateDBFromFile; they are read by the next
// DataBaseSystem::Initial, which Game::Initial and Game::ReInitialWithNewRes also run. A file written
// again replaces the old one. Register parses plain text (DataBase::CreateDBFromMemory) and
// registers it at once; a later Initial keeps it (the first table of an index wins), while
// Release, and so ReInitialWithNewRes, drops it: use WriteTable for tables that must survive a reload.
//
// The folder goes first in the search paths at construction and again at every write or load (so
// the helper may be a member of a CleanTest fixture, whose SetUp resets the file utilities). The
// destructor empties the registry again and takes the folder out of the search paths.
class TestTables {
public:
    TestTables();
    ~TestTables();
    TestTables(const TestTables&) = delete;
    TestTables& operator=(const TestTables&) = delete;

    // Packs plain table text as the stored file `fileName` in the helper's folder.
    void WriteTable(const std::string& fileName, const std::string& plainText) const;
    // Packs tests/fixtures/tables/<name>.txt as <name>.tab (`fileName` is the .tab name).
    void WriteFixture(const std::string& fileName) const;
    // Writes bytes as they are (a broken or hand-made stored file).
    void WriteRaw(const std::string& fileName, const std::string& bytes) const;
    // Parses plain text under the index and registers it; null when the index already has a table.
    DataBase* Register(int index, const std::string& plainText) const;
    // Loads the whole table list now.
    void LoadAll() const;

    // The folder holding the written files, ending with '/'; put first in the search paths again
    // if it is not there.
    const std::string& Folder() const;

    // The stored-file bytes of plain table text, as tabpack writes them.
    static std::string Pack(const std::string& plainText);
    // The plain text of a fixture table by its .tab name.
    static std::string FixtureText(const std::string& fileName);

private:
    void EnsureSearchPath() const;

    TempDir m_dir;
};

}  // namespace testenv
