// The store of the daily login award and sign-in state; filled by its packet handlers, read by the screens.
#pragma once

class LoginDayData {
public:
    LoginDayData() = default;
    void Release() {}
};
