/*
 * Sets up the tweens by which elements arrive, leave and loop. The functions get the element's
 * collection from TweensOf, change only their own tweens in it and return it, so that a caller can
 * adjust delays, triggers and events afterwards.
 */
#include "content/screens/kit/Motion.h"

#include "content/Curves.h"
#include "content/screens/kit/Element.h"

namespace Kit {

namespace {

constexpr float InTime = 0.3f;
constexpr float OutTime = 0.18f;

TweenCollection& TweensOf(SceneObject& element) {
    // A bare scene object first gets a frame that fills its parent.
    if (!element.Get<RectTransform>())
        element.Add<RectTransform>().Stretch();
    return Ensure<TweenCollection>(element);
}

TweenCollection& Fade(SceneObject& element, float seconds, float delay) {
    TweenCollection& tweens = TweensOf(element);
    tweens.InAlpha.Set(0, 1).Over(seconds, Curves::EaseOut()).After(delay);
    // The delay holds back the arrival only; leaving starts at once unless the caller adds a delay
    // of its own.
    tweens.OutAlpha.Set(1, 0).Over(OutTime, Curves::EaseIn());
    return tweens;
}

} // namespace

TweenCollection& PopIn(SceneObject& element, float delay) {
    // The fade takes half the time, 0.15 of 0.3 seconds, so the element is opaque before the
    // overshoot settles.
    TweenCollection& tweens = Fade(element, InTime / 2, delay);
    tweens.InScale.Set(0.6f, 1).Over(InTime, Curves::Overshoot()).After(delay);
    tweens.OutScale.Set(1, 0.8f).Over(OutTime, Curves::EaseIn());
    return tweens;
}

TweenCollection& SlideIn(SceneObject& element, Vector2 offset, float delay) {
    TweenCollection& tweens = Fade(element, InTime / 2, delay);
    tweens.InPos.Set(offset, {0, 0}).Over(InTime, Curves::Overshoot()).After(delay);
    tweens.OutPos.Set({0, 0}, offset).Over(OutTime, Curves::EaseIn());
    return tweens;
}

TweenCollection& FadeIn(SceneObject& element, float seconds) {
    return Fade(element, seconds, 0);
}

TweenCollection& PulseOnDemand(SceneObject& element) {
    TweenCollection& tweens = TweensOf(element);
    tweens.LoopInit = TweenInit::Scripted;
    tweens.LoopLimit = 1;
    // Breathe writes the same LoopScale, so one element cannot have both.
    tweens.LoopScale.Set(1, 1.25f).Over(0.3f, Curves::Pulse());
    return tweens;
}

TweenCollection& Breathe(SceneObject& element, float amount) {
    TweenCollection& tweens = TweensOf(element);
    tweens.LoopScale.Set(1, 1 + amount).Over(1.3f, Curves::LoopSine());
    return tweens;
}

TweenCollection& Spin(SceneObject& element, float secondsPerTurn) {
    TweenCollection& tweens = TweensOf(element);
    // An even speed lets one turn run into the next without a jerk.
    tweens.LoopRot.Set(0, -360).Over(secondsPerTurn, Curves::Linear());
    return tweens;
}

} // namespace Kit
