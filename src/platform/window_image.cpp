/*
 * Holds RGBA pictures and moves them between memory and image files through SDL_image. Load and
 * Decode both end in FromSurface, which converts whatever was read to tightly packed RGBA rows;
 * SavePng goes the other way. At and Set find their pixel through the bounds-checked Offset.
 */
#include "platform/window_image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fmt/format.h>

#include <cstring>
#include <memory>
#include <stdexcept>

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

std::size_t Offset(const PixelImage& image, int x, int y) {
    if (x < 0 || y < 0 || x >= image.size.x || y >= image.size.y)
        throw std::out_of_range(
            fmt::format("Pixel ({}, {}) is outside a {}x{} image", x, y, image.size.x, image.size.y));
    // Widened before multiplying so that a large picture can't overflow int. In an image 4 wide,
    // pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    return (std::size_t(y) * image.size.x + x) * 4;
}

}  // namespace

PixelImage::PixelImage(glm::ivec2 size, glm::u8vec4 colour) : PixelImage(size) {
    for (std::size_t i = 0; i < rgba.size(); i += 4) std::memcpy(&rgba[i], &colour, 4);
}

glm::u8vec4 PixelImage::At(int x, int y) const {
    const auto* p = &rgba[Offset(*this, x, y)];
    return {p[0], p[1], p[2], p[3]};
}

void PixelImage::Set(int x, int y, glm::u8vec4 colour) { std::memcpy(&rgba[Offset(*this, x, y)], &colour, 4); }

namespace {

// Takes ownership of the loaded surface; null means the reader failed, and its error text goes
// into the exception.
PixelImage FromSurface(SDL_Surface* loaded, std::string_view name) {
    if (!loaded) throw std::runtime_error(fmt::format("Can't read the image {}: {}", name, IMG_GetError()));
    SurfacePtr owned(loaded, SDL_FreeSurface);
    // RGBA32 names the byte order R, G, B, A in memory on little- and big-endian machines alike,
    // which is the layout of rgba.
    SurfacePtr surface(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!surface) throw std::runtime_error(fmt::format("Can't convert the image {}: {}", name, SDL_GetError()));

    PixelImage image({surface->w, surface->h});
    const auto rowBytes = std::size_t(surface->w) * 4;
    // Copied row by row because a surface's pitch may include padding after the pixels.
    for (int y = 0; y < surface->h; ++y)
        std::memcpy(&image.rgba[y * rowBytes], static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch,
                    rowBytes);
    return image;
}

}  // namespace

PixelImage PixelImage::Load(const std::filesystem::path& path) {
    return FromSurface(IMG_Load(path.c_str()), path.string());
}

PixelImage PixelImage::Decode(std::string_view bytes, std::string_view name) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL_image close the stream, whether or not the decoding succeeds.
    return FromSurface(IMG_Load_RW(stream, 1), name);
}

void PixelImage::ReleaseThreadState() { SDL_TLSCleanup(); }

void PixelImage::SavePng(const std::filesystem::path& path) const {
    // The surface borrows these pixels instead of copying them and freeing it leaves them alone;
    // the const_cast is there because SDL's parameter isn't const, and saving only reads.
    auto* pixels = const_cast<std::uint8_t*>(rgba.data());
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, size.x, size.y, 32, size.x * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0)
        throw std::runtime_error(fmt::format("Can't write the image {}: {}", path.string(), IMG_GetError()));
}
