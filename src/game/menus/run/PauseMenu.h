#pragma once

#include "game/menus/BackMenu.h"

/// The pause screen. The menu host stops time while it holds one, and removes it on `Unpause`.
class PauseMenu : public BackMenu {
public:
    void ClkUnpause();
};
