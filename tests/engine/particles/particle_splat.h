#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <vector>

#include "engine/particles/particle_instance.h"
#include "engine/particles/particle_settings.h"

/// A software stand-in for the particle renderer, for looking at effects in tests: an image seen by an orthographic
/// camera looking along +z, onto which billboard instances are drawn as the renderer would draw them.
class SplatImage {
public:
    /// The coverage of a texture at a uv of the whole texture (v = 0 at the bottom), 0 to 1.
    using Texture = std::function<float(glm::vec2 uv)>;

    /// `centre` is the world point at the middle of the image; `worldHeight` the world units it shows top to bottom.
    SplatImage(int width, int height, glm::vec2 centre, float worldHeight);

    void Fill(const std::function<glm::vec3(glm::vec2 world)>& colour);
    void Splat(std::span<const ParticleInstance> instances, ParticleBlend blend, const Texture& texture);
    void Save(const std::filesystem::path& path) const;

    glm::vec3 At(int x, int y) const { return _pixels[static_cast<size_t>(y * _width + x)]; }
    glm::ivec2 PixelOf(glm::vec2 world) const;
    int Width() const { return _width; }
    int Height() const { return _height; }

private:
    int _width, _height;
    glm::vec2 _centre;
    float _pixelsPerUnit;
    std::vector<glm::vec3> _pixels;  // rows from the top
};
