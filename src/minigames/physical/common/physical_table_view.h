#pragma once

#include <glm/glm.hpp>
#include <string>

#include "minigames/framework/bound_colliders.h"

class Camera;
class ClickTarget;
class Object;
class PhysicCardsSpawnerArea;

/// What the two dragged-card tables are built of alike: the solid cloth the cards fall onto, the invisible walls
/// where the camera's view meets it, the spawn area and the physical card's body. The cloth's top is the parent's
/// y = 0. Walls sit on the "Table Wall" layer and are never pickable; cards collide with everything.
namespace PhysicalTable {

inline constexpr const char* WallLayerName = "Table Wall";

/// A static slab under the cloth, its top at y = 0, `size` wide (x) and deep (z).
Object& Floor(Object& parent, glm::vec2 size);

/// The walls seen from `camera` (a state's camera pose, standing where the game is played), each inset by `insets`
/// in hundredths of a unit.
BoundColliders& Walls(Object& parent, Camera& camera, BoundColliders::Insets insets);

/// An empty marker at a local position: a respawn point, a line, a landing strip's centre.
Object& Marker(Object& parent, std::string name, glm::vec3 position);

/// The circle cards are dropped over, lying flat (its up axis is the card's forward, so tilts come about the
/// card's own axes), at `position` with `radius`.
PhysicCardsSpawnerArea& SpawnArea(Object& parent, glm::vec3 position, float radius, float force);

/// Gives a card object a rigid body and, on a child, a box collider of `size` (x by y, z thick) that the pointer
/// picks; returns the child's click target. The card's view faces -z.
ClickTarget& CardBody(Object& card, glm::vec3 size);

}  // namespace PhysicalTable
