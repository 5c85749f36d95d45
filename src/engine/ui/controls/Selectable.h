#pragma once

#include "engine/ui/Pointer.h"
#include "engine/ui/graphics/Graphic.h"

/// The base of the controls. It is pressed through any raycast target on its object or below, and shades all of those
/// graphics: brighter under the mouse, darker while pressed, grey when it is not interactable.
class Selectable : public Component, public PointerHandler {
public:
    bool Interactable = true;
    bool GreyWhenOff = true;
    bool ShadeWhenPressed = true;

    /// Interactable, active, and under no group that shuts input off.
    bool IsInteractable() const;
    bool IsSelected() const;
    /// Multiplies the colours of its graphics.
    float Brightness() const;
    virtual bool TakesKeyboard() const { return false; }

    void OnPointerEnter(const PointerEvent&) override { Hovered = true; }
    void OnPointerExit(const PointerEvent&) override { Hovered = false; }
    void OnPointerDown(const PointerEvent&) override { Held = IsInteractable(); }
    void OnPointerUp(const PointerEvent&) override { Held = false; }

protected:
    void OnDisable() override;

private:
    bool Hovered = false;
    bool Held = false;
};
