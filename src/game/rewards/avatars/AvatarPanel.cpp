/*
 * Runs the title screen's row of seven avatars, all carried by one parent object that moves along
 * z. Each frame the row follows the finger, is given a resting place on release, or eases towards
 * it; then the puppet nearest z = 0 is selected and the ends are recycled until it is the middle
 * one again. A routine alongside measures the row's speed and drives the drag sound, the cogs and
 * the animation from it. When a run starts the row is locked first, and then the middle puppet is
 * detached as the player.
 */
#include "game/rewards/avatars/AvatarPanel.h"

#include "BrambleFramework/audio/AudioWrap.h"
#include "BrambleFramework/input/XInput.h"
#include "BrambleFramework/util/Util.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "game/foundation/DestroyOnGame.h"
#include "game/foundation/resources/ResourceNames.h"
#include "game/gameplay/Layers.h"
#include "game/gameplay/player/Player.h"
#include "game/gameplay/player/PlayerShield.h"
#include "game/menus/audio/AudioBank.h"
#include "game/modes/versus/Versus.h"
#include "game/rewards/avatars/Avatars.h"
#include "game/rewards/avatars/PlayerDrag.h"

namespace {

constexpr float StepsPerSpeed = 0.3f;
constexpr float MaxSteps = 3;
constexpr float MinVelZ = 0.01f; ///< A slower row is silent.
constexpr float MaxVolZ = 3;     ///< The speed of the loudest and highest drag sound.
constexpr Vector3 MagnetRotMid{0, 0, 12};
constexpr Vector3 MagnetRotOuter{0, 0, 4};

/// Adds this frame's movement to the latest velocities, and returns their mean.
float MeanVelocity(std::vector<float>& latest, float distance) {
    // A frame of zero length adds no sample, as the division would have no finite result.
    if (Time::Delta() > 0)
        latest.push_back(distance / Time::Delta());
    // A call adds at most one sample, so dropping the oldest one is enough to keep the limit.
    if (latest.size() > AvatarPanel::VelHistory)
        latest.erase(latest.begin());
    return Util::GetAvg(latest);
}

void Turn(const Ref<SceneObject>& cog, Vector3 degrees) {
    // Normalising stops rounding errors from building up over many small turns. A stand may lack
    // the part, which leaves the reference null.
    if (cog)
        cog->SetLocalRotation(glm::normalize(cog->LocalRotation() * Euler(degrees)));
}

} // namespace

void AvatarPanel::OnCreate() {
    XInputMono::OnCreate();
    PlrSpawn = Scene::FindWithTag(Tags::PlayerSpawn);
    MainCam = Scene::FindWithTag<Camera>(Tags::MainCamera);
}

void AvatarPanel::OnEnable() {
    Listen(EventManager::OnDragStop, &AvatarPanel::OnDragStop);
    Listen(EventManager::OnPrePlay, &AvatarPanel::OnPrePlay);
    Listen(EventManager::OnPlay, &AvatarPanel::OnPlay);
    Listen(EventManager::OnMute, &AvatarPanel::OnMute);
}

void AvatarPanel::OnStart() {
    // The order matters: the puppets are parented to this object, the audio sources sit on it, and
    // `PlayAudio` uses the sources as soon as it starts.
    DragMaster = SceneObject::Create("DragMaster");
    LoadPuppets();
    // This is the depth at which `FollowPointer` projects the pointer, so that the row keeps pace
    // with the finger at the spawn's distance.
    if (MainCam && PlrSpawn)
        CamToSpawnDist = glm::distance(MainCam->Owner().Position(), PlrSpawn->Position());
    AudDrag = AudioWrap::AddSource(DragMaster, AudioBank::Get->GrpAvatar);
    AudDragStop = AudioWrap::AddSource(DragMaster, AudioBank::Get->GrpAvatar, 1, 500, 0, VolDragStop);
    StartRoutine(PlayAudio());
}

void AvatarPanel::OnDestroy() {
    if (DragMaster)
        DragMaster->Destroy();
}

void AvatarPanel::OnPlay() {
    // Dragging changes the selection in memory only; it is stored here, once a run begins.
    Avatars::SaveIdx();
}

void AvatarPanel::LoadPuppets() {
    for (AvatarPuppet& puppet : std::exchange(Puppets, {}))
        puppet.Destroy();
    DragTarget = {};
    DragMaster->SetPosition({});
    // The place comes from the number already loaded: the first gets 3 * 1.1 = 3.3, the fourth 0
    // and the seventh -3.3.
    for (const int idx : Avatars::GetIndices(Neighbours))
        Puppets.push_back(LoadPuppet(idx, float(Neighbours - std::ssize(Puppets)) * PuppetGap));
    // The middle puppet needs no recycling, so this call only sets and announces the selection.
    SelectPuppet(Neighbours);
}

