// The store of the lucky draw and its countdown; filled by its packet handlers, read by the screens.
#pragma once

class LuckyData {
public:
    LuckyData() = default;
    void Release() {}
    void Tick(unsigned elapsedMs) { (void)elapsedMs; }
};
