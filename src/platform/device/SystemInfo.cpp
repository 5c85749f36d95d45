/*
 * Describes the system from the settings on a phone and from uname elsewhere, and finds the
 * language in the environment.
 */
#include "platform/device/SystemInfo.h"

#include "engine/core/Config.h"

#include <fmt/format.h>
#include <sys/utsname.h>

#include <array>
#include <cstdlib>

std::string SystemInfo::OperatingSystem() {
    if (Application::IsPhone())
        return Config::Text(Application::Platform() == Device::Android ? "device.android" : "device.iphone");
    utsname system{};
    uname(&system);
    return fmt::format("{} {}", system.sysname, system.release);
}

std::string SystemInfo::LanguageCode() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        // An empty variable counts as unset, and the next one is tried.
        if (!locale || !*locale)
            continue;
        const std::string_view name = locale;
        // Cuts de_CH.UTF-8 to de, and a list such as de:en to its first entry.
        const std::string code(name.substr(0, name.find_first_of("_.@:")));
        // C.UTF-8 has become C by now, so it gives en as well.
        return code == "C" || code == "POSIX" ? "en" : code;
    }
    return "en";
}

std::string_view ToString(Device device) {
    // Indexed by the value of the enumerator, so the order must follow that of Device.
    constexpr std::array Names{"Desktop", "Android", "IPhone", "Editor", "Other"};
    return Names[std::size_t(device)];
}
