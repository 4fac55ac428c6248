// The store of the in-game announcements; filled by its packet handlers, read by the screens.
#pragma once

class NoticeData {
public:
    NoticeData() = default;
    void Initial() {}
    void Release() {}
};
