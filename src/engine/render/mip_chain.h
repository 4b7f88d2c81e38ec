#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <span>
#include <vector>

/// The levels below a picture of `channels` bytes a texel, largest first: each half the size of the one above,
/// rounded down and never below 1, down to 1x1. A texel is the rounded mean of the 2x2 block above it; on an odd side
/// the last row or column above is left out, as a box filter does. The full-size picture itself is not included.
/// Made on the CPU for drivers whose own mipmap generation is slow (a software renderer), and safe on any thread.
class MipChain {
public:
    /// Throws std::invalid_argument when the pixels are not `size` texels of `channels` bytes.
    MipChain(glm::ivec2 size, int channels, std::span<const std::uint8_t> pixels);

    std::size_t LevelCount() const { return _levels.size(); }
    /// Level 0 is the first below the picture, half its size.
    glm::ivec2 LevelSize(std::size_t level) const { return _levels.at(level).size; }
    std::span<const std::uint8_t> LevelPixels(std::size_t level) const;

private:
    struct Level {
        glm::ivec2 size;
        std::size_t offset;
    };

    int _channels;
    std::vector<Level> _levels;
    std::vector<std::uint8_t> _pixels;
};
