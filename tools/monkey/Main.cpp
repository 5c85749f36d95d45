#include "BrambleFramework/crypto/SecurePrefs.h"
#include "abuse/Monkey.h"
#include "abuse/ToolOptions.h"
#include "abuse/Trial.h"
#include "abuse/WayOut.h"
#include "game/foundation/Keys.h"
#include "game/foundation/events/EventManager.h"
#include "piloting/Forking.h"
#include "support/RelayProcess.h"

namespace {

/// The game is so much later each time it is started again, which brings gifts and quests round.
constexpr double HoursBetweenLaunches = 9;

const std::vector<std::pair<std::string, Device>> Devices{{"desktop", Device::Desktop},
                                                          {"android", Device::Android},
                                                          {"iphone", Device::IPhone},
                                                          {"editor", Device::Editor},
                                                          {"other", Device::Other}};

struct Plan {
    int FirstSeed = 1;
    int Seeds = 10;
    int Seconds = 3600;
    std::string DeviceName; ///< Empty takes each in turn.
    bool Faults = false;
    bool Trace = false;
};

/// What the launches of one seed have done between them.
struct Tally {
    double Seconds;
    int Launches, Deeds, Runs, WaysOut;
};

Tally* Counted = nullptr;

void CountRun() {
    ++Counted->Runs;
}

void PlayOneLaunch(Victim& game, const Plan& plan, int seed) {
    const int launch = Counted->Launches++;
    if (launch == 0 && seed % 3 != 0) {
        SecurePrefs::SetInt(Keys::Coins, 20000);
        SecurePrefs::SetInt(Keys::Shields, 20);
    }
    if (seed % 4 != 0)
        Trial::TrustClock(seed + launch * HoursBetweenLaunches);
    EventManager::OnGame.Subscribe(&CountRun);

    const double before = Counted->Seconds;
    Random dice(seed * 1000 + launch);
    Monkey monkey(game, std::int32_t(dice.Next()));
    game.ToleratesErrors = monkey.BreaksServices = plan.Faults;
    monkey.OnDeed = [&](const std::string& deed) {
        ++Counted->Deeds;
        Counted->Seconds = before + game.Played();
        if (plan.Trace)
            fmt::print("seed {} at {:.2f} s: {}  [{}]\n", seed, game.Played(), deed, Victim::Screens());
    };
    while (Counted->Seconds < plan.Seconds) {
        monkey.Play(std::min<double>(dice.Range(5.f, 120.f), plan.Seconds - Counted->Seconds));
        FindWayOut(game);
        ++Counted->WaysOut;
    }
}

bool PlaySeed(const Plan& plan, int seed, int relayPort) {
    const auto named = std::ranges::find(Devices, plan.DeviceName, &std::pair<std::string, Device>::first);
    const auto& [deviceName, device] = named != Devices.end() ? *named : Devices[seed % Devices.size()];
    const Sandbox sandbox({.Seed = seed,
                           .Platform = device,
                           .RelayPort = seed % 7 != 0 ? std::optional(relayPort) : std::nullopt,
                           .FilmKnockouts = seed % 6 == 0});
    const std::string title = fmt::format("Seed {} ({})", seed, deviceName);
    const auto tally = Forking::Share<Tally>();
    Counted = tally.get();

    while (Counted->Seconds < plan.Seconds)
        if (!Trial::Run(title, sandbox, [&](Victim& game) { PlayOneLaunch(game, plan, seed); }))
            return false;
    fmt::print("{} passed: {:.0f} s, {} deeds, {} runs, {} ways out, {} launches\n", title, Counted->Seconds,
               Counted->Deeds, Counted->Runs, Counted->WaysOut, Counted->Launches);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    Plan plan;
    ToolOptions app("monkey",
                    "Plays the game without a window by random taps, drags, keys, focus changes and resizes.");
    app.footer(
        "A seed fails on a crash, a hang, an error entry, or a screen from which a finger cannot get back to the\n"
        "title. When the monkey quits, the game is started again on the same store. Seeds that run at the same\n"
        "time share a relay and may meet in Versus, which is the one thing that a seed does not repeat.");
    app.AddNumber("--first-seed", plan.FirstSeed, 0, "Decides the course, the deeds, and what the player starts with");
    app.AddNumber("--seeds", plan.Seeds, 1, "How many to play");
    app.AddNumber("--seconds", plan.Seconds, 1, "Of frames, for each seed");
    app.add_option("--device", plan.DeviceName, "(default each in turn)")->check(CLI::IsMember(Devices));
    app.add_flag("--faults", plan.Faults, "Make the services fail at random too, and so allow error entries");
    app.add_flag("--trace", plan.Trace, "Print everything that it does");
    app.Read(argc, argv);

    const RelayProcess relay;
    const int failures = Trial::CountFailures(
        plan.Seeds, app.Jobs, [&](int index) { return PlaySeed(plan, plan.FirstSeed + index, relay.Port()); });
    fmt::print("{} of {} seeds passed\n", plan.Seeds - failures, plan.Seeds);
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