AvatarPuppet AvatarPanel::LoadPuppet(int idx, float zPos) {
    const Vector3 offset{0, 0, zPos};
    // `zPos` counts from the spawn, whereas `SelectPuppet` derives it from a puppet's position and
    // `SelectClosest` measures from zero. The three agree as long as the spawn lies at z = 0.
    const Vector3 position = (PlrSpawn ? PlrSpawn->Position() : Vector3{}) + offset;
    const Quaternion rotation = PlrSpawn ? PlrSpawn->Rotation() : NoRotation;

    // A blank stands in for a missing model, so that the row keeps its order.
    TemplatePtr model = Avatars::GetRscModel(idx);
    // The blank needs an animator, because the controller is set on it below without a check.
    if (!model)
        model = Template::Make("Avatar", [](SceneObject& root) { root.Add<Animator>(); });
    SceneObject& avatar = model->Instantiate(position, rotation, DragMaster.Get());

    AvatarPuppet puppet;
    puppet.Idx = idx;
    puppet.Avatar = avatar;
    puppet.Anim = avatar.Get<Animator>();
    puppet.Anim->SetController(Util::LoadResourceRAC(ResourceNames::Get(Avatars::GetDefinition(idx).IntroController)));
    // Taken once the intro controller is in place, so that `AnimateSpeed` can tell when another
    // has replaced it.
    puppet.IntroRacId = puppet.Anim->Controller().get();
    avatar.Add<PlayerShield>();
    avatar.Add<PlayerDrag>();
    DisableRagdoll(avatar);

    if (PfbMagnet) {
        SceneObject& magnet = PfbMagnet->Instantiate();
        // Read before the offset is added, as `ConfigureAvatar` later returns the stand to this
        // place.
        MagnetHome = magnet.Position();
        magnet.SetPosition(MagnetHome + offset);
        magnet.SetParent(DragMaster.Get());
        puppet.Magnet = magnet;
        puppet.MidCog = magnet.Descendant("MidCog");
        puppet.OuterCog = magnet.Descendant("OuterCog");
    }
    return puppet;
}

void AvatarPanel::DisableRagdoll(const SceneObject& model) {
    // Kinematic bodies ignore gravity and forces, so the model keeps its animated pose while the
    // row carries it.
    for (RigidBody* body : model.GetAllInChildren<RigidBody>())
        body->SetKinematic(true);
    for (Collider* collider : model.GetAllInChildren<Collider>())
        collider->SetEnabled(false);
}

void AvatarPanel::OnFrame() {
    XInputMono::OnFrame();
    if (Locked)
        return;
    // A finger that waits for a match to start must not swap the avatar, unseen, for one that cannot be played.
    if (!XInput::IsGuiSelected() && XInput::HeldCount() == 1 && MainCam && !Versus::Active()) {
        FollowPointer();
    } else if (DragOn && XInput::HeldCount() == 0) {
        // Clearing the flag makes this branch run once for each release; the following frames go
        // to `Settle`. While a second finger is down the flag stays set and the row rests, since
        // its target is its present place.
        DragOn = false;
        DragTarget = {0, 0, FindTarget(RowZ(), PuppetGap, DragVel)};
    } else {
        Settle();
    }
    // This runs during a drag as well, so avatars are selected and announced as they pass the
    // middle.
    SelectClosest();
}

void AvatarPanel::FollowPointer() {
    const auto worldZ = [this](Vector2 pixel) { return MainCam->ScreenToWorld({pixel, CamToSpawnDist}).z; };
    // The pointer less its latest movement is where it was before. Projecting both and subtracting
    // gives the distance in world units.
    const Vector2 pointer = XInput::GetHeldPositionsPxlAvg();
    // On a desktop's touch screen the mouse leaps to the finger with the press, which is no drag.
    const float moved = DragOn ? worldZ(pointer) - worldZ(pointer - GetDeltaPxlAvg()) : 0;
    DragVel = MeanVelocity(DragVels, moved);
    DragTarget = DragMaster->Position() + Axis::Forward * moved;
    DragMaster->SetPosition(DragTarget);
    // Set last, because `moved` reads it above: the first frame of a drag counts as no movement.
    DragOn = true;
}

void AvatarPanel::Settle() {
    // Each frame covers a share of the remaining distance, so the row slows as it arrives: with a
    // power of 4, a frame of 0.02 s covers 8 %.
    if (std::abs(RowZ() - DragTarget.z) > DragRest)
        DragMaster->SetPosition({0, 0, Lerp(RowZ(), DragTarget.z, Time::Delta() * SnapPower)});
}

float AvatarPanel::FindTarget(float pos, float gap, float vel) {
    // The result is a whole number of gaps, which brings a puppet to the middle. From 0 with a gap
    // of 1.1, a speed of 4 gives 1.2 steps, rounded to one, hence 1.1; a speed of 20 gives 6, held
    // to 3, hence 3.3.
    return Util::RoundTo(pos, gap) + std::nearbyint(std::clamp(vel * StepsPerSpeed, -MaxSteps, MaxSteps)) * gap;
}

