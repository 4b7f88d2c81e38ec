/*
 * Turns data and a password into a self-contained file and back, in layers: the text overloads
 * wrap the byte overloads in Base64, and those derive a key and run Cbc. The salt and vector
 * travel unencrypted at the front, so the password alone is enough to decrypt. On the way back,
 * each stage that refuses the data throws CipherError with its own kind.
 */
#include "platform/crypto/cryptor.h"

#include <algorithm>

#include "platform/crypto/base64.h"
#include "platform/crypto/cbc.h"
#include "platform/crypto/key_derivation.h"
#include "platform/crypto/secure_random.h"
#include "platform/text/utf8.h"

namespace Cryptor {
namespace {

constexpr std::size_t HeaderSize = 2 * BufferKeySize;

Rijndael256 MakeCipher(std::string_view password, ByteView salt) {
    const Bytes key = DeriveKeyPbkdf2Sha1(password, salt, KeyIterations, Rijndael256::KeySize);
    // The fixed-size span needs exactly KeySize bytes, which is the length asked of the derivation
    // above.
    return Rijndael256(std::span<const std::uint8_t, Rijndael256::KeySize>(key.data(), key.size()));
}

// A view of the text's own memory, valid only while that text lives; both callers use it within
// one expression.
ByteView AsBytes(std::string_view text) { return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}; }

}  // namespace

Bytes Encrypt(ByteView plain, std::string_view password, const Salt& salt, const Iv& iv) {
    Bytes file(salt.begin(), salt.end());
    file.insert(file.end(), iv.begin(), iv.end());
    const Bytes encrypted = Cbc::Encrypt(MakeCipher(password, salt), iv, plain);
    file.insert(file.end(), encrypted.begin(), encrypted.end());
    return file;
}

Bytes Encrypt(ByteView plain, std::string_view password) {
    Salt salt;
    Iv iv;
    FillSecureRandom(salt);
    FillSecureRandom(iv);
    return Encrypt(plain, password, salt, iv);
}

Bytes Decrypt(ByteView file, std::string_view password) {
    // A file of exactly 64 bytes passes here, but its empty ciphertext makes Cbc::Decrypt return
    // nothing, so it is reported as WrongPasswordOrDamaged.
    if (file.size() < HeaderSize) {
        throw CipherError(CipherError::Kind::TooShort, "the data is shorter than its 64-byte header");
    }
    Iv iv;
    std::copy_n(file.begin() + BufferKeySize, BufferKeySize, iv.begin());
    // The key is rebuilt with the salt stored in the file, since another salt would give a
    // different key.
    auto plain = Cbc::Decrypt(MakeCipher(password, file.first(BufferKeySize)), iv, file.subspan(HeaderSize));
    if (!plain) throw CipherError(CipherError::Kind::WrongPasswordOrDamaged, "wrong password or damaged data");
    return std::move(*plain);
}

std::string Encrypt(std::string_view text, std::string_view password, const Salt& salt, const Iv& iv) {
    return Base64::Encode(Encrypt(AsBytes(text), password, salt, iv));
}

std::string Encrypt(std::string_view text, std::string_view password) {
    return Base64::Encode(Encrypt(AsBytes(text), password));
}

std::string Decrypt(std::string_view base64, std::string_view password) {
    const auto file = Base64::Decode(base64);
    if (!file) throw CipherError(CipherError::Kind::NotBase64, "the data is not Base64");
    const Bytes plain = Decrypt(*file, password);
    std::string text(plain.begin(), plain.end());
    // A wrong key can by chance leave well-formed padding, such as a final byte of 1, so this is a
    // second test that the byte overload does not make.
    if (!IsValidUtf8(text)) throw CipherError(CipherError::Kind::NotUtf8, "the decrypted text is not UTF-8");
    return text;
}

}  // namespace Cryptor
