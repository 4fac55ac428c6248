// Resource bookkeeping service. (Foundation placeholder.)
#pragma once

#include "Singleton.h"

class ResourceSystem : public Singleton<ResourceSystem> {
public:
    void Initial() {}
    void Release() {}
};
