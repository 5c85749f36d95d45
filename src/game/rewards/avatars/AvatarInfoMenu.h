#pragma once

#include "engine/ui/graphics/Sprite.h"
#include "game/menus/BackMenu.h"

class AvatarDef;
class Text;
class UiImage;

/// Tells about the avatar that was selected when it opened: a picture, a text and, for some, a link.
class AvatarInfoMenu : public BackMenu {
public:
    Ref<UiImage> ImgInfo;
    Ref<Text> TxtInfo;
    Ref<SceneObject> PnlLink;
    Ref<UiImage> ImgAppStore;
    SpritePtr SprDefaultAos, SprDefaultIos; ///< The badges for a language that has none of its own.
    SpritePtr SprDefaultWeb;                ///< For a link that leads to a web page.

    void ClkLink();
    void SetInfo() {}
    void Deactivate();

protected:
    void OnCreate() override;

private:
    SpritePtr GetSprite() const;

    const AvatarDef* Def = nullptr;
};
