/*
 * Varies a light's intensity with Perlin noise in each frame. It works from the value read at
 * creation, so dips do not add up: with 2 and a dip of 0.5, noise of 0 gives 1.5 and noise of 1
 * gives 2.
 */
#include "game/gameplay/obstacles/LightFlicker.h"

#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/render/Light.h"
#include "engine/scene/SceneObject.h"

void LightFlicker::OnCreate() {
    lightComp = Owner().Get<Light>();
    if (lightComp)
        baseIntensity = lightComp->Intensity;
}

void LightFlicker::OnFrame() {
    if (!flicker || !lightComp)
        return;
    const float noise = PerlinNoise(Random::Cosmetic().Range(0.f, 1000.f), float(Time::Now()));
    lightComp->Intensity = Lerp(baseIntensity - flickerIntensity, baseIntensity, noise);
}
