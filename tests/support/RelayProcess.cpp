#include "support/RelayProcess.h"

#include "engine/core/Application.h"

#include <fmt/format.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace {

std::vector<std::string> CommandWith(std::vector<std::string> options) {
    // Tests weigh the relay's memory from outside. Under the address sanitizer freed blocks are held back a while to
    // catch late uses, by default far more of them than the relay's bounds: a little is enough to catch them. `env`
    // hands its own process over to the relay, so that the relay is the child that signals reach.
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    const std::string held = fmt::format("ASAN_OPTIONS={}{}quarantine_size_mb=8", sanitizer ? sanitizer : "",
                                         sanitizer && *sanitizer ? ":" : "");
    options.insert(options.begin(),
                   {"env", held, (Application::ProgramDir() / "tumblerun-relay").string(), "--port", "0"});
    return options;
}

} // namespace

RelayProcess::RelayProcess(std::vector<std::string> options) : Child(CommandWith(std::move(options))) {
    if (std::sscanf(Child.FirstLine().c_str(), "Listening on 127.0.0.1:%d", &Listening) != 1)
        throw std::runtime_error("the relay did not start");
}

std::string RelayProcess::Settings() const {
    return fmt::format(R"({{"multiplayer": {{"regions": {{"us": {{"port": {}}}}}, "timeoutSeconds": 5}}}})", Listening);
}

void RelayProcess::Freeze(bool frozen) const {
    Child.Signal(frozen ? SIGSTOP : SIGCONT);
}

long RelayProcess::ResidentKiB() const {
    std::ifstream status(fmt::format("/proc/{}/status", Child.Id()));
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:"))
            return std::stol(line.substr(6));
    throw std::runtime_error("the relay has ended");
}

void RelayProcess::Kill() {
    Child.End(SIGKILL);
}
