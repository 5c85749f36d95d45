#include "engine/prefs/Prefs.h"

#include "engine/core/BoundedJson.h"
#include "engine/core/Console.h"
#include "engine/core/FatalError.h"
#include "engine/core/Files.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using Json = nlohmann::json;

/// Some hundred times what the game's own keys take, so that what fills it can only have been put there by hand.
constexpr std::size_t MaxBytes = 1 << 20;
/// Members that are dropped are named up to this many, so that a file of thousands of them fills no screen.
constexpr int MostNamed = 10;
/// A few numbers too large to read cost their members alone; a file of more is set aside, as each costs one more parse.
constexpr int MostOutOfRange = 16;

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

/// How a member that the store cannot hold is named in a line of the log: shortened, and with its controls escaped.
std::string Quoted(std::string_view name) {
    constexpr std::size_t Longest = 60;
    const std::string shown =
        Json(std::string(name.substr(0, Longest))).dump(-1, ' ', false, Json::error_handler_t::replace);
    return name.size() > Longest ? shown + "..." : shown;
}

std::string_view KindOf(const OrderedJson& value) {
    if (value.is_array())
        return "a list";
    if (value.is_object())
        return "an object";
    if (value.is_boolean())
        return value.get<bool>() ? "true" : "false";
    return "null";
}

/// Keeps every number and text of a flat object. A member of another kind costs itself alone, and is named; the store
/// then counts as changed, so that the next save leaves it out and no later start reads it again.
void Keep(const OrderedJson& stored, const std::vector<std::string>& outOfRange) {
    int dropped = 0;
    for (const auto& [name, value] : stored.get_ref<const OrderedJson::object_t&>()) {
        if (value.is_string() || value.is_number()) {
            Values[name] = Json(value);
            continue;
        }
        const bool tooLarge = value.is_null() && std::ranges::find(outOfRange, name) != outOfRange.end();
        if (++dropped <= MostNamed)
            Console::Warning(fmt::format("{} held {} under {}, where a number or text belongs; that member is dropped "
                                         "and every other value is kept.",
                                         File.string(), tooLarge ? "a number out of range" : KindOf(value),
                                         Quoted(name)));
    }
    if (dropped > MostNamed)
        Console::Warning(
            fmt::format("{} held {} more members that were neither numbers nor texts; they are dropped too.",
                        File.string(), dropped - MostNamed));
    HasChanges = dropped > 0;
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
    // A store read near its bound grows when indented, and a file over the bound would be set aside at the next start.
    std::string text = Values.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
    if (text.size() > MaxBytes)
        text = Values.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
    if (text.size() > MaxBytes) {
        Console::Error(fmt::format("Could not save {}: it would hold more than the {} bytes that it may", File.string(),
                                   MaxBytes));
        return false;
    }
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

    // Nothing nested is built: any list or object in it is a member of the wrong kind.
    OrderedJson stored;
    const BoundedJson read =
        ReadBoundedJson(File, {.MaxBytes = MaxBytes, .Shape = {JsonShape::Outer::Object, 1, MostOutOfRange}}, stored);
    if (stored.is_object())
        Keep(stored, read.Parse.OutOfRange);
    else
        SetAside(read.Problem);
}
