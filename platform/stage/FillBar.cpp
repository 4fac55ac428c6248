// Fill bars.
#include "FillBar.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "system/Console.h"

namespace stage {

// Builds a bar with a centred anchor that takes its content size from the sprite once, at
// construction, and keeps the fill percentage.
FillBar* FillBar::Create(Sprite* sprite) { return sprite ? stage::Create<FillBar>(sprite) : nullptr; }

FillBar::FillBar(Sprite* sprite) : m_sprite(sprite) {
    TrackAs("FillBar");
    SetAnchor(Point{0.5f, 0.5f});
    SetContentSize(sprite->ContentSize());
}

void FillBar::SetPercent(float percent) {
    // NaN is caught first because its comparisons are false, so std::clamp would hand it back
    // unchanged.
    if (std::isnan(percent)) {
        sys::ConsoleLog("stage: fill percentage NaN refused");
        return;
    }
    m_percent = std::clamp(percent, 0.0f, 100.0f);
}

std::string FillBar::Describe() const {
    char text[64];
    std::snprintf(text, sizeof text, "%s percent=%g", m_type == FillType::Bar ? "bar" : "radial",
                  static_cast<double>(m_percent));
    return text;
}

}  // namespace stage
