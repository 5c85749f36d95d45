#pragma once

#include "engine/core/Application.h"

#include <optional>
#include <string>
#include <variant>

/// What the command line asks for.
struct Options {
    LaunchOptions Launch;
    std::string Scene = "Loading";
    std::optional<double> Seconds;    ///< Quit after this much time in frames.
    std::filesystem::path Screenshot; ///< Where to write the last frame; may be empty.
};

inline constexpr int BadUsageExitCode = 2;

/// The options, or the exit code when there is nothing to run: after help, the version or a bad option.
std::variant<Options, int> ParseOptions(int argc, char** argv);
