#pragma once

#include <cstdint>
#include <span>

/// Fills the bytes from the system's cryptographically secure source; throws std::runtime_error if it has none.
void FillSecureRandom(std::span<std::uint8_t> bytes);
