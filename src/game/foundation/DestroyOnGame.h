#pragma once

#include "engine/scene/Component.h"

/// Removes its object when the player takes control of the run.
class DestroyOnGame : public Component {
public:
    void Deactivate();

protected:
    void OnEnable() override;
};
