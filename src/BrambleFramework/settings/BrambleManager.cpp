#include "BrambleFramework/settings/BrambleManager.h"

#include "engine/core/Application.h"
#include "engine/core/FatalError.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;

Bytes ReadBytes(const Json& stored, const char* name, std::size_t size) {
    const std::optional<Bytes> bytes = DecodeBase64(stored.at(name).get<std::string>());
    if (!bytes || bytes->size() != size)
        throw std::invalid_argument(fmt::format("{} must be {} bytes in Base64", name, size));
    return *bytes;
}

Language ReadLanguage(const std::string& name) {
    if (const auto language = ParseEnum<Language>(name))
        return *language;
    throw std::invalid_argument(fmt::format("no language is named {}", name));
}

BrambleSettings Read(const Json& stored) {
    BrambleSettings settings;
    for (const auto& [name, field] : BrambleSettings::Switches)
        settings.*field = stored.at(name);
    settings.Key = ReadBytes(stored, "Key", BrambleSettings::KeySize);
    settings.IV = ReadBytes(stored, "IV", BrambleSettings::IVSize);
    settings.Langs.clear();
    for (const Json& name : stored.at("Langs"))
        settings.Langs.push_back(ReadLanguage(name));
    return settings;
}

BrambleSettings Load() {
    const std::string name = fmt::format("{}.json", BrambleManager::SettingsFile);
    const std::string text = Application::ReadAsset(name);
    try {
        return Read(Json::parse(text));
    } catch (const std::exception& fault) {
        throw FatalError(fmt::format("mend {}: {}", Application::AssetPath(name).string(), fault.what()));
    }
}

} // namespace

BrambleSettings& BrambleManager::Settings() {
    // Never released: a worker thread may still ask for a switch while the program ends.
    static BrambleSettings* const SettingsRef = new BrambleSettings(Load());
    return *SettingsRef;
}
