/*
 * Makes random identifiers, keeps one of them in a file for this installation, and formats the
 * current time.
 */
#include "platform/device/Identity.h"

#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/core/Files.h"

#include <fmt/chrono.h>

#include <random>

std::string RandomIdentifier() {
    std::random_device source;
    // Padding each number to eight digits keeps the length at 32, which InstallIdentifier relies
    // on to recognise a stored one.
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", source(), source(), source(), source());
}

std::string InstallIdentifier() {
    const std::filesystem::path file = Application::DataDir() / "install-id";
    const std::string fresh = RandomIdentifier();
    const std::string stored = ReadFile(file, fresh.size()).value_or("");
    // A missing, shortened or otherwise altered file fails this test and is replaced by the fresh
    // identifier.
    if (stored.size() == fresh.size() && stored.find_first_not_of("0123456789abcdef") == std::string::npos)
        return stored;
    // If this fails, the identifier holds for this call only, and the next call makes another.
    if (const WriteError error = WriteFile(file, fresh))
        Console::Warning(fmt::format("Could not write {}: {}", error.File.string(), error.Code.message()));
    return fresh;
}

std::string UtcTimestamp() {
    return fmt::format("{:%FT%TZ}", fmt::gmtime(std::time(nullptr)));
}
