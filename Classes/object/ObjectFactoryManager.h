// The registry of object factories by object type.
#pragma once

#include <map>

#include "Object.h"

class ObjectFactoryManager {
public:
    ObjectFactoryManager() = default;
    virtual ~ObjectFactoryManager() = default;

    // Null, and a type that already has a factory, are ignored.
    void RegisterFactory(GameObjectFactory* factory);
    GameObjectFactory* FindFactory(OBJECT_TYPE type) const;
    // A new object of the type, or null without a factory for it.
    virtual Object* CreateInstance(OBJECT_TYPE type, X_GUID guid);
    // The factory of the object's type releases and deletes it; nothing without one.
    virtual void DestroyInstance(Object* object);

private:
    std::map<int, GameObjectFactory*> m_factories;  // process-wide factories of the classes
};
