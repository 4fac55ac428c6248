// The registry of object factories by object type.
#include "ObjectFactoryManager.h"

// Maps each object type to one factory and creates or destroys objects through it; the first
// factory registered for a type stays. DestroyInstance goes by the type stored in the object, so
// that type must be set beforehand.
void ObjectFactoryManager::RegisterFactory(GameObjectFactory* factory) {
    if (!factory) return;
    m_factories.emplace(factory->GetType(), factory);
}

GameObjectFactory* ObjectFactoryManager::FindFactory(OBJECT_TYPE type) const {
    auto found = m_factories.find(type);
    return found == m_factories.end() ? nullptr : found->second;
}

Object* ObjectFactoryManager::CreateInstance(OBJECT_TYPE type, X_GUID guid) {
    GameObjectFactory* factory = FindFactory(type);
    return factory ? factory->CreateInstance(guid) : nullptr;
}

void ObjectFactoryManager::DestroyInstance(Object* object) {
    if (!object) return;
    if (GameObjectFactory* factory = FindFactory(static_cast<OBJECT_TYPE>(object->GetObjectType())))
        factory->DestroyInstance(object);
}
