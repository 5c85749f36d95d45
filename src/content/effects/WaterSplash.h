#pragma once

#include "engine/scene/Component.h"

class PlayerRagdoll;

/// Makes a splash where the knocked-out avatar meets the water.
class WaterSplash : public Component {
protected:
    void OnEnable() override;

private:
    void OnKnockout();
    static Routine Watch(Ref<PlayerRagdoll> ragdoll);
};
