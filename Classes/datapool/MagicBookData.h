// The store of the magic book, power mall and typed rankings; filled by its packet handlers, read by the
// screens.
#pragma once

class MagicBookData {
public:
    MagicBookData() = default;
    void Initial() {}
    void Release() {}
};
