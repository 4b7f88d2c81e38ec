#pragma once

#include <glm/glm.hpp>
#include <initializer_list>
#include <string_view>

class BoundColliders;
class Object;
class RigidBody;
class Transform;

/// The motions both dragged-card games give their cards, written once and called from each game's own physics
/// component in its fixed step. Angles are degrees, the table is the x-z plane and world up is +y. A card's forward
/// axis is its face normal turned away from its face: it faces front (face up) when forward points down.
namespace PhysicalCardMotion {

/// The layer a dragged card sits on, so the pointer's ray, cast against "Click Target", no longer sees it.
inline constexpr const char* DraggedLayerName = "Dragged Card";
/// The dragged layer's index, added (colliding with everything) on first use.
int DraggedLayer();

/// The angle between a card's forward axis and world up; 0 for a zero axis.
float AngleFromUp(glm::vec3 forward);
bool IsFacingFront(const Transform& card);

/// A card standing on an edge, its face within `maxAngle` of vertical, is pushed over: a force of `force` applied
/// three units above it, level, towards `towards`.
void Topple(RigidBody& body, float maxAngle, float force, glm::vec3 towards);

/// Spins a dragged card about its face normal until its top edge points along +z, at `torqueSpeed` radians a second
/// per degree off, never faster than `maxSpin`. Any other spin about the face normal is taken away.
void Straighten(RigidBody& body, float torqueSpeed, float maxSpin);

/// Sets the velocity that brings a dragged card, within one step of `stepSeconds`, to the point of height
/// `dragHeight` over the place where the pointer's ray meets the plane y = -`dragHeight`, clamped inside the walls;
/// no faster than `maxVelocity`. Returns false, and leaves the velocity alone, when the ray misses that plane.
bool FollowPointer(RigidBody& body, glm::vec2 pointer, const BoundColliders* bounds, float dragHeight,
                   float maxVelocity, float stepSeconds);

/// A card that has left the playing volume is put back at `respawn`, at rest. Returns whether it was.
bool KeepInside(RigidBody& body, const BoundColliders* bounds, glm::vec3 respawn);

/// Logs an error for each point of a table's layout (`what` names it) that lies beyond its walls: a respawn point or
/// spawn area out there would lose every card sent to it. True when all lie inside.
bool CheckInside(const BoundColliders* bounds, std::initializer_list<glm::vec3> points, std::string_view what);
/// `CheckInside` for the four edges of a spawner's circle, when the spawner has an area.
bool CheckSpawnAreaInside(const BoundColliders* bounds, const Object* spawner);

}  // namespace PhysicalCardMotion
