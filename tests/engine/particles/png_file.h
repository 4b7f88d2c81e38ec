#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

/// Writes 8-bit RGBA pixels, rows from the top, as an uncompressed PNG. Throws when the file cannot be written.
void WritePng(const std::filesystem::path& path, int width, int height, std::span<const std::uint8_t> rgba);
