#pragma once

#include "engine/animation/Skeleton.h"

/// A place in a playing clip. It stops at every event and at the end of every round, so that what those cause
/// happens at the same point of the clip whatever the frame rate.
class Playhead {
public:
    /// The stretch of the clip that one `Step` covered.
    struct Stretch {
        float From = 0;
        float To = 0;
        const AnimationEvent* Reached = nullptr;
    };

    Playhead() = default;
    /// Events before `elapsed` are skipped.
    explicit Playhead(Skeleton::BoundClip clip, double elapsed = 0);

    /// Moves on by `seconds` at the most, and takes off what it used.
    Stretch Step(double& seconds);
    /// Moves on by all of `seconds`, sending the events on the way to `listener` if there is one.
    void Advance(double seconds, SceneObject* listener = nullptr);

    const Skeleton::BoundClip& Bound() const { return Playing; }
    const AnimationClip& Clip() const { return *Playing.Clip; }
    /// Seconds played, counting on through loops and past the end.
    double Elapsed() const { return RoundStart + Position; }
    float ClipTime() const { return float(std::min<double>(Position, Clip().Length())); }
    /// Whether an event lies exactly here and has not been reached yet.
    bool IsEventDue() const;

private:
    Skeleton::BoundClip Playing;
    double RoundStart = 0;
    double Position = 0;
    std::size_t NextEvent = 0;
};
