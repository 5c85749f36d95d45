#pragma once

#include "engine/core/Application.h"

#include <string>

/// What the machine says about itself.
class SystemInfo {
public:
    /// Name and version, as in "Linux 6.1.0". Those of a phone are the settings "device.android" and "device.iphone".
    static std::string OperatingSystem();
    /// The user's language as its ISO 639-1 code, such as "de".
    static std::string LanguageCode();
};

std::string_view ToString(Device device);
