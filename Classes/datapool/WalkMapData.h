// The walking-map store: made and released by the pool; it holds nothing.
#pragma once

class WalkMapData {
public:
    WalkMapData() = default;
    void Initial() {}
    void Release() {}
};
