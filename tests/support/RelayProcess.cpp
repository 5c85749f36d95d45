#include "support/RelayProcess.h"

#include "engine/core/Application.h"

#include <fmt/format.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace {

std::vector<std::string> CommandWith(std::vector<std::string> options) {
    options.insert(options.begin(), {Application::ProgramDir() / "tumblerun-relay", "--port", "0"});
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
