#pragma once

#include "engine/scene/Component.h"

class ParticleSystem;

/// Removes its object once all particle systems on and below it have died down.
class ParticleOneshot : public Component {
public:
    bool IsAlive() const;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    std::vector<Ref<ParticleSystem>> Particles;
};
