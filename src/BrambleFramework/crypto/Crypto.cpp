/*
 * Carries values through three forms: plain bytes, AES ciphertext and Base64 text. The typed
 * encrypting methods make the bytes and leave the rest to `EncryptToString`; the decrypting ones
 * share `DecryptAs` and differ in how they build a value from the bytes. Both directions meet in
 * `Crypt`, which takes key and IV from the settings at each call. A failed decryption travels on
 * as empty bytes, from which each type builds its default.
 */
#include "BrambleFramework/crypto/Crypto.h"

#include "BrambleFramework/crypto/Bits.h"
#include "BrambleFramework/logging/LogWrap.h"
#include "BrambleFramework/settings/BrambleManager.h"
#include "BrambleFramework/util/TextForms.h"
#include "engine/core/Console.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <bit>
#include <limits>
#include <memory>

namespace {

// The block of AES in bytes, and so the most that padding can add.
constexpr std::size_t BlockSize = 16;

// While this is on, the logs show the values in plain form.
bool IsDiagnosing() {
    return BrambleManager::Settings().DbgBramble;
}

// Lowest byte first on any machine, so 258 becomes 2, 1, 0, 0. `BytesToWord` must keep the same
// order, or stored values would change their meaning.
Bytes WordToBytes(std::uint32_t word) {
    return {std::uint8_t(word), std::uint8_t(word >> 8), std::uint8_t(word >> 16), std::uint8_t(word >> 24)};
}

/// 0 unless there are exactly four bytes.
template <class T>
T BytesToWord(const Bytes& bytes) {
    // The shifted bytes are joined as an `int`, whose four bytes `bit_cast` then reads as `T`; a
    // float thus comes back bit for bit.
    return bytes.size() == 4 ? std::bit_cast<T>(bytes[0] | bytes[1] << 8 | bytes[2] << 16 | bytes[3] << 24) : T{};
}

std::string TextOf(const auto& value) {
    return Format("{0}", value);
}

// Not being a template, this one wins over the general form for a set of bits.
std::string TextOf(const std::vector<bool>& bits) {
    return Util::BitArrayToString(bits);
}

// `build` must accept empty bytes, since a failed decryption passes them on. The forms in between
// are kept for the log, and the value is turned into text only if that is wanted.
auto DecryptAs(std::string_view type, std::string_view strBase64, auto build) {
    const Bytes encrypted = Util::StringToBytes(strBase64);
    const Bytes plain = Crypto::Decrypt(encrypted);
    auto value = build(plain);
    if (IsDiagnosing())
        Crypto::LogDecrypt(type, TextOf(value), plain, encrypted, strBase64);
    return value;
}

} // namespace

std::string Crypto::EncryptInt32(std::int32_t input) {
    return EncryptToString(WordToBytes(input), TextOf(input), "int");
}

std::string Crypto::EncryptFloat(float input) {
    return EncryptToString(WordToBytes(std::bit_cast<std::uint32_t>(input)), TextOf(input), "float");
}

std::string Crypto::EncryptString(std::string_view input) {
    return EncryptToString(Bytes(input.begin(), input.end()), input, "string");
}

std::string Crypto::EncryptBitArray(const std::vector<bool>& input) {
    // `PackBits` would fill up the last byte, and `UnpackBits` would then return more bits than
    // went in: 4 would come back as 8.
    if (input.size() % 8 != 0) {
        LogWrap::LogErrorFormat("Input BitArray length is not a multiple of 8. Its length is {0}.", input.size());
        return {};
    }
    return EncryptToString(PackBits(input), TextOf(input), "bit array");
}

std::int32_t Crypto::DecryptInt32(std::string_view strBase64) {
    return DecryptAs("int", strBase64, BytesToWord<std::int32_t>);
}

float Crypto::DecryptFloat(std::string_view strBase64) {
    return DecryptAs("float", strBase64, BytesToWord<float>);
}

std::string Crypto::DecryptString(std::string_view strBase64) {
    return DecryptAs("string", strBase64, [](const Bytes& plain) { return std::string(plain.begin(), plain.end()); });
}

std::vector<bool> Crypto::DecryptBitArray(std::string_view strBase64, int defaultBits) {
    return DecryptAs("bit array", strBase64, [defaultBits](const Bytes& plain) {
        // An encrypted set of no bits also ends here, so it reads as `defaultBits` false ones and
        // not as an empty set.
        return plain.empty() ? std::vector<bool>(defaultBits) : UnpackBits(plain);
    });
}

std::optional<Bytes> Crypto::Open(std::string_view strBase64) {
    const std::optional<Bytes> encrypted = DecodeBase64(strBase64);
    // Padding gives even an empty value a full block, so no ciphertext has zero bytes. `Decrypt`
    // lets empty data through as empty; here it counts as a failure.
    if (!encrypted || encrypted->empty())
        return std::nullopt;
    return Crypt(*encrypted, Direction::Decrypt);
}

