// The store of the achievements and their groups; filled by its packet handlers, read by the screens.
#pragma once

class AchievementData {
public:
    AchievementData() = default;
    void Initial() {}
    void Release() {}
};
