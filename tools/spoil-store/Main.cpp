#include "Spoilage.h"
#include "abuse/Monkey.h"
#include "abuse/ToolOptions.h"
#include "abuse/Trial.h"
#include "abuse/WayOut.h"
#include "engine/core/FatalError.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "game/foundation/Keys.h"
#include "game/foundation/Settings.h"
#include "game/foundation/currency/Coins.h"
#include "game/gameplay/Layers.h"

namespace {

constexpr std::array Platforms{Device::Desktop, Device::Android, Device::IPhone};
constexpr int MostFlings = 100;
constexpr float ProofOfRunning = 2; ///< Along the course.

struct Case {
    std::string Name;
    std::function<void(const std::filesystem::path& dataDir)> Spoil;
    /// The store is a player's with coins, one member or byte of which is spoilt, and the coins must be kept.
    bool KeepsCoins = false;
    /// The player chose to be signed in to the game services, on a phone, and stays so.
    bool KeepsSignIn = false;
};

void Rewrite(const std::filesystem::path& dataDir, std::string_view text) {
    if (const WriteError error = WriteFile(dataDir / Prefs::FileName, text))
        throw FatalError(fmt::format("cannot write {}: {}", error.File.string(), error.Code.message()));
}

/// The store on one line, as the game writes one of a great many members.
std::string OnOneLine(std::string text) {
    for (std::size_t at = 0; (at = text.find('\n', at)) < text.size() - 1;)
        text.erase(at, text.find_first_not_of(' ', at + 1) - at);
    return text;
}

/// A player's store with one member's text, or the file's end, changed as a hostile disk might: each leaves the coins.
std::vector<Case> PlayerCases() {
    const auto withMember = [](std::string member) {
        return [member = std::move(member)](const std::filesystem::path& dir) {
            WritePlayer(dir);
            std::string text = ReadFile(dir / Prefs::FileName).value();
            text.insert(text.rfind('}'), fmt::format(",\n  {}\n", member));
            Rewrite(dir, text);
        };
    };
    // The comma after the first member is lost, or joined by a stray byte: the file is no JSON, each other member is.
    const auto atFirstComma = [](std::string replacement) {
        return [replacement = std::move(replacement)](const std::filesystem::path& dir) {
            WritePlayer(dir);
            std::string text = ReadFile(dir / Prefs::FileName).value();
            text.replace(text.find(",\n"), 1, replacement);
            Rewrite(dir, text);
        };
    };
    // The store on one line, as the game writes one of a great many members, and its first member spoilt.
    const auto onOneLine = [](std::string replacement) {
        return [replacement = std::move(replacement)](const std::filesystem::path& dir) {
            WritePlayer(dir);
            std::string text = OnOneLine(ReadFile(dir / Prefs::FileName).value());
            text.replace(text.find(','), 0, replacement);
            Rewrite(dir, text);
        };
    };
    // One byte where the file begins, or where the first member's line ends.
    const auto atByte = [](bool begins, char replacement) {
        return [begins, replacement](const std::filesystem::path& dir) {
            WritePlayer(dir);
            std::string text = ReadFile(dir / Prefs::FileName).value();
            text[begins ? 0 : text.find(",\n") + 1] = replacement;
            Rewrite(dir, text);
        };
    };
    // On one line, behind an object that repeats the store's own names, and with a stray byte in a later member.
    const auto behindObject = [](const std::filesystem::path& dir) {
        WritePlayer(dir);
        std::string text = OnOneLine(ReadFile(dir / Prefs::FileName).value());
        text.insert(1, fmt::format(R"("old":{{"{}":"AAAA","{}":1}},)", Keys::Coins, Keys::UserIdGen));
        const std::string spoilt = fmt::format(R"("{}": 1)", Keys::TuteMoveTouch);
        text.insert(text.find(spoilt) + spoilt.size(), "x");
        Rewrite(dir, text);
    };
    // The coins last, and a spoilt line after them that begins with a digit, as the rest of a number would.
    const auto digitAfterCoins = [](const std::filesystem::path& dir) {
        WritePlayer(dir);
        std::string text = ReadFile(dir / Prefs::FileName).value();
        const std::size_t begin = text.find(fmt::format("\"{}\"", Keys::Coins));
        const std::size_t end = text.find(",\n", begin);
        const std::string coins = text.substr(begin, end - begin);
        text.erase(begin, end + 4 - begin);
        text.insert(text.rfind("\n}"), fmt::format(",\n  {}\n  7x", coins));
        Rewrite(dir, text);
    };
    // A brace where the first value begins, and a stray one after the closing brace, which then seems to close it.
    const auto braceAroundAll = [](const std::filesystem::path& dir) {
        WritePlayer(dir);
        std::string text = ReadFile(dir / Prefs::FileName).value();
        text.insert(text.find(": ") + 2, "{");
        Rewrite(dir, text + "}");
    };
    // On one line, bytes that are no JSON between the comma after the coins and one more.
    const auto junkAfterCoins = [](const std::filesystem::path& dir) {
        WritePlayer(dir);
        std::string text = OnOneLine(ReadFile(dir / Prefs::FileName).value());
        text.insert(text.find(',', text.find(fmt::format("\"{}\"", Keys::Coins))) + 1, std::string(4, '\0') + ",");
        Rewrite(dir, text);
    };
    // Cut short, and a stray brace in its first value, which then seems to close it.
    const auto cutAfterBrace = [](const std::filesystem::path& dir) {
        WritePlayer(dir);
        std::string text = ReadFile(dir / Prefs::FileName).value();
        text.insert(text.find(": ") + 3, "}");
        Rewrite(dir, text.substr(0, text.size() * 9 / 10));
    };
    // Bytes of an older store after the closing brace, one of its members under the coins' name.
    const auto olderAfterEnd = [](const std::filesystem::path& dir) {
        WritePlayer(dir);
        Rewrite(dir,
                ReadFile(dir / Prefs::FileName).value() + fmt::format("A==\",\n  \"{}\": \"AAAA\"\n}}\n", Keys::Coins));
    };
    // `spoil` done to the store, and bytes of an older store after its closing brace, one of them under the coins'
    // name.
    const auto olderAfter = [](std::function<void(std::string&)> spoil) {
        return [spoil = std::move(spoil)](const std::filesystem::path& dir) {
            WritePlayer(dir);
            std::string text = ReadFile(dir / Prefs::FileName).value();
            spoil(text);
            Rewrite(dir, text + fmt::format("  \"{}\": \"AAAA\"\n}}\n", Keys::Coins));
        };
    };
    // The first value and its comma lost to `opener` and blanks, as six bytes can turn a number into a brace, and then
    // what `spoil` does.
    const auto openerForFirstValue = [](std::string opener, std::function<void(std::string&)> spoil) {
        return [opener = std::move(opener), spoil = std::move(spoil)](const std::filesystem::path& dir) {
            WritePlayer(dir);
            std::string text = ReadFile(dir / Prefs::FileName).value();
            const std::size_t value = text.find(": ") + 2, comma = text.find(",\n");
            text.replace(value, comma + 1 - value, opener + std::string(comma + 1 - value - opener.size(), ' '));
            spoil(text);
            Rewrite(dir, text);
        };
    };
    // The line end before the closing brace becomes `closer`.
    const auto closingBefore = [](std::string closer) {
        return [closer = std::move(closer)](std::string& text) { text.replace(text.rfind("\n}"), 1, closer); };
    };
    // A brace after the shields' text, and bytes of an older store after the closing brace.
    const auto afterShieldsAndEnd = [](std::string& text) {
        text.insert(text.find(",\n", text.find(fmt::format("\"{}\"", Keys::Shields))), "}");
        text += fmt::format("A==\",\n  \"{}\": \"AAAA\"\n}}\n", Keys::Coins);
    };
    // The shields' name spoilt into the coins', as one bit turns the one into the other.
    const auto shieldsAsCoins = [](const std::filesystem::path& dir) {
        WritePlayer(dir);
        std::string text = ReadFile(dir / Prefs::FileName).value();
        const std::string shields = fmt::format("\"{}\"", Keys::Shields);
        text.replace(text.find(shields), shields.size(), fmt::format("\"{}\"", Keys::Coins));
        Rewrite(dir, text);
    };
    std::vector<Case> cases{
        {"a player's store, as the game writes it", [](const std::filesystem::path& dir) { WritePlayer(dir); }},
        {"a player's store, one member null", withMember(R"("extra": null)")},
        {"a player's store, one text a lone surrogate", withMember(R"("extra": "\ud800")")},
        {"a player's store, one text a byte of no UTF-8", withMember("\"extra\": \"\xff\"")},
        {"a player's store, one name a byte of no UTF-8", withMember("\"e\xffxtra\": 1")},
        {"a player's store, one text with a NUL", withMember(std::string("\"extra\": \"a\0b\"", 14))},
        {"a player's store, one text with a tab", withMember("\"extra\": \"a\tb\"")},
        {"a player's store, one bare NaN", withMember(R"("extra": NaN)")},
        {"a player's store, one byte after it",
         [](const std::filesystem::path& dir) {
             WritePlayer(dir);
             Rewrite(dir, ReadFile(dir / Prefs::FileName).value() + "x");
         }},
        {"a player's store, a stray closing brace after its first member", atFirstComma("},")},
        {"a player's store, a stray opening bracket after its first member", atFirstComma("[,")},
        {"a player's store, a stray quote after its first member", atFirstComma("\",")},
        {"a player's store, the comma after its first member lost", atFirstComma("")},
        {"a player's store on one line, as the game writes it", onOneLine("")},
        {"a player's store on one line, a stray byte in its first member", onOneLine("x")},
        {"a player's store on one line, a stray quote in its first member", onOneLine("\"")},
        {"a player's store on one line, a stray bracket in its first member", onOneLine("]")},
        {"a player's store on one line behind an object of the same names", behindObject},
        {"a player's store, a spoilt line after its last member that begins with a digit", digitAfterCoins},
        {"a player's store, a brace where its first value begins and one after it", braceAroundAll},
        {"a player's store on one line, bytes of no JSON between two commas after its coins", junkAfterCoins},
        {"a player's store cut short, a stray brace in its first member", cutAfterBrace},
        {"a player's store, bytes of an older one after its closing brace", olderAfterEnd},
        {"a player's store, its opening brace spoilt", atByte(true, ' ')},
        {"a player's store, the line break after its first member spoilt", atByte(false, 'x')},
        {"a player's store, a brace in place of its first value and one before its closing brace",
         openerForFirstValue("{", closingBefore("}"))},
        {"a player's store, a brace in place of its first value on a line of its own, and one before its closing brace",
         openerForFirstValue("\n{", closingBefore("}"))},
        {"a player's store, a brace in place of its first value, and one and a stray byte before its closing brace",
         openerForFirstValue("{", closingBefore("}x"))},
        {"a player's store, a bracket and a brace in place of its first value, and their pair before its closing brace",
         openerForFirstValue("[{", closingBefore("}]"))},
        {"a player's store, a brace in place of its first value and one after its shields, and an older one's end "
         "after it",
         openerForFirstValue("{", afterShieldsAndEnd)},
        {"a player's store, its closing brace turned into a comma, and an older one's end after it",
         olderAfter([](std::string& text) { text[text.rfind('}')] = ','; })},
        {"a player's store, a brace and a zero in place of the comma and line end after its first member",
         [](const std::filesystem::path& dir) {
             WritePlayer(dir);
             std::string text = ReadFile(dir / Prefs::FileName).value();
             text.replace(text.find(",\n"), 2, std::string("}\0", 2));
             Rewrite(dir, text);
         }},
        {"a player's store within a list",
         [](const std::filesystem::path& dir) {
             WritePlayer(dir);
             Rewrite(dir, "[" + ReadFile(dir / Prefs::FileName).value() + "]\n");
         }},
        {"a player's store, its shields named as its coins", shieldsAsCoins}};
    for (const double share : {0.25, 0.5, 0.9})
        cases.push_back({fmt::format("a player's store, cut at {:.0f}%", share * 100), [share](const auto& dir) {
                             WritePlayer(dir);
                             const std::string text = ReadFile(dir / Prefs::FileName).value();
                             Rewrite(dir, text.substr(0, std::size_t(share * double(text.size()))));
                         }});
    for (Case& spoilt : cases)
        spoilt.KeepsCoins = true;
    // The game services' own database, spoilt, costs the services at most, not the player's choice to use them.
    for (const auto& [name, content] : {std::pair<std::string, std::string>{"as it was", ""},
                                        {"cut short", "SQLite format 3"},
                                        {"of rubbish", std::string(5000, 'x')}})
        cases.push_back({fmt::format("a player's store, the services' database {}", name),
                         [content](const std::filesystem::path& dir) {
                             WritePlayer(dir);
                             std::string text = ReadFile(dir / Prefs::FileName).value();
                             text.insert(text.rfind('}'), fmt::format(",\n  \"{}\": 1\n", Keys::AutoSignIn));
                             Rewrite(dir, text);
                             if (content.empty())
                                 return;
                             if (const WriteError error = WriteFile(dir / "services.db", content))
                                 throw FatalError(fmt::format("cannot write {}", error.File.string()));
                         },
                         true, true});
    return cases;
}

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
    for (Case& spoilt : PlayerCases())
        cases.push_back(std::move(spoilt));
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
    std::string player;
    app.add_option("--write-player", player, "Only lay a player's store with coins and progress in this data folder");
    app.Read(argc, argv);
    if (!player.empty()) {
        WritePlayer(player);
        return EXIT_SUCCESS;
    }

