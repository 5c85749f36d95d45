#pragma once

#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/Playhead.h"

/// Plays one clip on its object and those below, for scenery and camera moves that need no state machine.
class ClipPlayer : public AnimationPlayer {
public:
    AnimationClipPtr Clip;
    bool PlayOnStart = false;

    /// Starts the clip from its beginning, unless it is playing already.
    void Play();
    /// Leaves the objects as they are.
    void Stop() { Playing = false; }
    bool IsPlaying() const { return Playing; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void Animate(float seconds) override;

private:
    Skeleton Figure;
    Playhead Head;
    bool Playing = false;
};
