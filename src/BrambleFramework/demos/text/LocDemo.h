#pragma once

#include "engine/scene/Component.h"

class LocText;

/// Steps a localised text through three levels and a win, and the game through every `Language`.
class LocDemo : public Component {
public:
    static constexpr const char* KeyLevel = "Level";
    static constexpr const char* KeyLevelWin = "LevelWin";

    Ref<LocText> LocLevel;
    int LevelId = 1;

    void BtnLang();
    void BtnLevelInc();

protected:
    void OnCreate() override;
};
