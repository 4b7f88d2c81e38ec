/*
 * Creates, fills, updates and deletes GL textures, and unpacks picture files away from the calling
 * thread. Textures made from pixels or from a bare size get their GL storage in the constructor; a
 * loaded one holds a future instead, and the first call to Handle waits for it and uploads. Both
 * routes pass through CheckSize and then Allocate, which also sets the filters and builds the
 * mipmaps. Only unpacking runs on a worker: the GL calls happen on the thread that uses the
 * texture, which needs the context current. The members that Handle and MarkChanged change are
 * mutable, because both are const.
 */
#include "engine/render/texture.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "engine/render/gl.h"
#include "engine/render/mip_chain.h"
#include "engine/tasks/tasks.h"
#include "engine/ui/sprite.h"
#include "platform/window_image.h"

namespace {

int BytesPerPixel(TextureFormat format) { return format == TextureFormat::R8 ? 1 : 4; }

GLenum PixelFormat(TextureFormat format) { return format == TextureFormat::R8 ? GL_RED : GL_RGBA; }

// Clamp leaves the switch and shares the final return, which also covers any value outside the
// enum.
GLint WrapMode(TextureWrap wrap) {
    switch (wrap) {
        case TextureWrap::Repeat: return GL_REPEAT;
        case TextureWrap::Mirror: return GL_MIRRORED_REPEAT;
        case TextureWrap::Clamp: break;
    }
    return GL_CLAMP_TO_EDGE;
}

// GL reads pixels through a bare pointer and can't tell how many there are, so this check has to
// come before an upload. Sizes are tested for being positive first, since a negative one would
// turn huge when cast to std::size_t. A 4x2 RGBA8 texture takes exactly 32 bytes.
void CheckSize(glm::ivec2 size, TextureFormat format, std::size_t bytes) {
    if (size.x <= 0 || size.y <= 0)
        throw std::invalid_argument(fmt::format("A texture can't be {}x{}", size.x, size.y));
    const auto wanted = std::size_t(size.x) * size.y * BytesPerPixel(format);
    if (bytes != wanted)
        throw std::invalid_argument(
            fmt::format("A {}x{} texture takes {} bytes of pixels, not {}", size.x, size.y, wanted, bytes));
}

// Of three rows, row 0 lands in row 2 and row 1 stays. Four bytes a pixel are assumed, so the
// result only suits RGBA8.
std::vector<std::uint8_t> BottomUp(const PixelImage& image) {
    const auto rowBytes = std::size_t(image.size.x) * 4;
    std::vector<std::uint8_t> flipped(image.rgba.size());
    for (int y = 0; y < image.size.y; ++y)
        std::memcpy(&flipped[(image.size.y - 1 - y) * rowBytes], &image.rgba[y * rowBytes], rowBytes);
    return flipped;
}

// One counter serves all textures, which is what keeps their revisions distinct; it is atomic so
// that two threads can't draw the same number. The first revision given is 1.
std::atomic<std::uint64_t> lastRevision = 0;

}  // namespace

Texture::Texture(glm::ivec2 size, TextureFormat format, std::span<const std::uint8_t> pixels, TextureSettings settings)
    : _size(size), _format(format), _settings(settings) {
    MarkChanged();
    CheckSize(size, format, pixels.size());
    Allocate(pixels.data());
}

Texture::Texture(glm::ivec2 size, TextureFormat format, TextureSettings settings)
    : _size(size), _format(format), _settings(settings) {
    MarkChanged();
    CheckSize(size, format, std::size_t(size.x) * size.y * BytesPerPixel(format));
    Allocate(nullptr);
}

// Makes no GL call. The size comes from the file's header and is held against the unpacked pixels
// later, in Handle.
Texture::Texture(glm::ivec2 size, Unpacked pixels, TextureSettings settings)
    : _unpacking(std::move(pixels)), _size(size), _format(TextureFormat::RGBA8), _settings(settings) {
    MarkChanged();
}

