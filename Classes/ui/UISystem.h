// The screen registry. (Foundation placeholder: no screens yet.)
#pragma once


#include "Singleton.h"

class UISystem : public Singleton<UISystem> {
public:
    void Initial() {}
    void Release() {}
    void Tick(unsigned) {}
};
