// A farm object; the client files none, but the object manager keeps a map and factory for them.
#pragma once

#include "Object.h"

class ObjectFarm : public Object {
public:
    using Factory = ObjectFactoryOf<ObjectFarm, OBJECT_TYPE_FARM>;
    static GameObjectFactory* __getFactory() {
        static Factory factory;
        return &factory;
    }

    explicit ObjectFarm(X_GUID guid) : Object(guid) {}
    void Release() override {}
    int GetFarmIndex() const { return m_farmIndex; }
    void SetFarmIndex(int index) { m_farmIndex = index; }

private:
    int m_farmIndex = -1;
};
