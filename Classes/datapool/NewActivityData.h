// The store of the timed activities and their countdowns; filled by its packet handlers, read by the screens.
#pragma once

class NewActivityData {
public:
    NewActivityData() = default;
    void Initial() {}
    void Release() {}
    void Tick(unsigned elapsedMs) { (void)elapsedMs; }
};
