#include "Spoilage.h"
#include "abuse/Monkey.h"
#include "abuse/ToolOptions.h"
#include "abuse/Trial.h"
#include "abuse/WayOut.h"
#include "engine/core/FatalError.h"
#include "engine/core/Format.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "game/foundation/Settings.h"
#include "game/gameplay/Layers.h"

namespace {

constexpr std::array Platforms{Device::Desktop, Device::Android, Device::IPhone};
constexpr int MostFlings = 100;
constexpr float ProofOfRunning = 2; ///< Along the course.

struct Case {
    std::string Name;
    std::function<void(const std::filesystem::path& dataDir)> Spoil;
};

std::vector<Case> Cases(int mixtures) {
    const std::vector<BadValue> values = BadValues();
    std::vector<Case> cases;
    for (const BadValue& value : values)
        cases.push_back(
            {"every key " + value.Name, [=](const auto& dir) { WritePrefs(dir, [&] { return value.Json; }); }});
    // One such value costs its key, so it is tried alone.
    for (const BadValue& value : UnreadableValues())
        cases.push_back({"one key " + value.Name, [=](const auto& dir) {
                             bool first = true;
                             WritePrefs(dir, [&] { return std::exchange(first, false) ? value.Json : "1"; });
                         }});
    const std::vector<std::string> fileContents{"",
                                                "\xff\x01 rubbish",
                                                "[[[[",
                                                R"([1, {"a": null}])",
                                                R"({"CAMERA": [], "1": 2})",
                                                Nested(R"({"a": )", "}", 100'000)};
    for (int index = 0; index < std::ssize(fileContents); ++index)
        cases.push_back({fmt::format("every file spoilt, kind {}", index),
                         [content = fileContents[index]](const auto& dir) { SpoilFiles(dir, content); }});
    // One bad value may hide what another would do, so they are also mixed, and some keys left alone.
    for (int seed = 0; seed < mixtures; ++seed)
        cases.push_back({fmt::format("mixture {}", seed), [=](const auto& dir) {
                             Random dice(seed);
                             WritePrefs(dir, [&] { return dice.Value() < 0.2f ? "" : dice.Pick(values).Json; });
                         }});
    return cases;
}

void Press(Victim& game, std::string_view control) {
    if (!Victim::CanTap(control))
        throw FatalError(fmt::format("{} cannot be pressed", control));
    game.Tap(control);
    game.RunSeconds(1);
}

void PlayFromTitle(Victim& game, GameMode mode) {
    Press(game, "BtnMode");
    Press(game, Format("ModeMenu/Btn{0}", mode));
    // The stored avatar may be a locked one, and the first of the row never is.
    for (int flings = 0; flings < MostFlings && !Victim::CanTap("BtnPlay"); ++flings) {
        game.Drag(Screen::Size() * Vector2{0.1f, 0.5f}, Screen::Size() * Vector2{0.9f, 0.5f});
        game.RunSeconds(2);
    }
    Press(game, "BtnPlay");
}

bool RunsAlongTheCourse(Victim& game) {
    for (int second = 0; second < 60; ++second) {
        if (Victim::CanTap("BtnOk"))
            game.Tap("BtnOk");
        game.Hold();
        game.RunSeconds(1);
        game.Release();
        if (Settings::IsGameplay() && Scene::FindWithTag(Tags::Player)->Position().x > ProofOfRunning)
            return true;
    }
    return false;
}

void BootAndPlay(Victim& game, int seed, int seconds) {
    // The game is right to complain of what it finds.
    game.ToleratesErrors = true;
    Trial::TrustClock(1);
    game.RunSeconds(8);
    FindWayOut(game);
    PlayFromTitle(game, GameMode::Endless);
    if (!RunsAlongTheCourse(game))
        throw FatalError("the avatar does not run");
    FindWayOut(game);
    // The campaign may count as finished, so it need not start.
    PlayFromTitle(game, GameMode::Challenge);
    RunsAlongTheCourse(game);
    FindWayOut(game);
    Monkey(game, seed).Play(seconds);
    FindWayOut(game);
}

} // namespace

int main(int argc, char** argv) {
    int mixtures = 60;
    int seconds = 60;
    std::string only;
    ToolOptions app("spoil-store", "Boots and plays the game on stores whose every key holds garbage or an extreme.");
    app.AddNumber("--mixtures", mixtures, 0, "Further stores, with another value in each key");
    app.AddNumber("--seconds", seconds, 0, "Of random play on each store, after a run in Endless and in Challenge");
    app.add_option("--only", only, "The stores whose names hold this text");
    app.Read(argc, argv);

    const std::vector<Case> cases = Cases(mixtures);
    std::vector<int> chosen;
    for (int index = 0; index < std::ssize(cases); ++index)
        if (cases[index].Name.find(only) != std::string::npos)
            chosen.push_back(index);

    const int failures = Trial::CountFailures(int(chosen.size()), app.Jobs, [&](int job) {
        const int seed = chosen[job];
        const Sandbox sandbox({.Seed = seed, .Platform = Platforms[seed % Platforms.size()]});
        cases[seed].Spoil(sandbox.Launch().DataDir);
        return Trial::Run(cases[seed].Name, sandbox, [&](Victim& game) { BootAndPlay(game, seed, seconds); });
    });
    fmt::print("{} of {} stores of {} keys booted and played\n", std::ssize(chosen) - failures, chosen.size(),
               StoredKeys().size());
    return failures == 0 && !chosen.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
