#pragma once

#include "game/gameplay/triggers/ReviveTrigger.h"

class PlayerRagdollBase;
class PlayerShield;

/// Knocks out the avatar that touches its object or enters its volume, unless a shield bubble bursts the object first.
class DamageTrigger : public ReviveTrigger {
public:
    bool Indestructible = false; ///< It pops the bubble and knocks out all the same.
    float Impulse = 0;           ///< Throws the ragdoll away from a solid contact.
    int NetId = -1;              ///< The same for this object on both sides of a Versus match; negative if it has none.

    void Knockout(SceneObject& obj, const Collision* collision);
    /// What the statistics call a knockout by this object.
    std::string GetSource() const;
    /// The bubble saves the player: it is used up, and the object bursts, in Versus on both screens.
    void Deactivate(PlayerShield& plrShield);
    /// Bursts the object into particles.
    void Deactivate();

protected:
    void OnCreate() override;
    void OnTrigger(Collider& other) override { Knockout(other.Owner(), nullptr); }
    void OnContact(const Collision& collision) override;

private:
    void Throw(PlayerRagdollBase& ragdoll, const Collision& collision) const;
};
