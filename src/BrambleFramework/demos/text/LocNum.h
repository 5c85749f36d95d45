#pragma once

#include "engine/scene/Component.h"

/// Logs how each culture that the machine knows writes a million.
class LocNum : public Component {
protected:
    void OnStart() override;
};
