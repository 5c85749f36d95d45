#include "game/gameplay/Layers.h"

#include "engine/physics/Physics.h"

#include <utility>

void Layers::SetUpCollisions() {
    // Rivals must not jostle the player, nor obstacles knock each other off their timing.
    constexpr std::pair<int, int> PassThrough[]{
        {Avatar, Avatar}, {Obstacle, Obstacle}, {Obstacle, Boulder}, {Ground, Trigger}, {Trigger, Trigger}};
    for (const auto& [a, b] : PassThrough)
        Physics::SetLayersCollide(a, b, false);
}
