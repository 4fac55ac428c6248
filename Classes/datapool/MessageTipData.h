// The store of the message tips waiting to be shown; filled by its packet handlers, read by the screens.
#pragma once

#include <cstddef>
#include <vector>

#include "Service/GCSendUINoticeDataPacket.h"

class MessageTipData {
public:
    MessageTipData() = default;
    virtual ~MessageTipData() = default;
    void Release() { m_bagTips.clear(); }

    // Empty until the first badge packet, then its ten counts.
    virtual std::vector<int> getBagTipNumVec() const { return m_bagTips; }

    // The packet's ten counts in order, a negative one as 0.
    void load(const GCSendUINoticeDataPacket* packet) {
        if (!packet) return;
        m_bagTips.assign(GCSendUINoticeDataPacket::kCount, 0);
        for (int i = 0; i < GCSendUINoticeDataPacket::kCount; ++i)
            m_bagTips[static_cast<std::size_t>(i)] = packet->m_counts[i] < 0 ? 0 : packet->m_counts[i];
    }

private:
    std::vector<int> m_bagTips;
};
