/*
 * Writes a configuration into a temporary folder and builds the launch options that point a
 * headless game at both.
 */
#include "abuse/Sandbox.h"

#include "engine/core/FatalError.h"
#include "engine/core/Files.h"

namespace {

constexpr int ClosedPort = 9;

// Doubled braces are literal ones to fmt; the three single pairs take the filming flag, the port
// and the timeout.
constexpr std::string_view Configuration = R"({{
    "time": {{"host": "", "daytimeHost": ""}},
    "capture": {{"headless": {}}},
    "multiplayer": {{
        "regions": {{"us": {{"port": {}}}}},
        "timeoutSeconds": {},
        "localRelay": {{"start": false}},
        "headlessSpeed": 10
    }}
}})";

} // namespace

Sandbox::Sandbox(const Setup& setup)
    : Options{.Platform = setup.Platform,
              .DataDir = Folder.Path() / "data",
              .ConfigFile = Folder.Path() / "config.json",
              .Seed = setup.Seed,
              .Headless = true},
      Relayed(setup.RelayPort) {
    // Without a relay the game tries ClosedPort and gives up after 0.1 s, whatever LinePatience
    // says.
    const std::string text = fmt::format(Configuration, setup.FilmKnockouts, setup.RelayPort.value_or(ClosedPort),
                                         Relayed ? setup.LinePatience : 0.1);
    if (const WriteError error = WriteFile(Options.ConfigFile, text))
        throw FatalError(fmt::format("cannot write {}: {}", error.File.string(), error.Code.message()));
}
