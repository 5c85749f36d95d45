/*
 * Ties the name of each effect to the function that builds it, so that an effect can be loaded as
 * a resource under "VFX/" and its template is made by the loader given here.
 */
#include "content/effects/Effects.h"

#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"

namespace {

void Register(const std::string& name, void (*build)(SceneObject&)) {
    // Captured by value, since `name` refers to a temporary string that is gone once this call
    // returns.
    Resources::Register("VFX/" + name, [=] { return Template::Make(name, build); });
}

} // namespace

void RegisterEffects() {
    using namespace Effects;
    Register("BigBallHit", BigBallHit);
    Register("CoinCollect", CoinCollect);
    Register("Confetti", Confetti);
    Register("Dizzy", Dizzy);
    Register("FireCalm", FireCalm);
    Register("Fireworks", Fireworks);
    Register("FireworkSingle", FireworkSingle);
    Register("FireworkTrail", FireworkTrail);
    Register("FoeCharge", FoeCharge);
    Register("FoeExplode", FoeExplode);
    Register("KnockoutHit", KnockoutHit);
    Register("MegaCoinCollect", MegaCoinCollect);
    Register("ObstacleBurst", ObstacleBurst);
    Register("Shield", Shield);
    Register("ShieldCollect", ShieldCollect);
    Register("Splash", Splash);
    Register("Teleport", Teleport);
}
