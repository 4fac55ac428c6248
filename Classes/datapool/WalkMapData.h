// The store of the adventure walk map; filled by its packet handlers, read by the screens.
#pragma once

class WalkMapData {
public:
    WalkMapData() = default;
    void Initial() {}
    void Release() {}
};
