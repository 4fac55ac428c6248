// Skill projectiles and beams: placement, turn, stretch, flight and end.
#include "battle/SkillBullet.h"

#include <cmath>

#include "GameLog.h"
#include "Skill.h"
#include "stage/Stage.h"

namespace {

// Carries a skill's art between two points, either as a flying bullet or as a stretched beam. Both
// factories check the node with Carriable, lay it out once (position, turn, scale) and add it to a
// new layer. Entering the stage schedules update, which moves the bullet or counts the beam's
// time, and leaving unschedules it. When the flight or the time is over, update unschedules itself
// and removes the layer, and touches no member afterwards.
constexpr float kDegreesPerRadian = 57.29578f;

float Length(stage::Point p) {
    return std::sqrt(p.x * p.x + p.y * p.y);
}

float Dot(stage::Point a, stage::Point b) {
    return a.x * b.x + a.y * b.y;
}

// Clockwise degrees that turn art pointing along `artAngle` to point along `direction`.
float Turn(stage::Point direction, float artAngle) {
    // atan2 counts counter-clockwise, so the minus makes the result clockwise: art pointing right
    // (0) sent straight up has an atan2 of pi/2 and gets -90 degrees.
    return -(std::atan2(direction.y, direction.x) - artAngle) * kDegreesPerRadian;
}

bool Carriable(const stage::Node* node, const char* carrier) {
    if (!node) {
        GAME_LOG(0, "%s without a node to carry", carrier);
        return false;
    }
    if (node->Parent()) {
        GAME_LOG(0, "%s was given a node that already has a parent", carrier);
        return false;
    }
    return true;
}

}  // namespace

// --- SkillBullet -------------------------------------------------------------------------------

SkillBullet* SkillBullet::createWith(stage::Point from, stage::Point to, float speed, stage::Node* node,
                                     float artAngle, int skill) {
    // Checked before the layer is made, so a refused node is left as it was.
    if (!Carriable(node, "skill bullet")) return nullptr;
    SkillBullet* layer = stage::Create<SkillBullet>();
    layer->m_node = node;

    const stage::Point d = to - from;
    const float distance = Length(d);
    float a = 0.0f, b = 0.0f, fy = 0.0f;
    Skill::GetEffectParam(skill, a, b, fy);
    const float stop = fy * stage::Stage::Shared().WindowSize().height;

    node->SetPosition(from);
    if (std::isfinite(distance) && distance > 0.0f) {
        const stage::Point u = d * (1.0f / distance);
        // From (0, 0) to (300, 400) with a stop of 100 the distance is 500, u is (0.6, 0.8) and
        // the end is (240, 320); at speed 200 the velocity is (120, 160) and the flight takes 2
        // seconds.
        layer->m_end = to - u * stop;
        node->SetRotation(Turn(u, artAngle));
        if (std::isfinite(speed) && speed > 0.0f && std::isfinite(stop) && stop < distance) {
            layer->m_velocity = u * speed;
            layer->m_flightTime = (distance - stop) / speed;
        } else {
            layer->m_nothingToFly = true;
        }
    } else {
        layer->m_end = from;
        layer->m_nothingToFly = true;
    }
    if (layer->m_nothingToFly) {
        // Divided out as written these would never arrive (or arrive in NaN); the battle waits on it.
        GAME_LOG(1, "skill bullet %d: nothing to fly (speed %g, distance %g, stop %g)", skill,
                 static_cast<double>(speed), static_cast<double>(distance), static_cast<double>(stop));
        layer->m_velocity = stage::Point{};
        layer->m_flightTime = 0.0f;
    }
    layer->AddChild(node);
    return layer;
}

SkillBullet::SkillBullet() {
    TrackAs("SkillBullet");
}

void SkillBullet::update(float dt) {
    const stage::Point p = m_node->Position() + m_velocity * dt;
    // The dot product turns positive once the next position lies beyond the end, whatever the
    // direction of flight; landing exactly on the end gives 0 and still moves the node. Without a
    // velocity it stays 0, so such a bullet needs the flag to go.
    if (m_nothingToFly || Dot(m_velocity, p - m_end) > 0.0f) {
        UnscheduleUpdate();
        RemoveFromParent(true);
        return;
    }
    m_node->SetPosition(p);
}

void SkillBullet::OnEnter() {
    stage::Layer::OnEnter();
    ScheduleUpdate([this](float dt) { update(dt); });
}

void SkillBullet::OnExit() {
    UnscheduleUpdate();
    stage::Layer::OnExit();
}

// --- SkillLine ---------------------------------------------------------------------------------

SkillLine* SkillLine::createWith(stage::Point from, stage::Point to, stage::Node* node, float duration,
                                 float artAngle) {
    if (!Carriable(node, "skill line")) return nullptr;
    SkillLine* layer = stage::Create<SkillLine>();
    layer->m_node = node;
    layer->m_duration = duration;

    node->SetPosition((from + to) * 0.5f);
    const stage::Size box = node->BoundingBox().size;
    const float distance = Length(from - to);
    if (box.width > 0.0f && box.height > 0.0f) {
        // The longer side is scaled: 50x10 art over a distance of 200 gets an x scale of 4, while
        // square art is stretched in y.
        if (box.height < box.width) {
            node->SetScaleX(distance / box.width);
        } else {
            node->SetScaleY(distance / box.height);
        }
    } else {
        GAME_LOG(0, "skill line art of %gx%g is not stretched", static_cast<double>(box.width),
                 static_cast<double>(box.height));
    }
    node->SetRotation(Turn(to - from, artAngle));
    layer->AddChild(node);
    return layer;
}

SkillLine::SkillLine() {
    TrackAs("SkillLine");
}

void SkillLine::update(float dt) {
    m_elapsed += dt;
    // A duration of 0 or less ends the beam on its first update.
    if (m_elapsed < m_duration) return;
    UnscheduleUpdate();
    RemoveFromParent(true);
}

void SkillLine::OnEnter() {
    stage::Layer::OnEnter();
    ScheduleUpdate([this](float dt) { update(dt); });
}

void SkillLine::OnExit() {
    UnscheduleUpdate();
    stage::Layer::OnExit();
}
