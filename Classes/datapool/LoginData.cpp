// The login store: user id, role name and the entered server.
#include "LoginData.h"

#include <ctime>
#include <random>
#include <utility>
#include <vector>

#include "DataBase.h"
#include "DataBaseSystem.h"
#include "DataPool.h"
#include "SdkHandler.h"
#include "ServerListData.h"
#include "SettingData.h"
#include "UtilTools.h"

namespace {

constexpr int kRandNameTable = 85;
constexpr int kPiecesCell = 1;
constexpr int kUnknownServerText = 4000;

LoginData::RandomSource& InjectedSource() {
    static LoginData::RandomSource source;
    return source;
}

// The name pieces of one random-name row; empty when the row is missing.
std::vector<std::string> Pieces(const DataBase* table, int key) {
    std::vector<std::string> pieces;
    const DBRecord row = table->GetRecordByIndexKey(key);
    if (row) UtilTools::ConvertStringToVector(row.GetText(kPiecesCell, ""), pieces, "|");
    return pieces;
}

}  // namespace

LoginData::LoginData() : m_loginName(SettingData::GetStr(SettingData::Name, "")) {}

void LoginData::SetRandomSource(RandomSource source) {
    InjectedSource() = std::move(source);
}

std::string LoginData::getUserId() const {
    return SdkHandler::getUserId();
}

std::string LoginData::getLoginName() {
    if (!m_loginName.empty()) return m_loginName;
    const DataBaseSystem* tables = DataBaseSystem::GetSingletonPtr();
    const DataBase* names = tables ? tables->GetDataBase(kRandNameTable) : nullptr;
    if (!names) return m_loginName;

    // Each draw seeds anew from the clock unless a test gave its own numbers.
    std::mt19937 generator(static_cast<std::mt19937::result_type>(std::time(nullptr)));
    RandomSource draw = InjectedSource();
    if (!draw) {
        draw = [&generator](int low, int high) {
            return std::uniform_int_distribution<int>(low, high)(generator);
        };
    }
    const std::vector<std::string> first = Pieces(names, draw(1, 10));
    const std::vector<std::string> second = Pieces(names, draw(11, 20));
    if (first.empty() || second.empty()) return m_loginName;
    const int a = draw(0, static_cast<int>(first.size()) - 1);
    const int b = draw(0, static_cast<int>(second.size()) - 1);
    // An injected source may answer out of range: the pieces are read only inside their lists.
    if (a < 0 || b < 0 || a >= static_cast<int>(first.size()) || b >= static_cast<int>(second.size()))
        return m_loginName;
    m_loginName = first[static_cast<std::size_t>(a)] + second[static_cast<std::size_t>(b)];
    SaveLoginName();
    return m_loginName;
}

void LoginData::SaveLoginName() const {
    if (!m_loginName.empty()) SettingData::SetStr(SettingData::Name, m_loginName);
}

std::string LoginData::GetServerName() const {
    const DataPool* pool = DataPool::GetSingletonPtr();
    const ServerListData* servers = pool ? pool->getServerListData() : nullptr;
    const ServerData* server = servers ? servers->getServerData(m_serverId) : nullptr;
    if (server) return server->getName();
    return UtilTools::GET_TEXT_FROM_LANG(kUnknownServerText, 0);
}
