#include "engine/prefs/Prefs.h"

#include "engine/core/Console.h"
#include "engine/core/FatalError.h"
#include "engine/core/Files.h"
#include "engine/core/JsonDepth.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

using Json = nlohmann::json;

std::filesystem::path File;
Json Values = Json::object();
bool HasChanges = false;

const Json& ValueOf(std::string_view key) {
    static const Json absent;
    const auto found = Values.find(key);
    return found == Values.end() ? absent : *found;
}

void Put(std::string_view key, Json value) {
    if (const Json& old = ValueOf(key); old == value && old.is_number_float() == value.is_number_float())
        return;
    Values[key] = std::move(value);
    HasChanges = true;
}

bool IsPresent(const std::filesystem::path& path) {
    std::error_code ignored;
    return exists(symlink_status(path, ignored));
}

/// One flat object of key to number or text, or nothing. The depth is checked first, so that no deep text is parsed,
/// copied or written back; a number too large for a double is refused, since it would be written back as null.
std::optional<Json> ReadStore(const std::string& text) {
    if (JsonDepth(text) > 1)
        return std::nullopt;
    Json stored = Json::parse(text, nullptr, false);
    const auto isKept = [](const Json& value) {
        return value.is_string() || (value.is_number() && std::isfinite(value.get<double>()));
    };
    if (!stored.is_object() || !std::ranges::all_of(stored, isKept))
        return std::nullopt;
    return stored;
}

/// The player's progress may still be recovered from it by hand, so no earlier casualty is replaced either.
void SetAside(const std::string& problem) {
    std::filesystem::path aside;
    int number = 0;
    do
        aside = fmt::format("{}.unreadable-{}", File.string(), ++number);
    while (IsPresent(aside));

    std::error_code error;
    rename(File, aside, error);
    if (error)
        throw FatalError(fmt::format("cannot read {} or set it aside ({}); move it away and start again", File.string(),
                                     error.message()));
    const std::string reason = problem.empty() ? "" : fmt::format(" ({})", problem);
    Console::Error(fmt::format("Could not read {}{}; it is kept as {}, and the game starts afresh.", File.string(),
                               reason, aside.filename().string()));
}

} // namespace

bool Prefs::HasKey(std::string_view key) {
    return Values.contains(key);
}

int Prefs::GetInt(std::string_view key, int fallback) {
    using Limits = std::numeric_limits<int>;
    const Json& value = ValueOf(key);
    return value.is_number_integer() ? int(std::clamp<double>(value, Limits::min(), Limits::max())) : fallback;
}

float Prefs::GetFloat(std::string_view key, float fallback) {
    const Json& value = ValueOf(key);
    return value.is_number() ? value.get<float>() : fallback;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
    const Json& value = ValueOf(key);
    return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

void Prefs::SetInt(std::string_view key, int value) {
    Put(key, value);
}

void Prefs::SetFloat(std::string_view key, float value) {
    // It would be written as null, and the file could no longer be read.
    if (!std::isfinite(value))
        return Console::Error(fmt::format("Could not store {} under {}, as it is not a finite number", value, key));
    Put(key, value);
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    Put(key, value);
}

void Prefs::DeleteKey(std::string_view key) {
    HasChanges |= Values.erase(key) > 0;
}

void Prefs::DeleteAll() {
    HasChanges |= !Values.empty();
    Values.clear();
}

bool Prefs::Save(const std::function<void()>& stored) {
    if (!HasChanges) {
        if (stored)
            stored();
        return true;
    }
    const std::string text = Values.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
    if (const WriteError error = WriteFile(File, text, stored)) {
        Console::Error(fmt::format("Could not save {}: {}", error.File.string(), error.Code.message()));
        return false;
    }
    HasChanges = false;
    return true;
}

void Prefs::Load(const std::filesystem::path& dataDir) {
    File = dataDir / FileName;
    Values = Json::object();
    HasChanges = false;
    if (!IsPresent(File))
        return;

    const FileText read = ReadRegularFile(File);
    if (std::optional<Json> stored = ReadStore(read.Text.value_or("")))
        Values = std::move(*stored);
    else
        SetAside(read.Problem);
}
