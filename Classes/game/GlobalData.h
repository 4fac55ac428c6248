// Process-wide record: the screen scale that widgets size themselves by.
#pragma once

#include "Singleton.h"

class GlobalData : public Singleton<GlobalData> {
public:
    // min(window width / 768, window height / 1024), set by the scene set-up; 0 until then.
    float m_scale = 0.0f;

    // The screen scale for sizing, 1 while it is unset (or the record does not exist yet).
    static float Scale() {
        const GlobalData* global = GetSingletonPtr();
        return global && global->m_scale > 0.0f ? global->m_scale : 1.0f;
    }
};
