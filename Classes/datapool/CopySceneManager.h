// The store of the campaign chapters and stages; filled by its packet handlers, read by the screens.
#pragma once

class CopySceneManager {
public:
    CopySceneManager() = default;
    void Initial() {}
    void Release() {}
};
