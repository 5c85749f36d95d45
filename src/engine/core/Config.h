#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// Every host, port, link, identifier and key: assets/config.json with the user's file laid over it.
/// Settings are named by their dotted path, as in "time.host". One that is absent reads as empty, 0 or false.
class Config {
public:
    /// A file that cannot be read, holds more than 1 MiB, or gives a setting a value of the wrong kind, is a
    /// `FatalError`.
    static void Load(const std::filesystem::path& overlay);

    static std::string Text(std::string_view name);
    static int Int(std::string_view name);
    static double Number(std::string_view name);
    static bool Flag(std::string_view name);
    /// The names inside a group of settings, in the order written.
    static std::vector<std::string> Names(std::string_view group);
};
