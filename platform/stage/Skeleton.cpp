// Movement playback and its events.
#include "Skeleton.h"

#include <cmath>

#include "Stage.h"
#include "system/Console.h"

namespace stage {
namespace {

// Plays one movement of an armature at a time by counting elapsed seconds against its length.
// PlayIndex resets the state and registers Advance as the per-frame update; Advance sends the
// events through Tell. Each start, stop and finish raises m_generation, which is how Tell learns
// that a handler changed the playback while it ran.
constexpr double kTimeEpsilon = 1e-6;

}  // namespace

// --- Skeleton ---------------------------------------------------------------------------------

Skeleton* Skeleton::Create(const std::string& armature) {
    Stage& stage = Stage::Shared();
    const std::vector<Movement>* movements = stage.Skeletons().Find(armature);
    if (!movements) {
        if (!stage.Assets().IsPermissive()) {
            sys::ConsoleLog("stage: no armature \"%s\"", armature.c_str());
            return nullptr;
        }
        // In permissive mode the skeleton exists without movements, so PlayIndex and Play on it
        // return false with a console line.
        return stage::Create<Skeleton>(armature, std::vector<Movement>{});
    }
    return stage::Create<Skeleton>(armature, *movements);
}

Skeleton::Skeleton(const std::string& armature, std::vector<Movement> movements)
    : m_armature(armature), m_movements(std::move(movements)) {
    TrackAs("Skeleton");
    SetAnchor(Point{0.5f, 0.5f});
}

bool Skeleton::PlayIndex(std::size_t index, Loop loop) {
    if (index >= m_movements.size()) {
        sys::ConsoleLog("stage: armature \"%s\" has no movement %zu", m_armature.c_str(), index);
        return false;
    }
    m_current = index;
    m_hasCurrent = true;
    m_playing = true;
    // The Start event waits for the first Advance, so a handler set right after this call still
    // gets it.
    m_startDue = true;
    m_elapsed = 0.0;
    m_looping = loop == Loop::AsAuthored ? m_movements[index].loop : loop == Loop::Repeat;
    ++m_generation;
    ScheduleUpdate([this](float dt) { Advance(dt); });
    return true;
}

bool Skeleton::Play(const std::string& movement, Loop loop) {
    for (std::size_t i = 0; i < m_movements.size(); ++i) {
        if (m_movements[i].name == movement) return PlayIndex(i, loop);
    }
    sys::ConsoleLog("stage: armature \"%s\" has no movement \"%s\"", m_armature.c_str(), movement.c_str());
    return false;
}

void Skeleton::SetSpeedScale(float scale) {
    if (!(scale > 0.0f) || !std::isfinite(scale)) {
        sys::ConsoleLog("stage: armature \"%s\" refuses speed %g", m_armature.c_str(), static_cast<double>(scale));
        return;
    }
    m_speedScale = scale;
}

void Skeleton::Stop() {
    if (!m_playing) return;
    m_playing = false;
    m_startDue = false;
    ++m_generation;
    UnscheduleUpdate();
}

const std::string& Skeleton::CurrentMovement() const {
    static const std::string none;
    return m_hasCurrent ? m_movements[m_current].name : none;
}

int Skeleton::CurrentFrames() const { return m_hasCurrent ? m_movements[m_current].frames : 0; }

bool Skeleton::Tell(MovementEvent event) {
    if (!m_handler) return true;
    const unsigned generation = m_generation;
    // The handler may release the last other reference to this node, yet m_generation is still
    // read afterwards.
    Ptr<Node> keep(this);
    EventHandler handler = m_handler;  // the handler may replace itself
    handler(*this, event, m_movements[m_current].name);
    return generation == m_generation;
}

void Skeleton::Advance(float dt) {
    if (!m_playing) return;
    if (m_startDue) {
        m_startDue = false;
        // False means the handler stopped or restarted playback, so this frame's time no longer
        // belongs to it.
        if (!Tell(MovementEvent::Start)) return;
    }
    m_elapsed += static_cast<double>(dt) * m_speedScale;
    const double duration =
        m_movements[m_current].frames / static_cast<double>(SkeletonCatalog::kFramesPerSecond);
    if (m_elapsed + kTimeEpsilon < duration) return;
    if (m_looping) {
        // A long frame may pass several ends; it reports one and keeps the place in the cycle.
        m_elapsed = std::fmod(m_elapsed, duration);
        // With a duration of 0.5, 1.2 elapsed seconds leave 0.2. But 0.4999995 already counted as
        // the end above and fmod leaves it as it is; unless reset, the next frame would report the
        // same end again.
        if (m_elapsed + kTimeEpsilon >= duration) m_elapsed = 0.0;
        Tell(MovementEvent::LoopComplete);
        return;
    }
    m_elapsed = duration;
    // Finished before the handler is told, so a Play from inside it stands; unscheduling after
    // Tell would remove the update it registered.
    m_playing = false;
    ++m_generation;
    UnscheduleUpdate();
    Tell(MovementEvent::Complete);
}

std::string Skeleton::Describe() const {
    std::string out = "armature=\"" + m_armature + "\"";
    if (m_hasCurrent) out += " movement=\"" + CurrentMovement() + "\"" + (m_playing ? " playing" : "");
    return out;
}

}  // namespace stage
