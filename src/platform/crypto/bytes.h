#pragma once

#include <cstdint>
#include <span>
#include <vector>

/// Raw bytes, as the ciphers and encodings take and give them.
using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;
