#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

class AudioSource;
class RectTransform;
class Selectable;

/// Presses a control's face down while it is held, and plays the button sound when it is let go.
class SelectableFx : public Component, public PointerHandler {
public:
    Ref<RectTransform> TfmIcon; ///< What moves; it rests at the anchored position (0, 0).

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent& pointer) override;
    void OnPointerEnter(const PointerEvent&) override { MoveIcon(IsDown); }
    void OnPointerExit(const PointerEvent&) override { MoveIcon(false); }

protected:
    void OnCreate() override;

private:
    void MoveIcon(bool down);

    Ref<Selectable> Selector;
    bool IsDown = false;
    Ref<AudioSource> AudSrc;
};
