// The floating combat tip: a number in a bitmap font or a word picture that pops or drifts above a
// fighter, hidden until its delay has passed and gone 0.8 s after that.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "stage/Action.h"
#include "stage/Node.h"

class FightTipsShelf;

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
    friend class FightTipsShelf;
    class Pop;

    // Shows another value of the same kind and size: the tip and its label look as new ones do,
    // and the kept motion runs again. False when the label cannot take the value's font.
    bool refill(int kind, std::int64_t value, float delay);

    stage::Ptr<stage::Node> m_content;
    float m_delayLeft = 0.0f;
    float m_lifeLeft = kLifeAfterDelay;
    int m_kind = -1;
    bool m_big = false;
    stage::Ptr<stage::Action> m_motion;     // on the content: the delay, then the pop or drift
    std::weak_ptr<FightTipsShelf> m_shelf;  // where the tip goes when its time is up
};

// Finished number tips kept by a field for its next ones: a round of skill uses shows hundreds,
// each a node, a label and its pop. A tip is handed out again only once nothing
// but the shelf holds it (the frame it ended in has been drained and nobody else kept it), so
// whoever still looks at a finished tip never sees it change.
class FightTipsShelf : public std::enable_shared_from_this<FightTipsShelf> {
public:
    // Finished tips kept per kind and size; more are let go.
    static constexpr std::size_t kKeep = 512;

    // A tip as FightTips::createWith gives it, made anew or refilled; it comes back here when its
    // time is up.
    FightTips* take(int kind, std::int64_t value, float delay, bool big);
    // Finished tips waiting.
    std::size_t size() const;

private:
    friend class FightTips;
    void put(FightTips* tip);
    static int slotOf(int kind, bool big);

    std::vector<stage::Ptr<FightTips>> m_spare[2 * (FightTips::kGain + 1)];
};
