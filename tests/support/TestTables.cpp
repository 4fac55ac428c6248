// Test helper for tables: packing into a temporary search path, registering from memory, resetting.
#include "TestTables.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

#include "DataBase.h"
#include "DataBaseSystem.h"
#include "TableCodec.h"
#include "system/FileUtils.h"

namespace testenv {

// Supplies tables to the shared DataBaseSystem by two routes. Text can be packed and written to a
// temporary folder that leads the search paths, to be read when LoadAll runs Initial, or it can be
// parsed in memory and registered at once. The registry is emptied at both construction and
// destruction, so files must be written before the load that should see them.
TestTables::TestTables() {
    DataBaseSystem::ReleaseSingleton();
    EnsureSearchPath();
}

void TestTables::EnsureSearchPath() const {
    // Checked on every use: a fixture's SetUp may have reset the file utilities since construction.
    auto& files = sys::FileUtils::Shared();
    const auto& paths = files.SearchPaths();
    if (std::find(paths.begin(), paths.end(), m_dir.Path()) == paths.end())
        files.AddSearchPath(m_dir.Path(), true);
}

TestTables::~TestTables() {
    DataBaseSystem::ReleaseSingleton();
    auto& files = sys::FileUtils::Shared();
    // Edited as a copy and set back whole; only this helper's folder is removed, and other paths
    // keep their order.
    std::vector<std::string> paths = files.SearchPaths();
    paths.erase(std::remove(paths.begin(), paths.end(), m_dir.Path()), paths.end());
    files.SetSearchPaths(paths);
}

std::string TestTables::Pack(const std::string& plainText) {
    return tablecodec::Scramble(plainText, tablecodec::PassText());
}

std::string TestTables::FixtureText(const std::string& fileName) {
    std::string stem = fileName;
    const std::string suffix = ".tab";
    // "Lang.tab" becomes "Lang", while a name without the suffix, or just ".tab", is used
    // unchanged.
    if (stem.size() > suffix.size() &&
        stem.compare(stem.size() - suffix.size(), suffix.size(), suffix) == 0) {
        stem.resize(stem.size() - suffix.size());
    }
    std::string text;
    const std::string path = std::string(GAME_FIXTURE_DIR) + "/tables/" + stem + ".txt";
    // A missing fixture throws, so a mistyped name fails the test instead of loading as an empty
    // table.
    if (!sys::FileUtils::ReadFile(path, text)) throw std::runtime_error("no fixture table " + path);
    return text;
}

void TestTables::WriteTable(const std::string& fileName, const std::string& plainText) const {
    WriteRaw(fileName, Pack(plainText));
}

void TestTables::WriteFixture(const std::string& fileName) const {
    WriteTable(fileName, FixtureText(fileName));
}

void TestTables::WriteRaw(const std::string& fileName, const std::string& bytes) const {
    // Must precede the purge, which then also clears lookups made before the folder was in the
    // search paths.
    EnsureSearchPath();
    m_dir.Write(fileName, bytes);
    // A file that did not exist before may have been looked up (and missed) already.
    sys::FileUtils::Shared().PurgeCache();
}

DataBase* TestTables::Register(int index, const std::string& plainText) const {
    auto table = std::make_unique<DataBase>(index);
    table->CreateDBFromMemory(plainText.data(), plainText.size());
    // Taken before the move empties `table`; it is handed out only if the registry accepted the
    // table.
    DataBase* raw = table.get();
    return DataBaseSystem::GetSingleton()->AddDataBase(index, std::move(table)) ? raw : nullptr;
}

const std::string& TestTables::Folder() const {
    EnsureSearchPath();
    return m_dir.Path();
}

void TestTables::LoadAll() const {
    EnsureSearchPath();
    DataBaseSystem::GetSingleton()->Initial();
}

}  // namespace testenv
