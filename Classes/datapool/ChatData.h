// The store of the chat channels and the current chat record; filled by its packet handlers, read by the
// screens.
#pragma once

class ChatData {
public:
    ChatData() = default;
    void Initial() {}
    void Release() {}
};
