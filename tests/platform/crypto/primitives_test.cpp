/*
 * Checks base64, PBKDF2 and UTF-8 validation against fixed inputs with known answers, using Hex
 * and FromText to move between text and bytes.
 */
#include <gtest/gtest.h>

#include "platform/crypto/base64.h"
#include "platform/crypto/key_derivation.h"
#include "platform/text/utf8.h"

namespace {

std::string Hex(ByteView bytes) {
    std::string hex;
    for (auto b : bytes) hex += fmt::format("{:02x}", b);
    return hex;
}

Bytes FromText(std::string_view text) { return Bytes(text.begin(), text.end()); }

}  // namespace

TEST(Base64, EncodesAndDecodesTheStandardExamples) {
    // The lengths cover the three remainders modulo 3, hence two, one or no padding signs. The
    // bytes fb ff split into the six-bit values 62, 63 and 60, which brings in both '+' and '/'.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xfb\xff", "+/8="},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Base64::Encode(FromText(plain)), encoded);
        EXPECT_EQ(Base64::Decode(encoded), FromText(plain)) << encoded;
    }
}

TEST(Base64, RejectsWhatIsNotBase64) {
    // Covers wrong lengths, data after padding, padding alone and the URL-safe signs '-' and '_'.
    for (std::string_view text : {"Zm9", "Zm9vY", "Zg=a", "Z===", "Zm-v", "Zm_v", "====", "Zg==Zg=="}) {
        EXPECT_FALSE(Base64::Decode(text).has_value()) << text;
    }
    EXPECT_EQ(Base64::Decode(" Zm9v\nYmFy\r\n"), FromText("foobar"));
}

TEST(KeyDerivation, MatchesPublishedPbkdf2Sha1Results) {
    const Bytes salt = FromText("salt");
    // 20 bytes is one whole SHA-1 output, so a single PBKDF2 block is derived.
    EXPECT_EQ(Hex(DeriveKeyPbkdf2Sha1("password", salt, 1, 20)), "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6");
    EXPECT_EQ(Hex(DeriveKeyPbkdf2Sha1("password", salt, 4096, 20)), "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633");
}

TEST(Utf8, TellsWellFormedTextFromMalformed) {
    for (std::string_view good :
         {"", "plain", "caf\xc3\xa9", "\xe3\x81\x93\xe3\x82\x93", "\xf0\x9f\x8e\xb4", "\xf4\x8f\xbf\xbf"}) {
        EXPECT_TRUE(IsValidUtf8(good)) << good;
    }
    // In turn: a lone continuation byte, a cut sequence, two overlong forms of '/', the surrogate
    // U+D800, U+110000 just past the last code point, another cut sequence and a five-byte form.
    for (std::string_view bad : {"\x80", "caf\xe9", "\xc0\xaf", "\xe0\x80\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80",
                                 "\xe2\x82", "\xf8\x88\x80\x80\x80"}) {
        EXPECT_FALSE(IsValidUtf8(bad)) << Hex(ByteView(reinterpret_cast<const std::uint8_t*>(bad.data()), bad.size()));
    }
}
