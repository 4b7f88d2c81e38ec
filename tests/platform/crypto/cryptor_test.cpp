/*
 * Checks the cipher against stored vectors, then against files it has just written, and finally
 * against damaged ones. The vectors fix salt and IV, which makes encryption repeatable and lets
 * both directions be compared exactly. Failure cases go through DecryptFailure, which turns the
 * thrown CipherError into its kind and checks its message on the way.
 */
#include "platform/crypto/cryptor.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/crypto/base64.h"
#include "support/paths.h"

namespace {

constexpr std::string_view Password = "example-pass-15";

// Reads two digits a byte, so "0a1f" with N = 2 gives {10, 31}. Digits past 2N are ignored, and
// std::stoi throws on a pair that isn't hex.
template <std::size_t N>
std::array<std::uint8_t, N> FromHex(const std::string& hex) {
    std::array<std::uint8_t, N> bytes{};
    for (std::size_t i = 0; i < N; ++i)
        bytes[i] = static_cast<std::uint8_t>(std::stoi(hex.substr(2 * i, 2), nullptr, 16));
    return bytes;
}

nlohmann::json Vectors() {
    std::ifstream file(TestSourcesPath() / "platform/crypto/cipher_vectors.json");
    return nlohmann::json::parse(file);
}

// Returns the kind of the CipherError; another exception type passes through and fails the test.
// The password must not be empty, because find would match an empty string at 0 and fail the leak
// check.
CipherError::Kind DecryptFailure(std::string_view base64, std::string_view password = Password) {
    try {
        Cryptor::Decrypt(base64, password);
    } catch (const CipherError& error) {
        EXPECT_EQ(std::string(error.what()).find(password), std::string::npos);
        return error.GetKind();
    }
    ADD_FAILURE() << "decrypted without an error";
    return {};
}

}  // namespace

TEST(Cryptor, ReproducesTheReferenceFilesBothWays) {
    const auto vectors = Vectors();
    // Keeps an emptied vector file from passing with no rounds of the loop; another test also
    // relies on index 3.
    ASSERT_EQ(vectors.size(), 4u);
    for (const auto& vector : vectors) {
        const std::string password = vector["password"];
        const std::string plaintext = vector["plaintext"];
        const std::string file = vector["file"];
        SCOPED_TRACE(plaintext);

        EXPECT_EQ(Cryptor::Decrypt(file, password), plaintext);
        const auto salt = FromHex<Cryptor::BufferKeySize>(vector["salt"]);
        const auto iv = FromHex<Cryptor::BufferKeySize>(vector["iv"]);
        EXPECT_EQ(Cryptor::Encrypt(plaintext, password, salt, iv), file);
    }
}

TEST(Cryptor, EveryWriteDrawsAFreshSaltAndVector) {
    const std::string text = R"({"version":2,"money":125})";
    const std::string first = Cryptor::Encrypt(text, Password);
    const std::string second = Cryptor::Encrypt(text, Password);

    EXPECT_NE(first, second);
    // 43 base64 characters carry 258 bits, so this compares the first 32 bytes of the two files.
    EXPECT_NE(first.substr(0, 43), second.substr(0, 43));
    EXPECT_EQ(Cryptor::Decrypt(first, Password), text);
    EXPECT_EQ(Cryptor::Decrypt(second, Password), text);
    EXPECT_EQ(first.find_first_of("\r\n"), std::string::npos);
}

TEST(Cryptor, IgnoresWhiteSpaceInTheFile) {
    const std::string file = Cryptor::Encrypt("kept", Password);
    EXPECT_EQ(Cryptor::Decrypt(file + "\n", Password), "kept");
    // The break after 10 characters falls inside the third group of four, so white space has to go
    // before the groups are decoded.
    EXPECT_EQ(Cryptor::Decrypt(" " + file.substr(0, 10) + "\r\n" + file.substr(10) + "\t", Password), "kept");
}

TEST(Cryptor, ReportsEachKindOfUnreadableFile) {
    const std::string good = Vectors()[3]["file"];
    const Bytes raw = *Base64::Decode(good);
    // Re-encodes the bytes [from, to), so the text is well-formed base64 and the failure must come
    // from the bytes themselves.
    const auto encode = [&](std::size_t from, std::size_t to) {
        return Base64::Encode(ByteView(raw).subspan(from, to - from));
    };
    Bytes flipped = raw;
    flipped.back() ^= 0x01;

    struct Case {
        std::string name, file, password;
        CipherError::Kind kind;
    };
    // 63 and 64 bytes sit on either side of the length check: 63 is too short, while 64 passes it
    // and fails later for want of a body. Dropping one character instead breaks the base64 before
    // any length is looked at.
    const std::vector<Case> cases{
        {"empty", "", std::string(Password), CipherError::Kind::TooShort},
        {"not base64", "this is not base64!", std::string(Password), CipherError::Kind::NotBase64},
        {"cut inside a group", good.substr(0, good.size() - 1), std::string(Password), CipherError::Kind::NotBase64},
        {"header only", encode(0, 64), std::string(Password), CipherError::Kind::WrongPasswordOrDamaged},
        {"63 bytes", encode(0, 63), std::string(Password), CipherError::Kind::TooShort},
        {"not whole blocks", encode(0, raw.size() - 1), std::string(Password),
         CipherError::Kind::WrongPasswordOrDamaged},
        {"last block changed", Base64::Encode(flipped), std::string(Password),
         CipherError::Kind::WrongPasswordOrDamaged},
        {"wrong password", good, "example-pass-16", CipherError::Kind::WrongPasswordOrDamaged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DecryptFailure(c.file, c.password), c.kind);
    }
}

TEST(Cryptor, RefusesTextThatIsNotUtf8) {
    // 0xe9 opens a three-byte UTF-8 sequence that never continues. The byte overloads carry it
    // through unchanged; the overload that takes base64 text refuses it.
    const Bytes latin1{'c', 'a', 'f', 0xe9};
    const std::string file = Base64::Encode(Cryptor::Encrypt(latin1, Password));
    EXPECT_EQ(Cryptor::Decrypt(*Base64::Decode(file), Password), latin1);
    EXPECT_EQ(DecryptFailure(file), CipherError::Kind::NotUtf8);
}
