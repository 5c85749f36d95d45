/*
 * Looks up the mesh's resource name before the themed base is created.
 */
#include "game/gameplay/obstacles/Prop.h"

#include "game/foundation/resources/ResourceNames.h"

void Prop::OnCreate() {
    if (ResourceNames::IsValid(RscMesh, &Owner()))
        RscBase = ResourceNames::Get(RscMesh);
    ThemedAsset::OnCreate();
}
