/*
 * Fills a data folder with the stores that the cases in Main.cpp boot the game on. BadValues and
 * UnreadableValues supply finished JSON text, which the cases hand back key by key through the
 * callback of WritePrefs. SpoilFiles ignores keys and gives whole files one content, while
 * WritePlayer lays a well-formed store that Main.cpp then edits as text. Writing here goes through
 * Write, which throws on failure.
 */
#include "Spoilage.h"

#include "BrambleFramework/crypto/Crypto.h"
#include "BrambleFramework/localisation/Loc.h"
#include "engine/core/FatalError.h"
#include "engine/core/Files.h"
#include "engine/prefs/Prefs.h"
#include "game/foundation/Keys.h"

#include <limits>

namespace {

using Int = std::numeric_limits<int>;
using Float = std::numeric_limits<float>;

constexpr std::array OtherFiles{"analytics.jsonl", "install-id", "notifications.json", "permissions.json",
                                "services.db"};

void Write(const std::filesystem::path& file, std::string_view content) {
    create_directories(file.parent_path());
    if (const WriteError error = WriteFile(file, content))
        throw FatalError(fmt::format("cannot write {}: {}", error.File.string(), error.Code.message()));
}

} // namespace

std::vector<BadValue> BadValues() {
    std::vector<BadValue> values;
    for (const char* json : {"-1", "2147483647", "-2147483648", "1e300", "18446744073709551615", R"("")",
                             R"("{0} not Base64")", R"("AAAAAAAAAAAAAAAAAAAAAA==")"})
        values.push_back({json, json});
    // In every key at once, it still leaves the store within what it may hold.
    values.push_back({"a long text", fmt::format("\"{:A<10000}\"", "")});

    // The encrypted text goes between plain quotes without escaping, so `values` gets a JSON
    // string ready to write.
    const auto addEncrypted = [&](const auto& name, const std::string& text) {
        values.push_back({fmt::format("encrypted {}", name), fmt::format("\"{}\"", text)});
    };
    for (const int number :
         {Int::min(), -1, 0, 1, 3, 85, 86, 511, 512, 1249, 1250, 999'999, Int::max() - 1, Int::max()})
        addEncrypted(number, Crypto::EncryptInt32(number));
    // JSON has no number for NaN or infinity, but encrypted they are ordinary texts and reach the
    // game's own decoding.
    for (const float number : {Float::quiet_NaN(), Float::infinity(), Float::max(), Float::lowest()})
        addEncrypted(number, Crypto::EncryptFloat(number));
    // The offsets push two dates out of range: 9999-12-31T23:59:59-14:00 is already the year 10000
    // in UTC, and year 1 at +14:00 falls before year 1. Month 13, day 45 and hour 99 do not exist.
    for (const char* date : {"0001-01-01T00:00:00+14:00", "0001-01-01T00:00:00+00:00", "9999-12-31T23:59:59+00:00",
                             "9999-12-31T23:59:59-14:00", "2026-13-45T99:00:00+00:00", "2026-06-01T00:00:00+00:00"})
        addEncrypted(date, Crypto::EncryptString(date));
    for (const auto& [size, bit] : {std::pair(512, true), {512, false}, {8, true}, {4096, true}})
        addEncrypted(fmt::format("{} bits, all {}", size, bit), Crypto::EncryptBitArray(std::vector<bool>(size, bit)));
    return values;
}

std::vector<BadValue> UnreadableValues() {
    std::vector<BadValue> values;
    for (const char* json : {"null", "true", "[1]", R"({"a":1})", "1e999"})
        values.push_back({json, json});
    values.push_back({"a deeply nested list", Nested("[", "]", 100'000)});
    return values;
}

std::string Nested(std::string_view opening, std::string_view closing, int depth) {
    // Built by joining, not by recursion, so a depth of 100,000 costs no stack here. Nested("[",
    // "]", 2) gives [[1]].
    return fmt::format("{}1{}", fmt::join(std::vector(depth, opening), ""), fmt::join(std::vector(depth, closing), ""));
}

std::vector<std::string> StoredKeys() {
    return {std::string(Loc::PlayerPrefKey), STORED_KEYS};
}

// Calls `valueOf` once per key in the order of StoredKeys, so a callback with state can single out
// the first. The JSON goes in unescaped and must bring its own quotes.
void WritePrefs(const std::filesystem::path& dataDir, const std::function<std::string()>& valueOf) {
    std::vector<std::string> entries;
    for (const std::string& key : StoredKeys())
        if (const std::string json = valueOf(); !json.empty())
            entries.push_back(fmt::format("\"{}\": {}", key, json));
    Write(dataDir / Prefs::FileName, fmt::format("{{{}}}", fmt::join(entries, ",\n")));
}

void SpoilFiles(const std::filesystem::path& dataDir, std::string_view content) {
    Write(dataDir / Prefs::FileName, content);
    for (const char* name : OtherFiles)
        Write(dataDir / name, content);
}

void WritePlayer(const std::filesystem::path& dataDir) {
    // The cases in Main.cpp find their places by this order and layout. The first value must stay
    // a bare number of several digits, and the coins and shields each need a member after them, as
    // the edits search for the comma that follows.
    const std::vector<std::pair<std::string_view, std::string>> members{
        {Loc::PlayerPrefKey, "1033"},
        {Keys::Coins, fmt::format("\"{}\"", Crypto::EncryptInt32(PlayersCoins))},
        {Keys::Shields, fmt::format("\"{}\"", Crypto::EncryptInt32(7))},
        {Keys::HighScoreEn, fmt::format("\"{}\"", Crypto::EncryptFloat(321.5f))},
        {Keys::StatRun, fmt::format("\"{}\"", Crypto::EncryptInt32(42))},
        {Keys::TuteMoveTouch, "1"},
        {Keys::UserIdGen, "6870925"},
        {Keys::MuteMusic, "1"}};
    std::vector<std::string> entries;
    for (const auto& [key, json] : members)
        entries.push_back(fmt::format("  \"{}\": {}", key, json));
    Write(dataDir / Prefs::FileName, fmt::format("{{\n{}\n}}\n", fmt::join(entries, ",\n")));
}
