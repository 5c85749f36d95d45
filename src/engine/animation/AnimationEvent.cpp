/*
 * Offers an event to the target's components in order; those that are no `AnimationListener`, or
 * not enabled when their turn comes, are skipped.
 */
#include "engine/animation/AnimationEvent.h"

#include "engine/scene/SceneObject.h"

void AnimationEvent::SendTo(SceneObject& target) const {
    // By index, since a listener may add components.
    for (std::size_t i = 0; i < target.Components().size(); ++i) {
        Component& component = *target.Components()[i];
        if (auto* listener = dynamic_cast<AnimationListener*>(&component); listener && component.IsActiveAndEnabled())
            listener->OnAnimationEvent(Name, Argument);
    }
}
