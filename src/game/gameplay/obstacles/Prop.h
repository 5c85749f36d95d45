#pragma once

#include "game/foundation/resources/CourseRsc.h"
#include "game/foundation/resources/ThemedAsset.h"

/// A themed mesh that is neither chunk, obstacle nor pickup.
class Prop : public ThemedAsset {
public:
    PropRsc RscMesh = PropRsc::ErrorNotSet;

protected:
    void OnCreate() override { LoadMesh(RscMesh); }
};
