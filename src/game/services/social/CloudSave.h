#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

/// The notice that progress has reached the cloud. Its template ends it.
class CloudSave : public Component {
public:
    void Deactivate() { Owner().Destroy(); }
};
