#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/crypto/bytes.h"

/// Why a save file could not be turned back into text. The message names the reason, never the password.
class CipherError : public std::runtime_error {
public:
    enum class Kind { NotBase64, TooShort, WrongPasswordOrDamaged, NotUtf8 };

    CipherError(Kind kind, const std::string& message) : std::runtime_error(message), _kind(kind) {}

    Kind GetKind() const { return _kind; }

private:
    Kind _kind;
};

/// The cipher of the save files. A file holds salt (32 bytes), initialisation vector (32 bytes) and the Rijndael256
/// CBC ciphertext of the text, keyed by PBKDF2-HMAC-SHA1 of the password over the salt; the text form is that, in
/// one line of Base64. Every encryption draws a fresh salt and vector, so the same text never gives the same file.
/// Decryption throws CipherError; nothing here logs, so the password is never written anywhere.
namespace Cryptor {

constexpr std::size_t BufferKeySize = 32;
constexpr int KeyIterations = 1000;
using Salt = std::array<std::uint8_t, BufferKeySize>;
using Iv = std::array<std::uint8_t, BufferKeySize>;

std::string Encrypt(std::string_view text, std::string_view password);
/// The same with a given salt and vector, so that a file can be reproduced exactly.
std::string Encrypt(std::string_view text, std::string_view password, const Salt& salt, const Iv& iv);
/// White space in the Base64 text is ignored; the text must be valid UTF-8.
std::string Decrypt(std::string_view base64, std::string_view password);

Bytes Encrypt(ByteView plain, std::string_view password);
Bytes Encrypt(ByteView plain, std::string_view password, const Salt& salt, const Iv& iv);
Bytes Decrypt(ByteView file, std::string_view password);

}  // namespace Cryptor
