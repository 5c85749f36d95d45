#pragma once

#include "engine/scene/Component.h"

/// Watches the player, and sends the foe after one who stands still for too long.
class FoeManager : public Component {
public:
    float IdleLimit = 5; ///< Seconds without any movement along the course.

    /// Whether standing at `x` is punished.
    static bool IsDangerZone(float x);

    void Activate();
    void Deactivate() { StopAllRoutines(); }

protected:
    void OnEnable() override;

private:
    Routine TrackPlayer();
    void SendFoe();

    Ref<SceneObject> PlayerTfm;
    Ref<SceneObject> FoeObj;
};
