/*
 * Has OpenSSL fill a buffer sized beforehand to the requested length, and turns a reported failure
 * into an exception so that no unfinished key is returned.
 */
#include "platform/crypto/key_derivation.h"

#include <openssl/evp.h>

#include <stdexcept>

Bytes DeriveKeyPbkdf2Sha1(std::string_view password, ByteView salt, int iterations, std::size_t length) {
    Bytes key(length);
    const int ok =
        PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                          static_cast<int>(salt.size()), iterations, EVP_sha1(), static_cast<int>(length), key.data());
    if (ok != 1) throw std::runtime_error("Key derivation failed");
    return key;
}
