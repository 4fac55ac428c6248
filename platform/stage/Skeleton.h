// A skeletal animation without bones: the node that plays an armature's movement and reports its
// start, its loops and its end.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "Node.h"
#include "SkeletonCatalog.h"

namespace stage {

enum class MovementEvent { Start, Complete, LoopComplete };

// Plays one movement at a time. A movement lasts frames / kFramesPerSecond seconds of stage time
// (so the time scale speeds it up) and advances only while the node is on stage. The events go
// out from the per-frame updates: the start on the first update after Play, a loop event each time
// a looping movement passes its end, and the complete event when a movement that does not loop
// reaches its end (the skeleton then stops).
class Skeleton : public Node {
public:
    using EventHandler =
        std::function<void(Skeleton& skeleton, MovementEvent event, const std::string& movement)>;
    // Loop setting for Play: as the movement was authored, never, always.
    enum class Loop { AsAuthored, Once, Repeat };

    // Null (console line) for an armature the catalogue does not know, except in permissive asset
    // mode, which gives a skeleton without movements.
    static Skeleton* Create(const std::string& armature);
    Skeleton(const std::string& armature, std::vector<Movement> movements);

    const std::string& ArmatureName() const { return m_armature; }
    const std::vector<Movement>& Movements() const { return m_movements; }

    // False (console line) for a movement the armature does not have.
    bool PlayIndex(std::size_t index, Loop loop = Loop::AsAuthored);
    bool Play(const std::string& movement, Loop loop = Loop::AsAuthored);
    // Stops without an event.
    void Stop();

    bool IsPlaying() const { return m_playing; }
    // The movement playing or last played; empty before the first.
    const std::string& CurrentMovement() const;
    // Its length in frames (0 before the first movement), and the seconds played of this cycle.
    int CurrentFrames() const;
    double Elapsed() const { return m_elapsed; }
    bool IsLooping() const { return m_looping; }

    void SetEventHandler(EventHandler handler) { m_handler = std::move(handler); }

    // How fast movements play against stage time (1 unless set); a scale that is not positive
    // or not finite is refused.
    void SetSpeedScale(float scale);
    float SpeedScale() const { return m_speedScale; }

protected:
    std::string Describe() const override;

private:
    void Advance(float dt);
    // False when the handler started, stopped or replaced the playback.
    bool Tell(MovementEvent event);

    std::string m_armature;
    std::vector<Movement> m_movements;
    std::size_t m_current = 0;
    bool m_hasCurrent = false;
    bool m_playing = false;
    bool m_looping = false;
    bool m_startDue = false;
    double m_elapsed = 0.0;
    float m_speedScale = 1.0f;
    unsigned m_generation = 0;
    EventHandler m_handler;
};

}  // namespace stage
