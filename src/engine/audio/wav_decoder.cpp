/*
 * Walks the chunks of a RIFF file held in memory, takes the format from "fmt " and returns at the
 * first "data" chunk with its samples converted to 16 bits. The format has to come first, because
 * Convert needs the checked code and sample width. The path overload reads the whole file, then
 * adds the path to whatever error the decoding throws.
 */
#include "engine/audio/wav_decoder.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <span>
#include <stdexcept>

#include <fmt/format.h>

namespace Audio {
namespace {

constexpr std::uint16_t IntegerFormat = 1;
constexpr std::uint16_t FloatFormat = 3;
constexpr std::uint16_t ExtensibleFormat = 0xFFFE;

// Builds the number from its last byte down, so the result doesn't depend on the machine's byte
// order: the bytes 44 AC give 0xAC44, or 44100. Its bounds check is also what rejects a format
// chunk that is too short.
std::uint32_t Little(std::span<const std::uint8_t> bytes, std::size_t at, int size) {
    if (at + static_cast<std::size_t>(size) > bytes.size()) throw std::runtime_error("the file ends early");
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | bytes[at + static_cast<std::size_t>(i)];
    return value;
}

struct Format {
    std::uint16_t code = 0;
    int channels = 0;
    int sampleRate = 0;
    int bits = 0;
};

Format ReadFormat(std::span<const std::uint8_t> chunk) {
    Format format;
    format.code = static_cast<std::uint16_t>(Little(chunk, 0, 2));
    format.channels = static_cast<int>(Little(chunk, 2, 2));
    format.sampleRate = static_cast<int>(Little(chunk, 4, 4));
    format.bits = static_cast<int>(Little(chunk, 14, 2));
    // The extensible header carries the real format in the first two bytes of its sub-format.
    if (format.code == ExtensibleFormat) format.code = static_cast<std::uint16_t>(Little(chunk, 24, 2));
    return format;
}

// Full scale is symmetric: 1 gives 32767, -1 gives -32767, and anything beyond is clamped.
std::int16_t ToShort(float value) {
    return static_cast<std::int16_t>(std::lround(std::clamp(value, -1.f, 1.f) * 32767.f));
}

// Relies on Check having run: the width is then 1 to 4 bytes, and exactly 4 for floats. Left-over
// bytes that don't fill a sample are dropped by the division.
std::vector<std::int16_t> Convert(const Format& format, std::span<const std::uint8_t> data) {
    const int bytes = format.bits / 8;
    const std::size_t count = data.size() / static_cast<std::size_t>(bytes);
    std::vector<std::int16_t> samples(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t raw = Little(data, i * static_cast<std::size_t>(bytes), bytes);
        if (format.code == FloatFormat) {
            float value;
            std::memcpy(&value, &raw, sizeof value);
            samples[i] = ToShort(value);
        } else if (bytes == 1) {
            // 8-bit samples are unsigned with silence at 128: 0 becomes -32768, 128 becomes 0 and
            // 255 becomes 32512.
            samples[i] = static_cast<std::int16_t>((static_cast<int>(raw) - 128) * 256);
        } else {
            // Keep the top sixteen bits of a sign-extended sample.
            const auto wide = static_cast<std::int32_t>(raw << (32 - format.bits));
            // For 24 bits, 0x123456 is shifted up to 0x12345600 and comes down as 0x1234; a 16-bit
            // sample comes back unchanged.
            samples[i] = static_cast<std::int16_t>(wide >> 16);
        }
    }
    return samples;
}

void Check(const Format& format) {
    const bool integer = format.code == IntegerFormat &&
                         (format.bits == 8 || format.bits == 16 || format.bits == 24 || format.bits == 32);
    const bool floating = format.code == FloatFormat && format.bits == 32;
    if (!integer && !floating)
        throw std::runtime_error(fmt::format("unsupported encoding {} with {} bits", format.code, format.bits));
    if (format.channels != 1 && format.channels != 2)
        throw std::runtime_error(fmt::format("{} channels; only mono and stereo play", format.channels));
}

}  // namespace

Pcm DecodeWav(std::span<const std::uint8_t> bytes) {
    auto tag = [&](std::size_t at, const char* name) {
        return at + 4 <= bytes.size() && std::memcmp(bytes.data() + at, name, 4) == 0;
    };
    if (!tag(0, "RIFF") || !tag(8, "WAVE")) throw std::runtime_error("not a RIFF WAVE file");

    std::optional<Format> format;
    // Starts behind "RIFF", the size and "WAVE". Chunks with other tags are stepped over.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::size_t size = Little(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        // Compared with what is left, which can't go below zero because the loop has made sure the
        // 8 header bytes fit.
        if (size > bytes.size() - body) throw std::runtime_error("a chunk runs past the end of the file");
        const auto chunk = bytes.subspan(body, size);
        if (tag(at, "fmt ")) {
            format = ReadFormat(chunk);
            Check(*format);
        } else if (tag(at, "data")) {
            if (!format) throw std::runtime_error("the samples come before their format");
            return {Convert(*format, chunk), format->channels, format->sampleRate};
        }
        // A chunk of 5 bytes takes up 6.
        at = body + size + (size & 1);  // chunks are padded to an even length
    }
    throw std::runtime_error("no samples");
}

Pcm DecodeWav(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error(fmt::format("Can't open the sound {}", path.string()));
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    try {
        return DecodeWav(bytes);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("The sound {} can't be read: {}", path.string(), error.what()));
    }
}

}  // namespace Audio
