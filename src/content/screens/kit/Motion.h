#pragma once

#include "BrambleFramework/tween/TweenCollection.h"
#include "engine/scene/SceneObject.h"

/// The standard ways in which elements move. Each sets tweens on the object's one collection, so they combine.
namespace Kit {

/// Arrives with a little overshoot, and leaves faster when its Out set is run.
TweenCollection& PopIn(SceneObject& element, float delay = 0);
/// Comes from `offset` away, and leaves the same way.
TweenCollection& SlideIn(SceneObject& element, Vector2 offset, float delay = 0);
TweenCollection& FadeIn(SceneObject& element, float seconds = 0.2f);

/// Swells once each time its Loop set is run, as a counter does.
TweenCollection& PulseOnDemand(SceneObject& element);
/// Swells and shrinks for ever, to draw the eye.
TweenCollection& Breathe(SceneObject& element, float amount = 0.05f);
/// Turns clockwise for ever.
TweenCollection& Spin(SceneObject& element, float secondsPerTurn);

} // namespace Kit
