#pragma once

#include "BrambleFramework/crypto/Crypto.h"
#include "engine/prefs/Prefs.h"

#include <optional>

/// Values that are kept encrypted in the preferences. An absent or damaged one reads as 0, empty or all false; a
/// damaged one is named in a warning, once for each text that it holds.
namespace SecurePrefs {

/// Warns if `key` holds something other than a text that decrypts to `bytes` bytes (to any number, if none), which
/// then reads as `readsAs`.
void Check(std::string_view key, std::optional<std::size_t> bytes, std::string_view readsAs);

inline int GetInt(std::string_view key) {
    Check(key, 4, "0");
    return Crypto::DecryptInt32(Prefs::GetString(key));
}

inline float GetFloat(std::string_view key) {
    Check(key, 4, "0");
    return Crypto::DecryptFloat(Prefs::GetString(key));
}

inline std::string GetString(std::string_view key) {
    Check(key, std::nullopt, "an empty text");
    return Crypto::DecryptString(Prefs::GetString(key));
}

/// Always `size` bits: a stored set of another size counts as damaged.
inline std::vector<bool> GetBits(std::string_view key, int size) {
    Check(key, std::size_t(size + 7) / 8, "all false");
    std::vector<bool> bits = Crypto::DecryptBitArray(Prefs::GetString(key), size);
    return std::ssize(bits) == size ? bits : std::vector<bool>(size);
}

inline void SetInt(std::string_view key, int value) {
    Prefs::SetString(key, Crypto::EncryptInt32(value));
}

inline void SetFloat(std::string_view key, float value) {
    Prefs::SetString(key, Crypto::EncryptFloat(value));
}

inline void SetString(std::string_view key, std::string_view value) {
    Prefs::SetString(key, Crypto::EncryptString(value));
}

inline void SetBits(std::string_view key, const std::vector<bool>& bits) {
    Prefs::SetString(key, Crypto::EncryptBitArray(bits));
}

} // namespace SecurePrefs
