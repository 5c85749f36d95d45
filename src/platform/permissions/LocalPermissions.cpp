/*
 * Answers permission requests from settings and a list kept on disk, without asking the player.
 * The settings are looked up at each query, so a refusal there also overrides a grant remembered
 * from before.
 */
#include "engine/core/Application.h"
#include "engine/core/Config.h"
#include "engine/core/MainThread.h"
#include "platform/JsonFile.h"
#include "platform/permissions/Permissions.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

bool IsRefused(const std::string& permission) {
    // Without a dot `rfind` gives npos, and npos + 1 wraps to 0, so the whole name is taken.
    return Config::Flag("permissions.refuse." + permission.substr(permission.rfind('.') + 1));
}

class LocalPermissions final : public Permissions {
public:
    bool IsGranted(const std::string& permission) const override {
        return !IsRefused(permission) && std::find(Granted.begin(), Granted.end(), Json(permission)) != Granted.end();
    }

    void Request(const std::string& permission, std::function<void(bool)> answered) override {
        MainThread::Post([=, this] {
            // Skipping what is already granted keeps the list free of duplicates and saves a
            // write.
            if (!IsRefused(permission) && !IsGranted(permission)) {
                Granted.push_back(permission);
                WriteJson(File, Granted);
            }
            answered(IsGranted(permission));
        });
    }

private:
    /// Far more than the names of every permission that a system has.
    static constexpr std::size_t MaxFileBytes = 4 << 10;

    // Must stay declared before `Granted`, whose initializer reads this path.
    const std::filesystem::path File = Application::DataDir() / "permissions.json";
    Json Granted = ReadJsonList(File, MaxFileBytes, 1, [](const Json& entry) { return entry.is_string(); });
};

} // namespace

std::unique_ptr<Permissions> Permissions::MakeLocal() {
    return std::make_unique<LocalPermissions>();
}
