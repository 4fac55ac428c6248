// The store of the tutorial guide progress; filled by its packet handlers, read by the screens.
#pragma once

class GuideData {
public:
    GuideData() = default;
    void Initial() {}
    void Release() {}
};
