#pragma once

#include "engine/scene/Template.h"

/// Spawns animated panels below its object.
class AGUIDemo : public Component {
public:
    TemplatePtr PfbSpawn;

    void Spawn() const { PfbSpawn->Instantiate(&Owner()); }
};
