// The store of the message tips waiting to be shown; filled by its packet handlers, read by the screens.
#pragma once

#include <utility>
#include <vector>

class MessageTipData {
public:
    MessageTipData() = default;
    virtual ~MessageTipData() = default;
    void Release() {}

    // The badge counts of the bag pages, a copy.
    virtual std::vector<int> getBagTipNumVec() const { return m_bagTipNums; }
    void setBagTipNumVec(std::vector<int> counts) { m_bagTipNums = std::move(counts); }

private:
    std::vector<int> m_bagTipNums;
};
