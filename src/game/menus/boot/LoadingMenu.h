#pragma once

#include "engine/scene/Component.h"

#include <string>

/// Runs the start-up sequence behind the logos, and loads the main scene when they are over.
class LoadingMenu : public Component {
public:
    std::string LoadLevel = "Main";

    /// Only the first call does anything.
    void Load();

protected:
    void OnStart() override;

private:
    bool Loading = false;
};
