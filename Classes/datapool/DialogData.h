// The store of the story dialogue lines; filled by its packet handlers, read by the screens.
#pragma once

class DialogData {
public:
    DialogData() = default;
    void Initial() {}
    void Release() {}
};
