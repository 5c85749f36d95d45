/*
 * Shows one avatar at a time on a stand and plays a timeline on it, steered by keys. `OnFrame`
 * handles at most one key a frame, in the order of its tests. Changing the avatar goes through
 * `LoadAvatar`, which rebuilds the model and starts the timeline again.
 */
#include "game/devtools/rigs/DebugAnim.h"

#include "BrambleFramework/util/Hierarchy.h"
#include "engine/animation/Animator.h"
#include "engine/animation/TimelinePlayer.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "game/devtools/rigs/DebugAnimEvents.h"
#include "game/foundation/Settings.h"
#include "game/foundation/events/EventManager.h"
#include "game/gameplay/player/Player.h"
#include "game/gameplay/player/PlayerAudio.h"
#include "game/rewards/avatars/Avatars.h"
#include "platform/multiplayer/NetworkView.h"

namespace {

constexpr double SkipSeconds = 3;

} // namespace

void DebugAnim::OnCreate() {
    // Kept so that `ToggleGameView` can return from the whole screen to the laid-out corner.
    GameRect = CamGame->Viewport;
    Settings::Init();
    LoadAvatar(AvatarId);
}

void DebugAnim::OnFrame() {
    if (Input::KeyDown(KeyAvPrev))
        LoadAvatar(Avatars::WrapIdx(AvatarId - 1));
    else if (Input::KeyDown(KeyAvNext))
        LoadAvatar(Avatars::WrapIdx(AvatarId + 1));
    else if (Input::KeyDown(KeyTimeRewind))
        Dir->SetCurrentTime(Dir->CurrentTime() - SkipSeconds);
    else if (Input::KeyDown(KeyTimeForward))
        Dir->SetCurrentTime(Dir->CurrentTime() + SkipSeconds);
    else if (Input::KeyDown(KeyGame))
        ToggleGameView();
    else if (Input::KeyDown(KeyRagdoll))
        EventManager::FireKnockout();
}

// The old avatar goes before the new model is looked up. If there is no model the stand stays
// empty, but `AvatarId` has already moved on, so the next key press continues from there.
void DebugAnim::LoadAvatar(int id) {
    AvatarId = id;
    if (!SptAvatar->Children().empty())
        SptAvatar->Children().front()->Destroy();
    const TemplatePtr model = Avatars::GetRscModel(AvatarId);
    if (!model)
        return;

    SceneObject& avatar =
        model->Instantiate(SptAvatar->Position(), SptAvatar->Rotation() * Euler(0, 90, 0), SptAvatar.Get());
    Util::RemoveComponents<Player>(avatar, true);
    Util::RemoveComponents<NetworkView>(avatar, true);
    // With no controller, the timeline bound below is left to pose the avatar.
    avatar.Get<Animator>()->SetController(nullptr);
    // Kinematic, so that gravity and collisions don't push the avatar off its stand.
    avatar.Add<RigidBody>().SetKinematic(true);
    avatar.Add<CapsuleCollider>();
    avatar.Add<PlayerAudio>();
    avatar.Add<DebugAnimEvents>();

    Dir->Bind(0, avatar);
    Dir->SetCurrentTime(0);
    Dir->Play();
}

void DebugAnim::ToggleGameView() {
    CamGame->Viewport = GameFullscreen ? GameRect : Rect{{0, 0}, {1, 1}};
    GameFullscreen = !GameFullscreen;
}
