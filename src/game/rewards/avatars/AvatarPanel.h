#pragma once

#include "BrambleFramework/input/XInputMono.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Template.h"
#include "game/rewards/avatars/AvatarPuppet.h"

#include <deque>

class AudioSource;
class Camera;
class MuteEventArgs;

/// The title screen's row of avatars, which lies along z and is dragged by one finger. The puppet nearest z = 0 is the
/// selected avatar, and the row is recycled at its ends so that three more stand on either side.
class AvatarPanel : public XInputMono {
public:
    static constexpr float PuppetGap = 1.1f;
    static constexpr std::size_t VelHistory = 5; ///< Frames over which speeds are averaged.
    static constexpr float DragRest = 0.01f;     ///< This near its target, the row has settled.

    TemplatePtr PfbMagnet; ///< A puppet's stand, with the parts "MidCog" and "OuterCog".
    float SnapPower = 4;   ///< The share of the way that the row settles in a second.
    bool UsePitch = false; ///< The drag sound's pitch follows the speed.
    float PitchMin = 1;
    float PitchMax = 3;
    AudioClipPtr SndDragLoop, SndDragStop;
    float VolDragLoop = 1;
    float VolDragStop = 1;

    /// Where a row that is let go at `pos` with speed `vel` comes to rest.
    static float FindTarget(float pos, float gap, float vel);
    bool IsMoving() const;
    /// From the highest z to the lowest.
    const std::deque<AvatarPuppet>& Row() const { return Puppets; }
    /// Takes the selected puppet out of the row as the run's player.
    void ConfigureAvatar();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    static constexpr int Neighbours = 3;

    void LoadPuppets();
    AvatarPuppet LoadPuppet(int idx, float zPos);
    static void DisableRagdoll(const SceneObject& model);
    void FollowPointer();
    void Settle();
    void SelectClosest();
    /// Selects the puppet at that place in the row, and makes it the middle one.
    void SelectPuppet(int place);
    AvatarPuppet& ActivePuppet() { return Puppets[Neighbours]; }
    float RowZ() const { return DragMaster->Position().z; }

    Routine PlayAudio();
    void SoundSpeed(float speed);
    void AnimateSpeed(float velocity);
    void OnDragStop();
    void OnMute(const MuteEventArgs& e);
    void OnPrePlay() { Locked = true; }
    void OnPlay();

    Ref<SceneObject> PlrSpawn;
    Ref<Camera> MainCam;
    Ref<SceneObject> DragMaster; ///< Carries the whole row.
    std::deque<AvatarPuppet> Puppets;
    Vector3 MagnetHome{}; ///< Where the stand's template puts it.
    float CamToSpawnDist = 0;
    bool DragOn = false;
    bool Locked = false; ///< A run is starting, so the selection must not change any more.
    float DragVel = 0;
    std::vector<float> DragVels{0};
    Vector3 DragTarget{};
    Ref<AudioSource> AudDrag, AudDragStop;
};
