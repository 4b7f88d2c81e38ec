#pragma once

#include <glm/gtc/type_precision.hpp>
#include <glm/vec2.hpp>

#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <span>
#include <vector>

struct PixelImage;

enum class TextureFormat { R8, RGBA8 };
enum class TextureFilter { Nearest, Linear };
enum class TextureWrap { Clamp, Repeat, Mirror };

struct TextureSettings {
    bool mipmaps = true;
    TextureFilter filter = TextureFilter::Linear;
    TextureWrap wrap = TextureWrap::Clamp;
    int mipLevels = 0;  // with mipmaps, how many levels below the full size to keep; 0 keeps the whole chain
};

/// A 2D texture on the GPU. Rows are stored from the bottom up, so v = 0 is the bottom of the picture; images
/// (top-down, as files hold them) are flipped on the way in. Needs the window's context, and must go before it.
/// Loading throws naming the file when it is no picture; pixel spans of the wrong size throw std::invalid_argument.
class Texture {
public:
    /// Pixels from the bottom row up, tightly packed: one byte a pixel for R8, four for RGBA8.
    Texture(glm::ivec2 size, TextureFormat format, std::span<const std::uint8_t> pixels, TextureSettings settings = {});
    /// Storage only, its contents undefined until drawn into or updated.
    Texture(glm::ivec2 size, TextureFormat format, TextureSettings settings = {});
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// A picture file. Its size is read from the file's header at once; its pixels are unpacked on a worker thread
    /// from then on, and go onto the GPU when the texture is first bound or updated, which waits for them if need be.
    /// So a scene that names many pictures as it is built has them unpacked side by side meanwhile.
    static std::shared_ptr<Texture> Load(const std::filesystem::path& path, TextureSettings settings = {});
    static std::shared_ptr<Texture> FromImage(const PixelImage& image, TextureSettings settings = {});
    /// One texel of the colour, for materials without a picture.
    static std::shared_ptr<Texture> Solid(glm::u8vec4 colour);

    /// Replaces a rectangle of texels (bottom-up rows, origin bottom-left) and remakes the mipmaps, if any:
    /// the text atlas grows glyph by glyph this way.
    void Update(glm::ivec2 origin, glm::ivec2 size, std::span<const std::uint8_t> pixels);
    /// Replaces a rectangle of texels and the part of each mip level below it, halved on the CPU, leaving the rest of
    /// every level as it was: an atlas adds one picture this way. Each level of the rectangle is made from the
    /// rectangle alone, so its corner and size must be whole multiples of 2^mipLevels; throws
    /// std::invalid_argument otherwise, or without a fixed mipLevels.
    void UpdateAligned(glm::ivec2 origin, glm::ivec2 size, std::span<const std::uint8_t> pixels);

    glm::ivec2 Size() const { return _size; }
    TextureFormat Format() const { return _format; }
    const TextureSettings& Settings() const { return _settings; }

    /// The GL name, made on first use; for the renderer's own use.
    unsigned Handle() const;

    /// A number that changes whenever the texels may have changed: at each update, and each time the render target
    /// it belongs to is bound to draw into. No two textures share one.
    std::uint64_t Revision() const { return _revision; }
    /// Gives the texture a new revision; for a render target's own use.
    void MarkChanged() const;

private:
    using Unpacked = std::future<std::vector<std::uint8_t>>;

    Texture(glm::ivec2 size, Unpacked pixels, TextureSettings settings);
    void Allocate(const void* pixels) const;
    /// Fills the levels below the first from its pixels: on the CPU for a software driver, else by the driver.
    void MakeMipmaps(const std::uint8_t* pixels) const;

    mutable unsigned _handle = 0;
    mutable std::uint64_t _revision = 0;
    mutable std::optional<Unpacked> _unpacking;  // a loaded picture's pixels, until they are on the GPU
    glm::ivec2 _size;
    TextureFormat _format;
    TextureSettings _settings;
};
