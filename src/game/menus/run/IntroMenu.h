#pragma once

#include "game/foundation/DestroyOnGame.h"

/// The overlay of the intro, with the control that skips it. It goes when the player takes control.
class IntroMenu : public DestroyOnGame {
public:
    void ClkSkip();
};
