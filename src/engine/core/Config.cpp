/*
 * Loads the shipped configuration into one shared JSON tree, lays the user's file over it, and
 * answers lookups by dotted path. Loading must come before the lookups, which otherwise find
 * nothing and return their defaults. Errors in a file are thrown while loading, whereas a lookup
 * that meets an absent or differently typed setting does not throw.
 */
#include "engine/core/Config.h"

#include "engine/core/Application.h"
#include "engine/core/BoundedJson.h"
#include "engine/core/FatalError.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

namespace {

using Json = OrderedJson;

/// Far beyond what any setting needs, and far short of what the recursion of laying one file over another can bear.
constexpr int MaxDepth = 32;
/// Some hundreds of times the shipped settings, which leaves room for thousands of relays.
constexpr std::size_t MaxBytes = 1 << 20;

Json Values;

Json Parse(const std::filesystem::path& file) {
    Json json;
    const BoundedJson read =
        ReadBoundedJson(file, {.MaxBytes = MaxBytes, .Shape = {JsonShape::Outer::Object, MaxDepth}}, json);
    // The specific refusals are tested first, since IsRefused is true for these as well and would
    // blame the syntax.
    if (read.IsMissing || read.IsUnreadable)
        throw FatalError(fmt::format("cannot read the config file {}{}; check its path", file.string(),
                                     read.Problem.empty() ? "" : fmt::format(" ({})", read.Problem)));
    if (read.Parse.Refusal == JsonRefusal::NumberOutOfRange)
        throw FatalError(
            fmt::format("the config file {} cannot be used: {}; correct the config file", file.string(), read.Problem));
    if (read.IsRefused())
        throw FatalError(fmt::format("the config file {} must hold one JSON object, but {}; check its syntax",
                                     file.string(), read.Problem));
    if (read.Parse.LeftOut > 0)
        throw FatalError(fmt::format("the config file {} nests deeper than {} levels; correct the config file",
                                     file.string(), MaxDepth));
    return json;
}

// Merges objects member by member and replaces everything else whole, arrays included. The base
// decides the kind of each setting, except that a null takes any value. Integers and fractions are
// both "number", so 5 may replace 2.5. `prefix` carries the path for the error text, such as
// "time." inside the group "time".
void Overlay(Json& base, const Json& overlay, const std::string& prefix) {
    MemberIndex members(base);
    for (const auto& [name, value] : overlay.items()) {
        Json& current = members[name];
        if (!current.is_null() && std::string_view(current.type_name()) != value.type_name())
            throw FatalError(fmt::format("the setting {}{} must be a JSON {}; correct the config file", prefix, name,
                                         current.type_name()));
        if (current.is_object())
            Overlay(current, value, prefix + name + ".");
        else
            current = value;
    }
}

// Walks one step per dot: "time.host" looks up "time", drops five characters, then looks up
// "host". An empty name gives the whole tree.
const Json& Find(std::string_view name) {
    static const Json absent;
    const Json* json = &Values;
    while (!name.empty()) {
        const std::string step(name.substr(0, name.find('.')));
        // Also false when the current value is not an object, so a path that runs through a text
        // is absent. The constant operator[] below requires that the key exists.
        if (!json->contains(step))
            return absent;
        json = &(*json)[step];
        // The last step has no dot after it, so the length caps what is removed.
        name.remove_prefix(std::min(step.size() + 1, name.size()));
    }
    return *json;
}

} // namespace

void Config::Load(const std::filesystem::path& overlay) {
    Values = Parse(Application::AssetPath("config.json"));
    if (!overlay.empty())
        Overlay(Values, Parse(overlay), "");
}

std::string Config::Text(std::string_view name) {
    const Json& json = Find(name);
    return json.is_string() ? json.get<std::string>() : "";
}

// Clamped while still a double, because casting one beyond the range of int is undefined: 3e9
// gives 2147483647. Fractions are cut, so 2.9 gives 2.
int Config::Int(std::string_view name) {
    return int(std::clamp<double>(Number(name), std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

double Config::Number(std::string_view name) {
    const Json& json = Find(name);
    return json.is_number() ? json.get<double>() : 0;
}

bool Config::Flag(std::string_view name) {
    // Only a JSON true counts; the number 1 and the text "true" do not.
    return Find(name) == true;
}

std::vector<std::string> Config::Names(std::string_view group) {
    std::vector<std::string> names;
    if (const Json& json = Find(group); json.is_object())
        for (const auto& item : json.items())
            names.push_back(item.key());
    return names;
}
