// Competitor: one arena ladder entry as a list would show it (1-based rank, player, name); kept
// beside the arena store, which the screens read directly instead.
#pragma once

#include <string>

#include "Arena/ArenaMember.h"
#include "XGuid.h"

class Competitor {
public:
    // Keeps its own copy of the entry, so it never depends on the list it came from.
    explicit Competitor(const ArenaMember& member) : m_member(member) {}

    int GetRank() const { return m_member.m_rank + 1; }
    const X_GUID& GetGUID() const { return m_member.m_guid; }
    std::string GetName() const { return std::string(m_member.m_name.View()); }
    // The entry's other values are not offered here.
    int GetLevel() const { return 0; }
    int GetBadgeRank() const { return 0; }
    int GetPortrait() const { return 0; }

private:
    ArenaMember m_member;
};
