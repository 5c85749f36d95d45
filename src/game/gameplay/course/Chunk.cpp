/*
 * Turns a valid mesh id into the base resource name before the base class's own creation step.
 */
#include "game/gameplay/course/Chunk.h"

#include "game/foundation/resources/ResourceNames.h"

void Chunk::OnCreate() {
    if (ResourceNames::IsValid(RscMesh, &Owner()))
        RscBase = ResourceNames::Get(RscMesh);
    ThemedAsset::OnCreate();
}
