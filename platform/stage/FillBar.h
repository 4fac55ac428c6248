// A sprite shown in part, as a progress bar or a clock-hand sweep (drawn when a picture is).
#pragma once

#include "Node.h"
#include "Sprite.h"

namespace stage {

enum class FillType { Radial, Bar };

// The content size is the sprite's. The percentage is how much of the sprite shows, 0..100.
class FillBar : public Node {
public:
    // Null for a null sprite. The sprite belongs to the bar, not to the tree.
    static FillBar* Create(Sprite* sprite);
    explicit FillBar(Sprite* sprite);

    Sprite* GetSprite() const { return m_sprite.Get(); }
    FillType Type() const { return m_type; }
    void SetType(FillType type) { m_type = type; }
    // Where the fill starts, as a fraction of the sprite (bar: the fixed edge; radial: the centre).
    Point Midpoint() const { return m_midpoint; }
    void SetMidpoint(Point midpoint) { m_midpoint = midpoint; }
    // Bar only: how much each axis follows the percentage, (1, 0) fills left to right.
    Point Rate() const { return m_rate; }
    void SetRate(Point rate) { m_rate = rate; }
    float Percent() const { return m_percent; }
    // Kept within 0..100, since nothing shows beyond a full or an empty bar; NaN is refused.
    void SetPercent(float percent);

protected:
    std::string Describe() const override;

private:
    Ptr<Sprite> m_sprite;
    FillType m_type = FillType::Radial;
    Point m_midpoint{0.5f, 0.5f};
    Point m_rate{1.0f, 1.0f};
    float m_percent = 0.0f;
};

}  // namespace stage
