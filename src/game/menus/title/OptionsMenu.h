#pragma once

#include "game/menus/BackMenu.h"

class Text;
class Toggle;

/// The options. Every toggle is an off-switch: on means that the feature is off.
class OptionsMenu : public BackMenu {
public:
    Ref<Toggle> TglHighDetail, TglMusic, TglNotify, TglSfx;
    Ref<Text> TxtVersion;

    void ClkHighDetail();
    void ClkMusic();
    void ClkNotifications();
    void ClkSfx();

    void ClkLanguages();
    void ClkCredits();
    void ClkStats();
    void ClkHowToPlay();
    void ClkBug();
    void Clk3dTouch();
    void Deactivate();

protected:
    void OnCreate() override;
};
