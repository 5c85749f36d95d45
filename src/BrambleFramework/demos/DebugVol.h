#pragma once

#include "engine/scene/Component.h"

/// Logs the volumes of the boxes and spheres on and below its object.
class DebugVol : public Component {
protected:
    void OnStart() override;
};
