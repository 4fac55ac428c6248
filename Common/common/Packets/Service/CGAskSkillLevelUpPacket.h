// CGAskSkillLevelUpPacket (72): raises a hero's skill, consuming up to five items.
#pragma once

#include <cstdint>

#include "Packet.h"
#include "XGuid.h"

class CGAskSkillLevelUpPacket final : public RequestPacketOf<CGAskSkillLevelUpPacket, 72> {
public:
    static constexpr int kItemCapacity = 5;

    template <class IO>
    void Transfer(IO& io) {
        io.Guid(m_hero);
        io.Int(m_skill);
        // The list goes last, after the hero and the skill. No method fills it, so the sender sets
        // m_itemCount to match the entries used, within 0..kItemCapacity.
        io.List(m_itemCount, m_items);
    }

    X_GUID m_hero;
    std::int32_t m_skill = -1;
    std::int32_t m_itemCount = 0;
    X_GUID m_items[kItemCapacity];
};
