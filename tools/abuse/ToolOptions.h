#pragma once

#include <CLI/CLI.hpp>

#include <thread>

/// The command line of a tool that runs trials side by side.
class ToolOptions : public CLI::App {
public:
    int Jobs = int(std::max(1u, std::thread::hardware_concurrency()));

    ToolOptions(std::string name, std::string purpose) : App(std::move(purpose), std::move(name)) {
        AddNumber("--jobs", Jobs, 1, "Games at the same time");
    }

    void AddNumber(std::string name, int& value, int least, std::string meaning) {
        add_option(std::move(name), value, std::move(meaning))
            ->capture_default_str()
            ->check(CLI::Range(least, 1'000'000).description(""));
    }

    /// Ends the program after help or a bad option.
    void Read(int argc, char** argv) {
        constexpr int BadUsageExitCode = 2;
        try {
            parse(argc, argv);
        } catch (const CLI::ParseError& error) {
            std::exit(exit(error) == 0 ? EXIT_SUCCESS : BadUsageExitCode);
        }
    }
};
