#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/graphics/Sprite.h"

class AvatarEventArgs;
class AvatarPanel;
class Button;
class MainMenu;
class UiImage;

/// The Play button: shows whether the selected avatar can be played, and starts every run.
class PlayBuy : public Component {
public:
    Ref<MainMenu> PnlMainMenu;
    Ref<AvatarPanel> PnlAvatars;
    Ref<UiImage> ImgPlay;
    SpritePtr SprPlay;
    SpritePtr SprPadlock;
    Ref<UiImage> ImgDisabled; ///< Lies on the button's face, and is shown while it does not respond.
    SpritePtr SprDisabled;

    /// Outside a room, Versus leads to the stakes instead; the match then presses the button again.
    void ClkPlayBuy();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void Refresh(const AvatarEventArgs& e);
    void AddDisabledState();
    Routine Load();

    Ref<Button> BtnPlay;
    bool Play = false; ///< The selected avatar is owned.
    bool Starting = false;
};
