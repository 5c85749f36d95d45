#pragma once

#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/Timeline.h"

/// Plays a timeline on the objects bound to its outputs. They stay on the spot: root tracks are not used.
class TimelinePlayer : public AnimationPlayer {
public:
    TimelinePtr Sequence;
    bool Loops = true;

    /// The object's present pose becomes its rest pose. An output that the timeline does not have is ignored.
    void Bind(int output, SceneObject& object);

    void Play() { Playing = true; }
    void Stop() { Playing = false; }
    bool IsPlaying() const { return Playing; }

    double Duration() const { return Sequence ? Sequence->Duration() : 0; }
    double CurrentTime() const { return Now; }
    /// Jumps without sending the events in between.
    void SetCurrentTime(double seconds);

protected:
    void Animate(float seconds) override;

private:
    struct Binding {
        Ref<SceneObject> Object;
        Skeleton Figure;
        std::vector<Skeleton::BoundClip> Clips; ///< One a cue.
    };

    /// Sends the events from `from` up to but without `to`, and takes the pose at `to`.
    static void PlayOutput(const Timeline::Output& cues, Binding& binding, double from, double to);

    std::map<int, Binding> Bindings;
    double Now = 0;
    bool Playing = false;
};
