// The store of the quests and daily tasks; filled by its packet handlers, read by the screens.
#pragma once

class QuestData {
public:
    QuestData() = default;
    void Initial() {}
    void Release() {}
};
