/*
 * Scales an impact's impulse for `Hit`: 5 against the maximum of 10 gives 0.5.
 */
#include "game/gameplay/player/PlayerPart.h"

#include "engine/physics/Collision.h"

void PlayerPart::OnContact(const Collision& collision) {
    if (const float magnitude = length(collision.Impulse); magnitude > 0 && PlrAudio)
        PlrAudio->Hit(magnitude / ImpMagMax);
}
