/*
 * Paints particles into an image kept in memory as float colours, and writes it out as a PNG.
 * World points and pixels are tied by one scale around the image's centre, with y up in the world
 * and rows running down. Fill sets the background, so it goes before Splat, which blends onto
 * whatever is there. Colours are limited to the range of a byte only when saving.
 */
#include "particle_splat.h"

#include <cmath>

#include "png_file.h"

// The height sets the scale for both axes: 1170 pixels over 24 units make 48.75 pixels a unit, and
// the width shows whatever that leaves.
SplatImage::SplatImage(int width, int height, glm::vec2 centre, float worldHeight)
    : _width(width),
      _height(height),
      _centre(centre),
      _pixelsPerUnit(static_cast<float>(height) / worldHeight),
      _pixels(static_cast<size_t>(width * height)) {}

glm::ivec2 SplatImage::PixelOf(glm::vec2 world) const {
    const glm::vec2 offset = (world - _centre) * _pixelsPerUnit;
    // Rounds down and not towards zero, so a point just left of the image gives -1 and not column
    // 0. The result may lie outside the image.
    return {static_cast<int>(std::floor(static_cast<float>(_width) * 0.5f + offset.x)),
            static_cast<int>(std::floor(static_cast<float>(_height) * 0.5f - offset.y))};
}

void SplatImage::Fill(const std::function<glm::vec3(glm::vec2 world)>& colour) {
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            // Half a pixel is added to sample at the pixel's middle; y is negated because rows run
            // down.
            const glm::vec2 pixel(static_cast<float>(x) + 0.5f - static_cast<float>(_width) * 0.5f,
                                  static_cast<float>(_height) * 0.5f - static_cast<float>(y) - 0.5f);
            _pixels[static_cast<size_t>(y * _width + x)] = colour(_centre + pixel / _pixelsPerUnit);
        }
    }
}

void SplatImage::Splat(std::span<const ParticleInstance> instances, ParticleBlend blend, const Texture& texture) {
    for (const auto& instance : instances) {
        const float c = std::cos(instance.rotation), s = std::sin(instance.rotation);
        const glm::vec2 right = glm::vec2(c, s) * instance.size.x, up = glm::vec2(-s, c) * instance.size.y;
        // A flat quad has no inverse, so it must be skipped before the matrix below is built.
        if (instance.size.x <= 0.f || instance.size.y <= 0.f) continue;
        // Each pixel finds its place on the quad by the inverse of the quad's axes.
        const glm::mat2 toQuad = glm::inverse(glm::mat2(right, up));
        // Half the diagonal of a square is 0.707 of its side, so 0.75 of the longer side covers
        // the quad at any rotation.
        const float reach = 0.75f * std::max(instance.size.x, instance.size.y);
        // The top left corner takes +reach in y, because a higher world point has a smaller row.
        const glm::ivec2 low = PixelOf(glm::vec2(instance.position) + glm::vec2(-reach, reach));
        const glm::ivec2 high = PixelOf(glm::vec2(instance.position) + glm::vec2(reach, -reach));
        for (int y = std::max(low.y, 0); y <= std::min(high.y, _height - 1); ++y) {
            for (int x = std::max(low.x, 0); x <= std::min(high.x, _width - 1); ++x) {
                const glm::vec2 world =
                    _centre + glm::vec2(static_cast<float>(x) + 0.5f - static_cast<float>(_width) * 0.5f,
                                        static_cast<float>(_height) * 0.5f - static_cast<float>(y) - 0.5f) /
                                  _pixelsPerUnit;
                // Coordinates run from -0.5 to 0.5 across the quad: on an unturned 2 x 1 quad an
                // offset of (0.5, 0.25) becomes (0.25, 0.25).
                const glm::vec2 corner = toQuad * (world - glm::vec2(instance.position));
                if (std::abs(corner.x) > 0.5f || std::abs(corner.y) > 0.5f) continue;
                const glm::vec2 uv = glm::mix(glm::vec2(instance.uvRect.x, instance.uvRect.y),
                                              glm::vec2(instance.uvRect.z, instance.uvRect.w), corner + 0.5f);
                const float alpha = texture(uv) * instance.colour.a;
                auto& pixel = _pixels[static_cast<size_t>(y * _width + x)];
                const glm::vec3 source = glm::vec3(instance.colour) * alpha;
                // The source is already multiplied by alpha. Additive sums may pass 1 and are
                // kept, so later blends still see them.
                pixel = blend == ParticleBlend::Additive ? pixel + source : source + pixel * (1.f - alpha);
            }
        }
    }
}

void SplatImage::Save(const std::filesystem::path& path) const {
    std::vector<std::uint8_t> rgba;
    rgba.reserve(_pixels.size() * 4);
    for (const auto& pixel : _pixels) {
        for (int i = 0; i < 3; ++i) {
            // Clamping comes first because a sum above 1 would wrap around in a byte. Then 0.5
            // rounds to 128.
            rgba.push_back(static_cast<std::uint8_t>(std::lround(std::clamp(pixel[i], 0.f, 1.f) * 255.f)));
        }
        rgba.push_back(255);
    }
    WritePng(path, _width, _height, rgba);
}
