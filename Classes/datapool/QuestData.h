// The store of the quests and daily tasks; filled by its packet handlers, read by the screens.
#pragma once

#include <cstdint>

class QuestData {
public:
    QuestData() = default;
    void Initial() { listReceived = 0; }
    void Release() {}

    // 1 once the mission-list handler has filled the list; the list request is not sent again then.
    bool getListReceived() const { return listReceived != 0; }
    void setListReceived(bool received) { listReceived = received ? 1 : 0; }

private:
    std::uint8_t listReceived = 0;
};
