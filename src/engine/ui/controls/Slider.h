#pragma once

#include "engine/scene/CallbackList.h"
#include "engine/ui/controls/Selectable.h"

/// A value picked from left to right or, when it is not interactable, a progress bar (turn `GreyWhenOff` off).
class Slider : public Selectable, public DragHandler {
public:
    float MinValue = 0;
    float MaxValue = 1;
    float Value = 0; ///< Setting it calls no listener.
    bool WholeNumbers = false;
    Ref<RectTransform> FillRect;   ///< Its right anchor follows the value.
    Ref<RectTransform> HandleRect; ///< Its anchors follow the value across its parent.
    CallbackList<float> OnValueChanged;

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;

protected:
    void OnEnable() override { ShowValue(); }
    void OnLateFrame() override { ShowValue(); }

private:
    void ShowValue();
};
