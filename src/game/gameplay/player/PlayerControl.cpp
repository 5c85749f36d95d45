/*
 * Turns touch, scream, key or tutorial input into the animator's running flag and the movement's
 * speed on each frame. A knockout switches the controls off and a revival switches them on again.
 * `Init` sets the pressure limit that `IsSlow` compares with, so it has to come first.
 */
#include "game/gameplay/player/PlayerControl.h"

#include "BrambleFramework/input/XInput.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "game/devtools/DebugInput.h"
#include "game/foundation/Settings.h"
#include "game/foundation/events/EventManager.h"
#include "game/gameplay/player/TutorialMove.h"
#include "game/modes/scream/Scream.h"

void PlayerControl::Init() {
    RunPressure = XInput::GetPressureMaxPossible() * MaxPressureMult;
}

void PlayerControl::OnCreate() {
    Anim = Owner().Get<Animator>();
}

void PlayerControl::OnEnable() {
    Listen(EventManager::OnKnockout, &PlayerControl::Deactivate);
    Listen(EventManager::OnRevive, &PlayerControl::Activate);
}

void PlayerControl::OnStart() {
    // Looked up here and not in `OnCreate`, because `Player::InitGame` adds the movement after
    // this component.
    PlrMove = Owner().Get<PlayerMovement>();
    // The animator is off if a knockout came before this first frame.
    ControlsEnabled = Anim->IsEnabled();
}

void PlayerControl::Activate() {
    ControlsEnabled = true;
}

void PlayerControl::Deactivate() {
    ControlsEnabled = false;
    // `OnFrame` returns early from now on, so the flag would otherwise keep its last value.
    Anim->SetBool(PlayerMovement::HashRunning, false);
}

bool PlayerControl::IsRunTouch() {
    // Exactly one press counts: holding a second one stops the run.
    return Settings::Mode != GameMode::Scream && !XInput::IsGuiSelected() && XInput::HeldCount() == 1;
}

bool PlayerControl::IsRunScream() {
    return Settings::Mode == GameMode::Scream && Scream::IsAboveThreshold() && TutorialMove::IsMsgDone;
}

bool PlayerControl::IsRunKey() {
    return DebugInput::IsMove() && !XInput::IsGuiAt(Screen::Size() / 2.f);
}

bool PlayerControl::IsSlow() {
    if (DebugInput::MoveSlow)
        return true;
    if (Settings::Mode == GameMode::Scream)
        return Scream::IsSlow();
    // Where pressure is not reported, a touch runs at normal speed.
    return XInput::IsPressure() && XInput::GetPressuresMax() < RunPressure;
}

void PlayerControl::OnFrame() {
    if (!ControlsEnabled)
        return;
    const bool runs = IsRunTouch() || IsRunScream() || TutorialMove::Autorun || IsRunKey();
    Anim->SetBool(PlayerMovement::HashRunning, runs);
    // Autorun ignores slowness, and the speed keeps its last value while the avatar stands.
    if (runs)
        PlrMove->RunSpeed =
            !TutorialMove::Autorun && IsSlow() ? PlayerMovement::RunSpeedSlow : PlayerMovement::RunSpeedNorm;
}
