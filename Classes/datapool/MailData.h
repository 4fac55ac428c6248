// The store of the mail box; filled by its packet handlers, read by the screens.
#pragma once

class MailData {
public:
    MailData() = default;
    void Initial() {}
    void Release() {}
};
