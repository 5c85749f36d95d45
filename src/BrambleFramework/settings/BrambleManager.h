#pragma once

#include "BrambleFramework/settings/BrambleSettings.h"

/// Holds the framework's settings for the life of the process.
class BrambleManager {
public:
    static constexpr std::string_view SettingsFolder = "BrambleConfig"; ///< Where a project keeps the asset's source.
    static constexpr std::string_view SettingsFile = "BrambleSettings";

    /// Loaded from the assets on first use. A missing or faulty asset is a `FatalError`.
    static BrambleSettings& Settings();
};
