/*
 * Turns the command line into an `Options` value by binding each CLI11 option to a field or to a
 * small function that fills one. Defaults are set before parsing, so an option that is not given
 * leaves its field as it was. Validators refuse bad values during the parse, and such errors end
 * in one handler that prints a message and gives the exit code for bad usage.
 */
#include "app/Options.h"

#include "engine/core/Console.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <map>

namespace {

constexpr int MinSide = 120;
constexpr int MaxSide = 8192;
// A finite limit also refuses "inf".
constexpr double MaxSeconds = 1e9;

std::filesystem::path DefaultDataDir() {
    // A variable that is set but empty counts as not set.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome)
        return std::filesystem::path(dataHome) / "tumblerun";
    const char* home = std::getenv("HOME");
    // Without HOME the folder is relative to the working directory.
    return std::filesystem::path(home ? home : ".") / ".local/share/tumblerun";
}

void ParseSize(const std::string& text, LaunchOptions& launch) {
    char extra = 0;
    // The result counts the parts read, and `%c` is there to catch anything trailing: "720x1280"
    // gives 2, "720x1280px" gives 3 and "720" gives 1. Five digits at most keep a number within
    // `int`; of "1234567x800" only 12345 is read, and then the missing "x" ends the scan at 1.
    const bool wellFormed = std::sscanf(text.c_str(), "%5dx%5d%c", &launch.Width, &launch.Height, &extra) == 2;
    // Checking the shorter side against the minimum and the longer against the maximum covers
    // both: "100x900" fails as 100 is below 120.
    if (!wellFormed || std::min(launch.Width, launch.Height) < MinSide ||
        std::max(launch.Width, launch.Height) > MaxSide)
        throw CLI::ValidationError("--size", fmt::format("give WIDTHxHEIGHT, each from {} to {}", MinSide, MaxSide));
}

/// A number from `min` to `max`. CLI11's own range lets "nan" through, as it compares false both ways.
CLI::Validator Within(double min, double max) {
    // A CLI11 validator accepts with an empty text and refuses with a message.
    return {[=](std::string& text) {
                double value = 0;
                if (CLI::detail::lexical_cast(text, value) && value >= min && value <= max)
                    return std::string();
                return fmt::format("Value {} not in range {} to {}", text, min, max);
            },
            ""};
}

/// CLI11 reads an empty value of an optional number as no value at all.
CLI::Validator NotEmpty() {
    return {[](std::string& text) { return text.empty() ? std::string("give a whole number") : std::string(); }, ""};
}

} // namespace

std::variant<Options, int> ParseOptions(int argc, char** argv) {
    // Serves both the check and the lookup, so a new device needs only a row here. The check runs
    // before the option's function, which is why `at` finds the name.
    const std::map<std::string, Device> devices{{"desktop", Device::Desktop},
                                                {"android", Device::Android},
                                                {"iphone", Device::IPhone},
                                                {"editor", Device::Editor},
                                                {"other", Device::Other}};
    Options options;
    // The option functions below hold references to these locals, which is sound because parsing
    // ends before this function returns.
    LaunchOptions& launch = options.Launch;
    launch.DataDir = DefaultDataDir();

    CLI::App app("Tumblerun: hold to run, let go to stop, and try to stay on your feet.", "tumblerun");
    // The two texts are joined at compile time, so `TUMBLERUN_VERSION` has to be a string literal.
    app.set_version_flag("--version", "Tumblerun " TUMBLERUN_VERSION);
    app.add_option_function<std::string>(
           "--device", [&](const std::string& name) { launch.Platform = devices.at(name); },
           "The platform the game is told it is on (default desktop)")
        ->check(CLI::IsMember(devices));
    app.add_option("--scene", options.Scene, "The first scene (default Loading)")->type_name("NAME");
    app.add_option("--data-dir", launch.DataDir, "Where progress is kept (default $XDG_DATA_HOME/tumblerun)")
        ->type_name("DIR");
    app.add_option("--config", launch.ConfigFile, "JSON to lay over assets/config.json")->type_name("FILE");
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { ParseSize(text, launch); },
           "The window's size (default 9:16, fitting the screen)")
        ->type_name("WxH");
    app.add_option("--seed", launch.Seed, "The start-up seed of the random generators")->check(NotEmpty());
    app.add_flag("--autoplay", launch.Autoplay, "Let the game play itself");
    app.add_flag("--headless", launch.Headless, "No window or sound; frames of 1/60 s as fast as they go");
    app.add_option("--seconds", options.Seconds, "Quit after this many seconds of frames")
        ->check(Within(0, MaxSeconds));
    app.add_option("--screenshot", options.Screenshot, "Write the last frame as PNG")->type_name("FILE");

    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& done) {
        // Help and the version arrive as `CLI::Success`, which is itself a `ParseError` and so has
        // to be caught first. `exit` prints the text and returns 0.
        return app.exit(done);
    } catch (const CLI::ParseError& error) {
        // The `ValidationError` from `ParseSize` ends up here too.
        Console::Error(fmt::format("{}; see --help", error.what()));
        return BadUsageExitCode;
    }
    return options;
}
