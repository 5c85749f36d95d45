/*
 * Tests whether a loopback port is free by listening on it and, if it is, launches the relay
 * program there, detached from this process.
 */
#include "platform/multiplayer/LocalRelay.h"

#include "engine/core/Application.h"
#include "engine/core/Config.h"
#include "engine/core/Console.h"
#include "platform/Process.h"
#include "platform/multiplayer/wire/Transport.h"

#include <fmt/format.h>

void StartLocalRelayIfAbsent(Wire::Address address) {
    if (!address.IsLoopback() || !Config::Flag("multiplayer.localRelay.start"))
        return;
    // Should two games both find the port free, the slower one's relay cannot bind it and ends.
    if (const bool portIsFree = Wire::Transport::Listen(address, 1, 1, 1) != nullptr; !portIsFree)
        return;

    // Only a bool is kept from the probe, since a listener that lived on would hold the port that
    // the relay must bind.
    const std::string program = Application::ProgramDir() / "tumblerun-relay";
    const std::error_code error =
        StartDetached({program, "--bind", Wire::HostText(address), "--port", std::to_string(address.Port),
                       "--idle-exit", fmt::to_string(Config::Number("multiplayer.localRelay.idleSeconds"))});
    // Only a warning, because `RelayLink` asks again about a second later for as long as no relay
    // has answered.
    if (error)
        Console::Warning(fmt::format("Could not start {}: {}", program, error.message()));
}
