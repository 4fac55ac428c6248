// The floating combat tip: a number in a bitmap font or a word picture that pops or drifts above a
// fighter, hidden until its delay has passed and gone 0.8 s after that.
#pragma once

#include <cstdint>

#include "stage/Node.h"

class FightTips : public stage::Node {
public:
    // What a tip shows.
    enum Kind : int {
        kHpChange = 0,  // value > 0 is damage, < 0 healing
        kMpChange = 1,  // same sign rule
        kCritical = 2,  // word pictures
        kDodge = 3,
        kDoubleAttack = 4,
        kCounter = 5,
        kGain = 6,  // a gain shown as it is
    };
    static constexpr float kLifeAfterDelay = 0.8f;
    // From this size on a number shows in thousands ("+250K").
    static constexpr std::int64_t kThousandsFrom = 100000;

    // A hidden tip owned by the release pool. Values are 64-bit: a world boss takes hits beyond
    // 2^31. Another kind gives an empty tip, which still goes after its time.
    static FightTips* createWith(int kind, std::int64_t value, float delay, bool big);
    FightTips();

    void update(float dt);

    // The label or picture; null for an empty tip.
    stage::Node* getContent() const { return m_content.Get(); }
    float getDelayLeft() const { return m_delayLeft; }
    float getLifeLeft() const { return m_lifeLeft; }

protected:
    ~FightTips() override = default;
    void OnEnter() override;
    void OnExit() override;

private:
    stage::Ptr<stage::Node> m_content;
    float m_delayLeft = 0.0f;
    float m_lifeLeft = kLifeAfterDelay;
};
