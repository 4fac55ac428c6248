// A monster object; the client files none, but the object manager keeps a map and factory for them.
#pragma once

#include <memory>

#include "Object.h"

// What a monster would carry; empty on the client.
class MonsterData {
public:
    void Initial() {}
    void Release() {}
};

class ObjectMonster : public Object {
public:
    using Factory = ObjectFactoryOf<ObjectMonster, OBJECT_TYPE_MONSTER>;
    static GameObjectFactory* __getFactory() {
        static Factory factory;
        return &factory;
    }

    explicit ObjectMonster(X_GUID guid) : Object(guid), m_data(std::make_unique<MonsterData>()) {}
    void Release() override { m_data.reset(); }
    MonsterData* GetMonsterData() const { return m_data.get(); }

private:
    std::unique_ptr<MonsterData> m_data;
};
