// Frame clock and server time. (Foundation placeholder.)
#pragma once


#include "Singleton.h"

class SystemTimer : public Singleton<SystemTimer> {
public:
    void Initial() {}
    void Tick() {}
};
