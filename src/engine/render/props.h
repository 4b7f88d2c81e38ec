#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "engine/render/material.h"

class Mesh;
class MeshRenderer;
class Object;

/// Builders for dressing a 3D area out of meshes: the materials that scenery uses and the child object that draws
/// one mesh. Every area is built from these, so they all shade alike. Each call makes a new material; share it
/// between pieces rather than asking again for each.
namespace Props {

/// The standard lit shader in one colour; `shader` picks a variant, such as "standard:UNLIT".
std::shared_ptr<Material> Lit(glm::vec4 colour, float smoothness, const char* shader = "standard");

/// An unlit, blended material, for glows, rays, skies and other light that is painted rather than cast.
std::shared_ptr<Material> Glow(glm::vec4 colour, BlendMode blend = BlendMode::Additive);

/// Gives `material` a picture (a baked sprite's path) as its base map, and hands it back; no picture leaves it plain.
std::shared_ptr<Material> WithPicture(std::shared_ptr<Material> material, const char* picture);

/// A child of `parent` named `name` that draws `mesh`, placed and scaled in its parent.
MeshRenderer& Piece(Object& parent, std::string name, std::shared_ptr<const Mesh> mesh,
                    std::shared_ptr<const Material> material, glm::vec3 position, glm::vec3 scale = glm::vec3(1),
                    bool shadows = true);

}  // namespace Props
