#pragma once

#include "engine/core/Application.h"
#include "support/TempDir.h"

/// A data folder and a configuration that keep a headless game on this machine, and leave nothing behind.
class Sandbox {
public:
    struct Setup {
        std::int32_t Seed = 1;
        Device Platform = Device::Desktop;
        std::optional<int> RelayPort; ///< Without one, Versus cannot connect.
        bool FilmKnockouts = false;
        double LinePatience = 30; ///< Seconds that the game waits for a silent relay, when it has one.
    };

    explicit Sandbox(const Setup& setup);

    const LaunchOptions& Launch() const { return Options; }
    bool HasRelay() const { return Relayed; }

private:
    TempDir Folder;
    LaunchOptions Options;
    bool Relayed;
};
