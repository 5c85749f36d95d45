#pragma once

#include "engine/scene/CallbackList.h"
#include "engine/ui/controls/Selectable.h"

/// An upright bar that shows and sets how far a scroll view is scrolled.
class Scrollbar : public Selectable, public DragHandler {
public:
    float Value = 1;         ///< 1 at the top, 0 at the bottom. Setting it scrolls the view and calls no listener.
    float HandleSize = 0.2f; ///< As a fraction of the bar.
    Ref<RectTransform> HandleRect; ///< Stretched over its parent; its upper and lower anchors follow the value.
    CallbackList<float> OnValueChanged;

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;

protected:
    void OnLateFrame() override { ShowValue(); }

private:
    friend class ScrollView;

    void ShowValue();
    float FractionAt(Vector2 position) const;

    float Grip = 0; ///< How far above its lower end the handle is held, as a fraction of the bar.
};
