#pragma once

#include <glm/glm.hpp>

#include <optional>
#include <vector>

#include "engine/physics/collision_layers.h"
#include "engine/physics/ray_box.h"
#include "engine/scene/component.h"

/// Marks its object as something the pointer can pick without a physics body: a box, or a flat quad when one side
/// of `size` is 0 (a card face). Size and centre are in the object's space and follow its pose and scale. The
/// object's `layer` decides which masks see it. Listed while active and enabled; hidden ones cost nothing.
class Pickable : public Component {
public:
    glm::vec3 size{6.3f, 8.8f, 0.f};
    glm::vec3 centre{0.f};

    /// The box in world space, as a ray sees it.
    Physics::OrientedBox WorldBox() const;

    // A world that goes destroys its objects without disabling them first.
    ~Pickable() override { std::erase(_all, this); }

    static const std::vector<Pickable*>& All() { return _all; }

protected:
    void OnEnable() override { _all.push_back(this); }
    void OnDisable() override { std::erase(_all, this); }

private:
    static inline std::vector<Pickable*> _all;
};

struct PickHit {
    Pickable* pickable = nullptr;
    glm::vec3 point{};
    float distance = 0;
};

namespace Picking {

/// The nearest enabled pickable on a layer in `mask` that the ray meets, or none; of two at the same distance the
/// one enabled first.
std::optional<PickHit> Raycast(const Physics::Ray& ray, Physics::LayerMask mask = Physics::AllLayers,
                               float maxDistance = INFINITY);

}  // namespace Picking
