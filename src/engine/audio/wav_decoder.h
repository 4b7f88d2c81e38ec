#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

/// Reads RIFF WAV files into 16-bit samples. Throws std::runtime_error naming the file and what is wrong with it.
namespace Audio {

struct Pcm {
    std::vector<std::int16_t> samples;  ///< Interleaved.
    int channels = 0;
    int sampleRate = 0;
};

Pcm DecodeWav(const std::filesystem::path& path);
Pcm DecodeWav(std::span<const std::uint8_t> bytes);

}  // namespace Audio
