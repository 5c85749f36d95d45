#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/graphics/Sprite.h"

class LoadingMenu;

/// Shows the logos one after another, each until its animation ends or it is tapped, and then starts the loading.
class LogosMenu : public Component {
public:
    Ref<LoadingMenu> MnuLoading;
    TemplatePtr PfbLogo;             ///< A button with an image as its first child, and tweens that play by themselves.
    std::vector<SpritePtr> SprLogos; ///< At least one.
    Ref<SceneObject> TxtLoading;

    SceneObject& SpawnLogo(SpritePtr sprite);
    void ClkLogo() { Next(); }
    void Next();

protected:
    void OnCreate() override { TxtLoading->SetActive(false); }
    void OnStart() override { ActiveLogo = SpawnLogo(SprLogos.front()); }

private:
    int LogoId = 0;
    Ref<SceneObject> ActiveLogo;
};
