// DevAccount: the development server's one account and the role it holds once created.
#pragma once

#include <cstdint>
#include <string>

#include "XGuid.h"

namespace devserver {

class DevAccount {
public:
    // The starting hero when a create request names no hero template.
    static constexpr std::int32_t kDefaultStartingHero = 50070;
    static constexpr X_GUID kRoleGuid{0x0000000100000001ull};
    static constexpr X_GUID kStartingHeroGuid{0x0000000200000001ull};

    bool HasRole() const { return m_hasRole; }
    // The role's GUID, none while the account has no role.
    X_GUID Role() const { return m_hasRole ? kRoleGuid : X_GUID{}; }
    const std::string& Name() const { return m_name; }
    std::int32_t StartingHero() const { return m_startingHero; }

    // Makes the role; false (nothing changed) when the account has one already.
    bool MakeRole(const std::string& name, std::int32_t heroTableId) {
        if (m_hasRole) return false;
        m_hasRole = true;
        m_name = name;
        m_startingHero = heroTableId > 0 ? heroTableId : kDefaultStartingHero;
        return true;
    }

private:
    bool m_hasRole = false;
    std::string m_name;
    std::int32_t m_startingHero = kDefaultStartingHero;
};

}  // namespace devserver
