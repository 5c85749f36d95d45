#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/Template.h"
#include "game/gameplay/obstacles/Prop.h"

class UnpauseEventArgs;

/// The drone that comes for a player who stands still: it flies to a spot ahead, charges, and fires at where the player
/// stood as the charge began. It gives up on one who runs past. Its object carries a disabled line renderer, the beam.
class Foe : public Prop {
public:
    static constexpr Vector3 SpawnOffset{6, 6, 4};  ///< From the player: where it appears, and retreats to.
    static constexpr Vector3 TargetOffset{6, 2, 4}; ///< Where it fires from.
    static constexpr Vector3 OutrunOffset{2, 0, 0}; ///< A player nearer than this along the course has got past.
    static constexpr std::string_view CrtPursue = "Pursue";
    static constexpr std::string_view FiringPoint = "FiringPoint"; ///< The muzzle, a child of the drone's mesh.

    TemplatePtr PfbCharge; ///< Its particles' start size is driven from 0 to 5.
    TemplatePtr PfbExplode;
    AudioClipPtr SndIdle, SndCharge, SndShoot, SndExplode;

    /// It hovers where it is; a shot under way runs to its end.
    void Stop();
    void Deactivate();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

private:
    Routine Pursue();
    Vector3 PlayerYZ(float x) const;
    /// Says whether it was there already.
    bool FlyTowards(Vector3 target);

    Routine Shoot();
    Vector3 Muzzle() const;
    void SetBeam(bool on, Vector3 from = {}, Vector3 to = {});
    void Explode(Vector3 point);
    void Strike(Vector3 point);

    void OnPause();
    void OnUnpause(const UnpauseEventArgs& e);

    Ref<SceneObject> PlayerTfm;
    bool Shooting = false;
    Ref<AudioSource> AudIdle;
    Ref<AudioSource> AudLaser;
    Ref<SceneObject> AudExplode;
};
