#pragma once

#include "engine/scene/SceneObject.h"

/// Moves its object to the scene's root and keeps it across scene loads.
class DontDestroy : public Component {
protected:
    void OnCreate() override {
        Owner().SetParent(nullptr);
        Owner().KeepAcrossScenes();
    }
};
