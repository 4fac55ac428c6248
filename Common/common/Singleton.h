// Process-wide instance created on first use; released and created again freely (tests start clean).
#pragma once

template <class T>
class Singleton {
public:
    // The instance, created on first call.
    static T* GetSingleton() {
        if (!sm_instance) sm_instance = new T();
        return sm_instance;
    }
    // The instance or null; never creates one.
    static T* GetSingletonPtr() { return sm_instance; }
    static bool HasSingleton() { return sm_instance != nullptr; }
    // Deletes the instance; the next GetSingleton creates a fresh one.
    static void ReleaseSingleton() {
        T* instance = sm_instance;
        sm_instance = nullptr;
        delete instance;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

private:
    static inline T* sm_instance = nullptr;
};
