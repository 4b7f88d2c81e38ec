#pragma once

#include <glm/gtc/type_precision.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

/// An RGBA picture in memory, eight bits a channel, rows from the top down as image files store them.
struct PixelImage {
    glm::ivec2 size{0};
    std::vector<std::uint8_t> rgba;

    PixelImage() = default;
    explicit PixelImage(glm::ivec2 size) : size(size), rgba(std::size_t(size.x) * size.y * 4) {}
    /// Every pixel the one colour.
    PixelImage(glm::ivec2 size, glm::u8vec4 colour);

    /// The pixel in column x of row y, counted from the top; throws when outside.
    glm::u8vec4 At(int x, int y) const;
    void Set(int x, int y, glm::u8vec4 colour);

    /// Reads a PNG (or any format the image library knows); throws naming the file when it can't.
    static PixelImage Load(const std::filesystem::path& path);
    /// Reads a picture from a file's bytes; `name` goes in the error. Safe on any thread.
    static PixelImage Decode(std::string_view bytes, std::string_view name);
    /// Frees what the image library keeps for the calling thread (its last error, set by any decode). A thread of
    /// our own that decoded calls it before it ends: the library frees it by itself only for threads it started.
    static void ReleaseThreadState();

    /// Writes a PNG, creating no folders; throws naming the file when it can't.
    void SavePng(const std::filesystem::path& path) const;
};