std::optional<Bytes> Crypto::Crypt(const Bytes& data, Direction direction) {
    // OpenSSL is given bare pointers: for this cipher it reads 32 bytes of key and 16 of IV.
    const BrambleSettings& settings = BrambleManager::Settings();
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Encryption pads to the next full block, and adds a whole one to data that already ends on a
    // block: 4 bytes become 16, and 16 become 32.
    Bytes output(data.size() + BlockSize);
    int body = 0;
    int tail = 0;
    // The chain stops at the first step that fails. The last step writes behind what the update
    // wrote, so `body` must be set by then; when decrypting, it also checks the padding and fails
    // if that is malformed.
    if (cipher &&
        EVP_CipherInit(cipher.get(), EVP_aes_256_cbc(), settings.Key.data(), settings.IV.data(),
                       direction == Direction::Encrypt) &&
        EVP_CipherUpdate(cipher.get(), output.data(), &body, data.data(), int(data.size())) &&
        EVP_CipherFinal(cipher.get(), output.data() + body, &tail)) {
        // For 20 bytes to encrypt, `body` is 16 and `tail` 16, so 32 of the 36 bytes in the buffer
        // are kept.
        output.resize(body + tail);
        return output;
    }
    // Left in OpenSSL's queue, the error would be blamed on this thread's next secure connection.
    ERR_clear_error();
    LogWrap::LogWarningFormat(LogCat::Bramble, "The cipher rejected a value of {0} bytes.", data.size());
    return std::nullopt;
}

// `input` reaches nothing but the log; what is encrypted is `bytes`. If the cipher fails,
// `encrypted` is empty.
std::string Crypto::EncryptToString(const Bytes& bytes, std::string_view input, std::string_view type) {
    const Bytes encrypted = Encrypt(bytes);
    if (IsDiagnosing())
        LogEncrypt(type, input, bytes, encrypted);
    return Util::BytesToString(encrypted);
}

// Lists the forms in the order in which they arise, from value to Base64; `LogDecrypt` goes the
// other way. The lines are gathered first and put out together.
void Crypto::LogEncrypt(std::string_view type, std::string_view value, const Bytes& plain, const Bytes& encrypted) {
    LogWrap log(LogCat::Bramble);
    log.AppendFormat("Running encryption on {0}:", type);
    log.AppendFormat("\nInput data as {0}: {1}", type, value);
    log.AppendFormat("\nInput data as bytes: {0}", Util::BytesToIntsString(plain));
    log.AppendFormat("\nEncrypted data as bytes: {0}", Util::BytesToIntsString(encrypted));
    log.AppendFormat("\nEncrypted data as Base64 string (ready for disk storage): {0}", Util::BytesToString(encrypted));
    log.Output();
}

void Crypto::LogDecrypt(std::string_view type, std::string_view value, const Bytes& plain, const Bytes& encrypted,
                        std::string_view strBase64) {
    LogWrap log(LogCat::Bramble);
    log.AppendFormat("Running decryption on {0}:", type);
    log.AppendFormat("\nEncrypted data as Base64 string (from disk storage): {0}", strBase64);
    log.AppendFormat("\nEncrypted data as bytes: {0}", Util::BytesToIntsString(encrypted));
    log.AppendFormat("\nDecrypted data as bytes: {0}", Util::BytesToIntsString(plain));
    log.AppendFormat("\nDecrypted data as {0}: {1}", type, value);
    log.Output();
}

void Crypto::GenerateKeys(std::span<std::uint8_t> key, std::span<std::uint8_t> iv) {
    // The spans' own lengths decide how much is drawn. After a failure they may be partly filled,
    // and nothing of them is shown.
    if (RAND_bytes(key.data(), int(key.size())) == 1 && RAND_bytes(iv.data(), int(iv.size())) == 1)
        Console::Info(Format("Key: {0}\nIV: {1}", Util::BytesToIntsString(key), Util::BytesToIntsString(iv)));
    else
        LogWrap::LogError("Could not generate keys: the system has no strong random source.");
}

// Compares nothing: the results are dropped, and the values can be read in the log when
// `DbgBramble` is on.
void Crypto::Test() {
    using Ints = std::numeric_limits<std::int32_t>;
    using Floats = std::numeric_limits<float>;
    LogWrap::Log(LogCat::Bramble, "===== Crypto test: start =====");

    // The 4 bits are refused with an error, and the empty text that results then decrypts to 8
    // false bits. The 128 bits fill one block exactly, so padding adds a second.
    for (const int size : {4, 0, 8, 128})
        DecryptBitArray(EncryptBitArray(std::vector<bool>(size, true)), 8);
    for (const std::int32_t value : {0, 7, Ints::min(), Ints::max()})
        DecryptInt32(EncryptInt32(value));
    for (const float value : {0.f, 0.25f, Floats::lowest(), Floats::max()})
        DecryptFloat(EncryptFloat(value));
    for (const char* text : {"", "Tumble", "A text that is longer than one block."})
        DecryptString(EncryptString(text));
    // Texts that were never encrypted, to run the path on which each type falls back to its
    // default.
    for (const char* stored : {"", "not Base64!"}) {
        DecryptInt32(stored);
        DecryptFloat(stored);
        DecryptString(stored);
        DecryptBitArray(stored, 8);
    }

    // Raw bytes have no typed pair of methods, so the shared helpers are called directly.
    const Bytes raw{1, 2, 3, 4};
    DecryptAs("byte array", EncryptToString(raw, Util::BytesToIntsString(raw), "byte array"),
              [](const Bytes& plain) { return Util::BytesToIntsString(plain); });
    LogWrap::Log(LogCat::Bramble, "===== Crypto test: end =====");
}
