/*
 * Turns particle instances into quads and supplies the material and textures they are drawn with.
 * BuildQuads expands each instance into four vertices and six indices. MaterialFor and the
 * ParticleArt functions share what they make through static weak pointers, so a resource lives as
 * long as some user holds it and is made again on the next request after that. The pictures are
 * computed per pixel from small coverage functions, which Paint samples and Kept caches.
 */
#include "engine/particles/particle_drawing.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "platform/window_image.h"

namespace ParticleDrawing {

void BuildQuads(std::span<const ParticleInstance> instances, glm::vec3 right, glm::vec3 up,
                const glm::mat4& worldToMesh, MeshData& data) {
    data.positions.clear();
    data.normals.clear();
    data.uvs.clear();
    data.colors.clear();
    data.indices.clear();
    data.subMeshes.clear();
    // The zero w leaves translation out, as this is a direction. Right (1, 0, 0) and up (0, 1, 0)
    // give (0, 0, -1) before the matrix.
    const glm::vec3 facing = glm::normalize(glm::vec3(worldToMesh * glm::vec4(glm::cross(up, right), 0.f)));
    constexpr glm::vec2 corners[] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    for (const ParticleInstance& particle : instances) {
        // Index of this quad's first vertex: 0 for the first particle, 4 for the second.
        const auto first = static_cast<std::uint32_t>(data.positions.size());
        const float cosine = std::cos(particle.rotation), sine = std::sin(particle.rotation);
        for (const glm::vec2& corner : corners) {
            const glm::vec2 scaled = corner * particle.size;
            // Size is applied before the turn, so an oblong particle keeps its proportions at any
            // angle.
            const glm::vec2 turned(scaled.x * cosine - scaled.y * sine, scaled.x * sine + scaled.y * cosine);
            const glm::vec3 world = particle.position + right * turned.x + up * turned.y;
            data.positions.push_back(glm::vec3(worldToMesh * glm::vec4(world, 1.f)));
            data.normals.push_back(facing);
            // Shifting by 0.5 turns the corner into mix weights from 0 to 1. For uvRect (0.5, 0,
            // 1, 1) the corner (-0.5, 0.5) samples (0.5, 1).
            data.uvs.push_back(glm::mix(glm::vec2(particle.uvRect.x, particle.uvRect.y),
                                        glm::vec2(particle.uvRect.z, particle.uvRect.w), corner + 0.5f));
            data.colors.push_back(particle.colour);
        }
        // Two triangles, 0-1-2 and 0-2-3, share the diagonal between corners 0 and 2.
        for (const std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) data.indices.push_back(first + corner);
    }
}

std::shared_ptr<const Material> MaterialFor(ParticleBlend blend, ShaderLibrary& shaders) {
    struct Made {
        ShaderLibrary* shaders = nullptr;
        std::weak_ptr<const Material> material;
    };
    static Made made[2];
    Made& slot = made[blend == ParticleBlend::Additive ? 1 : 0];
    // The library is compared too, since a living material made from another library's shader must
    // not be handed out for this one.
    if (auto material = slot.material.lock(); material && slot.shaders == &shaders) return material;
    RenderState state =
        RenderState::Transparent(blend == ParticleBlend::Additive ? BlendMode::Additive : BlendMode::Alpha);
    state.cull = CullMode::None;
    auto material = std::make_shared<Material>(shaders.Get("standard"), state);
    material->SetFloat("_Unlit", 1.f);
    // The slot takes a weak reference, so the returned pointer is what keeps the material alive.
    slot = {&shaders, material};
    return material;
}

}  // namespace ParticleDrawing

namespace ParticleArt {
namespace {

// Paints a white picture whose alpha is `coverage` at each pixel centre, in uv (0 to 1, v up).
std::shared_ptr<const Texture> Paint(glm::ivec2 size, const std::function<float(glm::vec2)>& coverage) {
    PixelImage image(size);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            // Samples at pixel centres and flips y, because image rows run downwards while v runs
            // up: row 0 of 64 has v = 1 - 0.5 / 64, about 0.992.
            const glm::vec2 uv((float(x) + 0.5f) / float(size.x), 1.f - (float(y) + 0.5f) / float(size.y));
            const float alpha = std::clamp(coverage(uv), 0.f, 1.f);
            image.Set(x, y, {255, 255, 255, static_cast<std::uint8_t>(std::lround(alpha * 255.f))});
        }
    return Texture::FromImage(image);
}

// Runs `make` when no earlier texture is still alive. The caller must hold the result, or the next
// call paints it again.
std::shared_ptr<const Texture> Kept(std::weak_ptr<const Texture>& kept,
                                    const std::function<std::shared_ptr<const Texture>()>& make) {
    if (auto texture = kept.lock()) return texture;
    auto texture = make();
    kept = texture;
    return texture;
}

// Coverage of a shape from its signed distance, softened over `edge`.
float Edge(float distance, float edge) { return std::clamp(0.5f - distance / edge, 0.f, 1.f); }

}  // namespace

std::shared_ptr<const Texture> SoftDot() {
    static std::weak_ptr<const Texture> kept;
    return Kept(kept, [] {
        return Paint({64, 64}, [](glm::vec2 uv) {
            // r is 0 at the centre and 1 at the middle of each side, but about 1.41 in the
            // corners. The max below is therefore needed: pow of a negative base with exponent 1.5
            // is NaN.
            const float r = glm::length(uv - 0.5f) * 2.f;
            return std::pow(std::max(0.f, 1.f - r), 1.5f);
        });
    });
}

std::shared_ptr<const Texture> Confetti() {
    static std::weak_ptr<const Texture> kept;
    return Kept(kept, [] {
        // Twice as wide as high, so each half is a square tile and the dot stays round.
        return Paint({128, 64}, [](glm::vec2 uv) {
            if (uv.x < 0.5f) {
                // A strip of paper with slightly rounded corners, filling its tile.
                const glm::vec2 p(std::abs(uv.x - 0.25f) * 4.f, std::abs(uv.y - 0.5f) * 2.f);
                // How far the point lies outside a box of half-size 0.8. With the 0.18 radius the
                // half-covered outline sits at 0.98 along each axis, and coverage is full up to
                // 0.95.
                const glm::vec2 q = glm::max(p - glm::vec2(0.8f), 0.f);
                return Edge(glm::length(q) - 0.18f, 0.06f);
            }
            const glm::vec2 p((uv.x - 0.75f) * 4.f, (uv.y - 0.5f) * 2.f);
            // Full coverage up to radius 0.89, half at 0.92 and none from 0.95.
            return Edge(glm::length(p) - 0.92f, 0.06f);
        });
    });
}

std::shared_ptr<const Texture> Sparkle() {
    static std::weak_ptr<const Texture> kept;
    return Kept(kept, [] {
        return Paint({128, 128}, [](glm::vec2 uv) {
            const glm::vec2 p = glm::abs(uv - 0.5f) * 2.f;
            // Square roots pinch the shape between the axes: (0.25, 0) gives 2, clamped to 1,
            // while (0.25, 0.25) gives 0. That leaves four points along the axes.
            const float star = std::clamp((1.f - (std::sqrt(p.x) + std::sqrt(p.y))) * 4.f, 0.f, 1.f);
            // Peaks at 0.55 in the centre and fades to an alpha of 0 after rounding at the
            // picture's sides.
            const float glow = 0.55f * std::exp(-9.f * glm::dot(p, p));
            return std::min(1.f, star + glow);
        });
    });
}

}  // namespace ParticleArt
