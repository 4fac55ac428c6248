// The table database. (Foundation placeholder: no tables yet.)
#pragma once


#include "Singleton.h"

class DataBaseSystem : public Singleton<DataBaseSystem> {
public:
    void Initial() {}
    void Release() {}
};
