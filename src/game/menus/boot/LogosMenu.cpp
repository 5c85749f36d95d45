#include "game/menus/boot/LogosMenu.h"

#include "BrambleFramework/tween/TweenCollection.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/UiImage.h"
#include "game/menus/boot/LoadingMenu.h"

SceneObject& LogosMenu::SpawnLogo(SpritePtr sprite) {
    SceneObject& card = PfbLogo->Instantiate(&Owner());
    card.Get<Button>()->OnClick.Add(*this, &LogosMenu::ClkLogo);
    card.GetInChildren<TweenCollection>()->OutEvent.Add(*this, &LogosMenu::Next);
    card.Children().front()->Get<UiImage>()->Source = std::move(sprite);
    return card;
}

void LogosMenu::Next() {
    if (!ActiveLogo)
        return;
    // Silenced at once: its animation could otherwise end later in this very frame, and skip the next logo.
    ActiveLogo->SetActive(false);
    std::exchange(ActiveLogo, nullptr)->Destroy();

    if (++LogoId < std::ssize(SprLogos)) {
        ActiveLogo = SpawnLogo(SprLogos[LogoId]);
        return;
    }
    TxtLoading->SetActive(true);
    MnuLoading->Load();
}
