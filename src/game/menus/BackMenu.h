#pragma once

#include "engine/scene/CallbackList.h"
#include "engine/scene/Component.h"

/// The base of every screen that the back key can close.
class BackMenu : public Component {
public:
    CallbackList<> EvtBack; ///< What the back key does while this is the newest screen.

    /// Puts `EvtBack` on the menu host's back stack, unless nothing is bound to it.
    void PushBackMenu();

protected:
    void OnCreate() override { PushBackMenu(); }
};
