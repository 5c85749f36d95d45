#pragma once

#include "engine/animation/Animator.h"
#include "game/foundation/events/EventManager.h"

/// Lets a puppet's animation announce that it has come to rest after a drag.
class PlayerDrag : public Component, public AnimationListener {
public:
    void DragStop() { EventManager::FireDragStop(); }

    void OnAnimationEvent(std::string_view name, int) override {
        if (name == "DragStop")
            DragStop();
    }
};
