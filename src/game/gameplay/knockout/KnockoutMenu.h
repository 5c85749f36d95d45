#pragma once

#include "engine/scene/SceneObject.h"

/// The overlay of the knockout's slow motion, with the control that skips it.
class KnockoutMenu : public Component {
public:
    Ref<SceneObject> BtnSkip;

    void ClkSkip();
    void Deactivate();

protected:
    void OnCreate() override;
    void OnEnable() override;
};
