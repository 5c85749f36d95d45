#include "RelayWatch.h"

#include <fmt/format.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

using namespace std::chrono_literals;

RelayWatch::RelayWatch(int pid) : Pid(pid) {
    Worker = std::jthread([this](const std::stop_token& stop) {
        for (; !stop.stop_requested(); std::this_thread::sleep_for(100ms))
            for (long kib = ResidentKiB(), most = MostKiB; kib > most && !MostKiB.compare_exchange_weak(most, kib);)
                ;
    });
}

RelayWatch::~RelayWatch() = default;

std::optional<double> RelayWatch::Memory() const {
    const long kib = ResidentKiB();
    return kib < 0 ? std::nullopt : std::optional(double(kib) / 1024);
}

double RelayWatch::ProcessorSeconds() const {
    std::ifstream stat(fmt::format("/proc/{}/stat", Pid));
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The name, in parentheses, may hold spaces; the user and system times are the 12th and 13th fields after it.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    long ticks = 0;
    for (int at = 0; at < 13 && fields >> field; ++at)
        if (at >= 11)
            ticks += std::stol(field);
    return double(ticks) / double(sysconf(_SC_CLK_TCK));
}

long RelayWatch::ResidentKiB() const {
    std::ifstream status(fmt::format("/proc/{}/status", Pid));
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:"))
            return std::stol(line.substr(6));
    return -1;
}
