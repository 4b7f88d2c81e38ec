/*
 * Fills the caller's buffer from OpenSSL's generator and throws unless it reports success; an
 * empty span returns at once.
 */
#include "platform/crypto/secure_random.h"

#include <openssl/rand.h>

#include <stdexcept>

void FillSecureRandom(std::span<std::uint8_t> bytes) {
    if (bytes.empty()) return;
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        throw std::runtime_error("The secure random source is unavailable");
    }
}
