#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/graphics/Sprite.h"
#include "game/foundation/GameMode.h"

class AvatarDef;
class AvatarEventArgs;
class Button;
class Camera;
class LocText;
class ModeEventArgs;
class RectTransform;
class RewardEventArgs;
class Text;
class UiImage;

/// The title screen: the mode with its best result, and the buttons that lead to the other menus.
class MainMenu : public Component {
public:
    Ref<RectTransform> TfmTitle;
    float TitleLandY = 0; ///< The title's anchored y in landscape.
    float TitlePortY = 0;
    Ref<UiImage> ImgMode;
    Ref<LocText> LocModeName;
    Ref<LocText> LocMode; ///< The best result.
    SpritePtr SprEndless, SprChallenge, SprRoyale, SprScream, SprVersus;
    Ref<Button> BtnInfo;
    Ref<Button> BtnPromo;
    Ref<Text> TxtPromo;

    void ClkMode();
    void ClkFanout();
    void ClkInfo();
    void ClkPromo();

    void SetMode(GameMode mode);
    /// An avatar with something to tell has the info button in place of the promotions.
    void RefreshContextButtons(const AvatarDef& definition);
    void RefreshPromoCount();
    void Deactivate();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void OnAvatar(const AvatarEventArgs& e);
    void OnMode(const ModeEventArgs& e);
    void OnReward(const RewardEventArgs& e);
    void ShowMode(GameMode mode, const SpritePtr& icon, const char* nameKey);

    Ref<Camera> CamMain;
};
