/*
 * Encodes RGBA pixels as a PNG held whole in memory, then writes it out in one go. WritePng puts a
 * filter byte before each row, wraps the rows in a zlib stream through Stored, and frames header,
 * data and end with Chunk. Nothing is compressed, so the buffer grows a little larger than the
 * pixels.
 */
#include "png_file.h"

#include <array>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

std::uint32_t Crc(std::span<const std::uint8_t> bytes) {
    // The table is built once, on the first call, and shared by later ones.
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (const auto byte : bytes) c = table[(c ^ byte) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void Append32(Bytes& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void Chunk(Bytes& out, const char* type, const Bytes& data) {
    // The length counts the data alone, while the CRC covers type and data together, which is why
    // the two are joined first.
    Append32(out, static_cast<std::uint32_t>(data.size()));
    Bytes typed(type, type + 4);
    typed.insert(typed.end(), data.begin(), data.end());
    out.insert(out.end(), typed.begin(), typed.end());
    Append32(out, Crc(typed));
}

// A zlib stream of stored (uncompressed) deflate blocks.
Bytes Stored(const Bytes& raw) {
    Bytes out{0x78, 0x01};
    std::uint32_t a = 1, b = 0;
    // Reducing both sums at every byte keeps them far from overflowing, whatever the input size.
    for (const auto byte : raw) a = (a + byte) % 65521, b = (b + a) % 65521;
    // A block's length field has 16 bits, so 70000 bytes become blocks of 65535 and 4465, with
    // only the second marked as last. Empty input still gets one empty last block, and the break
    // below ends that case.
    for (size_t at = 0; at < raw.size() || raw.empty(); at += 65535) {
        const auto length = static_cast<std::uint16_t>(std::min<size_t>(65535, raw.size() - at));
        out.push_back(at + length >= raw.size() ? 1 : 0);
        out.push_back(static_cast<std::uint8_t>(length));
        out.push_back(static_cast<std::uint8_t>(length >> 8));
        // The length is followed by its complement, low byte first, unlike the big-endian fields
        // around the stream.
        out.push_back(static_cast<std::uint8_t>(~length));
        out.push_back(static_cast<std::uint8_t>(~length >> 8));
        out.insert(out.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
                   raw.begin() + static_cast<std::ptrdiff_t>(at + length));
        if (raw.empty()) break;
    }
    Append32(out, (b << 16) | a);
    return out;
}

}  // namespace

// The span must hold at least width * height * 4 bytes, as rows are found by offset alone.
void WritePng(const std::filesystem::path& path, int width, int height, std::span<const std::uint8_t> rgba) {
    Bytes raw;
    const auto row = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);  // no filter
        const auto begin = rgba.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(y));
        raw.insert(raw.end(), begin, begin + static_cast<std::ptrdiff_t>(row));
    }
    Bytes header;
    Append32(header, static_cast<std::uint32_t>(width));
    Append32(header, static_cast<std::uint32_t>(height));
    // Eight bits a channel, colour type 6 (RGBA), then the standard compression and filter methods
    // and no interlacing.
    header.insert(header.end(), {8, 6, 0, 0, 0});

    Bytes file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Chunk(file, "IHDR", header);
    Chunk(file, "IDAT", Stored(raw));
    Chunk(file, "IEND", {});
    std::ofstream stream(path, std::ios::binary);
    stream.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    // A failed open also leaves the stream in a failed state, so this one check covers it too.
    if (!stream) throw std::runtime_error("Can't write " + path.string());
}