    const std::vector<Case> cases = Cases(mixtures);
    std::vector<int> chosen;
    for (int index = 0; index < std::ssize(cases); ++index)
        if (cases[index].Name.find(only) != std::string::npos)
            chosen.push_back(index);

    const int failures = Trial::CountFailures(int(chosen.size()), app.Jobs, [&](int job) {
        const int seed = chosen[job];
        const Sandbox sandbox(
            {.Seed = seed, .Platform = cases[seed].KeepsSignIn ? Device::Android : Platforms[seed % Platforms.size()]});
        cases[seed].Spoil(sandbox.Launch().DataDir);
        return Trial::Run(cases[seed].Name, sandbox, [&](Victim& game) {
            if (cases[seed].KeepsCoins) {
                game.ToleratesErrors = true;
                game.RunSeconds(8);
                if (Coins::Get() != PlayersCoins)
                    throw FatalError(fmt::format("the player's {} coins came back as {}", PlayersCoins, Coins::Get()));
                if (cases[seed].KeepsSignIn && Prefs::GetInt(Keys::AutoSignIn, 1) != 1)
                    throw FatalError("the player's choice to sign in to the game services was turned off");
            }
            BootAndPlay(game, seed, seconds);
        });
    });
    fmt::print("{} of {} stores of {} keys booted and played\n", std::ssize(chosen) - failures, chosen.size(),
               StoredKeys().size());
    return failures == 0 && !chosen.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
