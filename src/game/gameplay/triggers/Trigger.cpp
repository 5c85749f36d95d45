/*
 * Passes either entering or leaving on to OnTrigger, as TriggerExit chooses, and gives subclasses
 * one place to admit and count the player.
 */
#include "game/gameplay/triggers/Trigger.h"

void Trigger::OnCreate() {
    Owner().SetLayer(Layers::Trigger);
}

void Trigger::OnTriggerEnter(Collider& other) {
    if (!TriggerExit)
        OnTrigger(other);
}

void Trigger::OnTriggerExit(Collider& other) {
    if (TriggerExit)
        OnTrigger(other);
}

bool Trigger::AdmitPlayer(const SceneObject& visitor) {
    if (IsConsumed() || visitor.Tag != Tags::Player)
        return false;
    IncrementTrigger();
    return true;
}
