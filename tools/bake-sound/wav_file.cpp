/*
 * Builds a complete mono 16-bit WAV file in memory, header first, then creates the parent
 * directories and writes the bytes in one go.
 */
#include "wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace Bake {

void WriteWav(const std::filesystem::path& path, std::span<const float> samples, int sampleRate) {
    std::vector<std::uint8_t> bytes;
    // Writes the lowest byte first, as WAV requires, whatever the machine's own byte order.
    auto put = [&](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    };
    auto tag = [&](const char* name) { bytes.insert(bytes.end(), name, name + 4); };
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    tag("RIFF");
    // Counts what follows this field: 36 more bytes of header, then the samples.
    put(36 + dataBytes, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(1, 2);  // integer PCM
    put(1, 2);  // mono
    put(static_cast<std::uint32_t>(sampleRate), 4);
    put(static_cast<std::uint32_t>(sampleRate * 2), 4);
    put(2, 2);
    put(16, 2);
    tag("data");
    put(dataBytes, 4);
    for (float sample : samples) {
        // Clamping comes first so that a sample beyond full scale can't overflow 16 bits; 1
        // becomes 32767 and -1 becomes -32767.
        const auto value = static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.f, 1.f) * 32767));
        put(static_cast<std::uint16_t>(value), 2);
    }

    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // The stream stays failed after a bad open or a bad write, so this one test covers both.
    if (!file) throw std::runtime_error("can't write " + path.string());
}

}  // namespace Bake
