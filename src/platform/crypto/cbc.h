#pragma once

#include <optional>

#include "platform/crypto/bytes.h"
#include "platform/crypto/rijndael256.h"

/// Cipher-block chaining over Rijndael256 with PKCS#7 padding: 1 to 32 bytes, each holding the pad length, so a
/// ciphertext is always at least one whole block.
namespace Cbc {

Bytes Encrypt(const Rijndael256& cipher, const Rijndael256::Block& iv, ByteView plain);

/// Empty when the input is not a whole, non-zero number of blocks or its padding is malformed (which is what a
/// wrong key or damaged data most often shows as).
std::optional<Bytes> Decrypt(const Rijndael256& cipher, const Rijndael256::Block& iv, ByteView encrypted);

}  // namespace Cbc
