/*
 * Keeps two labels up to date from the same avatar event. Each counts the events it has received,
 * so that its In tweens play once and not at every selection.
 */
#include "game/rewards/avatars/AvatarLabels.h"

#include "BrambleFramework/localisation/LocText.h"
#include "BrambleFramework/tween/TweenCollection.h"
#include "engine/ui/graphics/Text.h"
#include "game/foundation/events/EventManager.h"
#include "game/rewards/avatars/AvatarDef.h"

namespace {

void AnimateIn(const SceneObject& label) {
    if (auto* tweens = label.Get<TweenCollection>())
        tweens->RunTweenIns();
}

} // namespace

void AvatarName::OnCreate() {
    LocName = Owner().Get<LocText>();
}

void AvatarName::OnEnable() {
    Listen(EventManager::OnAvatar, &AvatarName::Refresh);
}

void AvatarName::Refresh(const AvatarEventArgs& e) {
    LocName->SetKey(e.Definition->Name);
    // The count passes the threshold only once: with 1 the first event plays the tweens, and with
    // 0 none does, as the count is already 1 when first compared.
    if (++RefreshCount == RefreshThreshold)
        AnimateIn(Owner());
}

void AvatarCount::OnCreate() {
    TxtCount = Owner().Get<Text>();
}

void AvatarCount::OnEnable() {
    Listen(EventManager::OnAvatar, &AvatarCount::Refresh);
}

void AvatarCount::Refresh(const AvatarEventArgs& e) {
    TxtCount->Value = Format("{0}/{1}", e.OwnedTotal, e.AvatarTotal);
    // The first selection is the stored one.
    if (++RefreshCount == 2)
        AnimateIn(Owner());
}
