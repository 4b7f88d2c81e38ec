/*
 * Builds the smaller levels of a picture by averaging blocks of four texels, each level from the
 * one above it, down to 1 by 1. The levels share one byte array and are found by offset.
 */
#include "engine/render/mip_chain.h"

#include <glm/common.hpp>

#include <stdexcept>

namespace {

std::size_t Bytes(glm::ivec2 size, int channels) { return std::size_t(size.x) * size.y * std::size_t(channels); }

/// Writes the level below `above` (of `size`) into `out`.
void Halve(glm::ivec2 size, int channels, const std::uint8_t* above, std::uint8_t* out) {
    // Odd sizes round down, so a width of 5 gives 2 texels made from columns 0 to 3, and the last
    // column is not read.
    const glm::ivec2 half = glm::max(size / 2, glm::ivec2(1));
    // A side of 1 has no second row or column to take: the texel is the mean of the two it does have.
    const int dx = size.x > 1 ? channels : 0;
    const std::size_t dy = size.y > 1 ? std::size_t(size.x) * channels : 0;
    for (int y = 0; y < half.y; ++y) {
        const std::uint8_t* row = above + std::size_t(y) * 2 * size.x * channels;
        for (int x = 0; x < half.x; ++x) {
            const std::uint8_t* texel = row + std::size_t(x) * 2 * channels;
            // The 2 rounds to nearest: 10, 11, 11 and 11 give 45 / 4 = 11.
            for (int c = 0; c < channels; ++c)
                *out++ = std::uint8_t((texel[c] + texel[c + dx] + texel[c + dy] + texel[c + dx + dy] + 2) / 4);
        }
    }
}

}  // namespace

MipChain::MipChain(glm::ivec2 size, int channels, std::span<const std::uint8_t> pixels) : _channels(channels) {
    if (size.x <= 0 || size.y <= 0 || channels <= 0 || pixels.size() != Bytes(size, channels))
        throw std::invalid_argument("A mipmap chain needs a picture of its stated size");
    std::size_t total = 0;
    // The picture itself is not stored: level 0 is already half its size. A 4 by 2 picture of 4
    // channels gives 2 by 1 at offset 0 and 1 by 1 at offset 8, 12 bytes in all; a 1 by 1 picture
    // gives no levels.
    for (glm::ivec2 level = size; level.x > 1 || level.y > 1;) {
        level = glm::max(level / 2, glm::ivec2(1));
        _levels.push_back({level, total});
        total += Bytes(level, channels);
    }
    // Sized in full before the loop, because `above` points into this array and a later resize
    // could move it.
    _pixels.resize(total);
    const std::uint8_t* above = pixels.data();
    for (const Level& level : _levels) {
        Halve(size, channels, above, _pixels.data() + level.offset);
        size = level.size;
        above = _pixels.data() + level.offset;
    }
}

std::span<const std::uint8_t> MipChain::LevelPixels(std::size_t level) const {
    return std::span(_pixels).subspan(_levels.at(level).offset, Bytes(_levels[level].size, _channels));
}
