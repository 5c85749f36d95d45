#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/graphics/Sprite.h"

class Button;
class CanvasGroup;
class PrizeEventArgs;
class UiImage;

/// The end of a run: what there is to collect, the game services, and the way back to the title screen.
class GameOverMenu : public Component {
public:
    Ref<SceneObject> PnlMiddle; ///< Receives the incentive buttons.
    TemplatePtr PfbIncentive;
    Ref<Button> BtnAchievements, BtnLeaderboards;
    Ref<UiImage> ImgAchievements, ImgLeaderboards;
    SpritePtr SprAchievementsAos, SprLeaderboardsAos; ///< The icons on Android.
    Ref<SceneObject> TfmShare;

    void ClkRestart();
    void ClkShare();
    void ClkOptions();
    void ClkAchievements();
    void ClkLeaderboards();
    void Deactivate() { Owner().Destroy(); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

private:
    void OnPrize(const PrizeEventArgs& e);
    /// Keeps a double tap from opening a screen twice.
    static Routine Lockout(Ref<Button> button);

    Ref<CanvasGroup> CanvasGrp;
    bool IsPrizeOpen = false;
};
