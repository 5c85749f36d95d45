#pragma once

#include "BrambleFramework/util/System.h"
#include "engine/scene/SceneObject.h"
#include "game/menus/BackMenu.h"

/// Asks whether to leave the game.
class QuitMenu : public BackMenu {
public:
    void Activate() { Util::Quit(); }
    void Deactivate() { Owner().Destroy(); }
};
