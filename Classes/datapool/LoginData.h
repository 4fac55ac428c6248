// The store of the role list and login answers of the account; filled by its packet handlers, read by the
// screens.
#pragma once

class LoginData {
public:
    LoginData() = default;
    void Release() {}
};
