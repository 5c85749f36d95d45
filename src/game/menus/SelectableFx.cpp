#include "game/menus/SelectableFx.h"

#include "BrambleFramework/audio/AudioWrap.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Selectable.h"
#include "game/menus/audio/AudioBank.h"

namespace {

constexpr float Travel = 0.05f; ///< Of the icon's height.

} // namespace

void SelectableFx::OnCreate() {
    Selector = Owner().Get<Selectable>();
    // Some of the developer's scenes show buttons without having started the game.
    if (AudioBank::Get)
        AudSrc = AudioWrap::AddSource(Owner(), AudioBank::Get->GrpUI);
}

void SelectableFx::OnPointerDown(const PointerEvent&) {
    IsDown = Selector->IsInteractable();
    MoveIcon(IsDown);
}

void SelectableFx::OnPointerUp(const PointerEvent& pointer) {
    // The face comes back up even when the control was locked in mid-press.
    IsDown = false;
    MoveIcon(false);
    if (Selector->IsInteractable() && pointer.IsOver && AudSrc)
        AudioWrap::Play(AudCat::Sfx, AudSrc, AudioBank::Get->ButtonUp);
}

void SelectableFx::MoveIcon(bool down) {
    TfmIcon->AnchoredPosition = {0, down ? -Travel * TfmIcon->Size().y : 0};
}
