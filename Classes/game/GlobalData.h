// Process-wide record: the screen scale that widgets size themselves by.
#pragma once

#include "Singleton.h"

class GlobalData : public Singleton<GlobalData> {
public:
    // min(window width / 768, window height / 1024), set by the scene set-up; 0 until then.
    float m_scale = 0.0f;
};