bool AvatarPanel::IsMoving() const {
    return DragOn || (DragMaster && std::abs(RowZ() - DragTarget.z) > DragRest);
}

void AvatarPanel::SelectClosest() {
    // The row must not be empty here, as the result is used unchecked; `OnStart` fills it.
    const auto closest =
        std::ranges::min_element(Puppets, {}, [](const AvatarPuppet& p) { return std::abs(p.Avatar->Position().z); });
    if (closest->Idx != Avatars::Idx)
        SelectPuppet(int(closest - Puppets.begin()));
}

void AvatarPanel::SelectPuppet(int place) {
    Avatars::SetIdx(Puppets[place].Idx);
    Avatars::FireNewSelection();
    // Place 5 takes two turns: each drops the front puppet and adds the next avatar one gap past
    // the back, which moves the chosen one to place 3. Place 1 works the other way round. The row
    // keeps its length, and its parent does not move.
    for (; place > Neighbours; --place) {
        Puppets.front().Destroy();
        Puppets.pop_front();
        const AvatarPuppet& last = Puppets.back();
        Puppets.push_back(LoadPuppet(Avatars::WrapIdx(last.Idx + 1), last.Avatar->Position().z - PuppetGap));
    }
    for (; place < Neighbours; ++place) {
        Puppets.back().Destroy();
        Puppets.pop_back();
        const AvatarPuppet& first = Puppets.front();
        Puppets.push_front(LoadPuppet(Avatars::WrapIdx(first.Idx - 1), first.Avatar->Position().z + PuppetGap));
    }
}

Routine AvatarPanel::PlayAudio() {
    // Starts the loop and pauses it at once, so that `SoundSpeed` has something to resume.
    OnMute(MuteEventArgs(AudCat::Sfx, false));
    std::vector<float> velocities;
    // The condition is tested after each wait and before the position is read again, so the
    // routine ends once the row's parent is gone.
    for (float lastZ = RowZ(); DragMaster;) {
        const float velocity = MeanVelocity(velocities, RowZ() - lastZ);
        if (std::abs(velocity) > MinVelZ) {
            SoundSpeed(std::abs(velocity));
            AnimateSpeed(velocity);
        } else {
            AudioWrap::Pause(AudDrag);
        }
        lastZ = RowZ();
        co_await NextFrame();
    }
}

void AvatarPanel::SoundSpeed(float speed) {
    if (!AudDrag->IsPlaying())
        AudioWrap::UnPause(AudCat::Sfx, AudDrag);
    // At a speed of 1.5, half of `MaxVolZ`, the loop plays at half of `VolDragLoop`.
    AudDrag->Volume = Lerp(0.f, VolDragLoop, speed / MaxVolZ);
    if (UsePitch)
        AudDrag->Pitch = Lerp(PitchMin, PitchMax, speed / MaxVolZ);
}

void AvatarPanel::AnimateSpeed(float velocity) {
    for (const AvatarPuppet& puppet : Puppets) {
        // The cogs turn against each other: at a speed of 0.5 one call turns the middle one by -6
        // degrees and the outer one by 2.
        Turn(puppet.MidCog, -MagnetRotMid * velocity);
        Turn(puppet.OuterCog, MagnetRotOuter * velocity);
        if (puppet.Anim && puppet.Anim->Controller().get() == puppet.IntroRacId)
            puppet.Anim->SetFloat(AvatarPuppet::HashDrag, velocity);
    }
}

void AvatarPanel::OnDragStop() {
    if (AudDragStop && !AudDragStop->IsPlaying())
        AudioWrap::Play(AudCat::Sfx, AudDragStop, SndDragStop);
}

void AvatarPanel::OnMute(const MuteEventArgs& e) {
    if (e.Cat != AudCat::Sfx || e.Mute)
        return;
    // Held in readiness, so that any movement merely resumes it.
    AudioWrap::Play(AudCat::Sfx, AudDrag, SndDragLoop, true);
    AudioWrap::Pause(AudDrag);
}

void AvatarPanel::ConfigureAvatar() {
    const AvatarPuppet& puppet = ActivePuppet();
    // Detached, the puppet no longer moves with the row. It keeps its entry in `Puppets`, so the
    // row must be locked by now, or recycling could destroy the player.
    puppet.Avatar->SetParent(nullptr);
    puppet.Avatar->Get<PlayerDrag>()->Remove();
    puppet.Avatar->Add<Player>().Definition = &Avatars::GetActiveDefinition();
    if (puppet.Magnet) {
        puppet.Magnet->SetParent(nullptr);
        puppet.Magnet->SetPosition(MagnetHome);
        puppet.Magnet->Add<DestroyOnGame>();
    }
}
