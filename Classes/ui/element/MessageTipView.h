// Red-dot badges that screens put on their buttons: a dot with an optional count, one per position.
#pragma once

#include <vector>

#include "stage/Geometry.h"
#include "stage/GlyphLabel.h"
#include "stage/Node.h"
#include "stage/Sprite.h"

class MessageTipView final : public stage::Node {
public:
    static constexpr const char* kBadge = "ZV_tip_bg.png";
    static constexpr const char* kFont = "tip.fnt";
    static constexpr float kBadgeScale = 0.7f;
    static constexpr float kNumberScale = 0.6f;

    // n badges at the first n positions (fewer when fewer are given); null for a negative n.
    static MessageTipView* create(int n, const std::vector<stage::Point>& positions);
    MessageTipView();

    bool init(int n, const std::vector<stage::Point>& positions);

    // The badge shows exactly when count > 0; its number is the count (a negative one as 0).
    void setTipNum(int index, int count);
    // The same visibility; a non-zero hideNumber hides the number (a plain dot), otherwise the number
    // is written without changing whether it shows.
    void setTip(int index, int count, int hideNumber);

    int badgeCount() const { return static_cast<int>(m_badges.size()); }
    stage::Sprite* getBadge(int index) const;
    stage::GlyphLabel* getNumber(int index) const;

private:
    ~MessageTipView() override = default;

    bool inRange(int index) const { return index >= 0 && index < badgeCount(); }

    std::vector<stage::Ptr<stage::Sprite>> m_badges;
    std::vector<stage::Ptr<stage::GlyphLabel>> m_numbers;  // index for index; null when the font is missing
};
