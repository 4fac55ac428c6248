// The store of the message tips waiting to be shown; filled by its packet handlers, read by the screens.
#pragma once

class MessageTipData {
public:
    MessageTipData() = default;
    void Release() {}
};
