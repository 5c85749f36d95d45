#pragma once

#include "engine/ui/controls/Scrollbar.h"

/// Scrolls tall content up and down by drag, fling, wheel and bar. It needs a raycast target to be dragged by.
class ScrollView : public Component, public DragHandler {
public:
    /// Hangs from the top of its parent, the viewport, which has a `RectClip`: its pivot and anchors have y = 1.
    Ref<RectTransform> Content;
    Ref<Scrollbar> Bar;    ///< Optional; hidden while all of the content fits.
    float WheelStep = 160; ///< Canvas units a notch.

    void OnBeginDrag(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent& pointer) override;
    void OnWheel(const PointerEvent& pointer) override;

protected:
    void OnLateFrame() override;
    void OnDisable() override { Dragging = false; }

private:
    /// How far the content can move.
    float Range() const;
    float HeightOf(const PointerEvent& pointer) const;
    void Coast(float range);
    void SyncBar(float range);

    bool Dragging = false;
    float Grip = 0; ///< The content's offset less the pointer's height when the drag began.
    float Velocity = 0;
    float WheelDistance = 0; ///< Still to be scrolled.
    float LastOffset = 0;
    float LastBarValue = 1;
};
