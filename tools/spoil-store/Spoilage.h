#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// A value that no key should hold, or only just.
struct BadValue {
    std::string Name;
    std::string Json;
};

/// Numbers and texts that are out of range or do not decrypt, and well-encrypted extremes of every stored form.
std::vector<BadValue> BadValues();

/// Values of a shape that no key holds, a number too large for a double among them. Each costs its own key.
std::vector<BadValue> UnreadableValues();

/// A 1 inside `depth` pairs of `opening` and `closing`.
std::string Nested(std::string_view opening, std::string_view closing, int depth);

/// Every key that the game stores.
std::vector<std::string> StoredKeys();

/// Writes preferences in which each key holds the JSON that `valueOf` gives, or is absent if that is empty.
void WritePrefs(const std::filesystem::path& dataDir, const std::function<std::string()>& valueOf);

/// Gives every file of the data folder, the preferences too, that content.
void SpoilFiles(const std::filesystem::path& dataDir, std::string_view content);

/// The coins of the player that `WritePlayer` lays down.
constexpr int PlayersCoins = 5000;

/// Writes the preferences of a player who has coins, shields, high scores and a few runs behind it, as the game writes
/// them, so that what a spoilt member costs can be told from what it leaves.
void WritePlayer(const std::filesystem::path& dataDir);
