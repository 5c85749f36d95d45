/*
 * Resolves a pickup id to the path that the base class loads, before a base OnCreate that may
 * activate at once.
 */
#include "game/gameplay/course/spawning/SpawnPickup.h"

#include "game/foundation/resources/ResourceNames.h"

void SpawnPickup::SetRsc(PickupRsc rsc) {
    Rsc = rsc;
    // An invalid id leaves the previous path in place.
    if (ResourceNames::IsValid(rsc, &Owner()))
        RscString = ResourceNames::Get(rsc);
}

void SpawnPickup::OnCreate() {
    if (ActivateOnLoad)
        SetRsc(Rsc);
    SpawnPoint::OnCreate();
}
