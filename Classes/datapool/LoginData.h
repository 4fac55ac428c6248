// The login state of the account: the channel user id, the role name (remembered in the settings or
// drawn at random), the server entered and the just-entered flag.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

class LoginData {
public:
    // A number from `low` to `high`, both included.
    using RandomSource = std::function<int(int low, int high)>;

    // The role name comes from the "Name" setting.
    LoginData();

    // The channel user id from the SDK bridge; "" when there is none.
    std::string getUserId() const;
    // The role name; an empty one is first drawn from the random-name table and saved.
    std::string getLoginName();
    void setLoginName(const std::string& name) { m_loginName = name; }
    // Saves a non-empty role name under the "Name" setting.
    void SaveLoginName() const;
    // The name of the entered server, or language text 4000 when the server list does not have it.
    std::string GetServerName() const;

    // The login version text the store starts with ("8").
    const std::string& getVersion() const { return m_version; }
    void setServerId(int id) { m_serverId = id; }
    int getServerId() const { return m_serverId; }
    // Set when the game was entered, cleared once the first player detail reported the role.
    void setJustEntered(int flag) { m_justEntered = flag; }
    int getJustEntered() const { return m_justEntered; }

    // Test seam: the random numbers of the name draw (null restores the clock-seeded generator).
    static void SetRandomSource(RandomSource source);

    void Release() {}

private:
    std::string m_version = "8";
    std::int32_t m_serverId = -1;
    std::string m_loginName;
    std::int32_t m_justEntered = 1;
};
