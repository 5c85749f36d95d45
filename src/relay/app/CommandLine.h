#pragma once

#include <CLI/CLI.hpp>

#include <cstdio>
#include <optional>

inline constexpr int BadUsageExitCode = 2;

/// Reads the options. Returns the exit code when there is nothing to run: after help, the version or a bad option.
inline std::optional<int> ParseCommandLine(CLI::App& app, int argc, char** argv) {
    try {
        app.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::ParseError& outcome) {
        if (outcome.get_exit_code() == 0)
            return app.exit(outcome);
        std::fprintf(stderr, "error: %s; see --help\n", outcome.what());
        return BadUsageExitCode;
    }
}
