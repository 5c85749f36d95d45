#pragma once

#include "engine/scene/CallbackList.h"
#include "engine/scene/Component.h"

/// The base of the screens that answer the back key.
class BackMenu : public Component {
public:
    CallbackList<> EvtBack; ///< What the key does; one press uses it up.

    /// Puts the back action on the menu host's stack, unless it is empty.
    void PushBackMenu();

protected:
    void OnCreate() override;
};
