#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

/// What the game keeps between launches: numbers and texts by key, in prefs.json of the data folder. A key that is
/// absent, or holds another kind of value, reads as the fallback. Main thread only.
class Prefs {
public:
    static constexpr std::string_view FileName = "prefs.json";

    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    /// An infinity or NaN is not stored, and is logged as an error.
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Puts the changes on the disk; the engine also does so on quitting and on going to the background.
    /// On failure, also when the store would outgrow what a start reads, it logs an error, leaves the old file whole
    /// and returns false. `stored` runs once the changes are in place, or at once when there are none; it does not run
    /// when the save fails.
    static bool Save(const std::function<void()>& stored = {});

private:
    friend class Runtime;

    /// Every member costs itself alone: one that is neither a number nor a text, or that cannot be read, is dropped
    /// with a warning that names it, and every other value is kept. A file that is not JSON throughout is read member
    /// by member, kept aside as it was, and written again at once. A file that holds no object, no member that can be
    /// read, or more than 1 MiB, or is no regular file, is set aside under another name, and the store starts empty.
    static void Load(const std::filesystem::path& dataDir);
};
