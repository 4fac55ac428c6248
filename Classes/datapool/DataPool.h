// The hub of the client-side model. (Foundation placeholder: no stores yet.)
#pragma once

#include "PlacardData.h"
#include "Singleton.h"

class DataPool : public Singleton<DataPool> {
public:
    void Initial() {}
    void Release() {}
    void Tick(unsigned) {}
    // The notice-board data, or null when none was loaded.
    PlacardData* GetPlacardData() { return nullptr; }
};
