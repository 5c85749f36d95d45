#include "BrambleFramework/crypto/SecurePrefs.h"

#include "engine/core/Console.h"

#include <fmt/format.h>

#include <string>
#include <unordered_map>

namespace SecurePrefs {
namespace {

/// The text of each key that was last looked at, so that a value read every frame is checked once.
std::unordered_map<std::string, std::string> Checked;

} // namespace

void Check(std::string_view key, std::optional<std::size_t> bytes, std::string_view readsAs) {
    if (!Prefs::HasKey(key))
        return;
    // What is no text is no Base64 either.
    const std::string stored = Prefs::GetString(key, "*");
    const auto [checked, fresh] = Checked.try_emplace(std::string(key), stored);
    if (!fresh && checked->second == stored)
        return;
    checked->second = stored;
    const std::optional<Bytes> plain = Crypto::Open(stored);
    if (!plain || (bytes && plain->size() != *bytes))
        Console::Warning(
            fmt::format("{} held a value under \"{}\" that does not decrypt to one of its kind; it reads as "
                        "{} until the game stores it anew.",
                        Prefs::FileName, key, readsAs));
}

} // namespace SecurePrefs
