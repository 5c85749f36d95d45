#pragma once

#include "engine/scene/SceneObject.h"
#include "game/rewards/promo/PromoDef.h"

class Button;
class LocText;
class Text;
class UiImage;

/// One row of the promotion list. The game's going to the background is its proof that the link was followed.
class PromoItemMenu : public Component {
public:
    Ref<UiImage> ImgIcon;
    Ref<LocText> LocAction;
    Ref<Button> BtnAction;
    Ref<UiImage> ImgLink;       ///< Shown when there is nothing to earn.
    Ref<SceneObject> PnlReward; ///< Shown when there is.
    Ref<Text> TxtReward;

    void Set(PromoDefPtr def);
    void Refresh();
    void Activate();

protected:
    void OnAppPause() override { LaunchedApp |= IsOpening; }
    void OnAppResume() override { OnAppPause(); }

private:
    Routine DelayedReward(float waitTime);

    PromoDefPtr Def;
    bool LaunchedApp = false;
    bool IsOpening = false;
};
