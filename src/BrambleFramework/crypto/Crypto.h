#pragma once

#include "BrambleFramework/crypto/Base64.h"

/// Turns stored values into text and back: their bytes under AES-256-CBC with the settings' key, as Base64.
/// It discourages editing the preferences by hand; with the key shipped beside the game, it keeps no secret.
/// A text that does not decrypt gives 0, the empty text or the default bits.
class Crypto {
public:
    enum class Direction { Decrypt, Encrypt };

    static std::string EncryptInt32(std::int32_t input);
    static std::string EncryptFloat(float input);
    static std::string EncryptString(std::string_view input);
    /// Logs an error and gives the empty text unless the bits fill whole bytes.
    static std::string EncryptBitArray(const std::vector<bool>& input);

    static std::int32_t DecryptInt32(std::string_view strBase64);
    static float DecryptFloat(std::string_view strBase64);
    static std::string DecryptString(std::string_view strBase64);
    static std::vector<bool> DecryptBitArray(std::string_view strBase64, int defaultBits);

    static Bytes Encrypt(const Bytes& data) { return Crypt(data, Direction::Encrypt).value_or(Bytes{}); }
    static Bytes Decrypt(const Bytes& data) {
        return data.empty() ? data : Crypt(data, Direction::Decrypt).value_or(Bytes{});
    }
    /// The bytes that a stored text holds; nothing when it is not Base64, or not a ciphertext under this key.
    static std::optional<Bytes> Open(std::string_view strBase64);
    /// Runs the cipher over all of `data`; nothing when it is not a ciphertext under this key.
    static std::optional<Bytes> Crypt(const Bytes& data, Direction direction);
    /// `input` and `type` describe the value in the diagnostic.
    static std::string EncryptToString(const Bytes& bytes, std::string_view input, std::string_view type);

    static void LogEncrypt(std::string_view type, std::string_view value, const Bytes& plain, const Bytes& encrypted);
    static void LogDecrypt(std::string_view type, std::string_view value, const Bytes& plain, const Bytes& encrypted,
                           std::string_view strBase64);

    /// Fills both with strong random bytes and shows them, for a developer who is making new settings.
    static void GenerateKeys(std::span<std::uint8_t> key, std::span<std::uint8_t> iv);
    /// Runs every operation on edge values, for the sake of the diagnostics.
    static void Test();
};
