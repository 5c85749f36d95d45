#pragma once

#include "engine/core/Application.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

/// Removes its object on some platforms.
class PlatformDestroy : public Component {
public:
    std::vector<Device> Platforms; ///< Where the object must not exist.

    bool IsPlatformRunning() const { return std::ranges::count(Platforms, Application::Platform()) > 0; }

protected:
    void OnCreate() override {
        if (IsPlatformRunning())
            Owner().Destroy();
    }
};
