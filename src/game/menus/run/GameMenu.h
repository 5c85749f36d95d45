#pragma once

#include "game/menus/BackMenu.h"

class AudioSource;
class PrizeEventArgs;
class Slider;
class UnpauseEventArgs;

/// What lies over a run, from the start of control to the restart. A match cannot be paused.
class GameMenu : public BackMenu {
public:
    static inline float SldValue = 1; ///< The microphone's sensitivity, kept from run to run.

    Ref<SceneObject> PnlVersus;
    Ref<SceneObject> PnlPause;
    Ref<AudioSource> AudPause;
    Ref<SceneObject> PnlScream;
    Ref<Slider> SldScream;

    void ClkPause();
    void ClkScream();
    void Deactivate();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { ShowControls(); }
    void OnAppPause() override;

private:
    void ShowControls();
    void OnUnpause(const UnpauseEventArgs& e);
    void TransitionToGameOver();
    void OnRevive();
    void OnPrize(const PrizeEventArgs& e);
};
