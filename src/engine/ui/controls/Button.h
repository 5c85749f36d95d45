/*
 * Passes pointer clicks on to its listeners, and drops them while the control is not interactable.
 */
#pragma once

#include "engine/scene/CallbackList.h"
#include "engine/ui/controls/Selectable.h"

/// A control that is clicked.
class Button : public Selectable {
public:
    CallbackList<> OnClick;

    void OnPointerClick(const PointerEvent&) override {
        if (IsInteractable())
            OnClick.Invoke();
    }
};
