/*
 * Checks the encryption helpers against the separate openssl program in both directions, then
 * feeds them texts they cannot decrypt. The fixture hands openssl the key and vector from the
 * current settings and passes the bytes through two temporary files. Because the plain bytes are
 * spelled out in the tests, the byte and bit order of stored values is pinned as well as the
 * cipher.
 */
#include "BrambleFramework/crypto/Crypto.h"
#include "BrambleFramework/settings/BrambleManager.h"
#include "engine/core/Files.h"
#include "support/EngineTest.h"

#include <fmt/format.h>

#include <cfloat>

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

class CryptoTest : public EngineTest {
protected:
    /// Passes `input` through the openssl program under the shipped key.
    std::string OpenSsl(std::string_view direction, std::string_view input) {
        const BrambleSettings& settings = BrambleManager::Settings();
        const std::string in = Temp.Path() / "in";
        const std::string out = Temp.Path() / "out";
        EXPECT_FALSE(WriteFile(in, input));
        // The -a and -A options make openssl read and write base64 on a single line. The key and
        // vector go in as hex with two digits for each byte, so 10 becomes "0a"; without the
        // leading zero the later digits would shift.
        const std::string command =
            fmt::format("openssl enc {} -aes-256-cbc -a -A -K {:02x} -iv {:02x} -in {} -out {}", direction,
                        fmt::join(settings.Key, ""), fmt::join(settings.IV, ""), in, out);
        EXPECT_EQ(std::system(command.c_str()), 0);
        return ReadFile(out).value_or("");
    }
};

TEST_F(CryptoTest, AgreesWithTheOpenSslProgram) {
    std::vector<bool> bits(16);
    bits[0] = bits[9] = true;

    // Integers are stored lowest byte first, so 0x01020304 decrypts to the bytes 4, 3, 2, 1.
    EXPECT_EQ(OpenSsl("-d", Crypto::EncryptInt32(0x01020304)), "\4\3\2\1");
    // 1.0f is 0x3F800000, again lowest byte first. The s suffix keeps the leading zero bytes, at
    // which a plain literal would end.
    EXPECT_EQ(OpenSsl("-d", Crypto::EncryptFloat(1)), "\0\0\x80\x3F"s);
    EXPECT_EQ(OpenSsl("-d", Crypto::EncryptString("sixteen letters!")), "sixteen letters!");
    // Bits fill each byte from its lowest bit: bit 0 gives 1 in the first byte, bit 9 gives 2 in
    // the second.
    EXPECT_EQ(OpenSsl("-d", Crypto::EncryptBitArray(bits)), "\1\2");

    EXPECT_EQ(Crypto::DecryptInt32(OpenSsl("-e", "\0\0\0\x80"s)), INT_MIN);
    EXPECT_EQ(Crypto::DecryptFloat(OpenSsl("-e", "\xFF\xFF\x7F\x7F")), FLT_MAX);
    EXPECT_EQ(Crypto::DecryptString(OpenSsl("-e", "größer")), "größer");
    // The 8 does not cut the result, as two bytes still give sixteen bits. It matters when nothing
    // can be decrypted: the array handed back then has that many false bits.
    EXPECT_EQ(Crypto::DecryptBitArray(OpenSsl("-e", "\1\2"), 8), bits);
}

// Valid base64 that does not decrypt to the wanted type yields the neutral value silently. Text
// that is not base64 yields the same value but logs one error.
TEST_F(CryptoTest, UnusableTextsGiveNeutralValues) {
    const std::string partOfABlock = "AAAA";
    // Twenty characters carry 15 bytes and "AA==" one more, which makes exactly one 16-byte block.
    // The length is therefore acceptable and it is the padding that fails.
    const std::string badPadding = Crypto::EncryptString("sixteen letters!").substr(0, 20) + "AA==";
    for (const std::string& stored : {""s, partOfABlock, badPadding, Crypto::EncryptString("")}) {
        EXPECT_EQ(Crypto::DecryptInt32(stored), 0);
        EXPECT_EQ(Crypto::DecryptString(stored), "");
        EXPECT_EQ(Crypto::DecryptBitArray(stored, 512), std::vector<bool>(512));
    }
    // Decrypts properly, but to five bytes where an integer needs four.
    EXPECT_EQ(Crypto::DecryptInt32(Crypto::EncryptString("five!")), 0);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());

    for (const char* notBase64 : {"?!?!", "A=AA", "AAAAA", "===="}) {
        EXPECT_EQ(Crypto::DecryptInt32(notBase64), 0);
        EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Could not convert string")));
    }
    // Twelve bits do not fill whole bytes, so the array is refused with an empty text.
    EXPECT_EQ(Crypto::EncryptBitArray(std::vector<bool>(12)), "");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Its length is 12.")));
}

TEST_F(CryptoTest, SelfTestShowsBothDiagnostics) {
    BrambleManager::Settings().DbgBramble = true;
    Crypto::Test();
    EXPECT_THAT(TakeLog(Console::Level::Info),
                testing::IsSupersetOf({HasSubstr("Input data as int: 7\nInput data as bytes: 7, 0, 0, 0\n"),
                                       HasSubstr("Decrypted data as byte array: 1, 2, 3, 4")}));
    EXPECT_THAT(TakeErrors(), testing::SizeIs(5));
}

} // namespace
