#pragma once

// How particle instances reach the renderer: camera-facing quads in a mesh, a shared unlit material per blend, and
// the small textures the built-in effects are drawn with.

#include <glm/glm.hpp>

#include <memory>
#include <span>

#include "engine/particles/particle_instance.h"
#include "engine/particles/particle_settings.h"

class Material;
class ShaderLibrary;
class Texture;
struct MeshData;

namespace ParticleDrawing {

/// Replaces `data` with one quad per instance, in order, facing along the camera's `right` and `up` (world
/// space), then carried into the mesh's space by `worldToMesh`. Keeps the arrays' memory, so a steady effect
/// builds without allocating.
void BuildQuads(std::span<const ParticleInstance> instances, glm::vec3 right, glm::vec3 up,
                const glm::mat4& worldToMesh, MeshData& data);

/// The material every effect of this blend shares: the standard shader, unlit, vertex colour times `_BaseMap`,
/// testing depth without writing it, seen from both sides. Made once per shader library while anything holds it.
std::shared_ptr<const Material> MaterialFor(ParticleBlend blend, ShaderLibrary& shaders);

}  // namespace ParticleDrawing

/// White shapes on clear, for effects to be tinted by their particles' colours. Each is made once while anything
/// holds it; they need the window's context.
namespace ParticleArt {

/// A soft round dot: the default when an effect names no texture.
std::shared_ptr<const Texture> SoftDot();
/// Two tiles side by side, a paper strip and a paper dot, for `ParticlePresets::Confetti`.
std::shared_ptr<const Texture> Confetti();
/// A four-pointed star over a soft glow, for `ParticlePresets::SparkleRing`.
std::shared_ptr<const Texture> Sparkle();

}  // namespace ParticleArt
