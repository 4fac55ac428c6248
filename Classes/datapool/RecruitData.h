// The store of the recruiting lottery's last result; filled by its packet handlers, read by the screens.
#pragma once

class RecruitData {
public:
    RecruitData() = default;
    void Release() {}
};
