/*
 * Lists the particle systems once, at creation, and asks each frame whether one of them is still
 * alive.
 */
#include "BrambleFramework/display/ParticleOneshot.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

void ParticleOneshot::OnCreate() {
    const std::vector<ParticleSystem*> systems = Owner().GetAllInChildren<ParticleSystem>();
    Particles.assign(systems.begin(), systems.end());
}

void ParticleOneshot::OnFrame() {
    if (!IsAlive())
        Owner().Destroy();
}

bool ParticleOneshot::IsAlive() const {
    // An empty reference counts as dead. With no systems at all this is false, so the first frame
    // destroys the object.
    return std::ranges::any_of(Particles, [](Ref<ParticleSystem> system) { return system && system->IsAlive(); });
}
