// The store of the championship; filled by its packet handlers, read by the screens.
#pragma once

class MasterClientData {
public:
    MasterClientData() = default;
    void Initial() {}
    void Release() {}
};
