// The base of every game object (players, heroes, skills) and the factory each object class makes itself
// with.
#pragma once

#include "XGuid.h"

enum OBJECT_TYPE : int {
    OBJECT_TYPE_INVALID = -1,
    OBJECT_TYPE_PLAYER = 1,
    OBJECT_TYPE_SELF = 2,
    OBJECT_TYPE_HERO = 3,
    OBJECT_TYPE_MONSTER = 4,
    OBJECT_TYPE_SKILL = 5,
    OBJECT_TYPE_FARM = 6,
};

class Object {
public:
    Object() = default;
    explicit Object(X_GUID guid) : m_guid(guid) {}
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Drops what the object holds; the object itself is deleted by its owner afterwards.
    virtual void Release() = 0;
    virtual void Tick(unsigned elapsedMs) { (void)elapsedMs; }

    int GetObjectType() const { return m_type; }
    void SetObjectType(int type) { m_type = type; }
    X_GUID GetGUID() const { return m_guid; }
    void SetGUID(X_GUID guid) { m_guid = guid; }

private:
    int m_type = OBJECT_TYPE_INVALID;  // OBJECT_TYPE, set by the manager
    X_GUID m_guid;
};

// Makes the objects of one class.
class GameObjectFactory {
public:
    virtual ~GameObjectFactory() = default;
    virtual OBJECT_TYPE GetType() const = 0;
    virtual Object* CreateInstance(X_GUID guid) = 0;
    // Releases the object, then deletes it.
    virtual void DestroyInstance(Object* object) {
        if (!object) return;
        object->Release();
        delete object;
    }
};

// The nested Factory of an object class: GetType answers the class's type, CreateInstance allocates it.
template <class T, OBJECT_TYPE Type>
class ObjectFactoryOf : public GameObjectFactory {
public:
    OBJECT_TYPE GetType() const override { return Type; }
    Object* CreateInstance(X_GUID guid) override { return new T(guid); }
};
