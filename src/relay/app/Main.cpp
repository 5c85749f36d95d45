#include "platform/multiplayer/wire/Transport.h"
#include "platform/multiplayer/wire/Waiting.h"
#include "relay/Relay.h"
#include "relay/app/CommandLine.h"

#include <fmt/format.h>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

constexpr std::chrono::milliseconds LongestWait{20};
constexpr std::size_t TrimBytes = 8 << 20;

volatile std::sig_atomic_t Stopping = false;

struct Options {
    std::string Bind = "127.0.0.1";
    int Port = Wire::DefaultPort;
    double IdleExit = 0;
    RelayLimits Limits;
};

void Declare(CLI::App& app, Options& options) {
    app.option_defaults()->always_capture_default();
    app.set_version_flag("--version", "Tumblerun relay " TUMBLERUN_VERSION);
    app.add_option("--bind", options.Bind, "The address to listen on; 0.0.0.0 hosts for other machines")
        ->type_name("ADDRESS");
    app.add_option("--port", options.Port, "The UDP port; 0 takes any free one")->check(CLI::Range(0, 65535));
    app.add_option("--idle-exit", options.IdleExit, "End after this many seconds with nobody connected; 0 never does")
        ->check(CLI::Range(0.0, 1e9).description(""));
    app.add_option("--max-clients", options.Limits.Clients, "Players at once")
        ->check(CLI::Range(0, RelayLimits::MostClients));
    app.add_option("--max-per-address", options.Limits.ClientsPerAddress, "Players from one address, except 127.0.0.1")
        ->check(CLI::Range(1, RelayLimits::MostClients));
    app.add_option("--max-per-network", options.Limits.ClientsPerNetwork,
                   "Players from the addresses of one /24, except 127.0.0.1")
        ->check(CLI::Range(1, RelayLimits::MostClients));
    app.add_option("--max-message", options.Limits.MessageBytes, "Bytes in one message")
        ->check(CLI::Range(64, Wire::MaxWholeMessageBytes));
    app.add_option("--max-rate", options.Limits.MessagesPerSecond,
                   "Messages a second from one player, on average over ten seconds")
        ->check(CLI::Range(1, 1'000'000));
}

/// The allocator keeps what is freed for later, and a flood that has ended may leave much of it strewn among what is
/// still held. Once a second, what the relay has resident beyond what it had when it began listening and what the
/// accounts hold now is the allocator's to give back: when that is 8 MiB or more, it goes back to the system, and
/// again at most every few seconds while it stays so, since what is still held may keep whole pages until it goes too.
class MemoryReturn {
public:
    void Check(double now, const Wire::Transport& transport) {
        if (now < NextCheck)
            return;
        NextCheck = now + 1;
        const std::optional<std::size_t> resident = Resident();
        if (!resident)
            return;
        if (!Baseline)
            Baseline = *resident;
        const std::size_t held = transport.HeldBytes() + transport.WaitingBytes();
        if (*resident < *Baseline + held + TrimBytes || now < NextTrim)
            return;
        malloc_trim(0);
        NextTrim = now + TrimSpacingSeconds;
    }

private:
    static constexpr double TrimSpacingSeconds = 5;

    static std::optional<std::size_t> Resident() {
        std::FILE* file = std::fopen("/proc/self/statm", "r");
        if (!file)
            return std::nullopt;
        unsigned long size = 0, pages = 0;
        const bool read = std::fscanf(file, "%lu %lu", &size, &pages) == 2;
        std::fclose(file);
        return read ? std::optional(std::size_t(pages) * std::size_t(sysconf(_SC_PAGESIZE))) : std::nullopt;
    }

    double NextCheck = 0;
    double NextTrim = 0;
    std::optional<std::size_t> Baseline;
};

void Serve(Wire::Transport& transport, const Options& options) {
    Relay relay(transport, options.Limits);
    const auto start = std::chrono::steady_clock::now();
    double lastBusy = 0;
    MemoryReturn memory;
    while (!Stopping) {
        const double now = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        relay.Advance(now);
        transport.Poll(relay, LongestWait);
        memory.Check(now, transport);
        if (relay.ClientCount() > 0)
            lastBusy = now;
        else if (options.IdleExit > 0 && now - lastBusy >= options.IdleExit)
            return;
    }
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Brings Tumblerun players together for Versus. Its traffic is not encrypted.", "tumblerun-relay");
    Declare(app, options);
    if (const std::optional<int> exitCode = ParseCommandLine(app, argc, argv))
        return *exitCode;

    const std::optional<Wire::Address> address = Wire::Resolve(options.Bind, options.Port);
    if (!address) {
        fmt::print(stderr, "error: --bind: {} is not an IPv4 address or a known host; see --help\n", options.Bind);
        return BadUsageExitCode;
    }
    if (!Wire::Waiting::Counts()) {
        fmt::print(stderr, "error: this build cannot count what players have waiting; it must use the networking "
                           "library as a shared library\n");
        return EXIT_FAILURE;
    }
    // The spare places are for telling those who come too late why they cannot stay.
    constexpr int spare = Wire::Transport::MaxPeers - RelayLimits::MostClients;
    // The transport's bounds are wider than the relay's, so that those who come beyond the relay's are told why.
    const auto transport =
        Wire::Transport::Listen(*address, options.Limits.Clients + spare, 2 * options.Limits.ClientsPerAddress,
                                2 * options.Limits.ClientsPerNetwork);
    if (!transport) {
        fmt::print(stderr, "error: cannot listen on {}:{}; choose another --port or --bind\n", options.Bind,
                   options.Port);
        return EXIT_FAILURE;
    }

    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        std::signal(signal, [](int) { Stopping = true; });
    fmt::print("Listening on {}:{}\n", Wire::HostText(*address), transport->LocalAddress().Port);
    std::fflush(stdout);
    Serve(*transport, options);
    return EXIT_SUCCESS;
}