void Texture::MarkChanged() const { _revision = ++lastRevision; }

Texture::~Texture() {
    // A loaded texture that was never used has no GL name to delete.
    if (_handle) glDeleteTextures(1, &_handle);
}

unsigned Texture::Handle() const {
    if (_unpacking) {
        // A future can be read only once, so it is taken out and the member cleared before the
        // wait.
        Unpacked unpacking = std::move(*_unpacking);
        _unpacking.reset();
        // Blocks until the worker is done, and rethrows here whatever the unpacking threw, so a
        // damaged picture can show up at first use rather than in Load.
        const std::vector<std::uint8_t> pixels = unpacking.get();
        CheckSize(_size, _format, pixels.size());
        Allocate(pixels.data());
    }
    return _handle;
}

// Leaves the new texture bound to GL_TEXTURE_2D, which MakeMipmaps relies on.
void Texture::Allocate(const void* pixels) const {
    glGenTextures(1, &_handle);
    glBindTexture(GL_TEXTURE_2D, _handle);
    // Rows are tightly packed, while GL by default expects each to start on a multiple of four
    // bytes: R8 rows 5 texels wide would be read 8 bytes apart.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const GLint internal = _format == TextureFormat::R8 ? GL_R8 : GL_RGBA8;
    if (_settings.mipmaps) {
        // The whole chain is made at once, so the driver never has to gather levels given one by one.
        const int chain = 1 + int(std::floor(std::log2(float(std::max(_size.x, _size.y)))));
        const int levels = _settings.mipLevels > 0 ? std::min(chain, 1 + _settings.mipLevels) : chain;
        glTexStorage2D(GL_TEXTURE_2D, levels, GLenum(internal), _size.x, _size.y);
        if (pixels)
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, _size.x, _size.y, PixelFormat(_format), GL_UNSIGNED_BYTE, pixels);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, internal, _size.x, _size.y, 0, PixelFormat(_format), GL_UNSIGNED_BYTE, pixels);
    }
    const bool linear = _settings.filter == TextureFilter::Linear;
    const GLint minify = _settings.mipmaps ? (linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST)
                                           : (linear ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, WrapMode(_settings.wrap));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, WrapMode(_settings.wrap));
    // Has to follow the upload, as the driver builds the lower levels from level 0.
    if (_settings.mipmaps && pixels) MakeMipmaps(static_cast<const std::uint8_t*>(pixels));
    Gl::Check(fmt::format("creating a {}x{} texture", _size.x, _size.y));
}

void Texture::MakeMipmaps(const std::uint8_t* pixels) const {
    if (!Gl::IsSoftwareRenderer()) {
        glGenerateMipmap(GL_TEXTURE_2D);
        return;
    }
    // A software driver's own generation takes 2.5 to 14 times as long as halving the picture here and uploading
    // each level (`DriverMipmaps` against `TextureUpload` in the benchmarks).
    const int channels = BytesPerPixel(_format);
    const MipChain chain(_size, channels, std::span(pixels, std::size_t(_size.x) * _size.y * std::size_t(channels)));
    // Entry i of the chain goes to GL level i + 1, since Allocate has already filled level 0.
    for (std::size_t i = 0; i < chain.LevelCount(); ++i)
        glTexSubImage2D(GL_TEXTURE_2D, GLint(i + 1), 0, 0, chain.LevelSize(i).x, chain.LevelSize(i).y,
                        PixelFormat(_format), GL_UNSIGNED_BYTE, chain.LevelPixels(i).data());
}

