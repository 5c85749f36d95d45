/*
 * Builds footsteps and hits from two layers: a low thump shared by all bodies, and above it a ring
 * that tells the material. The take number shifts the pitch of both layers together, so that
 * repeats differ without any randomness.
 */
#include "content/sounds/voices/Body.h"

#include "content/sounds/synth/Foley.h"

namespace Voices {

using namespace Synth;

namespace {

/// The ring of the material alone, `seconds` long at the most.
Signal Timbre(Body body, float pitch, float seconds) {
    switch (body) {
    case Body::Shoes:
        return Knock(400 * pitch) * 0.6f + Pop(330 * pitch) * 0.5f;
    case Body::Plush:
        return Squeak(Contour{620, 820} * pitch, seconds * 0.6f) * 0.35f;
    case Body::Heavy:
        return Thump(70 * pitch, seconds) + Knock(220 * pitch) * 0.5f;
    case Body::Metal:
        return Clank(520 * pitch, seconds) * 0.8f;
    case Body::Wood:
        // The second knock trails by a fifth of the length, 0.026 seconds in a step and 0.056 in a
        // hit, whereas the hooves below keep a fixed gap.
        return Knock(640 * pitch) + Knock(930 * pitch).After(seconds / 5) * 0.4f;
    case Body::Hooves:
        return Knock(560 * pitch) * 0.7f + Knock(760 * pitch).After(0.04f);
    case Body::Squish:
        return Pop(420 * pitch) + Noise(seconds / 2).BandPass(Contour{900, 2600} * pitch, 5).Decay(3) * 1.2f;
    }
    return {};
}

} // namespace

Signal Step(Body body, int take) {
    // Odd takes are the higher foot, and the small term tells the pairs apart: 1, 1.135, 1.03,
    // 1.165.
    const float pitch = (take % 2 ? 1.12f : 1) + 0.015f * take;
    return Thump(130 * pitch, 0.07f) * 0.4f + Timbre(body, pitch, StepSeconds);
}

Signal Hit(Body body, int take) {
    // Hits climb evenly instead: 0.78, 0.88, 0.98, 1.08.
    const float pitch = 0.78f + 0.1f * take;
    return Thump(115 * pitch, 0.2f) * 0.8f + Timbre(body, pitch, HitSeconds);
}

} // namespace Voices
