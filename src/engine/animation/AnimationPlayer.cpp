/*
 * Every player enters one list at creation, and each pass over it first drops the emptied
 * references, then animates the enabled players.
 */
#include "engine/animation/AnimationPlayer.h"

#include "engine/core/Time.h"

namespace {

std::vector<Ref<AnimationPlayer>> Players;

} // namespace

// Overrides must call it, or they are never animated.
void AnimationPlayer::OnCreate() {
    Players.emplace_back(*this);
}

void AnimationPlayer::AnimateAll() {
    std::erase_if(Players, [](const Ref<AnimationPlayer>& player) { return !player; });
    // By index, since an event may create players.
    for (std::size_t i = 0; i < Players.size(); ++i)
        if (AnimationPlayer& player = *Players[i]; player.IsActiveAndEnabled())
            player.Animate(Time::Delta());
}
