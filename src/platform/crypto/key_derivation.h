#pragma once

#include <string_view>

#include "platform/crypto/bytes.h"

/// Derives `length` key bytes from a password with PBKDF2 over HMAC-SHA1. Deterministic for the same inputs.
Bytes DeriveKeyPbkdf2Sha1(std::string_view password, ByteView salt, int iterations, std::size_t length);
