/*
 * Assembles the physical parts of a card table: floor, walls, markers, spawn area and card bodies.
 * Each helper adds its object or components under the parent it is given, sets them up and returns
 * a reference for further wiring. Positions are local to that parent, so a table can stand
 * anywhere in the scene.
 */
#include "minigames/physical/common/physical_table_view.h"

#include "engine/physics/collider_component.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/pickable.h"
#include "engine/physics/rigid_body_component.h"
#include "engine/render/scene_components.h"
#include "engine/scene/object.h"
#include "minigames/framework/click_target.h"
#include "minigames/framework/physic_cards_spawner_area.h"
#include "minigames/physical/common/physical_card_motion.h"

namespace PhysicalTable {

Object& Floor(Object& parent, glm::vec2 size) {
    Object& floor = parent.AddChild("Floor Collider");
    // The slab is 2 thick and centred 1 below the parent, which puts its top at exactly 0. Change
    // the thickness and this offset together.
    floor.transform.SetLocalPosition({0, -1, 0});
    auto& box = floor.Add<BoxCollider>();
    box.SetSize({size.x, 2, size.y});
    box.SetMaterial({.friction = 0.6f, .bounciness = 0});
    return floor;
}

BoundColliders& Walls(Object& parent, Camera& camera, BoundColliders::Insets insets) {
    auto& walls = parent.AddChild("Walls").Add<BoundColliders>();
    walls.cam = camera;
    walls.offset = insets;
    walls.physicMaterial = {.friction = 0.2f, .bounciness = 0.1f};
    walls.wallLayer = Physics::Layers().Add(WallLayerName);
    return walls;
}

Object& Marker(Object& parent, std::string name, glm::vec3 position) {
    Object& marker = parent.AddChild(std::move(name));
    marker.transform.SetLocalPosition(position);
    return marker;
}

PhysicCardsSpawnerArea& SpawnArea(Object& parent, glm::vec3 position, float radius, float force) {
    Object& area = Marker(parent, "Spawn Area", position);
    // Turns forward to point straight down and up to point along +z. A card given this rotation
    // without any tilt faces front with its top edge along +z, the pose Straighten aims for.
    area.transform.SetLocalEulerAngles({90, 0, 0});
    auto& spawner = area.Add<PhysicCardsSpawnerArea>();
    spawner.spawnRadius = radius;
    spawner.spawnForce = force;
    // Tilted no more than a loose throw would: the cards flutter down and settle mostly flat.
    spawner.spawnRandomRotationForward = 360;
    // The spread is centred on zero, so this allows 25 degrees either way about the right axis,
    // while the 360 above allows a full turn.
    spawner.spawnRandomRotationRight = 50;
    return spawner;
}

ClickTarget& CardBody(Object& card, glm::vec3 size) {
    // Called only to register the layer while the table is being built, so it exists before the
    // first drag.
    PhysicalCardMotion::DraggedLayer();
    auto& body = card.Add<RigidBody>();
    body.SetDrag(0.1f);
    body.SetAngularDrag(0.2f);
    // The body sits on the card and the shape on a child, so a pointer hit lands on the child that
    // carries the click target.
    Object& collider = card.AddChild("Collider");
    auto& box = collider.Add<BoxCollider>();
    box.SetSize(size);
    box.SetMaterial({.friction = 0.6f, .bounciness = 0});
    // Same size as the collider, so the area the pointer can pick matches the shape that collides.
    collider.Add<Pickable>().size = size;
    return collider.Add<ClickTarget>();
}

}  // namespace PhysicalTable
