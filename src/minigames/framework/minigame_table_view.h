#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "engine/localisation/localized_string.h"

class LocalizedLabel;
class Material;
class Mesh;
class MeshRenderer;
class Object;
class ParticleEmitter;
class Scene;

/// The dressed table every puzzle mini-game is played on: a felt cloth in a wooden rim on a plank floor, with a
/// few props about its edges (a coin pile, a card box, a lamp's warm pool). The cloth's top is the parent's y = 0,
/// so pieces laid at height 0 rest on it; `clothSize` is its width (x) and depth (z) in world units. Builds only
/// scenery: nothing is pickable or moves.
namespace MiniGameTable {

/// Returns the table's scenery, a child of `parent`.
Object& Build(Object& parent, glm::vec2 clothSize);

/// A mini-game's root object, named `name`, at `centre` in the world, with the table built on it. A table whose
/// camera looks low across it runs on `farReach` units further beyond the root, so that on every phone's shape its
/// far edge stays above the top of the screen; its near edge stays where `clothSize` puts it.
Object& GameRoot(Scene& scene, std::string name, glm::vec3 centre, glm::vec2 clothSize, float farReach = 0);

/// A piece of the table's scenery: `mesh` in `material` at a local pose, `size` its scale.
MeshRenderer& Shape(Object& parent, std::string name, std::shared_ptr<const Mesh> mesh,
                    std::shared_ptr<const Material> material, glm::vec3 position, glm::vec3 size,
                    glm::vec3 euler = {0, 0, 0}, bool shadows = true);

/// The ring of sparkles a card gives off as it leaves the table (a pair found, a triple cleared), a child of the
/// card named `name`, hidden until the game plays it; `seed` keeps each game's sparkles its own.
ParticleEmitter& SparkleBurst(Object& card, std::string name, unsigned seed);

/// The game's camera pose, a child of the game's `root` named `name`: at `offset` from the root, looking at the
/// world point `target`, with the tables' lens; its virtual camera answers to `identifier`, the state's name.
Object& CameraPose(Object& root, std::string name, glm::vec3 offset, glm::vec3 target, std::string identifier);

/// The line of the first-level guide across the screen's foot, `rise` above the bottom, a child of `guide`; it
/// says `text` from the start, or nothing until the guide sets it.
LocalizedLabel& GuideText(Object& guide, float rise = 200, const LocalizedString& text = {});

/// A flat stack of card backs that new cards are dealt from, at `position` on the cloth.
Object& Deck(Object& parent, glm::vec3 position);

}  // namespace MiniGameTable
