/*
 * Turns the command line into a Brief, runs the chosen subject in a Studio and reports success or
 * failure as the exit code. Options that name a language or a theme are read as text, checked
 * against a map and then looked up in it. The game's data goes to a temporary folder that is
 * removed once the Studio is gone.
 */
#include "Studio.h"
#include "Subject.h"
#include "engine/core/Console.h"
#include "engine/core/FatalError.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <unistd.h>

namespace {

// Pads the names to twelve characters, so that the descriptions line up in the help text.
std::string ListOfSubjects() {
    std::string list = "Subjects:";
    for (const auto& [name, subject] : Subject::All())
        list += fmt::format("\n  {:<12}{}", name, subject->Description);
    return list;
}

// The Studio lives inside the try block, so it is destroyed before main removes the scratch
// folder. A FatalError becomes an exit code here, which lets main reach that removal after a
// failure too.
int Shoot(const Subject& subject, const Brief& brief, const std::filesystem::path& scratch) {
    try {
        Studio studio(brief, scratch);
        subject.Run(studio);
        return EXIT_SUCCESS;
    } catch (const FatalError& error) {
        Console::Error(error.what());
        return EXIT_FAILURE;
    }
}

} // namespace

int main(int argc, char** argv) {
    std::string name;
    Brief brief;
    // Starts from the defaults in Brief, which therefore hold when --size is not given.
    std::pair size(brief.Width, brief.Height);

    CLI::App app("Draws the game's art to PNG files, without a window.", "gallery");
    // The subjects enter themselves in the map as their constants are constructed, before main
    // asks for the list.
    app.footer(ListOfSubjects());
    app.add_option("subject", name, "What to picture")->required()->check(CLI::IsMember(Subject::All()));
    app.add_option("dir", brief.Folder, "Where to write the pictures")->required();
    app.add_option("--only", brief.Only, "Only what has one of these in its name")->delimiter(',');
    app.add_option("--size", size, "The screen's size (default 540x960)")
        ->delimiter('x')
        ->type_name("WxH")
        ->check(CLI::Range(16, 8192).description(""));
    app.add_option("--seed", brief.Seed, "The start-up seed (default 1)");
    std::map<std::string, Language> languages;
    for (const Language known : EnumValues<Language>())
        languages[ToString(known)] = known;
    // A value of the enumeration that must not be offered as a choice.
    languages.erase(ToString(Language::metadata));
    std::string language = ToString(brief.Lang);
    app.add_option("--language", language, "The language of the screens (default enUS)")
        ->check(CLI::IsMember(languages));
    std::map<std::string, ThemeRsc> themes;
    for (const ThemeRsc known : EnumValues<ThemeRsc>())
        themes.emplace(ToString(known), known);
    std::string theme(ToString(brief.Theme));
    app.add_option("--theme", theme, "The theme of the chunks (default Default)")->check(CLI::IsMember(themes));
    app.add_flag("--low", brief.LowDetail, "Draw at low detail");
    // Returns from main on a parse error or a request for help, before a scratch folder exists.
    CLI11_PARSE(app, argc, argv);
    // The lookups cannot miss: the text is either the default's own name or one that IsMember let
    // through.
    brief.Lang = languages.at(language);
    brief.Theme = themes.at(theme);
    std::tie(brief.Width, brief.Height) = size;

    // The process id keeps galleries that run at the same time out of each other's folders.
    const auto scratch = std::filesystem::temp_directory_path() / fmt::format("tumblerun-gallery-{}", getpid());
    const int exitCode = Shoot(*Subject::All().at(name), brief, scratch);
    remove_all(scratch);
    return exitCode;
}
