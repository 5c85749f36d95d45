/*
 * Moves the content's vertical offset, which rests between 0 at the top and Range() at the bottom.
 * Pointer handlers take in drags and wheel notches; OnLateFrame then coasts or measures the drag's
 * speed, matches the bar, and stores the offset for the next measurement.
 */
#include "engine/ui/controls/ScrollView.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace {

// How quickly each motion dies away, a second.
constexpr float FlingDecay = 3;
constexpr float SpringDecay = 14;
constexpr float WheelDecay = 20;
constexpr float DragMemoryDecay = 25;

constexpr float OverdragGive = 0.35f; ///< The part of a drag beyond either end that the content follows.
constexpr float SmallestHandle = 0.1f;

/// The part of a motion that is spent in this frame. Lists also scroll while the game is paused.
float Spent(float decay) {
    // The exponential makes motion independent of the frame rate: two half frames leave as much as
    // one whole.
    return 1 - std::exp(-decay * Time::UnscaledDelta());
}

} // namespace

void ScrollView::OnBeginDrag(const PointerEvent& pointer) {
    if (!Content || Range() <= 0)
        return;
    Dragging = true;
    // Heights are read in the parent's space, which stays put while the content moves.
    Grip = Content->AnchoredPosition.y - HeightOf(pointer);
    Velocity = WheelDistance = 0;
}

void ScrollView::OnDrag(const PointerEvent& pointer) {
    if (!Content || !Dragging)
        return;
    const float wanted = Grip + HeightOf(pointer);
    // With a range of 500 and a wanted offset of 600, the content goes to 535.
    Content->AnchoredPosition.y = Lerp(std::clamp(wanted, 0.f, Range()), wanted, OverdragGive);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    Dragging = false;
}

void ScrollView::OnWheel(const PointerEvent& pointer) {
    Velocity = 0;
    WheelDistance -= pointer.Wheel * WheelStep;
}

void ScrollView::OnLateFrame() {
    if (!Content)
        return;
    const float range = Range();
    // While dragging, Velocity is a running average, so holding still before letting go lets the
    // fling fade. A frame of zero length is left out to avoid dividing by it.
    if (!Dragging)
        Coast(range);
    else if (Time::UnscaledDelta() > 0)
        Velocity =
            Lerp(Velocity, (Content->AnchoredPosition.y - LastOffset) / Time::UnscaledDelta(), Spent(DragMemoryDecay));
    if (Bar)
        SyncBar(range);
    LastOffset = Content->AnchoredPosition.y;
}

float ScrollView::Range() const {
    return std::max(Content->Size().y - RectTransform::Of(*Content->Owner().Parent()).Size().y, 0.f);
}

float ScrollView::HeightOf(const PointerEvent& pointer) const {
    return RectTransform::FromScreen(*Content->Owner().Parent(), pointer.Position).y;
}

void ScrollView::Coast(float range) {
    float& offset = Content->AnchoredPosition.y;
    const float wheeled = WheelDistance * Spent(WheelDecay);
    WheelDistance -= wheeled;
    // The limits widen to the present offset, so content dragged past an end is not snapped back,
    // yet the wheel cannot push it further out.
    offset = std::clamp(offset + wheeled, std::min(offset, 0.f), std::max(offset, range));

    offset += Velocity * Time::UnscaledDelta();
    const float inside = std::clamp(offset, 0.f, range);
    // Past an end, speed dies at 28 a second instead of 3.
    Velocity -= Velocity * Spent(inside == offset ? FlingDecay : 2 * SpringDecay);
    if (std::abs(Velocity) < 1)
        Velocity = 0;
    offset = std::abs(offset - inside) < 0.1f ? inside : Lerp(offset, inside, Spent(SpringDecay));
}

void ScrollView::SyncBar(float range) {
    float& offset = Content->AnchoredPosition.y;
    // A value other than the one last written here was set from outside, so the content follows
    // the bar.
    if (Bar->Value != LastBarValue) {
        offset = (1 - Clamp01(Bar->Value)) * range;
        Velocity = WheelDistance = 0;
    }
    const bool scrolls = range > 0.5f;
    Bar->Owner().SetActive(scrolls);
    Bar->Value = LastBarValue = scrolls ? 1 - Clamp01(offset / range) : 1;
    // Content 1000 high in a view of 400 has a range of 600 and a handle of 0.4.
    Bar->HandleSize = scrolls ? std::max(1 - range / Content->Size().y, SmallestHandle) : 1;
    Bar->ShowValue();
}
