#pragma once

#include "engine/scene/Component.h"

class ShieldEventArgs;

/// The bubble that takes one hit for the avatar.
class PlayerShield : public Component {
public:
    bool ShieldActive() const { return bool(Shield); }
    void Activate();
    void Deactivate();
    /// A hit uses the bubble up.
    void Consume(bool playerSurvived);

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void OnShield(const ShieldEventArgs& e);

    Ref<SceneObject> Shield;
};
