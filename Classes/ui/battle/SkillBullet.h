// Carriers of a skill's art between two points: SkillBullet flies it and SkillLine stretches it as a
// beam; each takes itself away when it is done.
#pragma once

#include "stage/Geometry.h"
#include "stage/Layer.h"

// Moves the carried node from `from` towards `to` at a fixed speed and removes itself in the frame
// the node would pass the end point, which lies the skill's stop distance short of `to`.
class SkillBullet : public stage::Layer {
public:
    // `artAngle` (radians) is the direction the art points in; `skill` gives the stop distance as its
    // third effect parameter times the window height. Null for a null node or one that has a parent.
    // A speed that is not positive, equal points or a stop distance not short of the distance leave
    // nothing to fly: flight time 0, and the layer goes on its first update.
    static SkillBullet* createWith(stage::Point from, stage::Point to, float speed, stage::Node* node,
                                   float artAngle, int skill);
    SkillBullet();

    void update(float dt);

    stage::Node* getNode() const { return m_node.Get(); }
    stage::Point getVelocity() const { return m_velocity; }
    stage::Point getEndPoint() const { return m_end; }
    // Seconds from `from` to the end point.
    float getFlightTime() const { return m_flightTime; }

protected:
    ~SkillBullet() override = default;
    void OnEnter() override;
    void OnExit() override;

private:
    stage::Ptr<stage::Node> m_node;
    stage::Point m_velocity;
    stage::Point m_end;
    float m_flightTime = 0.0f;
    bool m_nothingToFly = false;
};

// Puts the carried node half way between two points, turned along the line, its longer side stretched
// to the distance, and removes itself after `duration` seconds.
class SkillLine : public stage::Layer {
public:
    // Art of zero width or height keeps its scale. Null for a null node or one that has a parent.
    static SkillLine* createWith(stage::Point from, stage::Point to, stage::Node* node, float duration,
                                 float artAngle);
    SkillLine();

    void update(float dt);

    stage::Node* getNode() const { return m_node.Get(); }
    float getDuration() const { return m_duration; }
    float getElapsed() const { return m_elapsed; }

protected:
    ~SkillLine() override = default;
    void OnEnter() override;
    void OnExit() override;

private:
    stage::Ptr<stage::Node> m_node;
    float m_duration = 0.0f;
    float m_elapsed = 0.0f;
};