void Texture::Update(glm::ivec2 origin, glm::ivec2 size, std::span<const std::uint8_t> pixels) {
    if (origin.x < 0 || origin.y < 0 || origin.x + size.x > _size.x || origin.y + size.y > _size.y)
        throw std::invalid_argument(fmt::format("A {}x{} update at ({}, {}) leaves the {}x{} texture", size.x, size.y,
                                                origin.x, origin.y, _size.x, _size.y));
    CheckSize(size, _format, pixels.size());
    MarkChanged();
    // Handle first uploads a loaded picture that is still pending, so the update lands on top of
    // it and isn't overwritten later.
    glBindTexture(GL_TEXTURE_2D, Handle());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, origin.x, origin.y, size.x, size.y, PixelFormat(_format), GL_UNSIGNED_BYTE,
                    pixels.data());
    if (_settings.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::UpdateAligned(glm::ivec2 origin, glm::ivec2 size, std::span<const std::uint8_t> pixels) {
    // With mipLevels 3 the step is 8. Off that grid, a texel of the lowest level would also cover
    // texels outside the rectangle, whose values aren't at hand here.
    const int step = 1 << _settings.mipLevels;
    if (!_settings.mipmaps || _settings.mipLevels <= 0 || origin.x % step || origin.y % step || size.x % step ||
        size.y % step)
        throw std::invalid_argument(fmt::format("A {}x{} update at ({}, {}) is not aligned to the texture's {} levels",
                                                size.x, size.y, origin.x, origin.y, _settings.mipLevels));
    if (origin.x < 0 || origin.y < 0 || origin.x + size.x > _size.x || origin.y + size.y > _size.y)
        throw std::invalid_argument(fmt::format("A {}x{} update at ({}, {}) leaves the {}x{} texture", size.x, size.y,
                                                origin.x, origin.y, _size.x, _size.y));
    const int channels = BytesPerPixel(_format);
    CheckSize(size, _format, pixels.size());
    MarkChanged();
    glBindTexture(GL_TEXTURE_2D, _handle);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, origin.x, origin.y, size.x, size.y, PixelFormat(_format), GL_UNSIGNED_BYTE,
                    pixels.data());
    const MipChain chain(size, channels, pixels);
    // The shifts are exact thanks to the alignment: 16x8 texels at (8, 24) become 8x4 at (4, 12),
    // then 4x2 at (2, 6), then 2x1 at (1, 3).
    for (int level = 1; level <= _settings.mipLevels; ++level) {
        const glm::ivec2 levelSize = chain.LevelSize(std::size_t(level - 1));
        glTexSubImage2D(GL_TEXTURE_2D, level, origin.x >> level, origin.y >> level, levelSize.x, levelSize.y,
                        PixelFormat(_format), GL_UNSIGNED_BYTE, chain.LevelPixels(std::size_t(level - 1)).data());
    }
    Gl::Check(fmt::format("updating a {}x{} texture", _size.x, _size.y));
}

std::shared_ptr<Texture> Texture::FromImage(const PixelImage& image, TextureSettings settings) {
    return std::make_shared<Texture>(image.size, TextureFormat::RGBA8, BottomUp(image), settings);
}

std::shared_ptr<Texture> Texture::Load(const std::filesystem::path& path, TextureSettings settings) {
    const glm::ivec2 size = PngSize(path);
    // The task is shared because a packaged_task can't be copied, and it holds its own copy of the
    // path, as it may run after Load returns. Its future doesn't block when destroyed, so dropping
    // the texture early leaves the worker to finish alone.
    auto unpack = std::make_shared<std::packaged_task<std::vector<std::uint8_t>()>>(
        [path] { return BottomUp(PixelImage::Load(path)); });
    Unpacked pixels = unpack->get_future();
    TaskDetail::Submit([unpack] { (*unpack)(); });
    // The constructor is private, so std::make_shared can't reach it.
    return std::shared_ptr<Texture>(new Texture(size, std::move(pixels), settings));
}

std::shared_ptr<Texture> Texture::Solid(glm::u8vec4 colour) {
    const std::uint8_t pixel[] = {colour.r, colour.g, colour.b, colour.a};
    return std::make_shared<Texture>(glm::ivec2(1), TextureFormat::RGBA8, pixel, TextureSettings{.mipmaps = false});
}
