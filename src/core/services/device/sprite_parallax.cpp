/*
 * Gathers the children into a list of layers, then sets their depths and visibility each frame
 * from `offset` and the side the camera is on.
 */
#include "core/services/device/sprite_parallax.h"

#include <glm/geometric.hpp>

#include "engine/render/scene_components.h"
#include "engine/scene/object.h"

void SpriteParallax::Awake() { TakeLayers(); }

void SpriteParallax::OnOffsetChanged() {
    if (!_cam) TakeLayers();
    UpdateLayers();
}

void SpriteParallax::TakeLayers() {
    if (Camera* camera = Camera::Main()) _cam = &camera->GetTransform();
    _spriteRenderers.clear();
    const Object& object = GetObject();
    const int count = static_cast<int>(object.ChildCount());
    for (int k = 0; k < count; ++k) {
        // Walks from the last child to the first, so a layer's index grows towards the viewer.
        // With 3 children the last gets order -2 and depth 0, the first order 0 and depth -2 *
        // `offset`.
        Object& child = object.Child(static_cast<size_t>(count - 1 - k));
        auto* sprite = child.Get<ISpriteLayer>();
        if (sprite) sprite->SetSortingOrder(k + 1 - count);
        // A child without a sprite still takes a slot, so it is spaced in depth like the others.
        _spriteRenderers.push_back({&child.transform, sprite});
    }
}

void SpriteParallax::Update() { UpdateLayers(); }

void SpriteParallax::UpdateLayers() {
    const Transform& transform = GetTransform();
    glm::vec3 toCamera(0.f);
    if (_cam) {
        const glm::vec3 difference = _cam->Position() - transform.Position();
        // A vector of almost no length has no usable direction. `toCamera` then stays zero, as it
        // does without a camera, so `DOT` is 0 and the sprites are hidden.
        if (glm::length(difference) >= 0.00001f) toCamera = glm::normalize(difference);
    }
    DOT = -glm::dot(transform.Forward(), toCamera);
    for (size_t k = 0; k < _spriteRenderers.size(); ++k) {
        const Layer& layer = _spriteRenderers[k];
        const glm::vec3 position = layer.transform->LocalPosition();
        layer.transform->SetLocalPosition({position.x, position.y, -offset * static_cast<float>(k)});
        if (layer.sprite) layer.sprite->SetVisible(DOT > 0);
    }
}
