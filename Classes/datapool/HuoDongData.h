// The activity-list store: made and released by the pool; nothing fills or reads it.
#pragma once

class HuoDongData {
public:
    HuoDongData() = default;
    void Initial() {}
    void Release() {}
};
