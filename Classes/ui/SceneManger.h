// The three scenes and the design resolution. (Foundation placeholder.)
#pragma once

#include "Singleton.h"

class SceneManger : public Singleton<SceneManger> {
public:
    void Initial(float designWidth, float designHeight) {
        m_designWidth = designWidth;
        m_designHeight = designHeight;
    }
    void Release() {}
    float DesignWidth() const { return m_designWidth; }
    float DesignHeight() const { return m_designHeight; }

private:
    float m_designWidth = 0.0f;
    float m_designHeight = 0.0f;
};
