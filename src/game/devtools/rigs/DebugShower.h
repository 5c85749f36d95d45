#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/events/EventManager.h"

/// Pays out coins or shields, for the sake of their showers.
class DebugShower : public Component {
public:
    int Amt = 200;
    int IconRep = 0; ///< Units for each flying icon; 0 leaves it to the shower.
    bool UseMult = false;

    void ClkCoinShower() const { EventManager::FireCoinShower({Amt, IconRep, UseMult}); }
    void ClkShieldShower() const { EventManager::FireShieldShower({Amt, IconRep, UseMult}); }
};
