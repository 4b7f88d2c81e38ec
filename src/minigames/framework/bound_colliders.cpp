/*
 * Projects the screen corners onto the ground and puts a box collider along each edge between
 * them. Each edge also yields two planes facing the field: one on the wall's inner face, used for
 * clamping, and one a unit further out, used with a floor and a ceiling for the outside test.
 */
#include "minigames/framework/bound_colliders.h"

#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/render/scene_components.h"
#include "engine/scene/object.h"

void BoundColliders::Awake() {
    instance = this;
    planes.clear();
    outsidePlanes.clear();
    const Camera* view = cam ? cam.Get() : Camera::Main();
    // Without a camera both lists stay empty, so positions come back unclamped and nothing counts
    // as outside.
    if (!view) return;
    const glm::vec2 screen(Screen::Size());
    glm::vec3 corners[4];
    const glm::vec2 viewport[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (int i = 0; i < 4; ++i) {
        const Ray ray = view->ScreenPointToRay(viewport[i] * screen);
        corners[i] = GetPointAtHeight(ray.origin, ray.direction, 0);
    }
    Wall(corners[0], corners[1], static_cast<float>(offset.left) / 100);
    Wall(corners[1], corners[2], static_cast<float>(offset.top) / 100);
    Wall(corners[2], corners[3], static_cast<float>(offset.right) / 100);
    Wall(corners[3], corners[0], static_cast<float>(offset.bottom) / 100);
    outsidePlanes.push_back({{0, 1, 0}, 5});
    outsidePlanes.push_back({{0, -1, 0}, maxHeight});
}

// `away` is the edge a-b turned a quarter, so the order of the corners decides which side is
// outside: from (-5, 0, -8) to (-5, 0, 8) it is (-1, 0, 0). Swapping a and b would turn the planes
// against the field.
void BoundColliders::Wall(glm::vec3 a, glm::vec3 b, float inset) {
    glm::vec2 across{-(b.z - a.z), b.x - a.x};
    const bool degenerate = glm::length(across) <= 1e-5f;
    across = degenerate ? glm::vec2(0) : glm::normalize(across);
    const glm::vec3 away{across.x, 0, across.y};
    const glm::vec3 inward = -away;
    Object& wall = GetObject().AddChild("WallGraphic");
    wall.layer = wallLayer;
    // With depth 5 and inset 0.5 the centre moves 2 units outward, which leaves the inner face 0.5
    // inside the edge, level with the clamping plane.
    wall.transform.SetPosition((a + b) * 0.5f + away * (wallDepth / 2 - inset));
    if (!degenerate) wall.transform.LookAt(wall.transform.Position() + glm::vec3(-inward.z, 0, inward.x));
    auto& box = wall.Add<BoxCollider>();
    box.SetSize({wallDepth, wallHeight, glm::length(a - b) + extraWidth});
    box.SetMaterial(physicMaterial);
    planes.push_back(Plane::Through(inward, a + inward * inset));
    outsidePlanes.push_back(Plane::Through(inward, a + inward * (inset - 1)));
}

glm::vec3 BoundColliders::ClampPosition(glm::vec3 position) const {
    for (const Plane& plane : planes)
        if (const float s = plane.SignedDistance(position); s < 0) position -= plane.normal * s;
    return position;
}

bool BoundColliders::IsOutside(glm::vec3 position) const {
    for (const Plane& plane : outsidePlanes)
        if (plane.SignedDistance(position) < 0) return true;
    return false;
}

glm::vec3 BoundColliders::GetPointAtHeight(glm::vec3 origin, glm::vec3 direction, float height) {
    // The ray must not be horizontal, as this divides by its slope. From y = 10 with direction.y =
    // -0.5 to height 0, t is 20.
    const float t = (origin.y - height) / -direction.y;
    return origin + direction * t;
}

glm::vec3 BoundColliders::GetPerpendicular(glm::vec3 direction) {
    const glm::vec2 flat = glm::normalize(glm::vec2(-direction.z, direction.x));
    return {flat.x, 0, flat.y};
}
