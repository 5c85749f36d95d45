/*
 * Holds the launch options and the quit flag for the whole process, and finds the assets relative
 * to the executable. Reading an asset goes through the path lookup, and either a failed search or
 * a failed read ends in a fatal error.
 */
#include "engine/core/Application.h"

#include "engine/core/Console.h"
#include "engine/core/FatalError.h"
#include "engine/core/Files.h"

#include <SDL_error.h>
#include <SDL_misc.h>
#include <fmt/format.h>

#include <atomic>

namespace {

std::atomic<bool> Quitting = false;

// The first folder that contains config.json wins, so the order of the places matters.
std::filesystem::path FindAssets() {
    const std::filesystem::path programDir = Application::ProgramDir();
    for (const char* place : {"assets", "../assets", "../share/tumblerun"})
        if (exists(programDir / place / "config.json"))
            return programDir / place;
    throw FatalError(fmt::format("no assets folder beside {}; build or install the game again", programDir.string()));
}

} // namespace

LaunchOptions Application::Launch;

std::filesystem::path Application::ProgramDir() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::filesystem::path Application::AssetPath(std::string_view name) {
    // Searched once, on the first call; a search that throws is repeated by the next call.
    static const std::filesystem::path assets = FindAssets();
    return assets / name;
}

std::string Application::ReadAsset(std::string_view name) {
    if (auto content = ReadFile(AssetPath(name)))
        return std::move(*content);
    throw FatalError(fmt::format("cannot read {}; build or install the game again", AssetPath(name).string()));
}

void Application::OpenLink(const std::string& link) {
    // Fired before the headless check, so subscribers hear of links that are not opened.
    OnOpenLink.Fire(link);
    if (!IsHeadless() && SDL_OpenURL(link.c_str()) != 0)
        Console::Warning(fmt::format("Could not open {}: {}", link, SDL_GetError()));
}

void Application::Quit() {
    Quitting = true;
}

bool Application::IsQuitting() {
    return Quitting;
}

// Clears the flag too, or an earlier request to quit would end this run.
void Application::Begin(LaunchOptions options) {
    Launch = std::move(options);
    Quitting = false;
}
