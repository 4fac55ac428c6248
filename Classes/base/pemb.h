// The game's own account-platform adapter; the client only initialises it.
#pragma once

#include <string>

class pemb {
public:
    // Forgets the remembered account.
    static void init() { sm_account.clear(); }
    static const std::string& Account() { return sm_account; }

private:
    static inline std::string sm_account;
};
